#pragma once
// The row rules of the receivable window's entry grid: when a late-charge line
// is complete, which departments it may charge, duplicates, and F3. The grid,
// its department list and its editor belong to the window.
#include <QString>

class QTreeWidget;
struct StationContext;

namespace ui {
class EntryGridEditor;
class FlexGrid;
struct EntryHooks;
}  // namespace ui

namespace charges {

class ReceivableRows {
 public:
  ReceivableRows(StationContext& context, ui::FlexGrid& grid, QTreeWidget& departments);

  // The editor's row hooks: completion by IsReceivableRowComplete, and F3 on
  // the first row empties its number too.
  void installHooks(ui::EntryHooks& hooks) const;

  // Department, item and quantity keyed, and a unit price and amount above 0;
  // a procedure needs no price while zero amounts are allowed for procedures.
  bool IsReceivableRowComplete(int row) const;
  // Appends a numbered row when the row (and the last row) is complete.
  void AddReceivableRow(ui::EntryGridEditor& editor, int row) const;
  bool IsListedDepartment(const QString& code) const;
  bool IsDuplicateReceivableItem(const QString& code) const;
  // Any column after the number holds more than blanks, hidden ones included.
  bool ReceivableRowHasData(int row) const;
  // F3: the first row is emptied, any other removed.
  void DeleteReceivableRow(ui::EntryGridEditor& editor, int row) const;
  // Fills the department list afresh from the departments the station charges.
  void LoadReceivableDepartments() const;
  // The index of the grid's last row.
  int LastEntryRow() const;

 private:
  StationContext& context_;
  ui::FlexGrid& grid_;
  QTreeWidget& departments_;
};

}  // namespace charges
