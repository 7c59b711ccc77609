#pragma once
// Discharge and transfer: the discharge order to Billing with its revocation, the
// discharge-notice list with the delivery room's clearing, the discharge console and
// the chart's room transfer.
class WindowRegistry;

namespace discharge {
void registerWindows(WindowRegistry& registry);
}
