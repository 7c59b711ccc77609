#pragma once
#include "ConnectedComponent.h"

namespace components {

// The charge-slip list (Ombrel.clsChargeSlip): created and wired at start-up;
// no window offers it.
class ChargeSlipPicker : public ConnectedComponent {
 public:
  virtual bool InitConnection(const QString& ConnectionString, db::Connection& connection) {
    return attach(ConnectionString, connection);
  }
};

}  // namespace components
