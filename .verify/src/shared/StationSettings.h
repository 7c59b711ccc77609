#pragma once
#include "HospitalSettings.h"
#include "SystemParameters.h"

// The hospital's settings and the station's system parameters.
struct StationSettings {
  // ---- hospital settings and system parameters
  // Both settings tables as LoadHospitalInfo last read them.
  HospitalSettings Hospital;
  // The 65 system parameters, reloaded at the end of every LoadHospitalInfo.
  SystemParameters Parameters;
};
