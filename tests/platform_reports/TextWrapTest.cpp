#include "TestRegistry.h"
#include "reports/TextMetrics.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

namespace {

// A night shift's note as nurses key it: long, with apostrophes, Filipino and
// Spanish names, figures, a hyphenated word, two blanks and a line of its own.
const QString kLongNote = QStringLiteral(
    "Received pt from OR at 10:45 PM, awake, conscious & coherent; pt's husband Mr. Peñaflor at bedside. "
    "IVF of D5LR 1L @ 30 gtts/min infusing well on the L arm, 600 cc level. Fundus firm, 1 fingerbreadth "
    "below the umbilicus; lochia rubra, moderate.  BP 110/70, HR 88, RR 20, T 36.8 °C.\n"
    "Dr. Ibañez's orders carried out: Oxytocin 10 IU in 1L D5LR to run for 8 hrs; Cefuroxime 750 mg IV q8; "
    "NPO except sips of water; check vital signs q15 min x 4, then q30 min x 2, then q1h until stable. "
    "Baby Niño roomed-in, breastfeeding well-latched. Señora Ñañez (mother-in-law) informed of the patient's "
    "status; no complaints of dizziness or nausea. Müller-type pad count: 2 pads, ¾ soaked.");

// DejaVu Sans's upright file under a family name of its own, which has no
// slanted or bold file on any machine: the text engine slants and thickens its
// letters itself. The family is renamed letter for letter in the font's name
// table, in its one- and two-byte spellings, so that no offset moves. Empty
// where the file is not found.
QString addUprightOnlyFamily() {
  QByteArray font;
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::FontsLocation)) {
    QDirIterator files(folder, {QStringLiteral("DejaVuSans.ttf")}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext()) continue;
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) font = file.readAll();
    break;
  }
  if (font.size() < 12) return {};
  const auto twoBytes = [](const char* letters) {
    QByteArray spelt;
    for (; *letters; ++letters) spelt.append('\0').append(*letters);
    return spelt;
  };
  const int tables = qFromBigEndian<quint16>(font.constData() + 4);
  for (int k = 0; k < tables && 12 + 16 * (k + 1) <= font.size(); ++k) {
    const char* record = font.constData() + 12 + 16 * k;
    if (QByteArrayView(record, 4) != "name") continue;
    const qsizetype offset = qFromBigEndian<quint32>(record + 8);
    const qsizetype length = qFromBigEndian<quint32>(record + 12);
    QByteArray names = font.mid(offset, length);
    names.replace("DejaVu", "Single").replace(twoBytes("DejaVu"), twoBytes("Single"));
    font.replace(offset, length, names);
  }
  return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(font)).value(0);
}

}  // namespace

class TextWrapTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    uprightOnly_ = addUprightOnlyFamily();
    QVERIFY2(!uprightOnly_.isEmpty(), "DejaVu Sans's upright file was not found or did not load");
    // Its slanted bold is drawn from that very file, not from a face standing in for it.
    QCOMPARE(QFontInfo(reports::layoutFont(uprightOnly_, 9, true, true, false)).family(), uprightOnly_);
  }

  // Measured word by word, every text breaks into the very lines the text
  // engine gives it laid out whole, at every width and in every face a report uses.
  void wordsBreakAsTheWholeParagraph_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a long note") << kLongNote;
    QTest::newRow("apostrophes and quotes") << QStringLiteral(
        "Patient's BP 'normal' per Dr. O'Neil; \"no distress\" noted. Baby's APGAR 8/9. It's the mother's "
        "second child; she can't recall her LMP. D'Souza, O'Hara and Dela Cruz's families visited.");
    QTest::newRow("capitals that kern") << QStringLiteral(
        "SHIFT 17: VITAL SIGNS STABLE, AMBULATORY. ATTY. TAVERA AT WARD 7A; YVONNE TAYAG WAVED A TOWEL. "
        "AV FLOW TYPE: LOW. TO VIEW, TRY WAY AVAILABLE. \"AWAY\" YET VALID. L'AVENIR, T'YAN, W.A.T. Y.V.");
    QTest::newRow("dates and times") << QStringLiteral(
        "12/02/2026 12:40 PM 11/11/2026 11:11 AM 01/17/2027 07:47 PM 10/31/2026 11:59 PM 12/12/2026 10:10 AM");
    QTest::newRow("figures and signs across blanks") << QStringLiteral(
        "BP 110/70 , HR 88 ; T 36.8 °C; I&O 1,200 / 850 cc; paid $ 45.50 (OR # 2,314) and ¥ 3 000; dose 2.5 41 "
        "units, 1: 2 ratio, q8 ( 7 ) hrs, ± 0.5 mg; [ 1 ] { 2 } \"3\" '4' 10 % 20 % 5 - 6 -7 +8 12:30 :45 /2 .5");
    QTest::newRow("a date and time in a column") << QStringLiteral("12/02/2026 12:40 PM");
    QTest::newRow("intake as long as a date") << QStringLiteral("I&O 1,200 / 8500 cc");
    QTest::newRow("an amount in a column") << QStringLiteral("PHP 1,234.50 / 2 = 617.25");
    QTest::newRow("a word longer than a line") << QStringLiteral(
        "See https://portal.hospital.example/results/laboratory/2612003/6206/culture-and-sensitivity "
        "for the antibiogram.");
    QTest::newRow("blanks at the start and between") << QStringLiteral("   Pt   resting  comfortably   .  ");
    QTest::newRow("letters of other scripts") << QStringLiteral(
        "Interpreter needed: patient speaks Ελληνικά and русский; family wrote 病人 on the chart. Noted.");
    QTest::newRow("windows line ends") << QStringLiteral("First line.\r\nSecond line, longer than the first one.\r\r");
    QTest::newRow("soft hyphens in a remark") << QStringLiteral(
        "Pt for hys\u00adter\u00adec\u00adto\u00admy; ad\u00admin\u00adis\u00adtered oxy\u00adto\u00adcin per "
        "pro\u00adto\u00adcol, breast\u00adfeed\u00ading en\u00adcour\u00adaged, ob\u00adser\u00advation con\u00adtin"
        "\u00adued.");
    QTest::newRow("soft hyphens in names") << QStringLiteral(
        "Y\u00adV\u00adA\u00adW follow-up follow-up BP Con\u00adcep\u00adcion (Ma\u00adria) Ñañez-Peñaflor BP WAVY "
        "L'AVENIR WAVY follow-up");
    QTest::newRow("hyphenated runs of letters that kern") << QStringLiteral(
        "Ñañez-Peñaflor BP WAVY follow-up T-V-A-W L'AVENIR BP AV-TY-LT-FY 1-2-3-4 well-latched-on 110/70 L'AVENIR");
    QTest::newRow("long hyphenated runs") << QStringLiteral(
        "G2P1-1-0-0-1 pt, post-op-day-one, well-latched-on-both-breasts, non-tender-non-distended-abdomen, "
        "follow-up-in-one-week-at-OPD; T-V-A-W-Y-L-F-P-K-X-Y-T-A-V-W, 1-2-3-4-5-6-7-8-9-10-11-12-13-14.");
    QTest::newRow("no-break spaces") << QStringLiteral(
        "BP 110/70\u00a0mmHg, T 36.8\u00a0°C, Dr.\u00a0O'Neil and Mr.\u00a0Peñaflor; 1\u00a0200\u00a0cc in, "
        "850\u00a0cc out; room DR\u00a07 bed\u00a0B.");
    QTest::newRow("zero-width spaces") << QStringLiteral(
        "lab\u200bresults\u200bpending; see\u200bchart/2612003/\u200b6206\u200bculture; "
        "IVF\u200bD5LR\u200b1L\u200b@\u200b30\u200bgtts/min infusing well.");
    QTest::newRow("tabs") << QStringLiteral("BP\t110/70\tHR\t88\nT\t36.8 °C\tRR 20 and\tresting comfortably in bed.");
    QTest::newRow("combining marks") << QStringLiteral(
        "Pen\u0303aflor, Ibn\u0303ez, Mu\u0308ller and Jose\u0301 visited; Sen\u0303ora Nin\u0303o re\u0301sume\u0301 "
        "noted, cafe\u0301 au lait spots; Zoe\u0308 na\u0308ive.");
    QTest::newRow("blanks past Latin-1") << QStringLiteral(
        "Pt ambulatory. BP 110/70,\u2003HR 88;\u3000T 36.8 °C; I&O\u20091,200 / 850 cc. Dr.\u2002O'Neil informed "
        "of the result at 10:45\u205fPM; lochia\u2000rubra, moderate;\u3000\u3000baby roomed-in.\u2003");
    QTest::newRow("line ends past Latin-1") << QStringLiteral(
        "Pt ambulatory.\u2028BP 110/70, HR 88; T 36.8 °C.\u2029Dr. O'Neil informed of the result \ufffc at 10:45 "
        "PM.\u2028\u2028Baby roomed-in.\u2028");
    QTest::newRow("joiners and direction marks") << QStringLiteral(
        "Señora\u200dÑañez, Rm\u200f 7\u2066B\u2069, bed\u200e 2; baby\u034fboy; see\u200dchart 2612003; "
        "\u202bDr. O'Neil\u202c informed, BP 110/70\u200f, T 36.8 °C.");
    QTest::newRow("marks of other scripts on Latin letters") << QStringLiteral(
        "Pteिnaflor visited; Ibeָnez reัsume noted, cafeि au lait spots; Seָnora Ninัo at "
        "bedside, BP 110/70; theि family of Mrs. Deָ Leoัn informed.");
    QTest::newRow("marks on blanks") << QStringLiteral(
        "Pen\u0303aflor visited; \u0303nan\u0303ez \u0301 re\u0301sume\u0301 noted, lab\u200b\u0301results "
        "\u0308 pending; \u20dd 2 pads, \ufe0f soaked; \u0301Jose\u0301 at bedside.");
  }
  void wordsBreakAsTheWholeParagraph() {
    QFETCH(QString, text);
    int differing = 0;
    QString first;
    // The reports' own face, the one the station's windows name, and a face
    // whose slanted and bold letters the engine makes itself, as on a machine
    // with no slanted file of the reports' face.
    for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), uprightOnly_})
      for (const double size : {7.0, 8.0, 9.0, 10.0, 12.0})
        for (const bool bold : {false, true})
          for (const bool italic : {false, true}) {
            const QFont font = reports::layoutFont(family, size, bold, italic, false);
            for (double width = 12; width <= 560; width += 1.25) {
              const QStringList whole = reports::wrapTextWhole(text, font, width);
              if (reports::wrapText(text, font, width) == whole) continue;
              if (differing++ == 0)
                first = QStringLiteral("%1 %2pt bold %3 italic %4 at %5pt")
                            .arg(family)
                            .arg(size)
                            .arg(bold)
                            .arg(italic)
                            .arg(width);
            }
          }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 differ, first %2").arg(differing).arg(first)));
  }

  // A note handed over whole gives its room to its first line and breaks into
  // the same lines; a note someone else still holds is left as it was; no line
  // of the note before stays.
  void aNoteHandedOverBreaksAlike_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<double>("width");
    const QString oneParagraph = QStringLiteral(
        "Pt's husband Mr. Peñaflor at bedside; lochia rubra, moderate. BP 110/70, T 36.8 °C. Dr. O'Neil informed.   ");
    for (const double width : {40.0, 150.0, 300.0, 600.0}) {
      const QByteArray at = QByteArray::number(width);
      QTest::newRow("one paragraph at " + at) << oneParagraph << width;
      QTest::newRow("a long note at " + at) << kLongNote << width;
      QTest::newRow("capitals at " + at)
          << QStringLiteral("SHIFT 7: VITAL SIGNS STABLE, AMBULATORY, BREASTFEEDING ON DEMAND. WOUND DRY AND INTACT.")
          << width;
    }
    QTest::newRow("a word wider than the box") << QStringLiteral("2PM-10PM") << 20.0;
  }
  void aNoteHandedOverBreaksAlike() {
    QFETCH(QString, note);
    QFETCH(double, width);
    const QFont font = reports::layoutFont("Arial", 9, false, false, false);
    const QStringList expected = reports::wrapText(note, font, width);
    QStringList lines{QStringLiteral("a line of the note before")};
    reports::wrapTextInto(QString(note.constData(), note.size()), font, width, lines);
    QCOMPARE(lines, expected);
    const QString held = note;
    reports::wrapTextInto(held, font, width, lines);
    QCOMPARE(held, note);
    QCOMPARE(lines, expected);
  }

  // The same text again is measured from what was remembered and still breaks alike.
  void aTextBreaksAlikeTheSecondTime() {
    const QFont font = reports::layoutFont("Arial", 9, false, false, false);
    const QStringList once = reports::wrapText(kLongNote, font, 200);
    QVERIFY(once.size() > 5);
    QCOMPARE(reports::wrapText(kLongNote, font, 200), once);
    QCOMPARE(once, reports::wrapTextWhole(kLongNote, font, 200));
  }

 private:
  QString uprightOnly_;  // the family of a face with no slanted or bold file
};
STATION_TEST(TextWrapTest);
#include "TextWrapTest.moc"
