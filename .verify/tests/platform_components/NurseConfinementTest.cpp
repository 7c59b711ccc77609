// The confinement components: a patient's admissions and visits up to a date,
// newest first, with their dates as the lists show them; what one stay was
// given and examined with.
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "components/NursingActivities.h"
#include "db/DbError.h"

#include <QTest>

namespace {

// "number|admitted|discharged|room" of every row.
QStringList rows(db::Recordset r) {
  QStringList listed;
  // Fields are fetched by name, so these names, "Admision" included, must stay letter for letter
  // as the record set has them.
  for (; !r.eof(); r.moveNext())
    listed << QStringList{r.text("Admision No."), r.text("Admision Date/Time"), r.text("Discharged Date/Time"),
                          r.text("Room")}
                  .join('|');
  return listed;
}

// Every row's fields joined by "|", Null as "(null)".
QStringList joined(db::Recordset r) {
  QStringList listed;
  for (; !r.eof(); r.moveNext()) {
    QStringList fields;
    // Fields are taken by position, so the expected rows also fix the order of the columns. Null
    // is written out because its text would otherwise be empty and look like an empty field.
    for (int i = 0; i < r.fieldCount(); ++i)
      fields << (r.field(i).isNull() ? QString("(null)") : r.field(i).toString());
    listed << fields.join('|');
  }
  return listed;
}

}  // namespace

class NurseConfinementTest : public QObject {
  Q_OBJECT

 private slots:
  void theStaysUpToTheDateNewestFirst_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("expected");
    // Nothing stands between the two bars because this stay has no discharge yet; it must be
    // listed all the same.
    const QString admission = "2612001|12/10/2026 10:15:00 PM||LR-1";
    const QString visit = "2612103B|12/03/2026 10:00:00 AM|12/03/2026 11:30:00 AM|ER/OPD";
    // The limit includes its own minute: a stay admitted exactly then is listed.
    QTest::newRow("the admission's own time") << "12/10/2026 10:15:00 PM" << QStringList{admission, visit};
    // A date without a time covers its whole day. Read as midnight it would fall before the 10:15
    // PM admission, and only the visit would be listed.
    QTest::newRow("its day alone") << "12/10/2026" << QStringList{admission, visit};
    // Where a time is given it counts to the minute: 10:14 PM leaves out the admission of 10:15
    // PM.
    QTest::newRow("a minute before it") << "12/10/2026 10:14:00 PM" << QStringList{visit};
    QTest::newRow("before every stay") << "12/02/2026" << QStringList{};
  }
  void theStaysUpToTheDateNewestFirst() {
    QFETCH(QString, date);
    QFETCH(QStringList, expected);
    testsupport::TestDatabase db(true);
    components::NurseConfinement confinement;
    // Locals are destroyed in reverse order, so the record set goes before the database it was
    // read from. Keep db declared first.
    const db::Recordset found = confinement.GetConfinementPeriod(db.connection(), "0041201", date);
    QCOMPARE(rows(found), expected);
    QCOMPARE(found.recordCount(), expected.size());
  }

  void anUnreadableDateIsAnError() {
    testsupport::TestDatabase db(true);
    components::NurseConfinement confinement;
    // There is no month 13 and no day 45. An empty result would look like a patient without stays,
    // so the call must throw.
    QVERIFY_THROWS_EXCEPTION(db::DbError, confinement.GetConfinementPeriod(db.connection(), "0041201", "13/45/2026"));
  }

  // Medicines come from the pharmacy's stock card only (gloves from central
  // supply stay out); each radiology kind reads its own table, verified results
  // only, and the CT kind is not the ultrasound one again.
  void theResultsOfAStayByKind_data() {
    // Kind "1" is medicines, "2" X-ray, "3" ultrasound and "4" CT. Medicine rows run time, name,
    // dosage, quantity; the rows of the other kinds run examination, time, result text.
    QTest::addColumn<QString>("stay");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("expected");
    // Both medicines carry the same time, but only the first has a dosage. The one without must
    // still be listed, with its dosage left Null.
    QTest::newRow("medicines with and without a dosage")
        << "2612103B"
        << "1"
        << QStringList{"12/03/2026 10:40:00 AM|FERROUS SULFATE 325 MG TABLET|ONCE A DAY|30",
                       "12/03/2026 10:40:00 AM|PARACETAMOL 500 MG TABLET|(null)|10"};
    // The whole list is compared, so the return must not show up as a row of its own.
    QTest::newRow("medicines of a stay with a return")
        << "2612003"
        << "1"
        << QStringList{"12/09/2026 05:10:00 PM|CEFAZOLIN 1 G VIAL|(null)|2",
                       "12/09/2026 05:12:00 PM|OXYTOCIN 10 IU AMPULE|(null)|3"};
    // The same stay has an ultrasound result under kind "3", so the empty list also shows that no
    // other kind's rows slip in.
    QTest::newRow("an X-ray not yet verified") << "2612103B"
                                               << "2" << QStringList{};
    // Blanks around the stay number are ignored: this is the stay 2612103B of the rows above.
    QTest::newRow("ultrasound")
        << " 2612103B "
        << "3"
        << QStringList{
               "PELVIC ULTRASOUND|12/03/2026 10:20:00 AM|Single live intrauterine pregnancy, 38 weeks by "
               "biometry. Placenta posterior, grade II. Amniotic fluid adequate."};
    // Results come oldest first, 12/09 before 12/12, the reverse of the list of stays. The line
    // break before IMPRESSION has to survive as it is.
    QTest::newRow("X-ray") << "2612003"
                           << "2"
                           << QStringList{
                                  "CHEST PA|12/09/2026 04:00:00 PM|Lungs are clear. Cardiac size within "
                                  "normal limits.",
                                  "ABDOMEN SUPINE AND UPRIGHT|12/12/2026 08:00:00 AM|Supine and upright views of the "
                                  "abdomen. Mildly distended small bowel loops in the left upper and mid abdomen, with "
                                  "a few short air-fluid levels on the upright view. Gas is seen in the colon down to "
                                  "the rectum. No free air under the hemidiaphragms. Skin staples project over the "
                                  "lower abdomen; the post-partum uterus is enlarged.\nIMPRESSION: Post-operative "
                                  "ileus; an early partial small bowel obstruction is not excluded. Correlate with the "
                                  "patient's clinical findings; a follow-up study in 24 hours is suggested."};
    // This stay has X-rays too, so a CT query reading the wrong table would bring CHEST PA here
    // instead of an empty list that is easy to overlook.
    QTest::newRow("CT")
        << "2612003"
        << "4"
        << QStringList{
               "CT SCAN OF THE ABDOMEN AND PELVIS|12/11/2026 09:00:00 AM|Gravid uterus. No free fluid in the pelvis."};
    QTest::newRow("a stay without any") << "2612001"
                                        << "4" << QStringList{};
  }
  void theResultsOfAStayByKind() {
    QFETCH(QString, stay);
    QFETCH(QString, kind);
    QFETCH(QStringList, expected);
    testsupport::TestDatabase db(true);
    components::NurseConfinementResults results;
    const db::Recordset found = results.GetConfinementResults(db.connection(), stay, kind);
    QCOMPARE(joined(found), expected);
    QCOMPARE(found.recordCount(), expected.size());
  }

  void anUnknownResultKindIsAnError() {
    testsupport::TestDatabase db(true);
    components::NurseConfinementResults results;
    // The kinds end at "4". An empty result for "5" would look like a stay without results, so an
    // unknown kind must throw.
    QVERIFY_THROWS_EXCEPTION(db::DbError, results.GetConfinementResults(db.connection(), "2612003", "5"));
  }
};
STATION_TEST(NurseConfinementTest);
#include "NurseConfinementTest.moc"
