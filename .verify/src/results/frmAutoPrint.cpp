/*
 * Builds a modal dialog of four tabs from one table of captions and object names, fills each tab's
 * grid from the database and prints its rows. Both print buttons end in printRow, which takes the
 * grid's current row, so that row must be set beforehand. From there printClaimed obtains the
 * claim, runs the print and settles the claim afterwards. While a print is up, claim_ carries the
 * claim's identity to the renewal timer and to the check the viewer makes before a previewed
 * result prints. The constructor leaves the grids empty, so Form_Load has to follow it.
 */
#include "frmAutoPrint.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "RadiologyResults.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "WaitingResults.h"
#include "components/CurrentUser.h"
#include "components/LabViewer.h"
#include "db/Connection.h"
#include "db/DiagnosticLog.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace results {

namespace {

// What differs between the four lists.
struct ListKind {
  const char* caption;
  const char* frameCaption;
  const char* grid;
  const char* status;
  const char* progress;
  const char* printAll;
  const char* printTagged;
  const char* close;
  // Put before the patient's name in the status line while printAll runs.
  const char* statusPrefix;
  RadiologyPrintForm form;  // printKind 0: the laboratory list
};

// Built once, on the first call, and shared from then on. The position in this table is also the
// position in tabs, the page number in tabViewResults and the value cast to ResultList, so
// reordering the entries means reordering all of those together.
const std::array<ListKind, 4>& listKinds() {
  static const std::array<ListKind, 4> kinds{{{"Laboratory",
                                               "Patients with Results",
                                               "grdResults",
                                               "lblStatus",
                                               "pbarPrint",
                                               "cmdAll",
                                               "cmdPrint",
                                               "cmdClose",
                                               "  Printing : ",
                                               {0, {}, {}}},
                                              {"Xray",
                                               "List of Patients With Results",
                                               "mshflexRadiology(0)",
                                               "lblXray",
                                               "pbarXray",
                                               "cmdXrayPrintAll",
                                               "cmdPrintTag",
                                               "cmdXrayExit",
                                               "Printing : ",
                                               {1, "X-RAY SECTION", "Xray Result"}},
                                              {"CT-Scan",
                                               "List of Patients With Results",
                                               "mshflexRadiology(1)",
                                               "lblCT",
                                               "pbarCT",
                                               "cmdPrintAllCT",
                                               "cmdPrintCT",
                                               "cmdCTExit",
                                               "Printing : ",
                                               {2, "CT-SCAN SECTION", "CT Result"}},
                                              {"Ultrasound",
                                               "List of Patients With Results",
                                               "mshflexRadiology(2)",
                                               "lblUltra",
                                               "pbarUltra",
                                               "cmdPrintAllUltra",
                                               "cmdPrintUltra",
                                               "cmdUltraExit",
                                               "Printing : ",
                                               {3, "ULTRASOUND SECTION", "Ultrasound Result"}}}};
  return kinds;
}

// The one index treated apart from the others: it prints through the shared viewer instead of a
// report form, it sets PrintingAll, and its tagged print reloads all four lists.
constexpr int kLaboratory = 0;
// Well inside the claim's life of 10 minutes, so a renewal that fails once or
// twice (a busy database) still keeps the claim.
constexpr int kClaimRenewalMs = 60 * 1000;

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
  auto* result = new QPushButton(caption, parent);
  result->setObjectName(name);
  return result;
}

}  // namespace

frmAutoPrint::frmAutoPrint(StationContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName("frmAutoPrint");
  setWindowTitle("Verified Results");
  setModal(true);
  resize(900, 520);
  auto* layout = new QVBoxLayout(this);
  tabViewResults = new QTabWidget(this);
  tabViewResults->setObjectName("tabViewResults");
  layout->addWidget(tabViewResults);
  for (int index = 0; index < 4; ++index) {
    const ListKind& kind = listKinds()[std::size_t(index)];
    ResultTab& tab = tabs[std::size_t(index)];
    // Needs no parent here: addTab below gives the page to the tab widget, which then owns it and
    // everything built on it.
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(kind.frameCaption, page);
    tab.grid = new ui::FlexGrid(frame);
    tab.grid->setObjectName(kind.grid);
    (new QVBoxLayout(frame))->addWidget(tab.grid);
    pageLayout->addWidget(frame, 1);
    tab.status = new QLabel(page);
    tab.status->setObjectName(kind.status);
    tab.status->setVisible(false);
    tab.progress = new QProgressBar(page);
    tab.progress->setObjectName(kind.progress);
    tab.progress->setVisible(false);
    pageLayout->addWidget(tab.status);
    pageLayout->addWidget(tab.progress);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    tab.printAll = button("Print &All", kind.printAll, page);
    tab.printTagged = button("&Print Tagged", kind.printTagged, page);
    // Stays off until a row is clicked, so a tagged print follows a choice the user made and not
    // the row a load happened to leave current.
    tab.printTagged->setEnabled(false);
    tab.close = button("&Close", kind.close, page);
    for (QPushButton* b : {tab.printAll, tab.printTagged, tab.close}) buttons->addWidget(b);
    pageLayout->addLayout(buttons);
    tabViewResults->addTab(page, kind.caption);
    // Holding the tab by reference is sound because tabs is a member array that lives as long as
    // the dialog. A click during a run only sets the flag; when printAll ends, setPrinting(false)
    // reads it and turns the button on.
    connectGuarded(tab.grid, &ui::FlexGrid::click, this, [this, &tab] {
      tab.rowClicked = true;
      tab.printTagged->setEnabled(!printing_);
    });
    connectGuarded(tab.printAll, &QPushButton::clicked, this, [this, index] { printAll(index); });
    connectGuarded(tab.printTagged, &QPushButton::clicked, this, [this, index] { printTagged(index); });
    connect(tab.close, &QPushButton::clicked, this, &QDialog::reject);
  }
  tmrRenewClaim.setObjectName("tmrRenewClaim");
  // Only the interval is set here. printClaimed starts and stops the timer around each print.
  tmrRenewClaim.setInterval(kClaimRenewalMs);
  connectGuarded(&tmrRenewClaim, &QTimer::timeout, this, [this] { tmrRenewClaim_Timer(); });
}

// Separate from construction because the load can end in a message and reject(), after which
// declinedToOpen() answers true.
void frmAutoPrint::Form_Load() {
  for (ResultTab& tab : tabs) tab.filled = false;
  RefreshResultLists();
}

// The tabs are arranged only after all four loads, since the choice of the first tab and the test
// for nothing to print both depend on the final filled flags.
void frmAutoPrint::RefreshResultLists() {
  for (int tab = 0; tab < 4; ++tab) LoadResultList(tab);
  ArrangeResultTabs();
}

// Empties the grid down to its header row and disables the tab before reading, so a read that
// throws or finds nothing leaves the tab in that state. Only a list with at least one record
// reaches the lines that set filled and enable the tab again.
void frmAutoPrint::LoadResultList(int index) {
  ResultTab& tab = tabs[std::size_t(index)];
  tab.grid->clear();
  tab.grid->setRows(1);
  SetResultGridWidths();
  tab.filled = false;
  tabViewResults->setTabEnabled(index, false);
  // A list that cannot be read is told and stays empty; the others still load.
  RunGuarded(this, [&] {
    const db::Recordset records = waitingResults(context_.connection(), context_.StationCode, ResultList(index));
    // One column more than the fields, because column 0 has a blank heading. Fourteen fields give
    // columns 0 to 14, with the first field's name over column 1. The column numbers used by the
    // two print methods count this extra column.
    tab.grid->setCols(records.fieldCount() + 1);
    tab.grid->setHeaders(QStringList{QString()} + records.columnNames());
    // Set a second time because the column count has just changed; the call above saw only the old
    // columns.
    SetResultGridWidths();
    if (records.isEmpty()) return;
    ui::fillGrid(*tab.grid, db::withListDates(records));
    tab.grid->setRow(1);
    tab.filled = true;
    tabViewResults->setTabEnabled(index, true);
  });
}

// Goes over all four grids whichever one was loaded. Columns 0 to 3 take the listed widths, 4 to
// 10 take 1000, and later ones keep what they have. The test against cols() comes first so that a
// grid with fewer columns is not written past its end.
void frmAutoPrint::SetResultGridWidths() {
  const int widths[] = {300, 3000, 4000, 2000};
  for (ResultTab& tab : tabs)
    for (int col = 0; col < tab.grid->cols() && col <= 10; ++col)
      tab.grid->setColWidth(col, col < 4 ? widths[col] : 1000);
}

// Enables the filled tabs and brings the first of them to the front. With only CT and ultrasound
// filled, tabs 2 and 3 are enabled and 2 becomes current. It runs after reloads as well as on
// opening, so once the last waiting result has been printed by such a run, the message appears and
// the dialog closes itself.
void frmAutoPrint::ArrangeResultTabs() {
  for (int index = 0; index < 4; ++index) tabViewResults->setTabEnabled(index, false);
  const auto first = std::find_if(tabs.begin(), tabs.end(), [](const ResultTab& tab) { return tab.filled; });
  if (first == tabs.end()) {
    ui::MsgBox::show("No results are available for printing.", ui::Buttons::Ok, ui::Icon::Information, "Notification",
                     this);
    declined_ = true;
    reject();
    return;
  }
  for (int index = 0; index < 4; ++index)
    if (tabs[std::size_t(index)].filled) tabViewResults->setTabEnabled(index, true);
  // Done last, since disabling the tabs above can make Qt move the current one.
  tabViewResults->setCurrentIndex(int(first - tabs.begin()));
}

// Takes only the tab, not the row: both methods read grid.row() themselves.
frmAutoPrint::RowPrint frmAutoPrint::printRow(int index) {
  return index == kLaboratory ? PrintLaboratoryResult() : PrintRadiologyResult(index);
}

// Covers all four tabs and not just the one printing, because claim_, the renewal timer and the
// laboratory viewer exist once and can serve one print at a time. Print Tagged comes back only on
// tabs where a row was clicked.
void frmAutoPrint::setPrinting(bool printing) {
  printing_ = printing;
  for (ResultTab& tab : tabs) {
    tab.printAll->setEnabled(!printing);
    tab.printTagged->setEnabled(!printing && tab.rowClicked);
  }
}

// Printed and NotPrinted are deliberately left uncounted: the first needs no message, and the
// second was either told as a failure already or is a preview closed without printing.
void frmAutoPrint::Skipped::count(RowPrint row) {
  if (row == RowPrint::PrintedElsewhere) ++printed;
  if (row == RowPrint::PrintingElsewhere) ++printing;
  if (row == RowPrint::NoLongerVerified) ++unverified;
}

// One box for the whole run, with a line for each reason that occurred. Two rows printed elsewhere
// and one still printing give two lines; three zero counts give no box.
void frmAutoPrint::tellSkipped(const Skipped& skipped) {
  QStringList lines;
  if (skipped.printed == 1)
    lines << QStringLiteral("1 result was printed at another station meanwhile and was skipped.");
  if (skipped.printed > 1)
    lines << QStringLiteral("%1 results were printed at another station meanwhile and were skipped.")
                 .arg(skipped.printed);
  if (skipped.printing == 1) lines << QStringLiteral("1 result is being printed at another station and was skipped.");
  if (skipped.printing > 1)
    lines << QStringLiteral("%1 results are being printed at another station and were skipped.").arg(skipped.printing);
  if (skipped.unverified == 1) lines << QStringLiteral("1 result is no longer verified and was skipped.");
  if (skipped.unverified > 1)
    lines << QStringLiteral("%1 results are no longer verified and were skipped.").arg(skipped.unverified);
  if (lines.isEmpty()) return;
  ui::MsgBox::show(lines.join('\n'), ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
}

// Walks the data rows from 1, as row 0 holds the headings, and makes each one current for
// printRow. The grid is not reloaded until the loop is over, so row numbers stay valid throughout
// the run.
void frmAutoPrint::printAll(int index) {
  const ListKind& kind = listKinds()[std::size_t(index)];
  ResultTab& tab = tabs[std::size_t(index)];
  ui::FlexGrid& grid = *tab.grid;
  setPrinting(true);
  tab.status->setVisible(true);
  tab.progress->setVisible(true);
  // Five grid rows are four results, hence rows() - 1.
  InitProgressBar(*tab.progress, 1, grid.rows() - 1);
  tab.progress->setValue(0);
  // Must be set before the first row prints: PrintLaboratoryResult reads it to decide against a
  // preview.
  if (index == kLaboratory) PrintingAll = true;
  Skipped skipped;
  for (int row = 1; row < grid.rows(); ++row) {
    grid.setRow(row);
    tab.status->setText(kind.statusPrefix + QStringLiteral(" ") + grid.textMatrix(row, 1) + "'s " +
                        grid.textMatrix(row, 2) + " result.");
    tab.progress->setValue(tab.progress->value() + 1);
    // A row that fails is told and the run goes on with the next.
    RunGuarded(this, [&] { skipped.count(printRow(index)); });
  }
  tab.status->setVisible(false);
  tab.progress->setVisible(false);
  setPrinting(false);
  // Told before the reload, which may bring up its own message and close the window.
  tellSkipped(skipped);
  RefreshResultLists();
}

// Prints the grid's current row, then asks for a fresh click before another tagged print.
void frmAutoPrint::printTagged(int index) {
  ResultTab& tab = tabs[std::size_t(index)];
  setPrinting(true);
  if (index == kLaboratory) PrintingAll = false;
  Skipped skipped;
  RunGuarded(this, [&] { skipped.count(printRow(index)); });
  // Cleared before setPrinting(false), which reads it; in the other order the button would come
  // back on without a new click.
  tab.rowClicked = false;
  setPrinting(false);
  tellSkipped(skipped);
  // The laboratory reload passes through ArrangeResultTabs and can therefore close the window when
  // nothing is left. A radiology tab reloads itself alone, so emptying the last list that way only
  // disables its tab.
  if (index == kLaboratory)
    RefreshResultLists();
  else
    LoadResultList(index);
}

// Loads the current row into the shared viewer and prints it under a claim. Every field the viewer
// needs is assigned on each call, because whatever is left out would keep the value of its
// previous use.
frmAutoPrint::RowPrint frmAutoPrint::PrintLaboratoryResult() {
  const ui::FlexGrid& grid = *tabs[kLaboratory].grid;
  const int row = grid.row();
  const QString requestNum = grid.textMatrix(row, 5).trimmed();
  components::LabViewer& viewer = *context_.LabViewer;
  viewer.sqlconnection = &context_.connection();
  viewer.RequestNum = requestNum;
  viewer.IDNumber = grid.textMatrix(row, 6);
  // The viewer is shared with the chart: its header must be this row's patient,
  // never the one the chart showed last.
  viewer.PatientName = grid.textMatrix(row, 1).trimmed();
  viewer.HospitalNumber = grid.textMatrix(row, 7).trimmed();
  viewer.RoomNumber = grid.textMatrix(row, 8).trimmed();
  viewer.Sex = grid.textMatrix(row, 9).trimmed();
  viewer.Age = grid.textMatrix(row, 10).trimmed();
  viewer.Status = QString();
  viewer.UserID = context_.CurrentUser->EmployeeCode();
  viewer.CSNumber = grid.textMatrix(row, 4);
  // A preview needs both this client name and a tagged print. For that client a tagged row gives
  // AutoPrint false and ViewMode 0, while the same row under Print All gives true and 1, as it
  // does for other clients in either case.
  const bool preview = context_.Hospital.ClientName == "WKL" && !PrintingAll;
  viewer.AutoPrint = !preview;
  viewer.ViewMode = preview ? 0 : 1;
  // Only this window's preview asks: the viewer is shared with the chart.
  viewer.BeforePrint = preview ? components::LabViewer::PrintCheck([this] { return reclaimBeforePrint(); }) : nullptr;
  // Clears the callback on every way out, an exception included. It holds a pointer to this
  // window, which the viewer must not call once this print is over.
  const auto chartsViewer = qScopeGuard([&viewer] { viewer.BeforePrint = nullptr; });
  // A preview the nurse closes without printing leaves the result waiting, untold.
  return printClaimed(requestNum, resultDepartment(ResultList::Laboratory), [&viewer, preview] {
    const bool printed = viewer.Show_Results();
    // Without a preview, false can only mean a failure, so it is thrown for printClaimed to tell.
    // The printed flag there stays false and the result is not marked.
    if (!printed && !preview) throw std::runtime_error("The laboratory result viewer did not print the result.");
    return printed;
  });
}

// Collects the patient and the result from the current row and prints them with the form of this
// tab. The row number is taken once, so all cells come from the same row.
frmAutoPrint::RowPrint frmAutoPrint::PrintRadiologyResult(int index) {
  const ListKind& kind = listKinds()[std::size_t(index)];
  const ui::FlexGrid& grid = *tabs[std::size_t(index)].grid;
  const int r = grid.row();
  auto cell = [&grid, r](int col) { return grid.textMatrix(r, col).trimmed(); };
  ChartPatient patient;
  patient.PatientName = cell(1);
  patient.HospNum = cell(7);
  patient.AttendingDoctor1 = cell(13);
  patient.CivilStatus = cell(12);
  patient.Age = cell(10);
  patient.Sex = cell(9);
  patient.IDNum = cell(6);
  patient.Room = cell(8);
  // Filled by position, so the column numbers must follow the member order of RadiologyRow.
  const RadiologyRow row{cell(5), cell(2), cell(3), cell(14), cell(11)};
  // A result without print data is marked all the same, so it leaves the list.
  return printClaimed(row.transNo, resultDepartment(ResultList(index)), [&] {
    // Anything other than Failed counts as printed, which is what leads to the mark.
    return printRadiologyResult(context_, kind.form, patient, row, ReportOptions().printedDirectly(), this) !=
           RadiologyPrint::Failed;
  });
}

frmAutoPrint::RowPrint frmAutoPrint::printClaimed(const QString& requestNum, const QString& department,
                                                  const std::function<bool()>& print) {
  db::Connection& connection = context_.connection();
  // A fresh key for each print. Renewal, reclaim and release all pass the same one, which ties
  // them to this claim and not to another station's.
  const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QString claim;
  if (!RunSave(connection, this, [&] {
        claim = connection.call("STATION..sp_Nurse_ClaimResultPrint", {requestNum, department, key}).text("Claim");
      }))
    return RowPrint::NotPrinted;
  // These three answers return before claim_ is set and the timer runs, so there is nothing to
  // release. Any other answer goes on to print.
  if (claim == "PRINTED") return RowPrint::PrintedElsewhere;
  if (claim == "PRINTING") return RowPrint::PrintingElsewhere;
  if (claim == "UNVERIFIED") return RowPrint::NoLongerVerified;
  bool printed = false;
  // Set before the timer and the print start, since tmrRenewClaim_Timer and reclaimBeforePrint
  // both give up at once when it is empty.
  claim_ = Claim{requestNum, department, key};
  // The first tick comes a minute from now, so a quick print ends without any renewal.
  tmrRenewClaim.start();
  // The guard keeps an exception from skipping the steps below; printed is then still false and
  // the claim is given back.
  RunGuarded(this, [&] { printed = print(); });
  // Timer and claim_ are put away before the release, so that no tick tries to renew a claim that
  // is being given up.
  tmrRenewClaim.stop();
  claim_.reset();
  // Should this save fail, the claim outlives it and the result comes back to the
  // lists when the claim is old: printed twice, never lost.
  RunSave(connection, this, [&] {
    // The mark goes first and shares the save with the release, so the claim is not given up ahead
    // of it.
    if (printed) connection.call("STATION..sp_Comm_UpdateMasterFile", {requestNum, department});
    connection.call("STATION..sp_Nurse_ReleaseResultPrint", {requestNum, department, key});
  });
  // Tells whether the print itself succeeded, even when the save above failed.
  return printed ? RowPrint::Printed : RowPrint::NotPrinted;
}

// Called by the viewer through BeforePrint while printClaimed is still waiting for the preview.
// Answering false keeps the result from the printer; that is also the answer with no claim set or
// when the save fails.
bool frmAutoPrint::reclaimBeforePrint() {
  if (!claim_) return false;
  const Claim claim = *claim_;
  db::Connection& connection = context_.connection();
  QString answer;
  if (!RunSave(connection, this, [&] {
        const bool held =
            connection.call("STATION..sp_Nurse_RenewResultPrint", {claim.requestNum, claim.department, claim.key})
                .field("Renewed")
                .toInt() == 1;
        // A claim still held needs no new one. A lapsed one is asked for again under the same key,
        // so the timer and the final release go on matching it.
        answer = held ? QStringLiteral("CLAIMED")
                      : connection
                            .call("STATION..sp_Nurse_ClaimResultPrint", {claim.requestNum, claim.department, claim.key})
                            .text("Claim");
      }))
    return false;
  if (answer == "CLAIMED") return true;
  // The preview may be the active modal window, and the box has to appear above it.
  QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
  if (answer == "UNVERIFIED") {
    ui::MsgBox::show("This result is no longer verified and was not printed.", ui::Buttons::Ok, ui::Icon::Information,
                     "Notification", over);
    return false;
  }
  // CLAIMED and UNVERIFIED are dealt with above, so whatever is not PRINTING is put to the user as
  // printed already.
  const QString question =
      answer == "PRINTING" ? QStringLiteral("This result is being printed at another station. Print it here too?")
                           : QStringLiteral("This result was printed at another station meanwhile. Print it again?");
  return ui::MsgBox::show(question, ui::Buttons::YesNo, ui::Icon::Question, "Notification", over, ui::Answer::No) ==
         ui::Answer::Yes;
}

// Ticks arrive while the print or its preview runs an event loop. A renewal that fails changes
// nothing here: claim_ stays set and the print goes on.
void frmAutoPrint::tmrRenewClaim_Timer() {
  if (!claim_) return;
  // Not shown over the preview: the next tick tries again, and a print from the
  // preview claims the result again first.
  try {
    const bool renewed =
        context_.connection()
            .call("STATION..sp_Nurse_RenewResultPrint", {claim_->requestNum, claim_->department, claim_->key})
            .field("Renewed")
            .toInt() == 1;
    if (!renewed)
      diag::log("frmAutoPrint.tmrRenewClaim", QStringLiteral("The claim on result %1 (%2) was no longer held.")
                                                  .arg(claim_->requestNum, claim_->department));
  } catch (const std::exception& e) {
    diag::log("frmAutoPrint.tmrRenewClaim", ErrorDescription(e));
  }
}

}  // namespace results
