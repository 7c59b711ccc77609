/*
 * Registers the factory that builds the return window from the chart's patient and the caller's
 * named values.
 */
#include "Returns.h"

#include "StationContext.h"
#include "WindowRegistry.h"
#include "frmReturn.h"

#include <stdexcept>

void returns::registerWindows(WindowRegistry& registry) {
  // The pharmacy menu's Return button, for the chart's patient.
  registry.registerWindow("frmReturn", [](StationContext& context, const WindowArgs& args) {
    // Thrown before the patient is dereferenced below.
    if (!args.patient) throw std::logic_error("The return window needs the chart's patient.");
    // Absent values fall back to false, the patient's own IDNum and 1.
    return new frmReturn(context, *args.patient, args.values.value("isCSRMode").toBool(),
                         args.values.value("PatientID", args.patient->IDNum).toString(),
                         args.values.value("ReturnOrAdjustment", 1).toInt(), args.parent);
  });
}
