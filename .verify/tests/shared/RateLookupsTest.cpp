/*
 * Checks the lookups that price a patient's care: room and rate classes, HMO, doctor, package and
 * procedure rates, and the revenue, section and stock codes around them. init prepares a station
 * without the demo patients, adds a few rooms and companies, loads the parameters and removes the
 * diagnostic log. Each test then inserts the rows it needs, calls a lookup with ctx_ and compares
 * the value. Failures are part of the contract and differ by lookup: some throw DbError, some
 * answer zero or false and write to the log, others answer false and show a message.
 */
#include "HospitalSettings.h"
#include "RateLookups.h"
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"
#include "ui/FlexGrid.h"

#include <QFile>
#include <QTest>
#include <limits>

// Most lookups are called with blanks around at least one argument, so trimming is checked along
// with the result. Two shared helpers serve the tests: setParameter changes a station setting and
// diagnostics reads the log.
class RateLookupsTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  void setParameter(const QString& field, const QString& value) {
    // The row is inserted, not updated, so a test should set a field once. The reload is needed
    // because the lookups read the loaded parameters and not the table.
    run("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, 1)", {field, value});
    ctx_->Parameters.LoadParameters(*ctx_);
  }

  // A log that does not exist reads as empty. Tests that expect no entry therefore pass when
  // nothing was ever written, and those that expect one fail with a plain comparison.
  static QString diagnostics() {
    QFile log(diag::logFilePath());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
  }

 private slots:
  void init() {
    setUpStation();
    ctx_->Hospital.ClientName = "DEMO";
    ctx_->Parameters.LoadParameters(*ctx_);
    // The room classes drive many expected values below: LR-1 is A, SP-201A is B and PV-202 is C.
    // XX-000 is on file with a Null class, for the error case.
    run("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID) VALUES ('LR-1', 'A'), ('SP-201A', 'B'), "
        "('PV-202', 'C'), ('XX-000', NULL)");
    // The company class decides who is an HMO patient: a stay billed to C0001, class P, is one,
    // and a stay billed to C0003, class C, is not.
    run("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class) VALUES ('C0001', 'MAKIBAGO HEALTH PLAN', "
        "'P'), "
        "('C0003', 'TANGLAW ELECTRIC', 'C')");
    // Removed last, so that whatever the preparation logs is not taken for an entry of the test.
    QFile::remove(diag::logFilePath());
  }
  void cleanup() { tearDownStation(); }

  // isSpecial picks the rule. With 0 an admission takes its room's class and a visit takes A,
  // except at one site where the visit keeps its own class. With 1 or 9 the class is F whatever
  // the room. With no row at all it is A, even in PV-202, whose class is C.
  void patientRateClass_data() {
    QTest::addColumn<QVariant>("isSpecial");  // invalid: no patient-type row
    QTest::addColumn<QString>("patientType");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("opdClass");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("expected");
    const QVariant none;
    QTest::newRow("no row, private room") << none << "I"
                                          << "DEMO"
                                          << ""
                                          << "PV-202"
                                          << "A";
    QTest::newRow("0, in-patient") << QVariant(0) << "I"
                                   << "DEMO"
                                   << ""
                                   << "PV-202"
                                   << "C";
    // A room that is not on file gives an empty class rather than falling back to A.
    QTest::newRow("0, in-patient, unknown room") << QVariant(0) << "I"
                                                 << "DEMO"
                                                 << ""
                                                 << "ZZ-9"
                                                 << "";
    QTest::newRow("0, out-patient class H elsewhere") << QVariant(0) << "O"
                                                      << "DEMO"
                                                      << "H"
                                                      << "PV-202"
                                                      << "A";
    QTest::newRow("0, out-patient class H at ZORPA") << QVariant(0) << "O"
                                                     << "ZORPA"
                                                     << "H"
                                                     << "PV-202"
                                                     << "H";
    QTest::newRow("0, out-patient class A at ZORPA") << QVariant(0) << "O"
                                                     << "ZORPA"
                                                     << "A"
                                                     << "PV-202"
                                                     << "A";
    // The site name is compared with case. The lower-case spelling is another site, so the visit
    // gets A although its own class is H.
    QTest::newRow("0, out-patient at site zorpa") << QVariant(0) << "O"
                                                  << "zorpa"
                                                  << "H"
                                                  << "PV-202"
                                                  << "A";
    QTest::newRow("1, in-patient") << QVariant(1) << "I"
                                   << "DEMO"
                                   << ""
                                   << "PV-202"
                                   << "F";
    QTest::newRow("1, out-patient at ZORPA") << QVariant(1) << "O"
                                             << "ZORPA"
                                             << "H"
                                             << "PV-202"
                                             << "F";
    QTest::newRow("9, out-patient") << QVariant(9) << "O"
                                    << "DEMO"
                                    << ""
                                    << "LR-1"
                                    << "F";
    QTest::newRow("5, in-patient") << QVariant(5) << "I"
                                   << "DEMO"
                                   << ""
                                   << "SP-201A"
                                   << "B";
    // With 5 a visit gets B, the class of room SP-201A, just as an admission does. Its own class H
    // plays no part, even at the site that honours it when isSpecial is 0.
    QTest::newRow("5, out-patient") << QVariant(5) << "O"
                                    << "ZORPA"
                                    << "H"
                                    << "SP-201A"
                                    << "B";
    // This QVariant has a type but no value. It is valid, so a row is inserted with Null in
    // isSpecial, whereas the invalid none inserts no row. The Null is then treated like 0, and the
    // admission takes class A from room LR-1.
    QTest::newRow("unset counts as 0") << QVariant(QMetaType(QMetaType::Int)) << "I"
                                       << "DEMO"
                                       << ""
                                       << "LR-1"
                                       << "A";
  }
  void patientRateClass() {
    QFETCH(QVariant, isSpecial);
    QFETCH(QString, patientType);
    QFETCH(QString, site);
    QFETCH(QString, opdClass);
    QFETCH(QString, room);
    QFETCH(QString, expected);
    testsupport::UiTestMode ui;
    // The number gets its B suffix to match the patient type, and the visit's own row is added
    // only for type O.
    const QString id = patientType == "O" ? "2612150B" : "2612150";
    if (isSpecial.isValid())
      run("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, isSpecial) VALUES (?, ?)", {id, isSpecial});
    if (patientType == "O")
      run("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, RateType) VALUES (?, 'H1', ?)", {id, opdClass});
    ctx_->Hospital.ClientName = site;

    // An empty class is an ordinary answer here, so no row may bring up a message.
    QCOMPARE(GetPatientRateClass(*ctx_, " " + id + " ", patientType, room), expected);
    QVERIFY(testsupport::messages().isEmpty());
  }

  void roomClassification() {
    QCOMPARE(GetRoomClassification(*ctx_, " SP-201A "), QString("B"));
    // An unknown room is answered with an empty text, so callers must tell that apart from the
    // exception.
    QCOMPARE(GetRoomClassification(*ctx_, "NOWHERE"), QString());
    // A room without a class cannot be priced: the caller hears of it.
    QVERIFY_THROWS_EXCEPTION(db::DbError, GetRoomClassification(*ctx_, "XX-000"));
  }

  void hmoRate_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("room");
    QTest::addColumn<bool>("rateIforER");
    QTest::addColumn<double>("expected");
    QTest::newRow("not an HMO patient") << "2612001"
                                        << "LR-1" << true << 0.0;
    QTest::newRow("HMO admission in a semi-private room") << "2612002"
                                                          << "SP-201A" << false << 6500.0;
    QTest::newRow("HMO admission in a room without a class rate") << "2612002"
                                                                  << "PV-202" << false << 0.0;
    QTest::newRow("HMO admission in an unknown room") << "2612002"
                                                      << "ZZ-9" << false << 0.0;
    QTest::newRow("HMO emergency visit, RateIforER on") << "2612102B"
                                                        << "ER" << true << 950.0;
    QTest::newRow("HMO emergency visit, RateIforER off") << "2612102B"
                                                         << "ER" << false << 700.0;
    // This visit has an emergency number but its status is R, so it no longer counts as an
    // emergency and falls back to 700. The clinic visit below gets there the other way: its status
    // is A but it has no emergency number.
    QTest::newRow("HMO released emergency visit, RateIforER on") << "2612105B"
                                                                 << "ER" << true << 700.0;
    QTest::newRow("HMO clinic visit, RateIforER on") << "2612106B"
                                                     << "OPD" << true << 700.0;
  }
  void hmoRate() {
    QFETCH(QString, idNum);
    QFETCH(QString, room);
    QFETCH(bool, rateIforER);
    QFETCH(double, expected);
    testsupport::UiTestMode ui;
    // The first admission has its own hospital number as account, so no company stands behind it.
    // Neither admission has a tbPatient2 row, for which GetPatientRateClass would answer A. The
    // 6500 for SP-201A thus shows that the HMO rate takes the class straight from the room.
    run("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum) VALUES ('2612001', 'H1', 'H1'), "
        "('2612002', 'H2', 'C0001')");
    run("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AccountNum, ERNum, OPDStatus) VALUES "
        "('2612102B', 'H3', 'C0001', 'ER26-1', 'A'), ('2612105B', 'H4', 'C0001', 'ER26-2', 'R'), "
        "('2612106B', 'H5', 'C0001', NULL, 'A')");
    for (const QString cls : {"A", "B", "I"}) {
      const double amount = cls == "A" ? 700 : cls == "B" ? 6500 : 950;
      run("INSERT INTO BUILD_FILE..tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('DR', 'D005', ?, ?)",
          {cls, amount});
    }
    if (rateIforER) setParameter("DRRateIforER", "1");
    // Only an HMO patient's rate is ever looked up.
    if (expected == 0 && idNum == "2612001")
      db_->driver().failProcedure("STATION..Nurse_GetHMORateByClass", "The rate must not be asked");

    QCOMPARE(GetHMORate(*ctx_, idNum, room, "DR", "D005"), db::Money::fromVariant(expected));
    QVERIFY(testsupport::messages().isEmpty());
    // Also guards the zero results for rooms without a rate or a class: having nothing to find is
    // not a failure and must not be logged.
    QVERIFY2(!diagnostics().contains("GetHMORate"), qPrintable(diagnostics()));
  }

  // Rates past what a double holds to the ten-thousandth come back to their
  // last digit, the HMO rate through its procedure and the package rate through
  // its table.
  void ratesKeepEveryDigit_data() {
    // Units are ten-thousandths, so 8765432109870031 stands for 876543210987.0031. Doubles of that
    // size lie about 0.00012 apart, which is wider than one unit, so a detour through double could
    // change the last digit. The largest qint64 tests the upper end of the range.
    QTest::addColumn<qint64>("units");
    QTest::newRow("nearly a trillion") << qint64(8765432109870031);
    QTest::newRow("nearly a trillion, one ten-thousandth") << qint64(8765432109870003);
    QTest::newRow("negative") << qint64(-8765432109870008);
    QTest::newRow("money's largest") << std::numeric_limits<qint64>::max();
  }
  void ratesKeepEveryDigit() {
    QFETCH(qint64, units);
    testsupport::UiTestMode ui;
    const db::Money expected = db::Money::fromUnits(units);
    run("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum) VALUES ('2612002', 'H2', 'C0001')");
    run("INSERT INTO BUILD_FILE..tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('DR', 'D005', 'B', ?)",
        {expected.param()});
    run("INSERT INTO INVENTORY..tbInvPackage (PackageID, RateA) VALUES ('PKG-CS', ?)", {QVariant::fromValue(expected)});

    // Both results are compared as text, which brings no double into the check. The package rate
    // is trimmed because that lookup puts a blank before a number that is not negative.
    QCOMPARE(GetHMORate(*ctx_, "2612002", "SP-201A", "DR", "D005").text(), expected.text());
    QCOMPARE(GetPackageRate(*ctx_, "PKG-CS", "A").trimmed(), expected.text());
    QVERIFY2(!diagnostics().contains("GetHMORate"), qPrintable(diagnostics()));
  }

  void hmoRateFailuresKeepZeroButAreLogged() {
    testsupport::UiTestMode ui;
    run("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum) VALUES ('2612002', 'H2', 'C0001')");
    // The rate row exists but holds Null. That gives zero like a missing row does, yet it is
    // logged, because a row without an amount is an error in the price list.
    run("INSERT INTO BUILD_FILE..tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('DR', 'D005', 'B', NULL)");
    QCOMPARE(GetHMORate(*ctx_, "2612002", "SP-201A", "DR", "D005"), db::Money());
    QVERIFY(diagnostics().contains("GetHMORate"));

    // The first entry is removed so that the second failure has to write its own. The check then
    // also asks for the driver's error text, which the Null case could not have produced.
    QFile::remove(diag::logFilePath());
    db_->driver().failProcedure("STATION..Nurse_GetHMORateByClass", "Timeout expired");
    QCOMPARE(GetHMORate(*ctx_, "2612002", "SP-201A", "DR", "D005"), db::Money());
    QVERIFY(testsupport::messages().isEmpty());
    const QString logged = diagnostics();
    QVERIFY2(logged.contains("GetHMORate") && logged.contains("Timeout expired"), qPrintable(logged));
  }

  void emergencyPatientFailureIsLogged() {
    run("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, ERNum, OPDStatus) VALUES ('2612102B', 'H3', 'ER1', "
        "'A')");
    // The stay answers true before the table is dropped, so the later false is the failure and not
    // a plain no. The other number is not on file and is simply no emergency patient.
    QVERIFY(IsERPatient(*ctx_, "2612102B"));
    QVERIFY(!IsERPatient(*ctx_, "2612101B"));
    run("DROP TABLE PATIENT_DATA..tbOutPatient");
    QVERIFY(!IsERPatient(*ctx_, "2612102B"));
    QVERIFY(diagnostics().contains("IsERPatient"));
  }

  void hmoPatientFailureShowsTheStandardMessage() {
    testsupport::UiTestMode ui;
    run("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum) VALUES ('2612002', 'H2', 'C0001'), "
        "('2612003', 'H3', 'C0003')");
    QVERIFY(IsHMOPatient(*ctx_, " 2612002"));
    QVERIFY(!IsHMOPatient(*ctx_, "2612003"));
    // The first stay was an HMO patient two lines earlier, so the false now comes from the failing
    // procedure. The user is told with the database's text followed by the standard notice.
    db_->driver().failProcedure("RADIOLOGY..Radiology_CheckIfHMO", "Connection lost");
    QVERIFY(!IsHMOPatient(*ctx_, "2612002"));
    QCOMPARE(testsupport::lastMessage().text, QString("Connection lost\n\nPlease notify your IT department."));
  }

  // The rate comes back as text with a leading place for the sign: 28000 gives " 28000" and
  // -150.25 fills that place with the minus. Trailing zeros are not printed. A rate of zero is "
  // 0", while an unknown package or a class outside the capitals A to E gives an empty text, so
  // callers can tell free from not priced.
  void packageRate_data() {
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("rateClass");
    QTest::addColumn<QString>("expected");
    QTest::newRow("A") << "PKG-NSD"
                       << "A"
                       << " 28000";
    QTest::newRow("B with blanks") << " PKG-NSD "
                                   << " B "
                                   << " 32000.5";
    QTest::newRow("C negative") << "PKG-NSD"
                                << "C"
                                << "-150.25";
    QTest::newRow("D zero") << "PKG-NSD"
                            << "D"
                            << " 0";
    QTest::newRow("E") << "PKG-NSD"
                       << "E"
                       << " 0.75";
    QTest::newRow("lower-case class") << "PKG-NSD"
                                      << "a"
                                      << "";
    QTest::newRow("class F") << "PKG-NSD"
                             << "F"
                             << "";
    QTest::newRow("unknown package") << "PKG-XX"
                                     << "A"
                                     << "";
  }
  void packageRate() {
    QFETCH(QString, package);
    QFETCH(QString, rateClass);
    QFETCH(QString, expected);
    run("INSERT INTO INVENTORY..tbInvPackage (PackageID, RateA, RateB, RateC, RateD, RateE) "
        "VALUES ('PKG-NSD', 28000, 32000.5, -150.25, 0, 0.75)");
    QCOMPARE(GetPackageRate(*ctx_, package, rateClass), expected);
  }

  // A package on file whose rate is Null throws, whereas an unknown package gives an empty text. A
  // caller that handles only the empty text would let this error through.
  void packageWithoutARateIsAnError() {
    run("INSERT INTO INVENTORY..tbInvPackage (PackageID, RateA) VALUES ('PKG-CS', NULL)");
    QVERIFY_THROWS_EXCEPTION(db::DbError, GetPackageRate(*ctx_, "PKG-CS", "A"));
  }

  // A number counts as used if it stands in one of three tables, so each row puts it in just one
  // of them. Leaving a table out of the lookup would fail exactly one row.
  void refNumUsed_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("used");
    QTest::newRow("admissions' daily bill") << "BILLING..tbBillDailyBill" << true;
    QTest::newRow("visits' daily bill") << "BILLING..tbBillOPDailyOut" << true;
    QTest::newRow("stock card") << "INVENTORY..tbInvStockcard" << true;
    QTest::newRow("nowhere") << "" << false;
  }
  void refNumUsed() {
    QFETCH(QString, table);
    QFETCH(bool, used);
    // The table name is joined into the statement because SQL cannot bind a name as a parameter.
    if (!table.isEmpty()) run("INSERT INTO " + table + " (IDNum, RefNum) VALUES ('2612001', 'C1045D')");
    // A neighbouring number is on file in every row, so a lookup that only asked whether the stay
    // has bills would wrongly answer true for "nowhere".
    run("INSERT INTO BILLING..tbBillDailyBill (IDNum, RefNum) VALUES ('2612001', 'C1044D')");
    QCOMPARE(IsRefNumUsed(*ctx_, " C1045D "), used);
  }

  void procedureSection() {
    // OR keeps its procedure code with blanks around it and has one item with Null. The same code
    // must match after trimming, and the Null must read as no procedure.
    run("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, SectionID) VALUES "
        "('DR', 'D001', 'PRC'), ('DR', 'D002', 'RMF'), ('OR', 'O001', ' PRC '), ('OR', 'O003', NULL)");
    QString section;
    // The section is passed in and out. Left empty or blank it is set to DR, and the caller sees
    // that even when the answer is false, as with D002. A section given by the caller, such as OR,
    // is used for the search instead.
    QVERIFY(IsProcedureSection(*ctx_, " D001", section));
    QCOMPARE(section, QString("DR"));
    section = "  ";
    QVERIFY(!IsProcedureSection(*ctx_, "D002", section));
    QCOMPARE(section, QString("DR"));
    section = "OR";
    QVERIFY(IsProcedureSection(*ctx_, "O001", section));
    QVERIFY(!IsProcedureSection(*ctx_, "O003", section));
    // Without a section argument the search is in DR, so O001 is not found although it is a
    // procedure in OR.
    QVERIFY(!IsProcedureSection(*ctx_, "O001"));

    // With this setting the item's own section code no longer matters: D002 and even O003 with its
    // Null become procedures. The item must still be on file in the section, so D999 stays false.
    setParameter("DRProceduresAllSection", "1");
    QVERIFY(IsProcedureSection(*ctx_, "D002"));
    QVERIFY(IsProcedureSection(*ctx_, "O003", section));
    QVERIFY(!IsProcedureSection(*ctx_, "D999"));
  }

  void revenueLocation() {
    run("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, LocationID, DRCR, LGRP) VALUES ('PH', '20', 'P', 'P'), "
        "('DR', '', 'C', 'S'), ('CS', NULL, NULL, 'S')");
    // The fallback text makes a missing location fail as "none" instead of reading an empty
    // optional. An unknown code, a Null location and an empty one all come back without a value,
    // so callers need a single test for no location.
    QCOMPARE(GetRevenueLocation(*ctx_, " PH ").value_or("none"), QString("20"));
    QVERIFY(!GetRevenueLocation(*ctx_, "XX"));
    QVERIFY(!GetRevenueLocation(*ctx_, "CS"));
    QVERIFY(!GetRevenueLocation(*ctx_, "DR"));

    // The two flags come from different columns. Code PH has P in both, and the others have
    // another letter or Null, which reads as false without an error.
    QVERIFY(IsRevenueDrCrP(*ctx_, "PH"));
    QVERIFY(!IsRevenueDrCrP(*ctx_, "DR"));
    QVERIFY(!IsRevenueDrCrP(*ctx_, "CS"));
    QVERIFY(IsRevenueGroupP(*ctx_, "PH"));
    QVERIFY(!IsRevenueGroupP(*ctx_, "CS"));
  }

  void revenueGroupFailureShowsTheStandardMessage() {
    testsupport::UiTestMode ui;
    run("DROP TABLE BUILD_FILE..tbCoRevenueCode");
    QVERIFY(!IsRevenueGroupP(*ctx_, "PH"));
    // Only the end of the message is compared, since the first part is the database's own wording
    // for the missing table.
    QVERIFY(testsupport::lastMessage().text.endsWith("\n\nPlease notify your IT department."));
  }

  // Each lookup is tried with a row that answers and with rows that do not, because a missing row
  // and a Null are handled differently from one lookup to the next. All rows are inserted up
  // front, so a new one must not match an existing check by accident.
  void oneQueryLookups() {
    run("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1006', 'C', 7500), "
        "('1007', 'A', NULL), ('1008', 'B', 987654321098.7654)");
    run("INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, Amount, Status) VALUES ('1001', 15000, 1), "
        "('1002', 12000, 0), ('1007', 0, 1)");
    run("INSERT INTO BUILD_FILE..tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('DR', 'DR', '1', '4100-DR'), "
        "('PH', 'OR', '3', NULL)");
    run("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, ORSection) VALUES "
        "('DR', 'D001', 'OB'), ('DR', 'D002', NULL), ('OR', 'O001', 'MAJOR')");
    run("INSERT INTO INVENTORY..tbInvLocation (LocationID, InventoryType) VALUES ('21', 'C'), ('20', NULL)");
    run("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID) VALUES ('2612003', 'H3', 'PV-202')");
    run("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum) VALUES ('2612101B', 'H9')");
    run("INSERT INTO BUILD_FILE..tbCoProcedureRUV (OtherRevenueID, RateClass, Rate) VALUES ('D001', 'A', 6400), "
        "('D001', 'C', 8800), ('D003', 'C', 876543210987.0031)");

    QCOMPARE(GetDoctorsRate(*ctx_, " 1006 ", " C "), db::Money::whole(7500));
    // Doctor 1006 has a rate for class C only, so class A gives zero. Doctor 1007 has a row for
    // class A with a Null amount, and that throws.
    QCOMPARE(GetDoctorsRate(*ctx_, "1006", "A"), db::Money());
    // Every digit of the money column, which a double cannot carry.
    QCOMPARE(GetDoctorsRate(*ctx_, "1008", "B").text(), QString("987654321098.7654"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, GetDoctorsRate(*ctx_, "1007", "A"));
    // A bill counts only if its status is 1 and its amount is not zero. Doctor 1002 fails on the
    // status, doctor 1007 on the amount.
    QVERIFY(DoctorHasBill(*ctx_, " 1001 "));
    QVERIFY(!DoctorHasBill(*ctx_, "1002"));
    QVERIFY(!DoctorHasBill(*ctx_, "1007"));
    QCOMPARE(GetARCode(*ctx_, " DR ", "DR", "1"), QString("4100-DR"));
    // Here a Null code and a missing row give the same empty text, unlike the doctor's rate, where
    // the Null throws.
    QCOMPARE(GetARCode(*ctx_, "PH", "OR", "3"), QString());
    QCOMPARE(GetARCode(*ctx_, "PH", "DR", "1"), QString());
    QCOMPARE(GetORSection(*ctx_, "D001"), QString("OB"));
    QCOMPARE(GetORSection(*ctx_, "D002"), QString());
    // This item has a section stored under OR, but the lookup searches the DR items only and so
    // finds nothing.
    QCOMPARE(GetORSection(*ctx_, "O001"), QString());
    QCOMPARE(GetInventoryType(*ctx_, " 21 "), QString("C"));
    QCOMPARE(GetInventoryType(*ctx_, "20"), QString());
    QCOMPARE(GetInventoryType(*ctx_, "99"), QString());
    // The class is worked out from the stay. The admission lies in PV-202, class C, and gets 8800,
    // while the visit has no room and gets the class A rate of 6400. A procedure without a rate
    // gives zero.
    QCOMPARE(GetProcedureRUV(*ctx_, " 2612003 ", "D001"), db::Money::whole(8800));
    QCOMPARE(GetProcedureRUV(*ctx_, "2612101B", "D001"), db::Money::whole(6400));
    QCOMPARE(GetProcedureRUV(*ctx_, "2612003", "D002"), db::Money());
    QCOMPARE(GetProcedureRUV(*ctx_, "2612003", "D003").text(), QString("876543210987.0031"));
  }

  // A row counts if its department, once trimmed, is DR or the one named by the parameter. If the
  // parameter is not set it reads as empty, and then a row with an empty department matches as
  // well, so callers should not leave blank rows in the grid.
  void doctorRevenueInTheGrid_data() {
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QStringList>("departments");
    QTest::addColumn<bool>("expected");
    QTest::newRow("DR row") << "" << QStringList{"PH", " DR "} << true;
    QTest::newRow("no doctor's department") << "OR" << QStringList{"PH", "CS"} << false;
    QTest::newRow("parameter's department") << "OR" << QStringList{"PH", "OR"} << true;
    QTest::newRow("empty parameter matches an empty row") << "" << QStringList{"PH", ""} << true;
    QTest::newRow("heading row is not a row") << "" << QStringList{} << false;
  }
  void doctorRevenueInTheGrid() {
    QFETCH(QString, parameter);
    QFETCH(QStringList, departments);
    QFETCH(bool, expected);
    if (!parameter.isEmpty()) setParameter("DRRevenueForRequestingDoctor", parameter);
    ui::FlexGrid grid;
    grid.setCols(4);
    // Row 0 is the heading, so the departments start at row 1 in column 1. The heading is given
    // the text DR on purpose: with an empty list it is the only row, and a search that began at
    // row 0 would wrongly find a match.
    grid.setRows(1 + int(departments.size()));
    grid.setTextMatrix(0, 1, "DR");  // a heading that reads like a department
    for (int i = 0; i < departments.size(); ++i) grid.setTextMatrix(i + 1, 1, departments[i]);
    QCOMPARE(GridHasDoctorRevenue(*ctx_, grid), expected);
  }
};
STATION_TEST(RateLookupsTest);
#include "RateLookupsTest.moc"
