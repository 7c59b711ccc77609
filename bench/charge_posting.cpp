// Posting one long charge slip and listing the posted charges of a long stay,
// against the same statements prepared once and stepped directly on SQLite. The
// statements are caught with SQLite's statement trace while the station runs them
// once.
//   Post/Core     one slip of 30 stock-card and 30 charge lines in one transaction:
//                 the number draw, the lines, the print lines and their read-back
//   List/Window   the post-charges window's posted list of a stay of 3000 lines
//                 (BENCH_STAY_LINES=n another number), with the memory one
//                 opening adds to the window before it, measured untimed with
//                 the process's freed memory handed back first: the process's
//                 at its peak while the list opens (peak_growth_MB) and after
//                 (rss_growth_MB), the heap's in use (heap_growth_MB) and of
//                 that the pages the database files' caches read (cache_growth_MB)
//   List/Paired   the same list of another stay of as many lines, each a
//                 central-supply line with its own stock-card line (issued from a
//                 central-supply location, as its department bills it), so each
//                 is shown with its own location, package and dosage
//   List/Paired2, List/Paired3, List/Paired10
//                 the same of stays whose items come 2, 3 and 10 times on a
//                 slip, at one moment and one price: each line paired with its own
//   Return/Parts  a return's quantity Enter: what a return of one unit takes
//                 from a slip of 1000 issues of one item (BENCH_RETURN_ISSUES=n
//                 another number), half of them returned already, one by one
//   .../Sqlite    the traced statements of that step, prepared once, every row read
//   Slip/Show     the slip of the Post/Core posting shown as after its save: the
//                 report opened with the slip's values and the print lines the
//                 posting gave (counted in lines), on blank paper (no question
//                 asked), the viewer window made and shown maximised in the main
//                 window's area (1280x900), and its page drawn; it is closed and
//                 deleted between runs, outside the timing. A window whose cost is
//                 Qt's (it sends no statement): judged against the 100 ms a person
//                 notices, no pair
#include "BenchStation.h"
#include "ChargeLookup.h"
#include "ChargePosting.h"
#include "ChargeSlipReport.h"
#include "ChargeWindowParts.h"
#include "Memory.h"
#include "Charges.h"
#include "RawSqlite.h"
#include "ReturnPosting.h"
#include "WindowRegistry.h"
#include "components/DrugLookup.h"
#include "frmCharge.h"
#include "frmReportViewer.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <map>

namespace {

constexpr int kStockLines = 30;
constexpr int kChargeLines = 30;
const int kStayLines =
    qEnvironmentVariableIsSet("BENCH_STAY_LINES") ? qEnvironmentVariableIntValue("BENCH_STAY_LINES") : 3000;

// The stays of List/Paired: an item's lines on a slip, each stay's first admission number.
constexpr int kRepeats[] = {1, 2, 3, 10};
QString pairedStay(int repeats) { return QString::number(repeats == 1 ? 2650003 : 2650100 + repeats); }

const int kReturnIssues =
    qEnvironmentVariableIsSet("BENCH_RETURN_ISSUES") ? qEnvironmentVariableIntValue("BENCH_RETURN_ISSUES") : 1000;
const QString kReturnStay = QStringLiteral("2650005");
const QString kReturnSlip = QStringLiteral("C490000D");

const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

struct Station : bench::BenchStation {
  std::unique_ptr<charges::frmCharge> window;
  std::map<int, std::unique_ptr<charges::frmCharge>> pairedWindows;  // by an item's lines on a slip
  std::vector<charges::ChargeRow> rows;
  // The main window's area the viewer opens in, as large as on a nurse's screen.
  std::unique_ptr<QMdiArea> area;

  Station() : BenchStation(kNow, generate) {
    context.StationCode = "DR";
    context.ServerDate = kNow;
    context.DrugLookup = std::make_unique<components::DrugLookup>();
    context.DrugLookup->InitConnect(QString(), context.connection());
    context.DrugLookup->Drug.StationID = "DR";
    WindowArgs args;
    args.values = {{"lblDeptCode", "DR"}};
    ChartPatient patient;
    patient.HospNum = "0050001";
    patient.IDNum = "2650001";
    patient.PatientType = "I";
    patient.Found = true;
    patient.Room = "LR-1";
    patient.RoomID = "LR-1";
    args.patient = patient;
    window = std::make_unique<charges::frmCharge>(context, args);
    window->resize(1000, 700);
    for (const int repeats : kRepeats) {
      patient.IDNum = pairedStay(repeats);
      args.patient = patient;
      auto& paired = pairedWindows[repeats];
      paired = std::make_unique<charges::frmCharge>(context, args);
      paired->resize(1000, 700);
    }
    for (int i = 0; i < kStockLines + kChargeLines; ++i) {
      charges::ChargeRow row;
      row.cells = QStringList(charges::ChargeColumnCount, QString());
      const bool stock = i < kStockLines;
      row.cells[charges::ColDept] = stock ? "CS" : "DR";
      row.cells[charges::ColCode] = stock ? QStringLiteral("CS%1").arg(i, 5, 10, QChar('0')) : QString("D%1").arg(i);
      row.cells[charges::ColDescription] = QStringLiteral("ITEM NUMBER %1").arg(i);
      row.cells[charges::ColQuantity] = "2";
      row.cells[charges::ColUnitPrice] = "137.25";
      row.cells[charges::ColAmount] = "274.5";
      if (stock) row.cells[charges::ColLocation] = "21";
      row.complete = true;
      rows.push_back(row);
    }
    area = std::make_unique<QMdiArea>();
    area->resize(1280, 900);
    area->show();
    context.MdiArea = area.get();
  }

  static void generate(bench::BenchStation& b) {
    const auto sql = [&b](const QString& text, const db::Params& params = {}) { b.sql(text, params); };
    sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname, IsShowAmount, IsPrintChargeSlip) "
        "VALUES ('BENCH HOSPITAL', 'Bench Road', 'DEMO', 1, 1)");
    sql("INSERT INTO STATION.tbNursing_Settings (EnableMotherLabor, ShowPrecautions, DRNoPreprinted) VALUES (0, 0, "
        "1)");
    sql("INSERT INTO STATION.tbDRChargeSlip (Chargeslip, OChargeSlip, IChargeSlip, AssessNum) VALUES (5000, 1, 1, 1)");
    sql("INSERT INTO INVENTORY.tbInvLocation (LocationID, Location, InventoryType, Status) VALUES ('21', 'CSR', 'C', "
        "'A')");
    for (int i = 0; i < kStockLines; ++i)
      sql("INSERT INTO INVENTORY.tbInvMaster (ItemID, Description, IsPNF, Status) VALUES (?, ?, 0, 'A')",
          {QStringLiteral("CS%1").arg(i, 5, 10, QChar('0')), QStringLiteral("SUPPLY NUMBER %1").arg(i)});
    // The long stay: lines on many slips, a tenth of them with a stock-card line behind.
    for (int i = 0; i < kStayLines; ++i) {
      const QString slip = QStringLiteral("C%1D").arg(1000 + i / 6);
      const QString item = QStringLiteral("IT%1").arg(i % 400);
      sql("INSERT INTO BILLING.tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, "
          "Amount, RefNum, UserID, StationID, Status) VALUES ('2650001', '0050001', ?, 'DR', ?, 'DELIVERY ROOM "
          "SERVICE', 1, 350.75, ?, 'DR02', ?, ?)",
          {QStringLiteral("2026-11-%1 08:00:00").arg(1 + i % 28, 2, 10, QChar('0')), item, slip,
           i % 7 == 0 ? "OR" : "DR", i % 50 == 0 ? "R" : "A"});
      if (i % 10 == 0)
        sql("INSERT INTO INVENTORY.tbInvStockcard (IDNum, HospNum, ItemID, RefNum, Quantity, Amount, PackageID) "
            "VALUES ('2650001', '0050001', ?, ?, 1, 350.75, '')",
            {item, slip});
    }
    // Stays whose every line was issued from central supply: each has its own
    // stock-card line. An item comes `repeats` times on a slip of 6 x repeats
    // lines, all at one moment and one price.
    for (const int repeats : kRepeats)
      for (int i = 0; i < kStayLines; ++i) {
        const QString slip = QStringLiteral("C%1D").arg(500000 * repeats + i / (6 * repeats));
        const QString item = QStringLiteral("CS%1").arg(i / repeats % kStockLines, 5, 10, QChar('0'));
        const QString date = QStringLiteral("2026-11-%1 08:00:00").arg(1 + i / repeats % 28, 2, 10, QChar('0'));
        sql("INSERT INTO BILLING.tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, "
            "Quantity, Amount, RefNum, UserID, StationID, Status) VALUES (?, '0050001', ?, 'CS', ?, 'SUPPLY', 2, "
            "274.5, ?, 'DR02', 'DR', 'A')",
            {pairedStay(repeats), date, item, slip});
        sql("INSERT INTO INVENTORY.tbInvStockcard (IDNum, HospNum, TransDate, LocationID, ItemID, RefNum, TransType, "
            "Quantity, Amount, PackageID, Remarks) VALUES (?, '0050001', ?, '21', ?, ?, 'I', 2, 274.5, '', 'BID')",
            {pairedStay(repeats), date, item, slip});
      }
    // A slip of many issues of one item, one unit each, then half as many returns
    // of one unit on credit memos.
    for (int i = 0; i < kReturnIssues + kReturnIssues / 2; ++i) {
      const bool issue = i < kReturnIssues;
      sql("INSERT INTO INVENTORY.tbInvStockcard (IDNum, HospNum, TransDate, LocationID, ItemID, RefNum, TransType, "
          "Quantity, Amount, SellingPrice, PackageID, Remarks, CreditMemoNum) VALUES (?, '0050001', "
          "'2026-11-02 08:00:00', '21', 'CS00000', ?, ?, ?, ?, 137.25, '', 'BID', ?)",
          {kReturnStay, kReturnSlip, issue ? "I" : "R", issue ? 1 : -1, issue ? 137.25 : -137.25,
           issue ? QString() : QStringLiteral("CM%1").arg(i, 7, 10, QChar('0'))});
    }
  }
};

Station& station() {
  static Station s;
  return s;
}

// Another stay than the listed one, so that the list keeps its size.
charges::PostingHeader header() { return {"0050002", "2650002", "LR-2", "DR", "I", "1001", "SANTOS, MARIA"}; }

charges::PostingResult post() {
  return charges::PostChargeRows(station().context, header(), charges::PostingPolicy(), station().rows, "DR01");
}

void PostCore(benchmark::State& state) {
  station().runSave(state, post);
  state.counters["lines"] = kStockLines + kChargeLines;
}
void PostSqlite(benchmark::State& state) { station().runTracedSave(state, post); }

// The slip as the post-charges window prints it after its save.
void showSlip(const charges::PostingResult& posted) {
  const charges::ChargeSlipValues values = charges::SlipValuesOfStay(
      {"SANTOS, MARIA", "0050002", "31", "F", "LR-2", "2650002", "DELA CRUZ, JUAN", "PHILHEALTH", "O'BRIEN, ANA", "I"},
      posted.slipNumber, kNow, "REYES, ANA", "DR01", "ORIGINAL COPY");
  charges::PrintChargeSlip(
      station().context, values, posted.printLines,
      {"Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper", "Confirmation", "Print ChargeSlip"},
      station().window.get());
  // Drawn as its first painting draws it (the events' painting; the page's image
  // asked for, should the platform not paint).
  QCoreApplication::processEvents();
  qobject_cast<frmReportViewer*>(station().area->subWindowList().constLast()->widget())
      ->CRViewer1->lblPageImage->pixmap();
}

void closeSlip() {
  for (QMdiSubWindow* viewer : station().area->subWindowList()) viewer->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SlipShow(benchmark::State& state) {
  // The print lines of one posting, its rows taken back.
  const bench::AddedRows added(station().driver->handle());
  const charges::PostingResult posted = post();
  added.takeBack();
  for (auto _ : state) {
    showSlip(posted);
    state.PauseTiming();
    closeSlip();
    state.ResumeTiming();
  }
  state.counters["lines"] = posted.printLines.recordCount();
}

void ListWindow(benchmark::State& state) {
  // Measured from the window with its list emptied.
  station().window->mshflexList->clearRows();
  bench::measureOpening(state, station().driver->handle(), [] { station().window->ListPostedCharges(); });
  for (auto _ : state) station().window->ListPostedCharges();
  state.counters["rows"] = station().window->mshflexList->rows() - 1;
}
void ListSqlite(benchmark::State& state) {
  station().runTraced(state, [] { station().window->ListPostedCharges(); });
}
void ListPaired(benchmark::State& state, int repeats) {
  charges::frmCharge& window = *station().pairedWindows.at(repeats);
  window.mshflexList->clearRows();
  for (auto _ : state) window.ListPostedCharges();
  state.counters["rows"] = window.mshflexList->rows() - 1;
}
void ListPairedSqlite(benchmark::State& state, int repeats) {
  station().runTraced(state, [repeats] { station().pairedWindows.at(repeats)->ListPostedCharges(); });
}

std::vector<TakenPart> returnParts() {
  return returns::ReturnParts(station().context.connection(), returns::ReturnMode{true}, kReturnStay, kReturnSlip,
                              "CS00000", db::Money::whole(1));
}
void ReturnParts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(returnParts());
  state.counters["issues"] = kReturnIssues;
}
void ReturnPartsSqlite(benchmark::State& state) {
  station().runTraced(state, [] { returnParts(); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("Post/Core", PostCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Post/Sqlite", PostSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Window", ListWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Sqlite", ListSqlite)->Unit(benchmark::kMillisecond);
  for (const int repeats : kRepeats) {
    const std::string name = "List/Paired" + (repeats == 1 ? std::string() : std::to_string(repeats));
    benchmark::RegisterBenchmark(name.c_str(), [repeats](benchmark::State& state) {
      ListPaired(state, repeats);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "Sqlite").c_str(), [repeats](benchmark::State& state) {
      ListPairedSqlite(state, repeats);
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("Return/Parts", ReturnParts)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Return/PartsSqlite", ReturnPartsSqlite)->Unit(benchmark::kMillisecond);
  // The first showing loads the report and its fonts (about 0.1 s of CPU): a minimum
  // time of its own, whatever the run's, times enough showings that it settles.
  benchmark::RegisterBenchmark("Slip/Show", SlipShow)->Unit(benchmark::kMillisecond)->MinTime(0.5);
  benchmark::Initialize(&argc, argv);
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "One slip of %d stock-card and %d charge lines; the posted list of a stay of %d lines; as a ratio "
                "to plain SQLite:",
                kStockLines, kChargeLines, kStayLines);
  bench::RatioReporter reporter(heading, {{"Post/Core", "Post/Sqlite"},
                                          {"List/Window", "List/Sqlite"},
                                          {"List/Paired", "List/PairedSqlite"},
                                          {"List/Paired2", "List/Paired2Sqlite"},
                                          {"List/Paired3", "List/Paired3Sqlite"},
                                          {"List/Paired10", "List/Paired10Sqlite"},
                                          {"Return/Parts", "Return/PartsSqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  station().window.reset();
  station().pairedWindows.clear();
  station().area.reset();
  return 0;
}
