#pragma once
#include "ConnectedComponent.h"

namespace components {

// The list of medicines and supplies issued to a patient (Crayle.clsIssuedMedicines).
class IssuedMedicines : public ConnectedComponent {
 public:
  virtual bool InitConnection(const QString& ConnectionString, db::Connection& connection) {
    return attach(ConnectionString, connection);
  }
};

}  // namespace components
