/*
 * Opens the nurse log report for a date range, either for one kind of action or for one employee.
 * Two option buttons switch between two frames of the same size and place, each with its own dates
 * and View button. The transaction side turns the chosen text into a report code, while the user
 * side sends a fixed code together with the picked employee's code. Both paths meet in printLog,
 * which passes the values to the report and shows it.
 */
#include "frmUserLogs.h"

#include "CommonServices.h"
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "WindowParts.h"
#include "frmUser.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/TypedDateTime.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The text serves both as the entry in the combo box and as the key TransactionCode looks up, so
// the two cannot drift apart.
struct LogKind {
  const char* text;
  const char* code;
};

// The action kinds in list order, with the code the report selects them by.
constexpr std::array<LogKind, 7> kLogKinds{{
    {"Cancel Request", "A"},
    {"Change Diet", "B"},
    {"Change Height and Weight", "C"},
    {"Delivery Operation", "L"},
    {"Edit Patient Profile", "D"},
    {"Revoke Discharge Order", "E"},
    {"Send Request", "F"},
}};

// The report's code for one employee's actions.
const QString kUserLogCode = QStringLiteral("V");

const QString kTealButton = QStringLiteral(
    "QPushButton { background-color: rgb(0, 80, 80); color: white; border: none; }"
    "QPushButton:pressed { background-color: rgb(0, 112, 112); }");

// With auto-default off, Enter in a field does not set off one of these buttons.
QPushButton* labelButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  button->setFlat(true);
  button->setStyleSheet(kTealButton);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QDateEdit* datePicker(QWidget* parent, const QString& name) {
  auto* picker = new QDateEdit(parent);
  picker->setObjectName(name);
  picker->setDisplayFormat("MM/dd/yyyy");
  picker->setCalendarPopup(true);
  ui::TypedDateTime::install(picker);
  return picker;
}

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width = 945, int height = 345) {
  auto* label = new QLabel(text, parent);
  ui::placeTwips(label, left, top, width, height);
  return label;
}

// The lower half both search frames share: the dates and the View button.
struct DateRange {
  QDateEdit* start;
  QDateEdit* end;
  QPushButton* view;
};

// Positions are relative to the frame, so both searches look alike. The braces create start, end
// and View in that order, which is also Qt's default tab order. The frame owns the widgets; the
// returned struct merely carries the pointers to the caller's fields.
DateRange addDateRange(QWidget* frame, const QString& startName, const QString& endName, const QString& viewName) {
  caption(frame, "Start Date:", 1290, 1200);
  caption(frame, "End Date:", 1290, 1620);
  DateRange range{datePicker(frame, startName), datePicker(frame, endName), labelButton(frame, "View", viewName)};
  ui::placeTwips(range.start, 2250, 1170, 1635, 315);
  ui::placeTwips(range.end, 2250, 1590, 1635, 315);
  ui::placeTwips(range.view, 2490, 2190, 1365, 315);
  return range;
}

}  // namespace

// Needed because the combo box accepts typing. The whole text must match, apart from case: "send
// request" gives "F", while "Send" or a text with a leading blank gives an empty code, for which
// PrintTransactionLog opens nothing.
QString frmUserLogs::TransactionCode(const QString& text) {
  const QString typed = text.toUpper();
  for (const LogKind& kind : kLogKinds)
    if (QString::fromLatin1(kind.text).toUpper() == typed) return QString::fromLatin1(kind.code);
  return QString();
}

frmUserLogs::frmUserLogs(StationContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  MakeFramelessWindow(*this, "frmUserLogs", 4170, 4380, "background-color: rgb(224, 224, 224);");
  setStyleSheet(styleSheet() + "frmUserLogs, frmUserLogs QWidget { font: 8.25pt 'Verdana'; }");

  Shape1 = AddShape(this, "Shape1", "rgb(0, 80, 80)", 0, 150, 4575, 405);
  Label1 = AddLabel(this, "Label1", "NURSE Logs -  Search Options", "color: white; font: bold 9.75pt 'Verdana';", 120,
                    240, 4665, 315);

  // Radio buttons with the same parent exclude each other, so checking one clears the other
  // without further code.
  Option1[0] = new QRadioButton("Transaction", this);
  Option1[1] = new QRadioButton("User", this);
  for (int i = 0; i < 2; ++i) Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
  ui::placeTwips(Option1[0], 180, 600, 1725, 465);
  ui::placeTwips(Option1[1], 2130, 600, 1725, 465);

  fTransactions = new QGroupBox("Search by Transaction", this);
  fTransactions->setObjectName("fTransactions");
  ui::placeTwips(fTransactions, 90, 1080, 4005, 2655);
  caption(fTransactions, "Transaction Type:", 150, 390, 1755);
  cboTransactions = new QComboBox(fTransactions);
  cboTransactions->setObjectName("cboTransactions");
  cboTransactions->setEditable(true);
  // Typed text can be looked up but does not become a new entry in the list.
  cboTransactions->setInsertPolicy(QComboBox::NoInsert);
  for (const LogKind& kind : kLogKinds) cboTransactions->addItem(QString::fromLatin1(kind.text));
  // Adding entries to an empty combo box selects the first one. Clearing index and text makes the
  // user choose, and lets lblSearch_Click notice when nobody did.
  cboTransactions->setCurrentIndex(-1);
  cboTransactions->setEditText(QString());
  ui::placeTwips(cboTransactions, 150, 630, 3735, 315);
  const DateRange transactionDates = addDateRange(fTransactions, "dtpStartDate", "dtpEndDate", "lblSearch");
  dtpStartDate = transactionDates.start;
  dtpEndDate = transactionDates.end;
  lblSearch = transactionDates.view;

  fUser = new QGroupBox("Search by User", this);
  fUser->setObjectName("fUser");
  // Starts at the parked position with the same top and size as fTransactions, so showing it later
  // needs a sideways move and nothing else.
  ui::placeTwips(fUser, kParkedLeft, 1080, 4005, 2655);
  caption(fUser, " User Name", 60, 390, 3825);
  txtEmployee = new QLineEdit(fUser);
  txtEmployee->setObjectName("txtEmployee");
  txtEmployee->setReadOnly(true);
  txtEmployee->setStyleSheet("font: 9pt 'Arial';");
  ui::placeTwips(txtEmployee, 150, 600, 3375, 330);
  cmdSearch = AddSearchButton(fUser, "cmdSearch", "Search User", 3540, 600, 315, 345);
  txtCode = new QLineEdit(fUser);
  txtCode->setObjectName("txtCode");
  // Carries the picked employee's code behind the visible name; PrintUserLog reads it from here.
  txtCode->hide();
  const DateRange userDates = addDateRange(fUser, "dtpStartUser", "dtpEndUser", "lblViewUser");
  dtpStartUser = userDates.start;
  dtpEndUser = userDates.end;
  lblViewUser = userDates.view;

  lblClose = labelButton(this, "Close", "lblClose");
  ui::placeTwips(lblClose, 2550, 3960, 1395, 285);

  ui::KeyFilter::install(this);

  // The signal is clicked rather than toggled, so the setChecked calls inside the two Show methods
  // do not call them again.
  connect(Option1[0], &QRadioButton::clicked, this, &frmUserLogs::ShowTransactionSearch);
  connect(Option1[1], &QRadioButton::clicked, this, &frmUserLogs::ShowUserSearch);
  connectGuarded(lblSearch, &QPushButton::clicked, this, [this] { lblSearch_Click(); });
  connectGuarded(lblViewUser, &QPushButton::clicked, this, [this] { lblViewUser_Click(); });
  connectGuarded(cmdSearch, &QToolButton::clicked, this, [this] { cmdSearch_Click(); });
  connect(lblClose, &QPushButton::clicked, this, &QDialog::reject);

  // The dates come from the server, not from the workstation's clock. If that fails, the pickers
  // keep their initial dates and the window is still set up.
  RunGuarded(this, [this] {
    GetServerDate(context_);
    const QDate today = context_.ServerDate.date();
    for (QDateEdit* picker : {dtpStartDate, dtpEndDate, dtpStartUser, dtpEndUser}) picker->setDate(today);
  });
  ShowTransactionSearch();
}

// The user frame is moved to its parked place instead of being hidden, and disabled so that Tab
// cannot reach its fields there.
void frmUserLogs::ShowTransactionSearch() {
  Option1[0]->setChecked(true);
  fTransactions->show();
  fUser->move(ui::twipsToPixels(kParkedLeft), fUser->y());
  fUser->setEnabled(false);
}

// Takes the left edge from fTransactions, which stays in place even while hidden.
void frmUserLogs::ShowUserSearch() {
  Option1[1]->setChecked(true);
  fTransactions->hide();
  fUser->move(fTransactions->x(), fUser->y());
  fUser->setEnabled(true);
}

// Name and code are replaced together, so the hidden code belongs to the name on screen. After a
// cancelled pick both are empty and lblViewUser_Click asks for an employee.
void frmUserLogs::cmdSearch_Click() {
  // Closed without a pick, the employee is emptied.
  const PickedUser picked = frmUser::Pick(context_, this).value_or(PickedUser());
  txtEmployee->setText(picked.name);
  txtCode->setText(picked.code);
}

// Catches an empty box only; a text that is not in the list goes on to TransactionCode.
void frmUserLogs::lblSearch_Click() {
  if (cboTransactions->currentText().isEmpty()) {
    ui::MsgBox::show("Please select transaction type.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    return;
  }
  PrintTransactionLog(TransactionCode(cboTransactions->currentText()));
  ShowTransactionSearch();
}

void frmUserLogs::lblViewUser_Click() {
  if (txtEmployee->text().trimmed().isEmpty()) {
    ui::MsgBox::show("Please select employee.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    return;
  }
  PrintUserLog(kUserLogCode);
  ShowUserSearch();
}

// An empty code means the text matched no action kind, so no report is opened. The employee is
// left empty because this log is chosen by action.
void frmUserLogs::PrintTransactionLog(const QString& code) {
  if (code.isEmpty()) return;
  printLog(code, *dtpStartDate, *dtpEndDate, QString());
}

void frmUserLogs::PrintUserLog(const QString& code) { printLog(code, *dtpStartUser, *dtpEndUser, txtCode->text()); }

// Shared end of both searches. Opening and showing run under one guard, so when opening throws,
// ShowReport is not reached.
void frmUserLogs::printLog(const QString& code, const QDateEdit& start, const QDateEdit& end, const QString& employee) {
  RunGuarded(this, [&] {
    // The report takes its values by position, so their order matters. A search for "Send Request"
    // sends "F" with an empty employee; a user search sends "V" with the employee's code.
    OpenReport(context_, ReportPath("NurseLogs.RPT"),
               {context_.pickedPatient().HospNum, context_.Hospital.Address1, code, start.date(), end.date(), employee,
                QString()});
    ShowReport(context_, "Nurse Log", ReportOptions().asMedicationSheet());
  });
}
