/*
 * Keeps the one test state, made on first use and replaced whole at each switch.
 */
#include "ui/TestMode.h"

#include "ui/TestState.h"

#include "db/Connection.h"

namespace ui {

namespace detail {
TestState& testState() {
  static TestState state;
  return state;
}

void noteShown(const QString& what) {
  if (db::Connection::anyInTransaction()) testState().shownInTransaction.append(what);
}
}  // namespace detail

void setTestMode(bool on) {
  detail::testState() = detail::TestState{};
  // Set after the reset, which would otherwise wipe it.
  detail::testState().on = on;
}

bool testMode() { return detail::testState().on; }

QStringList shownInTransaction() { return detail::testState().shownInTransaction; }

}  // namespace ui
