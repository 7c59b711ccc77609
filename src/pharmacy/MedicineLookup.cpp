/*
 * Carries out the Enter key for the columns of medicine and supply request lines. The code column
 * turns a typed code or a pick into an item, runs the refusal checks and fills in description,
 * price and amount; the later columns change the quantity or the STAT flag and keep the amount in
 * step. Searches leave their result in the one drug record the context holds, and pricing, filling
 * and the stock tests read it from there. A search must therefore come before them, and a further
 * search replaces what they see.
 */
#include "MedicineLookup.h"

#include "ExamRequestChecks.h"
#include "HospitalSettings.h"
#include "PatientStatus.h"
#include "StationContext.h"
#include "StockLookups.h"
#include "SystemParameters.h"
#include "UserSession.h"
#include "components/CodeSearch.h"
#include "components/DrugLookup.h"
#include "db/Connection.h"
#include "db/Money.h"
#include "frmMessage.h"

#include <stdexcept>

namespace pharmacy {

namespace {

const QString kPharmacy = QStringLiteral("PH");

// Fifteen significant digits hide binary rounding noise and trailing zeros: 0.1 + 0.2 gives "0.3"
// and 12.0 gives "12".
QString stockText(double onHand) { return QString::number(onHand, 'g', 15); }

}  // namespace

std::optional<Fraction> FractionOf(const QString& quantity) {
  const QStringList parts = quantity.trimmed().split(u'/');
  // Exactly two parts of digits pass: "1/" has an empty part and "1/2/3" has three, so both are no
  // fraction. A zero denominator is not refused here; AmountOf handles the division.
  if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty() || !IsAllDigits(parts[0]) || !IsAllDigits(parts[1]))
    return std::nullopt;
  const std::optional<db::Money> numerator = db::Money::strict(parts[0]);
  const std::optional<db::Money> denominator = db::Money::strict(parts[1]);
  if (!numerator || !denominator) return std::nullopt;
  return Fraction{*numerator, *denominator};
}

// For 2/3 at 10 the product 20 is divided by 3 and gives 6.6667; dividing first would round to
// 0.6667 and give 6.667. A division without a result is priced as zero.
QString AmountOf(const QString& quantity, const QString& unitPrice) {
  const db::Money price = db::Money::leading(unitPrice);
  // Multiplied before it is divided, so a third is priced to the last decimal.
  if (const std::optional<Fraction> fraction = FractionOf(quantity))
    return (price * fraction->numerator).dividedBy(fraction->denominator).value_or(db::Money()).text();
  return (db::Money::leading(quantity) * price).text();
}

QString LineAmount(const RequestLine& line) {
  return line.quantity.isEmpty() ? line.unitPrice : AmountOf(line.quantity, line.unitPrice);
}

// The context is held by reference and the parent as a plain pointer, so both must outlive this
// object. The patient is copied, so a later change of the caller's patient does not reach these
// steps.
ItemSteps::ItemSteps(StationContext& context, const ChartPatient& patient, QWidget* parent, Picker pick,
                     QString location, QString statRefusal)
    : context_(context),
      patient_(patient),
      parent_(parent),
      pick_(std::move(pick)),
      location_(std::move(location)),
      statRefusal_(std::move(statRefusal)) {}

void ItemSteps::notify(const QString& text, ui::Icon icon) const {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, "Notification", parent_);
}

bool ItemSteps::searchItem(const QString& code) {
  // The search gets a copy, so location_ keeps its value for the next search whatever happens to
  // the argument.
  QString location = location_;
  components::DrugRecord& drug = Available(context_.DrugLookup, "drug lookup").Drug;
  if (context_.Parameters.InventoryRoomClassRate()) return drug.SearchDrug(code, location, patient_.IDNum);
  return drug.SearchDrug(code, location);
}

// Does no search of its own: the selling price comes from the record the last search left, so the
// code must be that of the item just searched.
QString ItemSteps::priceOf(const QString& code) const {
  db::Money price = context_.DrugLookup->Drug.Invent.SellingPriceIn;
  // Without a company price the item keeps its selling price.
  if (context_.Hospital.IsCompanyPrice && IsCompanyAccount(context_, patient_.IDNum))
    price = GetCompanyPrice(context_, code, location_).value_or(price);
  return price.text();
}

// Searches again because the shared record may hold another line's item by now. An item that is
// not found counts as stock 0 under the line's own description, and the shared record is replaced
// as a side effect.
ItemSteps::Stock ItemSteps::stockOf(const RequestLine& line) {
  if (!searchItem(line.code)) return {0, line.description};
  const components::DrugRecord& drug = context_.DrugLookup->Drug;
  return {drug.Invent.StockOnHand, drug.DrugName};
}

bool ItemSteps::withinStock(const QString& quantity, const RequestLine& line) {
  // Go by the code, not the name: stock is tested when AllowZeroOnHand is set, and any quantity
  // passes when it is not.
  if (!context_.Hospital.AllowZeroOnHand) return true;
  const Stock stock = stockOf(line);
  // Asking for the whole stock is allowed: with 5 on hand, 5 passes and 6 is refused. Both sides
  // are read as Money, so they compare in the same decimals.
  if (db::Money::leading(quantity) <= db::Money::leading(stockText(stock.onHand))) return true;
  notify("Stock is not enough for the quantity entered. Remaining stock is: " + stockText(stock.onHand),
         ui::Icon::Information);
  return false;
}

// Supply lines use this default, which leaves the line as it is; medicine lines override it.
LineStep ItemSteps::frequencyEntered(const QString&, RequestLine&) { return LineStep::Proceed; }

MedicineLookup::MedicineLookup(StationContext& context, const ChartPatient& patient, QWidget* parent, Picker pick,
                               Written written)
    : ItemSteps(context, patient, parent, std::move(pick), QStringLiteral("20"),
                QStringLiteral("Invalid entry! Please enter <Y> STAT and <N> Non STAT.")),
      written_(written) {}

// ---- the code column

LineStep MedicineLookup::codeEntered(QString& text, RequestLine& line, const Duplicate& duplicate) {
  // The entry "00" empties the editor and moves on without any lookup, leaving the line untouched.
  if (text.trimmed() == "00") {
    text.clear();
    return LineStep::Proceed;
  }
  const bool byGeneric = context_.Hospital.Bygeneric;
  components::DrugRecord& drug = Available(context_.DrugLookup, "drug lookup").Drug;
  Route route;
  // Text with a leading number above zero is taken as a code, so "1021" is looked up directly,
  // while "0" or "ABC" only seeds the pick list.
  if (db::Money::leading(text) > db::Money()) {
    // A, B and C stand for a typed code, D, E and F for a picked one. Within each group the first
    // is a code found as a generic, the second an item code after the generic search failed, and
    // the third an item code where the hospital does not search by generic.
    route = !byGeneric ? Route::C : drug.Generic.Search(text) ? Route::A : Route::B;
  } else {
    text = pick_(text);
    // The pick has already overwritten the text, so giving up the pick list leaves the editor's
    // text empty.
    if (text.isEmpty()) return LineStep::Stop;
    route = !byGeneric ? Route::F : drug.Generic.Search(text) ? Route::D : Route::E;
  }

  if (byGenericRoute(route)) {
    // A generic code skips the item search and with it the tests for an inactive item and for a
    // duplicate line.
    if (refusedByRequests(text)) return LineStep::Drop;
  } else {
    if (!searchItem(text)) {
      notify(route == Route::B ? "Code does not exist." : "Code does not exist!", ui::Icon::Information);
      return LineStep::Stop;
    }
    if (drug.Status) {
      notify("Item is inactive. Please check build file of items.", ui::Icon::Warning);
      return route == Route::F ? LineStep::Stop : LineStep::Drop;
    }
    // The record's own code replaces the entered text before the duplicate test, so two ways of
    // entering one item compare as the same code.
    text = drug.DrugCode;
    if (duplicate(text)) {
      notify("Can't request the same medicine! Please check previous requests.", ui::Icon::Information);
      return LineStep::Drop;
    }
    // Comes after the duplicate test because it can file medicines in the database; a duplicate is
    // dropped without that write.
    if (refusedByRequests(text)) return LineStep::Drop;
  }
  if (formularyRefuses(text)) return LineStep::Stop;

  // Remembered because fill may set the quantity to 1; the comparison further down tells whether
  // the old one is still there.
  const QString keptQuantity = line.quantity;
  fill(route, text, line);
  // The pick-list routes of a generic search test no stock and warn of nothing.
  const bool stockTested = route != Route::D && route != Route::E;
  if (stockTested && context_.Hospital.AllowZeroOnHand && drug.Invent.StockOnHand <= 0) {
    notify("There is no stock left for " + drug.DrugName + ". The system can't process the specified item.",
           ui::Icon::Critical);
    return LineStep::Drop;
  }
  // A quantity kept from the line's earlier item must fit this item's stock, as a typed one must.
  if (!line.quantity.isEmpty() && line.quantity == keptQuantity && !withinStock(line.quantity, line)) {
    line.quantity.clear();
    line.amount = LineAmount(line);
  }
  if (stockTested && context_.Hospital.HighAlert) warnIfTagged(text);
  return LineStep::Proceed;
}

bool MedicineLookup::refusedByRequests(const QString& code) {
  // The checks stop at the first refusal, and the one that may write comes last, so an item
  // refused by the first two files nothing.
  return CheckExamStatus(context_, patient_.IDNum, code, kPharmacy) ||
         CheckExamPostedToday(context_, patient_.IDNum, code, kPharmacy) || refusedUnadministered(code);
}

bool MedicineLookup::refusedUnadministered(const QString& code) {
  if (!context_.Hospital.ValidateUnusedMedClearance) return false;
  // Filed before the check, so that medicines filed just now are already recorded when
  // HasNotAdministeredMeds looks.
  fileProcessedMedicines();
  if (!HasNotAdministeredMeds(context_, patient_.IDNum, code, 2)) return false;
  notify(
      "Please administer previously requested medicines before requesting again. \r\n"
      "Please check list of medicines for this patient.",
      ui::Icon::Information);
  return true;
}

// The filing is a write: asked first, so a stay with nothing to file waits for no other station's save.
void MedicineLookup::fileProcessedMedicines() {
  const QString stay = patient_.IDNum.trimmed();
  if (context_.connection().call("STATION..sp_Nurse_Check_MedicinesToFile", {stay}).field(0).toInt() == 0) return;
  context_.connection().call("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines", {stay});
}

bool MedicineLookup::formularyRefuses(const QString& code) {
  // The eligibility check comes last, so it runs only when the site checks the list and the drug
  // is not on it. A patient who is not eligible is not held to the list.
  if (!context_.Parameters.CheckPNF() || code.isEmpty() || IsPNFDrug(context_, code) ||
      !IsCF4Eligible(context_, patient_.IDNum, parent_))
    return false;
  if (context_.Parameters.NoPNFByPass()) {
    notify("Item is not under PNF list.", ui::Icon::Information);
    return true;
  }
  // Whatever the box returns other than Yes refuses the item.
  return ui::MsgBox::show("Item is not under PNF list. Would you like to continue?", ui::Buttons::YesNo,
                          ui::Icon::Question, "Confirmation", parent_, ui::Answer::No) != ui::Answer::Yes;
}

void MedicineLookup::fill(Route route, const QString& code, RequestLine& line) {
  const components::DrugRecord& drug = context_.DrugLookup->Drug;
  const QString dosage = context_.Parameters.DefaultDosage();
  const bool prn = dosage == "PRN";
  // What was written for the line's earlier item does not belong to this one.
  if (line.code.trimmed() != code.trimmed())
    line.written = written_ == Written::Route ? Get_Route(context_, code) : QString();
  line.code = code;
  line.frequency = dosage;
  line.stat = "N";
  // Remarks change only for a PRN default; otherwise the line keeps those it had.
  if (prn) line.remarks = "PRN/REPLACEMENT";
  if (byGenericRoute(route)) {
    line.description = drug.Generic.GenericName + "(" + drug.Generic.ClassificationName + ")";
    // Across both branches, the quantity becomes 1 on routes B and E, and under a PRN default on
    // every route but A. In the other cases the line keeps its quantity, which may be empty.
    if (route == Route::D && prn) line.quantity = "1";
    line.generic = "1";
    // A generic has no price of its own, so the amount computed below is zero whatever quantity
    // the line keeps.
    line.unitPrice = "0";
  } else {
    line.description = drug.DrugName;
    if (context_.Hospital.AppendDrugDescCharge) line.description += " " + drug.Description;
    if (route == Route::B || route == Route::E || prn) line.quantity = "1";
    if (route == Route::C || route == Route::F) line.generic = "0";
    line.unitPrice = priceOf(code);
  }
  // A quantity the line keeps is priced at the new item's price.
  line.amount = LineAmount(line);
}

// Only informs: the item stays on the line whatever its tags, and an item without a row or with
// neither tag shows nothing.
void MedicineLookup::warnIfTagged(const QString& code) {
  const db::Recordset tags = context_.connection().call("Inventory..CheckHAlertRefrigerated", {code});
  if (tags.eof()) return;
  const bool highAlert = tags.field("HighAlert").toBool();
  const bool refrigerated = tags.field("Refrigerated").toBool();
  QString text;
  if (highAlert && refrigerated)
    text = "ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!";
  else if (highAlert)
    text = "ITEM IS TAGGED AS HIGH ALERT!";
  else if (refrigerated)
    text = "ITEM IS TAGGED AS REFRIGERATED!";
  if (!text.isEmpty()) frmMessage::Warn(text, parent_);
}

// ---- the other columns

ItemSteps::Stock MedicineLookup::stockOf(const RequestLine& line) {
  // A generic line holds a generic's code, not an item's, so its stock has to be found through the
  // generic search that codeEntered used.
  if (line.generic.trimmed() != "1") return ItemSteps::stockOf(line);
  components::DrugRecord& drug = Available(context_.DrugLookup, "drug lookup").Drug;
  if (!drug.Generic.Search(line.code)) return {0, line.description};
  return {drug.Invent.StockOnHand, drug.DrugName};
}

LineStep MedicineLookup::frequencyEntered(const QString& text, RequestLine& line) {
  components::CodeSearch& search = Available(context_.CodeSearch, "code search");
  if (!search.SearchListing(text, components::ListDosages)) {
    // The site's default dosage is what the line was offered: Enter keeps it as it
    // stands, whether or not the dosage list holds it.
    const QString offered = context_.Parameters.DefaultDosage();
    // On this path the quantity and amount stay as they are, since there is no dosage record to
    // take a frequency from. An empty default never matches, so an empty entry cannot pass this
    // way.
    if (!offered.isEmpty() && text.trimmed() == offered.trimmed()) {
      line.frequency = offered;
      return LineStep::Proceed;
    }
    notify("Dosage code does not exist!", ui::Icon::Information);
    return LineStep::Stop;
  }
  line.frequency = search.DosageRecord.ResultCode;
  // A dosage with frequency 3 makes the quantity 3, and at a unit price of 2.50 the amount below
  // becomes 7.50. A quantity typed earlier is replaced.
  line.quantity = search.DosageRecord.Frequency;
  if (context_.Hospital.AllowZeroOnHand) {
    const Stock stock = stockOf(line);
    if (db::Money::leading(line.quantity) > db::Money::leading(stockText(stock.onHand))) {
      notify("There is no enough stock left for " + stock.name + ". Remaining stock is " + stockText(stock.onHand) +
                 ". The system can't process the specified item.",
             ui::Icon::Critical);
      // With 3 asked and 2 in stock, both cells are emptied, so the line does not keep a dosage
      // whose quantity was refused.
      line.frequency.clear();
      line.quantity.clear();
      line.amount = LineAmount(line);
      return LineStep::Reenter;
    }
  }
  // The frequency is the quantity now: the amount follows it.
  line.amount = AmountOf(line.quantity, line.unitPrice);
  return LineStep::Proceed;
}

// Only the first failing test is shown. Unless the column's own refusal speaks first, "0" gets the
// message about zero and "1.5" the one about whole numbers. A fraction such as "1/2" does not pass
// either, because of its slash.
bool AcceptsQuantity(const QString& quantity, QWidget* parent) {
  // A number too long to read is no quantity of 0: the column's refusal names it.
  std::optional<QString> refusal = QuantityColumnRefusal(quantity);
  if (!refusal && db::Money::leading(quantity) <= db::Money())
    refusal = QStringLiteral("Quantity should be greater than zero(0)!");
  else if (!refusal && !IsAllDigits(quantity))
    refusal = QStringLiteral("You are only allowed to enter whole number for quantity.");
  if (refusal) ui::MsgBox::show(*refusal, ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
  return !refusal;
}

LineStep ItemSteps::quantityEntered(const QString& text, RequestLine& line) {
  if (!AcceptsQuantity(text, parent_)) return LineStep::Reenter;
  if (!withinStock(text, line)) {
    // A quantity beyond the stock empties the cell, whereas a text that is no valid quantity
    // leaves the line's earlier quantity in place.
    line.quantity.clear();
    line.amount = LineAmount(line);
    return LineStep::Reenter;
  }
  line.quantity = text;
  line.amount = AmountOf(line.quantity, line.unitPrice);
  return LineStep::Proceed;
}

LineStep ItemSteps::statEntered(const QString& text, RequestLine& line) {
  const QString flag = text.trimmed().toUpper();
  if (flag != "Y" && flag != "N") {
    notify(statRefusal_, ui::Icon::Information);
    // The line falls back to N while the editor keeps the refused text, so the stored line holds a
    // valid flag until the entry is corrected.
    line.stat = "N";
    return LineStep::Stop;
  }
  // Stored as typed, not as compared: "y" passes and stays in lower case.
  line.stat = text;
  return LineStep::Proceed;
}

// ---- supplies

SupplyLookup::SupplyLookup(StationContext& context, const ChartPatient& patient, QWidget* parent, Picker pick)
    : ItemSteps(context, patient, parent, std::move(pick), QStringLiteral("21"),
                QStringLiteral("Invalid entry! Please Enter <Y> STAT and <N> Non STAT.")) {}

LineStep SupplyLookup::codeEntered(QString& text, RequestLine& line, const Duplicate& duplicate) {
  // Done before any check, so a Stop, which stores the line, keeps the typed text on a line that
  // had no code yet.
  if (line.code.isEmpty()) line.code = text;
  const bool typed = db::Money::leading(text) > db::Money();
  if (!typed) {
    // Picked into a separate variable, so giving up the pick list leaves the typed text in the
    // editor, unlike in the medicine column.
    const QString picked = pick_(text);
    if (picked.isEmpty()) return LineStep::Stop;
    text = picked;
  }
  if (!searchItem(text)) {
    notify("Code does not exist!", ui::Icon::Information);
    return LineStep::Stop;
  }
  const components::DrugRecord& drug = context_.DrugLookup->Drug;
  if (drug.Status) {
    notify(typed ? "Record is inactive. Please check build of items."
                 : "Record is inactive. Please check build file of items.",
           ui::Icon::Warning);
    return LineStep::Drop;
  }
  // The duplicate and request checks below must see the item's own code, not the text that led to
  // it.
  text = drug.DrugCode;
  if (context_.Hospital.AllowZeroOnHand && drug.Invent.StockOnHand <= 0) {
    notify("There is no stock left for " + drug.DrugName + ". The system can't process the specified item.",
           ui::Icon::Critical);
    return LineStep::Drop;
  }
  if (duplicate(text)) {
    notify(typed ? "Can't request the same supply!" : "Can't Request the Same Supply!", ui::Icon::Information);
    return LineStep::Drop;
  }
  if (CheckExamStatus(context_, patient_.IDNum, text, "CS") ||
      CheckExamPostedToday(context_, patient_.IDNum, text, "CS"))
    return LineStep::Drop;
  // Written only after the last refusal, so apart from a first code set at the top, a refused line
  // still holds its earlier values.
  line.code = text;
  line.description = drug.DrugName;
  if (context_.Hospital.AppendDrugDescCharge) line.description += " " + drug.Description;
  line.unitPrice = priceOf(text);
  // Each accepted supply starts again at 1, so unlike a medicine line no earlier quantity is
  // carried over that would need a new stock test.
  line.quantity = "1";
  line.amount = AmountOf(line.quantity, line.unitPrice);
  line.stat = "N";
  return LineStep::Proceed;
}

QString Get_Route(UserSession& session, const QString& itemId) {
  const db::Recordset r =
      session.connection().open("SELECT Route FROM INVENTORY..tbInvMaster WHERE ItemID = ?", {itemId.trimmed()});
  return r.eof() ? QString() : r.text("Route");
}

}  // namespace pharmacy
