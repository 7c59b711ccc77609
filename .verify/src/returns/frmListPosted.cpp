/*
 * Shows the posted medicines or supplies of one stay in a grid with four totals, and reprints the
 * credit memo of a returned line. The constructor builds the widgets and, given an ID number, runs
 * the find step at once, which loads the patient, fills the grid and has the totals added up from
 * the grid's cells. loaded_ remembers the stay on show, and the reprint combines it with the
 * reference number of the current row. Cells are read back by column number, so the field order of
 * the list and the column constants must change together.
 */
#include "frmListPosted.h"

#include "CommonServices.h"
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "components/CurrentUser.h"
#include "components/DrugLookup.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/ColumnFit.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace returns {

using db::Money;

namespace {

// In twips, like the other sizes given to placeTwips; the column widths are derived from it.
constexpr int kListWidth = 11295;
// The column headed Transaction. Its text goes to AddPostedLine with the amount and decides
// whether a line can be reprinted.
constexpr int kKindCol = 5;
constexpr int kAmountCol = 7;
// A column of width 0: its text is seen only as the row's tooltip.
constexpr int kTipCol = 13;

QString totalText(Money value) {
  // "###,###,##0.00"
  return value.fixed(2, ',');
}

}  // namespace

frmListPosted::frmListPosted(StationContext& context, const ChartPatient& patient, bool isCSRMode, const QString& IDNum,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      patient_(patient),
      mode_{isCSRMode},
      idNum_(IDNum) {
  setObjectName("frmListPosted");
  const QString caption = "List of Posted " + mode_.word();
  setWindowTitle(caption);
  setFixedSize(ui::twipsToPixels(11600), ui::twipsToPixels(7300));

  auto* fraPatient = new QGroupBox("Patient Information", this);
  fraPatient->setObjectName("fraPatient");
  ui::placeTwips(fraPatient, 60, 0, 11415, 1500);
  auto* header = new QGridLayout(fraPatient);
  header->setContentsMargins(6, 4, 6, 4);
  // The index is the label's place in lblPatInfo and must agree with the order of values in
  // cmdFind_Click: 7, the admission number, receives stay.IDNum. The caption sits at col and its
  // value starts one column further, so Name has its caption in column 2 and its value across 3 to
  // 7.
  const struct {
    int index;
    const char* caption;
    int row;
    int col;
    int span;
  } fields[] = {{7, "Admission No.", 0, 0, 1}, {1, "Name", 0, 2, 5},     {0, "Hospital No.", 1, 0, 1},
                {2, "Doctor", 1, 2, 5},        {4, "Room No.", 2, 0, 1}, {3, "Station", 2, 2, 1},
                {5, "Age", 2, 4, 1},           {6, "Sex", 2, 6, 1}};
  for (const auto& field : fields) {
    auto* value = new QLabel(fraPatient);
    value->setObjectName(QStringLiteral("lblPatInfo(%1)").arg(field.index));
    value->setFrameShape(QFrame::Panel);
    value->setFrameShadow(QFrame::Sunken);
    header->addWidget(new QLabel(field.caption, fraPatient), field.row, field.col);
    header->addWidget(value, field.row, field.col + 1, 1, field.span);
    lblPatInfo[field.index] = value;
  }

  auto* fraList = new QGroupBox(caption, this);
  fraList->setObjectName("fraList");
  ui::placeTwips(fraList, 60, 1560, 11415, 4560);
  flexMSHList = new ui::FlexGrid(fraList);
  flexMSHList->setObjectName("flexMSHList");
  flexMSHList->setMouseTracking(true);
  ui::placeTwips(flexMSHList, 60, 240, kListWidth, 4230);

  // Each pair takes 1300 twips for the caption and 1450 for the value, 2750 together. The left
  // edges below are 2840 apart, which leaves a gap of 90.
  auto totalLabel = [this](const char* caption, const char* name, int left) {
    auto* label = new QLabel(caption, this);
    ui::placeTwips(label, left, 6180, 1300, 315);
    auto* value = new QLabel(this);
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setFrameShape(QFrame::Panel);
    value->setFrameShadow(QFrame::Sunken);
    ui::placeTwips(value, left + 1300, 6180, 1450, 315);
    return value;
  };
  lblTotalPosted = totalLabel("Total Posted:", "lblTotalPosted", 60);
  lblTotalReturn = totalLabel("Total Returned:", "lblTotalReturn", 2900);
  lblAdjusted = totalLabel("Total Adjusted:", "lblAdjusted", 5740);
  lblTotal = totalLabel("Total:", "lblTotal", 8580);

  cmdPrint = new QPushButton("&Reprint CM", this);
  cmdPrint->setObjectName("cmdPrint");
  cmdPrint->setToolTip("Print Charge Slip/Credit Memo");
  // Keeps Enter in the dialog from pressing the button.
  cmdPrint->setAutoDefault(false);
  cmdPrint->setEnabled(false);
  ui::placeTwips(cmdPrint, 8820, 6720, 1260, 435);
  cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setToolTip("Close this Window");
  cmdClose->setAutoDefault(false);
  ui::placeTwips(cmdClose, 10200, 6720, 1260, 435);

  connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(flexMSHList, &ui::FlexGrid::click, this, [this] { cmdPrint->setEnabled(onReturnedRow()); });
  // HighlightCurrentCell works on row() and col(), so this pair relies on leaveCell arriving while
  // the old cell is still current and enterCell once the new one is.
  connect(flexMSHList, &ui::FlexGrid::leaveCell, this, [this] { HighlightCurrentCell(false); });
  connect(flexMSHList, &ui::FlexGrid::enterCell, this, [this] { HighlightCurrentCell(true); });

  FormatPostedGrid();
  // With a blank ID number no search is made, and the window shows the headings over one empty
  // row.
  if (!idNum_.trimmed().isEmpty()) RunGuarded(this, [this] { cmdFind_Click(); });
}

// Returns the grid to its headings and a single blank row. It sets 14 columns although only eight
// are headed here; cmdFind_Click names the later ones from the list's fields.
void frmListPosted::FormatPostedGrid() {
  highlighted_ = -1;
  flexMSHList->clear();
  flexMSHList->setCols(14);
  flexMSHList->setRows(2);
  flexMSHList->setFixedRows(1);
  flexMSHList->setFixedCols(0);
  flexMSHList->setFormatString(
      mode_.supplies ? "<Trans. Date |<Ref. # |<Issued by |<Supply Name |<Item Code |<Transaction |<Quantity |<Encoder"
                     : "<Trans. Date |<Ref. # |<Issued by |<Drug Name |<Drug Code |<Transaction |<Quantity |<Encoder");
  // 11295 / 11 rounds to 1027, so the date column gets 1227 and the name column 2981. The last two
  // columns have width 0 and stay hidden.
  const int u = qRound(kListWidth / 11.0);
  const int widths[14] = {u + 200, u + 100, 3 * u - 100, 3 * u - 100, u, u + 100, u,
                          u,       u,       3 * u - 100, 3 * u - 100, u, 0,       0};
  for (int col = 0; col < 14; ++col) flexMSHList->setColWidth(col, widths[col]);
}

void frmListPosted::cmdFind_Click() {
  const ChartPatient stay = LoadChartPatient(context_, patient_.HospNum, idNum_.trimmed(), this);
  // Leaves before anything is cleared, so patient_, loaded_ and the grid keep what they held.
  if (!stay.Found) {
    ui::MsgBox::show("Patient number not found.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    return;
  }
  patient_ = stay;
  loaded_ = stay.IDNum.trimmed();
  for (QLabel* label : lblPatInfo) label->clear();
  FormatPostedGrid();
  // In the index order of lblPatInfo. The room is shown once when RoomID and Room are equal;
  // otherwise an ID of A1 and a room of Ward 3 read as "A1 - Ward 3".
  const QString values[8] = {stay.HospNum,
                             stay.PatientName,
                             stay.AttendingDoctor1,
                             stay.RoomStation,
                             stay.RoomID == stay.Room ? stay.Room : stay.RoomID + " - " + stay.Room,
                             stay.Age,
                             stay.Sex.left(1),
                             stay.IDNum};
  for (int i = 0; i < 8; ++i) lblPatInfo[i]->setText(" " + values[i]);
  flexMSHList->setUpdatesEnabled(false);
  components::DrugRecord& drug = context_.DrugLookup->Drug;
  const db::Recordset list = mode_.supplies ? drug.ListPostedCSR(loaded_, 2) : drug.ListPostedDrugs(loaded_, 2);
  // With no lines the grid keeps its blank row and no totals are computed.
  if (list.recordCount() >= 1) {
    // Field 0 goes to column 0, with no blank leading column, so field and column numbers are the
    // same throughout this grid.
    ui::fillGrid(*flexMSHList, db::withListDates(list), ui::GridColumnMap::sequential(0));
    // The date and time of a line shown whole, judged by the first lines.
    ui::fitColumnsToText(*flexMSHList, {0}, kListWidth / 4);
    // Columns past the headed ones show the list's own names.
    for (int col = 8; col < flexMSHList->cols() && col < list.fieldCount(); ++col)
      flexMSHList->setTextMatrix(0, col, list.columnNames().at(col));
    // The filled rows have no tips yet: only a line with remarks gets one.
    for (int row = 1; row < flexMSHList->rows(); ++row) {
      const QString tip = flexMSHList->textMatrix(row, kTipCol);
      if (tip.isEmpty()) continue;
      flexMSHList->setRowToolTip(row, tip);
    }
    ComputePostedTotals();
  }
  flexMSHList->setUpdatesEnabled(true);
  // Row 1 exists even for an empty list, because FormatPostedGrid leaves two rows.
  flexMSHList->setRow(1);
  flexMSHList->setCol(0);
  HighlightCurrentCell(true);
}

// Starts from fresh totals and adds up the text of the grid, not the recordset, so the figures
// follow what is on show. Row 0 holds the headings and is left out.
void frmListPosted::ComputePostedTotals() {
  PostedTotals totals;
  for (int row = 1; row < flexMSHList->rows(); ++row)
    AddPostedLine(totals, flexMSHList->textMatrix(row, kKindCol), flexMSHList->textMatrix(row, kAmountCol));
  lblTotalPosted->setText(totalText(totals.posted));
  lblTotalReturn->setText(totalText(totals.returned));
  lblAdjusted->setText(totalText(totals.adjusted));
  lblTotal->setText(totalText(totals.total()));
}

// The text must be exactly "Returned" once trimmed, capital included; the heading row never
// qualifies.
bool frmListPosted::onReturnedRow() const {
  const int row = flexMSHList->row();
  return row >= 1 && flexMSHList->textMatrix(row, kKindCol).trimmed() == "Returned";
}

// The row test leaves out the headings and a current row beyond the last one. Switching off paints
// the palette's plain base colour and does not restore an earlier colour of the cell.
void frmListPosted::HighlightCurrentCell(bool on) {
  const int row = flexMSHList->row();
  const int col = flexMSHList->col();
  if (row < 1 || row >= flexMSHList->rows()) return;
  const QPalette palette = flexMSHList->palette();
  flexMSHList->setCellBackColor(row, col, on ? palette.color(QPalette::ToolTipBase) : palette.color(QPalette::Base));
  flexMSHList->setCellForeColor(row, col, palette.color(QPalette::Text));
}

// Off during the reprint so that a second click cannot start another one. The destructor turns the
// button on again on every way out, an exception included. The row is tested again because the
// button's state was set at the last click, and the current row can change without one.
void frmListPosted::cmdPrint_Click() {
  cmdPrint->setEnabled(false);
  struct Enable {
    QPushButton* button;
    ~Enable() { button->setEnabled(true); }
  } enableAfter{cmdPrint};
  if (onReturnedRow()) ReprintCreditMemo();
}

// Rebuilds the memo's print data in a save, then opens the slip. The report is reached only when
// the save succeeded, the rebuild returned its people and the stay was found again; otherwise the
// method ends without printing.
void frmListPosted::ReprintCreditMemo() {
  const QString memo = flexMSHList->textMatrix(flexMSHList->row(), 1).trimmed();
  const QString user = context_.CurrentUser->EmployeeCode().trimmed();
  db::Connection& connection = context_.connection();
  const QString remarks = CreditMemoRemarks(connection, memo);
  std::optional<CreditMemoPeople> people;
  if (!RunSave(connection, this, [&] { people = RebuildCreditMemoPrint(context_, mode_, user, loaded_, memo); }))
    return;
  if (!people) return;
  const ChartPatient stay = LoadChartPatient(context_, patient_.HospNum, loaded_, this);
  if (!stay.Found) return;
  // The report receives these values by position, so their order must match the parameters of
  // CMSlip.rpt.
  OpenReport(
      context_, ReportPath("CMSlip.rpt"),
      {stay.PatientName.trimmed(), stay.IDNum.trimmed(), stay.Room.trimmed(), stay.HospNum.trimmed(), people->dispenser,
       people->encoder, user, memo, context_.Hospital.Company, context_.Hospital.Address1, remarks});
  ShowReport(context_, "Reprint Credit Memo Slip", ReportOptions().asMedicationSheet());
}

}  // namespace returns
