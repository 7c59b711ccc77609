#include "NotesPage.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace documentation {

NotesPage::NotesPage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "NotesPage") {
  auto* layout = new QVBoxLayout(page_);
  layout->addWidget(PageNotAvailableLabel(page_), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cmdSaveNotes[0] = new QPushButton("Save", page_);
  cmdSaveNotes[0]->setObjectName("cmdSaveNotes(0)");
  buttons->addWidget(cmdSaveNotes[0]);
  cmdNotesExit = ChartExitButton(chart_, "cmdNotesExit", page_);
  buttons->addWidget(cmdNotesExit);
  layout->addLayout(buttons);
}

void NotesPage::chartLoaded(const ChartPatient& patient) { cmdSaveNotes.at(0)->setEnabled(!patient.isVisit()); }

}  // namespace documentation
