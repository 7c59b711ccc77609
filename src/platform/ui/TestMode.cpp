/*
 * Keeps one test state for the whole process, made at its first use.
 */
#include "ui/TestMode.h"

#include "ui/TestState.h"

namespace ui {

namespace detail {
TestState& testState() {
  static TestState state;
  return state;
}
}  // namespace detail

void setTestMode(bool on) {
  // Replaced before the switch is set, or the fresh state would overwrite it.
  detail::testState() = detail::TestState{};
  detail::testState().on = on;
}

bool testMode() { return detail::testState().on; }

}  // namespace ui
