/*
 * Checks one of two option buttons, found by object name under the host; a missing button is
 * skipped.
 */
#include "ExamChecks.h"

void SetStatOption(bool stat, QWidget& host) {
  auto* button = host.findChild<QAbstractButton*>(stat ? "Option1(1)" : "Option1(0)");
  if (button) button->setChecked(true);
}
