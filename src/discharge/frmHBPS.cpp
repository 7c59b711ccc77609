/*
 * Lets a nurse send a patient's discharge order to Billing or revoke it. Form_Load reads the
 * server clock, the stay and a stored notice, if there is one; showNotice or startWithoutNotice
 * then fills the fields, and both take the button states from ActionsFor. The date bounds rest on
 * stay_ and context_.ServerDate, so these are read before the fields are filled. SendFinal and
 * cmdRevoke_Click each ask for a signature, write through RunSave and close with accept only after
 * the save succeeded. Timer1, started at the end of the load, closes the window when NoticeStatus
 * is Y.
 */
#include "frmHBPS.h"

#include "CommonServices.h"
#include "DischargeNotice.h"
#include "StationContext.h"
#include "ValidationLoop.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmTransaction_UserValidation.h"
#include "ui/DateTimePicker.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/OptionGroup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextDocument>
#include <QVBoxLayout>

namespace discharge {

namespace {

// These follow the order in which the constructor hands the two radio buttons to optWithOperation,
// so that list and these values must change together.
enum { Yes = 0, No = 1 };
// Keys of Command1 and the argument of Command1_Click; they start at 1, as the object names do.
enum { Send = 1, Close = 2 };

// The retry when nobody signed the revocation.
const ValidationWording kRevokeRetry{"You have entered invalid user information! ",
                                     "Are you sure you want to revoke  Discharge Order?", ui::Icon::Information,
                                     "Confirmation"};

// With wraps false a long line stays on one line and the box scrolls sideways; with true it breaks
// at the box's width.
QPlainTextEdit* textBox(const char* name, QWidget* parent, bool wraps) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // Tab moves to the next field instead of putting a tab character into the order's text.
  box->setTabChangesFocus(true);
  // Letters are entered upper-case.
  ui::KeyFilter::install(box, ui::KeyFilter::UpperCase);
  return box;
}

// The object name matches the member's name, so the widget can be found by it from outside the
// class.
ui::DateTimePicker* picker(ui::DateTimePicker::Kind kind, const char* name, QWidget* parent) {
  auto* p = new ui::DateTimePicker(kind, parent);
  p->setObjectName(name);
  return p;
}

// Fills a box as setPlainText does. A box holding the text already keeps its
// laid-out lines: only its cursor, undo history and modified flag start anew.
void showText(QPlainTextEdit& box, const QString& text) {
  if (box.toPlainText() != text) return box.setPlainText(text);
  box.document()->clearUndoRedoStacks();
  box.document()->setModified(false);
  box.moveCursor(QTextCursor::Start);
}

// Adding the content to the layout makes the group box its Qt parent, so content created with the
// dialog as parent is from then on deleted with the box.
QGroupBox* frame(const QString& caption, QWidget* content, QWidget* parent) {
  auto* box = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(content);
  return box;
}

// Takes the day from one picker and the time from the other and ignores their other halves. An
// order picker on 5 March and a time picker on 14:30 give 5 March 14:30, whatever day the time
// picker was loaded with.
QDateTime combined(const ui::DateTimePicker& date, const ui::DateTimePicker& time) {
  return db::wallClock(date.date(), time.time());
}

}  // namespace

// Builds the widgets and connects them but reads no data: the values come with Form_Load. Timer1
// is given its interval here and is left stopped until a load has run.
frmHBPS::frmHBPS(StationContext& context, const ChartPatient& patient, QWidget* parent)
    : QDialog(parent), context_(context), patient_(patient) {
  setObjectName("frmHBPS");
  setWindowTitle("Discharge Order");
  setModal(true);

  using Kind = ui::DateTimePicker::Kind;
  dtpOrder = picker(Kind::Date, "dtpOrder", this);
  dtpOrderTime = picker(Kind::TimeOfDay, "dtpOrderTime", this);
  dtpBill = picker(Kind::Date, "dtpBill", this);
  dtpOperation = picker(Kind::Date, "dtpOperation", this);
  dtpOperTime = picker(Kind::TimeOfDay, "dtpOperTime", this);
  txtMedDiagnosis = textBox("txtMedDiagnosis", this, false);
  txtMedicalFees = textBox("txtMedicalFees", this, true);
  txtRemarks = textBox("txtRemarks", this, false);
  txtOperation = textBox("txtOperation", this, false);

  auto* information = new QGroupBox("Discharge Information", this);
  auto* dates = new QGridLayout(information);
  dates->addWidget(new QLabel("Ordered Date", information), 0, 0);
  dates->addWidget(dtpOrder, 0, 1);
  dates->addWidget(new QLabel("Ordered Time ", information), 0, 2);
  dates->addWidget(dtpOrderTime, 0, 3);
  dates->addWidget(new QLabel("Bill Up To", information), 1, 0);
  dates->addWidget(dtpBill, 1, 1);

  auto* fees = new QWidget(this);
  auto* feesLayout = new QVBoxLayout(fees);
  feesLayout->setContentsMargins(0, 0, 0, 0);
  // One label serves as the heading for both parts, with 35 blanks between them. The fees below
  // are free text in a single box, so names and amounts are not kept apart as columns.
  auto* lblMed = new QLabel("Doctor Name" + QString(35, ' ') + "Amount", fees);
  lblMed->setObjectName("lblMed");
  feesLayout->addWidget(lblMed);
  feesLayout->addWidget(txtMedicalFees);

  auto* yes = new QRadioButton("Yes", this);
  auto* no = new QRadioButton("No", this);
  yes->setObjectName("optWithOperation(0)");
  no->setObjectName("optWithOperation(1)");
  optWithOperation = new ui::OptionGroup({yes, no}, this);
  auto* withOperation = new QHBoxLayout;
  withOperation->addWidget(new QLabel("With Operation ?", this));
  withOperation->addWidget(yes);
  withOperation->addWidget(no);
  withOperation->addStretch();

  auto* operation = new QGroupBox("Operation Information", this);
  auto* operationLayout = new QGridLayout(operation);
  operationLayout->addWidget(new QLabel("Operation Date", operation), 0, 0);
  operationLayout->addWidget(dtpOperation, 0, 1);
  operationLayout->addWidget(new QLabel("Operation Time", operation), 0, 2);
  operationLayout->addWidget(dtpOperTime, 0, 3);
  operationLayout->addWidget(new QLabel("Operation Procedure ", operation), 1, 0, 1, 4);
  operationLayout->addWidget(txtOperation, 2, 0, 1, 4);

  Command1.insert(Send, new QPushButton("&Send Final Discharge Notice to Billing", this));
  Command1.insert(Close, new QPushButton("&Close", this));
  Command1[Send]->setObjectName("Command1(1)");
  Command1[Close]->setObjectName("Command1(2)");
  cmdRevoke = new QPushButton("&Revoke Discharge Order", this);
  cmdRevoke->setObjectName("cmdRevoke");
  cmdRevoke->setEnabled(false);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in a field
  // could then set off Send or Revoke.
  for (QPushButton* button : {Command1[Send], cmdRevoke, Command1[Close]}) button->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1[Send]);
  buttons->addWidget(cmdRevoke);
  buttons->addStretch();
  buttons->addWidget(Command1[Close]);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  // Odd panels hold the captions and even ones the values: 2 the user, 4 the billing date, 6 the
  // notice date. Panels count from 1 and this list from 0, so panel 3 takes captions[2].
  const QStringList captions{"USERID", "", "BILLING DATE", "", "NOTICE DATE", ""};
  for (int panel = 1; panel <= 6; ++panel) {
    auto* label = new QLabel(captions[panel - 1], StatusBar1);
    label->setObjectName(QStringLiteral("Panel%1").arg(panel));
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(panel % 2 == 0 ? 150 : 90);
    panels_.insert(panel, label);
    // Only the value panels stretch; the captions keep their size when the window widens.
    StatusBar1->addWidget(label, panel % 2 == 0 ? 1 : 0);
  }

  auto* grid = new QGridLayout;
  // The left column has four rows. Medical Fees spans the first two on the right and Remarks the
  // last two, so both columns end level.
  grid->addWidget(information, 0, 0);
  grid->addWidget(frame("Final Diagnosis", txtMedDiagnosis, this), 1, 0);
  grid->addWidget(frame("Medical Fees", fees, this), 0, 1, 2, 1);
  grid->addLayout(withOperation, 2, 0);
  grid->addWidget(operation, 3, 0);
  grid->addWidget(frame("Remarks", txtRemarks, this), 2, 1, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  resize(860, 560);

  Timer1.setInterval(1000);
  connectGuarded(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connectGuarded(Command1[Send], &QPushButton::clicked, this, [this] { Command1_Click(Send); });
  connectGuarded(Command1[Close], &QPushButton::clicked, this, [this] { Command1_Click(Close); });
  connectGuarded(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
  connectGuarded(optWithOperation, &ui::OptionGroup::clicked, this, [this] { optWithOperation_Click(); });
  // The apostrophe is taken nowhere in the window.
  ui::KeyFilter::install(this);
}

frmHBPS::~frmHBPS() = default;

// A number outside 1 to 6 finds no label and gives an empty text.
QString frmHBPS::panelText(int panel) const { return panels_.value(panel) ? panels_.value(panel)->text() : QString(); }

// The stay is read before the notice because both ways of filling the window use stay_. When a
// step fails the remaining steps are skipped, yet the panels are still written and the timer still
// starts.
void frmHBPS::Form_Load() {
  // Each panel is written once, empty when the load failed: a load that finds
  // what the window shows changes nothing.
  QString billed;
  QString noticed;
  // The operation fields stay closed until a notice with an operation date opens them.
  setOperationEnabled(false);
  RunGuarded(this, [&] {
    // The bounds below rest on this clock.
    GetServerDate(context_);
    stay_ = ReadDischargeStay(context_, patient_);
    const std::optional<DischargeNotice> notice = discharge::LoadDischargeNotice(context_.connection(), patient_.IDNum);
    if (!notice) {
      // A status left from an earlier load would otherwise make Timer1 act on a notice that is no
      // longer there.
      NoticeStatus.clear();
      startWithoutNotice();
      return;
    }
    showNotice(*notice);
    const QString status = notice->status();
    // With another status panel 6 stays empty although the notice carries a date.
    if (status == "P" || status == "F") noticed = db::toUsDateTimeText(notice->Noticedate);
    // The billing date comes from the stay, not from the notice, but is reached only when a notice
    // exists: without one the load has returned above.
    if (stay_.BillingDate) billed = db::toUsDateTimeText(*stay_.BillingDate);
  });
  panels_[4]->setText(billed);
  panels_[6]->setText(noticed);
  panels_[2]->setText(context_.CurrentUser->EmployeeCode());
  // Starting it after a failed load is allowed for, since a tick does nothing unless NoticeStatus
  // is Y.
  Timer1.start();
}

// Shows a stored notice. The presence of an operation date alone decides between Yes and No;
// without it the operation's pickers and text are not written, only disabled.
void frmHBPS::showNotice(const DischargeNotice& notice) {
  const OrderActions actions = ActionsFor(notice);
  Command1[Send]->setEnabled(actions.send);
  cmdRevoke->setEnabled(actions.revoke);
  applyDateBounds();
  dtpBill->setValue(notice.BillUpTo);
  // dtpBill shows a day only, so the stored time of day is kept aside and joined again in
  // SendFinal. A notice billed up to 10 May 17:00 and moved to 11 May goes out as 11 May 17:00.
  billTime_ = notice.BillUpTo.time();
  const bool operated = notice.OperationDate.has_value();
  optWithOperation->select(operated ? Yes : No);
  setOperationEnabled(operated);
  if (operated) {
    dtpOperation->setValue(*notice.OperationDate);
    dtpOperTime->setValue(*notice.OperationDate);
    showText(*txtOperation, notice.Procedures);
  }
  dtpOrder->setValue(notice.OrderedDate);
  dtpOrderTime->setValue(notice.OrderedDate);
  showText(*txtMedicalFees, notice.MedicalFees);
  showText(*txtRemarks, notice.Remarks);
  showText(*txtMedDiagnosis, notice.FinalDiagnosis);
  NoticeStatus = notice.RecordStatus;
}

// Fills the window for a patient with no notice. The five pickers start from one reading of the
// server clock, so dates and times agree, and the diagnosis and procedures are proposed from the
// stay. Fees and remarks are not touched.
void frmHBPS::startWithoutNotice() {
  const OrderActions actions = ActionsFor(std::nullopt);
  Command1[Send]->setEnabled(actions.send);
  cmdRevoke->setEnabled(actions.revoke);
  optWithOperation->select(No);
  setOperationEnabled(false);
  const QDateTime now = context_.ServerDate;
  for (ui::DateTimePicker* date : {dtpOrder, dtpBill, dtpOperation, dtpOrderTime, dtpOperTime}) date->setValue(now);
  applyDateBounds();
  // A visit has no history of its own to start from.
  showText(*txtMedDiagnosis, patient_.isVisit() ? QString() : stay_.FinalDiagnosis);
  showText(*txtOperation, patient_.isVisit() ? QString() : stay_.Procedures);
}

// From the admission day on; the order and the operation no later than today.
void frmHBPS::applyDateBounds() {
  // Only the day of admission is used; its hour is dropped. An invalid admission date is passed on
  // as no bound rather than as an invalid value.
  const std::optional<QDateTime> admitted = stay_.AdmissionDate.isValid()
                                                ? std::optional<QDateTime>(db::wallClock(stay_.AdmissionDate.date()))
                                                : std::nullopt;
  const std::optional<QDateTime> today =
      context_.ServerDate.isValid() ? std::optional<QDateTime>(context_.ServerDate) : std::nullopt;
  for (ui::DateTimePicker* date : {dtpOrder, dtpBill, dtpOperation}) date->setEarliest(admitted);
  // dtpBill is given no upper bound here: the bill may run to a day after today.
  dtpOrder->setLatest(today);
  dtpOperation->setLatest(today);
}

// Uses the ServerDate last read, without asking the server again. Choosing No only disables the
// operation fields, so choosing Yes again brings back what was typed.
void frmHBPS::optWithOperation_Click() {
  applyDateBounds();
  setOperationEnabled(optWithOperation->selected() == Yes);
}

void frmHBPS::setOperationEnabled(bool enabled) {
  // The list's type is spelled out because the pickers and the text box are different classes, and
  // a bare braced list could not settle on one pointer type.
  for (QWidget* control : std::initializer_list<QWidget*>{dtpOperation, dtpOperTime, txtOperation})
    control->setEnabled(enabled);
}

void frmHBPS::Command1_Click(int index) {
  if (index == Send)
    SendFinal();
  else if (index == Close)
    reject();
}

// Collects the order before the signature is asked for, so the signer vouches for the fields as
// they stood when Send was pressed. Giving up the signature or a failed save leaves the window
// open with its entries.
void frmHBPS::SendFinal() {
  GetServerDate(context_);
  DischargeOrder order;
  order.IDNum = patient_.IDNum;
  order.Ordered = combined(*dtpOrder, *dtpOrderTime);
  order.BillUpTo = db::wallClock(dtpBill->date(), billTime_);
  order.Operation = combined(*dtpOperation, *dtpOperTime);
  order.FinalDiagnosis = txtMedDiagnosis->toPlainText();
  // Text left in the disabled box after a switch to No does not go out with the order.
  order.Procedure = optWithOperation->selected() == Yes ? txtOperation->toPlainText() : QString();
  order.MedicalFees = txtMedicalFees->toPlainText();
  order.Remarks = txtRemarks->toPlainText();
  order.PatientName = patient_.PatientName;
  order.PatientType = patient_.isVisit() ? QStringLiteral("O") : QStringLiteral("I");
  GetServerDate(context_);
  const std::optional<Signature> signer = frmTransaction_UserValidation::Sign(context_, this);
  if (!signer) return;
  // Set only once somebody has signed, from the clock value the context then holds.
  order.NoticeTime = context_.ServerDate;
  db::Connection& connection = context_.connection();
  // A notice Billing acted on meanwhile is a refusal, told as such.
  const auto refused = [this](const std::exception& e) { ShowRefusalOrError(e, this); };
  if (!RunSave(
          connection, this, [&] { SendDischargeNotice(connection, order, signer->userId); }, refused))
    return;
  // The window closes: the nurse is told the order went.
  ui::MsgBox::show("The discharge order was sent to Billing.", ui::Buttons::Ok, ui::Icon::Information, "Notification",
                   this);
  accept();
}

// An answer other than Yes leaves the order alone, as does a missing signature. The order is
// identified by the patient's IDNum only, so changes made in the fields but not sent play no part
// and are lost when the window closes.
void frmHBPS::cmdRevoke_Click() {
  if (ui::MsgBox::show("Are you sure you want to Revoke the Discharge Order?", ui::Buttons::YesNo, ui::Icon::Question,
                       "Confirmation", this, ui::Answer::No) != ui::Answer::Yes)
    return;
  const std::optional<Signature> signer = ValidationLoop(context_, kRevokeRetry, this, 1);
  if (!signer) return;
  db::Connection& connection = context_.connection();
  // Printed by Billing or revoked already meanwhile: a refusal, told as such.
  const auto refused = [this](const std::exception& e) { ShowRefusalOrError(e, this); };
  if (!RunSave(
          connection, this, [&] { RevokeDischargeOrder(connection, patient_.IDNum, *signer); }, refused))
    return;
  ui::MsgBox::show("Discharge Order Successfully Revoked!", ui::Buttons::Ok, ui::Icon::Warning, QString(), this);
  accept();
}

void frmHBPS::Timer1_Timer() {
  // Once per opening: the timer runs until it acted.
  if (NoticeStatus != "Y" || !Timer1.isActive()) return;
  // Stopped first: the message waits for the nurse while the timer would fire again.
  Timer1.stop();
  ui::MsgBox::show("The Patient`s Processing Sheet Has Been Forwarded To Billing...", ui::Buttons::Ok, ui::Icon::None,
                   QString(), this);
  // Ends as Close does: nothing was sent or revoked in this opening.
  reject();
}

}  // namespace discharge
