#include "PharmacyFixture.h"
#include "TestRegistry.h"

#include "frmFinal.h"
#include "frmPharmacyRequest.h"
#include "ui/AccessKeys.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

using pharmacy::frmPharmacyRequest;

namespace {

// What the windows the menu opened were handed, in order.
struct Opened {
  QStringList names;
  QList<WindowArgs> args;
};

// A window that keeps what it was handed and closes when shown.
void registerFake(StationContext& context, const QString& name, Opened& opened) {
  Windows(context).registerWindow(name, [name, &opened](StationContext&, const WindowArgs& args) {
    opened.names << name;
    opened.args << args;
    auto* dialog = new QDialog(args.parent);
    dialog->setObjectName("FakeWindow");
    return dialog;
  });
}

void expectFakeShown() {
  testsupport::onDialog("FakeWindow", [](QDialog& d) { return d.result(); });
}

}  // namespace

// The chart's pharmacy and supplies menu on the demo hospital, opened from the
// chart of the stay the test names.
class PharmacyMenuTest : public QObject {
  Q_OBJECT
  std::unique_ptr<PharmacyFixture> f_;
  Opened opened_;

  std::unique_ptr<frmPharmacyRequest> openMenu(const QString& idNum, const QString& revenue) {
    const db::Recordset stay = f_->connection().open(
        "SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ? "
        "UNION ALL SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?",
        {idNum, idNum});
    frmFinal& chart = f_->openChart(stay.text("HospNum"), idNum);
    WindowArgs args;
    args.caption = revenue == "PH" ? "Pharmacy Menu" : "Supplies Menu";
    args.values = {{"SetRevenue", revenue}};
    args.patient = chart.patient();
    args.chart = &chart;
    auto menu = std::make_unique<frmPharmacyRequest>(f_->context, args);
    menu->show();
    return menu;
  }

 private slots:
  void init() {
    f_ = std::make_unique<PharmacyFixture>();
    opened_ = {};
    for (const char* name : {"frmPHEntry", "frmPHEntrywithDosage", "frmPHEntrywithRouting", "frmCSREntry", "frmReturn",
                             "frmRequestReprint"})
      registerFake(f_->context, name, opened_);
  }
  void cleanup() { f_.reset(); }

  // The pharmacy gate in its order, then the entry window the parameters choose.
  void pharmacyRequestEntry_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QStringList>("setUp");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message");
    const QString cashBasis =
        "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the "
        "Billing Officer. Please advise the patient/watcher to see the Billing staff immediately "
        "for further instructions.";
    QTest::newRow("open stay, route column") << "2612006" << QStringList{} << "frmPHEntrywithRouting"
                                             << "";
    QTest::newRow("dosage wins over route") << "2612006" << QStringList{"NurseShowDosage=1"} << "frmPHEntrywithDosage"
                                            << "";
    QTest::newRow("neither column") << "2612006" << QStringList{"NurseShowRoute=0"} << "frmPHEntry"
                                    << "";
    QTest::newRow("account closed") << "2612006"
                                    << QStringList{"UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12' "
                                                   "WHERE IDNum = '2612006'"}
                                    << "" << "The patient's account has already been closed.";
    QTest::newRow("cleared by the pharmacy")
        << "2612006"
        << QStringList{"INSERT INTO PATIENT_DATA..tbPatientClearance (IDNum, DeptCode, ClearDate) "
                       "VALUES ('2612006', 'PH', '2026-12-12 00:00:00')"}
        << "" << "Patient is already cleared by (Pharmacy Department).";
    QTest::newRow("final discharge notice")
        << "2612009"
        << QStringList{"DELETE FROM PATIENT_DATA..tbPatientClearance WHERE IDNum = '2612009' AND DeptCode = 'PH'"} << ""
        << "Final discharge order was already sent for ";
    QTest::newRow("cash basis") << "2612004" << QStringList{} << "" << cashBasis;
    // Billing has not decided: refused as cash basis.
    QTest::newRow("flag not decided")
        << "2612006" << QStringList{"UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = NULL WHERE IDNum = '2612006'"} << ""
        << cashBasis;
    // Only the pharmacy flag counts.
    QTest::newRow("supplies on cash basis only")
        << "2612006" << QStringList{"UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IDNum = '2612006'"}
        << "frmPHEntrywithRouting"
        << "";
    QTest::newRow("cash visit") << "2612101B" << QStringList{"DRAllowRequestPersonalPx=0"} << "" << cashBasis;
    QTest::newRow("cash visit, personal patients allowed")
        << "2612101B" << QStringList{"DRAllowRequestPersonalPx=1"} << "frmPHEntrywithRouting"
        << "";
    QTest::newRow("charge visit") << "2612101B"
                                  << QStringList{"DRAllowRequestPersonalPx=0",
                                                 "UPDATE PATIENT_DATA..tbOutPatient SET RateType = 'B' "
                                                 "WHERE IDNum = '2612101B'"}
                                  << "frmPHEntrywithRouting"
                                  << "";
  }
  void pharmacyRequestEntry() {
    QFETCH(QString, idNum);
    QFETCH(QStringList, setUp);
    QFETCH(QString, window);
    QFETCH(QString, message);
    auto menu = openMenu(idNum, "PH");
    // After the chart opened: the gate reads the stay afresh when the button is pressed.
    // A step without blanks is a system parameter.
    for (const QString& step : setUp) {
      if (step.contains(' '))
        f_->run(step);
      else
        f_->setting(step.section('=', 0, 0), step.section('=', 1));
    }
    if (!window.isEmpty()) expectFakeShown();
    menu->cmdRequest[1]->click();

    QCOMPARE(opened_.names, window.isEmpty() ? QStringList{} : QStringList{window});
    if (message.isEmpty()) {
      QCOMPARE(testsupport::messages().size(), 0);
      QCOMPARE(opened_.args[0].patient->IDNum, idNum);
      QVERIFY(opened_.args[0].chart);
    } else {
      QVERIFY2(testsupport::lastMessage().text.startsWith(message), qPrintable(testsupport::lastMessage().text));
    }
    QVERIFY(menu->isVisible());
  }

  // The supplies' request entry is the chart's own central-supply action with its gate.
  void suppliesRequestEntryRunsTheChartsGate_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message");
    QTest::newRow("open stay") << "2612006"
                               << "frmCSREntry"
                               << "";
    // The pharmacy's cash basis does not stop supplies.
    QTest::newRow("pharmacy on cash basis") << "2612004"
                                            << "frmCSREntry"
                                            << "";
  }
  void suppliesRequestEntryRunsTheChartsGate() {
    QFETCH(QString, idNum);
    QFETCH(QString, window);
    QFETCH(QString, message);
    auto menu = openMenu(idNum, "CS");
    if (!window.isEmpty()) expectFakeShown();
    menu->cmdRequest[1]->click();
    QCOMPARE(opened_.names, window.isEmpty() ? QStringList{} : QStringList{window});
    QCOMPARE(testsupport::lastMessage().text, message);
  }

  void suppliesOnCashBasisAreRefusedByTheChart() {
    auto menu = openMenu("2612006", "CS");
    f_->run("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = NULL WHERE IDNum = '2612006'");
    menu->cmdRequest[1]->click();
    QVERIFY(opened_.names.isEmpty());
    QVERIFY(testsupport::lastMessage().text.contains("( Central Supply Charges )"));
  }

  // The returns window is handed its mode, the stay and the kind of posting.
  void returnsOpenWithTheirValues_data() {
    QTest::addColumn<QString>("revenue");
    QTest::addColumn<bool>("csrMode");
    QTest::newRow("pharmacy") << "PH" << false;
    QTest::newRow("supplies") << "CS" << true;
  }
  void returnsOpenWithTheirValues() {
    QFETCH(QString, revenue);
    QFETCH(bool, csrMode);
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "IsAllowPostReturnMedicinesInDR", 1);
    auto menu = openMenu("2612006", revenue);
    expectFakeShown();
    menu->cmdRequest[3]->click();
    QCOMPARE(opened_.names, QStringList{"frmReturn"});
    const QVariantMap& values = opened_.args[0].values;
    QCOMPARE(values.value("isCSRMode").toBool(), csrMode);
    QCOMPARE(values.value("PatientID").toString(), QString("2612006"));
    QCOMPARE(values.value("ReturnOrAdjustment").toInt(), 1);
    QCOMPARE(opened_.args[0].patient->IDNum, QString("2612006"));
  }

  // Post Returned Medicines opened by Alt and its letter hands the focus back to
  // its button when it closes, never to Request Entry.
  void theButtonThatOpenedAWindowHasTheFocusBack() {
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "IsAllowPostReturnMedicinesInDR", 1);
    auto menu = openMenu("2612006", "PH");
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu.get()));
    expectFakeShown();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : menu.get(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(opened_.names, QStringList{"frmReturn"});
    QCOMPARE(menu->focusWidget(), menu->cmdRequest[3]);
  }

  // The reprint is handed the menu's revenue.
  void reprintOpensForTheRevenue() {
    auto menu = openMenu("2612001", "CS");
    expectFakeShown();
    menu->cmdRequest[4]->click();
    QCOMPARE(opened_.names, QStringList{"frmRequestReprint"});
    QCOMPARE(opened_.args[0].values.value("RevenueID").toString(), QString("CS"));
  }

  // Captions by revenue; the reprint offered only where request forms are printed,
  // returns only where the station may post them.
  void layoutFollowsRevenueAndSettings_data() {
    QTest::addColumn<QString>("revenue");
    QTest::addColumn<int>("printForms");
    QTest::addColumn<int>("returns");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("returnCaption");
    QTest::newRow("pharmacy, forms printed") << "PH" << 1 << 1 << "Pharmacy Menu"
                                             << "Post Returned Medicines";
    QTest::newRow("supplies, no forms, no returns") << "CS" << 0 << 0 << "Supplies Menu"
                                                    << "Post Returned Supplies";
    // Anything but "PH" is the supplies menu.
    QTest::newRow("unknown revenue") << "" << 1 << 0 << "Supplies Menu"
                                     << "Post Returned Supplies";
  }
  void layoutFollowsRevenueAndSettings() {
    QFETCH(QString, revenue);
    QFETCH(int, printForms);
    QFETCH(int, returns);
    QFETCH(QString, title);
    QFETCH(QString, returnCaption);
    f_->settingIn("STATION..tbNursing_Settings", "PrintPHCSRequest", printForms);
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "IsAllowPostReturnMedicinesInDR", returns);
    auto menu = openMenu("2612006", revenue);
    QCOMPARE(menu->lblPharmacy->text(), title);
    QCOMPARE(ui::withoutAccessKey(menu->cmdRequest[3]->text()), returnCaption);
    QCOMPARE(menu->cmdRequest[3]->isEnabled(), returns == 1);
    QCOMPARE(menu->cmdRequest[4]->isVisible(), printForms == 1);
    QVERIFY(!menu->cmdRequest[0]->isVisible());
    QVERIFY(menu->cmdRequest[1]->isVisible());
    // With the reprint, Close goes below it.
    QCOMPARE(menu->cmdRequest[2]->y() > menu->cmdRequest[4]->y(), printForms == 1);
  }

  // The title bar has room for the whole title; the buttons stay in the middle.
  void theTitleShowsWhole_data() {
    QTest::addColumn<QString>("revenue");
    QTest::newRow("pharmacy") << "PH";
    QTest::newRow("supplies") << "CS";
  }
  void theTitleShowsWhole() {
    QFETCH(QString, revenue);
    auto menu = openMenu("2612006", revenue);
    QFont title = menu->font();
    title.setPointSizeF(title.pointSizeF() * 1.5);
    title.setBold(true);
    QVERIFY2(menu->width() > QFontMetrics(title).horizontalAdvance(menu->windowTitle()),
             qPrintable(QString::number(menu->width())));
    const QPushButton& entry = *menu->cmdRequest[1];
    QVERIFY(std::abs(entry.x() - (menu->width() - entry.x() - entry.width())) <= 1);
  }

  void closeLeavesTheMenu() {
    auto menu = openMenu("2612006", "PH");
    menu->cmdRequest[2]->click();
    QVERIFY(!menu->isVisible());
    QVERIFY(opened_.names.isEmpty());
  }
};

STATION_TEST(PharmacyMenuTest);
#include "PharmacyMenuTest.moc"
