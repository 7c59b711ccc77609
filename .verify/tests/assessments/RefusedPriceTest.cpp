// A unit price raised and then typed below the item's floor is put back with
// its amount (quantity x the price shown), and saved so, on every window that
// keys charges on the shared entry grid, for each kind of line it prices. On the
// same windows, an amount the bill's money column holds is charged and saved
// whole, and one past it is refused at the column typed.
#include "AssessmentFixture.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmClinicalAssessmentRemarks.h"
#include "frmRecievable.h"

#include <QLineEdit>
#include <QPushButton>

using namespace charges;

namespace {

enum class Window { PostCharges, LateCharges, Cash, WalkIn, Clinical };

}  // namespace

Q_DECLARE_METATYPE(Window)

class RefusedPriceTest : public QObject {
  Q_OBJECT
  std::unique_ptr<AssessmentFixture> f_;
  std::unique_ptr<frmCharge> post_;
  std::unique_ptr<frmRecievable> late_;

  // The window opened on its demo stay, as its opener hands it over; its grid's editor.
  ui::EntryGridEditor& open(Window window) {
    switch (window) {
      case Window::PostCharges: post_ = OpenChargeWindow(f_->context, "0041201", "2612001"); return post_->editor();
      case Window::LateCharges:
        late_ = std::make_unique<frmRecievable>(f_->context);
        late_->resize(1000, 700);
        late_->show();
        late_->LoadReceivablePatient({"0041212", "2612012", "PERSONAL"});
        return late_->editor();
      case Window::Cash: f_->openCash("0041204", "2612004"); break;
      case Window::WalkIn: f_->openWalkIn().txtName->setText("DELA PEÑA, MA. D'LOURDES"); break;
      case Window::Clinical: f_->openClinical("0041213", "2612101B"); break;
    }
    return f_->entry().editor();
  }

  // The first row's department and item keyed, with what the window asks on the way.
  static void keyItem(ui::EntryGridEditor& editor, Window window, const QString& dept, const QString& fee,
                      const QString& code) {
    KeyCell(editor, 1, ColDept, dept);
    if (!fee.isEmpty()) PickDoctorsFee(fee);
    // A medicine posted to a stay carries its dosage.
    if (window == Window::PostCharges && dept == "PH") PickDosage("TID");
    // A laboratory line opens its remarks: no remarks, its specimen picked.
    if (window == Window::Clinical)
      testsupport::onDialog("frmClinicalAssessmentRemarks", [](QDialog& d) {
        auto& remarks = static_cast<assessments::frmClinicalAssessmentRemarks&>(d);
        remarks.mshflexSpecimen->setRow(remarks.mshflexSpecimen->findRow(2, "SERUM"));
        remarks.mshflexSpecimen_Click();
        remarks.cmdOption->click();
        return d.result();
      });
    KeyCell(editor, 1, ColCode, code);
  }

  // Save as the nurse does: the questions answered Yes and signed where the window asks.
  void save(Window window, const QString& dept) {
    if (window != Window::WalkIn && window != Window::Clinical) ui::MsgBox::queueAnswer(ui::Answer::Yes);
    // The clinical window asks who requested every line, before the signature.
    if (window == Window::Clinical) PickRequestingDoctor();
    if (window != Window::WalkIn) answerValidation(true);
    if (window != Window::Clinical && window != Window::LateCharges && IsDoctorRevenue(f_->context, dept))
      PickRequestingDoctor();
    QPushButton* button = nullptr;
    switch (window) {
      case Window::PostCharges: button = post_->Command1[0]; break;
      case Window::LateCharges: button = late_->Command1[0]; break;
      case Window::Cash: button = f_->cash->Command1[0]; break;
      case Window::WalkIn: button = f_->walkIn->Command1[0]; break;
      case Window::Clinical: button = f_->clinical_->assessment->Command1[0]; break;
    }
    ReportRecording recording;
    button->click();
  }

  // Where the window stores its lines, and the stay it stores them under.
  static bool billed(Window window) { return window == Window::PostCharges || window == Window::LateCharges; }
  static QString stayOf(Window window) {
    switch (window) {
      case Window::PostCharges: return "2612001";
      case Window::LateCharges: return "2612012";
      case Window::Cash: return "2612004";
      case Window::WalkIn: return "CASH";
      case Window::Clinical: return "2612101B";
    }
    return {};
  }
  // The newest line the window's table holds: its number, to tell the save's lines from older ones.
  QString lastLine(Window window) {
    return f_->rows(billed(window) ? "SELECT IFNULL(MAX(BillID), 0) FROM BILLING..tbBillDailyBill"
                                   : "SELECT IFNULL(MAX(LineID), 0) FROM STATION..tbNurseClinicalAssessment");
  }
  // The item's lines stored after the line numbered `after`: quantity and amount.
  QString storedAfter(Window window, const QString& after, const QString& code) {
    return f_->rows(billed(window) ? "SELECT Quantity, Amount FROM BILLING..tbBillDailyBill WHERE BillID > ? AND "
                                     "IDNum = ? AND ItemID = ?"
                                   : "SELECT Quantity, Amount FROM STATION..tbNurseClinicalAssessment WHERE LineID > ? "
                                     "AND IDNum = ? AND ItemID = ?",
                    {after.toLongLong(), stayOf(window), code});
  }

 private slots:
  void init() {
    f_ = std::make_unique<AssessmentFixture>();
    f_->hospital("IsShowAmount", 1);
    f_->hospital("IsPrintChargeSlip", 0);
    f_->run("UPDATE STATION..tbNursing_Settings SET DRNoPreprinted = 1, ORDRMealDoctors = 0");
    f_->context.DrugLookup->Drug.StationID = "DR";
  }
  void cleanup() {
    post_.reset();
    late_.reset();
    f_.reset();
  }

  // (window, line keyed, price raised then typed below the floor) -> the price and amount
  // shown after the refusal, and the quantity and amount saved.
  void aRefusedPriceBringsItsAmountBack_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("priceOpensForAll");  // isAllowEditAmount
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fee");  // the doctor's fee picked, if a dialog lists them
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("raised");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");  // unit price | amount
    QTest::addColumn<QString>("saved");  // quantity | amount
    const QString floor = QStringLiteral("Unit Price should be greater >= ");
    QTest::newRow("post charges, service") << Window::PostCharges << true << "DR"
                                           << "D005"
                                           << ""
                                           << "2"
                                           << "2000"
                                           << "100" << floor + "800"
                                           << "800|1600"
                                           << "2|1600";
    QTest::newRow("post charges, doctor") << Window::PostCharges << false << "MD"
                                          << "1006"
                                          << ""
                                          << "1"
                                          << "20000"
                                          << "1000" << floor + "5000"
                                          << "5000|5000"
                                          << "1|5000";
    QTest::newRow("post charges, stock") << Window::PostCharges << true << "PH"
                                         << "10011"
                                         << ""
                                         << "2"
                                         << "20"
                                         << "10" << floor + "12.75"
                                         << "12.75|25.5"
                                         << "2|25.5";
    QTest::newRow("late charges, doctor") << Window::LateCharges << false << "MD"
                                          << "1001"
                                          << "DAILY VISIT"
                                          << "2"
                                          << "1500"
                                          << "900" << floor + "1000"
                                          << "1000|2000"
                                          << "2|2000";
    QTest::newRow("cash, service") << Window::Cash << true << "DR"
                                   << "D005"
                                   << ""
                                   << "2"
                                   << "2000"
                                   << "100" << floor + "800"
                                   << "800|1600"
                                   << "2|1600";
    QTest::newRow("cash, doctor") << Window::Cash << false << "MD"
                                  << "1006"
                                  << ""
                                  << "1"
                                  << "20000"
                                  << "1000" << floor + "5000"
                                  << "5000|5000"
                                  << "1|5000";
    QTest::newRow("cash, stock") << Window::Cash << true << "PH"
                                 << "10011"
                                 << ""
                                 << "2"
                                 << "20"
                                 << "10" << floor + "12.75"
                                 << "12.75|25.5"
                                 << "2|25.5";
    QTest::newRow("walk-in, service") << Window::WalkIn << true << "DR"
                                      << "D005"
                                      << ""
                                      << "2"
                                      << "2000"
                                      << "100" << floor + "800"
                                      << "800|1600"
                                      << "2|1600";
    QTest::newRow("walk-in, stock") << Window::WalkIn << true << "PH"
                                    << "10011"
                                    << ""
                                    << "2"
                                    << "20"
                                    << "10" << floor + "14"
                                    << "14|28"
                                    << "2|28";
    // The nurse prices a walk-in doctor: no floor, the lower price stands with its amount.
    QTest::newRow("walk-in, doctor without a floor") << Window::WalkIn << false << "MD"
                                                     << "1006"
                                                     << ""
                                                     << "1"
                                                     << "20000"
                                                     << "1000"
                                                     << ""
                                                     << "1000|1000"
                                                     << "1|1000";
    // The clinical grid takes the typed price whatever the list: its amount follows.
    QTest::newRow("clinical, laboratory exam") << Window::Clinical << true << "LB"
                                               << "489"
                                               << ""
                                               << "1"
                                               << "1500"
                                               << "500"
                                               << ""
                                               << "500|500"
                                               << "1|500";
  }
  void aRefusedPriceBringsItsAmountBack() {
    QFETCH(Window, window);
    QFETCH(bool, priceOpensForAll);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, fee);
    QFETCH(QString, quantity);
    QFETCH(QString, raised);
    QFETCH(QString, below);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    testsupport::UiTestMode ui;
    f_->hospital("isAllowEditAmount", priceOpensForAll ? 1 : 0);
    f_->setting("DRShowDosagePostMedicines", "1");
    ui::EntryGridEditor& editor = open(window);
    const auto cell = [&](int col) { return editor.grid()->textMatrix(1, col); };

    keyItem(editor, window, dept, fee, code);
    KeyCell(editor, 1, ColQuantity, quantity);
    KeyCell(editor, 1, ColUnitPrice, raised);
    QCOMPARE(cell(ColAmount), (db::Money::leading(quantity) * db::Money::leading(raised)).text());
    ui::MsgBox::clearShown();
    KeyCell(editor, 1, ColUnitPrice, below);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(cell(ColUnitPrice) + "|" + cell(ColAmount), shown);

    const QString before = lastLine(window);
    save(window, dept);
    QCOMPARE(storedAfter(window, before, code), saved);
  }

  // (window, line, quantity and price keyed, then one cell typed) -> the refusal
  // naming the column typed, with the row as it was, or the row as charged; the
  // save stores what the row shows. A money column holds 922,337,203,685,477.5807.
  void anAmountPastTheMoneyColumnIsRefusedAtTheColumnTyped_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("priceOpensForAll");  // isAllowEditAmount
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");  // keyed after the quantity; "" keeps the list price
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("charged");  // quantity | amount once accepted
    const char* largest = "99999999999999";
    const char* quantityTooLarge = "The quantity is too large: its amount cannot be charged.";
    const char* priceTooLarge = "The unit price is too large: its amount cannot be charged.";
    const char* amountTooLarge = "The amount is too large to be charged.";
    const struct Line {
      Window window;
      const char* name;
      bool priceOpensForAll;
      const char* dept;
      const char* code;
      const char* fee;
    } lines[] = {{Window::PostCharges, "post charges", true, "DR", "D005", ""},
                 {Window::LateCharges, "late charges", false, "MD", "1001", "DAILY VISIT"},
                 {Window::Cash, "cash", true, "DR", "D005", ""},
                 {Window::WalkIn, "walk-in", true, "DR", "D005", ""}};
    const struct Typed {
      const char* name;
      const char* quantity;
      const char* price;
      int col;
      const char* typed;
      const char* message;
      const char* charged;
    } typings[] = {
        {"nine at the largest price, 15 whole digits", "1", largest, ColQuantity, "9", "", "9|899999999999991"},
        {"quantity past the column", "9", largest, ColQuantity, "10", quantityTooLarge, ""},
        {"unit price past the column", "10", "", ColUnitPrice, largest, priceTooLarge, ""},
        {"unit price no money value holds", "1", "", ColUnitPrice, "1000000000000000", priceTooLarge, ""},
        {"a 15-digit unit price the column holds", "1", "", ColUnitPrice, "922337203685477", "", "1|922337203685477"},
    };
    const auto addRow = [](const Line& l, const Typed& t) {
      QTest::addRow("%s: %s", l.name, t.name) << l.window << l.priceOpensForAll << QString(l.dept) << QString(l.code)
                                              << QString(l.fee) << QString(t.quantity) << QString(t.price) << t.col
                                              << QString(t.typed) << QString(t.message) << QString(t.charged);
    };
    for (const Line& l : lines)
      for (const Typed& t : typings) addRow(l, t);
    // Where the total is typed, the amount column itself.
    const Line lateService{Window::LateCharges, "late charges", true, "DR", "D005", ""};
    addRow(lateService, {"amount no money value holds", "1", "", ColAmount, "1000000000000000", amountTooLarge, ""});
    addRow(lateService,
           {"a 15-digit amount the column holds", "1", "", ColAmount, "899999999999991", "", "1|899999999999991"});
    // The clinical grid's laboratory exam is one unit at most: its price alone.
    const Line clinical{Window::Clinical, "clinical", true, "LB", "489", ""};
    addRow(clinical, {"a 15-digit unit price the column holds", "1", "", ColUnitPrice, "899999999999991", "",
                      "1|899999999999991"});
    addRow(clinical, {"unit price past the column", "1", "", ColUnitPrice, "922337203685478", priceTooLarge, ""});
  }
  void anAmountPastTheMoneyColumnIsRefusedAtTheColumnTyped() {
    QFETCH(Window, window);
    QFETCH(bool, priceOpensForAll);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, fee);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, charged);
    testsupport::UiTestMode ui;
    f_->hospital("isAllowEditAmount", priceOpensForAll ? 1 : 0);
    ui::EntryGridEditor& editor = open(window);
    const auto cell = [&](int c) { return editor.grid()->textMatrix(1, c); };
    const auto row = [&] { return cell(ColQuantity) + "|" + cell(ColUnitPrice) + "|" + cell(ColAmount); };

    keyItem(editor, window, dept, fee, code);
    KeyCell(editor, 1, ColQuantity, quantity);
    if (!price.isEmpty()) KeyCell(editor, 1, ColUnitPrice, price);
    const QString before = row();
    ui::MsgBox::clearShown();
    KeyCell(editor, 1, col, typed);
    if (message.isEmpty()) {
      // Charged: no refusal (the stat/holiday question may come, answered No).
      for (const auto& shown : ui::MsgBox::shown()) QVERIFY2(!shown.text.contains("too large"), qPrintable(shown.text));
      QCOMPARE(cell(ColQuantity) + "|" + cell(ColAmount), charged);
    } else {
      QCOMPARE(testsupport::lastMessage().text, message);
      QCOMPARE(row(), before);
      // Post Charges puts the box back on the column typed; the others hide it.
      const bool reenters = window == Window::PostCharges;
      QCOMPARE(editor.box()->isVisible(), reenters);
      if (reenters) QCOMPARE(editor.grid()->col(), col);
    }

    const QString shown = cell(ColQuantity) + "|" + cell(ColAmount);
    const QString last = lastLine(window);
    save(window, dept);
    QCOMPARE(storedAfter(window, last, code), shown);
  }
};

STATION_TEST(RefusedPriceTest);
#include "RefusedPriceTest.moc"
