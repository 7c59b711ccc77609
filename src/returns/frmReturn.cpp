/*
 * Runs the window in which items issued to a stay are picked, given a returned quantity and posted
 * together as one credit memo. The grid's cells are the working state: PickItem fills a row with
 * the issue, quantityEntered adds the quantity and its credit, and completeLines reads the
 * finished rows back for the post. The entry editor calls the first two through the hooks of
 * setUpEditor, so the grid is laid out first, the editor is built on it, and Form_Load, which uses
 * both, comes last. Picking and posting do nothing until loaded_ is set, which needs a patient
 * found. A successful post ends in Form_Load again, which empties the rows.
 */
#include "frmReturn.h"

#include "CommonServices.h"
#include "HospitalSettings.h"
#include "PatientStatus.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "StockLookups.h"
#include "SystemParameters.h"
#include "ValidationLoop.h"
#include "WindowRegistry.h"
#include "components/DrugLookup.h"
#include "components/IssuedMedicines.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"
#include "frmListPosted.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace returns {

using db::Money;

namespace {

// Eight captions, in the order of the first eight Column values. The columns after them have no
// caption and get zero width in layOutGrid.
const QString kHeader = QStringLiteral(
    "<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock |<Amount |<Remarks/Reason");
// In twips. It sets the grid's width and is also the base from which layOutGrid works out the
// column widths.
constexpr int kGridWidth = 11295;

void notify(const QString& text, QWidget* parent, ui::Icon icon = ui::Icon::Information) {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, "Notification", parent);
}

// Two decimals, or the four of money where the amount has them: the cell shows
// what is credited.
QString amountText(Money amount) { return amount.units() % 100 == 0 ? amount.fixed(2) : amount.text(); }

// True only for Yes, so any other answer leaves things as they are.
bool confirmed(const QString& text, QWidget* parent, ui::Icon icon = ui::Icon::Question) {
  return ui::MsgBox::show(text, ui::Buttons::YesNo, icon, "Confirmation", parent, ui::Answer::No) == ui::Answer::Yes;
}

}  // namespace

// The context is kept by reference and must outlive the window. The patient is copied, and
// Form_Load then replaces that copy with the chart it loads for PatientID, using the copy's
// hospital number.
frmReturn::frmReturn(StationContext& context, const ChartPatient& patient, bool isCSRMode, const QString& PatientID,
                     int ReturnOrAdjustment, QWidget* parent)
    : KeyedEntriesDialog(
          parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      patient_(patient),
      mode_{isCSRMode},
      patientId_(PatientID),
      returnOrAdjustment_(ReturnOrAdjustment) {
  setObjectName("frmReturn");
  setFixedSize(ui::twipsToPixels(11600), ui::twipsToPixels(7300));

  auto* fraPatient = new QGroupBox("Patient Information", this);
  fraPatient->setObjectName("fraPatient");
  ui::placeTwips(fraPatient, 60, 0, 11415, 1500);
  auto* header = new QGridLayout(fraPatient);
  header->setContentsMargins(6, 4, 6, 4);
  header->setVerticalSpacing(2);
  // Index of the value label, its caption, and where the pair stands.
  const struct {
    // Also the position in Form_Load's values array, so a label renumbered here must move there
    // too. The order of this table affects only the layout.
    int index;
    const char* caption;
    int row;
    int col;
  } fields[] = {
      {9, "Admission No.", 0, 0}, {0, "Hospital No.", 0, 2}, {5, "Credit Memo", 0, 4}, {6, "Total Charges", 0, 6},
      {2, "Name", 1, 0},          {3, "Doctor", 1, 4},       {4, "Room No.", 2, 0},    {1, "Station", 2, 2},
      {7, "Age", 2, 4},           {8, "Sex", 2, 6}};
  for (const auto& field : fields) {
    auto* caption = new QLabel(field.caption, fraPatient);
    auto* value = new QLabel(fraPatient);
    value->setObjectName(QStringLiteral("lblPatInfo(%1)").arg(field.index));
    value->setFrameShape(QFrame::Panel);
    value->setFrameShadow(QFrame::Sunken);
    header->addWidget(caption, field.row, field.col);
    // Name and doctor stretch over three grid columns: the name's value starts in column 1 and
    // covers 1 to 3, the space the two other rows use for a second pair.
    header->addWidget(value, field.row, field.col + 1, 1, field.index == 2 || field.index == 3 ? 3 : 1);
    lblPatInfo[field.index] = value;
  }
  lblPatInfo[6]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* fraList = new QGroupBox("&List of Requests", this);
  fraList->setObjectName("fraList");
  ui::placeTwips(fraList, 60, 1560, 11415, 5040);
  flexMSEntry = new ui::FlexGrid(fraList);
  flexMSEntry->setObjectName("flexMSEntry");
  ui::placeTwips(flexMSEntry, 60, 240, kGridWidth, 4700);
  txtEntry = new QLineEdit(fraList);
  txtEntry->setObjectName("txtEntry");
  txtEntry->setStyleSheet("background: #C0FFFF; font-weight: bold");
  txtEntry->setVisible(false);
  // These buttons take no focus, so a click on one leaves the keyboard in the entry box. They stay
  // hidden until placeSideControls shows those that belong to the current column.
  auto sideButton = [fraList](const char* name) {
    auto* button = new QToolButton(fraList);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setVisible(false);
    return button;
  };
  cmdEntry = sideButton("cmdEntry");
  cmdEntry->setText("...");
  cmdUp = sideButton("UpDownUp");
  cmdUp->setArrowType(Qt::UpArrow);
  cmdDown = sideButton("UpDownDown");
  cmdDown->setArrowType(Qt::DownArrow);

  const struct {
    QPushButton** button;
    const char* name;
    const char* caption;
    int left;
    int width;
  } buttons[] = {{&cmdPosted, "cmdPosted", "", 60, 2600},
                 {&cmdPost, "cmdPost", "&Post", 7440, 1260},
                 {&cmdClearRow, "cmdClearRow", "C&lear Row", 8820, 1260},
                 {&cmdClose, "cmdClose", "&Close", 10200, 1260}};
  // Auto-default is switched off because a dialog would otherwise let Enter press one of these
  // buttons, while Enter here drives the entries in the grid.
  for (const auto& b : buttons) {
    *b.button = new QPushButton(b.caption, this);
    (*b.button)->setObjectName(b.name);
    (*b.button)->setAutoDefault(false);
    ui::placeTwips(*b.button, b.left, 6720, b.width, 435);
  }

  // Passing true opens the list even when the row already holds a code. After a good pick the
  // cursor goes on to the quantity; after a cancelled one the box reopens on the code.
  connectGuarded(cmdEntry, &QToolButton::clicked, this, [this] {
    if (flexMSEntry->col() != ColCode) return;
    if (PickItem(true)) flexMSEntry->setCol(ColReturned);
    editor_->EnterCell();
  });
  connectGuarded(cmdUp, &QToolButton::clicked, this, [this] { step(1); });
  connectGuarded(cmdDown, &QToolButton::clicked, this, [this] { step(-1); });
  connectGuarded(cmdPost, &QPushButton::clicked, this, [this] { cmdPost_Click(); });
  connectGuarded(cmdClearRow, &QPushButton::clicked, this, [this] { cmdClearRow_Click(); });
  connectGuarded(cmdPosted, &QPushButton::clicked, this, [this] { cmdPosted_Click(); });
  // Asks only when a line holds something keyed (hasUnsavedEntries).
  connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });

  layOutGrid();
  setUpEditor();
  txtEntry->installEventFilter(this);
  connect(flexMSEntry, &ui::FlexGrid::enterCell, this, [this] { refreshButtons(); });
  Form_Load();
}

// Defined here because the header only forward-declares EntryGridEditor, and the unique_ptr needs
// the complete type to delete it.
frmReturn::~frmReturn() = default;

void frmReturn::layOutGrid() {
  flexMSEntry->clear();
  flexMSEntry->setCols(ColCount);
  // Row 0 is the header, so data rows run from 1 to kDataRows, and the loops over lines count the
  // same way.
  flexMSEntry->setRows(kDataRows + 1);
  flexMSEntry->setFixedRows(1);
  flexMSEntry->setFixedCols(0);
  flexMSEntry->setFormatString(kHeader);
  const int w = qRound(kGridWidth / 16.0);
  // With w = 706 the eight widths add up to 15520 twips against a grid of 11295. Remarks begins at
  // 10996 and so runs past the right edge.
  const int widths[] = {2 * w - 150, w + 400, 5 * w, 2 * w - 150, 2 * w + 100, 2 * w - 500, 2 * w, 4 * w + 1700};
  for (int col = 0; col < ColCount; ++col) flexMSEntry->setColWidth(col, col < 8 ? widths[col] : 0);
}

void frmReturn::setUpEditor() {
  ui::EntryTable table;
  using Entry = ui::EntryColumn;
  // The entries stand in column order, since the handlers below are attached by Column value. Only
  // the code, the returned quantity and the remark are open to entry; the exempt columns are
  // filled by code.
  table.columns = {
      {0, Entry::Exempt},
      {0, Entry::KeyColumn, "Press Enter or click ... to pick an item issued to the patient."},
      {0, Entry::Exempt},
      {0, Entry::Exempt},
      {5, Entry::DigitsOnly | Entry::OnePoint | Entry::Decimals | Entry::NoRowOnLeave, "Type the quantity returned."},
      {0, Entry::Exempt},
      {0, Entry::Exempt},
      {0, Entry::StoresTypedText | Entry::NoRowOnLeave, "Type a remark or reason."},
  };
  // Both handlers turn a false answer into Stop, so a cancelled pick or a refused quantity does
  // not proceed to the next cell.
  table.columns[ColCode].onEnter = [this](int) {
    return PickItem() ? ui::EnterResult::Proceed : ui::EnterResult::Stop;
  };
  table.columns[ColReturned].onEnter = [this](int row) {
    return quantityEntered(row) ? ui::EnterResult::Proceed : ui::EnterResult::Stop;
  };
  ui::EntryHooks hooks;
  hooks.rowComplete = [this](int row) { return IsRowComplete(row); };
  // The number of rows is fixed: clearing, totalling and posting all stop at kDataRows.
  hooks.mayAddRow = [] { return false; };
  // True from the quantity rightwards. The quantity is the last thing keyed that IsRowComplete
  // depends on; a remark is optional.
  hooks.lastColumn = [](int, int col) { return col >= ColReturned; };
  // The code is filled only by the pick: the box takes no typing there.
  hooks.enteringCell = [this](int, int col) { txtEntry->setReadOnly(col == ColCode); };
  hooks.deleteKey = [this](int) { cmdClearRow_Click(); };
  hooks.escapeKey = [this] { leaveByEscape(); };
  hooks.failed = [this](const std::exception& e) { ShowUnexpectedError(ErrorDescription(e), this); };
  // Measured on the first data row, which exists only once layOutGrid has set the row count.
  txtEntry->setFixedHeight(ui::twipsToPixels(flexMSEntry->rowHeight(1)) - 2);
  editor_ = std::make_unique<ui::EntryGridEditor>(flexMSEntry, txtEntry, nullptr, table, hooks);
}

void frmReturn::Form_Load() {
  // Lowered before anything is loaded, so a load that throws or finds nobody leaves picking and
  // posting shut.
  loaded_ = false;
  setWindowTitle("Post Returned " + mode_.word());
  cmdPosted->setText("List of Posted " + mode_.word());
  for (int row = 1; row <= kDataRows; ++row) clearRow(row);
  for (QLabel* label : lblPatInfo) label->clear();
  flexMSEntry->setEnabled(false);
  if (!patientId_.trimmed().isEmpty()) {
    patient_ = LoadChartPatient(context_, patient_.HospNum, patientId_.trimmed(), this);
    if (patient_.Found) {
      // In lblPatInfo order. Slot 6, the total charges, is left blank because showTotal fills it
      // right after the loop.
      const QString values[10] = {patient_.HospNum,
                                  patient_.RoomStation,
                                  patient_.PatientName,
                                  patient_.AttendingDoctor1,
                                  patient_.Room,
                                  nextCreditMemo(),
                                  QString(),
                                  patient_.Age,
                                  patient_.Sex.left(1),
                                  patient_.IDNum};
      for (int i = 0; i < 10; ++i) lblPatInfo[i]->setText(" " + values[i]);
      showTotal();
      flexMSEntry->setEnabled(true);
      flexMSEntry->setRow(1);
      flexMSEntry->setCol(ColCode);
      loaded_ = true;
    }
  }
  editor_->setText(QString());
  // The first key goes to the first line's code, where Enter opens the pick.
  if (loaded_) editor_->EnterCell();
  refreshButtons();
  cmdPost->setEnabled(false);
  cmdClearRow->setEnabled(false);
}

// This number is for display only: the slip prints the memo that the post itself answers. A
// database error therefore leaves the label blank and the window usable, while other exceptions
// pass through.
QString frmReturn::nextCreditMemo() {
  try {
    return NextCreditMemo(context_);
  } catch (const db::DbError& e) {
    diag::log("frmReturn", "no credit memo to show: " + e.description());
    return QString();
  }
}

QString frmReturn::cell(int row, int col) const { return flexMSEntry->textMatrix(row, col); }

// Runs to ColCount, so the zero-width columns are emptied along with the visible ones.
void frmReturn::clearRow(int row, int fromColumn) {
  for (int col = fromColumn; col < ColCount; ++col) flexMSEntry->setTextMatrix(row, col, QString());
}

// Quantity and amount must both be above zero: a row with quantity 2 and amount 0.00 is incomplete
// and is not posted.
bool frmReturn::IsRowComplete(int row) const {
  return Money::leading(cell(row, ColReturned)) > Money() && Money::leading(cell(row, ColAmount)) > Money() &&
         !cell(row, ColCode).trimmed().isEmpty() && !cell(row, ColSlip).trimmed().isEmpty();
}

// The slip column is left out of the test, but a remark alone makes the row count as filled, and
// so does a picked item without a quantity.
bool frmReturn::IsRowEmpty(int row) const {
  for (int col = ColCode; col < ColCount; ++col)
    if (!cell(row, col).trimmed().isEmpty()) return false;
  return true;
}

bool frmReturn::HasCompleteRows() const {
  for (int row = 1; row <= kDataRows; ++row)
    if (IsRowComplete(row)) return true;
  return false;
}

// Amounts are added as Money and cut to two decimals only at the end, because a cell may show
// four.
QString frmReturn::TotalAmount() const {
  Money total;
  for (int row = 1; row <= kDataRows; ++row) total += Money::leading(cell(row, ColAmount));
  return total.fixed(2);
}

// Slip and code must both match, since the same item can have been issued on two slips and then
// makes two separate lines. Row 0 is the header, which leaves 0 free to mean none.
int frmReturn::FindReturnLine(const QString& code, const QString& slip) const {
  for (int row = 1; row <= kDataRows; ++row)
    if (cell(row, ColSlip).trimmed() == slip.trimmed() && cell(row, ColCode).trimmed() == code.trimmed()) return row;
  return 0;
}

void frmReturn::showTotal() { lblPatInfo[6]->setText(" " + TotalAmount()); }

// Post depends on the whole grid, Clear Row on the current row only. It runs on every cell entered
// and after each change to a row, so neither button lags behind the cells.
void frmReturn::refreshButtons() {
  const int row = flexMSEntry->row();
  cmdPost->setEnabled(loaded_ && HasCompleteRows());
  cmdClearRow->setEnabled(loaded_ && row >= 1 && !IsRowEmpty(row));
}

// The row keeps one issue: its own when the nurse confirms the code it holds,
// else the one picked; a refused or cancelled pick leaves the row as it was.
bool frmReturn::PickItem(bool showList) {
  if (!loaded_) return false;
  const int row = flexMSEntry->row();
  const QString before = cell(row, ColCode);
  const QString rowSlip = cell(row, ColSlip).trimmed();
  const QString typed = editor_->text().trimmed();
  // Puts the held code back in the box and answers false. It is used only before clearRow below,
  // so the grid's cells are still untouched at that point.
  auto restore = [&] {
    editor_->setText(before);
    return false;
  };
  // Enter on an unchanged code that already has its slip keeps the row, its quantity and its
  // credit, without a lookup or a list.
  if (!showList && !typed.isEmpty() && typed == before.trimmed() && !rowSlip.isEmpty()) return true;
  // A reference into the shared lookup, not a copy: SearchDrug fills it and the cells below are
  // read from it, so no other drug may be looked up in between.
  components::DrugRecord& drug = context_.DrugLookup->Drug;
  // A notice, not a refusal: the list still opens, and what is stored is the code picked there.
  if (!typed.isEmpty() && drug.QuantityIssued(patientId_, typed).isZero())
    notify("That medicine was not posted to the patient.", this);
  components::IssuedMedicines& issued = *context_.IssuedMedicines;
  issued.DrugsORCSR = !mode_.supplies;
  // A row that already has a slip picks from that slip alone and keeps it; a row without one picks
  // from the patient's issues and takes the slip of the choice. Moving a line to another slip
  // means clearing the row first.
  const QString code = rowSlip.isEmpty() ? issued.ListIssuedbyDrugs(patientId_.trimmed(), mode_.pickerTitle(), this)
                                         : issued.ShowList(patientId_.trimmed(), rowSlip, this);
  if (code.isEmpty()) return restore();
  const QString slip = rowSlip.isEmpty() ? issued.Chargeslip : rowSlip;
  const int other = FindReturnLine(code, slip);
  // The row's own item was picked again, so a quantity already keyed is kept.
  if (other == row) return true;
  if (other > 0) {
    notify("Drug code is already in line  " + QString::number(other) + ".", this);
    return restore();
  }
  QString department = mode_.department();
  if (!drug.SearchDrug(code, department)) return restore();
  // Cleared only after the last check that can refuse. This also drops the former item's quantity
  // and credit, which must not stand under the new code.
  clearRow(row);
  flexMSEntry->setTextMatrix(row, ColSlip, slip);
  flexMSEntry->setTextMatrix(row, ColCode, code);
  flexMSEntry->setTextMatrix(row, ColDescription,
                             (drug.DrugName.trimmed() + " " + drug.Description.trimmed()).trimmed());
  flexMSEntry->setTextMatrix(row, ColIssued, issued.IssuedQuantity.text());
  flexMSEntry->setTextMatrix(row, ColStock, QString::number(drug.Invent.StockOnHand));
  flexMSEntry->setTextMatrix(row, ColUnitAmount,
                             ActualAmount(context_.connection(), mode_, patientId_, slip, code).fixed(2));
  // Box and cell have to agree, because the next Enter compares them to decide whether the held
  // issue stands.
  editor_->setText(code);
  showTotal();
  refreshButtons();
  return true;
}

// The credit is what the issues the return takes back charged for those units,
// so that everything left coming back credits everything left charged.
bool frmReturn::quantityEntered(int row) {
  const QString typed = editor_->text().trimmed();
  // The decimals are checked only when the first check passes, so one message is shown at a time.
  // A refusal here or below leaves the row's earlier quantity and credit in place.
  std::optional<QString> refusal = QuantityColumnRefusal(typed);
  if (!refusal) refusal = QuantityDecimalsRefusal(typed);
  if (refusal) {
    notify(*refusal, this, ui::Icon::Warning);
    return false;
  }
  const Money quantity = Money::leading(typed);
  const std::vector<TakenPart> parts =
      ReturnParts(context_.connection(), mode_, patientId_, cell(row, ColSlip), cell(row, ColCode), quantity);
  // Two limits apply: the issued quantity shown in the row, and what ReturnParts can still find to
  // take back. With 10 issued, 12 fails the first; 8 fails the second if no parts are found. Zero
  // passes both, but the row then stays incomplete.
  if (Money::leading(cell(row, ColIssued)) < quantity || (quantity > Money() && parts.empty())) {
    notify("Quantity returned is greater than quantity issued.", this, ui::Icon::Warning);
    return false;
  }
  // The cell shows the quantity credited, not the text as typed.
  flexMSEntry->setTextMatrix(row, ColReturned, quantity.text());
  flexMSEntry->setTextMatrix(row, ColAmount, amountText(CreditOf(parts)));
  showTotal();
  refreshButtons();
  return true;
}

void frmReturn::step(int delta) {
  if (flexMSEntry->col() != ColReturned) return;
  // Rounds to the nearest whole before stepping: 2.5 counts as 3, so Up gives 4 and Down gives 2,
  // while 2.4 counts as 2. An upper limit is not applied here; quantityEntered checks it when the
  // box is entered.
  const qint64 whole = (Money::leading(editor_->text()).units() + Money::kScale / 2) / Money::kScale;
  // Keeps the quantity from going negative. Text that rounds to 0, such as 0.4, is left as it
  // stands.
  if (delta < 0 && whole <= 0) return;
  editor_->setText(QString::number(whole + delta));
}

void frmReturn::placeSideControls() {
  const QRect box = txtEntry->geometry();
  const int col = flexMSEntry->col();
  const bool open = txtEntry->isVisible();
  const int side = box.height();
  cmdEntry->setVisible(open && col == ColCode);
  cmdUp->setVisible(open && col == ColReturned);
  cmdDown->setVisible(open && col == ColReturned);
  // The right margin keeps the text from running under the buttons, and goes back to 0 in the
  // other columns.
  txtEntry->setTextMargins(0, 0, open && (col == ColCode || col == ColReturned) ? side : 0, 0);
  // QRect::right() is the last pixel inside the box, hence the + 1. For a box at 100, 80 wide and
  // 20 high, right() is 179 and the button covers 160 to 179.
  cmdEntry->setGeometry(box.right() - side + 1, box.top(), side, box.height());
  cmdUp->setGeometry(box.right() - side + 1, box.top(), side, box.height() / 2);
  // Down takes what Up leaves, so an odd height has no gap: 21 pixels split into 10 and 11.
  cmdDown->setGeometry(box.right() - side + 1, box.top() + box.height() / 2, side, box.height() - box.height() / 2);
  // The buttons share their parent with the entry box and overlap it, so they have to be raised to
  // stay on top.
  for (QWidget* button :
       {static_cast<QWidget*>(cmdEntry), static_cast<QWidget*>(cmdUp), static_cast<QWidget*>(cmdDown)})
    button->raise();
}

bool frmReturn::eventFilter(QObject* watched, QEvent* event) {
  // The box is moved and shown by the editor, so the buttons follow its events. The event is only
  // observed and still reaches the box.
  if (watched == txtEntry) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
      placeSideControls();
  }
  return QDialog::eventFilter(watched, event);
}

void frmReturn::cmdClearRow_Click() {
  const int row = flexMSEntry->row();
  // Checked here as well as in refreshButtons, because the Delete key comes straight to this
  // method without passing the button.
  if (row < 1 || IsRowEmpty(row)) return;
  if (!confirmed("Are you sure to delete the item?", this)) return;
  clearRow(row);
  // The box is separate from the cell, so clearing the row does not empty it.
  editor_->setText(QString());
  showTotal();
  refreshButtons();
  flexMSEntry->setCol(ColCode);
  editor_->EnterCell();
}

void frmReturn::cmdPosted_Click() {
  frmListPosted list(context_, patient_, mode_.supplies, patientId_.trimmed(), this);
  ui::ModalRunner::exec(list);
}

// Carries the quantities but not the credit shown in the grid. Incomplete rows are left out
// silently, which is why mayPostWithIncompleteRows asks about them first.
std::vector<ReturnLine> frmReturn::completeLines() const {
  std::vector<ReturnLine> lines;
  for (int row = 1; row <= kDataRows; ++row)
    if (IsRowComplete(row))
      lines.push_back({cell(row, ColSlip).trimmed(), cell(row, ColCode).trimmed(), cell(row, ColDescription),
                       Money::leading(cell(row, ColIssued)), Money::leading(cell(row, ColReturned))});
  return lines;
}

bool frmReturn::mayPostWithIncompleteRows() {
  for (int row = 1; row <= kDataRows; ++row) {
    // Picks out rows that hold an item but are not complete. Blank rows raise no question.
    const bool described = !cell(row, ColIssued).isEmpty() && !cell(row, ColDescription).isEmpty() &&
                           !cell(row, ColCode).isEmpty() && !cell(row, ColSlip).isEmpty();
    if (!described || IsRowComplete(row)) continue;
    if (ui::MsgBox::show("Row  " + QString::number(row) +
                             " can't be saved. Please enter the quantity to be returned. Do you want to enter the "
                             "quantity now?",
                         ui::Buttons::YesNo, ui::Icon::Critical, "Confirmation", this) == ui::Answer::Yes) {
      // Yes puts the cursor on the missing quantity and stops the post. No goes on to the next
      // such row, so each one gets its own question.
      flexMSEntry->setRow(row);
      flexMSEntry->setCol(ColReturned);
      flexMSEntry->setFocus();
      return false;
    }
  }
  return true;
}

ReturnStay frmReturn::stay() const {
  return {patient_.HospNum, patient_.IDNum, patient_.RoomID, patient_.AttendingDoctor1,
          patient_.isVisit() ? QStringLiteral("O") : QStringLiteral("I")};
}

void frmReturn::cmdPost_Click() {
  if (!loaded_ || !HasCompleteRows()) return;
  // The gates run before anything is written, and each one that refuses ends the post with the
  // rows intact: closed account, signature, then the supervisor's approval where the hospital's
  // setting asks for it.
  if (IsAccountClosed(context_, patient_, this)) return;
  const std::optional<Signature> signature = ValidationLoop(context_, ValidationAction::ReturnMedicines, this, 1);
  if (!signature) return;
  ReturnSigners signers{*signature, std::nullopt};
  if (context_.Hospital.IsAllowSupervisorCodeForCancellationOfCharges) {
    signers.approval = SupervisorValidationLoop(context_, ValidationAction::ApproveReturns, this);
    if (!signers.approval) return;
  }
  if (!mayPostWithIncompleteRows()) return;
  const std::vector<ReturnLine> lines = completeLines();
  if (lines.empty()) return;
  // Disabled during the save so that a second click cannot start another. After a failure
  // refreshButtons enables it again, as the lines are still there.
  cmdPost->setEnabled(false);
  QString memo;
  // The lines are written inside RunSave's transaction, so they are posted together or not at all.
  // A ReturnRefused is shown in its own words as a warning; other errors take the general message.
  const bool posted = RunSave(
      context_.connection(), this, [&] { memo = PostReturnLines(context_, mode_, stay(), lines, signers); },
      [this](const std::exception& error) {
        if (dynamic_cast<const ReturnRefused*>(&error))
          notify(QString::fromStdString(error.what()), this, ui::Icon::Warning);
        else
          ShowUnexpectedError(ErrorDescription(error), this);
      });
  if (!posted) {
    refreshButtons();
    return;
  }
  // Emptied before the slip is shown, so nothing can post the same lines again.
  Form_Load();
  // The memo and the signers are locals, so they survive the reload that has just emptied the
  // window.
  if (!context_.Parameters.NoDirectReturnSupplies()) printSlip(memo, signers);
}

// The values go to the report by position, so their order must not change on its own. The
// patient's details come from patient_, which Form_Load has just loaded again.
void frmReturn::printSlip(const QString& memo, const ReturnSigners& signers) {
  OpenReport(
      context_, ReportPath("CMSlip.rpt"),
      {patient_.PatientName.trimmed(), patient_.IDNum.trimmed(), patient_.Room.trimmed(), patient_.HospNum.trimmed(),
       QStringLiteral("INITIAL"), signers.encoderName().trimmed(), signers.signature.userId, memo,
       context_.Hospital.Company, context_.Hospital.Address1, signers.remarks()});
  ShowReport(context_, "Reprint Credit Memo Slip", ReportOptions().asMedicationSheet());
}

bool frmReturn::hasUnsavedEntries() const {
  for (int row = 1; row <= kDataRows; ++row)
    if (!IsRowEmpty(row)) return true;
  return false;
}

void frmReturn::keyPressEvent(QKeyEvent* event) {
  // QDialog would answer Escape by calling reject itself, without putting the focus back when
  // closing is declined.
  if (event->key() == Qt::Key_Escape) {
    leaveByEscape();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Escape, in the grid's box too, runs Close; kept open, the keys go on where
// she left them, the box with what she typed.
void frmReturn::leaveByEscape() {
  // A QPointer, because the focused widget may be destroyed while the close runs; it then reads as
  // null.
  const QPointer<QWidget> left = QApplication::focusWidget();
  cmdClose->click();
  // Still visible means the close was declined. The ancestor test keeps the focus from going to a
  // widget outside this window.
  if (isVisible() && left && isAncestorOf(left)) left->setFocus(Qt::OtherFocusReason);
}

}  // namespace returns
