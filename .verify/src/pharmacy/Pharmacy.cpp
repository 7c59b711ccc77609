/*
 * Builds the configurations that turn the one RequestEntryWindow into the pharmacy and supply
 * windows, and registers these and the other pharmacy windows by name. The dosage and route
 * windows start from the plain pharmacy rules and replace what differs, so an edit to the plain
 * rules reaches them too unless they override it. Within a configuration the column map, format,
 * widths, length limits and exempt lists all go by the same column numbers and must change
 * together.
 */
#include "Pharmacy.h"

#include "RequestEntryWindow.h"
#include "frmPharmacyRequest.h"
#include "frmRequestReprint.h"
#include "frmStockMonitoring.h"
#include "frmTranscription.h"
#include "frmTranscriptionStatus.h"
#include "StationContext.h"
#include "WindowRegistry.h"
#include "components/DrugList.h"

#include <QLineEdit>
#include <stdexcept>

namespace pharmacy {

namespace {

// The medicines' Enter steps, the pick list at the pharmacy.
std::function<std::unique_ptr<LineSteps>(StationContext&, const ChartPatient&, QLineEdit*, QWidget*)> medicineSteps(
    MedicineLookup::Written written) {
  // Returns a factory, not the steps themselves: the window's box and patient exist only once a
  // window opens. The pick callback ignores its text argument and hands the box to the list
  // instead, so the box has to outlive the steps.
  return [written](StationContext& context, const ChartPatient& patient, QLineEdit* box, QWidget* parent) {
    return std::make_unique<MedicineLookup>(
        context, patient, parent,
        [&context, box](const QString&) {
          // An absent component becomes an error with a readable message instead of a null
          // dereference.
          if (!context.DrugList) throw std::logic_error("The drug list component is not available.");
          QString location = QStringLiteral("20");
          return context.DrugList->ShowList(box, false, location);
        },
        written);
  };
}

}  // namespace

// The plain medicine window and the base of the two with a written column. Widths and length
// limits hold ten entries, one for each column of RequestColumns::medicines().
RequestRules PharmacyRequestRules() {
  RequestRules rules;
  rules.windowName = "frmPHEntry";
  rules.caption = "Pharmacy Request Entry";
  rules.columns = RequestColumns::medicines();
  rules.format = "<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |";
  // Columns 7 and 8, generic and unit price, are one twip wide: practically invisible, yet their
  // cells still carry the values that RequestColumns reads back.
  rules.widths = {0, 800, 4900, 800, 1000, 800, 2200, 1, 1, 600};
  rules.maxLengths = {0, 5, 35, 8, 3, 3, 30, 0, 0, 1};
  // Amount, generic and unit price are passed over from the start; the description (2) joins them
  // after the first lookup.
  rules.exemptAtLoad = {5, 7, 8};
  rules.exemptAfterLookup = {2, 5, 7, 8};
  rules.revenue = "PH";
  rules.departmentName = "Pharmacy";
  rules.noLinesMessage = "Please enter medicines to request.";
  rules.wording = {"Entered request(s) will not be saved! ", "Do you want to save and send the request(s)?",
                   ui::Icon::Information, "Confirmation"};
  rules.failurePrefix = "Error While Saving Pharmacy Requests  ";
  rules.formCaption = "PHARMACY REQUEST FORM";
  rules.loadHint = "Type Item Code or first 4 letters of Item Name then Press <Enter>....";
  rules.codeHint = "Type Item Code or first 4 letters of Item Name then Press <Enter>.";
  rules.frequencyHint = "Type Dosage Code or first letters of Dosage Name then Press <Enter>.";
  rules.quantityHint = "Type Quantity to request then Press <Enter>.";
  rules.remarksHint = "Type additional remarks and then press <Enter>.";
  rules.statHint = "Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then Press <Enter>.";
  rules.steps = medicineSteps(MedicineLookup::Written::Dosage);
  rules.note =
      "Upon hitting the SAVE button, all entered requests will be shown in the list of pending requests (Nursing "
      "Activity) and Pharmacy department will be notified. Once processed, requests will be transferred to list of "
      "processed requests.";
  return rules;
}

namespace {

// The pharmacy window with a column the nurse writes in after the dosage code:
// it belongs to the grid alone, so the rest of the window stays as it is.
RequestRules withWrittenColumn(RequestRules rules, const QString& header) {
  // Takes the rules by value, so the caller's set is untouched. The new column 4 moves everything
  // from quantity on by one: amount goes from 5 to 6, unit price from 8 to 9. Hence the exempt
  // lists are restated and both per-column lists grow to eleven entries.
  rules.columns = RequestColumns::medicinesWithWritten();
  // Column 3 is headed "Freq." here, which leaves "Dosage" free as a header for the written
  // column.
  rules.format = "<# |<Code |<Item Description    |<Freq. |<" + header + " |<Quantity|<Amount |<Remarks    |";
  // The written column and the quantity share what the grid has left beside the base columns.
  rules.widths = {0, 800, 4900, 800, 800, 600, 800, 2200, 1, 1, 600};
  rules.maxLengths = {0, 5, 35, 8, 20, 3, 3, 30, 0, 0, 1};
  rules.exemptAtLoad = {6, 8, 9};
  rules.exemptAfterLookup = {2, 6, 8, 9};
  return rules;
}

}  // namespace

// Keeps the inherited steps, which are already built for a written dosage.
RequestRules PharmacyDosageRequestRules() {
  RequestRules rules = withWrittenColumn(PharmacyRequestRules(), "Dosage");
  rules.windowName = "frmPHEntrywithDosage";
  rules.caption = "Pharmacy Request Entry Dosage";
  return rules;
}

// Must replace the steps as well as the header, because the inherited ones are built for a dosage.
RequestRules PharmacyRouteRequestRules() {
  RequestRules rules = withWrittenColumn(PharmacyRequestRules(), "Route");
  rules.windowName = "frmPHEntrywithRouting";
  rules.caption = "Pharmacy Request Entry Routing";
  rules.steps = medicineSteps(MedicineLookup::Written::Route);
  return rules;
}

// Nine columns, as supplies have no generic column. The dosage column stays in the grid at zero
// width, so quantity, amount and remarks keep the numbers they have in the plain medicine grid.
RequestRules SupplyRequestRules() {
  RequestRules rules;
  rules.windowName = "frmCSREntry";
  rules.caption = "Central Supply Request Entry";
  rules.columns = RequestColumns::supplies();
  rules.format = "<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks ";
  rules.widths = {0, 800, 4900, 0, 1000, 800, 2200, 1, 600};
  rules.maxLengths = {0, 5, 35, 8, 3, 3, 30, 0, 0};
  // Unlike the medicines, the description is passed over from the start, so the first lookup
  // changes nothing and both lists are equal.
  rules.exemptAtLoad = {2, 3, 5, 7};
  rules.exemptAfterLookup = rules.exemptAtLoad;
  rules.revenue = "CS";
  rules.departmentName = "Central Supply";
  rules.noLinesMessage = "Please enter supplies to request.";
  // The dosage cell is hidden and passed over, so requiring it would ask for a value nobody can
  // key.
  rules.frequencyRequired = false;
  rules.wording = WordingOf(ValidationAction::CentralSupplyRequest);
  rules.failurePrefix = "Error while saving requested supplies.  ";
  rules.failureIcon = ui::Icon::Critical;
  rules.failureTitle = "Warning!";
  rules.keyFailurePrefix = "Error While Selecting Supply.  ";
  rules.formCaption = "CSSR REQUEST FORM";
  rules.codeHint = "Type Item Code or first four letters of Item Name then Press <Enter>.";
  // Copies the hint just set, so codeHint has to be assigned first.
  rules.loadHint = rules.codeHint;
  rules.quantityHint = "Type Quantity to request then Press <Enter>.";
  rules.remarksHint = "Type Addition Remarks and then Press <Enter>.";
  rules.statHint = "Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then Press <Enter>.";
  rules.steps = [](StationContext& context, const ChartPatient& patient, QLineEdit* box, QWidget* parent) {
    return std::make_unique<SupplyLookup>(context, patient, parent, [&context, box](const QString&) {
      if (!context.ItemPickList) throw std::logic_error("The item pick list component is not available.");
      QString location = QStringLiteral("21");
      return context.ItemPickList->ShowList(box, false, location);
    });
  };
  rules.note =
      "Upon hitting the SAVE button, all entered requests will be shown in the list of pending requests (Nursing "
      "Activity) and Central Supplies department will be notified. Once processed, requests will be transferred to "
      "list of processed requests.";
  return rules;
}

void registerWindows(WindowRegistry& registry) {
  // The loop holds function pointers rather than finished rules: each is called once here for its
  // name and again at every opening, which gives each window a fresh configuration.
  for (RequestRules (*rules)() :
       {&SupplyRequestRules, &PharmacyRequestRules, &PharmacyDosageRequestRules, &PharmacyRouteRequestRules}) {
    registry.registerWindow(rules().windowName, [rules](StationContext& context, const WindowArgs& args) {
      return new RequestEntryWindow(context, args, rules());
    });
  }
  // After the first item lookup the description is the lookup's, in every
  // later note too, until the program ends.
  auto lookupSeen = std::make_shared<bool>(false);
  // The lambda's copy of the shared pointer keeps the flag alive after this function returns, and
  // every opening gets the same flag.
  registry.registerWindow("frmTranscription", [lookupSeen](StationContext& context, const WindowArgs& args) {
    return new frmTranscription(context, args, TranscriptionRules(lookupSeen));
  });
  registry.registerWindow("frmTranscriptionStatus", [](StationContext& context, const WindowArgs& args) {
    return new frmTranscriptionStatus(context, args);
  });
  registry.registerWindow("frmPharmacyRequest", [](StationContext& context, const WindowArgs& args) {
    return new frmPharmacyRequest(context, args);
  });
  registry.registerWindow("frmRequestReprint", [](StationContext& context, const WindowArgs& args) {
    return new frmRequestReprint(context, args);
  });
  registry.registerWindow("frmStockMonitoring", [](StationContext& context, const WindowArgs& args) {
    return new frmStockMonitoring(context, args.parent);
  });
  // Opens the window through its registered name, so the string must match the registration above.
  registry.registerMenuItem("mnuPHCS", [](StationContext& context, const MenuArgs& menu) {
    Windows(context).showModal(context, "frmStockMonitoring", WindowArgs::Plain(menu.caption, menu.parent));
  });
}

}  // namespace pharmacy
