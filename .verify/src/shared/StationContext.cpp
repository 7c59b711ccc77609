#include "StationContext.h"

// The component objects are complete here only.
#include "components/ChargeSlipPicker.h"
#include "components/CodeSearch.h"
#include "components/CurrentUser.h"
#include "components/DrugList.h"
#include "components/DrugLookup.h"
#include "components/ICDSearch.h"
#include "components/IssuedMedicines.h"
#include "components/KeyPress.h"
#include "components/LabViewer.h"
#include "LaboratoryTabularFormat.h"
#include "components/NursingActivities.h"
#include "components/ORVANEClasses.h"
#include "components/PatientInfo.h"
#include "components/PatientSearch.h"
#include "components/RVSList.h"
#include "db/DbError.h"
#include "reports/Report.h"

db::Connection& UserSession::connection() {
  // A timer or a late signal may still read after the log-out released the user.
  if (!CurrentUser) throw db::DbError("Nobody is logged in, so the station is not connected to the database.");
  return CurrentUser->sqlconnection();
}

StationContext::StationContext() = default;
StationContext::~StationContext() = default;
