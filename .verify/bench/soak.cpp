// Several stations saving at once on one embedded data folder: each station a
// process of its own, every save road run in turn for a set time, then the
// folder checked. Prints per road the saves done (and failed), the wait of a
// save (its whole time, the lock waits in it) at the median, the 99th
// percentile and the worst, the numbers drawn twice and the documents saved
// in part; the last two must be 0. Then per road the part of a save's time
// spent waiting for other stations' locks and holding the write lock itself,
// and how far the stations' saves overlapped in time: a soak whose stations
// never saved together fails. Last, each station's CPU over its run.
//   soak                      8 stations for 60 seconds in a fresh folder
//   soak --stations 2 --seconds 30 --folder /tmp/soak
//   soak --stations 2 --road charges --saves 1 --held
//   soak --stations 8 --road charges --saves 1 --held --hold-seconds 10
//   soak --stations 3 --road charges --saves 2 --timeout 3 --stop waiting
// The third holds the write lock until every station has begun its save, so
// that the saves overlap for certain: each must wait for it, and end after it
// is let go, whole. The fourth holds it 10 s more and tells each station's CPU
// while it waits. The last stops (SIGSTOP) station 0 while it waits for its
// turn (or holds it, or anywhere, again and again): the others' saves must go
// on, or fail within the time-out with the plain words, and the stopped one,
// continued, end cleanly.
// Each station posts to a stay of its own, so a number found under two stays,
// or reported by two saves, was drawn twice. A save reported done must have
// all its lines; a number no done save reported must have none.
#include "AssessmentSave.h"
#include "ChargePosting.h"
#include "ChargeLookup.h"
#include "ChartPatient.h"
#include "CommonServices.h"
#include "DischargeNotice.h"
#include "FeatureWindows.h"
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "RequestSave.h"
#include "RequestTab.h"
#include "ReturnPosting.h"
#include "StationStart.h"
#include "StationContext.h"
#include "TranscriptionSave.h"
#include "WindowRegistry.h"
#include "components/CurrentUser.h"
#include "components/DrugLookup.h"
#include "components/NursingActivities.h"
#include "components/PatientSearch.h"
#include "db/Connection.h"
#include "db/EmbeddedDatabase.h"
#include "frmFinal.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/TestMode.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <random>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kStockLines = 3;
constexpr int kChargeLines = 3;
constexpr int kPharmacyLines = 4;
constexpr int kAssessmentLines = 4;
constexpr int kNoteLines = 3;
constexpr int kOrderRows = 4;  // two laboratory exams, an X-ray and an ultrasound

QString hospNumOf(int station) { return QString::number(60001 + station).rightJustified(7, '0'); }
QString idNumOf(int station) { return QString::number(2660001 + station); }
QString roomOf(int station) { return QStringLiteral("LR-%1").arg(station + 1); }
QString spareRoomOf(int station) { return QStringLiteral("SR-%1").arg(station + 1); }

// ---- the hospital --------------------------------------------------------------

void buildHospital(const QString& folder, int stations) {
  db::createEmbeddedDatabase(folder, false);
  db::EmbeddedDriver driver(folder);
  const auto sql = [&driver](const QString& text, const db::Params& params = {}) { driver.runNative(text, params); };
  driver.beginTrans();
  sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname, IsShowAmount, IsPrintChargeSlip, "
      "AllowZeroOnHand, IsNursePrint, IsLBDirectCharging, IsXRDirectCharging, IsUSDirectCharging) "
      "VALUES ('SOAK HOSPITAL', 'Soak Road', 'DEMO', 1, 1, 1, 0, 1, 1, 1)");
  sql("INSERT INTO STATION.tbNursing_Settings (EnableMotherLabor, ShowPrecautions, PrintPHCSRequest) VALUES (0, 0, 1)");
  sql("INSERT INTO STATION.tbDRChargeSlip (Chargeslip, OChargeSlip, IChargeSlip, AssessNum) VALUES (5000, 1, 1, 1)");
  sql("INSERT INTO BILLING.tbAssessmentNum (AssessmentNum) VALUES (20000)");
  sql("INSERT INTO INVENTORY.tbInvCMCounter (CreditMemo) VALUES (1)");
  sql("INSERT INTO BUILD_FILE.tbCoStation (StationID, Station, DeptCode) VALUES ('DR', 'Delivery Room', '82')");
  sql("INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, Title) VALUES ('1001', 'ALCANTARA', "
      "'ROSARIO', 'MD')");
  sql("INSERT INTO INVENTORY.tbInvLocation (LocationID, Location, InventoryType, Status) VALUES "
      "('20', 'PHARMACY', 'P', 'A'), ('21', 'CENTRAL SUPPLY', 'C', 'A')");
  for (int i = 0; i < 40; ++i) {
    const QString supply = QStringLiteral("CS%1").arg(i, 5, 10, QChar('0'));
    sql("INSERT INTO INVENTORY.tbInvMaster (ItemID, Description, IsPNF, Status, SellingPriceIn, SellingPriceOut) "
        "VALUES (?, ?, 1, 'A', 137.25, 150)",
        {supply, QStringLiteral("SUPPLY NUMBER %1").arg(i)});
    sql("INSERT INTO INVENTORY.tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', ?, 1000000)", {supply});
    const QString medicine = QString::number(10000 + i);
    sql("INSERT INTO INVENTORY.tbInvMaster (ItemID, Description, IsPNF, Status, Strength, SellingPriceIn, "
        "SellingPriceOut) VALUES (?, ?, 1, 'A', 'TAB', 12.75, 14)",
        {medicine, QStringLiteral("MEDICINE NUMBER %1").arg(i)});
    sql("INSERT INTO INVENTORY.tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', ?, 1000000)", {medicine});
  }
  for (int station = 0; station < stations; ++station) {
    for (const QString& room : {roomOf(station), spareRoomOf(station)})
      sql("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, Description, StationID, RoomClassID, RoomRate, Status) "
          "VALUES (?, 'LABOR ROOM', 'DR', 'A', 1500, 'A')",
          {room});
    sql("INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, AccountNum) "
        "VALUES (?, 'DELA PEÑA', ?, 'O''BRIEN', 'F', '1990-05-01 00:00:00', ?)",
        {hospNumOf(station), QStringLiteral("MA. CONCEPCION %1").arg(station), hospNumOf(station)});
    sql("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, RoomID, AccountNum, AttendingDoctor1, Age) "
        "VALUES (?, ?, '2026-11-02 08:00:00', ?, ?, '1001', '36')",
        {idNumOf(station), hospNumOf(station), roomOf(station), hospNumOf(station)});
  }
  driver.commitTrans();
}

// ---- one station -----------------------------------------------------------------

struct Save {
  QString road;
  QString number;  // the number the save drew, or its own mark where it draws none
  int lines = 0;   // the lines it wrote under it
  qint64 waitMicroseconds = 0;
  bool done = false;
  bool skipped = false;  // not tried: nothing to save (a return with no slip to return from)
  // When it started and ended, on the machine's clock, which all stations share.
  qint64 startMicroseconds = 0;
  qint64 endMicroseconds = 0;
  // Its time waiting for other stations' locks, and holding the write lock.
  qint64 lockWaitMicroseconds = 0;
  qint64 lockHeldMicroseconds = 0;
  QString told = {};  // what a failed save showed the nurse
};

// What a station does once told to start.
struct Plan {
  QString road;   // that road alone; every road in turn when empty
  int saves = 0;  // how many; as many as the time allows when 0
  int seconds = 60;
  int timeout = 0;                   // the command time-out in seconds; the driver's own when 0
  std::function<void()> begun = {};  // called once the first save's start is taken
};

// What a nurse is told when another station's save (or, as hers commits, its read)
// held the database past the time-out; a window may put its own words before it.
const QString kStationBusy = QStringLiteral("Another station is still saving. Nothing was saved; try again.");
const QString kStationReading = QStringLiteral("Another station is still reading. Nothing was saved; try again.");

bool toldTimeOut(const QString& told) { return told.endsWith(kStationBusy) || told.endsWith(kStationReading); }

qint64 clockMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class Station {
 public:
  Station(const QString& folder, int index, int timeout) : index_(index) {
    context_.CurrentUser = std::make_unique<components::CurrentUser>(components::ConnectionSettings::embedded(folder));
    context_.CurrentUser->openConnection();
    if (timeout > 0) context_.connection().setCommandTimeout(timeout);
    context_.StationCode = "DR";
    context_.PatientSearch = std::make_unique<components::PatientSearch>();
    context_.PatientSearch->InitConnection(context_.connection(), QString());
    context_.NurseRequest = std::make_unique<components::NurseRequest>();
    context_.DrugLookup = std::make_unique<components::DrugLookup>();
    context_.DrugLookup->InitConnect(QString(), context_.connection());
    LoadHospitalInfo(context_);
    registerFeatureWindows(Windows(context_));
    GetServerDate(context_);
    patient_ = LoadChartPatient(context_, hospNumOf(index), idNumOf(index));
    chart_ = &frmFinal::DefaultInstance(context_);
    chart_->Timer1.stop();
    chart_->OpenPatient(hospNumOf(index), idNumOf(index));
    chart_->Timer1_Timer();
    requests_ = dynamic_cast<requests::RequestTab*>(&chart_->page(TabRequests));
  }

  // A return needs a slip to return from: a first save, reported like the others.
  std::vector<Save> prepare(const Plan& plan) {
    if (plan.road != "returns") return {};
    return run({"charges", 1, 0});
  }

  // Every road of the plan in turn until the time is up or the saves are done.
  std::vector<Save> run(const Plan& plan) {
    const std::vector<std::pair<QString, std::function<Save()>>> roads{
        {"charges", [this] { return postCharges(); }},   {"requests", [this] { return sendRequests(); }},
        {"pharmacy", [this] { return sendPharmacy(); }}, {"assessments", [this] { return saveAssessment(); }},
        {"returns", [this] { return postReturn(); }},    {"transcription", [this] { return saveNote(); }},
        {"discharge", [this] { return sendNotice(); }},  {"transfer", [this] { return transfer(); }},
    };
    std::vector<Save> saves;
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + qint64(plan.seconds) * 1000;
    const auto more = [&] {
      return plan.saves > 0 ? int(saves.size()) < plan.saves : QDateTime::currentMSecsSinceEpoch() < until;
    };
    while (more())
      for (const auto& [road, save] : roads) {
        if (!plan.road.isEmpty() && road != plan.road) continue;
        if (plan.saves > 0 && int(saves.size()) >= plan.saves) break;
        const db::EmbeddedDriver::LockTimes before = lockTimes();
        const qint64 start = clockMicroseconds();
        if (saves.empty() && plan.begun) plan.begun();
        QElapsedTimer clock;
        clock.start();
        Save done;
        ui::MsgBox::clearShown();
        try {
          done = save();
        } catch (const std::exception& e) {
          told(road, e);
          ShowUnexpectedError(ErrorDescription(e));
          done.done = false;
        }
        if (!done.done && !ui::MsgBox::shown().isEmpty()) done.told = ui::MsgBox::shown().constLast().text;
        done.road = road;
        done.waitMicroseconds = clock.nsecsElapsed() / 1000;
        done.startMicroseconds = start;
        done.endMicroseconds = clockMicroseconds();
        const db::EmbeddedDriver::LockTimes after = lockTimes();
        done.lockWaitMicroseconds = (after.waitedNanoseconds - before.waitedNanoseconds) / 1000;
        done.lockHeldMicroseconds = (after.heldNanoseconds - before.heldNanoseconds) / 1000;
        saves.push_back(done);
        ++sequence_;
      }
    return saves;
  }

  // Takes the turn to write and keeps it, one line written, until told to let go.
  Save holdTurn() {
    db::Connection& connection = context_.connection();
    Save held{"hold", mark(), 1};
    held.startMicroseconds = clockMicroseconds();
    connection.beginTrans();
    AppendStationLog(context_, idNumOf(index_), held.number, "DR01", "DR");
    std::printf("HOLDING\n");
    std::fflush(stdout);
    char word[16];
    if (!std::fgets(word, sizeof word, stdin)) return held;
    connection.commitTrans();
    held.done = true;
    held.endMicroseconds = clockMicroseconds();
    return held;
  }

 private:
  // A road's first failure, on the error channel: a soak whose saves fail says why.
  void told(const QString& road, const std::exception& e) {
    if (toldRoads_.contains(road)) return;
    toldRoads_.insert(road);
    std::fprintf(stderr, "station %d, %s: %s\n", index_, qPrintable(road), e.what());
  }

  db::EmbeddedDriver::LockTimes lockTimes() {
    return dynamic_cast<db::EmbeddedDriver&>(context_.connection().driver()).lockTimes();
  }

  QString mark() const { return QStringLiteral("SOAK %1-%2").arg(index_).arg(sequence_); }

  Save postCharges() {
    std::vector<charges::ChargeRow> rows;
    for (int i = 0; i < kStockLines + kChargeLines; ++i) {
      charges::ChargeRow row;
      row.cells = QStringList(charges::ChargeColumnCount, QString());
      const bool stock = i < kStockLines;
      row.cells[charges::ColDept] = stock ? "CS" : "DR";
      row.cells[charges::ColCode] =
          stock ? QStringLiteral("CS%1").arg((sequence_ + i) % 40, 5, 10, QChar('0')) : QStringLiteral("D%1").arg(i);
      row.cells[charges::ColDescription] = stock ? QStringLiteral("SUPPLY") : mark();
      row.cells[charges::ColQuantity] = "2";
      row.cells[charges::ColUnitPrice] = "137.25";
      row.cells[charges::ColAmount] = "274.5";
      if (stock) row.cells[charges::ColLocation] = "21";
      row.complete = true;
      rows.push_back(row);
    }
    GetServerDate(context_);
    const charges::PostingHeader header{hospNumOf(index_),   idNumOf(index_), roomOf(index_), "DR", "I", "1001",
                                        "ALCANTARA, ROSARIO"};
    const charges::PostingResult posted =
        charges::PostChargeRows(context_, header, charges::PostingPolicy(), rows, "DR01");
    lastSlip_ = posted.slipNumber;
    lastSupply_ = rows.front().cells[charges::ColCode];
    return {QString(), posted.slipNumber, kStockLines + kChargeLines, 0, true};
  }

  Save sendRequests() {
    ui::FlexGrid& orders = *requests_->mshflexOrders;
    orders.setRows(kOrderRows + 1);
    for (int row = 1; row <= kOrderRows; ++row) {
      const bool lab = row <= 2;
      const QString dept = lab ? "LB" : row == 3 ? "XR" : "US";
      const QStringList cells{dept,
                              QString::number(400 + row),
                              mark(),
                              "1",
                              " 350",
                              lab ? "HEM" : "",
                              "N",
                              "",
                              "",
                              "",
                              "",
                              lab ? "1" : "0",
                              "0",
                              "0",
                              "0",
                              lab ? "" : "0",
                              lab ? "" : "FOR EVALUATION"};
      for (int col = 1; col <= cells.size(); ++col) orders.setTextMatrix(row, col, cells[col - 1]);
    }
    const requests::OrderSender sender{{"DR01", QString(), QString()}, {}, std::nullopt};
    const bool sent = requests_->SaveAndSendOrders(sender);
    return {QString(), mark(), kOrderRows, 0, sent};
  }

  QList<pharmacy::RequestLine> requestLines(int count, const QString& codeBase) const {
    QList<pharmacy::RequestLine> lines;
    for (int i = 0; i < count; ++i) {
      pharmacy::RequestLine line;
      line.code = QString::number(codeBase.toInt() + (sequence_ + i) % 40);
      line.description = QStringLiteral("MEDICINE NUMBER %1").arg(i);
      line.frequency = "BID";
      line.quantity = "2";
      line.amount = "25.5";
      line.unitPrice = "12.75";
      line.generic = "0";
      line.stat = "N";
      line.remarks = mark();
      lines << line;
    }
    return lines;
  }

  Save sendPharmacy() {
    const pharmacy::RequestRules rules = pharmacy::PharmacyRequestRules();
    pharmacy::RequestSave save(context_, patient_, rules, nullptr);
    const bool sent = save.send(requestLines(kPharmacyLines, "10000"), Signature{"DR01", "MACARAEG, TERESA", QString()},
                                RequestingDoctor{"1001", "ALCANTARA"});
    return {QString(), mark(), kPharmacyLines, 0, sent};
  }

  Save saveAssessment() {
    std::vector<charges::ChargeRow> rows;
    for (int i = 0; i < kAssessmentLines; ++i) {
      charges::ChargeRow row;
      row.cells = QStringList(charges::ChargeColumnCount, QString());
      row.cells[charges::ColDept] = "DR";
      row.cells[charges::ColCode] = QStringLiteral("D%1").arg(i);
      row.cells[charges::ColDescription] = mark();
      row.cells[charges::ColQuantity] = "1";
      row.cells[charges::ColUnitPrice] = "350.75";
      row.cells[charges::ColAmount] = "350.75";
      row.complete = true;
      rows.push_back(row);
    }
    GetServerDate(context_);
    const assessments::AssessedParty party{hospNumOf(index_), idNumOf(index_), "DELA PEÑA, MA. CONCEPCION", "1001"};
    const assessments::AssessmentSigning signing{"DR01", "CRUZ, ANA", "1001", "ALCANTARA, ROSARIO B.",
                                                 context_.ServerDate};
    QString number;
    const bool saved = RunSave(context_.connection(), nullptr, [&] {
      number =
          assessments::WriteAssessment(context_, assessments::AssessmentSaveForm::Cash(), party, signing, rows).number;
    });
    return {QString(), number, kAssessmentLines, 0, saved};
  }

  // One of the supplies of the station's last slip, returned.
  Save postReturn() {
    if (lastSlip_.isEmpty()) {
      Save none;
      none.skipped = true;
      return none;
    }
    const returns::ReturnMode supplies{true};
    const returns::ReturnStay stay{hospNumOf(index_), idNumOf(index_), roomOf(index_), "1001", "I"};
    const std::vector<returns::ReturnLine> lines{
        {lastSlip_, lastSupply_, "SUPPLY", db::Money::whole(2), db::Money::whole(1)}};
    QString memo;
    const bool posted = RunSave(
        context_.connection(), nullptr,
        [&] {
          memo = returns::PostReturnLines(context_, supplies, stay, lines,
                                          {Signature{"DR01", "MACARAEG, TERESA", QString()}, std::nullopt});
        },
        [this](const std::exception& e) {
          told("returns", e);
          ShowUnexpectedError(ErrorDescription(e));
        });
    lastSlip_.clear();
    return {QString(), memo, 1, 0, posted};
  }

  Save saveNote() {
    const std::optional<QString> number = pharmacy::SaveTranscriptionNote(
        context_, patient_, requestLines(kNoteLines, "10000"), [](const pharmacy::RequestLine&) { return true; },
        nullptr);
    return {QString(), number.value_or(QString()), kNoteLines, 0, number.has_value()};
  }

  Save sendNotice() {
    GetServerDate(context_);
    const QDateTime now = context_.ServerDate;
    const discharge::DischargeOrder order{.IDNum = idNumOf(index_),
                                          .NoticeTime = now,
                                          .Ordered = now.addSecs(-3600),
                                          .BillUpTo = QDateTime(now.date(), QTime(12, 0)),
                                          .Operation = now.addDays(-2),
                                          .FinalDiagnosis = "G2P2 (2002) PREGNANCY UTERINE, DELIVERED, NSD",
                                          .Procedure = QString(),
                                          .MedicalFees = "DR. ROSARIO B. ALCANTARA 15,000.00",
                                          .Remarks = mark(),
                                          .PatientName = patient_.PatientName,
                                          .PatientType = "I"};
    db::Connection& connection = context_.connection();
    const bool sent = RunSave(connection, nullptr, [&] { discharge::SendDischargeNotice(connection, order, "DR01"); });
    return {QString(), mark(), 1, 0, sent};
  }

  // To the spare room and back, as two saves of the transfer window.
  Save transfer() {
    db::Connection& connection = context_.connection();
    const auto move = [&](const QString& room) {
      return RunSave(connection, nullptr, [&] {
        GetServerDate(context_);
        connection.call("PATIENT_DATA..sp_Adm_RoomTransfer", {idNumOf(index_), room, context_.ServerDate, "DR01",
                                                              db::Money::whole(1500).param(), "0", "DR"});
        if (!connection.call("STATION..sp_Nurse_Check_Maintained_Room", {idNumOf(index_)}).eof())
          connection.call("STATION..sp_Nurse_Update_Maintained_Room", {idNumOf(index_), "DR01", "R"});
      });
    };
    // Each move is a save of its own: one done stays done when the next fails,
    // and the next transfer starts from the room she lies in.
    const QString lies = inSpareRoom_ ? spareRoomOf(index_) : roomOf(index_);
    const QString other = inSpareRoom_ ? roomOf(index_) : spareRoomOf(index_);
    const bool there = move(other);
    if (there) inSpareRoom_ = !inSpareRoom_;
    const bool back = there && move(lies);
    if (back) inSpareRoom_ = !inSpareRoom_;
    movesDone_ += int(there) + int(back);
    return {QString(), mark(), movesDone_, 0, there && back};
  }

  StationContext context_;
  int index_;
  int sequence_ = 0;
  int movesDone_ = 0;
  bool inSpareRoom_ = false;
  ChartPatient patient_;
  frmFinal* chart_ = nullptr;
  requests::RequestTab* requests_ = nullptr;
  QString lastSlip_;
  QString lastSupply_;
  QSet<QString> toldRoads_;
};

// ---- the soak ---------------------------------------------------------------------

// One station process: set up, says so, waits for the word, says it starts, saves
// as planned, then writes every save as a line.
qint64 cpuMicroseconds() {
  rusage used{};
  ::getrusage(RUSAGE_SELF, &used);
  return qint64(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000 + used.ru_utime.tv_usec + used.ru_stime.tv_usec;
}

// One station process: set up, says so, waits for the word, says it starts, saves
// as planned (or holds the turn), then writes its CPU and every save as a line.
int runStation(const QString& folder, int index, const Plan& plan, bool holdTurn) {
  ui::setTestMode(true);
  setReportRecording(true);
  Station station(folder, index, plan.timeout);
  std::vector<Save> saves = station.prepare(plan);
  std::printf("READY\n");
  std::fflush(stdout);
  char word[16];
  if (!std::fgets(word, sizeof word, stdin)) return 1;
  const qint64 cpuBefore = cpuMicroseconds();
  QElapsedTimer ran;
  ran.start();
  if (holdTurn) {
    saves.push_back(station.holdTurn());
  } else {
    Plan told = plan;
    told.begun = [] {
      std::printf("STARTED\n");
      std::fflush(stdout);
    };
    for (const Save& save : station.run(told)) saves.push_back(save);
  }
  std::printf("CPU\t%lld\t%lld\n", cpuMicroseconds() - cpuBefore, ran.nsecsElapsed() / 1000);
  for (const Save& save : saves) {
    QString told = save.told;
    told.replace('\n', "\\n").replace('\t', ' ');
    std::printf("SAVE\t%s\t%s\t%d\t%lld\t%d\t%lld\t%lld\t%lld\t%lld\t%s\n", qPrintable(save.road),
                qPrintable(save.number), save.lines, save.waitMicroseconds,
                save.skipped ? 2
                : save.done  ? 1
                             : 0,
                save.startMicroseconds, save.endMicroseconds, save.lockWaitMicroseconds, save.lockHeldMicroseconds,
                qPrintable(told));
  }
  return 0;
}

struct Reported : Save {
  int station = 0;
};

// What the folder holds against what the stations reported.
struct Verdict {
  int drawnTwice = 0;
  int halfSaved = 0;
};

class Checker {
 public:
  explicit Checker(const QString& folder) : connection_(std::make_unique<db::EmbeddedDriver>(folder)) {}

  int count(const QString& sql, const db::Params& params) { return connection_.open(sql, params).field(0).toInt(); }

  // Per road: numbers reported by two saves or found under two stays, and
  // documents not whole (a done save's lines missing, or lines under a number
  // no done save reported).
  std::map<QString, Verdict> check(const std::vector<Reported>& saves, int stations) {
    std::map<QString, Verdict> verdicts;
    // Every number a done save drew, whatever its road: one series or another,
    // a number stands for one document.
    QMap<QString, int> drawn;
    for (const Reported& save : saves)
      if (save.done && numbered(save.road)) drawn[save.number.trimmed().toUpper()] += 1;
    for (const Reported& save : saves) {
      if (!save.done) continue;
      Verdict& verdict = verdicts[save.road];
      if (numbered(save.road) && drawn.value(save.number.trimmed().toUpper()) > 1) ++verdict.drawnTwice;
      if (save.road != "transfer" && save.road != "discharge" && linesOf(save) != save.lines) ++verdict.halfSaved;
    }
    // Lines under numbers no done save reported: a failed save that left part of itself.
    const auto leftOver = [&](const QString& road, const QString& sql) {
      const db::Recordset numbers = connection_.open(sql, {});
      for (db::Recordset r = numbers; !r.eof(); r.moveNext())
        if (!drawn.contains(r.field(0).toString().trimmed().toUpper())) ++verdicts[road].halfSaved;
    };
    leftOver("charges", "SELECT DISTINCT RefNum FROM BILLING..tbBillDailyBill WHERE Quantity > 0");
    leftOver("assessments", "SELECT DISTINCT AssessNum FROM STATION..tbNurseClinicalAssessment");
    leftOver("transcription", "SELECT DISTINCT AssessNum FROM STATION..tbNurseTranscription");
    leftOver("returns",
             "SELECT DISTINCT CreditMemoNum FROM INVENTORY..tbInvStockcard WHERE ISNULL(CreditMemoNum, '') <> ''");
    // A number under two stays was drawn twice even where the saves said otherwise.
    const auto sharedBy = [&](const QString& road, const QString& sql) {
      verdicts[road].drawnTwice += connection_.open(sql, {}).recordCount();
    };
    sharedBy("charges", "SELECT RefNum FROM BILLING..tbBillDailyBill GROUP BY RefNum HAVING COUNT(DISTINCT IDNum) > 1");
    sharedBy("assessments",
             "SELECT AssessNum FROM STATION..tbNurseClinicalAssessment GROUP BY AssessNum "
             "HAVING COUNT(DISTINCT IDNum) > 1");
    sharedBy("transcription",
             "SELECT AssessNum FROM STATION..tbNurseTranscription GROUP BY AssessNum HAVING COUNT(DISTINCT IDNum) > 1");
    sharedBy("requests",
             "SELECT ReferenceNum FROM STATION..tbNurseCommunicationFile WHERE ReferenceNum IS NOT NULL "
             "GROUP BY ReferenceNum HAVING COUNT(DISTINCT IDNum) > 1");
    // Each stay's notice holds its last send; each stay's moves are all in its history.
    // A transfer save that failed may have made its first move: its moves count.
    for (int station = 0; station < stations; ++station) {
      QString lastNotice;
      int moves = 0;
      for (const Reported& save : saves) {
        if (save.station != station) continue;
        if (save.road == "discharge" && save.done) lastNotice = save.number;
        if (save.road == "transfer") moves = save.lines;
      }
      if (!lastNotice.isEmpty() &&
          count("SELECT COUNT(*) FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? AND Remarks = ? AND NoticeID = "
                "(SELECT MAX(NoticeID) FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?)",
                {idNumOf(station), lastNotice, idNumOf(station)}) != 1)
        ++verdicts["discharge"].halfSaved;
      if (count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatientRoomTransfer WHERE IDNum = ?", {idNumOf(station)}) !=
          moves)
        ++verdicts["transfer"].halfSaved;
    }
    return verdicts;
  }

 private:
  static bool numbered(const QString& road) {
    return road == "charges" || road == "assessments" || road == "returns" || road == "transcription";
  }
  int linesOf(const Reported& save) {
    const QString stay = idNumOf(save.station);
    if (save.road == "charges")
      return count("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE RefNum = ? AND IDNum = ? AND Quantity > 0",
                   {save.number, stay});
    if (save.road == "requests")
      return count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE Description = ? AND IDNum = ?",
                   {save.number, stay});
    if (save.road == "pharmacy")
      return count(
          "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE Remarks = ? AND IDNum = ? AND "
          "RevenueID = 'PH'",
          {save.number, stay});
    if (save.road == "assessments")
      return count("SELECT COUNT(*) FROM STATION..tbNurseClinicalAssessment WHERE AssessNum = ? AND IDNum = ?",
                   {save.number, stay});
    if (save.road == "returns")
      return count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = ? AND IDNum = ?",
                   {save.number, stay});
    if (save.road == "transcription")
      return count("SELECT COUNT(*) FROM STATION..tbNurseTranscription WHERE AssessNum = ? AND IDNum = ?",
                   {save.number, stay});
    if (save.road == "hold")
      return count("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = ? AND Idnum = ?", {save.number, stay});
    return save.lines;
  }

  db::Connection connection_;
};

double percentile(std::vector<qint64> waits, double p) {
  if (waits.empty()) return 0;
  std::sort(waits.begin(), waits.end());
  const std::size_t at = std::min(waits.size() - 1, std::size_t(p * double(waits.size())));
  return double(waits[at]) / 1000.0;
}

const char* const kRoads[] = {"charges", "requests",      "pharmacy",  "assessments",
                              "returns", "transcription", "discharge", "transfer"};

double mean(const std::vector<qint64>& values) {
  if (values.empty()) return 0;
  double sum = 0;
  for (const qint64 v : values) sum += double(v);
  return sum / double(values.size()) / 1000.0;
}

// How far the stations' saves overlapped in time.
struct Overlap {
  double spanSeconds = 0;       // from the first save's start to the last one's end
  double togetherSeconds = 0;   // every station between its first save's start and its last one's end
  double twoOrMoreSeconds = 0;  // two stations or more inside a save
  int mostAtOnce = 0;
  int overlapped = 0;  // saves during which another station's save was under way
};

Overlap overlapOf(const std::vector<Reported>& saves, int stations) {
  Overlap overlap;
  if (saves.empty()) return overlap;
  using Span = std::pair<qint64, qint64>;
  std::vector<std::vector<Span>> byStation(static_cast<std::size_t>(stations));
  std::vector<std::pair<qint64, int>> edges;
  for (const Reported& save : saves) {
    byStation[std::size_t(save.station)].push_back({save.startMicroseconds, save.endMicroseconds});
    edges.push_back({save.startMicroseconds, 1});
    edges.push_back({save.endMicroseconds, -1});
  }
  qint64 latestFirst = 0;
  qint64 earliestLast = std::numeric_limits<qint64>::max();
  for (const std::vector<Span>& own : byStation) {
    if (own.empty()) return overlap;
    latestFirst = std::max(latestFirst, own.front().first);
    earliestLast = std::min(earliestLast, own.back().second);
  }
  overlap.togetherSeconds = double(std::max<qint64>(0, earliestLast - latestFirst)) / 1e6;
  // Ends before starts at the same moment: saves that only touch do not overlap.
  std::sort(edges.begin(), edges.end());
  overlap.spanSeconds = double(edges.back().first - edges.front().first) / 1e6;
  int active = 0;
  qint64 since = edges.front().first;
  for (const auto& [at, step] : edges) {
    if (active >= 2) overlap.twoOrMoreSeconds += double(at - since) / 1e6;
    active += step;
    since = at;
    overlap.mostAtOnce = std::max(overlap.mostAtOnce, active);
  }
  // A station's saves follow one another, so each list is in order of start and of end.
  for (const Reported& save : saves)
    for (int other = 0; other < stations; ++other) {
      if (other == save.station) continue;
      const std::vector<Span>& theirs = byStation[std::size_t(other)];
      const auto next = std::partition_point(theirs.begin(), theirs.end(),
                                             [&](const Span& s) { return s.second <= save.startMicroseconds; });
      if (next != theirs.end() && next->first < save.endMicroseconds) {
        ++overlap.overlapped;
        break;
      }
    }
  return overlap;
}

// Per road, the part of a done save's time spent waiting for other stations'
// locks and holding the write lock itself.
void printLockTimes(const std::vector<Reported>& saves) {
  std::printf("\nlock times per save, ms\n%-14s %10s %10s %10s %10s\n", "road", "wait mean", "wait p99", "held mean",
              "held p99");
  for (const char* road : kRoads) {
    std::vector<qint64> waited;
    std::vector<qint64> held;
    for (const Reported& save : saves)
      if (save.road == road && save.done) {
        waited.push_back(save.lockWaitMicroseconds);
        held.push_back(save.lockHeldMicroseconds);
      }
    std::printf("%-14s %10.1f %10.1f %10.1f %10.1f\n", road, mean(waited), percentile(waited, 0.99), mean(held),
                percentile(held, 0.99));
  }
}

// Prints how far the saves overlapped; false when the stations never saved together.
bool printOverlap(const std::vector<Reported>& saves, int stations) {
  const Overlap overlap = overlapOf(saves, stations);
  std::printf(
      "\noverlap: all %d stations saving together for %.1f s of %.1f s; two or more inside a save for %.1f s "
      "(%.0f%%); at most %d at once; %d of %zu saves ran while another station's save was under way\n",
      stations, overlap.togetherSeconds, overlap.spanSeconds, overlap.twoOrMoreSeconds,
      overlap.spanSeconds > 0 ? 100.0 * overlap.twoOrMoreSeconds / overlap.spanSeconds : 0.0, overlap.mostAtOnce,
      overlap.overlapped, saves.size());
  if (stations < 2) return true;
  if (overlap.togetherSeconds > 0 && overlap.overlapped > 0) return true;
  std::fprintf(stderr, "The stations did not save at the same time: these figures are one station's at a time.\n");
  return false;
}

// The saves of the road that began while the soak held the write lock and ended
// after it let go; false unless that is every one.
bool printHeld(const std::vector<Reported>& saves, const QString& road, qint64 releasedAt) {
  int total = 0;
  int waited = 0;
  for (const Reported& save : saves)
    if (save.road == road) {
      ++total;
      if (save.startMicroseconds < releasedAt && save.endMicroseconds > releasedAt) ++waited;
    }
  std::printf("held: %d of %d %s saves began while the soak held the write lock and ended after it let go\n", waited,
              total, qPrintable(road));
  return total > 0 && waited == total;
}

// Waits for the next line of a station; empty when none came.
QByteArray nextLine(QProcess& process) {
  while (!process.canReadLine())
    if (!process.waitForReadyRead(120000)) return {};
  return process.readLine().trimmed();
}

// Waits for a line from every station.
bool heardFromAll(std::vector<std::unique_ptr<QProcess>>& processes) {
  for (auto& process : processes)
    if (nextLine(*process).isEmpty()) return false;
  return true;
}

bool tellToStart(QProcess& process) {
  process.write("GO\n");
  return process.waitForBytesWritten(10000);
}

// The CPU time a process has used so far, all its threads.
qint64 cpuNanosecondsOf(qint64 pid) {
  qint64 total = 0;
  const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
  for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(tasks + "/" + task + "/schedstat");
    if (stat.open(QIODevice::ReadOnly)) total += stat.readAll().split(' ').value(0).toLongLong();
  }
  return total;
}

std::vector<std::unique_ptr<QProcess>> startStations(const QString& folder, int stations, const Plan& plan,
                                                     int holder = -1) {
  std::vector<std::unique_ptr<QProcess>> processes;
  for (int station = 0; station < stations; ++station) {
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{
        "--folder", folder,    "--station", QString::number(station),    "--seconds", QString::number(plan.seconds),
        "--road",   plan.road, "--saves",   QString::number(plan.saves), "--timeout", QString::number(plan.timeout)};
    if (station == holder) arguments << "--hold-turn";
    process->start(QCoreApplication::applicationFilePath(), arguments);
    processes.push_back(std::move(process));
  }
  return processes;
}

// Every station's saves, and its CPU over its run, once it has ended.
struct Ended {
  std::vector<Reported> saves;
  std::vector<double> cpuPercent;  // of one core, per station
};

Ended collect(std::vector<std::unique_ptr<QProcess>>& processes) {
  Ended ended;
  for (int station = 0; station < int(processes.size()); ++station) {
    QProcess& process = *processes[std::size_t(station)];
    process.waitForFinished(-1);
    double cpu = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
      const QList<QByteArray> parts = line.split('\t');
      if (parts.size() == 3 && parts[0] == "CPU" && parts[2].toLongLong() > 0)
        cpu = 100.0 * double(parts[1].toLongLong()) / double(parts[2].toLongLong());
      if (parts.size() != 11 || parts[0] != "SAVE") continue;
      Reported save;
      save.station = station;
      save.road = QString::fromUtf8(parts[1]);
      save.number = QString::fromUtf8(parts[2]);
      save.lines = parts[3].toInt();
      save.waitMicroseconds = parts[4].toLongLong();
      save.done = parts[5] == "1";
      save.skipped = parts[5] == "2";
      save.startMicroseconds = parts[6].toLongLong();
      save.endMicroseconds = parts[7].toLongLong();
      save.lockWaitMicroseconds = parts[8].toLongLong();
      save.lockHeldMicroseconds = parts[9].toLongLong();
      save.told = QString::fromUtf8(parts[10]).replace("\\n", "\n");
      ended.saves.push_back(save);
    }
    ended.cpuPercent.push_back(cpu);
  }
  return ended;
}

void printCpu(const char* what, const std::vector<double>& percents) {
  std::printf("%s, %% of a core, per station:", what);
  for (const double percent : percents) std::printf(" %.1f", percent);
  std::printf("\n");
}

// The stations' CPU while every one of them waits for the turn the soak holds.
std::vector<double> cpuWhileWaiting(std::vector<std::unique_ptr<QProcess>>& processes, int seconds) {
  std::vector<qint64> before;
  for (auto& process : processes) before.push_back(cpuNanosecondsOf(process->processId()));
  QElapsedTimer held;
  held.start();
  QThread::sleep(seconds);
  std::vector<double> percents;
  for (std::size_t i = 0; i < processes.size(); ++i)
    percents.push_back(100.0 * double(cpuNanosecondsOf(processes[i]->processId()) - before[i]) /
                       double(held.nsecsElapsed()));
  return percents;
}

// The figures per road and the folder's verdict; the number of saves failed,
// drawn twice or half saved.
int printRoads(const std::vector<Reported>& saves, const std::map<QString, Verdict>& verdicts) {
  std::printf("%-14s %7s %7s %9s %9s %9s %12s %11s\n", "road", "saves", "failed", "p50", "p99", "worst", "drawn twice",
              "half saved");
  int bad = 0;
  for (const char* road : kRoads) {
    std::vector<qint64> waits;
    int failed = 0;
    for (const Reported& save : saves)
      if (save.road == road && !save.skipped) {
        if (save.done)
          waits.push_back(save.waitMicroseconds);
        else
          ++failed;
      }
    const auto found = verdicts.find(road);
    const Verdict verdict = found == verdicts.end() ? Verdict() : found->second;
    bad += failed + verdict.drawnTwice + verdict.halfSaved;
    std::printf("%-14s %7zu %7d %9.1f %9.1f %9.1f %12d %11d\n", road, waits.size(), failed, percentile(waits, 0.5),
                percentile(waits, 0.99), percentile(waits, 1.0), verdict.drawnTwice, verdict.halfSaved);
  }
  std::vector<qint64> waits;
  for (const Reported& save : saves)
    if (save.done) waits.push_back(save.waitMicroseconds);
  std::printf("%-14s %7zu %7s %9.1f %9.1f %9.1f\n", "every road", waits.size(), "", percentile(waits, 0.5),
              percentile(waits, 0.99), percentile(waits, 1.0));
  const auto skipped = std::count_if(saves.begin(), saves.end(), [](const Reported& save) { return save.skipped; });
  if (skipped > 0)
    std::printf("%lld returns not tried: the charges save before each failed, so there was no slip to return from\n",
                static_cast<long long>(skipped));
  return bad;
}

int runSoak(QString folder, int stations, const Plan& plan, bool held, int holdSeconds) {
  QTemporaryDir temporary;
  if (folder.isEmpty()) folder = temporary.path() + "/db";
  if (QDir(folder).exists() && !QDir(folder).isEmpty()) {
    std::fprintf(stderr, "The folder %s is not empty.\n", qPrintable(folder));
    return 1;
  }
  buildHospital(folder, stations);
  std::vector<std::unique_ptr<QProcess>> processes = startStations(folder, stations, plan);
  if (!heardFromAll(processes)) {
    std::fprintf(stderr, "A station did not start.\n");
    return 1;
  }
  std::unique_ptr<db::Connection> holder;
  if (held) {
    holder = std::make_unique<db::Connection>(std::make_unique<db::EmbeddedDriver>(folder));
    holder->beginTrans();
  }
  // write() only queues the word: it must reach every station before any is
  // waited on, or each starts only when the one before it has ended.
  for (auto& process : processes)
    if (!tellToStart(*process)) {
      std::fprintf(stderr, "A station was not told to start.\n");
      return 1;
    }
  qint64 releasedAt = 0;
  std::vector<double> waitingCpu;
  if (held) {
    if (!heardFromAll(processes)) {
      std::fprintf(stderr, "A station did not begin.\n");
      return 1;
    }
    // Time enough for a save that does not wait for the lock to end before it is let go.
    QThread::msleep(300);
    if (holdSeconds > 0) waitingCpu = cpuWhileWaiting(processes, holdSeconds);
    releasedAt = clockMicroseconds();
    holder->commitTrans();
    holder.reset();
  }
  const Ended ended = collect(processes);
  const std::vector<Reported>& saves = ended.saves;
  Checker checker(folder);
  const std::map<QString, Verdict> verdicts = checker.check(saves, stations);
  if (plan.saves > 0)
    std::printf("%d stations, %d saves each, on one folder; waits in ms\n", stations, plan.saves);
  else
    std::printf("%d stations, %d s each, on one folder; waits in ms\n", stations, plan.seconds);
  const int bad = printRoads(saves, verdicts);
  printLockTimes(saves);
  printCpu("\nCPU over the run", ended.cpuPercent);
  if (!waitingCpu.empty()) printCpu(qPrintable(QStringLiteral("CPU while waiting %1 s").arg(holdSeconds)), waitingCpu);
  const bool together = printOverlap(saves, stations) && (!held || printHeld(saves, plan.road, releasedAt));
  return bad != 0 ? 2 : together ? 0 : 3;
}

// ---- a station stopped ------------------------------------------------------------

// Where the stopped station is when it stops.
enum class Moment { Waiting, Holding, Anywhere };

// How far past the time-out a save may end: the machine's own delays.
constexpr qint64 kLateMicroseconds = 1500 * 1000;

// The other stations' saves: each done, or failed with the plain words, and
// none kept past the time-out; false with the reason told otherwise.
bool othersWentOn(const std::vector<Reported>& saves, int stopped, const Plan& plan, bool mayFail) {
  bool good = true;
  const qint64 longest = qint64(plan.timeout) * 1000 * 1000 + kLateMicroseconds;
  for (const Reported& save : saves) {
    if (save.station == stopped || save.skipped) continue;
    if (!save.done && (!mayFail || !toldTimeOut(save.told))) {
      std::fprintf(stderr, "station %d, %s: failed, telling \"%s\"\n", save.station, qPrintable(save.road),
                   qPrintable(save.told));
      good = false;
    }
    if (save.waitMicroseconds > longest) {
      std::fprintf(stderr, "station %d, %s: took %.1f s, the time-out being %d s\n", save.station,
                   qPrintable(save.road), double(save.waitMicroseconds) / 1e6, plan.timeout);
      good = false;
    }
  }
  return good;
}

// The stopped station, continued, ended each save done or failed with the plain words.
bool stoppedEndedCleanly(const std::vector<Reported>& saves, int stopped) {
  bool good = true;
  int seen = 0;
  for (const Reported& save : saves) {
    if (save.station != stopped || save.skipped) continue;
    ++seen;
    if (!save.done && !toldTimeOut(save.told)) {
      std::fprintf(stderr, "the stopped station's %s save failed, telling \"%s\"\n", qPrintable(save.road),
                   qPrintable(save.told));
      good = false;
    }
  }
  if (seen == 0) std::fprintf(stderr, "the stopped station reported no save\n");
  return good && seen > 0;
}

// Stops the process and waits until it is stopped: a kill() only sends the
// signal, and a waiter woken by it may still take a turn let go meanwhile.
bool stopNow(QProcess& process) {
  const pid_t pid = pid_t(process.processId());
  ::kill(pid, SIGSTOP);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    // The state follows the command's closing parenthesis.
    const QByteArray line = stat.readAll();
    const qsizetype after = line.lastIndexOf(')');
    if (after >= 0 && line.size() > after + 2 && line.at(after + 2) == 'T') return true;
    QThread::usleep(200);
  }
  std::fprintf(stderr, "station process %d did not stop\n", int(pid));
  return false;
}

// Stops the station again and again for longer than the time-out, continuing it
// for a moment each time, so that it stops at every point of its saves.
void stopAgainAndAgain(QProcess& process, const Plan& plan) {
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> running(0, 40);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < qint64(plan.seconds) * 1000 && process.state() == QProcess::Running) {
    ::kill(pid_t(process.processId()), SIGSTOP);
    QThread::msleep(ulong(plan.timeout) * 1000 + 1000);
    ::kill(pid_t(process.processId()), SIGCONT);
    QThread::msleep(ulong(running(random)));
  }
  ::kill(pid_t(process.processId()), SIGCONT);
}

// Station 0 is stopped (SIGSTOP) while it waits for the turn, while it holds
// it, or at random points again and again; the others save meanwhile. Then it
// is continued, and the folder checked.
int runStopped(QString folder, int stations, const Plan& plan, Moment moment) {
  QTemporaryDir temporary;
  if (folder.isEmpty()) folder = temporary.path() + "/db";
  buildHospital(folder, stations);
  constexpr int kStopped = 0;
  std::vector<std::unique_ptr<QProcess>> processes =
      startStations(folder, stations, plan, moment == Moment::Holding ? kStopped : -1);
  if (!heardFromAll(processes)) {
    std::fprintf(stderr, "A station did not start.\n");
    return 1;
  }
  QProcess& stopped = *processes[kStopped];
  const auto stop = [&stopped](int signal) { ::kill(pid_t(stopped.processId()), signal); };
  std::unique_ptr<db::Connection> holder;
  bool mayFail = false;
  switch (moment) {
    case Moment::Waiting: {
      // The stations queue in order behind the soak, the stopped one first.
      holder = std::make_unique<db::Connection>(std::make_unique<db::EmbeddedDriver>(folder));
      holder->beginTrans();
      for (auto& process : processes) {
        if (!tellToStart(*process) || nextLine(*process) != "STARTED") return 1;
        QThread::msleep(100);
      }
      QThread::msleep(300);
      if (!stopNow(stopped)) return 1;
      holder->commitTrans();
      holder.reset();
      for (std::size_t i = 1; i < processes.size(); ++i) processes[i]->waitForFinished(-1);
      stop(SIGCONT);
      break;
    }
    case Moment::Holding: {
      if (!tellToStart(stopped) || nextLine(stopped) != "HOLDING" || !stopNow(stopped)) return 1;
      for (std::size_t i = 1; i < processes.size(); ++i)
        if (!tellToStart(*processes[i])) return 1;
      for (std::size_t i = 1; i < processes.size(); ++i) processes[i]->waitForFinished(-1);
      stop(SIGCONT);
      stopped.write("LET GO\n");
      stopped.waitForBytesWritten(10000);
      mayFail = true;
      break;
    }
    case Moment::Anywhere: {
      for (auto& process : processes)
        if (!tellToStart(*process)) return 1;
      stopAgainAndAgain(stopped, plan);
      mayFail = true;
      break;
    }
  }
  const Ended ended = collect(processes);
  Checker checker(folder);
  const std::map<QString, Verdict> verdicts = checker.check(ended.saves, stations);
  std::printf("%d stations, station %d stopped, time-out %d s; waits in ms\n", stations, kStopped, plan.timeout);
  int bad = 0;
  for (const auto& [road, verdict] : verdicts) bad += verdict.drawnTwice + verdict.halfSaved;
  printRoads(ended.saves, verdicts);
  const bool others = othersWentOn(ended.saves, kStopped, plan, mayFail);
  const bool cleanly = stoppedEndedCleanly(ended.saves, kStopped);
  std::printf("the others %s; the stopped station %s\n", others ? "went on" : "did not go on",
              cleanly ? "ended cleanly" : "did not end cleanly");
  return bad != 0 ? 2 : others && cleanly ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  QCommandLineParser options;
  options.addHelpOption();
  options.addOptions(
      {{"stations", "Station processes (8).", "n", "8"},
       {"seconds", "How long each station saves (60).", "s", "60"},
       {"folder", "The data folder, new or empty (default: a fresh one).", "path"},
       {"road", "That save road alone (default: every road in turn).", "road"},
       {"saves", "Saves per station, however long they take.", "n", "0"},
       {"held", "Hold the write lock until every station has begun (needs --road)."},
       {"hold-seconds", "With --held: hold it this long more, and tell the stations' CPU meanwhile.", "s", "0"},
       {"timeout", "The stations' command time-out (the driver's own: 30).", "s", "0"},
       {"stop",
        "Stop station 0 while it is waiting for the turn, holding it, or anywhere "
        "(again and again for --seconds), and check the others.",
        "moment"},
       {"station", "Run as station n (the soak starts its stations so).", "n"},
       {"hold-turn", "As a station: hold the turn until told to let go."}});
  options.process(app);
  const Plan plan{options.value("road"), options.value("saves").toInt(), options.value("seconds").toInt(),
                  options.value("timeout").toInt()};
  if (options.isSet("station"))
    return runStation(options.value("folder"), options.value("station").toInt(), plan, options.isSet("hold-turn"));
  if (options.isSet("held") && plan.road.isEmpty()) {
    std::fprintf(stderr, "--held needs --road.\n");
    return 1;
  }
  if (options.isSet("stop")) {
    static const std::map<QString, Moment> moments{
        {"waiting", Moment::Waiting}, {"holding", Moment::Holding}, {"anywhere", Moment::Anywhere}};
    const auto moment = moments.find(options.value("stop"));
    if (moment == moments.end() || plan.timeout <= 0 || options.value("stations").toInt() < 2) {
      std::fprintf(stderr, "--stop takes waiting, holding or anywhere, with --timeout and two stations or more.\n");
      return 1;
    }
    return runStopped(options.value("folder"), options.value("stations").toInt(), plan, moment->second);
  }
  return runSoak(options.value("folder"), options.value("stations").toInt(), plan, options.isSet("held"),
                 options.value("hold-seconds").toInt());
}
