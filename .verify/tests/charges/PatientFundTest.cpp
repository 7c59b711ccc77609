// The patient fund (CDF): the statement lines of billing rows, the five
// figures, the post-charges window's CDF button and the viewer.
#include "ChargeFixture.h"
#include "PatientFund.h"
#include "StationContext.h"
#include "TestRegistry.h"

#include <QPushButton>

using charges::CdfFigures;
using charges::CdfLine;
using charges::CdfTransaction;
using db::Money;

// CdfLine cells travel as QVariant between addColumn and QFETCH, so the type has to be known to
// the meta-type system. The macro must stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(charges::CdfLine)

namespace {

// Builds a billing row from just the fields a case needs. The hemorequest flag is wrapped in a
// QVariant, and the amount counts whole units, not cents.
CdfTransaction row(const QString& code, const QString& item = QString(), const QString& drCr = QString(),
                   const QString& lgrp = QString(), const QString& location = QString(), int hemo = 0,
                   qint64 amount = 0) {
  // The braces fill CdfTransaction by position. Five of the seven values are QStrings, so swapping
  // two of them still compiles and shows up only as a wrong line.
  return {code, item, drCr, lgrp, location, QVariant(hemo), Money::whole(amount)};
}

// The order must match the expected lists in figures_data: hospital bill, fund total, paid,
// balance, net bill. text() gives the plain number, such as 7500, where the viewer shows 7,500.00.
QStringList texts(const CdfFigures& f) {
  return {f.HospBill.text(), f.TotalCDF.text(), f.PaidCDF.text(), f.CDFBalance.text(), f.NetHospBill.text()};
}

}  // namespace

// The first tests feed hand-made rows to the classification and the arithmetic. The later ones
// open a charge window through ChargeFixture and read the same figures back from its button and
// its viewer. Each of those builds its own fixture and relies on it starting from the same demo
// rows, because one test drops a fund table and others add grants.
class PatientFundTest : public QObject {
  Q_OBJECT

 private slots:
  // (code, item, DrCr, LGRP, location, hemorequest) -> line.
  void classification_data() {
    // The values streamed into a row fill these columns in order, and QFETCH finds them again by
    // name and type. A renamed column has to be renamed in classification() as well.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("drCr");
    QTest::addColumn<QString>("lgrp");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("hemo");
    QTest::addColumn<CdfLine>("line");
    QTest::newRow("room rate") << "RA"
                               << ""
                               << ""
                               << ""
                               << "" << 0 << CdfLine::X1;
    // The stored code is trimmed and upper-cased before it is matched. Location 20 leaves the row
    // on the pharmacy line X2, while the locations in the next cases move it elsewhere.
    QTest::newRow("pharmacy stored as ' ph '") << " ph "
                                               << ""
                                               << ""
                                               << ""
                                               << "20" << 0 << CdfLine::X2;
    QTest::newRow("pharmacy of location 103") << "PH"
                                              << ""
                                              << ""
                                              << ""
                                              << "103" << 0 << CdfLine::X4;
    // PC counts as pharmacy like PH. The blank before 109 must not hide the location, so the
    // location is trimmed before it is compared.
    QTest::newRow("pharmacy of location 109") << "PC"
                                              << ""
                                              << ""
                                              << ""
                                              << " 109" << 0 << CdfLine::X8;
    // Here X2 is a billing code, not the statement line of the same name: a pharmacy code at
    // location 113 ends on line Y5.
    QTest::newRow("pharmacy of location 113") << "X2"
                                              << ""
                                              << ""
                                              << ""
                                              << "113" << 0 << CdfLine::Y5;
    // Type P does not turn this row into MD. The code is a known one, so its location decides, and
    // the DrCr type counts only for codes without a rule of their own.
    QTest::newRow("pharmacy of location 114") << "PH"
                                              << ""
                                              << "P"
                                              << ""
                                              << "114" << 0 << CdfLine::Other;
    // Location 21 keeps the supply line X3. The following cases cover locations that redirect
    // supplies, so the result does not hold for every location.
    QTest::newRow("supply of any location") << "CS"
                                            << ""
                                            << ""
                                            << ""
                                            << "21" << 0 << CdfLine::X3;
    QTest::newRow("supply of location 36") << "NS"
                                           << ""
                                           << ""
                                           << ""
                                           << "36" << 0 << CdfLine::X4;
    QTest::newRow("supply of location 41") << "CC"
                                           << ""
                                           << ""
                                           << ""
                                           << "41" << 0 << CdfLine::X7;
    // X3 is again a billing code that happens to share its name with a line. At location 43 it
    // goes to X8, the line x-rays use.
    QTest::newRow("supply of location 43") << "X3"
                                           << ""
                                           << ""
                                           << ""
                                           << "43" << 0 << CdfLine::X8;
    QTest::newRow("supply of location 31") << "CS"
                                           << ""
                                           << ""
                                           << ""
                                           << "31" << 0 << CdfLine::Y5;
    // Read together with the next case: the two rows differ only in the hemorequest flag. Without
    // it, supplies of location 22 go to Other; with it, they go to X7, the line of dialysis.
    QTest::newRow("supply of location 22") << "CS"
                                           << ""
                                           << ""
                                           << ""
                                           << "22" << 0 << CdfLine::Other;
    QTest::newRow("blood request of location 22") << "CS"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "22" << 1 << CdfLine::X7;
    QTest::newRow("operating room") << "OR"
                                    << ""
                                    << ""
                                    << ""
                                    << "" << 0 << CdfLine::X4;
    QTest::newRow("dialysis") << "di"
                              << ""
                              << ""
                              << ""
                              << "" << 0 << CdfLine::X7;
    QTest::newRow("x-ray") << "XR"
                           << ""
                           << ""
                           << ""
                           << "" << 0 << CdfLine::X8;
    QTest::newRow("nuclear") << "NU"
                             << ""
                             << ""
                             << ""
                             << "" << 0 << CdfLine::X9;
    QTest::newRow("laboratory") << "LB"
                                << ""
                                << ""
                                << ""
                                << "" << 0 << CdfLine::Y1;
    QTest::newRow("rehabilitation") << "PT"
                                    << ""
                                    << ""
                                    << ""
                                    << "" << 0 << CdfLine::Y2;
    QTest::newRow("neurology") << "NE"
                               << ""
                               << ""
                               << ""
                               << "" << 0 << CdfLine::Y3;
    QTest::newRow("heart station") << "HS"
                                   << ""
                                   << ""
                                   << ""
                                   << "" << 0 << CdfLine::Y4;
    QTest::newRow("pulmonary") << "PA"
                               << ""
                               << ""
                               << ""
                               << "" << 0 << CdfLine::Y5;
    QTest::newRow("pain clinic") << "PN"
                                 << ""
                                 << ""
                                 << ""
                                 << "" << 0 << CdfLine::Y6;
    QTest::newRow("doctors") << "MD"
                             << ""
                             << ""
                             << ""
                             << "" << 0 << CdfLine::MD;
    // The item is normalized like the code, so "ss3 " matches SS3 and selects Z3.
    QTest::newRow("social service SS3") << "SS"
                                        << "ss3 "
                                        << ""
                                        << ""
                                        << "" << 0 << CdfLine::Z3;
    // An SS row with an unmatched item gives None, not Other, and its type P does not make it MD.
    // The SS branch ends the search even when no item fits.
    QTest::newRow("social service of no kind") << "SS"
                                               << "SS9"
                                               << "P"
                                               << ""
                                               << "" << 0 << CdfLine::None;
    QTest::newRow("payment") << "PY"
                             << ""
                             << ""
                             << ""
                             << "" << 0 << CdfLine::Z5;
    QTest::newRow("discount") << "CD"
                              << ""
                              << ""
                              << ""
                              << "" << 0 << CdfLine::Z6;
    QTest::newRow("promissory note") << "PP"
                                     << ""
                                     << ""
                                     << ""
                                     << "" << 0 << CdfLine::Z7;
    QTest::newRow("quick fund") << "QF"
                                << ""
                                << ""
                                << ""
                                << "" << 0 << CdfLine::Z8;
    QTest::newRow("fund") << "CP"
                          << ""
                          << ""
                          << ""
                          << "" << 0 << CdfLine::CP;
    // For a code without its own rule the item is tested before the type. SS2 therefore wins with
    // Z2, although type P alone would give MD as in the next case.
    QTest::newRow("unnamed code with SS2 even when P") << "DR"
                                                       << "SS2"
                                                       << "P"
                                                       << ""
                                                       << "" << 0 << CdfLine::Z2;
    // The lower-case p still counts as type P, and group S does not interfere.
    QTest::newRow("unnamed code of type P") << "DR"
                                            << "D001"
                                            << "p"
                                            << "S"
                                            << "" << 0 << CdfLine::MD;
    // The group is consulted when the type is not P: group D, here in lower case, puts the row
    // with the discounts on Z6.
    QTest::newRow("unnamed code of group D") << "EQ"
                                             << ""
                                             << "C"
                                             << "d"
                                             << "" << 0 << CdfLine::Z6;
    // Neither item, type nor group matches, which leaves the fallback line Other.
    QTest::newRow("unnamed code otherwise") << "EQ"
                                            << ""
                                            << "C"
                                            << "S"
                                            << "" << 0 << CdfLine::Other;
  }
  void classification() {
    QFETCH(QString, code);
    QFETCH(QString, item);
    QFETCH(QString, drCr);
    QFETCH(QString, lgrp);
    QFETCH(QString, location);
    QFETCH(int, hemo);
    QFETCH(CdfLine, line);
    // The amount stays at its default of zero, so a case can depend only on the six descriptive
    // fields.
    QCOMPARE(charges::ClassifyTransaction(row(code, item, drCr, lgrp, location, hemo)), line);
  }

  void normalizeCode() {
    QCOMPARE(charges::NormalizeCode("  ph "), QString("PH"));
    // Upper-casing has to cover letters outside ASCII: Ñ stays whole while the b after it changes.
    QCOMPARE(charges::NormalizeCode("Ñb"), QString("ÑB"));
    // A null string must pass through harmlessly. QString compares null and empty as equal, so
    // either result satisfies this.
    QCOMPARE(charges::NormalizeCode(QString()), QString());
  }

  // (charges, deductions, CP line, fund total, used) -> hospital bill, total, paid, balance, net bill.
  void figures_data() {
    QTest::addColumn<qint64>("charges");
    QTest::addColumn<qint64>("deductions");
    QTest::addColumn<qint64>("cp");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("used");
    QTest::addColumn<QStringList>("figures");
    // The deduction's size is taken off whatever its sign: 10,000 less 2,500 gives 7,500 here and
    // in the next case.
    QTest::newRow("negative deductions") << qint64(10000) << qint64(-2500) << qint64(0) << qint64(0) << qint64(0)
                                         << QStringList{"7500", "0", "0", "0", "7500"};
    QTest::newRow("positive deductions") << qint64(10000) << qint64(2500) << qint64(0) << qint64(0) << qint64(0)
                                         << QStringList{"7500", "0", "0", "0", "7500"};
    // The fund line is negative, so the 1,000 used is added as a negative: paid is -3,000 - 1,000
    // = -4,000. The balance takes the size of paid off the total, 5,000 - 4,000 = 1,000. The net
    // bill is hospital bill less total less signed paid: -3,000 - 5,000 + 4,000 = -4,000.
    QTest::newRow("used amount takes the fund line's sign")
        << qint64(0) << qint64(0) << qint64(-3000) << qint64(5000) << qint64(1000)
        << QStringList{"-3000", "5000", "-4000", "1000", "-4000"};
    // A fund line of zero has no negative sign to copy, so paid becomes +1,000. With no grant the
    // balance falls to -1,000, and the net bill is 0 - 0 - 1,000.
    QTest::newRow("used amount on an empty fund line")
        << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(1000)
        << QStringList{"0", "0", "1000", "-1000", "-1000"};
    // A used amount below zero is ignored rather than subtracted: paid stays at -3,000, the
    // balance is 5,000 - 3,000 = 2,000, and the net bill is -3,000 - 5,000 + 3,000 = -5,000.
    QTest::newRow("nothing used changes nothing")
        << qint64(0) << qint64(0) << qint64(-3000) << qint64(5000) << qint64(-50)
        << QStringList{"-3000", "5000", "-3000", "2000", "-5000"};
    // The balance is not held at zero: 2,500 - 5,000 = -2,500. The net bill is -4,000 - 2,500 +
    // 5,000 = -1,500.
    QTest::newRow("a credit larger than the fund overdraws it")
        << qint64(0) << qint64(0) << qint64(-4000) << qint64(2500) << qint64(1000)
        << QStringList{"-4000", "2500", "-5000", "-2500", "-1500"};
    // The fund line's size reduces the hospital bill, 8,000 - 5,000 = 3,000. Paid keeps its
    // positive sign here, so the net bill is 3,000 - 5,000 - 5,000 = -7,000.
    QTest::newRow("fund spent") << qint64(8000) << qint64(0) << qint64(5000) << qint64(5000) << qint64(0)
                                << QStringList{"3000", "5000", "5000", "0", "-7000"};
  }
  void figures() {
    QFETCH(qint64, charges);
    QFETCH(qint64, deductions);
    QFETCH(qint64, cp);
    QFETCH(qint64, total);
    QFETCH(qint64, used);
    QFETCH(QStringList, figures);
    // One row per group feeds the figures: OR for charges, PY for deductions, CP for the fund. The
    // SS7 row of 99,999 is a decoy that must reach none of the five, and its size would make a
    // leak obvious.
    std::vector<CdfTransaction> rows{row("OR", "", "", "", "", 0, charges), row("PY", "", "", "", "", 0, deductions),
                                     row("CP", "", "", "", "", 0, cp), row("SS", "SS7", "", "", "", 0, 99999)};
    QCOMPARE(texts(charges::FundFigures(rows, Money::whole(total), Money::whole(used))), figures);
  }

  void amountText_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("grouped") << "1234.5"
                             << "1,234.50";
    // Negative amounts are shown in parentheses instead of with a minus sign, and keep their
    // thousands separator.
    QTest::newRow("negative") << "-1234.5"
                              << "(1,234.50)";
    // Zero is printed as 0.00 and not left blank.
    QTest::newRow("zero") << "0"
                          << "0.00";
    QTest::newRow("below one") << "0.25"
                               << "0.25";
  }
  void amountText() {
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(charges::CdfAmountText(Money::leading(value)), text);
  }

  // The demo patient with a fund: charges of 5,000, PhilHealth -1,500 and the fund's line -1,000;
  // grants of 5,000 and 2,500; 1,000 used.
  void windowOfAPatientWithAFund() {
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041208", "2612008");
    // click() does nothing on a disabled button, so this check has to hold before the viewer can
    // be expected to open.
    QVERIFY(w.cmdCDF->isEnabled());
    QStringList shown;
    testsupport::onDialog("frmCdfViewing", [&](QDialog& d) {
      // The cast is unchecked. It relies on the name given to onDialog belonging to a
      // frmCdfViewing.
      auto& viewer = static_cast<charges::frmCdfViewing&>(d);
      shown = QStringList{viewer.txtHospBill->text(), viewer.txtTotalCDF->text(), viewer.txtPaidCDF->text(),
                          viewer.txtCDFBalance->text(), viewer.txtNetHospBill->text()};
      viewer.cmdClose->click();
      // Closing through the viewer's own button sets the result, which is handed on instead of a
      // value made up by the test.
      return viewer.result();
    });
    // The handler is registered before this click because the viewer's texts are read while it is
    // open, and the comparison follows directly after.
    w.cmdCDF->click();
    // The 2,000 paid from the fund leave 5,500 of its 7,500.
    QCOMPARE(shown, (QStringList{"2,500.00", "7,500.00", "(2,000.00)", "5,500.00", "(3,000.00)"}));
  }

  // (patient, fund rows) -> button enabled.
  void buttonFollowsTheBalance_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    // The two amounts are texts so that an empty one can mean that no row is inserted, which
    // differs from a row of zero.
    QTest::addColumn<QString>("fund");
    QTest::addColumn<QString>("used");
    QTest::addColumn<bool>("enabled");
    // Use without a grant leaves a negative balance, 0 - 1,000, and the button must stay off just
    // as it does for a balance of exactly zero in the next case.
    QTest::newRow("no fund, something used") << "0041201"
                                             << "2612001"
                                             << ""
                                             << "1000" << false;
    QTest::newRow("fund spent") << "0041201"
                                << "2612001"
                                << "1000"
                                << "1000" << false;
    // The grant exceeds the use by 750; any balance above zero is enough to enable the button.
    QTest::newRow("fund left") << "0041201"
                               << "2612001"
                               << "1000"
                               << "250" << true;
    QTest::newRow("visit with a fund") << "0041214"
                                       << "2612102B"
                                       << "1000"
                                       << "" << true;
  }
  void buttonFollowsTheBalance() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, fund);
    QFETCH(QString, used);
    QFETCH(bool, enabled);
    ChargeFixture f;
    // The fund rows must be in place before open(), since the button state is settled while the
    // window opens.
    if (!fund.isEmpty())
      f.run("INSERT INTO BILLING..tbParsCDFTransaction (HospNum, Amount) VALUES (?, ?)", {hospNum, fund});
    if (!used.isEmpty())
      f.run("INSERT INTO BILLING..tbParsCDFUtilized (HospNum, Amount) VALUES (?, ?)", {hospNum, used});
    CdfFigures figures;
    f.open(hospNum, idNum);
    QCOMPARE(f.window->cmdCDF->isEnabled(), enabled);
    // The function's own answer has to agree with the button. It takes the stay number before the
    // hospital number, the reverse of open(); both are QStrings, so a swap would compile.
    QCOMPARE(charges::ComputeCDF(f.context, idNum, hospNum, figures), enabled);
  }

  // A fund that cannot be read: the standard error, the button off, the window open.
  void failureLeavesTheButtonOff() {
    ChargeFixture f;
    // The table goes before the window opens, so the read fails during opening and not at a later
    // click.
    f.run("DROP TABLE BILLING..tbParsCDFTransaction");
    charges::frmCharge& w = f.open("0041208", "2612008");
    QVERIFY(!w.cmdCDF->isEnabled());
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QVERIFY(w.isVisible());
    // The grid still has its two rows, which shows that the failed fund read did not cut short the
    // rest of the opening.
    QCOMPARE(f.grid().rows(), 2);
  }

  // Each window shows the fund of its own patient.
  void viewerShowsTheWindowsOwnFigures() {
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041208", "2612008");
    CdfFigures other;
    f.run("INSERT INTO BILLING..tbParsCDFTransaction (HospNum, Amount) VALUES ('0041201', 300)");
    // Computing another patient's fund in the same context, after the window opened, would
    // overwrite any figures the two shared. The viewer must still show 7,500.00 and not the 300
    // granted here.
    QVERIFY(charges::ComputeCDF(f.context, "2612001", "0041201", other));
    QString total;
    testsupport::onDialog("frmCdfViewing", [&](QDialog& d) {
      total = static_cast<charges::frmCdfViewing&>(d).txtTotalCDF->text();
      return int(QDialog::Accepted);
    });
    w.cmdCDF->click();
    QCOMPARE(total, QString("7,500.00"));
  }

  // Opened again for a patient without a fund: the button follows that patient.
  void reopenedWindowTakesThePatientsFund() {
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041208", "2612008");
    // Proves the button was on at first, so that finding it off at the end is a real change.
    QVERIFY(w.cmdCDF->isEnabled());
    WindowArgs args;
    args.patient = LoadChartPatient(f.context, "0041201", "2612001");
    w.takeArgs(args);
    // Confirms that the window took over the new patient; otherwise a disabled button could merely
    // mean that loading failed.
    QCOMPARE(w.txtId->text(), QString("2612001"));
    QVERIFY(!w.cmdCDF->isEnabled());
  }
};

// Registers the class with the test runner. The moc include after it is needed because a Q_OBJECT
// class is declared in a .cpp file.
STATION_TEST(PatientFundTest);
#include "PatientFundTest.moc"
