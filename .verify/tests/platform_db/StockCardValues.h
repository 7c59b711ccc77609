#pragma once
// The drug component's AppendStockCard values as the posting fills them.
#include "db/Driver.h"

#include <QVariant>

// The 26 values and the station of one issue to a patient of the given type.
inline db::Params stockCardValues(const QVariant& quantity, const QVariant& amount,
                                  const QString& patientType = QStringLiteral("I")) {
  db::Params v(29);
  v[0] = "0041247";
  v[1] = "2612001";
  v[2] = "10011";
  v[3] = "12/12/2026 09:30:00";
  v[4] = "C1046D";
  v[5] = quantity;
  v[7] = amount;
  v[8] = "DR02";
  v[9] = "BID";
  v[11] = "PH";
  v[13] = "LR-1";
  v[15] = "PH";
  v[21] = patientType;
  v[28] = "DR";
  return v;
}
