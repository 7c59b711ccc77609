#include <QLocale>
#include <QTest>

#include "TestRegistry.h"
#include "ui/TickList.h"

namespace {

// Each line's text and its first key, which names the line's source.
QStringList linesOf(const ui::TickList& list) {
  QStringList out;
  for (int i = 0; i < list.count(); ++i) {
    const ui::TickLine line = list.lineAt(i);
    out << line.text + "|" + line.keys[0];
  }
  return out;
}

// The lines with the texts given, each laid out from its place among them
// (named by its key); a null text lays out no line.
ui::TickBatch batchOf(const QStringList& texts, const QList<int>& sources) {
  ui::TickBatch batch;
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (texts[i].isNull()) continue;
    ui::appendText(batch.startLine(sources[i]), texts[i]);
    batch.endLine(QString::number(sources[i]));
  }
  return batch;
}

QList<int> upTo(qsizetype count) {
  QList<int> sources;
  for (int i = 0; i < count; ++i) sources << i;
  return sources;
}

}  // namespace

class TickListTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    savedLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void cleanupTestCase() { QLocale::setDefault(savedLocale_); }

  // Lines of some sources laid out again stand where the same lines given at once
  // stand, every line unticked; a line the collation takes as alike with a kept
  // one is refused, nothing changed, as its place depends on the order the lines
  // were first given in.
  void linesLaidOutAgainStandWhereLinesGivenAtOnceStand_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("sources");
    QTest::addColumn<QStringList>("laidOutAgain");  // null: no line
    QTest::addColumn<bool>("placed");
    const QStringList texts{"Urinalysis", "Chest pa", "Abdomen", "Pap smear", "Ñame allergy panel", "o'sullivan"};
    QTest::newRow("renamed to the end") << texts << QList<int>{1} << QStringList{"Zinc"} << true;
    QTest::newRow("renamed to the top") << texts << QList<int>{5} << QStringList{"Abo typing"} << true;
    QTest::newRow("gone") << texts << QList<int>{2} << QStringList{QString()} << true;
    QTest::newRow("gone and renamed") << texts << QList<int>{0, 4} << QStringList{QString(), "Éclampsia"} << true;
    QTest::newRow("emptied") << texts << QList<int>{3} << QStringList{""} << true;
    QTest::newRow("two renamed alike") << texts << QList<int>{1, 2} << QStringList{"Chest pa", "Chest pa"} << true;
    QTest::newRow("alike to a kept line") << texts << QList<int>{5} << QStringList{"Chest pa"} << false;
    QTest::newRow("alike but for an ignored character")
        << texts << QList<int>{0} << QStringList{"Pap\u0001 smear"} << false;
    QTest::newRow("every line") << texts << upTo(texts.size())
                                << QStringList{"Zinc", "Abdomen", "Chest pa", "Pap smear", QString(), "Ñame"} << true;
  }
  void linesLaidOutAgainStandWhereLinesGivenAtOnceStand() {
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, sources);
    QFETCH(QStringList, laidOutAgain);
    QFETCH(bool, placed);
    ui::TickList list;
    list.addLines(batchOf(texts, upTo(texts.size())));
    const ui::TickLinesCopy copy = list.linesCopy();
    list.setTicked(1, true);
    const QStringList before = linesOf(list);
    const std::vector<qint32> replaced(sources.begin(), sources.end());
    QCOMPARE(list.showLinesReplacing(copy, replaced, batchOf(laidOutAgain, sources)), placed);
    if (!placed) {
      QCOMPARE(linesOf(list), before);
      QVERIFY(list.isTicked(1));
      return;
    }
    QStringList after = texts;
    for (qsizetype i = 0; i < sources.size(); ++i) after[sources[i]] = laidOutAgain[i];
    ui::TickList atOnce;
    atOnce.addLines(batchOf(after, upTo(after.size())));
    QCOMPARE(linesOf(list), linesOf(atOnce));
    for (int i = 0; i < list.count(); ++i) QVERIFY(!list.isTicked(i));
    // The lines shown stand in place of the copy's: laying them out again from
    // the new lines holds as well.
    const QList<int> firstAgain{sources.first()};
    QVERIFY(list.showLinesReplacing(list.linesCopy(), {sources.first()}, batchOf({"Zzz"}, firstAgain)));
    after[sources.first()] = "Zzz";
    ui::TickList again;
    again.addLines(batchOf(after, upTo(after.size())));
    QCOMPARE(linesOf(list), linesOf(again));
  }

 private:
  QLocale savedLocale_;
};

STATION_TEST(TickListTest);
#include "TickListTest.moc"
