#pragma once
// The shared component objects, created by ProgID at start-up. Only their
// users include the components' own headers.
#include <memory>

namespace components {
class ChargeSlipPicker;
class clsCF4;
class CodeSearch;
class DrugList;
class DrugLookup;
class ICDSearch;
class IssuedMedicines;
class KeyPress;
class LabViewer;
class NurseConfinement;
class NurseConfinementResults;
class NurseRequest;
class NurseResults;
class PatientInfo;
class PatientSearch;
class RVSList;
}  // namespace components

class clsLaboratoryTabularFormat;

struct SharedComponents {
  std::unique_ptr<components::DrugList> DrugList;  // by generic name when Hospital.Bygeneric
  std::unique_ptr<components::DrugLookup> DrugLookup;
  std::unique_ptr<components::DrugList> ItemPickList;  // always the plain list
  std::unique_ptr<components::LabViewer> LabViewer;
  std::unique_ptr<components::KeyPress> KeyFilter;
  std::unique_ptr<components::KeyPress> KeyFilter2;
  std::unique_ptr<components::ICDSearch> ICDSearch;
  std::unique_ptr<components::NurseRequest> NurseRequest;
  std::unique_ptr<components::NurseResults> NurseResults;
  std::unique_ptr<components::NurseConfinementResults> NurseConfinementResults;
  std::unique_ptr<components::NurseConfinement> NurseConfinement;
  std::unique_ptr<components::ChargeSlipPicker> ChargeSlipPicker;
  std::unique_ptr<components::IssuedMedicines> IssuedMedicines;
  std::unique_ptr<components::PatientInfo> PatientInfo;
  // Kept from start-up when the parameter ShowCF4 is on; nothing reads it.
  std::unique_ptr<components::clsCF4> CF4Entry;
  std::unique_ptr<components::PatientSearch> PatientSearch;
  std::unique_ptr<components::CodeSearch> CodeSearch;
  // The relative value scale pick list (ShowRVSList).
  std::unique_ptr<components::RVSList> RVSLookup;
  // The cumulative laboratory table, made on first use (LabTabularFormat()).
  std::unique_ptr<clsLaboratoryTabularFormat> LabTabularFormat;
};
