#include "AssessmentWindow.h"

#include "ChargeWindowParts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace assessments {

void AssessmentWindow::layOutEntry(QVBoxLayout* layout, QWidget* departments) {
  auto* middle = new QHBoxLayout;
  auto* side = new QVBoxLayout;
  side->addWidget(departments, 3);
  side->addWidget(charges::MakeMessageFrame(this, lblMessage), 1);
  middle->addLayout(side, 1);
  middle->addWidget(charges::MakeEntryGrid(this, mshflexEntry, txtEntry), 4);
  layout->addLayout(middle, 3);
}

void AssessmentWindow::layOutLower(QVBoxLayout* layout, const std::array<const char*, 5>& captions,
                                   QPushButton* extra) {
  auto* lower = new QHBoxLayout;
  QGroupBox* list = charges::MakePostedList(this, mshflexList, txtMessage);
  list->setTitle("List of Cash Assessment Entered");
  txtMessage->setText("No Assessment Entered");
  lower->addWidget(list, 4);
  QVBoxLayout* options = charges::MakeListOptions(this, cmdOption);
  if (extra) options->insertWidget(int(cmdOption.size()), extra);
  lower->addLayout(options, 1);
  layout->addLayout(lower, 2);

  lblNote = new QLabel(
      "Note  :  To cancel assessment, click on the list of cash assessment entered.Use the Arrow Keys to choose and "
      "then press the Enter Key or Double Click the Assessment..",
      this);
  lblNote->setObjectName("lblNote");
  lblNote->setWordWrap(true);
  layout->addWidget(lblNote);

  auto* buttons = new QHBoxLayout;
  for (int b = 0; b < int(Command1.size()); ++b) {
    Command1[b] = new QPushButton(captions[b], this);
    Command1[b]->setObjectName(QStringLiteral("Command1(%1)").arg(b));
    buttons->addWidget(Command1[b]);
  }
  layout->addLayout(buttons);
}

}  // namespace assessments
