#pragma once
// Enter in the quantity and unit-price columns of a charge entry grid: the
// quantity checks and stock, the oxygen readings, the stat/holiday surcharge,
// the price floor and the supervisor's approval of a changed price. Written
// once for every charge grid; the grid hands in what only it does after a
// quantity (the doctors' meal step of the post-charges window).
#include "db/Money.h"
#include "ui/EntryGridEditor.h"
#include "ui/MsgBox.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace charges {

// What a charge grid does differently around the shared quantity and price rules.
struct QuantityPricePolicy {
  bool askStatHoliday = true;
  bool supervisorApproval = true;
  // A refused quantity is emptied and its cell entered again; otherwise the box only hides.
  bool refusalReentersQuantity = true;
  // Thousands separators are dropped from a typed price.
  bool priceDropsCommas = true;
  ui::Icon priceRefusalIcon = ui::Icon::None;
  QString priceRefusalTitle;
  // A row whose amount carries its doctors' meal (column 16), whatever price is retyped.
  std::function<bool(int row)> carriesMeal;
  // The assessment grids: oxygen rows by PSI readings, the stock check, procedure
  // totals typed in the price or amount column, and the refusals' own texts.
  bool oxygenReadings = true;
  bool checksStock = true;
  bool procedureTotals = true;
  bool plainRefusals = false;
  QString quantityNotPositive = "Quantity should be greater than zero(0)!";
  QString amountNotPositive = "Amount should be greater than zero(0).";
  // The most units the row's item may be charged (a laboratory exam's); none: no limit.
  std::function<std::optional<double>(int row)> quantityLimit;
  // The surcharge is per unit on q x p, and a percentage of an oxygen row's
  // read amount; otherwise once on top of the row's amount.
  bool statPerUnit = false;
  // The oxygen amount by readings alone (no computation-type setting), and a
  // tank not read leaves the quantity empty, so the row waits for one.
  bool oxygenByReadingsOnly = false;
  // The typed unit price stands whatever the list price (read as every grid
  // reads a price), its amount with the last stat answer; an oxygen row keeps its price.
  bool typedPriceStands = false;

  // The late-charge grid: no surcharge question, no approval, its own refusals.
  static QuantityPricePolicy Receivable();
  // The cash assessment grid: the surcharge question, no approval.
  static QuantityPricePolicy CashAssessment();
  // The walk-in grid: no oxygen, stock, surcharge or procedure rules; plain refusals.
  static QuantityPricePolicy WalkIn();
  // The clinical-department grid: the laboratory maximum (given by the grid),
  // the surcharge per unit, the typed unit price.
  static QuantityPricePolicy Clinical();
};

class ChargeQuantityPrice {
 public:
  ChargeQuantityPrice(StationContext& context, ui::EntryGridEditor& editor, QWidget* window,
                      std::function<void(int row)> afterQuantity = {}, QuantityPricePolicy policy = {});

  // Each column's Enter refuses, with the row as it was and words naming the
  // column, a quantity, price or amount whose amount a money column cannot
  // hold; the quantity's also one its own column cannot hold.
  // Column 4: Proceed once the row has its quantity and amount, Stop after a refusal.
  ui::EnterResult QuantityEntered(int row);
  // Column 5: Proceed once the price is stored, Stop when it was refused or put back
  // (a price put back brings its amount back: quantity x that price).
  ui::EnterResult UnitPriceEntered(int row);
  // Column 6, on grids that open it: the typed total, never below quantity x unit price.
  ui::EnterResult AmountEntered(int row);

  // "Y" or "N": the answer to the stat/holiday question of the quantity last entered.
  const QString& statHolidayAnswer() const { return statHolidayAnswer_; }

 private:
  ui::EnterResult refusingOverflow(int row, int col, ui::EnterResult (ChargeQuantityPrice::*step)(int row));
  ui::EnterResult refuseOverflow(int row, int col, const QString& text);
  ui::EnterResult quantityEntered(int row);
  ui::EnterResult unitPriceEntered(int row);
  ui::EnterResult amountEntered(int row);
  bool isProcedureTotal(int row) const;
  ui::EnterResult procedureTotal(int row, const QString& typed);
  db::Money typedPrice(QString text) const;
  // The refusal of a typed quantity the row cannot be charged, none once it is.
  std::optional<QString> oxygenQuantity(int row, const QString& typed);
  void statHoliday(int row);
  bool isReadOxygenRow(int row) const;
  ui::EnterResult typedUnitPrice(int row, const QString& typed);
  ui::EnterResult refuseQuantity(int row, const QString& text);
  void refuse(const QString& text) const;
  // The box back on the cell, which keeps what it had.
  ui::EnterResult reenter(int row, int col);
  void setPricedAmount(int row, db::Money amount);
  QString cell(int row, int col) const;
  void setCell(int row, int col, const QString& text);

  StationContext& context_;
  ui::EntryGridEditor& editor_;
  QWidget* window_;
  std::function<void(int row)> afterQuantity_;
  QuantityPricePolicy policy_;
  QString statHolidayAnswer_;
};

// The "Stat Patient" option over a whole grid: every complete row of OR
// section "P" gets 1.25 x quantity x price (YES) or quantity x price (NO),
// plus the meal amount of a "DR" row when meals are charged; every other row
// keeps its amount.
void ApplyStatPatient(ui::FlexGrid& grid, bool stat, bool mealDoctors, const std::function<bool(int row)>& isComplete);

// A "DR" row's amount plus its meal amount (column 16).
void AddMealAmount(ui::FlexGrid& grid, int row);

}  // namespace charges
