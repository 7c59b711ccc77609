/*
 * Lists a patient's past request transactions, shows the items of the one clicked and prints a
 * duplicate of its form. The click stores the transaction in shownTransaction_ only when items
 * were found, and printing relies on that field rather than on the selected row. Printing first
 * asks for a signature, then looks up which stations' saves make up the transaction and shows one
 * form for each. The upper list is loaded on opening and again after each print attempt.
 */
#include "frmRequestReprint.h"

#include "CommonServices.h"
#include "ReportOpening.h"
#include "Signatures.h"
#include "StationContext.h"
#include "WindowRegistry.h"
#include "db/Connection.h"
#include "frmTransaction_UserValidation.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <stdexcept>

namespace pharmacy {

namespace {

// This column of the upper grid has width 0, so the user does not see it. It holds the request
// number that stands for the transaction.
constexpr int kTransactionColumn = 4;

const ChartPatient& reprintPatient(const WindowArgs& args) {
  if (!args.patient) throw std::logic_error("The request-form reprint needs the chart's patient.");
  return *args.patient;
}

// Header, one empty data row and the widths.
void layOut(ui::FlexGrid& grid, const QString& format, const QList<int>& widths) {
  grid.clear();
  grid.clearRows();
  grid.setFormatString(format);
  // Comes after the format string because there can be more widths than titles: the transaction
  // grid has four titles and five widths, the last for its hidden column.
  grid.setCols(int(widths.size()));
  grid.setRows(2);
  for (int col = 0; col < widths.size(); ++col) grid.setColWidth(col, widths[col]);
}

// The rows, or one empty data row when there are none.
void fill(ui::FlexGrid& grid, const db::Recordset& records, int count) {
  // A result with no rows would leave no data row, so the two rows of the empty layout are put
  // back.
  if (ui::fillGrid(grid, records, ui::GridColumnMap::sequential(1, count)) == 0) grid.setRows(2);
}

}  // namespace

frmRequestReprint::frmRequestReprint(StationContext& context, const WindowArgs& args)
    : QDialog(args.parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      patient_(reprintPatient(args)),
      revenue_(args.values.value("RevenueID").toString()) {
  setObjectName("frmRequestReprint");
  setWindowTitle("REQUEST FORM REPRINTING");
  setFixedSize(ui::twipsToPixels(11010), ui::twipsToPixels(7200));

  Frame1 = new QGroupBox("List of Requests (per transaction)", this);
  Frame1->setObjectName("Frame1");
  ui::placeTwips(Frame1, 120, 60, 10755, 2880);
  mshPerTransaction = new ui::FlexGrid(Frame1);
  mshPerTransaction->setObjectName("mshPerTransaction");
  ui::placeTwips(mshPerTransaction, 120, 300, 10515, 2460);
  Frame2 = new QGroupBox("Detailed list", this);
  Frame2->setObjectName("Frame2");
  ui::placeTwips(Frame2, 120, 3000, 10755, 3300);
  mshDetailed = new ui::FlexGrid(Frame2);
  mshDetailed->setObjectName("mshDetailed");
  ui::placeTwips(mshDetailed, 120, 300, 10515, 2880);
  cmdPrint = new QPushButton("&Reprint", this);
  cmdPrint->setObjectName("cmdPrint");
  cmdPrint->setAutoDefault(false);
  ui::placeTwips(cmdPrint, 8040, 6420, 1380, 495);
  cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setAutoDefault(false);
  ui::placeTwips(cmdClose, 9495, 6420, 1380, 495);

  // Connected before the first load; the handler copes with clicks on the header and on the empty
  // row.
  connectGuarded(mshPerTransaction, &ui::FlexGrid::click, this, [this] { LoadTransactionItems(); });
  connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { close(); });

  // The grids need their columns before the first load fills them.
  layOutGrids();
  LoadRequestTransactions();
}

void frmRequestReprint::layOutGrids() {
  layOut(*mshPerTransaction, "<# |<Date/Time Requested |<Requesting Nurse    |<No. of Items  ",
         {0, 4000, 4000, 1200, 0});
  layOutItemGrid();
}

// Supplies have no frequency.
void frmRequestReprint::layOutItemGrid() {
  // For supplies the frequency column is narrowed to 0 rather than removed, so the columns after
  // it keep their numbers and one fill serves both revenues.
  layOut(*mshDetailed, "<# |<Code |<Description    |<Frequency   |<Quantity  |<Remarks",
         {0, 1000, 5000, revenue_ == "CS" ? 0 : 1300, 1500, 2000});
}

void frmRequestReprint::LoadRequestTransactions() {
  // The same procedure serves both grids: 1 with an empty text asks for the transactions, 0 with a
  // transaction asks for its items.
  fill(*mshPerTransaction,
       context_.connection().call("STATION..GetRequestByRevenueID", {revenue_, patient_.IDNum.trimmed(), 1, ""}), 4);
}

void frmRequestReprint::LoadTransactionItems() {
  // The item grid never shows another transaction than the one clicked.
  shownTransaction_.clear();
  // Empties the item grid before the early returns below, so a click on the header or on the empty
  // row leaves nothing from the previous choice.
  layOutItemGrid();
  const int row = mshPerTransaction->row();
  if (row < mshPerTransaction->fixedRows()) return;
  const QString transaction = mshPerTransaction->textMatrix(row, kTransactionColumn);
  // The placeholder row of an empty list has no transaction text.
  if (transaction.isEmpty()) return;
  fill(*mshDetailed,
       context_.connection().call("STATION..GetRequestByRevenueID",
                                  {revenue_, patient_.IDNum.trimmed(), 0, transaction}),
       5);
  // The code cell of the first data row tells real items from the placeholder, so a transaction
  // without items cannot be reprinted.
  if (!mshDetailed->textMatrix(1, 1).isEmpty()) shownTransaction_ = transaction;
}

void frmRequestReprint::cmdPrint_Click() {
  // Checked before the signature, so the user is not asked to sign for nothing.
  if (shownTransaction_.isEmpty()) {
    ui::MsgBox::show("Please select request transaction to reprint.", ui::Buttons::Ok, ui::Icon::Information,
                     "Notification", this);
    return;
  }
  const std::optional<Signature> signer = frmTransaction_UserValidation::Sign(context_, this);
  if (!signer) return;
  // The error is shown here, so the list below is reloaded after a failed print as well.
  // shownTransaction_ is kept, and the same form can be printed again without another click.
  try {
    PrintDuplicateRequestForm(*signer, shownTransaction_);
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), this);
  }
  LoadRequestTransactions();
}

// The server lists the lines of one nurse at one request time as one
// transaction; two saves of hers in the same second, at two stations, are told
// apart by their station: each prints its own lines, as its save printed them.
std::vector<db::Recordset> frmRequestReprint::savesOf(const QString& transaction) {
  // The row k is the one whose number was clicked, and c runs over the rows with the same patient,
  // revenue, request date and requesting user, k itself included. A number that matches no row
  // gives an empty result.
  const db::Recordset lines = context_.connection().open(
      "SELECT c.StationID, c.RequestNum, c.ItemID, c.Description, c.Dosage, c.Quantity, c.Amount, c.Stat, c.Remarks, "
      "c.DoctorName, c.RequestDate FROM STATION..tbNurseCommunicationFile c JOIN STATION..tbNurseCommunicationFile k "
      "ON k.RequestNum = ? AND k.IDNum = c.IDNum AND k.RevenueID = c.RevenueID AND k.RequestDate = c.RequestDate AND "
      "k.RequestBy = c.RequestBy ORDER BY c.RequestNum",
      {transaction.toLongLong()});
  QStringList columns = lines.columnNames();
  // The station serves only for grouping. Its name is dropped here and its value by starting at
  // begin() + 1 below, and the two must stay in step or the columns shift.
  columns.removeFirst();
  QStringList stations;
  std::vector<std::vector<std::vector<QVariant>>> rows;
  for (const auto& line : lines.rows()) {
    const QString station = line.at(0).toString().trimmed();
    // stations and rows grow together, so a station's index finds its group. Lines from stations
    // A, B, A give two groups, A with two rows and B with one, each still in request-number order.
    if (!stations.contains(station)) {
      stations << station;
      rows.emplace_back();
    }
    rows[stations.indexOf(station)].emplace_back(line.begin() + 1, line.end());
  }
  std::vector<db::Recordset> saves;
  for (auto& save : rows) saves.emplace_back(columns, std::move(save));
  return saves;
}

void frmRequestReprint::PrintDuplicateRequestForm(const Signature& signer, const QString& transaction) {
  const std::vector<db::Recordset> saves = savesOf(transaction);
  // Opens the report with its values but does not show it, so that rows can be handed over in
  // between.
  const auto print = [&](const QString& number) {
    OpenReport(
        context_, ReportPath("PHCSRequest.RPT"),
        {"DUPLICATE COPY", patient_.PatientName, patient_.HospNum, patient_.Age + "/" + patient_.Sex, "",
         patient_.AccountName, patient_.Room, signer.userName, revenue_, patient_.IDNum, signer.userId, true, number});
  };
  const QString caption = revenue_ == "PH" ? "PHARMACY REQUEST FORM" : "CENTRAL SUPPLIES REQUEST FORM";
  // One save, or none found, needs no splitting: the report gets the clicked number and no rows
  // from here.
  if (saves.size() <= 1) {
    print(transaction);
    ShowReport(context_, caption, ReportOptions().asMedicationSheet());
    return;
  }
  for (const db::Recordset& save : saves) {
    // With the station column gone, the first cell is the request number, the lowest of that save.
    // A group exists only once a line was put in it, so the first row is there.
    print(save.textAt(0, 0));
    // Given after opening and before showing, so each form holds only its own station's lines.
    GiveReportRows(context_, QString(), save);
    ShowReport(context_, caption, ReportOptions().asMedicationSheet());
  }
}

}  // namespace pharmacy
