/*
 * Fills a request line cell by cell as the user enters it. The code step sets the item and its
 * unit price, and the frequency and quantity steps then set the quantity and work out the amount
 * from that price, so the code has to come first. A step that answers Stop has left the line
 * itself unchanged, though the code step may have changed the typed text.
 */
#include "TranscriptionLookup.h"

#include "HospitalSettings.h"
#include "StationContext.h"
#include "components/CodeSearch.h"
#include "components/DrugLookup.h"
#include "db/Money.h"
#include "ui/MsgBox.h"

namespace pharmacy {

TranscriptionLookup::TranscriptionLookup(StationContext& context, QWidget* parent, Picker pick)
    : context_(context), parent_(parent), pick_(std::move(pick)) {}

void TranscriptionLookup::tell(const QString& text) const {
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::None, QString(), parent_);
}

LineStep TranscriptionLookup::codeEntered(QString& text, RequestLine& line, const Duplicate& duplicate) {
  // "00" empties the cell and moves on without touching the line. It is tested before the number
  // check, which would send a text worth zero to the pick list.
  if (text.trimmed() == "00") {
    text.clear();
    return LineStep::Proceed;
  }
  // Text that does not start with a number above zero, such as letters, seeds the pick list;
  // picking nothing stops here with the text emptied.
  if (db::Money::leading(text) <= db::Money()) {
    text = pick_(text);
    if (text.isEmpty()) return LineStep::Stop;
  }
  components::DrugRecord& drug = Available(context_.DrugLookup, "drug lookup").Drug;
  const bool byGeneric = context_.Hospital.Bygeneric;
  // A generic has no price of its own: with a unit price of "0", a quantity keyed later still
  // gives a zero amount. This return comes before the status and duplicate checks, which concern
  // drugs.
  if (byGeneric && drug.Generic.Search(text)) {
    line.code = text;
    line.description = drug.Generic.GenericName + "(" + drug.Generic.ClassificationName + ")";
    line.amount = "0";
    line.generic = "1";
    line.unitPrice = "0";
    return LineStep::Proceed;
  }
  QString anywhere;
  if (!drug.SearchDrug(text, anywhere)) {
    tell("Code Not Exists!");
    return LineStep::Stop;
  }
  if (drug.Status) {
    ui::MsgBox::show("Record is inactive...please reenter...", ui::Buttons::Ok, ui::Icon::Warning, "Notification",
                     parent_);
    return LineStep::Stop;
  }
  // The code on file replaces what was typed, so the duplicate test compares the same text that
  // the line will hold.
  text = drug.DrugCode;
  if (duplicate(text)) {
    tell("Can't Request the Same Medicine!");
    text.clear();
    return LineStep::Stop;
  }
  const QString price = drug.Invent.SellingPriceIn.text();
  line.code = text;
  line.description = drug.DrugName;
  line.unitPrice = price;
  if (byGeneric) {
    // Found as a drug where generics come first: complete at once.
    line.frequency = "PRN";
    // Set before the amount is worked out below, so the amount is the price of one.
    line.quantity = "1";
  } else {
    line.generic = "0";
  }
  // Keyed over a filled line, the drug is priced at the quantity the line keeps.
  line.amount = LineAmount(line);
  return LineStep::Proceed;
}

LineStep TranscriptionLookup::frequencyEntered(const QString& text, RequestLine& line) {
  components::CodeSearch& search = Available(context_.CodeSearch, "code search");
  if (!search.SearchListing(text, components::ListDosages)) {
    tell("Dosage Code Does not Exist !");
    return LineStep::Stop;
  }
  line.frequency = search.DosageRecord.ResultCode;
  line.quantity = search.DosageRecord.Frequency;
  // The frequency is the quantity now: the amount follows it.
  line.amount = AmountOf(line.quantity, line.unitPrice);
  return LineStep::Proceed;
}

// The quantity stands as typed, a fraction too (half a tablet is "1/2"): it is
// what the pharmacy reads. The amount is priced at its value.
LineStep TranscriptionLookup::quantityEntered(const QString& text, RequestLine& line) {
  const std::optional<Fraction> fraction = FractionOf(text);
  // Only text with a slash is held to the fraction rule: "1/0" is refused for its zero
  // denominator, while "5" passes on to the number check.
  if (text.contains(u'/') && (!fraction || fraction->denominator.isZero())) {
    tell("Quantity should be a number or a fraction of whole numbers such as 1/2!");
    return LineStep::Stop;
  }
  // The numerator is enough to tell zero from more: "0/2" is refused and "1/2" goes on, priced at
  // half the unit price.
  const db::Money value = fraction ? fraction->numerator : db::Money::leading(text);
  if (value <= db::Money()) {
    tell("Quantity should be greater than zero!");
    return LineStep::Stop;
  }
  line.quantity = fraction ? text.trimmed() : value.text();
  line.amount = AmountOf(line.quantity, line.unitPrice);
  return LineStep::Proceed;
}

LineStep TranscriptionLookup::statEntered(const QString&, RequestLine&) { return LineStep::Proceed; }

}  // namespace pharmacy
