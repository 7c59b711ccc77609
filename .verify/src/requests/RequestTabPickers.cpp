// Ordering from the six department exam pickers.
#include "CatalogLines.h"
#include "ExamList.h"
#include "ExamRequestChecks.h"
#include "OrderColumns.h"
#include "RateLookups.h"
#include "RequestTab.h"
#include "StationContext.h"
#include "db/Connection.h"
#include "frmExamPicker.h"

#include <QLineEdit>
#include <stdexcept>

namespace requests {

namespace {

// The picker lines' exam code as the order row and the price take it (54-57).
// The first row's Amount as a cell shows it. No row, or a Null amount, is a
// failure of the click.
QString amountOf(const db::Recordset& price, const QString& ExamCode) {
  const db::Field amount = price.field("Amount");
  if (amount.isNull())
    throw std::runtime_error(("The exam " + ExamCode + " has no price for the patient's rate class.").toStdString());
  return SignedNumberText(amount.toDouble());
}

}  // namespace

// Each test has its own way out. An untick removes the order row, a refusal by the exam checks or
// abandoned remarks give the line back, and a line ordered before ends quietly. What passes all of
// them is priced and appended.
void RequestTab::pickerList_Click(frmExamPicker& picker) {
  ExamList& list = *picker.examList;
  const int index = list.currentRow();
  if (index < 0) return;
  const PickerDesign& design = picker.design();
  const CatalogLine line = list.line(index);
  // Recorded before the tick is looked at, so after an untick LineAlreadyOrdered still tells the
  // state before the row was removed.
  picker.CurrentExamLine = line.text;
  picker.LineAlreadyOrdered = IsLineInOrders(line.text);
  if (!list.isTicked(index)) {
    RemoveOrderByLine(line.text);
    return;
  }
  const QString& IDNum = chart_.patient().IDNum;
  // The second check runs only when the first lets the exam through; either one returning true
  // refuses it.
  if (CheckExamStatus(context_, IDNum, line.code, design.deptCode) ||
      CheckExamPostedToday(context_, IDNum, line.code, design.deptCode)) {
    list.giveLineBack(index);
    return;
  }
  // This comes after the checks, so even a line already in the list can be given back by them.
  // Otherwise it keeps its tick and gets no second row.
  if (picker.LineAlreadyOrdered) return;
  const std::optional<ExamRemarks> remarks = askRemarks(design.deptCode, QString(), LineDescription(line.text));
  if (!remarks) {
    // Abandoned: the line is as it was before the tick.
    list.giveLineBack(index, true);
    return;
  }
  // A design without a rate F lookup, AU among the six, still asks for remarks, but its row gets
  // an empty amount and an empty STAT flag.
  const bool priced = design.rateFLookup != nullptr;
  // Must precede the append: the row takes its amount from ExamAmount, and a missing price throws
  // here before any row is added.
  if (priced) pricePickerExam(design, line);
  const TransplantDialysis& status = chart_.patient().Status;
  appendOrderRow({line.department, line.code, LineDescription(line.text), "1", priced ? ExamAmount : QString(),
                  QString(), priced ? remarks->statFlag : QString(), remarks->remarks, design.list, line.text,
                  QString::number(index), remarks->specimenCode, status.TransplantID, status.DialysisID,
                  remarks->amPickUp ? "1" : "0", QString(), remarks->reason});
}

// Leaves its result in ExamAmount. Clearing it first keeps the previous exam's price out when no
// row is found below.
void RequestTab::pricePickerExam(const PickerDesign& design, const CatalogLine& line) {
  ExamAmount.clear();
  const ChartPatient& patient = chart_.patient();
  const QString& code = line.code;
  if (GetPatientRateClass(context_, patient.IDNum, patient.PatientType, patient.Room) == "F") {
    ExamAmount = amountOf(context_.connection().open(design.rateFLookup, {code}), code);
  } else {
    // The chart's own rate letter, whatever patient the list shows meanwhile.
    const db::Recordset price =
        context_.connection().call("STATION..Nurse_GetExamAmount", {line.department, patient.RateClass, code});
    // Unlike the class F branch, a missing row is no failure here: ExamAmount stays empty. A row
    // whose Amount is Null still throws.
    if (!price.eof()) ExamAmount = amountOf(price, code);
  }
  applyInternationalRate();
}

// Finds the opening line by its trimmed text and does not stop at the first match, so lines with
// equal text are all given back.
void RequestTab::cmdPickerExit_Click(frmExamPicker& picker) {
  const QString opener = picker.deptBox->text();
  ExamList& others = *lstListOthers;
  const int count = others.count();
  for (int i = 0; i < count; ++i)
    if (others.line(i).text.trimmed() == opener.trimmed()) others.giveLineBack(i);
  picker.hide();
}

// Stops at the first match, which also keeps the loop from running on with a row count taken
// before the removal. A line that is not found changes nothing.
void RequestTab::RemoveOrderByLine(const QString& line) {
  ui::FlexGrid& orders = *mshflexOrders;
  const int last = orders.rows() - 1;
  for (int row = 1; row <= last; ++row) {
    if (orders.textMatrix(row, kStringCol) != line) continue;
    removeOrderRow(orders, row);
    return;
  }
}

// Compares the whole line untrimmed, exactly as RemoveOrderByLine does, so both agree on which row
// belongs to a line.
bool RequestTab::IsLineInOrders(const QString& line) const {
  const ui::FlexGrid& orders = *mshflexOrders;
  for (int row = 1; row < orders.rows(); ++row)
    if (orders.textMatrix(row, kStringCol) == line) return true;
  return false;
}

}  // namespace requests
