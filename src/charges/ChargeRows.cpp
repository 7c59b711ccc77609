/*
 * Lays out the grid in which charges are typed, guards edits that would wipe a line, and answers
 * yes-or-no questions about its lines. Row 0 holds the headers, so the scans start at row 1. The
 * grid itself is the only state: the checks read its cell texts and change nothing, while the
 * layout, a confirmed department change and a row deletion write to it. A line counts as filled by
 * any text from the department column on, as its row number is there even when nothing was typed.
 */
#include "ChargeRows.h"

#include "ChargeLookup.h"
#include "HospitalSettings.h"
#include "StationSettings.h"
#include "SystemParameters.h"
#include "db/Money.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTreeWidget>

namespace charges {

namespace {

const QString kFormat = QStringLiteral(
    "<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ||||||||||||<Dosage ID");
constexpr int kQuantityWidthTwips = 1000;
constexpr int kAmountWidthTwips = 1000;
constexpr int kDosageWidthTwips = 1000;
constexpr int kHiddenDataWidthTwips = 1;

}  // namespace

void LayOutChargeGrid(StationSettings& settings, ui::FlexGrid& grid, int columns, bool hideDosage) {
  grid.clear();
  grid.setCols(columns);
  grid.setRows(2);
  grid.setFormatString(kFormat);
  // A narrower grid (the assessments') drops the headers past its columns.
  grid.setCols(columns);
  grid.setTextMatrix(1, ColNumber, ui::EntryGridEditor::rowNumberText(1));

  const QFontMetrics metrics(grid.font());
  const int descriptionWidth = ui::pixelsToTwips(metrics.horizontalAdvance(grid.textMatrix(0, ColDescription)));
  // The narrow columns scale with the font through the description header: measured at 1500 twips,
  // it gives 1500 / 3 + 50 = 550 for the number and 2 * 550 - 300 = 800 each for department and
  // code.
  const int numberWidth = descriptionWidth / 3 + 50;
  grid.setColWidth(ColQuantity, kQuantityWidthTwips);
  grid.setColWidth(ColNumber, numberWidth);
  grid.setColWidth(ColDept, 2 * numberWidth - 300);
  grid.setColWidth(ColCode, 2 * numberWidth - 300);
  int description = 4 * kQuantityWidthTwips;
  // Zero width only hides the prices; the cells still hold them, and HasZeroAmountChargeRow reads
  // them all the same.
  const int amountWidth = settings.Hospital.IsShowAmount ? kAmountWidthTwips : 0;
  grid.setColWidth(ColUnitPrice, amountWidth);
  grid.setColWidth(ColAmount, amountWidth);
  for (int col = ColLocation; col <= ColListPrice && col < columns; ++col) grid.setColWidth(col, kHiddenDataWidthTwips);
  for (int col = ColPSIMark; col < columns; ++col)
    if (col != ColDosage || hideDosage) grid.setColWidth(col, 0);
  // Runs after the loop above, so the parameter shows the dosage even when hideDosage has just
  // zeroed it. The description pays for the room: 4000 - 1000 = 3000 twips.
  if (ColDosage < columns && settings.Parameters.ShowDosagePostMedicines()) {
    grid.setColWidth(ColDosage, kDosageWidthTwips);
    description -= kDosageWidthTwips;
  }
  grid.setColWidth(ColDescription, description);
  grid.setRow(1);
  grid.setCol(ColDept);
}

// The cell already holds the new department when this runs, and old is what it held before.
// Without an old value, a change or a description there is nothing to lose, so it agrees without
// asking. False means the change was undone.
bool ConfirmDepartmentChange(ui::FlexGrid& grid, QLineEdit& box, int row, const QString& old, QWidget* window) {
  const QString typed = grid.textMatrix(row, ColDept);
  const QString description = grid.textMatrix(row, ColDescription).trimmed();
  if (old.isEmpty() || old == typed || description.isEmpty()) return true;
  if (ui::MsgBox::show("This will remove " + description + ".\r\n\r\nAre you sure you want to continue?",
                       ui::Buttons::YesNo, ui::Icon::Question, "Confirmation", window,
                       ui::Answer::No) == ui::Answer::No) {
    // The line keeps its department and the keys stay in its cell: shut, the
    // box would hand them to the next control, which may reprice the lines.
    grid.setTextMatrix(row, ColDept, old);
    box.setText(old);
    return false;
  }
  // The new department and the row number stay; the rest belonged to the item of the old
  // department.
  for (int col = ColCode; col < grid.cols(); ++col) grid.setTextMatrix(row, col, QString());
  return true;
}

// Trimming serves only the blank test: the code itself must match the first column exactly, case
// and spaces included.
bool IsChargeDepartmentListed(const QTreeWidget& departments, const QString& code) {
  if (code.trimmed().isEmpty()) return false;
  for (int i = 0; i < departments.topLevelItemCount(); ++i)
    if (departments.topLevelItem(i)->text(0) == code) return true;
  return false;
}

// Compares the grid's current row with the others except the last: with 5 rows, rows 1 to 3 are
// looked at.
bool IsDuplicateChargeItem(const ui::FlexGrid& grid, const QString& code) {
  const int current = grid.row();
  const QString dept = grid.textMatrix(current, ColDept).trimmed();
  for (int row = 1; row <= grid.rows() - 2; ++row) {
    if (row == current) continue;
    if (grid.textMatrix(row, ColDept).trimmed() == dept && grid.textMatrix(row, ColCode).trimmed() == code.trimmed())
      return true;
  }
  return false;
}

bool ChargeRowHasEntries(const ui::FlexGrid& grid, int row) {
  for (int col = ColDept; col < grid.cols(); ++col)
    if (!grid.textMatrix(row, col).trimmed().isEmpty()) return true;
  return false;
}

// The header row reads as blank too. PostedLineAt relies on this for lists narrower than the
// columns it asks for.
QString ListedCellText(const ui::FlexGrid& list, int row, int col) {
  return row >= 1 && row < list.rows() && col < list.cols() ? list.textMatrix(row, col) : QString();
}

bool ChargeGridHasEntries(const ui::FlexGrid& grid) {
  for (int row = 1; row < grid.rows(); ++row)
    if (ChargeRowHasEntries(grid, row)) return true;
  return false;
}

// Blank rows are skipped, or two of them would count as duplicates. Lines with the same department
// and code but different descriptions are not duplicates.
bool HasDuplicateChargeRows(const ui::FlexGrid& grid) {
  const auto key = [&grid](int row) {
    return QStringList{grid.textMatrix(row, ColDept).trimmed(), grid.textMatrix(row, ColCode).trimmed(),
                       grid.textMatrix(row, ColDescription).trimmed()};
  };
  for (int i = 1; i < grid.rows(); ++i) {
    if (!ChargeRowHasEntries(grid, i)) continue;
    for (int j = i + 1; j < grid.rows(); ++j)
      if (ChargeRowHasEntries(grid, j) && key(i) == key(j)) return true;
  }
  return false;
}

bool HasZeroAmountChargeRow(const ui::FlexGrid& grid) {
  for (int row = 1; row < grid.rows(); ++row)
    if (db::Money::leading(grid.textMatrix(row, ColAmount)).isZero() &&
        !grid.textMatrix(row, ColDescription).trimmed().isEmpty())
      return true;
  return false;
}

bool HasPackageChargeRow(const ui::FlexGrid& grid) {
  for (int row = 1; row < grid.rows(); ++row)
    if (!grid.textMatrix(row, ColPackage).trimmed().isEmpty()) return true;
  return false;
}

bool DeleteChargeGridRow(ui::EntryGridEditor& editor, int row, QWidget* window, const DeleteRowWording& wording) {
  ui::FlexGrid& grid = *editor.grid();
  if (!ChargeRowHasEntries(grid, row)) {
    ui::MsgBox::show(wording.noEntries, ui::Buttons::Ok, ui::Icon::Information, "Notification", window);
    return false;
  }
  if (ui::MsgBox::show(wording.question, ui::Buttons::YesNo, ui::Icon::Question, "Confirmation", window,
                       ui::Answer::No) == ui::Answer::No) {
    // Kept: the keys go back to the line's cell she was on.
    editor.EnterCell();
    return false;
  }
  // Two rows mean the header and a single line, which is emptied instead of removed so that a line
  // to type in remains.
  if (grid.rows() > 2)
    grid.removeItem(row);
  else
    for (int col = ColDept; col < grid.cols(); ++col) grid.setTextMatrix(row, col, QString());
  // Removing a row shifts the later ones up with their old numbers, so all are numbered again.
  for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, ColNumber, ui::EntryGridEditor::rowNumberText(r));
  grid.setCol(ColDept);
  editor.EnterCell();
  return true;
}

}  // namespace charges
