#include "ExamList.h"
#include "RateLookups.h"
#include "TestRegistry.h"
#include "ui/FlexGrid.h"

#include <QCollator>
#include <QListWidget>
#include <QLocale>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <algorithm>

using requests::CatalogLine;
using requests::ExamList;

namespace {

QStringList lines(const ExamList& list) {
  QStringList out;
  for (int i = 0; i < list.count(); ++i) out << list.line(i).text;
  return out;
}

// The order the lists kept as sorted list widgets, which the nurses know.
QStringList sortedAsAListWidget(const QStringList& texts) {
  QListWidget sorted;
  sorted.setSortingEnabled(true);
  sorted.addItems(texts);
  QStringList out;
  for (int i = 0; i < sorted.count(); ++i) out << sorted.item(i)->text();
  return out;
}

// Lines of several words, some alike but for case, blanks or accents, in no order.
QStringList catalogue(int size) {
  const QStringList words = {"Complete", "BLOOD", "serum", "Ñame", "Éclampsia", "o'sullivan", "Test ", "  level"};
  QStringList texts;
  for (int line = 0; line < size; ++line)
    texts << words[(line * 7) % words.size()] + " " + words[(line * 3 + line / 5) % words.size()] + " " +
                 QString::number(line % 37);
  return texts;
}

QModelIndex lineIndex(const ExamList& list, int row) { return list.model()->index(row, 0); }

}  // namespace

// The tick-list behaviour of the exam lists, the grid format strings and the two
// number forms of a price.
class ExamListTest : public QObject {
  Q_OBJECT

 private slots:
  // Lists sort by the locale's collation; one that is not plain code order shows
  // a list sorted by anything else. Set before the first comparison, which fixes
  // the collation for the process.
  void initTestCase() {
    savedLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void cleanupTestCase() { QLocale::setDefault(savedLocale_); }

  void linesStaySortedAndUnticked() {
    ExamList list;
    for (const char* line : {"Urinalysis", "Complete blood count", "Hbsag screening"}) list.addLine(line);
    QCOMPARE(lines(list), QStringList({"Complete blood count", "Hbsag screening", "Urinalysis"}));
    for (int i = 0; i < list.count(); ++i) QVERIFY(!list.isTicked(i));
  }

  // A catalogue added at once reads as the same lines added one by one: the
  // list's own order, every line unticked with the same tick box.
  void manyLinesReadAsLinesAddedOneByOne_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("mixed case") << QStringList{"Urinalysis", "cbc", "Complete blood count", "CBC", "Hbsag screening"};
    QTest::newRow("blanks and apostrophes") << QStringList{"Widal's test    LB SER   7", " Pap smear", "Pap smear",
                                                           "O'Sullivan glucose",         "Pap smear ", "Abo typing"};
    QTest::newRow("non-ASCII letters") << QStringList{"Ñame allergy panel", "Nasal swab",        "Ösophagus x-ray",
                                                      "Ultrasound",         "Éclampsia profile", "Zinc"};
    QTest::newRow("the same line twice") << QStringList{"Chest pa", "Abdomen", "Chest pa"};
    QTest::newRow("punctuation and digits")
        << QStringList{"X-ray chest", "Xray  chest", "X ray chest", "X_ray", "X(ray)", "X1 ray", "Xray chest"};
    QTest::newRow("one line") << QStringList{"Pelvimetry"};
    // An empty line and one the collation ignores altogether.
    QTest::newRow("empty and ignored") << QStringList{"Zinc", QString(), "\u0001", "Abo typing", "\u0001Pap smear", ""};
    QTest::newRow("a long catalogue") << catalogue(300);
    // Long enough for its collation keys to be made in parts.
    QTest::newRow("a hospital's catalogue") << catalogue(2600);
  }
  void manyLinesReadAsLinesAddedOneByOne() {
    QFETCH(QStringList, texts);
    ExamList oneByOne;
    for (const QString& text : texts) oneByOne.addLine(text);
    ExamList atOnce;
    QSignalSpy changed(atOnce.model(), &QAbstractItemModel::dataChanged);
    atOnce.addLines(texts);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(lines(atOnce), lines(oneByOne));
    QCOMPARE(lines(atOnce), sortedAsAListWidget(texts));
    for (int i = 0; i < atOnce.count(); ++i) {
      QCOMPARE(lineIndex(atOnce, i).flags(), lineIndex(oneByOne, i).flags());
      QVERIFY(lineIndex(atOnce, i).flags() & Qt::ItemIsUserCheckable);
      QCOMPARE(lineIndex(atOnce, i).data(Qt::CheckStateRole), lineIndex(oneByOne, i).data(Qt::CheckStateRole));
      QCOMPARE(lineIndex(atOnce, i).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    }
    // Lines added to a list that has some already go to their places among them.
    ExamList twice;
    twice.addLines(texts.mid(0, 1));
    twice.setTicked(0, true);
    twice.addLines(texts.mid(1));
    QCOMPARE(lines(twice), lines(oneByOne));
    QStringList ticked;
    for (int i = 0; i < twice.count(); ++i)
      if (twice.isTicked(i)) ticked << twice.line(i).text;
    QCOMPARE(ticked, QStringList{texts.first()});
    // A line added later still finds its place.
    for (ExamList* list : {&atOnce, &oneByOne, &twice}) list->addLine("Magnesium");
    QCOMPARE(lines(atOnce), lines(oneByOne));
    QCOMPARE(lines(twice), lines(oneByOne));
  }

  // A list made in the C locale orders as that locale's collator does.
  void aListInTheCLocaleOrdersAsItsCollator() {
    QLocale::setDefault(QLocale::c());
    ExamList list;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList texts = catalogue(300);
    texts << QString() << "\u0001"
          << "Zoë"
          << "ZOE"
          << "Zoe"
          << "\U0001F600 smile"
          << "\uFF01 wide"
          // Alike in their first sixteen characters or more, or ending there.
          << "Complete blood count with platelet"
          << "Complete blood count with differential"
          << "Complete blood c"
          << "Complete blood count"
          << "Complete blood co"
          // A character past ASCII early, at the same place in both.
          << "Éclampsia B"
          << "Éclampsia A"
          << "AÿB"
          << "A\u0100A"
          << "A\u007f"
          << "A\u0080"
          // A Null character against a text that ends there.
          << QString::fromUtf8("Zinc\0b", 6) << QString::fromUtf8("Zinc\0", 5) << "Zinc";
    list.addLines(texts);
    QCollator c{QLocale::c()};
    std::stable_sort(texts.begin(), texts.end(),
                     [&](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    QCOMPARE(lines(list), texts);
  }

  // Twins in the C locale keep the order they came in, each with its codes.
  void twinsInTheCLocaleKeepTheirOrder() {
    QLocale::setDefault(QLocale::c());
    ExamList list;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QList<CatalogLine> twins;
    for (const char* code : {"9", "12", "3", "40"}) {
      twins.push_back({"Complete blood count with platelet", "LB", "HEM", code});
      twins.push_back({"Abdomen", "XR", {}, code});
    }
    list.addLines(twins);
    QStringList codes;
    for (int i = 0; i < list.count(); ++i) codes << list.line(i).text.left(1) + list.line(i).code;
    QCOMPARE(codes, QStringList({"A9", "A12", "A3", "A40", "C9", "C12", "C3", "C40"}));
  }

  void aClickTogglesTheLineAndReportsIt() {
    ExamList list;
    list.addLine("Chest pa");
    list.addLine("Pelvimetry");
    QSignalSpy clicked(&list, &ExamList::lineClicked);
    list.show();
    const QRect second = list.visualRect(lineIndex(list, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QVERIFY(list.isTicked(1));
    QCOMPARE(list.currentRow(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QVERIFY(!list.isTicked(1));
    // On the tick box itself a click toggles once too.
    QStyleOptionViewItem option;
    option.initFrom(list.viewport());
    option.rect = second;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box.center());
    QVERIFY(list.isTicked(1));
    QCOMPARE(clicked.count(), 3);
  }

  void aLineGivenBackReturnsUntickedWithoutAClick() {
    ExamList list;
    for (const char* line : {"Apple", "Banana", "Cherry"}) list.addLine(line);
    QSignalSpy clicked(&list, &ExamList::lineClicked);
    list.setTicked(1, true);
    list.giveLineBack(1);
    QCOMPARE(lines(list), QStringList({"Apple", "Banana", "Cherry"}));
    QVERIFY(!list.isTicked(1));
    QCOMPARE(clicked.count(), 0);
    // Only a ticked line is given back when asked so.
    list.giveLineBack(0, true);
    QCOMPARE(lines(list), QStringList({"Apple", "Banana", "Cherry"}));
  }

  // The next key acts on the line given back, wherever the list puts it.
  void theCurrentLineStaysOnALineGivenBack_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("givenBack");
    QTest::addColumn<QString>("currentAfter");
    QTest::newRow("the current line itself") << 1 << 1 << "Banana";
    QTest::newRow("the first line, current") << 0 << 0 << "Apple";
    QTest::newRow("another line") << 2 << 0 << "Cherry";
  }
  void theCurrentLineStaysOnALineGivenBack() {
    QFETCH(int, current);
    QFETCH(int, givenBack);
    QFETCH(QString, currentAfter);
    ExamList list;
    for (const char* line : {"Apple", "Banana", "Cherry"}) list.addLine(line);
    list.clickLine(givenBack);
    list.setCurrentRow(current);

    list.giveLineBack(givenBack);

    QCOMPARE(list.line(list.currentRow()).text, currentAfter);
    QVERIFY(!list.isTicked(givenBack));
  }

  // Two lines of the same text stand for different exams: the one given back
  // goes before its twin, with its own codes, and stays the current line.
  void aLineGivenBackGoesBeforeItsTwinWithItsCodes() {
    ExamList list;
    list.addLines(
        QList<CatalogLine>{{"Chest pa", "XR", {}, "12"}, {"Chest pa", "XR", {}, "7"}, {"Abdomen", "XR", {}, "3"}});
    QCOMPARE(list.line(2).code, QString("7"));
    list.clickLine(2);

    list.giveLineBack(2);

    QCOMPARE(lines(list), QStringList({"Abdomen", "Chest pa", "Chest pa"}));
    QCOMPARE(list.line(1).code, QString("7"));
    QCOMPARE(list.line(1).department, QString("XR"));
    QCOMPARE(list.line(2).code, QString("12"));
    QCOMPARE(list.currentRow(), 1);
    for (int i = 0; i < list.count(); ++i) QVERIFY(!list.isTicked(i));
  }

  // The keyboard walks the lines and Space ticks the current one as a click does.
  void spaceTicksTheLineTheKeysReached() {
    ExamList list;
    list.addLines(QStringList{"Chest pa", "Pelvimetry", "Abdomen"});
    QSignalSpy clicked(&list, &ExamList::lineClicked);
    list.show();
    list.setFocus();
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Space);
    QCOMPARE(list.currentRow(), 1);
    QVERIFY(list.isTicked(1));
    QVERIFY(!list.isTicked(0));
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(&list, Qt::Key_Space);
    QVERIFY(!list.isTicked(1));
    QCOMPARE(clicked.count(), 2);
  }

  // A narrow list scrolls sideways to the end of its widest line, the code at
  // its end, whichever line the list ends with.
  void everyLineScrollsIntoFullView() {
    ExamList list;
    list.addLines(QStringList{"Abdomen supine and upright" + QString(24, u' ') + "XR  102",
                              "Chest pa" + QString(42, u' ') + "XR  101", "Ct",
                              "Ñame allergy panel, extended" + QString(22, u' ') + "LBSERO1201"});
    list.resize(80, 120);
    list.show();
    auto everyLineInFull = [&list] {
      for (int i = 0; i < list.count(); ++i)
        if (list.visualRect(lineIndex(list, i)).width() <= list.fontMetrics().horizontalAdvance(list.line(i).text))
          return list.line(i).text;
      return QString();
    };
    QCOMPARE(everyLineInFull(), QString());
    // A wider line added later widens the list.
    list.addLine("Zinc protoporphyrin, whole blood" + QString(150, u' ') + "LB    1");
    QCOMPARE(everyLineInFull(), QString());
  }

  // A catalogue shown again, in this list or another, scrolls to the end of its
  // own widest line: not to that of a line added in between, nor to its width in
  // another list's font.
  void aCatalogueShownAgainScrollsToItsOwnWidestLine() {
    const db::Recordset xray({"XrayExam", "XrayExamID"}, {{"Abdomen supine and upright", "102"},
                                                          {"Chest pa", "101"},
                                                          {QString::fromUtf8("Pi\u00f1a's pelvimetry"), "103"}});
    const auto layOut = [](const db::Recordset& catalogue, std::span<const int> records) {
      requests::ExamLines lines;
      for (int row : records) lines.addDept(catalogue.textAt(row, 0), u"XR", catalogue.textAt(row, 1), row);
      return lines;
    };
    const auto lineWidth = [](const ExamList& list) { return list.visualRect(lineIndex(list, 0)).width(); };
    const auto everyLineWhole = [&lineWidth](const ExamList& list) {
      for (int i = 0; i < list.count(); ++i)
        if (lineWidth(list) <= list.fontMetrics().horizontalAdvance(list.line(i).text)) return false;
      return true;
    };
    ExamList first;
    first.resize(80, 120);
    first.show();
    first.showCatalogue("widest-line test", xray, layOut);
    QVERIFY(everyLineWhole(first));
    const int own = lineWidth(first);
    first.addLine("Zinc protoporphyrin, whole blood" + QString(150, u' ') + "LB    1");
    QVERIFY(lineWidth(first) > 2 * own);
    first.showCatalogue("widest-line test", xray, layOut);
    QCOMPARE(first.count(), 3);
    QCOMPARE(lineWidth(first), own);

    ExamList larger;
    QFont font = larger.font();
    font.setPointSizeF(font.pointSizeF() * 2);
    larger.setFont(font);
    larger.resize(80, 120);
    larger.show();
    larger.showCatalogue("widest-line test", xray, layOut);
    QCOMPARE(larger.count(), 3);
    QVERIFY(everyLineWhole(larger));
    // Measured in the larger font, the lines still show in the first list's own width.
    first.showCatalogue("widest-line test", xray, layOut);
    QCOMPARE(lineWidth(first), own);
  }

  // A catalogue read again with some of its records changed shows what it shows
  // laid out anew: each changed line at its new place (or gone, or back), every
  // line unticked, the list as wide as its widest line; and so does the same
  // catalogue as it was, read after it.
  void aChangedCatalogueShowsAsLaidOutAnew_data() {
    QTest::addColumn<QList<int>>("records");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("codes");  // none: each record's own number
    QTest::addColumn<QStringList>("statuses");
    QTest::newRow("renamed to the top") << QList<int>{7} << QStringList{"Abo typing"} << QStringList()
                                        << QStringList{"A"};
    QTest::newRow("renamed to the end") << QList<int>{7} << QStringList{"Zinc"} << QStringList() << QStringList{"A"};
    QTest::newRow("case and blanks only")
        << QList<int>{12} << QStringList{catalogue(13)[12].toUpper() + "  "} << QStringList() << QStringList{"A"};
    QTest::newRow("set aside") << QList<int>{7} << QStringList{catalogue(8)[7]} << QStringList() << QStringList{"I"};
    QTest::newRow("taken back") << QList<int>{10} << QStringList{"Ñame level 10"} << QStringList() << QStringList{"A"};
    QTest::newRow("the first and the last") << QList<int>{1, 239} << QStringList{"Pap smear", "O'Sullivan glucose"}
                                            << QStringList() << QStringList{"A", "A"};
    // Lines alike with another record's line.
    QTest::newRow("renamed alike to the one before")
        << QList<int>{9} << QStringList{catalogue(9)[8]} << QStringList{"8"} << QStringList{"A"};
    QTest::newRow("renamed alike to the one after")
        << QList<int>{7} << QStringList{catalogue(9)[8]} << QStringList{"8"} << QStringList{"A"};
    QTest::newRow("two renamed alike") << QList<int>{7, 9} << QStringList{"Pelvimetry", "Pelvimetry"}
                                       << QStringList{"7", "7"} << QStringList{"A", "A"};
    QTest::newRow("made the widest") << QList<int>{7} << QStringList{QString(44, u'W') + "M"} << QStringList()
                                     << QStringList{"A"};
    QTest::newRow("the widest narrowed") << QList<int>{3} << QStringList{"Hb"} << QStringList() << QStringList{"A"};
    QList<int> many;
    for (int exam = 1; many.size() < 32; exam += 2) many << exam;
    QTest::newRow("many changed") << many << QStringList(many.size(), "Urinalysis") << QStringList()
                                  << QStringList(many.size(), "A");
  }
  void aChangedCatalogueShowsAsLaidOutAnew() {
    QFETCH(QList<int>, records);
    QFETCH(QStringList, names);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, statuses);
    // 240 exams, one in ten set aside; exam 3 the widest.
    std::vector<std::vector<QVariant>> exams;
    const QStringList texts = catalogue(240);
    for (int exam = 0; exam < int(texts.size()); ++exam)
      exams.push_back({exam == 3 ? QString(40, u'M') : texts[exam], QString::number(exam), exam % 10 ? "A" : "I"});
    const db::Recordset before({"Exam", "Code", "Status"}, exams);
    for (int i = 0; i < records.size(); ++i) {
      std::vector<QVariant>& exam = exams[size_t(records[i])];
      exam = {names[i], codes.isEmpty() ? exam[1] : codes[i], statuses[i]};
    }
    const db::Recordset after({"Exam", "Code", "Status"}, exams);
    const auto layOut = [](const db::Recordset& catalogue, std::span<const int> shown) {
      requests::ExamLines lines;
      for (int row : shown)
        if (catalogue.textAt(row, 2) == "A")
          lines.addDept(catalogue.textAt(row, 0), u"XR", catalogue.textAt(row, 1), row);
      return lines;
    };
    const QString kind = QStringLiteral("changed catalogue %1").arg(QTest::currentDataTag());
    ExamList list;
    list.resize(80, 120);
    list.show();
    int fresh = 0;
    auto showsAsLaidOutAnew = [&](const db::Recordset& shown) {
      ExamList anew;
      anew.resize(80, 120);
      anew.show();
      anew.showCatalogue(kind + QString::number(++fresh), shown, layOut);
      QCOMPARE(lines(list), lines(anew));
      for (int i = 0; i < list.count(); ++i) {
        QCOMPARE(list.line(i).code, anew.line(i).code);
        QVERIFY(!list.isTicked(i));
      }
      QCOMPARE(list.visualRect(lineIndex(list, 0)).width(), anew.visualRect(lineIndex(anew, 0)).width());
    };
    list.showCatalogue(kind, before, layOut);
    list.setTicked(4, true);
    list.showCatalogue(kind, after, layOut);
    showsAsLaidOutAnew(after);
    list.showCatalogue(kind, before, layOut);
    showsAsLaidOutAnew(before);
  }

  void aFormatStringSetsHeadersAndAlignments() {
    ui::FlexGrid grid;
    grid.setCols(18);
    grid.setFormatString(" |<DEPT|QTY|>AMOUNT|^STAT|<DESCRIPTION   ");
    QCOMPARE(grid.cols(), 18);
    QCOMPARE(grid.textMatrix(0, 0), QString(" "));
    QCOMPARE(grid.textMatrix(0, 1), QString("DEPT"));
    QCOMPARE(grid.textMatrix(0, 5), QString("DESCRIPTION   "));
    QCOMPARE(grid.colAlignment(1), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(grid.colAlignment(3), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(grid.colAlignment(4), Qt::Alignment(Qt::AlignHCenter));
    ui::FlexGrid small;
    small.setFormatString("A|B|C");
    QCOMPARE(small.cols(), 3);
  }

  void theNextDataRowReusesTheBlankRow() {
    ui::FlexGrid grid;
    grid.setCols(3);
    grid.setRows(2);
    QCOMPARE(grid.nextDataRow(1), 1);
    grid.setTextMatrix(1, 1, "LB");
    QCOMPARE(grid.nextDataRow(1), 2);
    QCOMPARE(grid.rows(), 3);
  }

  void numberForms_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("withSign");
    QTest::addColumn<QString>("plain");
    QTest::newRow("whole amount") << 250.0 << " 250"
                                  << "250";
    QTest::newRow("half") << 125.5 << " 125.5"
                          << "125.5";
    QTest::newRow("cents") << 99.99 << " 99.99"
                           << "99.99";
    QTest::newRow("zero") << 0.0 << " 0"
                          << "0";
    QTest::newRow("negative") << -42.75 << "-42.75"
                              << "-42.75";
    QTest::newRow("250 times 1.1") << 250 * 1.1 << " 275"
                                   << "275";
    QTest::newRow("99.99 times 1.1") << 99.99 * 1.1 << " 109.989"
                                     << "109.989";
    QTest::newRow("125.5 times 1.1") << 125.5 * 1.1 << " 138.05"
                                     << "138.05";
    QTest::newRow("large") << 1234567.5 << " 1234567.5"
                           << "1234567.5";
  }
  void numberForms() {
    QFETCH(double, value);
    QFETCH(QString, withSign);
    QFETCH(QString, plain);
    QCOMPARE(SignedNumberText(value), withSign);
    QCOMPARE(PlainNumberText(value), plain);
  }

 private:
  QLocale savedLocale_;
};
STATION_TEST(ExamListTest);
#include "ExamListTest.moc"
