#pragma once
#include "ConnectedComponent.h"

namespace components {

// The patient record used by returns and posted-item lists (Dunmor.Patient).
class PatientInfo : public ConnectedComponent {
 public:
  virtual bool InitConnect(const QString& ConnectionString, db::Connection& connection) {
    return attach(ConnectionString, connection);
  }
};

}  // namespace components
