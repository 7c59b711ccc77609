#pragma once
// The workstation's local clock in another zone for one test, the zone before given
// back afterwards; and the times a nurse may key on the nights its clocks change.
#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QTest>
#include <ctime>

namespace testsupport {

class LocalZone {
 public:
  explicit LocalZone(const QByteArray& zone) : wasSet_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~LocalZone() {
    if (wasSet_)
      qputenv("TZ", saved_);
    else
      qunsetenv("TZ");
    tzset();
  }
  LocalZone(const LocalZone&) = delete;
  LocalZone& operator=(const LocalZone&) = delete;

  static bool known(const QByteArray& zone) {
    return zone == "UTC" || QFileInfo::exists("/usr/share/zoneinfo/" + QString::fromLatin1(zone));
  }

 private:
  bool wasSet_;
  QByteArray saved_;
};

// The columns "zone" and "keyed" (the day and time keyed, as a wall-clock value) and a
// row per zone and time: in the hour the clocks skip, in the hour they pass twice,
// and an ordinary one; where the clocks skip midnight, also a later hour of that day.
// Under UTC the same times are ordinary hours. `prefix` starts each row's name.
inline void addKeyedMomentColumns() {
  QTest::addColumn<QByteArray>("zone");
  QTest::addColumn<QDateTime>("keyed");
}
inline void addKeyedMomentRows(const QString& prefix) {
  const auto wall = [](int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
  };
  struct Zone {
    QByteArray name;
    QDateTime skipped, twice;
    bool skipsMidnight = false;
  };
  // Santiago's clocks go from 00:00 to 01:00 on 09/06/2026 and pass 23:00 to 00:00 twice on 04/04/2026;
  // Beirut's from 00:00 to 01:00 on 03/29/2026, and pass 23:00 to 00:00 twice on 10/24/2026.
  const Zone zones[] = {{"UTC", wall(2026, 3, 8, 2, 30), wall(2026, 11, 1, 1, 30)},
                        {"America/New_York", wall(2026, 3, 8, 2, 30), wall(2026, 11, 1, 1, 30)},
                        {"Europe/Berlin", wall(2026, 3, 29, 2, 30), wall(2026, 10, 25, 2, 30)},
                        {"America/Santiago", wall(2026, 9, 6, 0, 30), wall(2026, 4, 4, 23, 15), true},
                        {"Asia/Beirut", wall(2026, 3, 29, 0, 30), wall(2026, 10, 24, 23, 45), true}};
  for (const Zone& zone : zones) {
    const QString name = prefix + ", " + QString::fromLatin1(zone.name);
    QTest::newRow(qPrintable(name + ", the hour skipped")) << zone.name << zone.skipped;
    QTest::newRow(qPrintable(name + ", the hour twice")) << zone.name << zone.twice;
    QTest::newRow(qPrintable(name + ", an ordinary hour")) << zone.name << wall(2026, 12, 9, 10, 15);
    if (zone.skipsMidnight)
      QTest::newRow(qPrintable(name + ", the day midnight is skipped"))
          << zone.name << QDateTime(zone.skipped.date(), QTime(10, 15), Qt::UTC);
  }
}

}  // namespace testsupport
