/*
 * Runs the dialog that gives a stay a new diet. The constructor reads nothing from the database,
 * so Form_Load has to run before the dialog is of use: it shows the present diet and keeps its
 * remarks as the baseline for detecting changes. A search then fills name, code and remarks
 * together from the picked record. Saving takes a signature, writes the diet and its log line, and
 * closes the dialog only when that run reports success.
 */
#include "frmPostDiet.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "DocumentationParts.h"
#include "StationContext.h"
#include "components/CodeSearch.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmTransaction_UserValidation.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/PickerButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace documentation {

frmPostDiet::frmPostDiet(StationContext& context, const ChartPatient& patient, QWidget* parent)
    : KeyedEntriesDialog(parent), context_(context), idNum_(patient.IDNum), hospNum_(patient.HospNum) {
  setObjectName("frmPostDiet");
  setWindowTitle("Post New Diet");
  setModal(true);
  const auto line = [this](const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    return box;
  };
  txtOldDiet = line("txtOldDiet");
  txtOldDiet->setReadOnly(true);
  txtNewDiet = line("txtNewDiet");
  ui::KeyFilter::install(txtNewDiet, ui::KeyFilter::UpperCase);
  txtNewDiet->installEventFilter(this);
  // Hidden and read-only, so the code changes only through Form_Load and searchDiet, not by
  // typing.
  txtDietCode = line("txtDietCode");
  txtDietCode->setReadOnly(true);
  txtDietCode->setVisible(false);
  cmdSearchDiet = new QPushButton("...", this);
  cmdSearchDiet->setObjectName("cmdSearchDiet");
  txtRemarks = new QPlainTextEdit(this);
  txtRemarks->setObjectName("txtRemarks");
  chkExtraMeal = new QCheckBox("Extra Meal", this);
  chkExtraMeal->setObjectName("chkExtraMeal");
  for (const auto& [index, caption] : {std::pair{0, "&Save"}, std::pair{1, "&Close"}}) {
    Command1[index] = new QPushButton(caption, this);
    Command1[index]->setObjectName(QStringLiteral("Command1(%1)").arg(index));
    // The index is copied through an init-capture because C++17 does not let a lambda capture a
    // structured binding by name. The copy also stays valid after the loop ends.
    connectGuarded(Command1[index], &QPushButton::clicked, this, [this, i = index] { Command1_Click(i); });
  }
  ui::picksFor(*cmdSearchDiet, *txtNewDiet);
  connectGuarded(cmdSearchDiet, &QPushButton::clicked, this, [this] { searchDiet(QString()); });
  // The typed apostrophe never reaches a field of this window.
  ui::KeyFilter::install(this);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Old Diet", this), 0, 0);
  grid->addWidget(txtOldDiet, 0, 1, 1, 2);
  grid->addWidget(new QLabel("New Diet", this), 1, 0);
  grid->addWidget(txtNewDiet, 1, 1);
  grid->addWidget(cmdSearchDiet, 1, 2);
  grid->addWidget(new QLabel("Remarks", this), 2, 0, Qt::AlignTop);
  grid->addWidget(txtRemarks, 2, 1, 1, 2);
  grid->addWidget(chkExtraMeal, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1[0]);
  buttons->addWidget(Command1[1]);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  resize(460, 260);
}

void frmPostDiet::Form_Load() {
  txtOldDiet->setText(GetPatientDiet(context_, idNum_));
  const db::Recordset r = context_.connection().open(
      "Select DietID, DietRemarks from PATIENT_DATA..tbPatient2 where idnum = ?", {idNum_.trimmed()});
  // A stay without a row leaves the code empty, and an empty code makes Save open the search
  // first.
  txtDietCode->setText(r.eof() ? QString() : r.text("DietID"));
  txtRemarks->setPlainText(r.eof() ? QString() : r.text("DietRemarks"));
  // Read back from the box, not from the record: the box returns its line ends as a plain newline,
  // so stored remarks with CR LF would otherwise differ from it and count as an unsaved change.
  oldDietRemarks_ = txtRemarks->toPlainText();
}

void frmPostDiet::searchDiet(const QString& text) {
  if (!context_.CodeSearch) throw std::logic_error("The code search is not available.");
  components::CodeSearch& search = *context_.CodeSearch;
  search.SearchMode = true;
  // A search that returns false leaves the boxes and the last picked name as they were.
  if (!search.SearchListing(text, components::ListDiets)) return;
  txtNewDiet->setText(search.DietRecord.Diet);
  txtDietCode->setText(search.DietRecord.ResultCode);
  txtRemarks->setPlainText(search.DietRecord.Remarks);
  // Kept apart from txtNewDiet, because the user can go on typing in that box after the pick.
  pickedDiet_ = search.DietRecord.Diet;
}

bool frmPostDiet::hasUnsavedEntries() const {
  // Blanks alone in the new diet box do not count as an entry, while any difference in the remarks
  // does, even a single space.
  return !txtNewDiet->text().trimmed().isEmpty() || txtRemarks->toPlainText() != oldDietRemarks_ ||
         chkExtraMeal->isChecked();
}

void frmPostDiet::Command1_Click(int index) {
  // Close takes the same path as Escape, which QDialog also sends through reject.
  if (index == 1)
    reject();
  else
    save();
}

void frmPostDiet::save() {
  // No code is ever saved: the search comes first.
  if (txtDietCode->text().isEmpty()) {
    // The pick does not lead on to the save: the user sees the filled boxes first and presses Save
    // again.
    searchDiet(QString());
    return;
  }
  const QString extraMeal = chkExtraMeal->isChecked() ? "Y" : "";
  const std::optional<Signature> signer = frmTransaction_UserValidation::Sign(context_, this);
  // Without a signature nothing has been written yet, and the dialog stays open with its entries.
  if (!signer) return;
  // Called after the signature, so the time spent signing does not age the ServerDate that the
  // save passes on.
  GetServerDate(context_);
  const QString remarks = SavedFreeText(txtRemarks->toPlainText());
  // Old diet SOFT without remarks, then FULL picked with remarks that are saved as NO SALT, gives
  // "OLDDIET:SOFT OLDREMARKS: NEWDIET:FULL NEWREMARKS:NO SALT".
  const QString logLine = "OLDDIET:" + txtOldDiet->text() + " OLDREMARKS:" + oldDietRemarks_ +
                          " NEWDIET:" + pickedDiet_ + " NEWREMARKS:" + remarks;
  const bool saved = RunSave(context_.connection(), this, [&] {
    context_.connection().call("STATION..Nurse_AppendDiet",
                               {idNum_, hospNum_, txtDietCode->text(), db::toListText(context_.ServerDate), remarks,
                                signer->userName, extraMeal, QString()});
    AppendStationLog(context_, idNum_.trimmed(), logLine, signer->userId, context_.StationCode);
  });
  if (!saved) return;
  ui::MsgBox::show("Successfully updated patient's diet.", ui::Buttons::Ok, ui::Icon::Information, "Notification",
                   this);
  accept();
}

bool frmPostDiet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtNewDiet && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The search can throw, and an exception must not escape from a Qt event handler, so it runs
      // guarded.
      RunGuarded(this, [this] { searchDiet(txtNewDiet->text()); });
      // Consumes the key; passed on, Enter could also press the dialog's default button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace documentation
