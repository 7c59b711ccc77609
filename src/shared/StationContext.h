#pragma once
#include "components/CurrentUser.h"

#include <QDateTime>
#include <QString>
#include <memory>

// The station's shared values. main creates one; every test makes its own.
struct StationContext {
  std::unique_ptr<components::CurrentUser> CurrentUser;

  // The database server's clock as last read by GetServerDate.
  QDateTime ServerDate;

  QString StationCode = QStringLiteral("DR");
  QString StationName = QStringLiteral("Delivery Room");
  QString DepartmentCode = QStringLiteral("82");

  db::Connection& connection() { return CurrentUser->sqlconnection(); }
};
