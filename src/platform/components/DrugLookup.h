#pragma once
#include "ConnectedComponent.h"

namespace components {

// The drug lookup (Brisq.clsDrug).
class DrugLookup : public ConnectedComponent {
 public:
  virtual bool InitConnect(const QString& ConnectionString, db::Connection& connection) {
    return attach(ConnectionString, connection);
  }
};

}  // namespace components
