#include "frmDischargeMenu.h"

#include "ChartHost.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "PatientStatus.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "ValidationLoop.h"
#include "components/PatientSearch.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/Recordset.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/TypedDateTime.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace discharge {

namespace {

void notify(const QString& text, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
}

// Whole seconds of the picker's time of day: the time sent with the move.
QTime timeOfDay(const QDateTimeEdit& picker) {
  const QTime time = picker.time();
  return QTime(time.hour(), time.minute(), time.second());
}

// The day as the nurse reads it beside the time, the server's today the reference.
QString dayText(const QDate& day, const QDate& today) {
  const QString date = day.toString("MM/dd/yyyy");
  if (day == today) return date + " (today)";
  if (day == today.addDays(-1)) return date + " (yesterday)";
  if (day == today.addDays(1)) return date + " (tomorrow)";
  return date;
}

}  // namespace

std::optional<SecondPass> SecondPassAt(const QTimeZone& zone, const QDateTime& instant) {
  if (!zone.isValid() || !instant.isValid()) return std::nullopt;
  const QTimeZone::OffsetData back = zone.previousTransition(instant.addMSecs(1));
  if (!back.atUtc.isValid()) return std::nullopt;
  const int before = zone.offsetFromUtc(back.atUtc.addSecs(-1));
  const int repeated = before - back.offsetFromUtc;
  if (repeated <= 0 || back.atUtc.secsTo(instant) >= repeated) return std::nullopt;
  const QDateTime until = db::wallClock(back.atUtc.addSecs(before));
  return SecondPass{until.addSecs(-repeated), until};
}

std::optional<SkippedSpan> SkippedSpanHolding(const QTimeZone& zone, const QDateTime& moment) {
  if (!zone.isValid() || !moment.isValid() || !zone.hasTransitions()) return std::nullopt;
  // The wall-clock value read as UTC lies within a day of the instant it names.
  const QDateTime wall = db::wallClock(moment);
  const QDateTime instant(wall.date(), wall.time(), Qt::UTC);
  for (const QTimeZone::OffsetData& change : zone.transitions(instant.addDays(-2), instant.addDays(2))) {
    const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
    const int skipped = change.offsetFromUtc - before;
    if (skipped <= 0) continue;
    const QDateTime from = db::wallClock(change.atUtc.addSecs(before));
    if (from <= wall && wall < from.addSecs(skipped)) return SkippedSpan{from, from.addSecs(skipped)};
  }
  return std::nullopt;
}

TransferDate TransferMoment(const QDateTime& now, const QTime& picked, bool request,
                            const std::optional<SecondPass>& secondPass) {
  // Counted on the wall clock, as the server keeps its time: no day is skipped or
  // doubled by a local clock change.
  const QDateTime server = db::wallClock(now);
  if (request) {
    const QDateTime moment = db::wallClock(server.date(), picked);
    return {moment, false, moment < server.addSecs(-kClockDifferenceSecs), std::nullopt};
  }
  QDateTime latest = server.addSecs(kClockDifferenceSecs);
  // Passing the hour again, its first pass lies behind: a time in it is today's.
  if (secondPass && secondPass->from <= server && server < secondPass->until && latest < secondPass->until)
    latest = secondPass->until.addMSecs(-1);
  QDateTime moment = db::wallClock(latest.date(), picked);
  if (moment > latest) moment = moment.addDays(-1);
  return {moment, moment.date() < server.date(), false, std::nullopt};
}

frmDischargeMenu::frmDischargeMenu(StationContext& context, const ChartPatient& patient, ChartHost& chart,
                                   QWidget* parent)
    : QDialog(parent), context_(context), patient_(patient), chart_(chart) {
  setObjectName("frmDischargeMenu");
  setWindowTitle("Discharges /Room Transfer");
  setModal(true);

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  auto* page = new QWidget(SSTab1);
  SSTab1->addTab(page, "Room Transfer");

  const auto box = [page](const char* name, bool readOnly) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    return edit;
  };
  txtOldRoom = box("txtOldRoom", true);
  txtOldStation = box("txtOldStation", true);
  txtNewRoom = box("txtNewRoom", false);
  txtNewStation = box("txtNewStation", true);
  txtTimeTransfer = box("txtTimeTransfer", true);
  ui::KeyFilter::install(txtNewRoom, ui::KeyFilter::UpperCase);
  txtNewRoom->installEventFilter(this);

  auto* Frame9 = new QGroupBox(page);
  Frame9->setObjectName("Frame9");
  dtpTimeTransfer = new QDateTimeEdit(Frame9);
  dtpTimeTransfer->setObjectName("dtpTimeTransfer");
  dtpTimeTransfer->setDisplayFormat("hh:mm:ss AP");
  // Its time is the wall clock's, as the server's clock is read.
  dtpTimeTransfer->setTimeSpec(Qt::UTC);
  ui::TypedDateTime::install(dtpTimeTransfer);
  lblTransferDate = new QLabel(Frame9);
  lblTransferDate->setObjectName("lblTransferDate");
  auto* frameLayout = new QHBoxLayout(Frame9);
  frameLayout->addWidget(dtpTimeTransfer);
  frameLayout->addWidget(lblTransferDate, 1);

  // The labels as stored, trailing blanks included.
  auto* fields = new QFormLayout;
  fields->addRow("Old Room Number  ", txtOldRoom);
  fields->addRow("Old Station            ", txtOldStation);
  fields->addRow("New Room Number ", txtNewRoom);
  fields->addRow("New Station           ", txtNewStation);
  fields->addRow("Time Transferrred  ", txtTimeTransfer);
  fields->addRow(QString(), Frame9);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  const QStringList captions{"Save New Room", "Cancel"};
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QPushButton(captions[i], page);
    button->setObjectName(QStringLiteral("cmdTransfer(%1)").arg(i));
    button->setAutoDefault(false);
    cmdTransfer[i] = button;
    buttons->addWidget(button);
    connectGuarded(button, &QPushButton::clicked, this, [this, i] { cmdTransfer_Click(i); });
  }
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addLayout(fields);
  pageLayout->addLayout(buttons);
  (new QVBoxLayout(this))->addWidget(SSTab1);
  resize(480, 340);

  // No box of the dialog takes an apostrophe.
  ui::KeyFilter::install(this);
  connectGuarded(txtNewRoom, &QLineEdit::returnPressed, this, [this] { ValidateNewRoom(); });
  connect(dtpTimeTransfer, &QDateTimeEdit::timeChanged, this, [this] { showTransferDate(); });
  Timer2.setInterval(1000);
  connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

void frmDischargeMenu::Form_Load() {
  txtOldRoom->setText(patient_.Room);
  txtOldStation->setText(context_.StationName);
  GetServerDate(context_);
  followServerClock();
  dtpTimeTransfer->setDateTime(context_.ServerDate);
  showTransferDate();
  SSTab1->setCurrentIndex(0);
  SSTab1->setTabEnabled(0, true);
  // The one box the nurse fills.
  txtNewRoom->setFocus();
  Timer2_Timer();
  Timer2.start();
}

void frmDischargeMenu::Timer2_Timer() {
  txtTimeTransfer->setText(QTime::currentTime().toString("h:mm:ss AP"));
  // The day a picked time falls on moves on with the clock.
  showTransferDate();
}

void frmDischargeMenu::followServerClock() {
  serverRead_ = context_.ServerDate;
  sinceServerRead_.start();
}

QDateTime frmDischargeMenu::serverNow() const {
  const QDateTime read = db::wallClock(serverRead_);
  if (!sinceServerRead_.isValid()) return read;
  return read.addMSecs(sinceServerRead_.elapsed());
}

// The picked time dated by the server's clock `now`; the workstation's clock tells
// whether the hour the clocks went back from is passing a second time.
TransferDate frmDischargeMenu::transferDate(const QDateTime& now) const {
  const QTimeZone local = QTimeZone::systemTimeZone();
  TransferDate date = TransferMoment(now, timeOfDay(*dtpTimeTransfer), isRequest(),
                                     SecondPassAt(local, QDateTime::currentDateTimeUtc()));
  date.skipped = SkippedSpanHolding(local, date.moment);
  return date;
}

bool frmDischargeMenu::isRequest() const { return context_.Parameters.DisableRoomTransferNotice(); }

void frmDischargeMenu::showTransferDate() {
  const QDateTime now = serverNow();
  if (!now.isValid()) return;
  const TransferDate date = transferDate(now);
  shownDate_ = date.moment.date();
  const QString day = dayText(shownDate_, now.date());
  if (date.askedFirst)
    lblTransferDate->setText("not yet come today: dated " + day + " if you confirm");
  else
    lblTransferDate->setText("dated " + day + (date.past ? ", a time already past" : "") +
                             (date.skipped ? ", a time this clock skipped" : ""));
}

bool frmDischargeMenu::ValidateNewRoom() {
  components::PatientSearch& search = *context_.PatientSearch;
  if (!search.ValidateRoom(txtNewRoom->text())) {
    validatedRoom_.clear();
    txtNewRoom->setFocus();
    return false;
  }
  txtNewRoom->setText(search.Room.RoomID);
  txtNewStation->setText(search.Room.Station.Description);
  NewRoomRate = search.Room.RoomRate;
  validatedRoom_ = txtNewRoom->text();
  return true;
}

bool frmDischargeMenu::newRoomAccepted() {
  // An empty box was never typed into: the Save refuses it with its own message.
  if (txtNewRoom->text().isEmpty() || txtNewRoom->text() == validatedRoom_) return true;
  return ValidateNewRoom();
}

// Leaving the box for any control but Cancel looks the room up.
bool frmDischargeMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtNewRoom && event->type() == QEvent::FocusOut) {
    QWidget* next = QApplication::focusWidget();
    if (next && next != cmdTransfer.value(Cancel) && isAncestorOf(next))
      RunGuarded(this, [this] { newRoomAccepted(); });
  }
  return QDialog::eventFilter(watched, event);
}

// The refusals, in their order; each has told the user why.
bool frmDischargeMenu::mayTransfer() {
  if (IsAccountClosed(context_, patient_, this)) return false;
  if (txtNewRoom->text().isEmpty()) {
    notify("Please provide a new room.", this);
    return false;
  }
  if (!context_.Hospital.IsAllowRoomTransferWithPendingRequest) {
    chart_.reloadStatusLists();
    if (chart_.hasPendingRequests()) {
      notify("Patient can't be transferred at this time. There are still pending requests.", this);
      return false;
    }
  }
  return true;
}

void frmDischargeMenu::cmdTransfer_Click(int index) {
  if (index == Cancel) {
    reject();
    return;
  }
  // The day beside the time as the nurse saw it when she saved; the clock moves it on meanwhile.
  const QDate seen = shownDate_;
  if (!newRoomAccepted()) return;
  if (!mayTransfer()) return;
  const QString room = txtNewRoom->text();
  if (ui::MsgBox::show("Are you sure you want to send this notification of room transfer  to Room " + room + "?",
                       ui::Buttons::YesNo, ui::Icon::Question, "Confirmation", this,
                       ui::Answer::No) != ui::Answer::Yes) {
    reject();
    return;
  }
  // The chart closes once the patient moved: a text keyed there and not saved is
  // asked about before anything is written. Kept, nothing moves, the chart and the
  // text stay, and so does this dialog with its room.
  if (!chart_.mayDropKeyedEntries()) return;
  const ValidationWording retry{"Selected patient will not be transfered to room " + room + " ",
                                "Are you sure you want to transfer this patient?", ui::Icon::Question, "Confirmation"};
  const std::optional<Signature> signer = ValidationLoop(context_, retry, this);
  if (!signer) return;
  GetServerDate(context_);
  followServerClock();
  const TransferDate date = transferDate(context_.ServerDate);
  if (!dateAccepted(date, seen) || !skippedTimeAccepted(date)) return;
  const QDateTime& when = date.moment;
  const bool direct = !isRequest();
  // What the nurse can act on (her own room, a room taken or unknown, a stay
  // discharged meanwhile, a bed another station is saving) is told as such.
  const auto refused = [this, &room](const std::exception& e) {
    if (IsLockWait(e))
      notify("Room " + room + " is being taken by another station. Please try again in a moment.", this);
    else
      ShowRefusalOrError(e, this);
  };
  if (!RunSave(
          context_.connection(), this, [&] { transfer(*signer, when, direct); }, refused))
    return;
  notify(
      direct ? "Patient successfully transfered to " + room + "." : "Request for room transfer to " + room + " sent.",
      this);
  accept();
  leaveChart();
}

bool frmDischargeMenu::dateAccepted(const TransferDate& date, const QDate& seen) {
  const QDate today = db::wallClock(context_.ServerDate).date();
  const QString picked = date.moment.time().toString("hh:mm:ss AP");
  if (date.askedFirst) {
    showTransferDate();
    const QString question =
        "The time of the transfer, " + picked + ", has not come yet today by the server's clock, " +
        db::toUsDateTimeText(context_.ServerDate) + ": it is yesterday's.\n\nWas the patient moved on " +
        dayText(date.moment.date(), today) + " at " + picked + "? Answer No to correct the time.";
    // Filing it a day before the server's is never the answer Enter gives.
    return ui::MsgBox::show(question, ui::Buttons::YesNo, ui::Icon::Question, "Confirmation", this, ui::Answer::No) ==
           ui::Answer::Yes;
  }
  // Only the day the nurse saw is stored: a clock that turned it meanwhile is shown first.
  if (date.moment.date() == seen) return true;
  showTransferDate();
  notify("The time picked now falls on " + dayText(date.moment.date(), today) +
             ". Please check the time of the transfer and save again.",
         this);
  return false;
}

bool frmDischargeMenu::skippedTimeAccepted(const TransferDate& date) {
  if (!date.skipped) return true;
  const QString day = dayText(date.moment.date(), db::wallClock(context_.ServerDate).date());
  const QString picked = date.moment.time().toString("hh:mm:ss AP");
  const QString question = "The time of the transfer, " + picked + ", was skipped by this workstation's clock on " +
                           day + ": it went from " + date.skipped->from.time().toString("hh:mm:ss AP") +
                           " straight to " + date.skipped->until.time().toString("hh:mm:ss AP") +
                           ".\n\nWas the patient moved on " + day + " at " + picked +
                           "? Answer No to correct the time.";
  return ui::MsgBox::show(question, ui::Buttons::YesNo, ui::Icon::Question, "Confirmation", this, ui::Answer::No) ==
         ui::Answer::Yes;
}

// The move with the release of a room kept for her, or the request; inside the save.
void frmDischargeMenu::transfer(const Signature& signer, const QDateTime& when, bool direct) {
  db::Connection& connection = context_.connection();
  const QString& room = txtNewRoom->text();
  if (!direct) {
    connection.call("STATION..NurseReq_RmTransfer",
                    {patient_.IDNum, room, when, signer.userId.trimmed(), NewRoomRate.param(), "0"});
    return;
  }
  connection.call("PATIENT_DATA..sp_Adm_RoomTransfer",
                  {patient_.IDNum, room, when, signer.userId, NewRoomRate.param(), "0", context_.StationCode});
  if (!connection.call("STATION..sp_Nurse_Check_Maintained_Room", {patient_.IDNum}).eof())
    connection.call("STATION..sp_Nurse_Update_Maintained_Room", {patient_.IDNum, signer.userId, "R"});
}

// The patient lies elsewhere now: the chart closes without its question. Orders
// keyed but not sent are never dropped: the chart stays, its header reloaded.
void frmDischargeMenu::leaveChart() {
  if (chart_.hasUnsentOrders()) {
    notify(
        "The chart stays open: its order list holds requests not sent yet. Send or remove them, then close the chart.",
        parentWidget());
    chart_.runChartAction("LoadPatientChart");
    return;
  }
  chart_.unloadChart();
}

}  // namespace discharge
