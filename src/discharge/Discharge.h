#pragma once
// Discharge and transfer: the discharge order to Billing with its revocation, and
// the discharge-notice list with the delivery room's clearing.
class WindowRegistry;

namespace discharge {
void registerWindows(WindowRegistry& registry);
}
