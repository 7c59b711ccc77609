#pragma once
#include "components/CurrentUser.h"

#include <QDateTime>
#include <QString>
#include <memory>

class QMdiArea;

// The station's shared values: the program-wide state that windows and
// services read and write. main creates one; every test makes its own.
// Each group below belongs to one service; add a value to its group.
struct StationContext {
  // ---- login and connection
  std::unique_ptr<components::CurrentUser> CurrentUser;
  db::Connection& connection() { return CurrentUser->sqlconnection(); }

  // ---- station identity and the server clock
  QString StationCode = QStringLiteral("DR");
  QString StationName = QStringLiteral("Delivery Room");
  QString DepartmentCode = QStringLiteral("82");
  // The database server's clock as last read by GetServerDate.
  QDateTime ServerDate;

  // ---- main window
  // Where child windows (patient list, chart, report viewers...) open; null in
  // tests that need no main window.
  QMdiArea* MdiArea = nullptr;

  // ---- hospital settings and system parameters

  // ---- reports

  // ---- validation results

  // ---- patient context

  // ---- shared component objects
};
