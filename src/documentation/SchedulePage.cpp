/*
 * Builds the operation scheduling tab and runs it: a month calendar picks the day, the scheduler
 * draws that day's operations by room, and a form collects a request for the chart's patient. Tab
 * visits and chart loads meet in refreshSchedule, which either resets everything or reads the
 * rooms and the day again around a request still being keyed. What counts as keyed is judged
 * against offered_, the date and start recorded at the last reset. Saving runs from refusals to
 * signature to one stored procedure call, and a successful save resets the form. The station's
 * shared ServerDate drives the offered start, the date bounds and the month check, so it has to be
 * set before a reset.
 */
#include "SchedulePage.h"

#include "CommonServices.h"
#include "PatientStatus.h"
#include "StationContext.h"
#include "UserRights.h"
#include "components/CodeSearch.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/DiagnosticLog.h"
#include "frmTransaction_UserValidation.h"
#include "ui/DateTimePicker.h"
#include "ui/DayScheduler.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/PickerButton.h"
#include "ui/TextFit.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>
#include <stdexcept>

namespace documentation {

namespace {

void notify(const QString& text, ui::Icon icon, const QString& title, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, title, parent);
}

// Read-only still lets the user select and copy the text, which a disabled box would not.
QLineEdit* lockedBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  return box;
}

// The pair of a name typed and searched (1) and the code the search gives (0).
std::map<int, QLineEdit*> searchedPair(const QString& name, QWidget* parent) {
  std::map<int, QLineEdit*> boxes;
  boxes[1] = new QLineEdit(parent);
  boxes[1]->setObjectName(name + "(1)");
  boxes[0] = lockedBox(name + "(0)", parent);
  // Tab passes over the code box. As it is read-only too, its text comes from a search or a reset,
  // not from typing.
  boxes[0]->setFocusPolicy(Qt::NoFocus);
  boxes[0]->setMaximumWidth(boxes[0]->fontMetrics().horizontalAdvance("MMMMMMM") + 12);
  return boxes;
}

// Without a focus policy, a click on the button leaves the keyboard focus in the name box beside
// it, and Tab does not stop here.
QPushButton* searchButton(const QString& name, QWidget* parent) {
  auto* button = new QPushButton("...", parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus);
  button->setMaximumWidth(button->fontMetrics().horizontalAdvance("....") + 16);
  return button;
}

// The field after the box that takes keys from the user, as Tab would reach it.
void focusNextField(QWidget* from) {
  // The focus chain is a ring, so the walk ends when it comes back to its start, leaving the focus
  // where it was if no field qualifies. Code boxes and search buttons have no Tab focus and are
  // stepped over.
  for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain())
    if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(from->window()) && next->isEnabled()) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
}

components::CodeSearch& codeSearch(StationContext& context) {
  // The search object belongs to the station context, not to this page. Its absence is raised as
  // an exception for the guarded callers to handle, and its mode is set at every use instead of
  // relying on what the last user left.
  if (!context.CodeSearch) throw std::logic_error("The code search is not available.");
  // A text that is no code offers the list of what it starts.
  context.CodeSearch->SearchMode = true;
  return *context.CodeSearch;
}

}  // namespace

int MonthAgainstServerMonth(const QDate& day, const QDate& serverDate) {
  // Counting months from year zero makes a year's end an ordinary step: December 2023 gives 2023 *
  // 12 + 12 = 24288 and January 2024 gives 2024 * 12 + 1 = 24289, so the first is earlier although
  // its month number is higher.
  const int shown = day.year() * 12 + day.month();
  const int server = serverDate.year() * 12 + serverDate.month();
  return shown < server ? -1 : shown > server ? 1 : 0;
}

QString StartHourText(const QDateTime& at) {
  // The day's hours written once: the form takes one at every chart load.
  static const std::array<QString, 24> hours = [] {
    std::array<QString, 24> texts;
    for (int hour = 0; hour < 24; ++hour) texts[std::size_t(hour)] = QTime(hour, 0).toString("h:mm:ss AP");
    return texts;
  }();
  // The minutes are dropped, not rounded. An invalid date-time has hour -1, which must not reach
  // the array index and gives an empty text instead.
  const int hour = at.time().hour();
  return hour < 0 ? QString() : hours[std::size_t(hour)];
}

std::optional<QTime> ReadStartTime(const QString& text) {
  // The forms the database reads after a date, so that what passes here is
  // what it stores.
  const QString typed = text.simplified().toUpper();
  // The first form that fits wins, with the AM/PM forms ahead of the 24-hour ones. "2:30 pm"
  // arrives as "2:30 PM" and fits the second; "14:00" falls through to the last; "2:30" without a
  // marker also ends there and means half past two in the morning.
  for (const char* format : {"h:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm"}) {
    const QTime time = QTime::fromString(typed, format);
    if (time.isValid()) return time;
  }
  return std::nullopt;
}

SchedulePage::SchedulePage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "SchedulePage") {
  MonthView1 = new QCalendarWidget(page_);
  MonthView1->setObjectName("MonthView1");
  MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  MonthView1->setMaximumWidth(MonthView1->sizeHint().width());
  // The clicked signal comes from the user's mouse and not from setSelectedDate, so chartOpened
  // can move the calendar without causing a database read.
  connectGuarded(MonthView1, &QCalendarWidget::clicked, page_, [this] { MonthView1_DateClick(); });

  Schedule1 = new ui::DayScheduler(page_);
  Schedule1->setObjectName("Schedule1");
  connectGuarded(Schedule1, &ui::DayScheduler::entrySelected, page_,
                 [this](int index) { Schedule1_EntrySelected(index); });
  scheduleArea_ = new QScrollArea(page_);
  scheduleArea_->setWidgetResizable(true);
  scheduleArea_->setWidget(Schedule1);

  auto* left = new QVBoxLayout;
  left->addWidget(MonthView1);
  left->addStretch();
  auto* layout = new QHBoxLayout(page_);
  layout->addLayout(left);
  layout->addWidget(scheduleArea_, 1);
  layout->addWidget(buildRequestForm());
  // The details panel is made last and joins no layout; Schedule1_EntrySelected sizes, places and
  // raises it each time.
  buildDetails();
}

void SchedulePage::buildDetails() {
  // A panel over the schedule's top corner, outside the page's layout: it
  // needs no room of its own on a low screen.
  pictSchedule = new QGroupBox("Scheduled Details", page_);
  pictSchedule->setObjectName("pictSchedule");
  pictSchedule->setAutoFillBackground(true);
  pictSchedule->setFixedWidth(pictSchedule->fontMetrics().horizontalAdvance("M") * 24 + 40);
  txtScheduleRoom[2] = lockedBox("txtScheduleRoom(2)", pictSchedule);
  // The keys are the control indexes the rest of the page uses, not positions in the panel: 5 is
  // the date, 2 the start and 3 the length.
  for (int index : {5, 2, 3})
    txtDuration[index] = lockedBox(QStringLiteral("txtDuration(%1)").arg(index), pictSchedule);
  txtDetails = new QPlainTextEdit(pictSchedule);
  // Index 4 of the same series, kept outside the txtDuration map because the details need a box of
  // several lines and the map holds single-line ones.
  txtDetails->setObjectName("txtDuration(4)");
  txtDetails->setReadOnly(true);
  txtDetails->setMaximumHeight(txtDetails->fontMetrics().lineSpacing() * 4 + 10);
  cmdSaveSchedule[2] = new QPushButton("Exit", pictSchedule);
  cmdSaveSchedule[2]->setObjectName("cmdSaveSchedule(2)");
  connectGuarded(cmdSaveSchedule[2], &QPushButton::clicked, page_, [this] { cmdSaveSchedule_Click(2); });

  auto* grid = new QGridLayout(pictSchedule);
  grid->setVerticalSpacing(2);
  const auto row = [&](int at, const QString& label, QWidget* box) {
    grid->addWidget(new QLabel(label, pictSchedule), at, 0, Qt::AlignTop);
    grid->addWidget(box, at, 1);
  };
  row(0, "Room", txtScheduleRoom[2]);
  row(1, "Schedule Date", txtDuration[5]);
  row(2, "Starting Time", txtDuration[2]);
  row(3, "Length/Duration", txtDuration[3]);
  row(4, "Details", txtDetails);
  grid->addWidget(cmdSaveSchedule[2], 5, 1, Qt::AlignRight);
  // A child is shown along with its parent unless it was hidden explicitly, so this keeps the
  // panel away until an entry is picked.
  pictSchedule->setVisible(false);
}

QWidget* SchedulePage::buildRequestForm() {
  fraSchedule = new QGroupBox("Request for Operation Schedule", page_);
  fraSchedule->setObjectName("fraSchedule");
  dtpSchedule = new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, fraSchedule);
  dtpSchedule->setObjectName("dtpSchedule(0)");
  cboStartTime = new QComboBox(fraSchedule);
  cboStartTime->setObjectName("cboStartTime");
  cboStartTime->setEditable(true);
  // A start typed by hand stays in the edit field; Enter does not add it to the list of hours.
  cboStartTime->setInsertPolicy(QComboBox::NoInsert);
  // Every hour but midnight.
  for (int hour = 1; hour < 24; ++hour) cboStartTime->addItem(QTime(hour, 0).toString("h:mm:ss AP"));

  txtOperation = searchedPair("txtOperation", fraSchedule);
  txtSurgeon = searchedPair("txtSurgeon", fraSchedule);
  txtAnesthesiologist = searchedPair("txtAnesthesiologist", fraSchedule);
  cmdProcedure = searchButton("cmdProcedure", fraSchedule);
  Command1 = searchButton("Command1", fraSchedule);
  Command2 = searchButton("Command2", fraSchedule);
  // Only the two doctor names get the upper-case filter; the procedure box is left without it.
  for (QLineEdit* name : {txtSurgeon[1], txtAnesthesiologist[1]})
    ui::KeyFilter::install(name, ui::KeyFilter::UpperCase);
  // These filters let Enter in a name box start the same search as the button beside it; see
  // eventFilter.
  for (QLineEdit* name : {txtOperation[1], txtSurgeon[1], txtAnesthesiologist[1]}) name->installEventFilter(this);
  ui::picksFor(*cmdProcedure, *txtOperation[1]);
  ui::picksFor(*Command1, *txtSurgeon[1]);
  ui::picksFor(*Command2, *txtAnesthesiologist[1]);
  connectGuarded(cmdProcedure, &QPushButton::clicked, page_, [this] { searchProcedure(); });
  connectGuarded(Command1, &QPushButton::clicked, page_, [this] { searchSurgeon(); });
  connectGuarded(Command2, &QPushButton::clicked, page_, [this] { searchAnesthesiologist(); });
  txtScheduleRemarks = new QPlainTextEdit(fraSchedule);
  txtScheduleRemarks->setObjectName("txtScheduleRemarks");
  // Tab moves on to the next field instead of putting a tab character into the remarks.
  txtScheduleRemarks->setTabChangesFocus(true);

  cmdSaveSchedule[0] = new QPushButton("&Save", fraSchedule);
  cmdSaveSchedule[0]->setObjectName("cmdSaveSchedule(0)");
  connectGuarded(cmdSaveSchedule[0], &QPushButton::clicked, page_, [this] { cmdSaveSchedule_Click(0); });
  // This button comes from the chart, and no click is connected to it here, which is why
  // cmdSaveSchedule_Click does nothing for index 1.
  cmdSaveSchedule[1] = ChartExitButton(chart_, "cmdSaveSchedule(1)", fraSchedule);

  // Labels beside their boxes, so that the form fits the tab on a low screen.
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(4);
  const auto label = [&](int at, const QString& text) {
    grid->addWidget(new QLabel(text, fraSchedule), at, 0, Qt::AlignTop | Qt::AlignLeft);
  };
  label(0, "Schedule Date:");
  grid->addWidget(dtpSchedule, 0, 1, 1, 3);
  label(1, "Starting Time :");
  grid->addWidget(cboStartTime, 1, 1, 1, 3);
  // One row of a searched pair: name, button, code in columns 1 to 3. The date, start and remarks
  // span the same three columns, so all the fields end at one edge.
  const auto searched = [&](int at, const QString& text, const std::map<int, QLineEdit*>& boxes, QPushButton* button) {
    label(at, text);
    grid->addWidget(boxes.at(1), at, 1);
    grid->addWidget(button, at, 2);
    grid->addWidget(boxes.at(0), at, 3);
  };
  searched(2, "Procedure:", txtOperation, cmdProcedure);
  searched(3, "Surgeon", txtSurgeon, Command1);
  searched(4, "Anesthesiologist", txtAnesthesiologist, Command2);
  label(5, "Remarks");
  grid->addWidget(txtScheduleRemarks, 5, 1, 1, 3);
  txtScheduleRemarks->setMaximumHeight(txtScheduleRemarks->fontMetrics().lineSpacing() * 4 + 10);
  // Spare width goes to the name column; the buttons and code boxes keep their narrow size.
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSaveSchedule[0]);
  buttons->addWidget(cmdSaveSchedule[1]);
  auto* form = new QVBoxLayout(fraSchedule);
  // The buttons right under the remarks stay in sight when the chart is cut short.
  form->addLayout(grid);
  form->addLayout(buttons);
  form->addStretch();
  fraSchedule->setFixedWidth(fraSchedule->fontMetrics().horizontalAdvance("M") * 34 + 40);
  return fraSchedule;
}

// Only the calendar moves here. The day's operations are read when the tab is selected.
void SchedulePage::chartOpened() { MonthView1->setSelectedDate(context_.ServerDate.date()); }

void SchedulePage::tabSelected() {
  // Set before the reading, so that even if this first read throws, later chart loads try again.
  visited_ = true;
  refreshSchedule(false);
}

void SchedulePage::chartLoaded(const ChartPatient& patient) {
  // Another patient's request is never kept; the same patient's, reloaded, is.
  const bool another = patientChange_.isAnotherPatient(patient);
  // The patient comparison above stands before this return on purpose: it is made at every load,
  // including those before the first visit.
  if (!visited_) return;
  RunGuarded(page_, [this, another] { refreshSchedule(another); });
}

void SchedulePage::refreshSchedule(bool anotherPatient) {
  // Another patient forces the reset whatever the form holds. Otherwise a keyed request takes the
  // path below, which renews the scheduler but leaves the form, its date bounds and offered_
  // alone.
  if (anotherPatient || !hasUnsavedEntries()) {
    resetSchedule();
    return;
  }
  SetupORScheduler();
  LoadDaySchedule();
}

bool SchedulePage::hasUnsavedEntries() const {
  // Both boxes of each pair count, the code as well as the name. Text of blanks alone does not.
  for (const auto* pair : {&txtOperation, &txtSurgeon, &txtAnesthesiologist})
    for (const auto& [index, box] : *pair)
      if (!box->text().trimmed().isEmpty()) return true;
  // The form is never blank, since it offers a date and a start itself, so only a difference from
  // the offer counts. With 2:00:00 PM offered, choosing 3:00:00 PM is an unsaved entry even when
  // all the boxes are empty. Before the first reset there is no offer and this test is skipped.
  if (offered_ && (dtpSchedule->date() != offered_->day || cboStartTime->currentText() != offered_->start)) return true;
  return !txtScheduleRemarks->toPlainText().trimmed().isEmpty();
}

bool SchedulePage::maySelect() {
  return RequireRight(context_, UserRight::ScheduleOperation,
                      "Sorry, you don't have access right to Schedule Operation!", page_);
}

void SchedulePage::SetupORScheduler() {
  // Each step on its own: a room list that cannot be read still leaves the day's layout.
  for (auto [step, name] : {std::pair{&SchedulePage::loadRooms, "the operating rooms"},
                            std::pair{&SchedulePage::loadDayLayout, "the operating room's day"}}) {
    // The failure goes to the diagnostic log and not to the user. LoadDaySchedule has no such
    // catch; its errors travel on to the caller.
    try {
      (this->*step)();
    } catch (const std::exception& error) {
      diag::log("Schedule Operation", QStringLiteral("Could not read %1: %2").arg(name, ErrorDescription(error)));
    }
  }
}

void SchedulePage::loadRooms() {
  // Cleared before the call, so a failed read leaves no rooms rather than a list that may be out
  // of date.
  Schedule1->clearRooms();
  for (db::Recordset rooms = context_.connection().call("SCHEDULE..sp_List_ORRooms"); !rooms.eof(); rooms.moveNext())
    Schedule1->addRoom(rooms.text("Room Name"));
}

void SchedulePage::loadDayLayout() {
  const db::Recordset settings = context_.connection().open("Select * from SCHEDULE..tbORApplication");
  // Without settings the scheduler keeps its own.
  if (settings.eof()) return;
  // Only the time part of the stored date-time is used, and only the first settings row is read.
  Schedule1->setDayStart(settings.field("StartTime").toDateTime().time());
  Schedule1->setDayLength(settings.field("DayLength").toInt());
  Schedule1->setIncrement(settings.field("ScheduleIncrement").toInt());
}

void SchedulePage::LoadDaySchedule() {
  // Emptied before the read: if the call throws, the scheduler does not show another day's
  // operations under the newly chosen date.
  Schedule1->clearEntries();
  // The day comes from the calendar, not from the request form's date, so the two can differ: the
  // user may look at one day while requesting another.
  const QDate day = MonthView1->selectedDate();
  for (db::Recordset r = context_.connection().call("SCHEDULE..sp_Get_ORSCHEDULE", {db::toUsDateText(day)}); !r.eof();
       r.moveNext())
    Schedule1->addEntry({day, r.text("RoomName"), r.field("StartTime").toDateTime().time(), r.field("Length").toInt(),
                         r.text("Description"), r.text("CategoryName")});
}

void SchedulePage::ResetScheduleRequest() {
  const QDateTime now = context_.ServerDate;
  dtpSchedule->setValue(now);
  // The bounds follow the server's day; a reload on the same one leaves them (a local
  // date-time moved by days asks the C library for the zone again).
  if (dtpSchedule->earliest() != now) {
    dtpSchedule->setEarliest(now);
    // Seven days can be requested, counting the server's own: on the 10th, the 10th to the 16th.
    dtpSchedule->setLatest(now.addDays(6));
  }
  ui::showEditText(*cboStartTime, StartHourText(now));
  ui::showPlainText(*txtScheduleRemarks, QString());
  // Taken from the controls after they were filled, not from the server date, so that
  // hasUnsavedEntries compares like with like. Filling the date or start after this line would
  // make an untouched form look keyed.
  offered_ = Offered{dtpSchedule->date(), cboStartTime->currentText()};
  LoadDaySchedule();
  clearRequest();
}

void SchedulePage::clearRequest() {
  // Emptied with nothing to undo: no value keyed for the last patient comes back.
  for (const auto* pair : {&txtOperation, &txtSurgeon, &txtAnesthesiologist})
    for (const auto& [index, box] : *pair) ui::showStart(*box, QString());
}

void SchedulePage::MonthView1_DateClick() {
  // Whole months are compared, so every day of the server's month can be viewed, including days
  // already past and days beyond the form's bounds.
  const int against = MonthAgainstServerMonth(MonthView1->selectedDate(), context_.ServerDate.date());
  if (against == 0) {
    // The day looked at while a request is keyed leaves the request as keyed.
    if (hasUnsavedEntries())
      LoadDaySchedule();
    else
      ResetScheduleRequest();
    return;
  }
  notify(against < 0 ? "Can't view last month's schedule." : "Can't view next month's schedule.", ui::Icon::Information,
         "Notification", page_);
  MonthView1->setSelectedDate(context_.ServerDate.date());
}

void SchedulePage::Schedule1_EntrySelected(int index) {
  // The entry is read from the scheduler's own selection; the index serves only to turn away a
  // negative one.
  const std::optional<ui::ScheduleEntry> entry = Schedule1->selectedEntry();
  // An entry without text is no operation: nothing to show.
  if (!entry || entry->text.isEmpty() || index < 0) return;
  txtScheduleRoom[2]->setText(entry->room);
  txtDuration[5]->setText(db::toUsDateText(entry->day));
  txtDuration[2]->setText(entry->start.toString("h:mm:ss AP"));
  txtDuration[3]->setText(QString::number(entry->length));
  txtDetails->setPlainText(entry->text);
  // Sized before the move, because the position is worked out from the panel's width.
  pictSchedule->adjustSize();
  // The left edge is the area's right edge less the panel, the scroll bar and a gap of 8;
  // subtracting -8 moves the top down by 8. With the right edge at 900, a panel of 300 and a bar
  // of 16, the panel starts at 900 - 324 = 576.
  pictSchedule->move(scheduleArea_->geometry().topRight() -
                     QPoint(pictSchedule->width() + scheduleArea_->verticalScrollBar()->width() + 8, -8));
  pictSchedule->setVisible(true);
  // The scroll area is a sibling at the same place, so the panel has to be brought in front of it.
  pictSchedule->raise();
}

void SchedulePage::cmdSaveSchedule_Click(int index) {
  if (index == 0) saveRequest();
  // Index 1 is the chart's own exit button.
  if (index == 2) pictSchedule->setVisible(false);
}

// Shared by the surgeon and the anesthesiologist; the pair passed in decides which boxes are
// searched from and filled. The result tells eventFilter whether to move on.
bool SchedulePage::searchDoctor(const std::map<int, QLineEdit*>& boxes) {
  components::CodeSearch& search = codeSearch(context_);
  // A search that ends without a pick leaves both boxes as they were.
  if (!search.SearchListing(boxes.at(1)->text(), components::ListDoctors)) return false;
  // A long name shows from its start in the narrow box.
  ui::setTextAtStart(*boxes.at(0), search.DoctorRecord.ResultCode);
  ui::setTextAtStart(*boxes.at(1),
                     search.DoctorRecord.LastName.trimmed() + ", " + search.DoctorRecord.FirstName.trimmed());
  return true;
}

void SchedulePage::searchSurgeon() { searchDoctor(txtSurgeon); }
void SchedulePage::searchAnesthesiologist() { searchDoctor(txtAnesthesiologist); }

void SchedulePage::searchProcedure() {
  components::CodeSearch& search = codeSearch(context_);
  // Set before the search starts, because the search object is shared and may still carry another
  // section.
  search.OtherSectionID = "OR";
  if (!search.SearchListing(txtOperation[1]->text(), components::ListOtherRevenue)) return;
  ui::setTextAtStart(*txtOperation[0], search.OtherRevenueRecord.ResultCode);
  ui::setTextAtStart(*txtOperation[1], search.OtherRevenueRecord.OtherRevenue);
}

// The checks run from clearance to completeness to time, and stop at the first refusal. The clock
// is read only for a request that passed the first two, and the new ServerDate stays in the
// context even when the time is then refused.
bool SchedulePage::refusesRequest() {
  if (IsDepartmentCleared(context_, chart_.patient().IDNum, "OR")) {
    notify("Patient is already cleared. OR schedule may not proceed.", ui::Icon::Critical, "Notification!", page_);
    return true;
  }
  // It is the codes that are tested, so a name typed but never searched is refused too. The
  // anesthesiologist and the remarks may stay empty.
  if (txtOperation[0]->text().isEmpty() || txtSurgeon[0]->text().isEmpty()) {
    notify("Can't Save Incomplete Data! Please enter procedure and assigned surgeon.", ui::Icon::None, QString(),
           page_);
    return true;
  }
  // From here on the whole station goes by the scheduling database's clock.
  context_.ServerDate = context_.connection().call("SCHEDULE..sp_Get_TransactionDate").field("Tdate").toDateTime();
  const std::optional<QTime> start = ReadStartTime(cboStartTime->currentText());
  // The start must lie strictly after the server's time. At 2:35 PM the form offers 2:00:00 PM, so
  // saving for the same day with the offer unchanged is refused and a later start has to be
  // chosen. The test for no time comes first because the second half reads the value.
  if (!start || db::wallClock(dtpSchedule->date(), *start) <= context_.ServerDate) {
    notify("Invalid Time of Operation", ui::Icon::Critical, "Notification", page_);
    return true;
  }
  return false;
}

void SchedulePage::saveRequest() {
  if (refusesRequest()) return;
  // The signature is asked for only after the checks have passed. Without one, nothing is written
  // and the form stays as keyed.
  const std::optional<Signature> signer = frmTransaction_UserValidation::Sign(context_, page_);
  if (!signer) return;
  const ChartPatient& patient = chart_.patient();
  // One readable line with the names; the codes travel as values of their own below.
  const QString details = "Patient Name :" + patient.PatientName + " " + "Procedure :" + txtOperation[1]->text() + " " +
                          "Surgeon:" + txtSurgeon[1]->text() + " " +
                          "Anesthesiologist :" + txtAnesthesiologist[1]->text() + " ";
  // The start as the user left it; the database reads it as a date-time.
  const QString start = db::toUsDateText(dtpSchedule->date()) + " " + cboStartTime->currentText();
  // The values go by position, so their order and number must match the procedure: these 11, then
  // 14 nulls, then the procedure name, 26 in all. The start is passed twice.
  db::Params values{start,
                    details,
                    start,
                    patient.IDNum,
                    signer->userId,
                    txtOperation[0]->text(),
                    txtSurgeon[0]->text(),
                    txtAnesthesiologist[0]->text(),
                    patient.HospNum,
                    context_.StationCode,
                    txtScheduleRemarks->toPlainText()};
  // What the operating room fills when it schedules the request.
  for (int i = 0; i < 14; ++i) values.push_back(QVariant());
  values.push_back(txtOperation[1]->text());
  const bool saved = RunSave(context_.connection(), page_,
                             [&] { context_.connection().call("SCHEDULE..sp_Save_RequestORSchedule", values); });
  // After a failed save the request stays in the form, so the user can try again without keying it
  // anew.
  if (!saved) return;
  notify("Schedule Data Successfully Saved!", ui::Icon::Information, "Notification", page_);
  // The new offer starts from the ServerDate that refusesRequest has just read, not from the time
  // the chart was loaded.
  ResetScheduleRequest();
}

bool SchedulePage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Return is the main key and Enter the one on the keypad; both start the search.
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QObject::eventFilter(watched, event);
  if (watched == txtOperation[1]) {
    // Guarded because the search can throw, and an exception must not pass through Qt's event
    // delivery. After a procedure search the focus is not moved.
    RunGuarded(page_, [this] { searchProcedure(); });
    // Reporting the key as handled keeps it from the line edit and from whatever Enter would set
    // off further up.
    return true;
  }
  for (const auto* pair : {&txtSurgeon, &txtAnesthesiologist})
    if (watched == pair->at(1)) {
      // The focus moves on only after a pick: from the surgeon to the anesthesiologist's name, and
      // from there to the remarks. Otherwise it stays, so the name can be corrected.
      RunGuarded(page_, [this, pair] {
        if (searchDoctor(*pair)) focusNextField(pair->at(1));
      });
      return true;
    }
  return QObject::eventFilter(watched, event);
}

}  // namespace documentation
