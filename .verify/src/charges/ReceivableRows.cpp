/*
 * Holds the row rules for late charges and ties them to the window's grid. Most questions go to
 * the shared charge-row helpers or to the editor passed in; the completeness rule and the
 * department list are worked out here. The object keeps references only, so the context, grid and
 * list must outlive it.
 */
#include "ReceivableRows.h"

#include "ChargeLookup.h"
#include "ChargeRows.h"
#include "HospitalSettings.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "db/Connection.h"
#include "db/Money.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"

#include <QTreeWidget>

namespace charges {

ReceivableRows::ReceivableRows(StationContext& context, ui::FlexGrid& grid, QTreeWidget& departments)
    : context_(context), grid_(grid), departments_(departments) {}

// Both hooks capture this object, so it has to live as long as the editor that calls them.
void ReceivableRows::installHooks(ui::EntryHooks& hooks) const {
  hooks.rowComplete = [this](int row) { return IsReceivableRowComplete(row); };
  hooks.rowDeleting = [this](int row) {
    if (row == grid_.fixedRows()) grid_.setTextMatrix(row, ColNumber, QString());
  };
}

bool ReceivableRows::IsReceivableRowComplete(int row) const {
  // Tests for empty without trimming, so a cell holding one blank counts as keyed.
  const auto keyed = [&](int col) { return !grid_.textMatrix(row, col).isEmpty(); };
  const bool lineKeyed = keyed(ColDept) && keyed(ColCode) && keyed(ColQuantity);
  // The setting is tested first, so the item code is looked up only where zero amounts are
  // allowed.
  if (context_.Hospital.IsAllowZeroAmountForORProcedures &&
      IsProcedureSection(context_, grid_.textMatrix(row, ColCode).trimmed()))
    return lineKeyed;
  // Both must be above zero: a price of 50.00 with an amount of 0.00 leaves the row incomplete.
  return lineKeyed && db::Money::leading(grid_.textMatrix(row, ColUnitPrice)) > db::Money() &&
         db::Money::leading(grid_.textMatrix(row, ColAmount)) > db::Money();
}

void ReceivableRows::AddReceivableRow(ui::EntryGridEditor& editor, int row) const { editor.AddRow(row); }

bool ReceivableRows::IsListedDepartment(const QString& code) const {
  return IsChargeDepartmentListed(departments_, code);
}

bool ReceivableRows::IsDuplicateReceivableItem(const QString& code) const { return IsDuplicateChargeItem(grid_, code); }

bool ReceivableRows::ReceivableRowHasData(int row) const { return ChargeRowHasEntries(grid_, row); }

void ReceivableRows::DeleteReceivableRow(ui::EntryGridEditor& editor, int row) const { editor.DeleteRow(row); }

void ReceivableRows::LoadReceivableDepartments() const {
  // Emptied first: the reset after a save loads the list again.
  departments_.clear();
  const db::Recordset codes = context_.connection().call("STATION..sp_DR_ChargingCodes");
  // Each item is created with the tree as parent, which adds it to the list and hands over
  // ownership; clear() above deletes the earlier ones.
  for (const auto& row : codes.rows()) new QTreeWidgetItem(&departments_, {row.at(0).toString(), row.at(1).toString()});
}

int ReceivableRows::LastEntryRow() const { return grid_.rows() - 1; }

}  // namespace charges
