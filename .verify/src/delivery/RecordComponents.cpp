/*
 * Turns the station's component pointers into references, throwing std::logic_error on a null one,
 * so the code that calls these needs no null check itself.
 */
#include "RecordComponents.h"

#include "SharedComponents.h"
#include "components/CodeSearch.h"
#include "components/PatientSearch.h"

#include <stdexcept>

components::PatientSearch& PatientSearchOf(SharedComponents& shared) {
  if (!shared.PatientSearch) throw std::logic_error("The patient search component is not available.");
  return *shared.PatientSearch;
}

components::CodeSearch& CodeSearchOf(SharedComponents& shared) {
  if (!shared.CodeSearch) throw std::logic_error("The code search component is not available.");
  return *shared.CodeSearch;
}
