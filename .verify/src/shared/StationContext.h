#pragma once
// The station's shared values, one part per concern, each in its own header.
// The components are forward-declared: a file that uses one's members, or the
// settings' and parameters' types, includes their own headers too.
#include "OpenWindows.h"
#include "PatientContext.h"
#include "SharedComponents.h"
#include "StationSettings.h"
#include "UserSession.h"
#include "components/ComponentFactory.h"

// The program-wide state that windows and services read and write. main
// creates one; every test makes its own. Add a value to the part it belongs to.
struct StationContext : UserSession, StationSettings, PatientContext, OpenWindows, SharedComponents {
  StationContext();
  ~StationContext();
  StationContext(const StationContext&) = delete;
  StationContext& operator=(const StationContext&) = delete;

  // Creates the shared components by ProgID; a test replaces or removes one before start-up.
  components::ComponentFactory Components{[this]() -> db::Connection& { return connection(); }};
};
