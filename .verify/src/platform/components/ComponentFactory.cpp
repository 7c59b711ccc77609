/*
 * Fills the table that ties each ProgID to a creator and to the C++ type it was registered with,
 * and looks entries up for CreateComObject. A creator hands its object over as a bare void
 * pointer, so the recorded type is what makes the cast back to the caller's class valid; find
 * compares it before the creator runs. Registering builds no component: each creator is only
 * stored until its ProgID is asked for.
 */
#include "ComponentFactory.h"

#include "ChargeSlipPicker.h"
#include "CodeSearch.h"
#include "CurrentUser.h"
#include "DrugList.h"
#include "DrugLookup.h"
#include "ICDSearch.h"
#include "IssuedMedicines.h"
#include "KeyPress.h"
#include "LabViewer.h"
#include "NursingActivities.h"
#include "PatientInfo.h"
#include "PatientSearch.h"
#include "RVSList.h"
#include "ui/MsgBox.h"

namespace components {

ComponentFactory::ComponentFactory(std::function<db::Connection&()> connection) {
  Register<CurrentUser>("Orvane_User.clsCurrentuser", [] { return std::make_unique<CurrentUser>(); });
  // One class serves two ProgIDs; only the byGeneric flag given to the constructor differs, true
  // here and false for the next entry.
  Register<DrugList>("Welkit.clsListGeneric", [] { return std::make_unique<DrugList>(true); });
  Register<DrugList>("Tannor.clsListDrugs", [] { return std::make_unique<DrugList>(false); });
  Register<PatientSearch>("Pendrix.clsPatientSearch", [] { return std::make_unique<PatientSearch>(); });
  Register<DrugLookup>("Brisq.clsDrug", [] { return std::make_unique<DrugLookup>(); });
  Register<LabViewer>("Quorbel.Labresultviewer", [] { return std::make_unique<LabViewer>(); });
  Register<KeyPress>("Yaxil.KeyPress", [] { return std::make_unique<KeyPress>(); });
  Register<CodeSearch>("Vintessa.clsCodeSearch", [] { return std::make_unique<CodeSearch>(); });
  Register<ICDSearch>("Lomarq.ICDCodeSearch", [] { return std::make_unique<ICDSearch>(); });
  Register<NurseRequest>("Sednavo.clsRequest", [] { return std::make_unique<NurseRequest>(); });
  Register<NurseResults>("Sednavo.clsResults", [] { return std::make_unique<NurseResults>(); });
  Register<NurseConfinementResults>("Sednavo.clsConfinementResults",
                                    [] { return std::make_unique<NurseConfinementResults>(); });
  Register<NurseConfinement>("Sednavo.clsConfinement", [] { return std::make_unique<NurseConfinement>(); });
  // The lambda keeps its own copy of the connection function and calls it when the object is made,
  // so the connection need not exist yet while the factory is being built.
  Register<RVSList>("RVSOrvane.RVS", [connection] { return std::make_unique<RVSList>(connection()); });
  Register<ChargeSlipPicker>("Ombrel.clsChargeSlip", [] { return std::make_unique<ChargeSlipPicker>(); });
  Register<IssuedMedicines>("Crayle.clsIssuedMedicines", [] { return std::make_unique<IssuedMedicines>(); });
  Register<PatientInfo>("Dunmor.Patient", [] { return std::make_unique<PatientInfo>(); });
}

ComponentFactory::~ComponentFactory() = default;

// The returned reference points into entries_, so it must be used before the table is changed
// again; CreateComObject calls the creator straight away.
const ComponentFactory::Entry& ComponentFactory::find(const QString& progId, std::type_index type) const {
  const auto it = entries_.constFind(progId);
  if (it == entries_.constEnd()) {
    ui::MsgBox::show("Cannot create object " + progId + ". Register this DLL.", ui::Buttons::Ok, ui::Icon::Information,
                     "Notification");
    throw CreationFailed(progId);
  }
  // The match is exact: asking for a base class of the registered one also ends here, because
  // casting the void pointer to another type than the one released would be undefined.
  if (it->type != type) throw std::logic_error("ProgID " + progId.toStdString() + " is registered with another class");
  return *it;
}

}  // namespace components
