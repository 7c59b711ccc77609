#pragma once
// The demo station with the look-up components and the drug list, for the
// request entry windows.
#include "../shell/LookupStationFixture.h"
#include "ChartPatient.h"
#include "HospitalSettings.h"
#include "RequestEntryWindow.h"
#include "RequestLine.h"
#include "WindowRegistry.h"

#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <memory>

class PharmacyFixture : public LookupStationFixture {
 public:
  PharmacyFixture() {
    context.DrugList = std::make_unique<components::DrugList>();
    context.DrugList->InitConnection(QString(), connection());
  }

  // A system parameter, read again as a window reads it when it opens.
  void setting(const QString& field, const QString& value) {
    LookupStationFixture::setting(field, value);
    LoadHospitalInfo(context);
  }
  // A hospital or nursing setting ("PATIENT_DATA..tbHospitalInfo", "Bygeneric").
  void settingIn(const QString& table, const QString& column, const QVariant& value) {
    run("UPDATE " + table + " SET " + column + " = ?", {value});
    LoadHospitalInfo(context);
  }

  ChartPatient patient(const QString& idNum) {
    const db::Recordset stay = connection().open(
        "SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ? "
        "UNION ALL SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?",
        {idNum, idNum});
    return LoadChartPatient(context, stay.text("HospNum"), idNum);
  }

  // The pharmacy (or another) request window for the stay, shown as the chart shows it.
  std::unique_ptr<pharmacy::RequestEntryWindow> openWindow(
      const QString& idNum, const pharmacy::RequestRules& rules = pharmacy::PharmacyRequestRules()) {
    WindowArgs args;
    args.caption = rules.caption;
    args.patient = patient(idNum);
    auto window = std::make_unique<pharmacy::RequestEntryWindow>(context, args, rules);
    window->show();
    return window;
  }
};

// Keys into the entry box: plain characters are typed, {Name} presses a key.
inline void play(pharmacy::RequestEntryWindow& window, const QString& script) {
  static const QRegularExpression token(QStringLiteral("\\{([A-Za-z0-9]+)\\}|([^{]+)"));
  const QMap<QString, Qt::Key> keys = {{"Enter", Qt::Key_Return}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
                                       {"Up", Qt::Key_Up},        {"Down", Qt::Key_Down}, {"F3", Qt::Key_F3}};
  for (auto it = token.globalMatch(script); it.hasNext();) {
    const auto match = it.next();
    if (!match.captured(2).isEmpty())
      QTest::keyClicks(window.txtEntry, match.captured(2));
    else
      QTest::keyClick(window.txtEntry, keys.value(match.captured(1)));
  }
}
