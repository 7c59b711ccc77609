#include "ChargeQuantityPrice.h"

#include "ChargeLookup.h"
#include "HospitalSettings.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "StockLookups.h"
#include "SystemParameters.h"
#include "db/Money.h"
#include "frmPSIReading.h"
#include "frmSupervisorAccessCode.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

#include <QLineEdit>

namespace charges {

using db::Money;
using ui::EnterResult;

namespace {

const QString kQuantityTitle = QStringLiteral("Notification");
const Money kOneHundred = Money::whole(100);

// A cell read in full; an empty or partly numeric text counts as 0.
Money strictly(const QString& text) { return Money::strict(text).value_or(Money()); }

// 1.25: the quarter added to the operating-room rows of a stat patient.
const Money kStatFactor = Money::fromUnits(Money::kScale + Money::kScale / 4);

}  // namespace

QuantityPricePolicy QuantityPricePolicy::Receivable() {
  QuantityPricePolicy policy;
  policy.askStatHoliday = false;
  policy.supervisorApproval = false;
  policy.refusalReentersQuantity = false;
  policy.priceDropsCommas = false;
  policy.priceRefusalIcon = ui::Icon::Information;
  policy.priceRefusalTitle = kQuantityTitle;
  return policy;
}

QuantityPricePolicy QuantityPricePolicy::CashAssessment() {
  QuantityPricePolicy policy = Receivable();
  policy.askStatHoliday = true;
  policy.amountNotPositive = "Amount should be greater than zero(0)!";
  return policy;
}

QuantityPricePolicy QuantityPricePolicy::WalkIn() {
  QuantityPricePolicy policy = Receivable();
  policy.oxygenReadings = false;
  policy.checksStock = false;
  policy.procedureTotals = false;
  policy.plainRefusals = true;
  policy.priceRefusalIcon = ui::Icon::None;
  policy.priceRefusalTitle = QString();
  policy.quantityNotPositive = "Quantity should be greater than Zero!";
  policy.amountNotPositive = "Amoount should be greater than Zero!";
  return policy;
}

QuantityPricePolicy QuantityPricePolicy::Clinical() {
  QuantityPricePolicy policy = CashAssessment();
  policy.procedureTotals = false;
  policy.statPerUnit = true;
  policy.oxygenByReadingsOnly = true;
  policy.typedPriceStands = true;
  return policy;
}

ChargeQuantityPrice::ChargeQuantityPrice(StationContext& context, ui::EntryGridEditor& editor, QWidget* window,
                                         std::function<void(int row)> afterQuantity, QuantityPricePolicy policy)
    : context_(context),
      editor_(editor),
      window_(window),
      afterQuantity_(std::move(afterQuantity)),
      policy_(std::move(policy)) {}

Money ChargeQuantityPrice::typedPrice(QString text) const {
  if (policy_.priceDropsCommas) text.remove(u',');
  return Money::leading(text);
}

QString ChargeQuantityPrice::cell(int row, int col) const { return editor_.grid()->textMatrix(row, col); }

void ChargeQuantityPrice::setCell(int row, int col, const QString& text) {
  editor_.grid()->setTextMatrix(row, col, text);
}

// A quantity the line's table cannot keep is refused before anything is asked of it.
EnterResult ChargeQuantityPrice::QuantityEntered(int row) {
  if (const std::optional<QString> refusal = QuantityColumnRefusal(editor_.text()))
    return refuseQuantity(row, *refusal);
  return refusingOverflow(row, ColQuantity, &ChargeQuantityPrice::quantityEntered);
}

EnterResult ChargeQuantityPrice::UnitPriceEntered(int row) {
  return refusingOverflow(row, ColUnitPrice, &ChargeQuantityPrice::unitPriceEntered);
}

EnterResult ChargeQuantityPrice::AmountEntered(int row) {
  return refusingOverflow(row, ColAmount, &ChargeQuantityPrice::amountEntered);
}

// A wrapped amount would be posted as a small one that looks right, and one past
// what the bill's money column holds would be read back as nothing. The refusal
// names the column typed.
EnterResult ChargeQuantityPrice::refusingOverflow(int row, int col, EnterResult (ChargeQuantityPrice::*step)(int row)) {
  const QString tooLarge =
      col == ColQuantity    ? QStringLiteral("The quantity is too large: its amount cannot be charged.")
      : col == ColUnitPrice ? QStringLiteral("The unit price is too large: its amount cannot be charged.")
                            : QStringLiteral("The amount is too large to be charged.");
  if (Money::tooLong(editor_.text())) return refuseOverflow(row, col, tooLarge);
  const QString quantity = cell(row, ColQuantity);
  const QString price = cell(row, ColUnitPrice);
  const QString amount = cell(row, ColAmount);
  try {
    return (this->*step)(row);
  } catch (const db::MoneyOverflow&) {
    setCell(row, ColQuantity, quantity);
    setCell(row, ColUnitPrice, price);
    setCell(row, ColAmount, amount);
    return refuseOverflow(row, col, tooLarge);
  }
}

// The row keeps what it had; the box goes back on the column typed, or hides
// where refusals only hide it.
EnterResult ChargeQuantityPrice::refuseOverflow(int row, int col, const QString& text) {
  refuse(text);
  if (!policy_.refusalReentersQuantity) {
    editor_.box()->hide();
    return EnterResult::Stop;
  }
  return reenter(row, col);
}

// ---- quantity ------------------------------------------------------------------------

EnterResult ChargeQuantityPrice::quantityEntered(int row) {
  const QString typed = editor_.text();
  const QString dept = cell(row, ColDept).trimmed();
  if (policy_.oxygenReadings && dept == "OX") {
    if (const std::optional<QString> refusal = oxygenQuantity(row, typed)) return refuseQuantity(row, *refusal);
  } else {
    const std::optional<double> most = policy_.quantityLimit ? policy_.quantityLimit(row) : std::nullopt;
    if (most) {
      if (Money::leading(typed) <= Money() || Money::leading(typed) > Money::fromVariant(QVariant(*most)))
        return refuseQuantity(row, "Quantity should be > 0 and <= " + (" " + QString::number(*most)) + "!");
    } else if (Money::leading(typed) <= Money()) {
      return refuseQuantity(row, policy_.quantityNotPositive);
    }
    if (!IsAllDigits(typed)) return refuseQuantity(row, "You are only allowed to enter whole number for quantity.");
    // The stock of the row's own item: the last look-up may have been another row's.
    const std::optional<QString> location = GetRevenueLocation(context_, dept);
    if (policy_.checksStock && location && context_.Hospital.AllowZeroOnHand) {
      const qint64 onHand = GetDrugOnHand(context_, *location, cell(row, ColCode).trimmed());
      if (Money::leading(typed) > Money::whole(onHand)) {
        ui::MsgBox::show("Stock is not enough for the quantity entered. Remaining stock is: " + QString::number(onHand),
                         ui::Buttons::Ok, ui::Icon::Information, kQuantityTitle, window_);
        setCell(row, ColQuantity, QString());
        return reenter(row, ColQuantity);
      }
    }
    setCell(row, ColAmount, (Money::leading(typed) * strictly(cell(row, ColUnitPrice))).text());
    setCell(row, ColQuantity, typed);
  }
  if (policy_.askStatHoliday && context_.Hospital.isstat) statHoliday(row);
  if (afterQuantity_) afterQuantity_(row);
  return EnterResult::Proceed;
}

// The refusal leaves the cell as it was; the post-charges grid puts the box back on it.
EnterResult ChargeQuantityPrice::refuseQuantity(int row, const QString& text) {
  refuse(text);
  if (!policy_.refusalReentersQuantity) {
    editor_.box()->hide();
    return EnterResult::Stop;
  }
  return reenter(row, ColQuantity);
}

void ChargeQuantityPrice::refuse(const QString& text) const {
  if (policy_.plainRefusals)
    ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::None, QString(), window_);
  else
    ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, kQuantityTitle, window_);
}

EnterResult ChargeQuantityPrice::reenter(int row, int col) {
  editor_.setText(QString());
  editor_.box()->hide();
  editor_.grid()->setRow(row);
  editor_.grid()->setCol(col);
  editor_.EnterCell();
  return EnterResult::Stop;
}

// A tank not read is charged the typed quantity, which the line's table keeps to the cent.
std::optional<QString> ChargeQuantityPrice::oxygenQuantity(int row, const QString& typed) {
  ui::FlexGrid& grid = *editor_.grid();
  const std::optional<qint16> readings = TakeOxygenReadings(context_, grid, row, window_);
  if (!readings) {
    MarkOxygenRow(grid, row, "0");
    if (std::optional<QString> refusal = QuantityDecimalsRefusal(typed)) return refusal;
    // The cell shows the quantity charged ("1/3" is charged as 1).
    const Money quantity = Money::leading(typed);
    setCell(row, ColAmount, (quantity * strictly(cell(row, ColUnitPrice))).text());
    setCell(row, ColQuantity, typed.trimmed().isEmpty() ? typed : quantity.text());
    return std::nullopt;
  }
  const qint16 consumption = *readings;
  const Money price = Money::leading(cell(row, ColUnitPrice));
  if (policy_.oxygenByReadingsOnly) {
    // Under 100 PSI, or unread, the tank costs its unit price; above, the price is per 100 PSI.
    setCell(row, ColQuantity, consumption > 0 ? " " + QString::number(consumption) : QString());
    setCell(row, ColAmount,
            consumption < 100 ? cell(row, ColUnitPrice)
                              : (price * Money::whole(consumption)).dividedBy(kOneHundred).value_or(Money()).text());
    return std::nullopt;
  }
  setCell(row, ColQuantity, consumption > 0 ? " " + QString::number(consumption) : QStringLiteral("1"));
  if (context_.Hospital.PSIOxygenComputationType == 1) {
    setCell(row, ColAmount, (Money::leading(cell(row, ColQuantity)) * price).text());
  } else if (consumption < 1) {
    MarkOxygenRow(grid, row, "0");
    setCell(row, ColAmount, (Money::leading(cell(row, ColQuantity)) * strictly(cell(row, ColUnitPrice))).text());
  } else if (consumption < 100) {
    // Under 100 PSI the tank is charged one unit.
    setCell(row, ColAmount, cell(row, ColUnitPrice));
  } else {
    // The price is per 100 PSI.
    setCell(row, ColAmount, (price * Money::whole(consumption)).dividedBy(kOneHundred).value_or(Money()).text());
  }
  return std::nullopt;
}

// The surcharge goes on top of the amount the row already has, an oxygen
// amount included, once per row whatever the quantity.
void ChargeQuantityPrice::statHoliday(int row) {
  if (ui::MsgBox::show("Is it Stat/Holiday?", ui::Buttons::YesNo, ui::Icon::Question, "Confirmation", window_,
                       ui::Answer::No) == ui::Answer::No) {
    statHolidayAnswer_ = "N";
    return;
  }
  statHolidayAnswer_ = "Y";
  const Money rate = Money::fromVariant(QVariant(context_.Hospital.CashStatRate));
  const auto percent = [&](Money of) { return (of * rate).dividedBy(kOneHundred).value_or(Money()); };
  if (!policy_.statPerUnit) {
    setCell(row, ColAmount, (Money::leading(cell(row, ColAmount)) + percent(strictly(cell(row, ColUnitPrice)))).text());
  } else if (isReadOxygenRow(row)) {
    // The readings gave the amount: the surcharge is a share of it.
    const Money amount = Money::leading(cell(row, ColAmount));
    setCell(row, ColAmount, (amount + percent(amount)).text());
  } else {
    const Money quantity = Money::leading(cell(row, ColQuantity));
    const Money price = Money::leading(cell(row, ColUnitPrice));
    setCell(row, ColAmount, (quantity * price + quantity * percent(price)).text());
  }
}

bool ChargeQuantityPrice::isReadOxygenRow(int row) const {
  return policy_.oxygenReadings && cell(row, ColDept).trimmed() == "OX" && cell(row, ColPSIMark) == "1";
}

// ---- unit price ----------------------------------------------------------------------

EnterResult ChargeQuantityPrice::unitPriceEntered(int row) {
  const QString typed = editor_.text();
  const QString dept = cell(row, ColDept).trimmed();
  const QString listPrice = cell(row, ColListPrice);
  if (policy_.typedPriceStands) return typedUnitPrice(row, typed);
  // An oxygen row keeps the price its readings were charged at.
  if (!policy_.oxygenReadings || dept != "OX") {
    if (isProcedureTotal(row)) {
      if (procedureTotal(row, typed) == EnterResult::Stop) return EnterResult::Stop;
    } else if (strictly(listPrice) > typedPrice(typed)) {
      ui::MsgBox::show("Unit Price should be greater >= " + listPrice, ui::Buttons::Ok, policy_.priceRefusalIcon,
                       policy_.priceRefusalTitle, window_);
      // The amount goes back with the price, so a raise refused is never charged.
      setCell(row, ColUnitPrice, listPrice);
      editor_.setText(listPrice);
      setPricedAmount(row, Money::leading(cell(row, ColQuantity)) * Money::leading(listPrice));
      return EnterResult::Stop;
    } else {
      setCell(row, ColUnitPrice, typedPrice(typed).text());
      setPricedAmount(row, Money::leading(cell(row, ColQuantity)) * Money::leading(cell(row, ColUnitPrice)));
    }
  }

  const bool askSupervisor =
      policy_.supervisorApproval && context_.Parameters.SupervisorEditAmountPostCharge() &&
      context_.Hospital.isAllowEditAmount && (IsRevenueDrCrP(context_, dept) || (dept != "SN" && dept != "MD")) &&
      cell(row, ColPSIMark).trimmed().isEmpty() && typedPrice(typed) != Money::leading(listPrice);
  if (askSupervisor) {
    const std::optional<SupervisorApproval> approval = frmSupervisorAccessCode::Approve(context_, window_);
    const Money quantity = strictly(cell(row, ColQuantity));
    if (!approval) {
      setCell(row, ColUnitPrice, listPrice);
      editor_.setText(listPrice);
      setPricedAmount(row, Money::leading(listPrice) * quantity);
      return EnterResult::Stop;
    }
    setCell(row, ColPSIMark, approval->supervisorId);
    setCell(row, ColUnitPrice, typedPrice(typed).text());
    setPricedAmount(row, typedPrice(typed) * quantity);
  }
  return EnterResult::Proceed;
}

// An oxygen row (its own mark, not the window's last answer) drops the typed price.
EnterResult ChargeQuantityPrice::typedUnitPrice(int row, const QString& typed) {
  if (cell(row, ColDept).trimmed() == "OX" || isReadOxygenRow(row)) return EnterResult::Proceed;
  const Money price = typedPrice(typed);
  if (price <= Money()) {
    refuse(policy_.quantityNotPositive);
    return EnterResult::Stop;
  }
  // The cell shows the price the amount is charged at, not the text as typed.
  setCell(row, ColUnitPrice, price.text());
  const Money quantity = Money::leading(cell(row, ColQuantity));
  const Money rate = Money::fromVariant(QVariant(context_.Hospital.CashStatRate));
  Money amount = quantity * price;
  if (statHolidayAnswer_ == "Y") amount = amount + quantity * (price * rate).dividedBy(kOneHundred).value_or(Money());
  setCell(row, ColAmount, amount.text());
  return EnterResult::Proceed;
}

// A price retyped keeps the doctors' meal the amount already carried.
void ChargeQuantityPrice::setPricedAmount(int row, Money amount) {
  setCell(row, ColAmount, amount.text());
  if (policy_.carriesMeal && policy_.carriesMeal(row)) AddMealAmount(*editor_.grid(), row);
}

bool ChargeQuantityPrice::isProcedureTotal(int row) const {
  return policy_.procedureTotals && context_.Hospital.IsAllowZeroAmountForORProcedures &&
         IsProcedureSection(context_, cell(row, ColCode).trimmed());
}

// The procedure's total is typed: the unit price follows from the quantity.
EnterResult ChargeQuantityPrice::procedureTotal(int row, const QString& typed) {
  const Money quantity = Money::leading(cell(row, ColQuantity));
  if (quantity <= Money()) {
    ui::MsgBox::show("Quantity should be greater than zero(0)!", ui::Buttons::Ok, ui::Icon::Information, kQuantityTitle,
                     window_);
    return EnterResult::Stop;
  }
  const Money total = Money::leading(typed);
  setCell(row, ColUnitPrice, total.dividedBy(quantity).value_or(Money()).text());
  setPricedAmount(row, total);
  return EnterResult::Proceed;
}

// ---- amount --------------------------------------------------------------------------

EnterResult ChargeQuantityPrice::amountEntered(int row) {
  const QString typed = editor_.text();
  if (policy_.oxygenReadings && cell(row, ColDept).trimmed() == "OX") return EnterResult::Proceed;
  if (isProcedureTotal(row)) return procedureTotal(row, typed);

  const Money amount = Money::leading(typed);
  if (amount <= Money()) {
    refuse(policy_.amountNotPositive);
    return EnterResult::Stop;
  }
  // Both sides are compared to the cent.
  const auto cents = [](Money m) { return Money::leading(m.fixed(2)); };
  const Money quantity = Money::leading(cell(row, ColQuantity));
  const Money price = strictly(cell(row, ColUnitPrice));
  const Money least = price.isZero() ? cents(amount) : cents(quantity * price);
  if (cents(amount) >= least) {
    if (price.isZero()) {
      // The unit price follows from the total; a row without a quantity has none to split.
      if (quantity <= Money()) {
        ui::MsgBox::show("Quantity should be greater than zero(0)!", ui::Buttons::Ok, ui::Icon::Information,
                         kQuantityTitle, window_);
        return EnterResult::Stop;
      }
      setCell(row, ColUnitPrice, amount.dividedBy(quantity).value_or(Money()).text());
    }
    setCell(row, ColAmount, amount.text());
    return EnterResult::Proceed;
  }
  refuse("Total Amount should be greater than or equal to QTY * Unit Price!");
  const QString floor = (quantity * price).text();
  editor_.setText(floor);
  setCell(row, ColAmount, floor);
  return EnterResult::Stop;
}

// ---- whole-grid amount rules ---------------------------------------------------------

void ApplyStatPatient(ui::FlexGrid& grid, bool stat, bool mealDoctors, const std::function<bool(int row)>& isComplete) {
  for (int row = 1; row < grid.rows(); ++row) {
    if (grid.textMatrix(row, ColORSection).trimmed() != "P" || !isComplete(row)) continue;
    Money amount =
        Money::leading(grid.textMatrix(row, ColQuantity)) * Money::leading(grid.textMatrix(row, ColUnitPrice));
    if (stat) amount = amount * kStatFactor;
    grid.setTextMatrix(row, ColAmount, amount.text());
    if (mealDoctors) AddMealAmount(grid, row);
  }
}

void AddMealAmount(ui::FlexGrid& grid, int row) {
  if (grid.textMatrix(row, ColDept) != "DR") return;
  grid.setTextMatrix(
      row, ColAmount,
      (Money::leading(grid.textMatrix(row, ColAmount)) + Money::leading(grid.textMatrix(row, ColMarkUp))).text());
}

}  // namespace charges
