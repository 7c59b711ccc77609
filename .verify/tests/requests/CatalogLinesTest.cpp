/*
 * Fixes the exact text of catalogue lines and what can be read back from them. A description, a
 * section or department and a code are appended to a text as one line of fixed columns, and
 * QString and UTF-8 input must give the same line. Other cases pass the values through ExamLines
 * into an ExamList, whose lines must return the department, section and code besides the text. The
 * description fills 50 columns and the codes follow directly behind it, so a change to one width
 * moves everything after it.
 */
#include "CatalogLines.h"
#include "ExamList.h"
#include "TestRegistry.h"

#include <QTest>

using namespace requests;

namespace {

// A line laid out after another in the same text, as a catalogue's lines are:
// only its own characters are given back.
QString labLine(QAnyStringView description, QStringView section, QStringView code) {
  // These 13 characters are what mid(13) drops again. Starting from a text that isn't empty shows
  // that the padding is counted from the start of the new line, not from the start of the text.
  QString text = QStringLiteral("Previous line");
  AppendLabCatalogLine(text, description, section, code);
  return text.mid(13);
}

QString deptLine(QAnyStringView description, QStringView dept, QStringView code) {
  QString text = QStringLiteral("Previous line");
  AppendCatalogLine(text, description, dept, code);
  return text.mid(13);
}

}  // namespace

class CatalogLinesTest : public QObject {
  Q_OBJECT

 private slots:
  void laboratoryLines_data() {
    // A line is the description padded to 50 characters, "LB", the section padded to three and the
    // code set right in four: "HE" and "12" give "LBHE   12" after 20 letters and 30 blanks.
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("complete blood count, HE, 12") << "complete blood count"
                                                  << "HE"
                                                  << "12"
                                                  << "Complete blood count" + QString(30, u' ') + "LB" + "HE " + "  12";
    QTest::newRow("a single blank") << " "
                                    << "HEM"
                                    << "482" << QString(50, u' ') + "LBHEM 482";
    QTest::newRow("a Null description, read as no text: the same blank line")
        << QString() << "HEM"
        << "482" << QString(50, u' ') + "LBHEM 482";
    // The description is cut to 45 characters and still padded to 50, so at least five blanks part
    // it from the department.
    QTest::newRow("45 characters and more: cut, then five blanks")
        << "PREGNANCY TEST, QUANTITATIVE BETA HCG IN SERUM AND URINE"
        << "SER"
        << "1201"
        << "Pregnancy test, quantitative beta hcg in seru" + QString(5, u' ') + "LBSER1201";
    // Only the first stored character keeps its case, and here that is a blank. The rest is
    // lowered and the blanks are trimmed afterwards; trimming first would give "Urinalysis".
    QTest::newRow("leading blank: first visible letter stays lower case")
        << "  urinalysis"
        << "CM"
        << "484"
        << "urinalysis" + QString(40, u' ') + "LBCM  484";
    // Three is the least width of a section, not a limit: "SERO" isn't cut, and the code after it
    // starts one column further right.
    QTest::newRow("section of four characters is written as stored")
        << "HIV SCREENING"
        << "SERO"
        << "77"
        << "Hiv screening" + QString(37, u' ') + "LBSERO  77";
    QTest::newRow("section with blanks around it is trimmed")
        << "FASTING BLOOD SUGAR"
        << " CH "
        << "5"
        << "Fasting blood sugar" + QString(31, u' ') + "LBCH    5";
    QTest::newRow("empty section gives three blanks") << "Señora's glucose"
                                                      << ""
                                                      << "9"
                                                      << "Señora's glucose" + QString(34, u' ') + "LB      9";
    // Widths count characters, not bytes: the 17 characters here take 33 blanks, though Ñ, ñ and É
    // each need two bytes in UTF-8. Lowering has to reach past ASCII as well.
    QTest::newRow("non-ASCII capitals, trailing blanks") << "ÑIÑO'S CBC, ÉTUDE   "
                                                         << "HEM"
                                                         << "31"
                                                         << "Ñiño's cbc, étude" + QString(33, u' ') + "LBHEM  31";
    QTest::newRow("a tab after the name is trimmed") << "ESR\t"
                                                     << "HEM"
                                                     << "40"
                                                     << "Esr" + QString(47, u' ') + "LBHEM  40";
    QTest::newRow("four-character code has no blank before it") << "BLOOD CULTURE"
                                                                << "MIC"
                                                                << "2048"
                                                                << "Blood culture" + QString(37, u' ') + "LBMIC2048";
  }
  void laboratoryLines() {
    QFETCH(QString, description);
    QFETCH(QString, section);
    QFETCH(QString, code);
    QFETCH(QString, line);
    QCOMPARE(labLine(description, section, code), line);
    // Laid out from the catalogue's stored bytes, the same line.
    const QByteArray stored = description.toUtf8();
    // The view only points into the byte array, which is therefore a named local that outlives the
    // call.
    QCOMPARE(labLine(QUtf8StringView(stored), section, code), line);
  }

  void laboratoryLinesCarryWhatTheyStandFor_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("two-digit code") << "HE"
                                    << "12"
                                    << "Complete blood count" + QString(30, u' ') + "LBHE   12";
    // The blank before CHE stays in the text and the fifth digit simply makes the line longer,
    // while the section and code given back with the line are trimmed.
    QTest::newRow("five-digit code, laid out as stored") << " CHE"
                                                         << "10482"
                                                         << "Complete blood count" + QString(30, u' ') + "LB CHE10482";
    // The code already has four characters with its trailing blanks, so it gets none in front and
    // stays left in its column.
    QTest::newRow("trailing blanks of a fixed-width column")
        << "HE "
        << "12  "
        << "Complete blood count" + QString(30, u' ') + "LBHE 12  ";
    QTest::newRow("a section past ASCII") << "HÉM"
                                          << "7"
                                          << "Complete blood count" + QString(30, u' ') + "LBHÉM   7";
  }
  void laboratoryLinesCarryWhatTheyStandFor() {
    QFETCH(QString, section);
    QFETCH(QString, code);
    QFETCH(QString, text);
    // Given as texts, then as the catalogue's stored bytes: the same line.
    ExamLines lines;
    lines.addLab("COMPLETE BLOOD COUNT", section, code);
    const QByteArray storedSection = section.toUtf8();
    const QByteArray storedCode = code.toUtf8();
    lines.addLab("COMPLETE BLOOD COUNT", QUtf8StringView(storedSection), QUtf8StringView(storedCode));
    ExamList list;
    // The batch is handed over by move, so it isn't read after this. Its two lines have equal
    // texts, and both must be kept, as the count of 2 shows.
    list.addLines(std::move(lines));
    QCOMPARE(list.count(), 2);
    for (int i = 0; i < list.count(); ++i) {
      const CatalogLine line = list.line(i);
      QCOMPARE(line.text, text);
      QCOMPARE(LineDescription(line.text), QString("Complete blood count"));
      QCOMPARE(line.department, QString("LB"));
      // The text carries the values as stored, but the fields come back trimmed: " CHE" is given
      // back as "CHE" and "12  " as "12".
      QCOMPARE(line.section, section.trimmed());
      QCOMPARE(line.code, code.trimmed());
    }
  }

  void otherDepartmentLines_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("CHEST PA, 5") << "CHEST PA"
                                 << "XR"
                                 << "5"
                                 << "Chest pa" + QString(42, u' ') + "XR " + "   5";
    QTest::newRow("pulmonary four-digit code") << "SPIROMETRY, PRE AND POST"
                                               << "PA"
                                               << "1310"
                                               << "Spirometry, pre and post" + QString(26, u' ') + "PA 1310";
    QTest::newRow("trailing blanks in the description") << "PELVIC ULTRASOUND    "
                                                        << "US"
                                                        << "201"
                                                        << "Pelvic ultrasound" + QString(33, u' ') + "US  201";
  }
  void otherDepartmentLines() {
    QFETCH(QString, description);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, line);
    QCOMPARE(deptLine(description, dept, code), line);
    // The temporary byte array lives until the end of the whole statement, long enough for the
    // view into it.
    QCOMPARE(deptLine(QUtf8StringView(description.toUtf8()), dept, code), line);
    // 50 for the description, three for the department and four for the code.
    QCOMPARE(line.size(), 57);
    ExamLines lines;
    // The bytes behind this view are gone after the statement, so the lines must hold their own
    // text by the time the list is read.
    lines.addDept(QUtf8StringView(description.toUtf8()), dept, code);
    ExamList list;
    list.addLines(std::move(lines));
    const CatalogLine carried = list.line(0);
    QCOMPARE(carried.text, line);
    QCOMPARE(carried.department, dept);
    QCOMPARE(carried.code, code);
    // Outside the laboratory a line has no section, and the field is empty rather than a repeat of
    // the department.
    QVERIFY(carried.section.isEmpty());
    // Works out the expected description from the input: first letter kept, the rest lowered. This
    // agrees with the line only because no description in these rows starts with a blank.
    QCOMPARE(LineDescription(line), description.trimmed().left(1) + description.trimmed().mid(1).toLower());
  }

  void otherDepartmentsListLines() {
    // Both values are trimmed but the name keeps its capitals, unlike an exam's description. The
    // department is then read back from the text alone.
    const QString line = OtherDepartmentLine("  HEART STATION ", " HS ");
    QCOMPARE(line, "HEART STATION" + QString(100, u' ') + "HS");
    QCOMPARE(OtherLineDepartment(line), QString("HS"));
  }
};
STATION_TEST(CatalogLinesTest);
#include "CatalogLinesTest.moc"
