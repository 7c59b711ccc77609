// A recordset keeps its values compactly and makes each one as it is read: every
// value reads back with its type, Null apart from empty text, by walking the
// records or by record and field; copies and listed copies never change each other.
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/DateText.h"
#include "db/DbError.h"
#include "db/Recordset.h"

#include <QFileInfo>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

// A listed copy's text of the first record's field, and what it must be: a date
// as lists show its value, anything else as it was.
QString listedCopyText(const db::Recordset& records, int col) { return db::withListDates(records).textAt(0, col); }
QString listedAsValue(const db::Recordset& records, int col) {
  const QVariant value = records.valueAt(0, col);
  const bool date = value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
  return date && !value.isNull() ? db::toListText(value) : records.textAt(0, col);
}

// A date-time's text names no zone: it is a wall-clock value.
QString shownText(const QVariant& value) {
  if (value.isNull()) return QString();
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().toString("yyyy-MM-ddTHH:mm:ss.zzz");
  return value.toString();
}

// Posted lines whose columns each hold cells of several kinds.
db::Recordset mixedLines(BareDatabase& db) {
  db.create(
      {"CREATE TABLE STATION.tbPostedLines (Seq INTEGER, Posted DATETIME, Amount MONEY, "
       "Remarks TEXT COLLATE TSQL)",
       "INSERT INTO STATION.tbPostedLines VALUES (1, '2026-12-09 00:00:00', 1500, 'PEÑA  '), "
       "(2, 'NOT A DATE', 12.75, NULL), (3, NULL, '99.5000', ''), (4, '2026-12-10 17:15:00', NULL, "
       "'O''BRIEN')"});
  return db.connection->open("SELECT Seq, Posted, Amount, Remarks FROM STATION..tbPostedLines ORDER BY Seq");
}

// An exam catalogue read from the engine: texts with an accent, an apostrophe,
// a Null and an empty one, a date at midnight.
void createCatalogue(BareDatabase& db) {
  db.create({"CREATE TABLE STATION.tbExams (Seq INTEGER, Name TEXT COLLATE TSQL, Status TEXT, Updated DATETIME)",
             "INSERT INTO STATION.tbExams VALUES (1, 'PEÑA', 'A', '2026-12-09 00:00:00'), "
             "(2, 'O''BRIEN', 'A', NULL), (3, NULL, 'I', '2026-12-10 17:15:00'), (4, '', 'A', NULL)"});
}

const QString kCatalogue = QStringLiteral("SELECT Seq, Name, Status, Updated FROM STATION..tbExams ORDER BY Seq");

}  // namespace

class RecordsetTest : public QObject {
  Q_OBJECT

 private slots:
  void valuesReadBackAsGiven_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("Null") << QVariant();
    QTest::newRow("Null date-time") << QVariant(QMetaType::fromType<QDateTime>());
    QTest::newRow("empty text") << QVariant(QString(""));
    QTest::newRow("trailing blanks and Ñ") << QVariant(QString("PEÑA, MARÍA  "));
    QTest::newRow("apostrophe") << QVariant(QString("O'BRIEN"));
    QTest::newRow("int") << QVariant(3);
    QTest::newRow("long long") << QVariant(qlonglong(2612001));
    QTest::newRow("double") << QVariant(2.5);
    QTest::newRow("whole amount") << QVariant::fromValue(db::Money::whole(1500));
    QTest::newRow("amount with centavos") << QVariant::fromValue(db::Money::fromUnits(-12345));
    QTest::newRow("midnight") << QVariant(db::wallClock(QDate(2026, 12, 9), QTime(0, 0)));
    QTest::newRow("date") << QVariant(QDate(2026, 12, 9));
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01Ñ", 4));
    QTest::newRow("widest number") << QVariant(std::numeric_limits<qlonglong>::max());
    QTest::newRow("least number") << QVariant(std::numeric_limits<qlonglong>::min());
    QTest::newRow("number just too wide") << QVariant(qlonglong(1) << 59);
    QTest::newRow("widest amount") << QVariant::fromValue(db::Money::fromUnits(std::numeric_limits<qint64>::max()));
    QTest::newRow("amount owed, wide") << QVariant::fromValue(db::Money::fromUnits(-(qint64(1) << 62) - 7));
    QTest::newRow("double of every bit") << QVariant(0.1);
    QTest::newRow("negative double") << QVariant(-1234.5);
    QTest::newRow("no date") << QVariant(QDate());
    QTest::newRow("first day") << QVariant(QDate(1753, 1, 1));
  }
  void valuesReadBackAsGiven() {
    QFETCH(QVariant, value);
    // Between other records, so a value read from the wrong record shows.
    db::Recordset r({"Before", "Value"}, {{QString("A"), QString("first")}, {QString("B"), value}, {1, QVariant()}});
    QCOMPARE(r.valueAt(1, 1).typeId(), value.typeId());
    QCOMPARE(r.valueAt(1, 1).isNull(), value.isNull());
    QCOMPARE(r.valueAt(1, 1), value);
    QCOMPARE(r.textAt(1, 1), shownText(value));
    r.moveNext();
    QCOMPARE(r.field("value").value(), value);
    QCOMPARE(r.text("VALUE"), shownText(value));
    QCOMPARE(r.rows()[1][1], value);
  }

  // A field copied as text reads as the text the record gives for it, and as a
  // text made from it would, whatever kind of cell it was: a number, a date, a
  // text that is no date, an amount, Null, an empty text, trailing blanks, an
  // accent, an apostrophe.
  void aFieldCopiedAsTextReadsAsItsText() {
    BareDatabase db;
    const db::Recordset lines = mixedLines(db);
    db::Recordset::Builder copied(lines.columnNames());
    db::Recordset::Builder made(lines.columnNames());
    for (int row = 0; row < lines.recordCount(); ++row)
      for (int col = 0; col < lines.fieldCount(); ++col) {
        copied.addTextOf(lines, row, col);
        made.addString(lines.textAt(row, col));
      }
    const db::Recordset copy = copied.finish();
    const db::Recordset expected = made.finish();
    QCOMPARE(copy.recordCount(), lines.recordCount());
    for (int row = 0; row < lines.recordCount(); ++row)
      for (int col = 0; col < lines.fieldCount(); ++col) {
        const QString at = QStringLiteral("record %1, field %2").arg(row).arg(col);
        QVERIFY2(copy.textAt(row, col) == lines.textAt(row, col), qPrintable(at));
        QVERIFY2(copy.valueAt(row, col) == expected.valueAt(row, col), qPrintable(at));
        QVERIFY2(copy.valueAt(row, col).typeId() == expected.valueAt(row, col).typeId(), qPrintable(at));
      }
    QCOMPARE(copy.textAt(0, 3), QString("PEÑA  "));
    QCOMPARE(copy.textAt(1, 3), QString());
    QCOMPARE(copy.textAt(2, 3), QString(""));
    QCOMPARE(copy.textAt(3, 3), QString("O'BRIEN"));
  }

  // One column may hold cells of several kinds: a date column with a text that is
  // no date, an amount column with a whole, a stored double and a text amount.
  void aColumnOfMixedCellsReadsEachAsStored() {
    BareDatabase db;
    const db::Recordset r = mixedLines(db);
    QCOMPARE(r.recordCount(), 4);
    QCOMPARE(r.valueAt(0, 1), QVariant(db::wallClock(QDate(2026, 12, 9), QTime(0, 0))));
    QCOMPARE(r.valueAt(1, 1), QVariant(QString("NOT A DATE")));
    QVERIFY(r.valueAt(2, 1).isNull());
    QCOMPARE(r.valueAt(3, 1), QVariant(db::wallClock(QDate(2026, 12, 10), QTime(17, 15))));
    QCOMPARE(r.valueAt(0, 2), QVariant::fromValue(db::Money::whole(1500)));
    QCOMPARE(r.valueAt(1, 2), QVariant::fromValue(db::Money::fromUnits(127500)));
    QCOMPARE(r.valueAt(2, 2), QVariant::fromValue(db::Money::fromUnits(995000)));
    QVERIFY(r.valueAt(3, 2).isNull());
    QCOMPARE(r.valueAt(0, 3), QVariant(QString("PEÑA  ")));
    QVERIFY(r.valueAt(1, 3).isNull());
    QCOMPARE(r.valueAt(2, 3), QVariant(QString("")));
    QVERIFY(!r.valueAt(2, 3).isNull());
    QCOMPARE(r.textAt(3, 3), QString("O'BRIEN"));
    QCOMPARE(r.valueAt(3, 0), QVariant(qlonglong(4)));
  }

  // Lists show a date column's dates in their own form and leave a text that is
  // no date as stored, whether the records were read as a whole or a field at a time.
  void aListedDateColumnKeepsItsTextThatIsNoDate() {
    BareDatabase db;
    db::Recordset r = mixedLines(db);
    const db::Recordset listed = db::withListDates(r);
    QCOMPARE(listed.valueAt(0, 1), QVariant(QString("12/09/2026 12:00:00 AM")));
    QCOMPARE(listed.valueAt(1, 1), QVariant(QString("NOT A DATE")));
    QVERIFY(listed.valueAt(2, 1).isNull());
    QCOMPARE(listed.textAt(3, 1), QString("12/10/2026 05:15:00 PM"));
    r.moveNext();
    QCOMPARE(r.text("posted"), QString("NOT A DATE"));
    QCOMPARE(r.value("Posted").typeId(), QMetaType::QString);
    r.moveNext();
    r.moveNext();
    QCOMPARE(r.value("POSTED"), QVariant(db::wallClock(QDate(2026, 12, 10), QTime(17, 15))));
    QCOMPARE(r.field("Posted").toDateTime(), db::wallClock(QDate(2026, 12, 10), QTime(17, 15)));
    QCOMPARE(r.valueAt(3, 1), QVariant(db::wallClock(QDate(2026, 12, 10), QTime(17, 15))));
  }

  // A code tested in place, or a field's text read as a view, reads as its text
  // does, for stored texts (trailing blanks, case, non-ASCII, empty, Null),
  // numbers and dates alike.
  void aCodeTestedInPlaceMatchesItsText() {
    BareDatabase db;
    db.create({"CREATE TABLE STATION.tbExamCodes (Status TEXT COLLATE TSQL, Seq INTEGER)",
               "INSERT INTO STATION.tbExamCodes VALUES ('A', 1), ('A ', 2), ('a', 3), (NULL, 4), ('', 5), "
               "('Á', 6), ('AY', 7)"});
    const db::Recordset codes = db.connection->open("SELECT Status, Seq FROM STATION..tbExamCodes ORDER BY Seq");
    const db::Recordset lines = mixedLines(db);
    const db::Recordset made({"Status"}, {{QString("A")}, {QString("Y ")}, {QVariant()}});
    for (const db::Recordset* r : {&codes, &lines, &made})
      for (int row = 0; row < r->recordCount(); ++row)
        for (int col = 0; col < r->fieldCount(); ++col) {
          for (const char* code : {"A", "Y", "", "1", "4", "1500", "O'BRIEN", "NOT A DATE"})
            QVERIFY2(r->textAtIs(row, col, QLatin1StringView(code)) == (r->textAt(row, col) == QLatin1StringView(code)),
                     qPrintable(QString("record %1, field %2, code '%3'").arg(row).arg(col).arg(code)));
          QString made;
          QCOMPARE(r->textViewAt(row, col, made).toString(), r->textAt(row, col));
        }
    QVERIFY(codes.textAtIs(0, 0, QLatin1StringView("A")));
    QVERIFY(!codes.textAtIs(1, 0, QLatin1StringView("A")));
  }

  // Two fields alike as stored hold one value, read and text alike; a field is
  // alike to itself and to a copy of its record; stored texts that differ in a
  // blank or a letter's case are not alike (a pairing's quick check).
  void fieldsAlikeAsStoredHoldOneValue() {
    BareDatabase db;
    db.create({"CREATE TABLE STATION.tbExamCodes (Status TEXT COLLATE TSQL, Seq INTEGER, Amount MONEY, Rate FLOAT)",
               "INSERT INTO STATION.tbExamCodes VALUES ('A', 1, 1.5, 0.1), ('A ', 2, 1.5, 0.3), ('a', 3, -2, 0.1), "
               "(NULL, 4, NULL, NULL), ('', 5, 100000000000.0001, 1e300), ('Á', 6, 0, -0.0), ('O''BRIEN', 7, 0.01, "
               "0.0)"});
    const db::Recordset codes =
        db.connection->open("SELECT Status, Seq, Amount, Rate FROM STATION..tbExamCodes ORDER BY Seq");
    const db::Recordset copy = codes;
    const db::Recordset lines = mixedLines(db);
    const db::Recordset made({"Status"}, {{QString("A")}, {QString("A ")}, {QVariant()}});
    const std::vector<const db::Recordset*> all{&codes, &copy, &lines, &made};
    for (const db::Recordset* r : all)
      for (int row = 0; row < r->recordCount(); ++row)
        for (int col = 0; col < r->fieldCount(); ++col) {
          QVERIFY2(r->storedAlikeAt(row, col, *r, row, col), qPrintable(QString("%1/%2").arg(row).arg(col)));
          for (const db::Recordset* o : all)
            for (int oRow = 0; oRow < o->recordCount(); ++oRow)
              for (int oCol = 0; oCol < o->fieldCount(); ++oCol) {
                if (!r->storedAlikeAt(row, col, *o, oRow, oCol)) continue;
                const QString where = QString("%1/%2 and %3/%4").arg(row).arg(col).arg(oRow).arg(oCol);
                QVERIFY2(r->valueAt(row, col) == o->valueAt(oRow, oCol), qPrintable(where));
                QVERIFY2(r->textAt(row, col) == o->textAt(oRow, oCol), qPrintable(where));
              }
        }
    for (int row = 0; row < codes.recordCount(); ++row)
      for (int col = 0; col < codes.fieldCount(); ++col) QVERIFY(codes.storedAlikeAt(row, col, copy, row, col));
    QVERIFY(!codes.storedAlikeAt(0, 0, codes, 1, 0));  // 'A' and 'A '
    QVERIFY(!codes.storedAlikeAt(0, 0, codes, 2, 0));  // 'A' and 'a'
    QVERIFY(!codes.storedAlikeAt(0, 3, codes, 1, 3));  // 0.1 and 0.3
  }

  // Texts and blobs of any length, and numbers of any width, read back whole as
  // they were given, in copies too, and copies of them are alike.
  void longTextsAndWideNumbersReadBackWhole() {
    const QByteArray note = QByteArray("O'BRIEN, MARÍA PEÑA  ").repeated(70 * 1024 / 20);  // past 64 KB
    const QByteArray letter = QByteArray("Ñ").repeated((1 << 23) + 1);                     // past 16 MB of bytes
    QByteArray blob = letter;
    blob[3] = '\0';
    const qint64 widest = std::numeric_limits<qint64>::max();
    db::Recordset::Builder built({"Note", "Seq", "Amount", "Dose", "Posted"});
    auto addRecord = [&](const QByteArray& text, qint64 seq, db::Money amount, double dose, const QByteArray& date) {
      built.addText(text.constData(), int(text.size()));
      built.addInteger(seq);
      built.addMoney(amount);
      built.addDouble(dose);
      built.addStoredDate(date.constData(), int(date.size()), false);
    };
    addRecord(note, widest, db::Money::fromUnits(widest), 0.1, "2026-12-09 00:00:00");
    addRecord(letter, -widest - 1, db::Money::whole(1500), -0.0, letter);
    built.addBytes(blob.constData(), int(blob.size()));
    built.addNull();
    built.addNull();
    built.addNull();
    built.addStoredDate(note.constData(), int(note.size()), true);
    const db::Recordset r = built.finish();

    QCOMPARE(r.textAt(0, 0), QString::fromUtf8(note));
    QCOMPARE(r.textAt(1, 0), QString::fromUtf8(letter));
    QString made;
    QCOMPARE(r.textViewAt(1, 0, made).toString(), QString::fromUtf8(letter));
    QCOMPARE(r.valueAt(2, 0), QVariant(blob));
    QCOMPARE(r.valueAt(0, 1), QVariant(qlonglong(widest)));
    QCOMPARE(r.textAt(1, 1), QString::number(-widest - 1));
    QCOMPARE(r.valueAt(0, 2), QVariant::fromValue(db::Money::fromUnits(widest)));
    QCOMPARE(r.valueAt(1, 2), QVariant::fromValue(db::Money::whole(1500)));
    QCOMPARE(r.valueAt(0, 3), QVariant(0.1));
    QVERIFY(std::signbit(r.valueAt(1, 3).toDouble()));
    QVERIFY(r.valueAt(2, 3).isNull());
    QCOMPARE(r.valueAt(0, 4), QVariant(db::wallClock(QDate(2026, 12, 9), QTime(0, 0))));
    QCOMPARE(r.valueAt(1, 4), QVariant(QString::fromUtf8(letter)));
    QCOMPARE(r.textAt(2, 4), QString::fromUtf8(note));
    QCOMPARE(db::withListDates(r).textAt(1, 4), QString::fromUtf8(letter));
    QCOMPARE(db::withListDates(r).textAt(0, 4), QString("12/09/2026 12:00:00 AM"));

    db::Recordset::Builder copied(r.columnNames());
    db::Recordset::Builder asText(r.columnNames());
    for (int row = 0; row < r.recordCount(); ++row)
      for (int col = 0; col < r.fieldCount(); ++col) {
        copied.addCopyOf(r, row, col);
        asText.addTextOf(r, row, col);
      }
    const db::Recordset copy = copied.finish();
    const db::Recordset text = asText.finish();
    for (int row = 0; row < r.recordCount(); ++row)
      for (int col = 0; col < r.fieldCount(); ++col) {
        const QString at = QStringLiteral("record %1, field %2").arg(row).arg(col);
        QVERIFY2(copy.valueAt(row, col) == r.valueAt(row, col), qPrintable(at));
        QVERIFY2(text.textAt(row, col) == r.textAt(row, col), qPrintable(at));
      }

    // Two copies of the records that read alike are alike; one whose wide number differs is not.
    auto copyOf = [&r](int row, int col) {
      db::Recordset::Builder two(r.columnNames());
      for (int at = 0; at < 2; ++at)
        for (int field = 0; field < r.fieldCount(); ++field)
          if (at == row && field == col)
            two.addInteger(-widest);
          else
            two.addCopyOf(r, at, field);
      return two.finish();
    };
    const db::Recordset alike = copyOf(-1, -1);
    const db::Recordset changed = copyOf(1, 1);
    QVERIFY(alike.sameRecords(copyOf(-1, -1)));
    QCOMPARE(alike.changedRecords(copyOf(-1, -1)), std::optional<std::vector<int>>(std::vector<int>{}));
    QCOMPARE(changed.changedRecords(alike), std::optional<std::vector<int>>(std::vector<int>{1}));
    QVERIFY(!changed.sameRecords(alike));
  }

  // A list measured cell by cell reads every view into one kept text: each view
  // reads as its own field, however long the one before, and a copy taken of an
  // earlier text keeps what it read.
  void fieldsReadIntoOneKeptTextReadAsTheirOwn() {
    BareDatabase db;
    db.create({"CREATE TABLE STATION.tbRequests (Seq INTEGER, RequestNum INTEGER, Amount MONEY, Posted DATETIME)",
               "INSERT INTO STATION.tbRequests VALUES (1, -9223372036854775807, 1500, '2026-12-09 00:00:00'), "
               "(2, 7, 12.75, NULL), (3, -40, NULL, '2026-12-10 17:15:00'), (4, 1234567890123, 0, 'NOT A DATE'), "
               "(5, 0, -3, NULL)"});
    const db::Recordset r =
        db.connection->open("SELECT RequestNum, Amount, Posted FROM STATION..tbRequests ORDER BY Seq");
    QString kept;
    QStringList copies;
    QStringList expected;
    for (int col = 0; col < r.fieldCount(); ++col)
      for (int row = 0; row < r.recordCount(); ++row) {
        const QString view = r.textViewAt(row, col, kept).toString();
        QCOMPARE(view, r.textAt(row, col));
        copies << kept;
        expected << (kept.isNull() ? QString() : view);
      }
    QCOMPARE(r.textAt(0, 0), QStringLiteral("-9223372036854775807"));
    QCOMPARE(r.textAt(4, 0), QStringLiteral("0"));
    // Copies were taken only where a text was made into `kept`; each still holds what it held then.
    for (qsizetype i = 0; i < copies.size(); ++i)
      if (!expected[i].isNull()) QCOMPARE(copies[i], expected[i]);
  }

  void readingOutsideTheRecordsFails_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("before the first record") << -1 << 0;
    QTest::newRow("past the last record") << 2 << 0;
    QTest::newRow("field before the first") << 0 << -1;
    QTest::newRow("field past the last") << 0 << 2;
  }
  void readingOutsideTheRecordsFails() {
    QFETCH(int, row);
    QFETCH(int, col);
    const db::Recordset r({"IDNum", "Name"}, {{QString("2612001"), QString("DELA CRUZ")}, {QString("2612002"), {}}});
    QVERIFY_THROWS_EXCEPTION(db::DbError, r.valueAt(row, col));
    QVERIFY_THROWS_EXCEPTION(db::DbError, r.textAt(row, col));
    QVERIFY_THROWS_EXCEPTION(db::DbError, r.textAtIs(row, col, QLatin1StringView("A")));
    QString made;
    QVERIFY_THROWS_EXCEPTION(db::DbError, r.textViewAt(row, col, made));
  }

  // A list shows a date field as toListText shows its value, whether the stored
  // text is formatted as it stands or read as a value first.
  void aFieldReadsForAListAsItsValueShows_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("posted");
    QTest::addColumn<QString>("day");
    QTest::newRow("midnight") << QVariant("2026-12-13 00:00:00") << "12/13/2026 12:00:00 AM"
                              << "12/13/2026 12:00:00 AM";
    QTest::newRow("noon") << QVariant("2026-12-13 12:00:00") << "12/13/2026 12:00:00 PM"
                          << "12/13/2026 12:00:00 AM";
    QTest::newRow("past midnight") << QVariant("2026-12-13 00:30:15") << "12/13/2026 12:30:15 AM"
                                   << "12/13/2026 12:00:00 AM";
    QTest::newRow("evening, a fraction") << QVariant("2026-12-11 23:59:59.997") << "12/11/2026 11:59:59 PM"
                                         << "12/11/2026 12:00:00 AM";
    QTest::newRow("seven digits") << QVariant("2026-01-02 09:05:07.9971234") << "01/02/2026 09:05:07 AM"
                                  << "01/02/2026 12:00:00 AM";
    QTest::newRow("leap day") << QVariant("2028-02-29 13:00:00") << "02/29/2028 01:00:00 PM"
                              << "02/29/2028 12:00:00 AM";
    QTest::newRow("a date alone") << QVariant("2026-12-13") << "12/13/2026 12:00:00 AM"
                                  << "12/13/2026 12:00:00 AM";
    QTest::newRow("another form") << QVariant("12/12/2026 08:25:00 PM") << "12/12/2026 08:25:00 PM"
                                  << "12/12/2026 12:00:00 AM";
    QTest::newRow("a leading blank") << QVariant(" 2026-12-13 08:00:00") << "12/13/2026 08:00:00 AM"
                                     << "12/13/2026 12:00:00 AM";
    QTest::newRow("February 30") << QVariant("2026-02-30 08:00:00") << "2026-02-30 08:00:00"
                                 << "2026-02-30 08:00:00";
    QTest::newRow("hour 24") << QVariant("2026-12-12 24:00:00") << "2026-12-12 24:00:00"
                             << "2026-12-12 24:00:00";
    QTest::newRow("a letter in the year") << QVariant("2O26-12-12 08:00:00") << "2O26-12-12 08:00:00"
                                          << "2O26-12-12 08:00:00";
    QTest::newRow("a remark, trailing blanks") << QVariant("MOTHER'S CHART  ") << "MOTHER'S CHART"
                                               << "MOTHER'S CHART";
    QTest::newRow("Null") << QVariant() << ""
                          << "";
  }
  void aFieldReadsForAListAsItsValueShows() {
    QFETCH(QVariant, stored);
    QFETCH(QString, posted);
    QFETCH(QString, day);
    BareDatabase db;
    // Written as the file holds it: the server would refuse a text that is no date.
    const QString text = stored.isNull() ? QString("NULL") : "'" + stored.toString().replace("'", "''") + "'";
    db.create({"CREATE TABLE STATION.tbShown (Posted DATETIME, Day DATE)",
               "INSERT INTO STATION.tbShown VALUES (" + text + ", " + text + ")"});
    const db::Recordset shown = db.connection->open("SELECT Posted, Day FROM STATION..tbShown");
    QCOMPARE(shown.listTextAt(0, 0), db::toListText(shown.valueAt(0, 0)));
    QCOMPARE(shown.listTextAt(0, 1), db::toListText(shown.valueAt(0, 1)));
    QCOMPARE(shown.listTextAt(0, 0), posted);
    QCOMPARE(shown.listTextAt(0, 1), day);
    QCOMPARE(listedCopyText(shown, 0), listedAsValue(shown, 0));
    QCOMPARE(listedCopyText(shown, 1), listedAsValue(shown, 1));
  }

  // A date field's day is its value's day, whether read from the stored text or
  // from the value; a text that is no date and Null have none.
  void aFieldsDayIsTheDayItsValueShows_data() { aFieldReadsForAListAsItsValueShows_data(); }
  void aFieldsDayIsTheDayItsValueShows() {
    QFETCH(QVariant, stored);
    QFETCH(QString, day);
    BareDatabase db;
    const QString text = stored.isNull() ? QString("NULL") : "'" + stored.toString().replace("'", "''") + "'";
    db.create({"CREATE TABLE STATION.tbDays (Posted DATETIME, Day DATE)",
               "INSERT INTO STATION.tbDays VALUES (" + text + ", " + text + ")"});
    const db::Recordset days = db.connection->open("SELECT Posted, Day FROM STATION..tbDays");
    const QDate shown = QDate::fromString(day.left(10), "MM/dd/yyyy");
    for (int col = 0; col < 2; ++col) {
      QCOMPARE(days.dayAt(0, col), shown);
      QCOMPARE(days.dayAt(0, col), db::Field(QString(), days.valueAt(0, col)).toDateTime().date());
    }
  }

  // Where the clocks change, a time is shown as the local date-time it makes.
  void aFieldOnADayTheClocksChangeReadsAsItsValue_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    // What a skipped time makes differs between Qt versions: only the value's text is asked for.
    QTest::newRow("skipped hour") << QByteArray("2025-03-09 02:30:00") << QString();
    QTest::newRow("hour twice") << QByteArray("2025-11-02 01:30:00") << "11/02/2025 01:30:00 AM";
    QTest::newRow("same day, before the change") << QByteArray("2025-03-09 01:59:59") << "03/09/2025 01:59:59 AM";
  }
  void aFieldOnADayTheClocksChangeReadsAsItsValue() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    if (!QFileInfo::exists("/usr/share/zoneinfo/America/New_York")) QSKIP("this system has no zone of that name");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    db::Recordset::Builder rows({"Posted"});
    rows.addStoredDate(stored.constData(), int(stored.size()), false);
    const db::Recordset shownRows = rows.finish();
    const QString listed = shownRows.listTextAt(0, 0);
    const QString asValue = db::toListText(shownRows.valueAt(0, 0));
    const QString copied = listedCopyText(shownRows, 0);
    const QString copiedAsValue = listedAsValue(shownRows, 0);
    if (wasSet)
      qputenv("TZ", saved);
    else
      qunsetenv("TZ");
    QCOMPARE(listed, asValue);
    QCOMPARE(copied, copiedAsValue);
    if (!shown.isNull()) QCOMPARE(listed, shown);
  }

  // A listed copy shares what it does not change: the original keeps its dates
  // and its place, and the copy starts at its first record.
  // The time of the next reading, from the stored text, is the value's time so
  // many minutes later on the wall clock: into the next day, the next year, and
  // over the night the clocks go back, counted as on any other night; over the
  // night they go forward, the minutes really gone by, so the time shown exists
  // and is never sooner than the minutes asked.
  void aTimeLaterReadsAsTheValueLater_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("within the day") << QByteArray("2026-12-09 08:00:00") << 60 << "12/09/2026 09:00:00 AM";
    QTest::newRow("to midnight") << QByteArray("2026-12-09 23:00:00") << 60 << "12/10/2026 12:00:00 AM";
    QTest::newRow("into the next day") << QByteArray("2026-01-31 23:30:15") << 480 << "02/01/2026 07:30:15 AM";
    QTest::newRow("into the next year") << QByteArray("2026-12-31 23:45:00") << 30 << "01/01/2027 12:15:00 AM";
    QTest::newRow("a leap day") << QByteArray("2028-02-28 22:00:00") << 240 << "02/29/2028 02:00:00 AM";
    QTest::newRow("a date without its time") << QByteArray("2026-12-09 00:00:00") << 15 << "12/09/2026 12:15:00 AM";
    QTest::newRow("over the night an hour is skipped")
        << QByteArray("2025-03-08 23:30:00") << 240 << "03/09/2025 04:30:00 AM";
    QTest::newRow("over the night an hour comes twice")
        << QByteArray("2025-11-01 23:30:00") << 240 << "11/02/2025 03:30:00 AM";
    QTest::newRow("from the day an hour comes twice")
        << QByteArray("2025-11-02 00:30:00") << 60 << "11/02/2025 01:30:00 AM";
    QTest::newRow("into the hour that comes twice")
        << QByteArray("2025-11-02 01:30:00") << 60 << "11/02/2025 02:30:00 AM";
    QTest::newRow("out of the hour that comes twice")
        << QByteArray("2025-11-02 01:50:00") << 15 << "11/02/2025 02:05:00 AM";
    QTest::newRow("into the hour that is skipped")
        << QByteArray("2025-03-09 01:50:00") << 15 << "03/09/2025 03:05:00 AM";
    QTest::newRow("an hour into the hour that is skipped")
        << QByteArray("2025-03-09 01:30:00") << 60 << "03/09/2025 03:30:00 AM";
    QTest::newRow("over the hour that is skipped")
        << QByteArray("2025-03-09 01:30:00") << 120 << "03/09/2025 04:30:00 AM";
    QTest::newRow("to the end of the hour that is skipped")
        << QByteArray("2025-03-09 01:00:00") << 120 << "03/09/2025 04:00:00 AM";
    QTest::newRow("after the hour that is skipped")
        << QByteArray("2025-03-09 03:10:00") << 60 << "03/09/2025 04:10:00 AM";
  }
  void aTimeLaterReadsAsTheValueLater() {
    QFETCH(QByteArray, stored);
    QFETCH(int, minutes);
    QFETCH(QString, shown);
    if (!QFileInfo::exists("/usr/share/zoneinfo/America/New_York")) QSKIP("this system has no zone of that name");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    db::Recordset::Builder rows({"TransDate"});
    rows.addStoredDate(stored.constData(), int(stored.size()), false);
    const db::Recordset readings = rows.finish();
    const QString later = readings.listTextLaterAt(0, 0, minutes);
    if (wasSet)
      qputenv("TZ", saved);
    else
      qunsetenv("TZ");
    QCOMPARE(later, shown);
  }
  // A stored date's day and time, read from its text, are those of its value;
  // where the text or its day could make another value, none is read.
  void aStoredDatesDayAndTimeAreItsValues_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("dateOnly");
    QTest::addColumn<bool>("read");
    QTest::newRow("midnight") << QByteArray("2026-12-09 00:00:00") << false << true;
    QTest::newRow("noon with milliseconds") << QByteArray("2026-12-09 12:00:00.997") << false << true;
    QTest::newRow("last second of a leap day") << QByteArray("2028-02-29 23:59:59") << false << true;
    QTest::newRow("a date column keeps no time") << QByteArray("2026-12-09 17:45:00") << true << true;
    QTest::newRow("the day an hour is skipped") << QByteArray("2025-03-09 01:30:00") << false << false;
    QTest::newRow("the day an hour comes twice") << QByteArray("2025-11-02 01:30:00") << false << false;
    QTest::newRow("month first") << QByteArray("12/09/2026 08:00:00 AM") << false << false;
    QTest::newRow("no date") << QByteArray("N/A  ") << false << false;
  }
  void aStoredDatesDayAndTimeAreItsValues() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, dateOnly);
    QFETCH(bool, read);
    if (!QFileInfo::exists("/usr/share/zoneinfo/America/New_York")) QSKIP("this system has no zone of that name");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    db::Recordset::Builder rows({"TransDate", "Remarks"});
    rows.addStoredDate(stored.constData(), int(stored.size()), dateOnly);
    rows.addText(stored.constData(), int(stored.size()));
    const db::Recordset records = rows.finish();
    const std::optional<std::pair<QDate, QTime>> dayAndTime = records.storedDayAndTimeAt(0, 0);
    const QDateTime value = db::Field(QString(), records.valueAt(0, 0)).toDateTime();
    const std::optional<std::pair<QDate, QTime>> ofText = records.storedDayAndTimeAt(0, 1);
    if (wasSet)
      qputenv("TZ", saved);
    else
      qunsetenv("TZ");
    QCOMPARE(dayAndTime.has_value(), read);
    if (read) {
      QCOMPARE(dayAndTime->first, value.date());
      QCOMPARE(dayAndTime->second, value.time());
    }
    QVERIFY(!ofText);
  }
  // Down a column of stored dates, each row is listed, read by day and moved on
  // (on the wall clock) as its own value shows, whatever the row above held: the same day with
  // another time or a broken one, a day that is none, the day the clocks change.
  void aColumnOfDatesListsEachRowAsItsValueShows() {
    if (!QFileInfo::exists("/usr/share/zoneinfo/America/New_York")) QSKIP("this system has no zone of that name");
    const QByteArray stored[] = {
        "2026-12-09 00:00:00", "2026-12-09 23:30:15.5", "2026-12-09 25:00:00", "2026-12-09 NOTED BY NURSE",
        "2026-12-09 08:00:00", "2026-02-30 08:00:00",   "2026-02-30 08:00:00", "2026-02-28 08:00:00",
        "2025-03-09 01:30:00", "2025-03-09 04:30:00",   "2025-03-10 04:30:00", "2025-11-01 23:30:00",
        "2025-11-02 01:30:00", "2025-11-01 22:00:00",   "2026-12-09",          "2026-12-09 08:00:00.1234567",
        "2026-12-09 08:00:0",  "PEÑA, O'BRIEN  ",       "2026-12-09 17:45:00"};
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    db::Recordset::Builder rows({"TransDate"});
    for (const QByteArray& text : stored) rows.addStoredDate(text.constData(), int(text.size()), false);
    const db::Recordset readings = rows.finish();
    const db::Recordset listed = db::withListDates(readings);
    QStringList lists, listsAsValue, laters, latersAsValue;
    QList<QDate> days, daysAsValue;
    for (int row = 0; row < readings.recordCount(); ++row) {
      const QVariant value = readings.valueAt(row, 0);
      const bool date = value.typeId() == QMetaType::QDateTime;
      lists << readings.listTextAt(row, 0) << listed.textAt(row, 0);
      // A listed copy keeps a text that is no date as it was.
      listsAsValue << db::toListText(value) << (date ? db::toListText(value) : readings.textAt(row, 0));
      laters << readings.listTextLaterAt(row, 0, 240);
      // Later on the wall clock, unless fewer real hours have gone by then: the
      // night the clocks go forward.
      const QDateTime at = value.toDateTime();
      const QDateTime wall = QDateTime(at.date(), at.time(), Qt::UTC).addSecs(240 * 60);
      const QDateTime real = QDateTime(at.date(), at.time()).addSecs(240 * 60);
      const QDateTime later = QDateTime(wall.date(), wall.time()) < real ? real : QDateTime(wall.date(), wall.time());
      latersAsValue << (date ? db::toListText(later) : QString());
      days << readings.dayAt(row, 0);
      daysAsValue << db::Field(QString(), value).toDateTime().date();
    }
    if (wasSet)
      qputenv("TZ", saved);
    else
      qunsetenv("TZ");
    QCOMPARE(lists, listsAsValue);
    QCOMPARE(laters, latersAsValue);
    QCOMPARE(days, daysAsValue);
    QCOMPARE(lists.first(), QString("12/09/2026 12:00:00 AM"));
    QCOMPARE(lists.at(2 * 4), QString("12/09/2026 08:00:00 AM"));
    QCOMPARE(lists.at(2 * 5), QString("2026-02-30 08:00:00"));
    QCOMPARE(laters.at(1), QString("12/10/2026 03:30:15 AM"));
    QCOMPARE(laters.at(8), QString("03/09/2025 06:30:00 AM"));
    QCOMPARE(laters.at(11), QString("11/02/2025 03:30:00 AM"));
  }
  void aListedCopyLeavesTheOriginalAsItWas() {
    const QDateTime posted = db::wallClock(QDate(2026, 12, 9), QTime(17, 15));
    db::Recordset records({"Slip", "Posted"}, {{QString("C1043D"), posted}, {QString("C1044D"), QVariant()}});
    records.moveNext();
    const db::Recordset listed = db::withListDates(records);
    QCOMPARE(listed.absolutePosition(), 1);
    QCOMPARE(listed.valueAt(0, 1), QVariant(QString("12/09/2026 05:15:00 PM")));
    QVERIFY(listed.valueAt(1, 1).isNull());
    QCOMPARE(listed.valueAt(1, 0), QVariant(QString("C1044D")));
    QCOMPARE(records.absolutePosition(), 2);
    QCOMPARE(records.valueAt(0, 1), QVariant(posted));
  }
  void aFieldTakenFromOtherRecordsLeavesTheRestAsRead() {
    BareDatabase db;
    createCatalogue(db);
    const db::Recordset catalogue = db.connection->open(kCatalogue);
    db::Recordset::Builder names({"Name"});
    for (int row = 0; row < catalogue.recordCount(); ++row)
      row == 1 ? names.addNull() : names.addString("Ñ" + catalogue.textAt(row, 1));
    const db::Recordset joined =
        db::renamed(db::withField(catalogue, 1, names.finish()), {"Seq", "Exam Name", "Status", "Updated"});
    QCOMPARE(joined.recordCount(), 4);
    QCOMPARE(joined.textAt(0, 1), QString("ÑPEÑA"));
    QVERIFY(joined.valueAt(1, 1).isNull());
    QCOMPARE(joined.textAt(3, 1), QString("Ñ"));
    QCOMPARE(joined.field("exam name").toString(), QString("ÑPEÑA"));
    QVERIFY(!joined.hasField("Name"));
    for (int row = 0; row < 4; ++row)
      for (int col : {0, 2, 3}) QCOMPARE(joined.valueAt(row, col), catalogue.valueAt(row, col));
    QCOMPARE(catalogue.textAt(1, 1), QString("O'BRIEN"));
    QCOMPARE(catalogue.columnNames().at(1), QString("Name"));
  }
  void aFieldThatDoesNotFitIsRefused() {
    const db::Recordset records({"Slip", "Posted"}, {{QString("C1043D"), QVariant()}});
    db::Recordset::Builder two({"Name"});
    two.addString("A");
    two.addString("B");
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::withField(records, 0, two.finish()));
    const db::Recordset one({"Name"}, {{QString("A")}});
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::withField(records, 3, one));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::withField(records, -1, one));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::withField(records, 0, one, 1));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::renamed(records, {"Slip"}));
  }
  void aFieldPastTheLastIsAddedUnderItsName() {
    const db::Recordset records({"Slip", "Posted"}, {{QString("C1043D"), QVariant()}, {QString("C1044D"), 2}});
    const db::Recordset more({"Remarks", "Name"}, {{QVariant(), QString("O'BRIEN")}, {QString(""), QString("PEÑA ")}});
    const db::Recordset added = db::withField(records, 2, more, 1);
    QCOMPARE(added.columnNames(), QStringList({"Slip", "Posted", "Name"}));
    QCOMPARE(added.textAt(0, 2), QString("O'BRIEN"));
    QCOMPARE(added.textAt(1, 2), QString("PEÑA "));
    QCOMPARE(added.valueAt(1, 1), QVariant(2));
    QCOMPARE(records.fieldCount(), 2);
  }
  // Records read again are alike only when every field is stored as before:
  // what the collation takes as equal is still a change.
  void recordsAreAlikeOnlyWhenStoredAlike_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("readAgain");
    QTest::addColumn<bool>("alike");
    QTest::newRow("read again") << QString() << kCatalogue << true;
    QTest::newRow("every record written as it was")
        << "UPDATE STATION..tbExams SET Name = UPPER(Name)" << kCatalogue << true;
    QTest::newRow("trailing blank") << "UPDATE STATION..tbExams SET Name = 'PEÑA ' WHERE Seq = 1" << kCatalogue
                                    << false;
    QTest::newRow("letter's case") << "UPDATE STATION..tbExams SET Name = 'Peña' WHERE Seq = 1" << kCatalogue << false;
    QTest::newRow("accent") << "UPDATE STATION..tbExams SET Name = 'PENA' WHERE Seq = 1" << kCatalogue << false;
    QTest::newRow("Null made empty") << "UPDATE STATION..tbExams SET Name = '' WHERE Seq = 3" << kCatalogue << false;
    QTest::newRow("status of the last record")
        << "UPDATE STATION..tbExams SET Status = 'I' WHERE Seq = 4" << kCatalogue << false;
    QTest::newRow("midnight a second later")
        << "UPDATE STATION..tbExams SET Updated = '2026-12-09 00:00:01' WHERE Seq = 1" << kCatalogue << false;
    QTest::newRow("same texts between other records")
        << "UPDATE STATION..tbExams SET Name = CASE Seq WHEN 1 THEN 'PEÑAO''' ELSE 'BRIEN' END WHERE Seq IN (1, 2)"
        << kCatalogue << false;
    QTest::newRow("one record more") << "INSERT INTO STATION..tbExams VALUES (5, 'X', 'A', NULL)" << kCatalogue
                                     << false;
    QTest::newRow("number read as text")
        << QString()
        << "SELECT CAST(Seq AS VARCHAR(5)) AS Seq, Name, Status, Updated FROM STATION..tbExams ORDER BY Seq" << false;
    QTest::newRow("field named otherwise")
        << QString() << "SELECT Seq, Name AS Exam, Status, Updated FROM STATION..tbExams ORDER BY Seq" << false;
  }
  void recordsAreAlikeOnlyWhenStoredAlike() {
    QFETCH(QString, change);
    QFETCH(QString, readAgain);
    QFETCH(bool, alike);
    BareDatabase db;
    createCatalogue(db);
    const db::Recordset first = db.connection->open(kCatalogue);
    if (!change.isEmpty()) db.connection->execute(change);
    const db::Recordset second = db.connection->open(readAgain);
    QCOMPARE(second.sameRecords(first), alike);
    QCOMPARE(first.sameRecords(second), alike);
  }

  // Records read again name those of their records not stored as before, each in
  // its place; none at all when the records no longer line up with the others.
  void changedRecordsAreThoseNotStoredAlike_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("readAgain");
    QTest::addColumn<bool>("lineUp");
    QTest::addColumn<QList<int>>("changed");
    QTest::newRow("read again") << QString() << kCatalogue << true << QList<int>{};
    QTest::newRow("trailing blank") << "UPDATE STATION..tbExams SET Name = 'PEÑA ' WHERE Seq = 1" << kCatalogue << true
                                    << QList<int>{0};
    QTest::newRow("Null made empty") << "UPDATE STATION..tbExams SET Name = '' WHERE Seq = 3" << kCatalogue << true
                                     << QList<int>{2};
    QTest::newRow("empty made Null") << "UPDATE STATION..tbExams SET Name = NULL WHERE Seq = 4" << kCatalogue << true
                                     << QList<int>{3};
    QTest::newRow("two records, another field each")
        << "UPDATE STATION..tbExams SET Status = CASE Seq WHEN 2 THEN 'I' ELSE Status END, "
           "Updated = CASE Seq WHEN 4 THEN '2026-12-09 00:00:00' ELSE Updated END"
        << kCatalogue << true << QList<int>{1, 3};
    QTest::newRow("a number") << "UPDATE STATION..tbExams SET Seq = 5 WHERE Seq = 4" << kCatalogue << true
                              << QList<int>{3};
    QTest::newRow("number read as text")
        << QString()
        << "SELECT CAST(Seq AS VARCHAR(5)) AS Seq, Name, Status, Updated FROM STATION..tbExams ORDER BY Seq" << true
        << QList<int>{0, 1, 2, 3};
    QTest::newRow("one record more") << "INSERT INTO STATION..tbExams VALUES (5, 'X', 'A', NULL)" << kCatalogue << false
                                     << QList<int>{};
    QTest::newRow("field named otherwise")
        << QString() << "SELECT Seq, Name AS Exam, Status, Updated FROM STATION..tbExams ORDER BY Seq" << false
        << QList<int>{};
  }
  void changedRecordsAreThoseNotStoredAlike() {
    QFETCH(QString, change);
    QFETCH(QString, readAgain);
    QFETCH(bool, lineUp);
    QFETCH(QList<int>, changed);
    BareDatabase db;
    createCatalogue(db);
    const db::Recordset first = db.connection->open(kCatalogue);
    if (!change.isEmpty()) db.connection->execute(change);
    const db::Recordset second = db.connection->open(readAgain);
    for (const auto& [one, other] : {std::pair{&first, &second}, {&second, &first}}) {
      const std::optional<std::vector<int>> found = one->changedRecords(*other);
      QCOMPARE(found.has_value(), lineUp);
      if (found) QCOMPARE(QList<int>(found->begin(), found->end()), changed);
    }
  }
  // Made values are compared record by record as sameRecords compares them: a
  // made date-time is never alike.
  void madeRecordsChangeWhereTheyDiffer() {
    const QDateTime midnight(QDate(2026, 12, 9), QTime(0, 0));
    const std::vector<std::vector<QVariant>> made{{QString("O'BRIEN"), qlonglong(2), QVariant()},
                                                  {QString("PEÑA"), qlonglong(3), midnight},
                                                  {QString(), qlonglong(4), QVariant()},
                                                  {QString("Diaz"), qlonglong(5), QVariant()}};
    const db::Recordset before({"Name", "Seq", "Updated"}, made);
    const db::Recordset after(
        {"Name", "Seq", "Updated"},
        {made[0], made[1], {QString(""), qlonglong(4), QVariant()}, {QString("DIAZ"), qlonglong(5), QVariant()}});
    auto changed = [](const db::Recordset& one, const db::Recordset& other) {
      const std::optional<std::vector<int>> rows = one.changedRecords(other);
      return rows ? QList<int>(rows->begin(), rows->end()) : QList<int>{-1};
    };
    QCOMPARE(changed(after, before), QList<int>({1, 2, 3}));
    QCOMPARE(changed(db::Recordset({"Name", "Seq", "Updated"}, made), before), QList<int>({1}));
  }

  // A copy shares its records; records holding made date-times are never taken
  // as alike, as their stored form is not known.
  void aCopyIsAlikeAndMadeDatesAreNot() {
    BareDatabase db;
    createCatalogue(db);
    db::Recordset read = db.connection->open(kCatalogue);
    const db::Recordset copy = read;
    read.moveNext();
    QVERIFY(read.sameRecords(copy));
    QVERIFY(db::Recordset().sameRecords(db::Recordset()));
    QVERIFY(!db::Recordset({"Seq"}, {}).sameRecords(db::Recordset()));
    const std::vector<std::vector<QVariant>> made{{QString("O'BRIEN"), qlonglong(2), QVariant()}};
    QVERIFY(
        db::Recordset({"Name", "Seq", "Remarks"}, made).sameRecords(db::Recordset({"Name", "Seq", "Remarks"}, made)));
    const std::vector<std::vector<QVariant>> dated{{db::wallClock(QDate(2026, 12, 9), QTime(0, 0))}};
    QVERIFY(!db::Recordset({"Updated"}, dated).sameRecords(db::Recordset({"Updated"}, dated)));
  }
};

STATION_TEST(RecordsetTest);
#include "RecordsetTest.moc"
