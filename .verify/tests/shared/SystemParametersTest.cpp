/*
 * Checks how rows of the setup table become the station's parameters. The tests write rows with
 * setup(), read them with load(), and then ask by a named accessor or by property name through
 * flag() and text(). Two kinds of parameter follow different rules: flags react to exact values,
 * while texts take over what is not empty. Each load starts again from the defaults, so the result
 * depends only on the rows present at that moment and on their order.
 */
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "TestStation.h"

#include <QSet>
#include <QTest>
#include <stdexcept>

class SystemParametersTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  void setup(const QString& field, const QVariant& value, int status = 1) {
    // The values are bound as parameters, so an invalid QVariant reaches the table as Null. The
    // status defaults to 1, the one value whose rows are loaded.
    ctx_->connection().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, ?)",
                               {field, value, status});
  }
  // Returns a reference to the context's own parameters, not a copy. A later load therefore
  // changes what an earlier reference shows.
  const SystemParameters& load() {
    ctx_->Parameters.LoadParameters(*ctx_);
    return ctx_->Parameters;
  }

 private slots:
  void init() { setUpStation(); }
  void cleanup() { tearDownStation(); }

  void tableHoldsEachSetupNameOnce() {
    // Sets keep each name once, so a name used twice in a table of 65 definitions would bring the
    // size down to 64.
    QSet<QString> properties, fields;
    for (const SystemParameters::Definition& d : SystemParameters::definitions()) {
      properties << d.property;
      fields << d.field;
    }
    QCOMPARE(properties.size(), 65);
    QCOMPARE(fields.size(), 65);
  }

  void emptyTableGivesTheDefaults() {
    const SystemParameters& p = load();
    QVERIFY(p.ClinicalAssessmentRateByAccomodation());
    QCOMPARE(p.ClinicalAssessmentRate(), QString("A"));
    for (const SystemParameters::Definition& d : SystemParameters::definitions()) {
      // These two are the only parameters whose default is not off or empty, and both are checked
      // above.
      if (d.property == "ClinicalAssessmentRateByAccomodation" || d.property == "ClinicalAssessmentRate") continue;
      // The kind has to be asked first, because flag() and text() throw for a property of the
      // other kind.
      if (d.isFlag())
        QVERIFY2(!p.flag(d.property), qPrintable(d.property));
      else
        QVERIFY2(p.text(d.property).isEmpty(), qPrintable(d.property));
    }
  }

  // Setup names and property names do not follow one rule: some lose a prefix, some gain one and
  // some are spelled differently. The pairs therefore have to be listed and cannot be worked out
  // from each other. Keep the spelling of both as it is, including DontRequirePHICCOde.
  void setupNamesReachTheirProperties_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("isFlag");
    QTest::newRow("DR prefix dropped") << "DRShowCF4"
                                       << "ShowCF4" << true;
    QTest::newRow("OR prefix, code spelled differently") << "ORDontRequirePHICCode"
                                                         << "DontRequirePHICCOde" << true;
    QTest::newRow("server name") << "TestServerIP"
                                 << "TestServer" << false;
    QTest::newRow("slip format") << "CSlipFormat"
                                 << "NewCSlipFormat" << false;
    QTest::newRow("CF4 start") << "CF4RequireStart"
                               << "RequireCF4Start" << false;
    QTest::newRow("rate I") << "DRRateIforER"
                            << "RateIforER" << true;
    QTest::newRow("cash assessment") << "DREnableCashAssessmentForAll"
                                     << "EnableCashAssessmentForAll" << true;
    QTest::newRow("last of the table") << "NurseShowRoute"
                                       << "NurseShowRoute" << true;
  }
  void setupNamesReachTheirProperties() {
    QFETCH(QString, field);
    QFETCH(QString, property);
    QFETCH(bool, isFlag);
    // The value 1 serves both kinds: it switches a flag on, and as a text it comes back unchanged.
    setup(field, "1");
    const SystemParameters& p = load();
    if (isFlag)
      QVERIFY(p.flag(property));
    else
      QCOMPARE(p.text(property), QString("1"));
  }

  // The value is compared as text, with no trimming and no conversion to a number. That is why 01
  // and a 1 after a blank stay off although both would convert to 1.
  void onlyExactlyOneSwitchesAFlagOn_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << QVariant("1") << true;
    QTest::newRow("Y") << QVariant("Y") << false;
    QTest::newRow("True") << QVariant("True") << false;
    QTest::newRow("01") << QVariant("01") << false;
    QTest::newRow("leading blank") << QVariant(" 1") << false;
    QTest::newRow("0") << QVariant("0") << false;
    QTest::newRow("Null") << QVariant() << false;
  }
  void onlyExactlyOneSwitchesAFlagOn() {
    QFETCH(QVariant, value);
    QFETCH(bool, on);
    setup("DRShowCF4", value);
    QCOMPARE(load().ShowCF4(), on);
  }

  // Letter case and blanks count in setup names too. A row that misses by one blank is skipped
  // without an error, and the flag keeps its default.
  void setupNameMatchesExactly_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("on");
    QTest::newRow("exact") << "DRShowCF4" << true;
    QTest::newRow("lower case") << "drshowcf4" << false;
    QTest::newRow("trailing blank") << "DRShowCF4 " << false;
    QTest::newRow("leading blank") << " DRShowCF4" << false;
    QTest::newRow("property name instead of setup name") << "ShowCF4" << false;
  }
  void setupNameMatchesExactly() {
    QFETCH(QString, field);
    QFETCH(bool, on);
    setup(field, "1");
    QCOMPARE(load().ShowCF4(), on);
  }

  // This flag starts on and a row can only clear it. With 0 then 1, the first row clears it and
  // the second does not set it again, so the result is off. N is not 0 and leaves it on.
  void defaultOnFlagIsClearedOnlyByZero_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("on");
    QTest::newRow("no row") << QStringList{} << true;
    QTest::newRow("1") << QStringList{"1"} << true;
    QTest::newRow("0") << QStringList{"0"} << false;
    QTest::newRow("N") << QStringList{"N"} << true;
    QTest::newRow("0 then 1: cleared stays cleared") << QStringList{"0", "1"} << false;
  }
  void defaultOnFlagIsClearedOnlyByZero() {
    QFETCH(QStringList, values);
    QFETCH(bool, on);
    for (const QString& v : values) setup("DRClinicalAssessmentRateByAccomodation", v);
    QCOMPARE(load().ClinicalAssessmentRateByAccomodation(), on);
  }

  void textRowsCombineInServerOrder_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("format");
    QTest::newRow("text then empty: the text stays") << QStringList{"C-######", ""} << "C-######";
    QTest::newRow("two texts: the later wins") << QStringList{"C-######", "CS######"} << "CS######";
    // QString() is a null string while "" is only empty. The test body relies on that difference
    // to store Null for the one and empty text for the other.
    QTest::newRow("Null keeps the text") << QStringList{"C-######", QString()} << "C-######";
  }
  void textRowsCombineInServerOrder() {
    QFETCH(QStringList, values);
    QFETCH(QString, format);
    for (const QString& v : values) setup("CSlipFormat", v.isNull() ? QVariant() : QVariant(v));
    QCOMPARE(load().NewCSlipFormat(), format);
  }

  // Both orders are tried, 1 then 0 and 0 then 1. A flag that starts off is only ever switched on
  // by a row, so a later 0 does not take it back.
  void anyRowWithOneSwitchesAFlagOn() {
    setup("FifteenCSlipFormat", "1");
    setup("FifteenCSlipFormat", "0");
    setup("DRShowCF4", "0");
    setup("DRShowCF4", "1");
    QVERIFY(load().FifteenCSlipFormat());
    QVERIFY(ctx_->Parameters.ShowCF4());
  }

  void textsKeepTheirDefaultUnlessGiven() {
    setup("DRClinicalAssessmentRate", "");
    setup("DRDefaultDosage", "1 tab bid");
    const SystemParameters& p = load();
    QCOMPARE(p.ClinicalAssessmentRate(), QString("A"));
    // This text is turned into capitals while loading: 1 tab bid is read back as 1 TAB BID.
    QCOMPARE(p.DefaultDosage(), QString("1 TAB BID"));
    setup("DRClinicalAssessmentRate", "C");
    // The empty row from above is still in the table. It is passed over, and the later C replaces
    // the default A.
    QCOMPARE(load().ClinicalAssessmentRate(), QString("C"));
  }

  void inactiveRowsAreNeverSeen_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("status 0") << 0;
    QTest::newRow("status 2") << 2;
  }
  void inactiveRowsAreNeverSeen() {
    QFETCH(int, status);
    // The three rows cover the three ways a value could leak in: switching a flag on, clearing the
    // flag that starts on, and replacing a default text.
    setup("DRShowCF4", "1", status);
    setup("DRClinicalAssessmentRateByAccomodation", "0", status);
    setup("DRClinicalAssessmentRate", "E", status);
    const SystemParameters& p = load();
    QVERIFY(!p.ShowCF4());
    QVERIFY(p.ClinicalAssessmentRateByAccomodation());
    QCOMPARE(p.ClinicalAssessmentRate(), QString("A"));
  }

  void eachLoadStartsFromTheDefaults() {
    setup("DRShowCF4", "1");
    setup("DRDefaultDosage", "2 CAPS");
    QVERIFY(load().ShowCF4());
    // With the table empty, nothing could overwrite the values of the first load. They go away
    // only because loading resets everything first.
    ctx_->connection().execute("DELETE STATION..tbNurseSetup");
    const SystemParameters& p = load();
    QVERIFY(!p.ShowCF4());
    QVERIFY(p.DefaultDosage().isEmpty());
  }

  void failedLoadKeepsTheDefaultsAndPassesTheError() {
    setup("DRShowCF4", "1");
    // The flag has to be on before the table is dropped. Only then does finding it off show that
    // the reset comes before the read, and that a failed load leaves defaults rather than old
    // values.
    QVERIFY(load().ShowCF4());
    ctx_->connection().execute("DROP TABLE STATION..tbNurseSetup");
    QVERIFY_THROWS_EXCEPTION(std::exception, ctx_->Parameters.LoadParameters(*ctx_));
    QVERIFY(!ctx_->Parameters.ShowCF4());
    QVERIFY(ctx_->Parameters.ClinicalAssessmentRateByAccomodation());
  }

  void askingByAnUnknownNameIsAnError() {
    const SystemParameters& p = load();
    // ShowCf4 differs from the real name only in one letter's case. The next two names exist but
    // are asked for as the wrong kind, which is refused in the same way instead of giving an empty
    // text or false.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, p.flag("ShowCf4"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, p.text("ShowCF4"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, p.flag("NewCSlipFormat"));
  }
};
STATION_TEST(SystemParametersTest);
#include "SystemParametersTest.moc"
