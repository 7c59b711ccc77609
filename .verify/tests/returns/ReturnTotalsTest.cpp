// The totals of the posted-items list.
#include "ReturnPosting.h"
#include "TestRegistry.h"

#include <QTest>

using db::Money;
using namespace returns;

class ReturnTotalsTest : public QObject {
  Q_OBJECT

 private slots:
  void totalsCountEachKind_data() {
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("posted");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QString>("adjusted");
    QTest::addColumn<QString>("total");
    QTest::newRow("posted less returned less adjusted")
        << QStringList{"Issued", "Returned", "Adjusted"} << QStringList{"1,000.00", "200.00", "50.00"} << "1000.00"
        << "200.00"
        << "50.00"
        << "750.00";
    // Blanks around a kind and its letter case don't matter, and neither does the order of the
    // lines: 180 - 60 - 30 = 90 although the adjustment comes before the return.
    QTest::newRow("kinds in any case, with blanks")
        << QStringList{" issued ", "ADJUSTED", "RETURNED"} << QStringList{"180", "30", "60"} << "180.00"
        << "60.00"
        << "30.00"
        << "90.00";
    // The no-break space is trimmed like an ordinary blank, so the first line still counts as
    // issued. A kind that is neither issued nor adjusted falls to returned, which gives 180 - 60 =
    // 120.
    QTest::newRow("a kind pasted with a no-break space, one past ASCII")
        << QStringList{QString::fromUtf8("Issued\u00a0"), QString::fromUtf8("Devolución")} << QStringList{"180", "60"}
        << "180.00"
        << "60.00"
        << "0.00"
        << "120.00";
    QTest::newRow("an empty kind counts as returned")
        << QStringList{"Issued", ""} << QStringList{"360", "180"} << "360.00"
        << "180.00"
        << "0.00"
        << "180.00";
    // The comma is dropped before the amount is read, and "n/a" adds zero instead of stopping the
    // sum.
    QTest::newRow("thousands commas and an amount without a number")
        << QStringList{"Issued", "Issued"} << QStringList{"1,234.50", "n/a"} << "1234.50"
        << "0.00"
        << "0.00"
        << "1234.50";
    QTest::newRow("a negative return raises the total")
        << QStringList{"Issued", "Returned"} << QStringList{"100", "-20"} << "100.00"
        << "-20.00"
        << "0.00"
        << "120.00";
  }
  void totalsCountEachKind() {
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, amounts);
    PostedTotals totals;
    // Kinds and amounts are paired by index, so a row needs as many amounts as kinds.
    for (int i = 0; i < kinds.size(); ++i) AddPostedLine(totals, kinds[i], amounts[i]);
    QTEST(totals.posted.fixed(2), "posted");
    QTEST(totals.returned.fixed(2), "returned");
    QTEST(totals.adjusted.fixed(2), "adjusted");
    QTEST(totals.total().fixed(2), "total");
  }

  // Seven is the least width, not a limit: 124 is padded to 0000124, while the eight digits of
  // 12345678 are kept whole.
  void creditMemoNumbersHaveSevenDigits() {
    QCOMPARE(CreditMemoNumber(124), QString("CM0000124"));
    QCOMPARE(CreditMemoNumber(12345678), QString("CM12345678"));
  }
};
STATION_TEST(ReturnTotalsTest);
#include "ReturnTotalsTest.moc"
