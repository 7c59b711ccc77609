// The post-charges window's posted list, its buttons and the reprint, and the
// buttons under the entry grid, on the demo stays 2612003 (five posted lines
// under three slips) and 2612001 (none).
#include "ChargeFixture.h"
#include "ReportOpening.h"
#include "SlipLines.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "components/CurrentUser.h"
#include "mdiDRMenu.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

using namespace charges;

class PostedChargesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ChargeFixture> f_;

  QStringList column(const ui::FlexGrid& g, int col) {
    QStringList out;
    for (int row = 1; row < g.rows(); ++row) out << g.textMatrix(row, col);
    return out;
  }
  void select(frmCharge& w, int row) {
    w.mshflexList->setRow(row);
    emit w.mshflexList->click();
  }

 private slots:
  void init() {
    f_ = std::make_unique<ChargeFixture>();
    f_->hospital("IsShowAmount", 1);
    f_->hospital("IsPrintChargeSlip", 1);
    f_->run("UPDATE STATION..tbNursing_Settings SET DRNoPreprinted = 0");
  }
  void cleanup() { f_.reset(); }

  void activationListsTheStaysPostedLines() {
    frmCharge& w = f_->open("0041203", "2612003");
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    QCOMPARE(w.mshflexList->textMatrix(0, 6), QString("ChargeSlip #"));
    QCOMPARE(column(*w.mshflexList, 6), QStringList({"C1043D", "C1043D", "C1042D", "C1042D", "C1041D"}));
    QCOMPARE(column(*w.mshflexList, 2), QStringList({"EQ001", "O001", "CS00310", "PH00210", "PH00125"}));
    QCOMPARE(w.mshflexList->textMatrix(3, 7), QString("12/09/2026 05:15:00 PM"));
    QVERIFY(w.mshflexList->isEnabled());
    QVERIFY(!w.txtMessage->isVisible());
  }

  // Lines posted in the same second list the last posted first; revoked lines and
  // another station's stay out; an admission's list comes from the daily bill, a
  // visit's from the out-patient bill; the stock card behind a line gives its
  // location, package and dosage, and a line of the same item on another slip none.
  void sameMomentListsLastPostedFirst_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("bill");
    QTest::newRow("admission") << "0041203"
                               << "2612003"
                               << "BILLING..tbBillDailyBill";
    QTest::newRow("visit") << "0041201"
                           << "2612103B"
                           << "BILLING..tbBillOPDailyOut";
  }
  void sameMomentListsLastPostedFirst() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, bill);
    const auto post = [&](const QString& slip, const QString& item, const QString& station, const QString& status) {
      f_->run("INSERT INTO " + bill +
                  " (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, "
                  "StationID, Status) VALUES (?, ?, '2026-12-31 00:00:00', 'CS', ?, 'GAUZE', 1, 12.5, ?, 'DR02', ?, ?)",
              {idNum, hospNum, item, slip, station, status});
    };
    post("C2001D", "CS00310", "DR", "A");
    post("C2002D", "CS00311", "DR", "R");
    post("C2003D", "CS00312", "OR", "A");
    post("C2004D", "CS00313", "DR", QString());
    post("C2005D", "CS00310", "DR", "A");
    f_->run(
        "INSERT INTO INVENTORY..tbInvStockcard (IDNum, HospNum, ItemID, RefNum, LocationID, TransType, Quantity, "
        "Amount, PackageID, Remarks) VALUES (?, ?, 'CS00310', 'C2001D', '21', 'I', 1, 12.5, 'PKG-CS', 'BID')",
        {idNum, hospNum});
    frmCharge& w = f_->open(hospNum, idNum);
    w.ListPostedCharges();
    const QStringList slips = column(*w.mshflexList, 6);
    QVERIFY(slips.size() > 3);
    QCOMPARE(slips.mid(0, 3), QStringList({"C2005D", "C2004D", "C2001D"}));
    QVERIFY(!slips.contains("C2002D"));
    QVERIFY(!slips.contains("C2003D"));
    QCOMPARE(w.mshflexList->textMatrix(3, 7), QString("12/31/2026 12:00:00 AM"));
    QCOMPARE(QStringList(
                 {w.mshflexList->textMatrix(3, 9), w.mshflexList->textMatrix(3, 10), w.mshflexList->textMatrix(3, 11)}),
             QStringList({"21", "PKG-CS", "BID"}));
    QCOMPARE(QStringList(
                 {w.mshflexList->textMatrix(1, 9), w.mshflexList->textMatrix(1, 10), w.mshflexList->textMatrix(1, 11)}),
             QStringList({"", "", ""}));
  }

  // Stay, station and status compare as the server does (any case, trailing blanks
  // ignored): a lower-case 'r' is revoked. Undated lines come last, newest posted
  // first among them as among lines of one moment; a name keeps its letters.
  void listKeepsTheServersRowsAndOrder() {
    const auto post = [this](const QString& slip, const QString& idNum, const QString& station, const QVariant& status,
                             const QVariant& date) {
      f_->run(
          "INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, "
          "Quantity, Amount, RefNum, UserID, StationID, Status) VALUES (?, '0041203', ?, 'CS', 'CS00310', "
          "'GASA ÑANDÚ O''HARA', 1, 12, ?, 'DR02', ?, ?)",
          {idNum, date, slip, station, status});
    };
    const QVariant null;
    post("C3001D", "2612003 ", "dr", "A", "2026-12-31 00:00:00");
    post("C3002D", "2612003", "DR", "r", "2026-12-31 00:00:00");
    post("C3003D", "2612003", "DR ", null, "2026-12-31 00:00:00");
    post("C3004D", "2612003", "DR", "A", null);
    post("C3005D", "2612003", "Dr", "a", null);
    frmCharge& w = f_->open("0041203", "2612003");
    w.ListPostedCharges();
    QCOMPARE(column(*w.mshflexList, 6),
             QStringList({"C3003D", "C3001D", "C1043D", "C1043D", "C1042D", "C1042D", "C1041D", "C3005D", "C3004D"}));
    QCOMPARE(w.mshflexList->textMatrix(2, 3), QString("GASA ÑANDÚ O'HARA"));
    QCOMPARE(w.mshflexList->textMatrix(2, 7), QString("12/31/2026 12:00:00 AM"));
    QCOMPARE(w.mshflexList->textMatrix(9, 7), QString());
  }

  // A slip may carry a medicine and, under its code, a doctor's fee, a service or
  // a supply. Each listed line shows the location, package and dosage of its own
  // stock-card line in its own department, none for a charged line.
  void eachLineShowsItsOwnStockCard_data() {
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("location");  // blank: a charged line
    QTest::addColumn<QString>("package");
    QTest::addColumn<bool>("medicineFirst");
    const struct {
      const char* name;
      const char* dept;
      const char* location;
      const char* package;
    } others[] = {
        {"a doctor's fee", "MD", "", ""},
        {"a service", "eq ", "", ""},
        {"a supply from the central supply", "CS", "21", ""},
        {"a package's supply from a store", "cs", "22", "PKG-NSD"},
    };
    for (const auto& o : others)
      for (const bool medicineFirst : {true, false})
        QTest::newRow(qPrintable(QString(o.name) + (medicineFirst ? " after the medicine" : " before the medicine")))
            << o.dept << o.location << o.package << medicineFirst;
  }
  void eachLineShowsItsOwnStockCard() {
    QFETCH(QString, dept);
    QFETCH(QString, location);
    QFETCH(QString, package);
    QFETCH(bool, medicineFirst);
    struct Posted {
      QString dept, code, quantity, amount, location, package, dosage, at;
    };
    const Posted medicine{"PH", "PH00210", "2", "170", "20", "PKG-CS", "TID", ""};
    const Posted other{dept, "ph00210 ", "3", "1500", location, package, "", ""};
    int minute = 0;
    for (const Posted* line : medicineFirst ? QList{&medicine, &other} : QList{&other, &medicine}) {
      const QString at = QStringLiteral("2026-12-31 10:%1:00").arg(minute += 5, 2, 10, QChar('0'));
      f_->run(
          "INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, "
          "Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', ?, ?, ?, "
          "'OXYTOCIN 10 IU AMPULE', ?, ?, 'C3010D', 'DR02', 'DR', 'A')",
          {at, line->dept, line->code, line->quantity.toInt(), line->amount.toInt()});
      if (line->location.isEmpty()) continue;
      f_->run(
          "INSERT INTO INVENTORY..tbInvStockcard (IDNum, HospNum, ItemID, RefNum, LocationID, TransType, "
          "Quantity, Amount, PackageID, Remarks) VALUES ('2612003', '0041203', ?, 'C3010D  ', ?, 'I', ?, ?, ?, ?)",
          {line->code, line->location, line->quantity.toInt(), line->amount.toInt(), line->package, line->dosage});
    }
    frmCharge& w = f_->open("0041203", "2612003");
    w.ListPostedCharges();
    const auto shown = [&](const Posted& line) {
      for (int row = 1; row < w.mshflexList->rows(); ++row)
        if (w.mshflexList->textMatrix(row, 1).trimmed().compare(line.dept.trimmed(), Qt::CaseInsensitive) == 0 &&
            w.mshflexList->textMatrix(row, 6) == "C3010D")
          return QStringList({w.mshflexList->textMatrix(row, 9), w.mshflexList->textMatrix(row, 10),
                              w.mshflexList->textMatrix(row, 11)});
      return QStringList();
    };
    QCOMPARE(shown(medicine), QStringList({"20", "PKG-CS", "TID"}));
    QCOMPARE(shown(other), QStringList({location, package, ""}));
  }

  // Lines of one item on one slip in one department: the n-th with the same
  // quantity and amount, oldest first, shows the n-th stock-card line with them;
  // a line with figures no stock-card line has shows the department's first, and
  // a revoke's reversal (no dosage of its own) the dosage of its issue.
  void sameItemTwiceShowsEachLinesOwnStockCard_data() {
    QTest::addColumn<QStringList>("lines");  // dept|quantity|amount|package|dosage per bill line, oldest first
    QTest::addColumn<QStringList>("shown");  // location|package|dosage per listed line, newest first
    QTest::newRow("two alike") << QStringList{"CS|2|50|PKG-A|BID", "cs |2|50|PKG-B|TID"}
                               << QStringList{"21|PKG-B|TID", "21|PKG-A|BID"};
    QTest::newRow("one other, issued nothing of its own")
        << QStringList{"CS|2|50|PKG-A|BID", "CS|2|50|PKG-B|TID", "CS|1|25||"}
        << QStringList{"21|PKG-A|BID", "21|PKG-B|TID", "21|PKG-A|BID"};
    QTest::newRow("an issue and its reversal")
        << QStringList{"CS|2|50|PKG-A|BID", "CS|-2|-50|PKG-A|"} << QStringList{"21|PKG-A|BID", "21|PKG-A|BID"};
  }
  void sameItemTwiceShowsEachLinesOwnStockCard() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, shown);
    int minute = 0;
    for (const QString& line : lines) {
      const QStringList p = line.split('|');
      const QString at = QStringLiteral("2026-12-31 10:%1:00").arg(minute += 5, 2, 10, QChar('0'));
      const bool issued = !p[4].isEmpty() || p[1].toInt() < 0;
      f_->run(
          "INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, "
          "Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', ?, ?, 'CS00310', "
          "'GAUZE', ?, ?, 'C3011D', 'DR02', 'DR', 'A')",
          {at, p[0], p[1].toInt(), p[2].toInt()});
      if (issued)
        f_->run(
            "INSERT INTO INVENTORY..tbInvStockcard (IDNum, HospNum, ItemID, RefNum, LocationID, TransType, "
            "Quantity, Amount, PackageID, Remarks) VALUES ('2612003', '0041203', 'CS00310', 'C3011D', '21', 'I', ?, "
            "?, ?, ?)",
            {p[1].toInt(), p[2].toInt(), p[3], p[4]});
    }
    frmCharge& w = f_->open("0041203", "2612003");
    w.ListPostedCharges();
    QStringList got;
    for (int row = 1; row < w.mshflexList->rows(); ++row)
      if (w.mshflexList->textMatrix(row, 6) == "C3011D")
        got << QStringList{w.mshflexList->textMatrix(row, 9), w.mshflexList->textMatrix(row, 10),
                           w.mshflexList->textMatrix(row, 11)}
                   .join('|');
    QCOMPARE(got, shown);
  }

  // However the hospital's procedure orders or spells its lines, or leaves one
  // out, each line it lists is paired with a bill line of its own that holds its
  // fields, never one another line took, and shows that bill line's stock card as
  // when listed line for line as billed: here an item issued three times alike
  // on one slip, each issue with its own dosage, beside the demo's lines.
  void aListOtherThanTheBillsPairsEachLineWithItsOwn_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("listed oldest first") << "reversed";
    QTest::newRow("a line left out") << "missing";
    QTest::newRow("codes in lower case with trailing blanks") << "spelled";
  }
  void aListOtherThanTheBillsPairsEachLineWithItsOwn() {
    QFETCH(QString, change);
    for (int n = 0; n < 3; ++n) {
      f_->run(
          "INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, "
          "Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', '2026-12-31 10:00:00', "
          "'CS', 'CS00310', 'GAUZE', 2, 50, 'C3012D', 'DR02', 'DR', 'A')");
      f_->run(
          "INSERT INTO INVENTORY..tbInvStockcard (IDNum, HospNum, ItemID, RefNum, LocationID, TransType, Quantity, "
          "Amount, PackageID, Remarks) VALUES ('2612003', '0041203', 'CS00310', 'C3012D', '21', 'I', 2, 50, '', ?)",
          {QStringLiteral("D%1").arg(n)});
    }
    db::Connection& connection = f_->connection();
    const db::Recordset posted = connection.call("STATION..List_All_DRCharges", {"0041203", "2612003", "DR"});
    constexpr int kFirstOwn = 8;  // location, package, dosage, bill, BillID
    const auto ownOf = [&](const db::Recordset& listed, int row) {
      QStringList own;
      for (int col = kFirstOwn; col < listed.fieldCount(); ++col) own << listed.textAt(row, col);
      return own;
    };
    // As billed: each line's own, by its BillID.
    const db::Recordset asBilled = ListedWithOwnLines(connection, "2612003", "DR", posted);
    QMap<QString, QStringList> ownByKey;
    QMap<QString, QString> fieldsByKey;
    for (int row = 0; row < asBilled.recordCount(); ++row) {
      const QStringList own = ownOf(asBilled, row);
      QVERIFY(!own.last().isEmpty());
      ownByKey.insert(own.last(), own);
      fieldsByKey.insert(
          own.last(), asBilled.textAt(row, 1).trimmed().toUpper() + "|" + asBilled.textAt(row, 5).trimmed().toUpper());
    }
    QCOMPARE(ownByKey.size(), posted.recordCount());

    std::vector<std::vector<QVariant>> rows = posted.rows();
    if (change == "reversed") std::reverse(rows.begin(), rows.end());
    if (change == "missing") rows.erase(rows.begin());
    if (change == "spelled")
      for (auto& row : rows) {
        row[1] = row[1].toString().toLower() + "  ";
        row[5] = row[5].toString().toLower() + " ";
      }
    const db::Recordset listed =
        ListedWithOwnLines(connection, "2612003", "DR", db::Recordset(posted.columnNames(), rows));
    QCOMPARE(listed.recordCount(), static_cast<int>(rows.size()));
    QSet<QString> taken;
    QStringList dosages;
    for (int row = 0; row < listed.recordCount(); ++row) {
      const QStringList own = ownOf(listed, row);
      QVERIFY2(!taken.contains(own.last()), qPrintable(own.join('|')));
      taken.insert(own.last());
      QCOMPARE(own, ownByKey.value(own.last()));
      QCOMPARE(listed.textAt(row, 1).trimmed().toUpper() + "|" + listed.textAt(row, 5).trimmed().toUpper(),
               fieldsByKey.value(own.last()));
      if (listed.textAt(row, 5).trimmed().toUpper() == "C3012D") dosages << own.at(2);
    }
    dosages.sort();
    // Left out, the newest: the two listed are the two oldest billed.
    QCOMPARE(dosages, change == "missing" ? QStringList({"D0", "D1"}) : QStringList({"D0", "D1", "D2"}));
  }

  // Shown in the main window from the chart, the window lists on its activation.
  void openingFromTheChartLists() {
    f_->withMainWindow().show();
    f_->context.CurrentPatientType = "I";
    f_->openChart("0041202", "2612002").cmdNextPatient_Click(5);
    auto* w = qobject_cast<frmCharge*>(WindowRegistry::openInstance(f_->context, "frmCharge"));
    QVERIFY(w);
    QCoreApplication::processEvents();
    QCOMPARE(column(*w->mshflexList, 6), QStringList({"C1037D", "C1037D", "C1037D", "C1036D"}));
  }

  void aStayWithoutChargesSaysSo() {
    frmCharge& w = f_->open("0041201", "2612001");
    w.ListPostedCharges();
    QCOMPARE(w.mshflexList->rows(), 2);
    QVERIFY(!w.mshflexList->isEnabled());
    QVERIFY(w.txtMessage->isVisible());
    select(w, 1);
    QVERIFY(!w.cmdOption[0]->isEnabled());
  }

  void amountColumnFollowsTheSetting_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("amounts shown") << true;
    QTest::newRow("amounts hidden") << false;
  }
  void amountColumnFollowsTheSetting() {
    QFETCH(bool, shown);
    f_->hospital("IsShowAmount", shown ? 1 : 0);
    frmCharge& w = f_->open("0041203", "2612003");
    w.ListPostedCharges();
    const int dept = w.mshflexList->colWidth(1);
    QCOMPARE(w.mshflexList->colWidth(5), shown ? dept * 2 + 60 : 0);
    QCOMPARE(w.mshflexList->colWidth(6), dept * 2 + 160);
    QCOMPARE(w.mshflexList->colWidth(7), 2000);
  }

  // A line click offers the reprint when slips are printed, and the revoke; a refresh takes both back.
  void buttonRule_data() {
    QTest::addColumn<bool>("printing");
    QTest::newRow("slips printed") << true;
    QTest::newRow("slips not printed") << false;
  }
  void buttonRule() {
    QFETCH(bool, printing);
    f_->hospital("IsPrintChargeSlip", printing ? 1 : 0);
    frmCharge& w = f_->open("0041203", "2612003");
    w.ListPostedCharges();
    select(w, 2);
    QCOMPARE(w.cmdOption[0]->isEnabled(), printing);
    QVERIFY(w.cmdOption[1]->isEnabled());
    w.Command1[3]->click();
    QVERIFY(!w.cmdOption[0]->isEnabled());
    QVERIFY(!w.cmdOption[1]->isEnabled());
  }

  void reprintShowsTheSlipAsPosted() {
    frmCharge& w = f_->open("0041203", "2612003");
    w.ListPostedCharges();
    select(w, 3);
    ui::MsgBox::queueAnswer(ui::Answer::No);
    ReportRecording recording;
    w.cmdOption[0]->click();

    const ui::ShownMessage question = testsupport::lastMessage();
    QCOMPARE(question.text, QString("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"));
    QCOMPARE(question.title, QString("Notification"));
    QCOMPARE(question.defaultButton, ui::Answer::No);
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].fileName(), QString("Charge_Slip_BlankForm.RPT"));
    QCOMPARE(shown[0].caption, QString("Reprint ChargeSlip"));
    const QVariantList p = shown[0].parameters;
    QCOMPARE(p[0].toString(), QString("C1042D"));
    QCOMPARE(p[2].toString(), QString("0041203"));
    QCOMPARE(p[8].toString(), QString("12/09/2026 05:15:00 PM"));
    QCOMPARE(p[9], p[8]);
    QCOMPARE(p[12].toString(), f_->context.CurrentUser->EmployeeName());
    QCOMPARE(p[13].toString(), "(DR01) " + f_->context.CurrentUser->EmployeeName());
    QCOMPARE(p[15].toString(), QString("REPRINTED COPY"));
    const QList<QVariantList> lines = shown[0].givenRows.value("");
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0][0].toString(), QString("PH00210"));
    QCOMPARE(lines[1][0].toString(), QString("CS00310"));
    QCOMPARE(f_->connection().open("SELECT COUNT(*) FROM STATION..tbDRChargePrint").field(0).toInt(), 2);
  }

  void blankPaperSettingAsksNothing() {
    f_->run("UPDATE STATION..tbNursing_Settings SET DRNoPreprinted = 1");
    frmCharge& w = f_->open("0041203", "2612003");
    w.ListPostedCharges();
    select(w, 5);
    ReportRecording recording;
    ui::MsgBox::clearShown();
    w.cmdOption[0]->click();
    QVERIFY(ui::MsgBox::shown().isEmpty());
    QCOMPARE(shownReports().value(0).fileName(), QString("Charge_Slip_BlankForm.RPT"));
    QCOMPARE(shownReports().value(0).parameters.value(0).toString(), QString("C1041D"));
  }

  // ---- the buttons under the entry grid

  void deleteRemovesARowAndRenumbers() {
    frmCharge& w = f_->open("0041201", "2612001");
    f_->grid().setRows(4);
    f_->grid().setTextMatrix(1, ColDept, "DR");
    f_->grid().setTextMatrix(1, ColCode, "D002");
    f_->grid().setTextMatrix(2, ColDept, "OX");
    f_->grid().setTextMatrix(2, ColCode, "X001");
    f_->grid().setRow(1);
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.Command1[4]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to delete the request?"));
    QCOMPARE(f_->grid().rows(), 3);
    QCOMPARE(f_->cell(1, ColCode), QString("X001"));
    QCOMPARE(column(f_->grid(), 0), QStringList({" 1", " 2"}));
  }

  void deleteOnTheOnlyRowEmptiesIt() {
    frmCharge& w = f_->open("0041201", "2612001");
    f_->grid().setTextMatrix(1, ColDept, "DR");
    f_->grid().setTextMatrix(1, ColCode, "D002");
    w.fraStat->setEnabled(true);
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.Command1[4]->click();
    QCOMPARE(f_->grid().rows(), 2);
    QVERIFY(!w.RowHasEntries(1));
    QVERIFY(!w.fraStat->isEnabled());
  }

  void deleteRefusals_data() {
    QTest::addColumn<bool>("package");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty row") << false << "Row cannot be deleted because there are no entries yet.";
    QTest::newRow("package item") << true
                                  << "Sorry, you are not allowed to exclude package items.\r\n\r\nIf you want to "
                                     "clear the grid, please use Ignore All button.";
  }
  void deleteRefusals() {
    QFETCH(bool, package);
    QFETCH(QString, text);
    f_->setting("NoPackageItemExclude", "1");
    frmCharge& w = f_->open("0041201", "2612001");
    if (package) f_->grid().setTextMatrix(1, ColPackage, "PKG-NSD");
    w.Command1[4]->click();
    QCOMPARE(testsupport::lastMessage().text, text);
    QCOMPARE(f_->cell(1, ColPackage), package ? QString("PKG-NSD") : QString());
  }

  void ignoreAllEmptiesTheGridOnYes() {
    frmCharge& w = f_->open("0041201", "2612001");
    f_->grid().setRows(3);
    f_->grid().setTextMatrix(1, ColDept, "DR");
    ui::MsgBox::queueAnswer(ui::Answer::No);
    w.Command1[5]->click();
    QCOMPARE(f_->cell(1, ColDept), QString("DR"));
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.Command1[5]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Entered data will be cleared. Do you want to continue?"));
    QCOMPARE(f_->grid().rows(), 2);
    QVERIFY(!w.RowHasEntries(1));
  }

  // Emptying the grid leaves the posted list as it was: a line can still be picked.
  void ignoreAllLeavesThePostedListUsable() {
    frmCharge& w = f_->open("0041203", "2612003");
    w.ListPostedCharges();
    QVERIFY(w.mshflexList->isEnabled());
    f_->grid().setTextMatrix(1, ColDept, "DR");
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.Command1[5]->click();
    QVERIFY(!w.RowHasEntries(1));
    QVERIFY(w.mshflexList->isEnabled());
    select(w, 1);
    QVERIFY(w.cmdOption[1]->isEnabled());
  }

  void exitAsksFirst() {
    frmCharge& w = f_->open("0041201", "2612001");
    ui::MsgBox::queueAnswer(ui::Answer::No);
    w.Command1[2]->click();
    QVERIFY(w.isVisible());
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.Command1[2]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to leave Post Charges?"));
    QVERIFY(!w.isVisible());
  }

  // Enter, or a key typed before the box was seen, answers a question's default:
  // each question whose Yes charges or drops the lines keyed defaults to No, and
  // No keeps the lines, the window and the stock untouched.
  void questionsOnKeyedLinesDefaultToKeepingThem_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("question");
    QTest::newRow("Save") << 0 << "Please verify that the item(s) entered are true and correct.";
    QTest::newRow("Exit") << 2 << "Are you sure to leave Post Charges?";
    QTest::newRow("Delete") << 4 << "Are you sure to delete the request?";
    QTest::newRow("Ignore All") << 5 << "Entered data will be cleared. Do you want to continue?";
  }
  void questionsOnKeyedLinesDefaultToKeepingThem() {
    QFETCH(int, button);
    QFETCH(QString, question);
    frmCharge& w = f_->open("0041201", "2612001");
    PutLines(f_->grid(), {kRoomFee});
    const QString billed = f_->rows("SELECT COUNT(*) FROM BILLING..tbBillDailyBill");
    ui::MsgBox::clearShown();
    // Nothing queued: the box takes its own default.
    w.Command1[button]->click();
    QCOMPARE(ui::MsgBox::shown().size(), 1);
    QVERIFY2(testsupport::lastMessage().text.startsWith(question), qPrintable(testsupport::lastMessage().text));
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QVERIFY(w.isVisible());
    QCOMPARE(f_->cell(1, ColCode), QString("D002"));
    QCOMPARE(f_->cell(1, ColQuantity), QString("1"));
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(f_->rows("SELECT COUNT(*) FROM BILLING..tbBillDailyBill"), billed);
  }

  // An in-patient without a tagged package is refused when packages must be tagged,
  // whatever patient type the patient list holds by then.
  void packagesNeedATagWhenAsked() {
    f_->setting("DisablePackageIfNotTagged", "1");
    f_->context.CurrentPatientType = "O";
    frmCharge& w = f_->open("0041201", "2612001");
    w.Command1[1]->click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Sorry, no package was tagged for this patient.\r\n\r\nPlease call the Admitting Department."));
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QVERIFY(!w.txtEntry->isVisible());
  }

  // A visit is never refused: the picker opens on the window's grids and the grid's last row takes the editor.
  void visitsOpenThePickerWithoutATag() {
    f_->setting("DisablePackageIfNotTagged", "1");
    frmCharge& w = f_->open("0041213", "2612101B");
    f_->grid().setRows(3);
    f_->grid().setTextMatrix(1, ColDept, "DR");
    f_->grid().setTextMatrix(1, ColPackage, "PKG-NSD");
    testsupport::onDialog("frmListPackage", [](QDialog& d) {
      d.accept();
      return d.result();
    });
    w.Command1[1]->click();
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList{"frmListPackage"});
    QCOMPARE(f_->grid().row(), 2);
    QCOMPARE(f_->grid().col(), int(ColDept));
    QCOMPARE(f_->grid().cellBackColor(1, ColDept), QColor(0xFF, 0xC0, 0xC0));
    QVERIFY(!w.txtEntry->isVisible());
  }
};

STATION_TEST(PostedChargesTest);
#include "PostedChargesTest.moc"
