/*
 * Runs the keyed charge grid of the assessment windows. A set of rules made by Cash, WalkIn or
 * Clinical gives the hints, look-ups and checks, and the constructor turns it into column handlers
 * and hooks for the entry editor. From then on control comes mostly from the editor: Enter on a
 * cell calls that column's handler, and the hooks answer which cells open, where a line ends and
 * whether a row may be added. The grid's cells are the shared state, so the rules read department,
 * code and amounts from them at the moment they are asked.
 */
#include "AssessmentGrid.h"

#include "AssessmentSave.h"
#include "ChargeRows.h"
#include "ExamRequestChecks.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "db/Money.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

#include <QLineEdit>

namespace assessments {

using charges::ColAmount;
using charges::ColCode;
using charges::ColDept;
using charges::ColDescription;
using charges::ColNumber;
using charges::ColQuantity;
using charges::ColUnitPrice;
using db::Money;
using ui::EnterResult;

// Switches not set here keep the defaults of the struct. Clinical starts from this set, so a
// change here reaches the clinical grid too unless Clinical overrides it.
AssessmentGridRules AssessmentGridRules::Cash() {
  AssessmentGridRules rules;
  rules.columns = 15;
  rules.departmentHint = "Enter Department Code.";
  rules.codeHint = "Enter the Service Code or First letters of Service Name then Press the <Enter> Key";
  rules.quantityHint = "Enter quantity to charge.";
  rules.priceHint = "Enter unit price.";
  rules.unlistedDepartment = "Department code does not exist! Please refer to the list of department codes.";
  rules.unlistedDepartmentTitle = "Notification!";
  rules.lookup = charges::ChargeVariant::CashAssessment();
  rules.quantity = charges::QuantityPricePolicy::CashAssessment();
  return rules;
}

// The walk-in grid keeps the price floor in hidden columns 9 and 10, as the others do.
AssessmentGridRules AssessmentGridRules::WalkIn() {
  AssessmentGridRules rules;
  rules.columns = charges::ColListPrice + 1;
  rules.departmentHint = "Type the Charging Code..(See Department Codes for the list)";
  rules.codeHint = "Type the Service Code or First letters of Service Name then Press the <Enter> Key";
  rules.quantityHint = "Type how many quantity to charge.";
  rules.amountHint = "Type the total amount to charge.";
  rules.priceDigitsOnly = false;
  // With this off, cellOpens lets every cell open, whatever the row holds so far.
  rules.cellsFollowTheRow = false;
  rules.priceOpensForDrCrP = false;
  rules.unlistedDepartment = "Department code does not exist!";
  rules.unlistedDepartmentTitle = "Notification";
  rules.unlistedPutsOldBack = false;
  rules.completeNeedsAmount = true;
  rules.lookup = charges::ChargeVariant::WalkIn();
  rules.quantity = charges::QuantityPricePolicy::WalkIn();
  return rules;
}

// Seventeen columns: the specimen and remarks of each line are hidden 15 and 16.
AssessmentGridRules AssessmentGridRules::Clinical() {
  AssessmentGridRules rules = Cash();
  rules.columns = ColRemarks + 1;
  // The price of a clinical line then opens only for department MD or when the settings allow
  // amounts to be edited.
  rules.priceOpensForDrCrP = false;
  rules.completeNeedsAmount = true;
  rules.lineEndsByEditAmount = true;
  rules.clinicalItems = true;
  rules.lookup = charges::ChargeVariant::Clinical();
  rules.quantity = charges::QuantityPricePolicy::Clinical();
  return rules;
}

// The rules are moved into rules_ at the start, so the body must read rules_ and not the emptied
// parameter.
AssessmentGrid::AssessmentGrid(StationContext& context, ui::FlexGrid& grid, QLineEdit& box, QLabel* hint,
                               AssessmentGridRules rules, std::function<bool(const QString& code)> isDepartmentListed,
                               Patient patient, QWidget* window)
    : context_(context),
      grid_(grid),
      rules_(std::move(rules)),
      isDepartmentListed_(std::move(isDepartmentListed)),
      window_(window) {
  using Column = ui::EntryColumn;
  const Column::Rules numbers = Column::DigitsOnly | Column::Decimals;
  ui::EntryTable table;
  // The entries stand in grid column order, number to amount, because the handlers below pick them
  // by the Col constants. An entry inserted or moved here would attach a handler to the wrong
  // column.
  table.columns = {Column(0, Column::Exempt),
                   Column(3, Column::NoRule, rules_.departmentHint),
                   Column(8, Column::NoRule, rules_.codeHint),
                   Column(35, Column::Exempt),
                   Column(0, numbers, rules_.quantityHint),
                   Column(0, rules_.priceDigitsOnly ? numbers : Column::Decimals, rules_.priceHint),
                   Column(0, Column::Exempt, rules_.amountHint)};
  // The handlers and hooks reach the editor and look-ups through this only when they run, which is
  // why they can be set up before those objects are created further down.
  table.columns[ColDept].onEnter = [this](int row) { return departmentEntered(row); };
  // clinical_ is created only for rules with clinicalItems; in the other grids it stays null and
  // the ordinary charge look-up takes the code.
  table.columns[ColCode].onEnter = [this](int row) {
    return clinical_ ? clinical_->LookUpItem(row) : lookup_->LookUpItem(row);
  };
  table.columns[ColQuantity].onEnter = [this](int row) { return quantityPrice_->QuantityEntered(row); };
  table.columns[ColUnitPrice].onEnter = [this](int row) { return quantityPrice_->UnitPriceEntered(row); };
  table.columns[ColAmount].onEnter = [this](int row) { return quantityPrice_->AmountEntered(row); };
  table.codeColumn = ColCode;

  ui::EntryHooks hooks;
  hooks.rowComplete = [this](int row) { return IsAssessmentRowComplete(row); };
  hooks.cellOpens = [this](int row, int col) { return cellOpens(row, col); };
  hooks.lastColumn = [this](int row, int col) { return isLastColumn(row, col); };
  // The exempt columns depend on the row, so they are set again on each entry to a cell.
  // Description and amount are always exempt; the unit price joins them on a row whose price may
  // not be typed.
  hooks.enteringCell = [this](int row, int) {
    QList<int> exempt{ColDescription, ColAmount};
    if (!priceEditable(row)) exempt << ColUnitPrice;
    editor_->setExemptColumns(exempt);
  };
  hooks.mayAddRow = [this] { return mayAddRow(); };
  hooks.rowDeleting = [this](int row) { rowDeleting(row); };
  hooks.failed = [window](const std::exception& e) { ShowUnexpectedError(ErrorDescription(e), window); };

  charges::ChargeVariant variant = rules_.lookup;
  // An unset patient function leaves the one in the rules' look-up variant alone, so a walk-in can
  // pass an empty Patient.
  if (patient.idNum) variant.idNum = patient.idNum;
  if (patient.room) variant.room = patient.room;
  variant.isDepartmentListed = isDepartmentListed_;
  variant.isDuplicateItem = [this](const QString& code) { return IsDuplicateAssessmentItem(code); };
  charges::QuantityPricePolicy quantity = rules_.quantity;
  if (rules_.clinicalItems) {
    variant.packageRateClass = patient.rateClass;
    // No value means no limit, which is the answer for every department except LB. The row's code
    // is read at the time of the check, so a changed item gets its own maximum.
    quantity.quantityLimit = [this](int row) -> std::optional<double> {
      if (grid_.textMatrix(row, ColDept).trimmed() != "LB") return std::nullopt;
      return GetLabExamMaxQty(context_, grid_.textMatrix(row, ColCode).trimmed());
    };
  }

  // The order matters: the grid is laid out before the editor takes it, both look-up objects and
  // the quantity rules hold on to the editor, and the clinical look-up also needs lookup_. The
  // members are declared so that the editor is destroyed after the objects using it.
  charges::LayOutChargeGrid(context_, grid_, rules_.columns, true);
  editor_ = std::make_unique<ui::EntryGridEditor>(&grid_, &box, hint, table, hooks, window);
  lookup_ = std::make_unique<charges::ChargeLookup>(context_, *editor_, variant, window);
  quantityPrice_ = std::make_unique<charges::ChargeQuantityPrice>(context_, *editor_, window, nullptr, quantity);
  if (rules_.clinicalItems)
    clinical_ = std::make_unique<ClinicalLookup>(context_, *editor_, *lookup_,
                                                 ClinicalLookup::Patient{variant.idNum, variant.room},
                                                 isDepartmentListed_, variant.isDuplicateItem, window);
}

// Defined here because the header only forward-declares EntryGridEditor, and unique_ptr needs the
// complete type to delete it.
AssessmentGrid::~AssessmentGrid() = default;

// EnterCell comes last so that it works on the newly laid out rows.
void AssessmentGrid::Reset() {
  editor_->setText(QString());
  charges::LayOutChargeGrid(context_, grid_, rules_.columns, true);
  editor_->EnterCell();
}

// ---- the editor's rules ---------------------------------------------------------------

bool AssessmentGrid::priceEditable(int row) const {
  // The department type is looked up last, and only if neither MD nor the setting has already
  // opened the price.
  const QString dept = grid_.textMatrix(row, ColDept);
  return dept == "MD" || context_.Hospital.isAllowEditAmount ||
         (rules_.priceOpensForDrCrP && IsRevenueDrCrP(context_, dept));
}

// The answer reflects the row entered last, since enteringCell replaces the editor's exempt
// columns each time.
bool AssessmentGrid::IsAssessmentExemptColumn(int col) const { return editor_->ExcemptCol(col); }

// The cells of a row open in steps. With a department but no description yet, the code opens while
// the quantity stays shut; once the look-up has filled the description, the quantity opens, and
// the price only if priceEditable agrees.
bool AssessmentGrid::cellOpens(int row, int col) const {
  if (!rules_.cellsFollowTheRow) return true;
  if (col > ColDept && grid_.textMatrix(row, ColDept).isEmpty()) return false;
  if (col > ColDescription && grid_.textMatrix(row, ColDescription).isEmpty()) return false;
  if (col == ColUnitPrice && !priceEditable(row)) return false;
  return true;
}

// Enter on the row's last keyed column goes on to the department of the next row.
bool AssessmentGrid::isLastColumn(int row, int col) const {
  // Clinical lines are settled here, whether amounts show or not. Walk-in lines end at the
  // quantity unless amounts are both shown and editable, and at any column after it. Cash lines
  // end at the quantity when amounts are hidden and at the price when they are shown and editable;
  // when shown but not editable, an MD line ends at the price and a line of an ordinary department
  // at the quantity.
  if (rules_.lineEndsByEditAmount) return col == (priceEditable(row) ? ColUnitPrice : ColQuantity);
  const bool shown = context_.Hospital.IsShowAmount;
  const bool editable = context_.Hospital.isAllowEditAmount;
  if (!rules_.priceOpensForDrCrP) return col > ColQuantity || (col == ColQuantity && !(shown && editable));
  if (!shown) return col == ColQuantity;
  if (editable) return col == ColUnitPrice;
  const QString dept = grid_.textMatrix(row, ColDept);
  const bool doctor = dept == "MD" || IsRevenueDrCrP(context_, dept);
  return doctor ? col == ColUnitPrice : col == ColQuantity;
}

// The settings cap the item rows; 0 sets no cap.
bool AssessmentGrid::mayAddRow() const {
  // rows() includes the heading row. With a cap of 10, a grid of 10 rows holds nine items and may
  // grow once more; at 11 rows it is full.
  const int most = context_.Hospital.AssessmentMaxItems;
  return most == 0 || grid_.rows() <= most;
}

// A refused code never reaches the cell, which keeps the old department; unlistedPutsOldBack
// decides only what the box shows.
EnterResult AssessmentGrid::departmentEntered(int row) {
  const QString old = grid_.textMatrix(row, ColDept);
  const QString typed = editor_->text();
  if (!isDepartmentListed_(typed.trimmed())) {
    ui::MsgBox::show(rules_.unlistedDepartment, ui::Buttons::Ok, ui::Icon::Information, rules_.unlistedDepartmentTitle,
                     window_);
    if (rules_.unlistedPutsOldBack) editor_->setText(old);
    return EnterResult::Stop;
  }
  // The cell already holds the new code when the change is confirmed, so the old one has to be
  // read beforehand and passed along.
  grid_.setTextMatrix(row, ColDept, typed);
  // Every window asks: an item never stays under a department whose list lacks it.
  if (!charges::ConfirmDepartmentChange(grid_, *editor_->box(), row, old, window_)) return EnterResult::Stop;
  return EnterResult::Proceed;
}

// ---- rows -------------------------------------------------------------------------------

bool AssessmentGrid::IsAssessmentRowComplete(int row) const {
  // Department, code, quantity and price are required under every set of rules. After that the
  // first matching rule decides: completeNeedsAmount asks only for a filled amount, an allowed
  // procedure needs none, and neither does any row while amounts are hidden. Otherwise an amount
  // of 0 passes and a negative one does not.
  const auto filled = [&](int col) { return !grid_.textMatrix(row, col).isEmpty(); };
  const bool keyed = filled(ColDept) && filled(ColCode) && filled(ColQuantity) && filled(ColUnitPrice);
  if (!keyed) return false;
  if (rules_.completeNeedsAmount) return filled(ColAmount);
  if (context_.Hospital.IsAllowZeroAmountForORProcedures &&
      IsProcedureSection(context_, grid_.textMatrix(row, ColCode).trimmed()))
    return true;
  if (!context_.Hospital.IsShowAmount) return true;
  return filled(ColAmount) && Money::leading(grid_.textMatrix(row, ColAmount)) >= Money();
}

void AssessmentGrid::AddAssessmentRow(int row) { editor_->AddRow(row); }

void AssessmentGrid::DeleteAssessmentRow(int row) { editor_->DeleteRow(row); }

// Row 1 is emptied, its number too; under any other the rows move up one number.
void AssessmentGrid::rowDeleting(int row) {
  if (row <= grid_.fixedRows()) {
    grid_.setTextMatrix(row, ColNumber, QString());
    return;
  }
  // This runs while the row is still in place, so each row below gets the number it will have
  // afterwards. Deleting row 2 under one heading row gives row 3 the number 2.
  for (int below = row + 1; below < grid_.rows(); ++below)
    grid_.setTextMatrix(below, ColNumber, ui::EntryGridEditor::rowNumberText(below - grid_.fixedRows()));
}

bool AssessmentGrid::IsDuplicateAssessmentItem(const QString& code) const {
  return charges::IsDuplicateChargeItem(grid_, code);
}

bool AssessmentGrid::AssessmentRowHasData(int row) const { return charges::ChargeRowHasEntries(grid_, row); }

// Stops at the first row with an entry; heading rows are skipped.
bool AssessmentGrid::hasKeyedLines() const {
  for (int row = grid_.fixedRows(); row < grid_.rows(); ++row)
    if (AssessmentRowHasData(row)) return true;
  return false;
}

}  // namespace assessments
