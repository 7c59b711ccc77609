/*
 * Turns what is typed in a charge grid row into a filled and priced line, under switches that a
 * ChargeVariant preset sets for each kind of grid. LookUpItem guards lookUp, which sends the row
 * by its department to medicineLine, doctorLine or serviceLine. These search through components
 * held by the station context, whose records stay filled for the pricing steps, so a search has to
 * come before its pricing. Prices build up in the row's own cells or in a local amount before the
 * line is completed. Stop holds the entry back, Proceed lets it move on.
 */
#include "ChargeLookup.h"

#include "CommonServices.h"
#include "ExamRequestChecks.h"
#include "HospitalSettings.h"
#include "PatientStatus.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "StockLookups.h"
#include "SystemParameters.h"
#include "components/CodeSearch.h"
#include "components/DrugList.h"
#include "components/DrugLookup.h"
#include "db/Connection.h"
#include "db/Money.h"
#include "frmDoctorsFee.h"
#include "frmMarkUp.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"

#include <QLineEdit>
#include <stdexcept>

namespace charges {

using db::Money;
using ui::EnterResult;
using ui::Icon;

namespace {

const QString kNotification = QStringLiteral("Notification");

// A station may lack a component. The exception thrown then ends in GuardedLookUp, which puts the
// row back and shows the message.
template <class Component>
Component& component(const std::unique_ptr<Component>& held, const char* name) {
  if (!held) throw std::logic_error(std::string("The ") + name + " component is not available.");
  return *held;
}

// A rate as the item record holds it: an empty rate leaves the price empty.
QString rateText(const QString& rate) { return rate.trimmed().isEmpty() ? QString() : Money::leading(rate).text(); }

// The stock count the drug look-up holds as a double, in its decimal form.
Money amountOf(double value) { return Money::fromVariant(QVariant(value)); }

// The international surcharge: ten per cent on the price.
const Money kInternationalFactor = Money::leading(QStringLiteral("1.1"));
const Money kHundred = Money::whole(100);

}  // namespace

// Changes only what differs from the struct's defaults. With isCompanyAccount answering false,
// priceMedicine never asks for a company price, and rateClassFromStay takes the service class from
// the room or visit and fixes the quantity at 1.
ChargeVariant ChargeVariant::Receivable() {
  ChargeVariant variant;
  variant.isCompanyAccount = [](const QString&) { return false; };
  variant.isHMOByRadiology = [](const QString&) { return false; };
  variant.duplicateService = "Can't charge the same Service!";
  variant.duplicatePickedItem = variant.duplicateTypedItem;
  variant.pickedItemNotFound = "Code does not exist!";
  variant.noRateForClass = "No rate defined for room class ";
  variant.askPostedToday = false;
  variant.pickListChecksInactive = true;
  variant.pickListSearchesEmpty = true;
  variant.formularyBeforeDuplicate = true;
  variant.medicineARDepartment = "OR";
  variant.medicineARSection = "3";
  variant.doctorsOnlyMD = true;
  variant.writesORSection = false;
  variant.rateClassFromStay = true;
  return variant;
}

// Also the base of WalkIn and Clinical, so a change here reaches both unless they set the same
// member again. plainRateLetters makes services use the stay's class alone, without the HMO and ER
// classes or the international surcharge, and unpickedFeeIsZero prices a doctor at 0 when the fee
// list closes without a pick.
ChargeVariant ChargeVariant::CashAssessment() {
  ChargeVariant variant;
  variant.isCompanyAccount = [](const QString&) { return false; };
  variant.isHMOByRadiology = [](const QString&) { return false; };
  variant.duplicateService = "Can't charge the same service!";
  variant.duplicateTypedItem = "Can't charge the same Medicine/Supply!";
  variant.duplicatePickedItem = "Can't charge the same Medicine/Supply.";
  variant.typedItemNotFound = "Code does not exist!";
  variant.pickedItemNotFound = variant.typedItemNotFound;
  variant.inactiveItem = "Record is inactive. Please enter an active item.";
  variant.askPostedToday = false;
  variant.pickListChecksInactive = true;
  variant.pickListSearchesEmpty = true;
  variant.doctorsUnderSN = false;
  variant.unpickedFeeIsZero = true;
  variant.checksFormulary = false;
  variant.asksDosage = false;
  variant.writesLineCodes = false;
  variant.writesORSection = false;
  variant.pharmacyOutAtZorpa = true;
  variant.rateClassFromStay = true;
  variant.plainRateLetters = true;
  variant.markUpAlwaysAsked = true;
  variant.recordsMarkUp = false;
  return variant;
}

// There is no stay behind these lines: the empty ID makes isVisit false, and the fixed class "A"
// answers before serviceRateClass would ask for a room or visit. Medicines use the out price or a
// package rate, and leavesAmount ends a service line before completeLine and finalStep.
ChargeVariant ChargeVariant::WalkIn() {
  ChargeVariant variant = CashAssessment();
  variant.idNum = [] { return QString(); };
  variant.room = [] { return QString(); };
  variant.duplicateService = "Can't charge the same Service !";
  variant.duplicateTypedItem = "Can't charge the same Medicine/Supply !";
  // Copies the wording as it stands now, so the typed text must be set first; otherwise the cash
  // wording from the base would be taken over.
  variant.duplicatePickedItem = variant.duplicateTypedItem;
  variant.typedItemNotFound = "Code Not Exists!";
  variant.pickedItemNotFound = variant.typedItemNotFound;
  variant.inactiveItem = "Record is inactive...please reenter...";
  variant.plainRefusals = true;
  variant.doctorsOnlyMD = true;
  variant.doctorsUnpriced = true;
  variant.checksStock = false;
  variant.outPatientPrices = true;
  variant.pharmacyOutAtZorpa = false;
  variant.fixedRateClass = "A";
  variant.appliesRUV = false;
  variant.markUpOnlyDR = true;
  variant.leavesAmount = true;
  variant.checksZeroPrice = false;
  return variant;
}

// Inactive items are accepted whether typed or picked. Doctors get a fee of 0 for the nurse to
// key, and with checksZeroPrice off finalStep lets lines priced at zero through.
ChargeVariant ChargeVariant::Clinical() {
  ChargeVariant variant = CashAssessment();
  variant.duplicatePickedItem = variant.duplicateTypedItem;
  variant.pickedItemNotFound = "Code does not exist.";
  variant.checksInactive = false;
  variant.pickListChecksInactive = false;
  variant.doctorsOnlyMD = true;
  variant.doctorsUnpriced = true;
  variant.checksZeroPrice = false;
  return variant;
}

ChargeLookup::ChargeLookup(StationContext& context, ui::EntryGridEditor& editor, ChargeVariant variant, QWidget* window)
    : context_(context), editor_(editor), variant_(std::move(variant)), window_(window) {}

// The last character after trimming decides: "1234B " gives "O", "1234" and an empty ID give "I".
QString ChargeLookup::PatientTypeOf(const QString& idNum) {
  return idNum.trimmed().endsWith(u'B') ? QStringLiteral("O") : QStringLiteral("I");
}

QString ChargeLookup::cell(int row, int col) const { return editor_.grid()->textMatrix(row, col); }

void ChargeLookup::setCell(int row, int col, const QString& text) { editor_.grid()->setTextMatrix(row, col, text); }

void ChargeLookup::notify(const QString& text, Icon icon) const {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, kNotification, window_);
}

// With plainRefusals the message loses its icon and title. Texts sent straight to notify keep
// theirs in every variant.
void ChargeLookup::refuse(const QString& text, Icon icon) const {
  if (variant_.plainRefusals)
    ui::MsgBox::show(text, ui::Buttons::Ok, Icon::None, QString(), window_);
  else
    notify(text, icon);
}

bool ChargeLookup::isVisit() const { return variant_.idNum().trimmed().endsWith(u'B'); }

// ---- dispatch ---------------------------------------------------------------------

EnterResult GuardedLookUp(ui::EntryGridEditor& editor, int row, QWidget* window,
                          const std::function<EnterResult()>& lookUp) {
  // Look-ups write their cells one by one, so an exception midway would leave a mix of the old and
  // the new item. The row and the typed text are copied first to undo that; only this row is
  // restored, not the records the components hold.
  ui::FlexGrid& grid = *editor.grid();
  QStringList before;
  for (int col = 0; col < grid.cols(); ++col) before << grid.textMatrix(row, col);
  const QString typed = editor.text();
  try {
    return lookUp();
  } catch (const std::exception& e) {
    // Bounded by both the present columns and the saved ones, so neither is read or written past
    // its end.
    for (int col = 0; col < grid.cols() && col < before.size(); ++col) grid.setTextMatrix(row, col, before[col]);
    editor.setText(typed);
    ShowUnexpectedError(ErrorDescription(e), window);
    return EnterResult::Stop;
  }
}

EnterResult ChargeLookup::LookUpItem(int row) {
  return GuardedLookUp(editor_, row, window_, [&] { return lookUp(row); });
}

// The order of the tests matters: a department with a revenue location is handled as medicine or
// supply even if it would also pass the doctor test, and what neither test claims is a service.
EnterResult ChargeLookup::lookUp(int row) {
  const QString dept = cell(row, ColDept);
  // An unlisted department gets no look-up: the row stays as keyed and the entry moves on.
  if (!variant_.isDepartmentListed(dept)) return EnterResult::Proceed;
  if (const std::optional<QString> location = GetRevenueLocation(context_, dept.trimmed()))
    return medicineLine(row, dept, *location);
  // With doctorsOnlyMD only "MD" counts. Otherwise "MD", a department accepted by IsRevenueDrCrP
  // and, with doctorsUnderSN, "SN" all lead to a doctor line.
  const bool doctors = variant_.doctorsOnlyMD ? dept == "MD"
                                              : (variant_.doctorsUnderSN && dept == "SN") || dept == "MD" ||
                                                    IsRevenueDrCrP(context_, dept);
  if (doctors) return doctorLine(row);
  return serviceLine(row, dept);
}

// ---- doctors ----------------------------------------------------------------------

EnterResult ChargeLookup::doctorLine(int row) {
  components::CodeSearch& search = component(context_.CodeSearch, "code search");
  if (!search.SearchListing(editor_.text(), components::ListDoctors)) return EnterResult::Stop;
  const components::CodeSearchDoctor& doctor = search.DoctorRecord;
  editor_.setText(doctor.ResultCode);
  setCell(row, ColCode, doctor.ResultCode);
  setCell(row, ColDescription, doctor.LastName.trimmed() + ", " + doctor.FirstName.trimmed());
  setCell(row, ColQuantity, "1");
  // A doctor keyed over a priced line has no fee until one is picked or keyed.
  clearPrice(row);
  if (variant_.doctorsUnpriced) {
    // The nurse keys the fee in the price column.
    setCell(row, ColUnitPrice, "0");
    setCell(row, ColListPrice, "0");
    return EnterResult::Proceed;
  }
  // Without a fee the line stops here, so finalStep sees only doctors that were priced, at 0
  // included when unpickedFeeIsZero allows it.
  if (!priceDoctor(row)) return EnterResult::Stop;
  return finalStep(row, cell(row, ColDept));
}

// False when the line was refused (and cleared) or is left without a fee.
bool ChargeLookup::priceDoctor(int row) {
  const QString code = cell(row, ColCode).trimmed();
  // The fee comes straight from the rate table only when doctorsOnlyMD is off, amounts are shown
  // and the doctor has no bill of his own. The class is then the visit's or the room's. In the
  // other cases the user picks from the fee dialog below.
  if (!variant_.doctorsOnlyMD && context_.Hospital.IsShowAmount && !DoctorHasBill(context_, code)) {
    const QString rateClass =
        isVisit() ? GetOPDClassification(context_, variant_.idNum()) : GetRoomClassification(context_, variant_.room());
    const QString fee = GetDoctorsRate(context_, cell(row, ColCode), rateClass).text();
    setCell(row, ColUnitPrice, fee);
    // No multiplication is needed, because doctorLine has just set the quantity to 1.
    setCell(row, ColAmount, fee);
    setCell(row, ColListPrice, fee);
    return true;
  }
  frmDoctorsFee fees(context_, window_);
  fees.DoctorCode = editor_.text();
  fees.DoctorName = cell(row, ColDescription);
  if (!fees.SearchRecord()) {
    notify("No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance.",
           Icon::Critical);
    // Clears the department too, so the user starts the line again; the false returned next makes
    // doctorLine stop.
    refuseAndClear(row, ColDept);
    return false;
  }
  fees.LoadDoctorFees();
  ui::ModalRunner::exec(fees);
  // Closed without a pick: no fee, and the line stays incomplete, or is priced 0.
  if (!fees.SelectedDoctorFee && !variant_.unpickedFeeIsZero) return false;
  const QString fee = fees.SelectedDoctorFee.value_or(Money()).text();
  setCell(row, ColUnitPrice, fee);
  setCell(row, ColAmount, fee);
  setCell(row, ColListPrice, fee);
  return true;
}

// ---- services ---------------------------------------------------------------------

EnterResult ChargeLookup::serviceLine(int row, const QString& dept) {
  components::CodeSearch& search = component(context_.CodeSearch, "code search");
  // The search object is shared and keeps its section, so it is set before each service listing;
  // otherwise the list would still be that of an earlier line's department.
  search.OtherSectionID = dept.trimmed();
  if (!search.SearchListing(editor_.text().trimmed(), components::ListOtherRevenue)) return EnterResult::Stop;
  const components::CodeSearchOtherRevenue& item = search.OtherRevenueRecord;
  editor_.setText(item.ResultCode);
  if (variant_.askPostedToday && CheckItemPostedToday(context_, variant_.idNum(), editor_.text(), dept.trimmed()))
    return EnterResult::Stop;
  // Tested before the first cell is written, so a refused duplicate leaves the row's cells as they
  // were.
  if (variant_.isDuplicateItem(editor_.text())) {
    refuse(variant_.duplicateService, Icon::Information);
    return EnterResult::Stop;
  }
  setCell(row, ColCode, item.ResultCode);
  setCell(row, ColDescription, item.OtherRevenue);
  // Outside stay pricing a quantity already keyed is kept and only an empty one becomes 1. With
  // stay pricing the quantity is set to 1 after the price, whatever stood there.
  if (!variant_.rateClassFromStay && cell(row, ColQuantity).isEmpty()) setCell(row, ColQuantity, "1");
  if (variant_.writesORSection && dept == "DR") setCell(row, ColORSection, GetORSection(context_, cell(row, ColCode)));
  priceService(row, dept);
  if (variant_.rateClassFromStay) setCell(row, ColQuantity, "1");
  if (variant_.leavesAmount) {
    setCell(row, ColListPrice, cell(row, ColUnitPrice));
    // An amount left from the line's earlier item gives way to this one's.
    if (!cell(row, ColAmount).isEmpty()) setCell(row, ColAmount, amountAsShown(row));
    return EnterResult::Proceed;
  }
  // The empty location marks the line as a service: completeLine then writes no location and uses
  // the service receivable code.
  completeLine(row, dept, QString());
  return finalStep(row, dept);
}

// The service's rate class: the stay's own when the grid prices by stay,
// else the patient's, with the HMO and ER classes over it.
QString ChargeLookup::serviceRateClass(const QString& id) const {
  if (!variant_.fixedRateClass.isEmpty()) return variant_.fixedRateClass;
  const QString stayClass =
      isVisit() ? GetOPDClassification(context_, id) : GetRoomClassification(context_, variant_.room());
  if (variant_.plainRateLetters) return stayClass;
  const SystemParameters& parameters = context_.Parameters;
  // Can stay empty when none of the branches below applies; priceService then reports that the
  // class has no rate and leaves the price cell to the later steps.
  QString rateClass;
  if (variant_.rateClassFromStay)
    rateClass = stayClass;
  else if (context_.Hospital.ClientName != "OPLE")
    rateClass = GetPatientRateClass(context_, id, PatientTypeOf(id), variant_.room());
  else if (variant_.isHMOByRadiology(id))
    rateClass = "H";
  // The later test wins: an HMO patient who is also an ER patient ends with "I" when both
  // parameters are on.
  if (parameters.EnableDRHMORate() && IsHMOPatient(context_, id)) rateClass = "H";
  if (parameters.RateIforER() && IsERPatient(context_, id)) rateClass = "I";
  return rateClass;
}

// The price is built in layers, each reading the cell the one before wrote: the class rate, the
// RUV amount in its place, the mark-up, then the international surcharge. Where all apply, a rate
// of 100 with an RUV amount of 150, a factor of 1.2 and the surcharge gives 150, 180 and 198.
// Changing the order would change the result.
void ChargeLookup::priceService(int row, const QString& dept) {
  // Read without a check for null, since serviceLine has already obtained the component and filled
  // this record by its search.
  const components::CodeSearchOtherRevenue& item = context_.CodeSearch->OtherRevenueRecord;
  const QString id = variant_.idNum();
  const SystemParameters& parameters = context_.Parameters;
  const QString rateClass = serviceRateClass(id);

  const QString rates[] = {item.RateA, item.RateB, item.RateC, item.RateD,
                           item.RateE, item.RateF, item.RateG, item.RateH};
  const auto hmoRate = [&] { return GetHMORate(context_, id, variant_.room(), dept, cell(row, ColCode)).text(); };
  const bool letter = rateClass.size() == 1 && rateClass[0] >= u'A';
  if (variant_.plainRateLetters) {
    // A letter without a rate column leaves the price as it was.
    if (letter && rateClass[0] <= u'H') setCell(row, ColUnitPrice, rateText(rates[rateClass[0].unicode() - u'A']));
  } else if (letter && rateClass[0] <= u'G') {
    setCell(row, ColUnitPrice, rateText(rates[rateClass[0].unicode() - u'A']));
  } else if (rateClass == "H") {
    setCell(row, ColUnitPrice, parameters.DRHMORateByRoomClass() ? hmoRate() : rateText(item.RateH));
  } else if (rateClass == "I") {
    setCell(row, ColUnitPrice,
            parameters.DRHMORateByRoomClass() && IsHMOPatient(context_, id) ? hmoRate() : rateText(item.RateI));
  } else {
    notify(variant_.noRateForClass + rateClass + ".", Icon::Information);
  }

  QString section = dept.trimmed();
  // With markUpOnlyDR the first test rules out sections other than "DR" before IsProcedureSection
  // is asked.
  const bool procedure = (!variant_.markUpOnlyDR || section == "DR") &&
                         IsProcedureSection(context_, cell(row, ColCode).trimmed(), section);
  if (procedure) {
    if (variant_.appliesRUV) {
      const Money ruv = GetProcedureRUV(context_, id, cell(row, ColCode).trimmed());
      // Only an amount above zero replaces the class rate; zero leaves it standing.
      if (ruv > Money()) setCell(row, ColUnitPrice, ruv.text());
    }
    if (context_.Hospital.IsShowMarkUp || variant_.markUpAlwaysAsked) markUp(row);
  }
  if (!variant_.plainRateLetters && parameters.AllowInternationalRate() && IsInternationalPatient(context_, id))
    setCell(row, ColUnitPrice, (Money::leading(cell(row, ColUnitPrice)) * kInternationalFactor).text());
}

// The procedure's mark-up: with the new mark-up by its operation, else the plain factor.
void ChargeLookup::markUp(int row) {
  frmMarkUp markUp(context_, window_);
  markUp.Form_Load();
  ui::ModalRunner::exec(markUp);
  const Money value = markUp.MarkUpValue;
  const Money price = Money::leading(cell(row, ColUnitPrice));
  // Zero or less means no mark-up, and the price stays as it is.
  if (value <= Money()) return;
  if (!context_.Parameters.UseNewDRMarkUp()) {
    // The value is a whole factor here: 1.25 on a price of 200 gives 250, and the recorded mark-up
    // is (1.25 - 1) x 100 = 25 per cent.
    setCell(row, ColUnitPrice, (price * value).text());
    // holdsMeal may be unset, and calling an empty std::function throws, so it is tested before
    // the call.
    if (variant_.recordsMarkUp && !(variant_.holdsMeal && variant_.holdsMeal(row)))
      setCell(row, ColMarkUp, ((value - Money::whole(1)) * kHundred).text());
  } else if (markUp.MarkUpOperation == 1) {
    // Operation 1 adds a fraction of the price, so 0.25 on 200 gives 250; operation 2 adds a fixed
    // amount, so 50 on 200 also gives 250. With another operation the price is unchanged.
    setCell(row, ColUnitPrice, (price * (Money::whole(1) + value)).text());
  } else if (markUp.MarkUpOperation == 2) {
    setCell(row, ColUnitPrice, (price + value).text());
  }
}

// ---- medicines and supplies -------------------------------------------------------------

EnterResult ChargeLookup::medicineLine(int row, const QString& dept, QString location) {
  // A reference to the shared record: each search below refills it, and priceMedicine and
  // dosageStep read the same record afterwards.
  components::DrugRecord& drug = component(context_.DrugLookup, "drug lookup").Drug;
  // The patient's ID goes along only when room class rates are on and there is an ID, so a walk-in
  // is searched without one.
  const auto search = [&](const QString& code) {
    return context_.Parameters.InventoryRoomClassRate() && !variant_.idNum().isEmpty()
               ? drug.SearchDrug(code, location, variant_.idNum())
               : drug.SearchDrug(code, location);
  };
  const auto outOfStock = [&] {
    // A count of zero or less stops the line only while both checksStock and AllowZeroOnHand are
    // on.
    if (!variant_.checksStock || !context_.Hospital.AllowZeroOnHand || drug.Invent.StockOnHand > 0) return false;
    notify(drug.DrugName + " has no stocks left. The system can't process the specified item.", Icon::Critical);
    editor_.grid()->viewport()->update();
    return true;
  };

  // Text with a leading number above zero is searched as a code, such as "125". Anything else, an
  // empty cell included, opens the pick list.
  const bool typedCode = Money::leading(editor_.text()) > Money();
  if (typedCode) {
    if (!search(editor_.text())) {
      refuse(variant_.typedItemNotFound, Icon::Information);
      return EnterResult::Stop;
    }
    if (variant_.checksInactive && drug.Status) {
      notify(variant_.inactiveItem, Icon::Warning);
      return EnterResult::Stop;
    }
    if (outOfStock()) return EnterResult::Stop;
  } else {
    editor_.setText(component(context_.ItemPickList, "item list").ShowList(editor_.box(), false, location));
    // A list closed without a choice stops silently here, unless pickListSearchesEmpty sends the
    // empty code on to the search, where a miss shows the not-found message.
    if (editor_.text().isEmpty() && !variant_.pickListSearchesEmpty) return EnterResult::Stop;
    if (!search(editor_.text())) {
      refuse(variant_.pickedItemNotFound, Icon::Information);
      return EnterResult::Stop;
    }
    if (variant_.pickListChecksInactive && drug.Status) {
      notify(variant_.inactiveItem, Icon::Warning);
      return EnterResult::Stop;
    }
    if (outOfStock()) return EnterResult::Stop;
  }
  // The record's own code replaces the typed text, so the checks below compare the code that will
  // be written to the row.
  editor_.setText(drug.DrugCode);

  const auto duplicate = [&] {
    if (!variant_.isDuplicateItem(editor_.text())) return false;
    refuse(typedCode ? variant_.duplicateTypedItem : variant_.duplicatePickedItem, Icon::Information);
    setCell(row, ColDescription, QString());
    return true;
  };
  const auto outsideFormulary = [&] {
    // True means the line must stop. Inventory type "C", items on the PNF list and patients who
    // are not CF4 eligible are exempt. NoPNFByPass refuses the rest outright; otherwise the user
    // decides, with No as the default answer.
    if (!variant_.checksFormulary || !context_.Parameters.CheckPNF() || editor_.text().isEmpty() ||
        GetInventoryType(context_, location) == "C" || IsPNFDrug(context_, editor_.text()) ||
        !IsCF4Eligible(context_, variant_.idNum(), window_))
      return false;
    if (context_.Parameters.NoPNFByPass()) {
      notify("Item is not under PNF list.", Icon::Information);
      return true;
    }
    return ui::MsgBox::show("Item is not under PNF list. Would you like to continue?", ui::Buttons::YesNo,
                            Icon::Question, "Confirmation", window_, ui::Answer::No) == ui::Answer::No;
  };
  if (variant_.askPostedToday && CheckItemPostedToday(context_, variant_.idNum(), editor_.text(), dept.trimmed()))
    return EnterResult::Stop;
  // The first check to answer true ends the line, so the order decides which message the user
  // sees, and whether the formulary question is put at all for a duplicate.
  if (variant_.formularyBeforeDuplicate) {
    if (outsideFormulary() || duplicate()) return EnterResult::Stop;
  } else if (duplicate() || outsideFormulary()) {
    return EnterResult::Stop;
  }

  // Written only after the checks have passed, and in this order: priceMedicine reads the code
  // from the cell, and completeLine multiplies the quantity and price set before it.
  setCell(row, ColCode, drug.DrugCode);
  setCell(row, ColDescription,
          context_.Hospital.AppendDrugDescCharge ? drug.DrugName + " " + drug.Description : drug.DrugName);
  priceMedicine(row, dept, location);
  setCell(row, ColQuantity, "1");
  completeLine(row, dept, location);

  if (variant_.asksDosage && context_.Parameters.ShowDosagePostMedicines() && IsRevenueGroupP(context_, dept)) {
    if (dosageStep(row, dept) == EnterResult::Stop) return EnterResult::Stop;
  }
  return finalStep(row, dept);
}

EnterResult ChargeLookup::dosageStep(int row, const QString& dept) {
  components::CodeSearch& search = component(context_.CodeSearch, "code search");
  const components::DrugRecord& drug = context_.DrugLookup->Drug;
  if (search.SearchListing(QString(), components::ListDosages)) {
    setCell(row, ColDosage, search.DosageRecord.ResultCode);
    // The listing's frequency replaces the 1 set by medicineLine: at a unit price of 12.50 a
    // frequency of 3 raises the amount to 37.50.
    setCell(row, ColQuantity, search.DosageRecord.Frequency);
    // The frequency is the quantity now: the amount follows it.
    setCell(row, ColAmount, amountAsShown(row));
    // The earlier stock test only ruled out an empty shelf; now the quantity may exceed the stock.
    // With 2 on hand and a frequency of 3 the line is refused and cleared from the code column on,
    // so the department stays.
    if (GetRevenueLocation(context_, dept.trimmed()) && context_.Hospital.AllowZeroOnHand &&
        amountOf(drug.Invent.StockOnHand) < Money::leading(cell(row, ColQuantity))) {
      notify("There is no stock left for " + drug.DrugName + ". The system can't process the specified item.",
             Icon::Critical);
      for (int col = ColCode; col < editor_.grid()->cols(); ++col) setCell(row, col, QString());
      editor_.setText(QString());
      editor_.grid()->setCol(ColCode);
      return EnterResult::Stop;
    }
    return EnterResult::Proceed;
  }
  // No dosage was picked. One already in the row is good enough; without it the line stops, with
  // the item's cells left in place.
  if (cell(row, ColDosage).isEmpty()) {
    notify("DOSAGE ID for " + drug.DrugName + " is empty. The system can't process the specified item.",
           Icon::Critical);
    editor_.grid()->setCol(ColCode);
    return EnterResult::Stop;
  }
  return EnterResult::Proceed;
}

// Starts from the in price and lets later rules override it: a package rate or the visit's out
// price, then the pharmacy's out price, then a company price. With outPatientPrices none of these
// is reached.
void ChargeLookup::priceMedicine(int row, const QString& dept, const QString& location) {
  const components::DrugInvent& invent = context_.DrugLookup->Drug.Invent;
  const QString id = variant_.idNum().trimmed();
  if (variant_.outPatientPrices) {
    const QString code = cell(row, ColCode).trimmed();
    setCell(row, ColUnitPrice,
            code.endsWith(u'P') ? Money::leading(GetPackageRate(context_, code, variant_.fixedRateClass)).text()
                                : invent.SellingPriceOut.text());
    return;
  }
  Money price = invent.SellingPriceIn;
  const QString code = cell(row, ColCode).trimmed();
  // packageRateClass is an optional function. If it is unset, a code ending in P is priced like
  // other items here.
  if (variant_.packageRateClass && code.endsWith(u'P'))
    price = Money::leading(GetPackageRate(context_, code, variant_.packageRateClass()));
  else if (isVisit() && (context_.Parameters.SupplyRateBasePType() || GetOPDClassification(context_, id) == "A"))
    price = invent.SellingPriceOut;
  if (variant_.pharmacyOutAtZorpa && dept.trimmed() == "PH" && context_.Hospital.ClientName == "ZORPA")
    price = invent.SellingPriceOut;
  // Looked up by the editor's text, which medicineLine has set to the record's code. When no
  // company price is found, the price worked out so far stays.
  if (context_.Hospital.IsCompanyPrice && variant_.isCompanyAccount(variant_.idNum()))
    price = GetCompanyPrice(context_, editor_.text(), location).value_or(price);
  setCell(row, ColUnitPrice, price.text());
}

// ---- the end of every line ----------------------------------------------------------

QString ChargeLookup::amountAsShown(int row) const {
  return (Money::leading(cell(row, ColQuantity)) * Money::leading(cell(row, ColUnitPrice))).text();
}

void ChargeLookup::clearPrice(int row) {
  for (int col : {int(ColUnitPrice), int(ColAmount), int(ColListPrice)}) setCell(row, col, QString());
}

// Needs the final unit price and the quantity in the cells, since the amount is their product and
// the list price a copy of the unit price, mark-up included.
void ChargeLookup::completeLine(int row, const QString& dept, const QString& location) {
  setCell(row, ColAmount, amountAsShown(row));
  setCell(row, ColListPrice, cell(row, ColUnitPrice));
  // Without writesLineCodes the location and receivable cells are left untouched.
  if (!variant_.writesLineCodes) return;
  const bool withLocation = !location.isEmpty();
  if (withLocation) setCell(row, ColLocation, location);
  // Medicines and supplies take the grid's own receivable section.
  setCell(row, ColARCode,
          withLocation ? GetARCode(context_, dept.trimmed(), variant_.medicineARDepartment, variant_.medicineARSection)
                       : GetARCode(context_, dept.trimmed(), "DR", "1"));
}

// A line is refused only when the zero check is on, amounts are hidden, the price is not above
// zero and the item is no procedure. With amounts shown, a zero price passes.
EnterResult ChargeLookup::finalStep(int row, const QString& dept) {
  QString section = dept.trimmed();
  if (!variant_.checksZeroPrice || context_.Hospital.IsShowAmount ||
      Money::leading(cell(row, ColUnitPrice)) > Money() ||
      IsProcedureSection(context_, cell(row, ColCode).trimmed(), section))
    return EnterResult::Proceed;
  notify("Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance.",
         Icon::Critical);
  // The row keeps its number.
  return refuseAndClear(row, ColDept);
}

// Empties the row from fromCol to the last column, drops the typed text and returns to the
// department cell. The row and column are set before EnterCell, so that entry resumes on this
// line. The result is Stop, so a caller can return it directly.
EnterResult ChargeLookup::refuseAndClear(int row, int fromCol) {
  ui::FlexGrid& grid = *editor_.grid();
  for (int col = fromCol; col < grid.cols(); ++col) grid.setTextMatrix(row, col, QString());
  editor_.setText(QString());
  grid.setRow(row);
  grid.setCol(ColDept);
  editor_.EnterCell();
  return EnterResult::Stop;
}

}  // namespace charges
