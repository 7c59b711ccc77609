/*
 * Lists a stay's laboratory requests and prints the request form of a chosen one again. Form_Load
 * fills the grid; Reprint takes the current row, asks for a signature and calls the same procedure
 * once more for that row's print group. The group is saved as work rows under the signer's id, and
 * only when that save succeeds is the report opened. Zero-width grid columns carry the print group
 * and the charge slip from the listing to the reprint.
 */
#include "frmReprintLabForm.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "LabRequestForm.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "frmTransaction_UserValidation.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/MsgBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace requests {

namespace {

// These must agree with the column map in Form_Load: PrintGroup, for instance, is filled into
// column 9 and read back through kPrintGroup.
constexpr int kLabCodeCol = 1;
constexpr int kType = 6;
constexpr int kPrintGroup = 9;
constexpr int kChargeslip = 10;

}  // namespace

// Reads nothing from the database; Form_Load must follow to fill the list.
frmReprintLabForm::frmReprintLabForm(StationContext& context, const QString& PxName, const QString& HospNum,
                                     const QString& SetIDNum, QWidget* parent)
    : QDialog(parent), context_(context), PxName(PxName), HospNum(HospNum), SetIDNum(SetIDNum) {
  setObjectName("frmReprintLabForm");
  setWindowTitle("List of Requested Laboratory Exams");
  setModal(true);
  setProperty("PxName", PxName);
  setProperty("SetIDNum", SetIDNum);
  resize(900, 420);
  auto* layout = new QVBoxLayout(this);
  mshflexLabList = new ui::FlexGrid(this);
  mshflexLabList->setObjectName("mshflexLabList");
  layout->addWidget(mshflexLabList, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  const char* const captions[] = {"&Reprint", "&Close"};
  // The index is at once the button's place, its key in cmdOption and the argument of
  // cmdOption_Click, so the order of the captions decides what each button does.
  for (int index = 0; index < 2; ++index) {
    cmdOption[index] = new QPushButton(captions[index], this);
    cmdOption[index]->setObjectName(QStringLiteral("cmdOption(%1)").arg(index));
    buttons->addWidget(cmdOption[index]);
    // index is captured by value because the loop variable is gone by the time of a click.
    connectGuarded(cmdOption[index], &QPushButton::clicked, this, [this, index] { cmdOption_Click(index); });
  }
  layout->addLayout(buttons);
}

void frmReprintLabForm::FormatLabRequestGrid() {
  ui::FlexGrid& grid = *mshflexLabList;
  grid.clear();
  grid.setCols(12);
  grid.setRows(2);
  grid.setHeaders({QString(), "Code", "Description", "Request Date", "Requested By", "Section", "Type", "Specimen",
                   QString(), QString(), QString(), "Remarks"});
  // One width for each of the 12 columns. Columns 8 to 10 have width 0 and no header, yet hold the
  // request number, print group and charge slip.
  const int widths[] = {0, 800, 4000, 2000, 2000, 2000, 800, 1000, 0, 0, 0, 2000};
  for (int col = 0; col < 12; ++col) grid.setColWidth(col, widths[col]);
}

// The grid is formatted before the guarded read, so a failing read leaves the headers over an
// empty row.
void frmReprintLabForm::Form_Load() {
  FormatLabRequestGrid();
  RunGuarded(this, [this] {
    ui::FlexGrid& grid = *mshflexLabList;
    // An empty print group with "0" asks for the whole list; ReprintLabRequestForm passes a group
    // and "1" instead.
    const db::Recordset requests = context_.connection().call(
        "STATION..Get_LaboratoryRequests", {SetIDNum, context_.StationCode, QString(), QStringLiteral("0")});
    grid.setEnabled(!requests.isEmpty());
    ui::fillGrid(grid, db::withListDates(requests),
                 ui::GridColumnMap::named({{"Code", 1},
                                           {"Description", 2},
                                           {"Requestdate", 3},
                                           {"RequestedBy", 4},
                                           {"Section", 5},
                                           {"Type", 6},
                                           {"Specimen", 7},
                                           {"RequestNum", 8},
                                           {"PrintGroup", 9},
                                           {"Chargeslip", 10},
                                           {"Remarks", 11}}));
    // Only a trimmed "Y" becomes STAT; "N", an empty cell or anything else shows as ROUTINE.
    for (int row = 1; row < grid.rows(); ++row)
      grid.setTextMatrix(row, kType, grid.textMatrix(row, kType).trimmed() == "Y" ? "STAT" : "ROUTINE");
    // The list ends with an empty row, the current one until a click.
    grid.setRows(grid.rows() + 1);
    // With the added row current, Reprint before any click finds an empty code and is turned down
    // in cmdOption_Click.
    grid.setRow(grid.rows() - 1);
    for (int col = 1; col < grid.cols(); ++col) grid.setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    setWindowTitle("List of Requested Laboratory Exams - " + PxName);
  });
}

void frmReprintLabForm::cmdOption_Click(int Index) {
  if (Index == 1) {
    reject();
    return;
  }
  if (mshflexLabList->textMatrix(mshflexLabList->row(), kLabCodeCol).isEmpty()) {
    ui::MsgBox::show("No laboratory exams was selected.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    return;
  }
  const std::optional<Signature> signer = frmTransaction_UserValidation::Sign(context_, this);
  // A cancelled signature or an empty user id ends the reprint before anything is saved, since the
  // id keys the work rows.
  if (!signer || signer->userId.isEmpty()) return;
  ReprintLabRequestForm(signer->userId);
}

void frmReprintLabForm::ReprintLabRequestForm(const QString& userId) {
  const ui::FlexGrid& grid = *mshflexLabList;
  const int row = grid.row();
  db::Connection& connection = context_.connection();
  const db::Recordset group =
      connection.call("STATION..Get_LaboratoryRequests",
                      {SetIDNum, context_.StationCode, grid.textMatrix(row, kPrintGroup).trimmed(), "1"});
  // A group without rows ends here, before the stay is read or anything is saved.
  if (group.eof()) return;
  // The listed stay read afresh: its account, doctor, room and kind are its own.
  ChartPatient patient = LoadChartPatient(context_, HospNum, SetIDNum, this);
  // Taken from the group's first row and used for every saved row and for the form.
  const QString type = group.text("Type");
  const QString transplant = group.text("TRANSPLANT").trimmed();
  const QString dialysis = group.text("DIALYSIS").trimmed();
  // Only the listed codes replace the status that came with the stay; an empty or other value
  // leaves it as loaded.
  if (transplant == "0" || transplant == "1") patient.Status.TransplantID = transplant;
  if (dialysis == "0" || dialysis == "1" || dialysis == "2") patient.Status.DialysisID = dialysis;
  QString sectionId;
  // The signer's earlier work rows are cleared within the same save, ahead of the new ones, so
  // that the form does not mix two prints.
  const bool saved = RunSave(connection, this, [&] {
    connection.call("LABORATORY..Lab_CleanUp_tbLabRequestForm", {userId});
    for (db::Recordset r = group; !r.eof(); r.moveNext()) {
      // Declared outside the save because the form needs it afterwards. It ends up as the last
      // row's section: rows in sections A and then B give the form B.
      sectionId = r.text("SectionID");
      connection.call("LABORATORY..Lab_SaveRequestForm",
                      {"NS", r.text("Code"), r.text("SpecimenID"), userId, sectionId, r.text("ProcessBy"), type,
                       patient.AccountNumber.trimmed(), r.text("RequestNum"), patient.AttendingDoctor1Code,
                       db::toUsDateTimeText(r.value("Requestdate").toDateTime()), userId});
    }
  });
  if (!saved) return;
  // The charge slip comes from the picked grid row, while type and section come from the group
  // just read.
  QVariantList values = labRequestFormValues(
      context_, patient, {grid.textMatrix(row, kChargeslip).trimmed(), type, QString(), userId, sectionId});
  // Has to be appended last, because the report takes its values as one ordered list.
  values << "D";
  OpenReport(context_, ReportPath("LabRequestForm.RPT"), values);
  ShowReport(context_, "REPRINT LABORATORY REQUEST FORM", ReportOptions().asMedicationSheet());
}

}  // namespace requests
