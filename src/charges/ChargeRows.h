#pragma once
// What every charge entry grid does alike: its layout, whether a department
// may be charged, a department changed under a described item, and whether an
// item already stands in another row.
#include <QString>

class QLineEdit;
class QTreeWidget;
class QWidget;
struct StationSettings;

namespace ui {
class EntryGridEditor;
class FlexGrid;
}  // namespace ui

namespace charges {

// Clears the grid to one numbered row of the given number of columns, sizes
// the columns from the settings and makes the department of row 1 current.
// Without dosages shown, the dosage column is hidden or keeps its header's width.
void LayOutChargeGrid(StationSettings& settings, ui::FlexGrid& grid, int columns, bool hideDosage);

// A new department typed over a row whose item is described asks whether the
// item goes: Yes empties the row after the department, No puts the old code
// back in the cell and in the box, which keeps the keys. False after No.
bool ConfirmDepartmentChange(ui::FlexGrid& grid, QLineEdit& box, int row, const QString& old, QWidget* window);

// True when an item of the department list has exactly this code (case and
// blanks count); a blank code never is.
bool IsChargeDepartmentListed(const QTreeWidget& departments, const QString& code);

// True when a row other than the current one and the last one charges the same
// item (trimmed) under the current row's department (trimmed).
bool IsDuplicateChargeItem(const ui::FlexGrid& grid, const QString& code);

// A list's cell as a line reads it: empty outside the list's data rows and columns.
QString ListedCellText(const ui::FlexGrid& list, int row, int col);

// Any column after the number holds more than blanks, hidden ones included.
bool ChargeRowHasEntries(const ui::FlexGrid& grid, int row);
// Some row below the headings has entries: lines keyed and not posted yet.
bool ChargeGridHasEntries(const ui::FlexGrid& grid);
// Two rows with entries charge the same department, item and description,
// compared trimmed and field by field; empty rows are no duplicates.
bool HasDuplicateChargeRows(const ui::FlexGrid& grid);
// A described row whose amount reads as 0.
bool HasZeroAmountChargeRow(const ui::FlexGrid& grid);
// A row charged from a package.
bool HasPackageChargeRow(const ui::FlexGrid& grid);

// How a window words its Delete: the refusal of a row without entries and the question.
struct DeleteRowWording {
  QString noEntries = QStringLiteral("Row cannot be deleted because there are no entries yet.");
  QString question = QStringLiteral("Are you sure to delete the request?");
};

// Delete under the grid: a row without entries is refused, then the question;
// the only row is emptied (its number stays), any other removed; the rows are
// numbered again, and the box opens on the department of the row now current;
// after No it opens again on the cell she was on. False when nothing was deleted.
bool DeleteChargeGridRow(ui::EntryGridEditor& editor, int row, QWidget* window, const DeleteRowWording& wording = {});

}  // namespace charges
