#pragma once
// The entry grid of the assessment windows: department, item, quantity, unit
// price and amount keyed on the shared entry grid editor, looked up and priced
// by the charge grids' look-up and quantity rules. One policy for every
// assessment window; what differs between them is its AssessmentGridRules.
#include "ChargeLookup.h"
#include "ChargeQuantityPrice.h"
#include "ClinicalLookup.h"

#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QWidget;
struct StationContext;

namespace ui {
class EntryGridEditor;
class FlexGrid;
}  // namespace ui

namespace assessments {

struct AssessmentGridRules {
  int columns = 15;
  QString departmentHint;
  QString codeHint;
  QString quantityHint;
  QString priceHint;
  QString amountHint;
  // The unit price takes digits only.
  bool priceDigitsOnly = true;
  // The box stays shut beyond the department on a row without one, and beyond
  // the description on a row without one; Up and Down do not go there either.
  bool cellsFollowTheRow = true;
  // DR/CR departments of type "P" type their price, as "MD" does.
  bool priceOpensForDrCrP = true;
  // A typed department that is not listed: the refusal, and whether the old code
  // comes back into the box.
  QString unlistedDepartment;
  QString unlistedDepartmentTitle;
  bool unlistedPutsOldBack = true;
  // A row is complete with its amount filled; otherwise by the amount rule of
  // the settings (a procedure needs none when zero amounts are allowed).
  bool completeNeedsAmount = false;
  // The line ends at the unit price when it may be typed (a doctor's line, or
  // amounts editable), else at the quantity, whether amounts show or not.
  bool lineEndsByEditAmount = false;
  // Services and exams by the clinical departments' table, each with its
  // remarks; the laboratory's maximum quantity.
  bool clinicalItems = false;
  charges::ChargeVariant lookup;
  charges::QuantityPricePolicy quantity;

  static AssessmentGridRules Cash();
  static AssessmentGridRules WalkIn();
  static AssessmentGridRules Clinical();
};

class AssessmentGrid {
 public:
  // The window's own patient, read at each look-up; empty for a walk-in.
  struct Patient {
    std::function<QString()> idNum;
    std::function<QString()> room;
    std::function<QString()> rateClass;  // the room's class letter, for packages
  };

  AssessmentGrid(StationContext& context, ui::FlexGrid& grid, QLineEdit& box, QLabel* hint, AssessmentGridRules rules,
                 std::function<bool(const QString& code)> isDepartmentListed, Patient patient, QWidget* window);
  ~AssessmentGrid();

  // Empties the grid to one row numbered 1 with the box on its department.
  void Reset();

  bool IsAssessmentExemptColumn(int col) const;
  bool IsAssessmentRowComplete(int row) const;
  void AddAssessmentRow(int row);
  void DeleteAssessmentRow(int row);
  bool IsDuplicateAssessmentItem(const QString& code) const;
  bool AssessmentRowHasData(int row) const;
  // True while some row holds a keyed entry.
  bool hasKeyedLines() const;

  ui::EntryGridEditor& editor() const { return *editor_; }
  const AssessmentGridRules& rules() const { return rules_; }

 private:
  ui::EnterResult departmentEntered(int row);
  bool priceEditable(int row) const;
  bool cellOpens(int row, int col) const;
  bool isLastColumn(int row, int col) const;
  bool mayAddRow() const;
  void rowDeleting(int row);

  StationContext& context_;
  ui::FlexGrid& grid_;
  AssessmentGridRules rules_;
  std::function<bool(const QString&)> isDepartmentListed_;
  QWidget* window_;
  std::unique_ptr<ui::EntryGridEditor> editor_;
  std::unique_ptr<charges::ChargeLookup> lookup_;
  std::unique_ptr<ClinicalLookup> clinical_;
  std::unique_ptr<charges::ChargeQuantityPrice> quantityPrice_;
};

}  // namespace assessments
