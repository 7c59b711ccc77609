/*
 * Posts late charges to a patient's stay, lists the charges already posted, and can reverse one or
 * print its slip again. Picking a patient loads header_, which the save, the list, the reversal
 * and the slips all read in place of the boxes on screen. Keyed lines pass through the cell
 * editor, whose callbacks hand codes to the look-up and figures to the quantity and price rules. A
 * save runs its checks, asks for a signature and posts; only then does it clear the grid, print,
 * read the list again and put back lines that were not posted.
 */
#include "frmRecievable.h"

#include "ChargeLookup.h"
#include "ChargeQuantityPrice.h"
#include "ChargeRevoke.h"
#include "ChargeRows.h"
#include "ChargeSaveSteps.h"
#include "ChargeSlipReport.h"
#include "ChargeWindowParts.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "PackagePicker.h"
#include "StationContext.h"
#include "ValidationLoop.h"
#include "frmSearchRecievable.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"
#include "ui/TextFit.h"
#include "ui/Twips.h"
#include "ui/ChildWindows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace charges {

using ui::EnterResult;

namespace {

// Both counts are the last column's index plus one, so they follow the column constants.
constexpr int kReceivableColumnCount = ColDosage + 1;
// The editor opens on columns 0 to 6; the rest are the program's.
constexpr int kReceivableEntryColumns = ColAmount + 1;

}  // namespace

// The build order matters: the widgets come first, then rows_, which refers to two of them, then
// the laid-out grid, then the editor, and last the look-up and price helpers that work on the
// editor. Form_Load closes the sequence because it uses rows_ and the editor.
frmRecievable::frmRecievable(StationContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName("frmRecievable");
  setWindowTitle("Receivable Update");
  buildWindow();
  rows_ = std::make_unique<ReceivableRows>(context_, *mshflexEntry, *lvwDepartments);

  ui::EntryTable table;
  table.keys = ui::GridKeys::NoLeftRight;
  // Every editable column gets a plain rule first so that the assignments below can address them
  // by index. Column 0 keeps the plain one.
  for (int col = 0; col < kReceivableEntryColumns; ++col) table.columns << ui::EntryColumn(0, ui::EntryColumn::NoRule);
  table.columns[ColDept] =
      ui::EntryColumn(3, ui::EntryColumn::NoRule, "Type the Charging Code..(See Department Codes for the list)");
  table.columns[ColCode] = ui::EntryColumn(
      8, ui::EntryColumn::NoRule, "Type the Service Code or First letters of Service Name then Press the <Enter> Key");
  table.columns[ColDescription] = ui::EntryColumn(35, ui::EntryColumn::Exempt);
  table.columns[ColQuantity] =
      ui::EntryColumn(0, ui::EntryColumn::DigitsOnly | ui::EntryColumn::Decimals, "Type how many quantity to charge.");
  table.columns[ColAmount] =
      ui::EntryColumn(0, ui::EntryColumn::DigitsOnly | ui::EntryColumn::Decimals, "Type the total amount to charge.");
  // The unit price has no hint of its own: the one shown before stays.
  table.columns[ColUnitPrice] = ui::EntryColumn(0, ui::EntryColumn::KeepsHint);
  table.columns[ColDept].onEnter = [this](int row) { return departmentEntered(row); };
  // The helper does not exist yet at this point. The callback captures the window and reads
  // lookup_ when it is called, by which time the constructor has filled it; the same holds for
  // quantityPrice_.
  table.columns[ColCode].onEnter = [this](int row) { return lookup_->LookUpItem(row); };
  table.columns[ColQuantity].onEnter = [this](int row) { return quantityPrice_->QuantityEntered(row); };
  table.columns[ColUnitPrice].onEnter = [this](int row) { return quantityPrice_->UnitPriceEntered(row); };
  table.columns[ColAmount].onEnter = [this](int row) { return quantityPrice_->AmountEntered(row); };
  table.codeColumn = ColCode;

  ui::EntryHooks hooks;
  // The row helper installs its hooks first. The three set afterwards are the window's own and
  // would replace any of the same name.
  rows_->installHooks(hooks);
  hooks.cellOpens = [this](int row, int col) { return cellOpens(row, col); };
  hooks.lastColumn = [this](int, int col) { return isLastEditableColumn(col); };
  hooks.failed = [this](const std::exception& e) { ShowUnexpectedError(ErrorDescription(e), this); };

  layoutEntryGrid();
  editor_ = std::make_unique<ui::EntryGridEditor>(mshflexEntry, txtEntry, lblMessage, table, hooks, this);
  ChargeVariant variant = ChargeVariant::Receivable();
  // These read header_ on every call, so the look-up follows the patient loaded at that moment.
  // Copying the numbers here would tie it to the empty header of a new window.
  variant.idNum = [this] { return header_.txtId; };
  variant.room = [this] { return header_.txtRoom; };
  variant.isDepartmentListed = [this](const QString& dept) { return rows_->IsListedDepartment(dept); };
  variant.isDuplicateItem = [this](const QString& code) { return rows_->IsDuplicateReceivableItem(code); };
  lookup_ = std::make_unique<ChargeLookup>(context_, *editor_, std::move(variant), this);
  quantityPrice_ =
      std::make_unique<ChargeQuantityPrice>(context_, *editor_, this, nullptr, QuantityPricePolicy::Receivable());
  Form_Load();
}

frmRecievable::~frmRecievable() = default;

// The question appears only when lines have been keyed; an empty grid closes at once.
bool frmRecievable::askToClose() { return !hasKeyedLines() || ui::mayDropUnsavedEntries(this); }

void frmRecievable::closeEvent(QCloseEvent* event) {
  if (!closeAgreed()) {
    // Ignoring the event keeps the window and its keyed lines open.
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void frmRecievable::buildWindow() {
  auto* layout = new QVBoxLayout(this);
  // The addresses of the box pointers are passed so that MakeHeader can create each box and store
  // it in its member. The boxes only display the stay, which the other methods read from header_.
  layout->addLayout(MakeHeader(this, {{&txtPatient, "txtPatient", "Patient Name"},
                                      {&txtPno, "txtPno", "Hospital#"},
                                      {&txtId, "txtId", "Admission#"},
                                      {&txtRoom, "txtRoom", "Room #"},
                                      {&txtAge, "txtAge", "Age"},
                                      {&txtSex, "txtSex", "Sex"},
                                      {&txtDob, "txtDob", "Birthdate"},
                                      {&txtStatus, "txtStatus", "Status"},
                                      {&txtBloodType, "txtBloodType", "B.T."},
                                      {&txtAdiet, "txtAdiet", "Diet"},
                                      {&txtDateAdmitted, "txtDateAdmitted", "ADM. Date"},
                                      {&txtDateDischarged, "txtDateDischarged", "DCR. Date"},
                                      {&txtDoctor1, "txtDoctor1", "Admitting Dr.:"},
                                      {&txtDoctor2, "txtDoctor2", "Attending Dr.:"},
                                      {&txtDoctor3, "txtDoctor3", "Attending Dr.:"},
                                      {&txtDiagnosis, "txtDiagnosis", "Diag."}}));

  // The department list beside the grid, the hint under the Reprint and Revoke
  // buttons: a 1366x768 screen shows the whole window, its buttons included.
  auto* middle = new QHBoxLayout;
  middle->addWidget(MakeDepartmentCodes(this, lvwDepartments, lblDeptCode), 1);
  middle->addWidget(MakeEntryGrid(this, mshflexEntry, txtEntry), 4);
  layout->addLayout(middle, 3);

  auto* lower = new QHBoxLayout;
  lower->addWidget(MakePostedList(this, mshflexList, txtMessage), 4);
  QVBoxLayout* side = MakeListOptions(this, cmdOption);
  side->addWidget(MakeMessageFrame(this, lblMessage));
  lower->addLayout(side, 1);
  layout->addLayout(lower, 2);

  MakePackageGrids(this, mshflexPackageItems, mshflexCancelPackageItems);

  lblNote = new QLabel(
      "Note:  To revoke charges, click on the list of charges entered.Use the Arrow Keys to choose and then press the "
      "Enter Key or double-click the item.",
      this);
  lblNote->setObjectName("lblNote");
  lblNote->setWordWrap(true);
  layout->addWidget(lblNote);

  auto* buttons = new QHBoxLayout;
  const char* captions[] = {"&Save", "&View DR PACKAGES", "E&xit", "Search Pa&tient", "&Delete", "&Refresh"};
  for (int b = 0; b < 6; ++b) {
    Command1[b] = new QPushButton(captions[b], this);
    Command1[b]->setObjectName(QStringLiteral("Command1(%1)").arg(b));
    buttons->addWidget(Command1[b]);
  }
  // Stays off until LoadReceivablePatient finds a loaded stay, so nothing can be saved without a
  // patient.
  Command1[0]->setEnabled(false);
  layout->addLayout(buttons);

  // The index is captured by value and has to agree with both the captions above and the cases in
  // Command1_Click.
  for (int b = 0; b < 6; ++b)
    connectGuarded(Command1[b], &QPushButton::clicked, this, [this, b] { Command1_Click(b); });
  connectGuarded(cmdOption[0], &QPushButton::clicked, this, [this] { ReprintSelectedSlip(); });
  connectGuarded(cmdOption[1], &QPushButton::clicked, this, [this] { RevokeSelectedLine(); });
  connectGuarded(mshflexList, &ui::FlexGrid::click, this, [this] { mshflexList_Click(); });
  connectGuarded(mshflexList, &ui::FlexGrid::dblClick, this, [this] { RevokeSelectedLine(); });
}

// ---- loading and layout -------------------------------------------------------------

// The loaded patient's pick and values stay until the next pick, so a slip
// printed after a save still names the membership and account.
void frmRecievable::Form_Load() {
  // Runs at the end of the constructor and again after each posting, to bring back an empty grid
  // and a fresh department list.
  txtEntry->clear();
  LoadHospitalInfo(context_);
  layoutEntryGrid();
  rows_->LoadReceivableDepartments();
}

void frmRecievable::layoutEntryGrid() {
  LayOutChargeGrid(context_, *mshflexEntry, kReceivableColumnCount, false);
  // The first call comes from the constructor before the editor exists. On later calls the editor
  // is placed again, because the grid beneath it has been laid out anew.
  if (editor_) editor_->EnterCell();
  // While the list is disabled, RevokeSelectedLine does nothing.
  mshflexList->setEnabled(false);
}

// ---- the editor's rules ---------------------------------------------------------------

// The item needs a department, the figures a described item.
bool frmRecievable::cellOpens(int row, int col) const {
  // With an empty department only the columns up to ColDept open. Once it is filled the code can
  // be entered, but the quantity stays shut until a description is there.
  if (col > ColDept && mshflexEntry->textMatrix(row, ColDept).isEmpty()) return false;
  if (col > ColDescription && mshflexEntry->textMatrix(row, ColDescription).isEmpty()) return false;
  return true;
}

bool frmRecievable::isLastEditableColumn(int col) const {
  // Both settings are needed for the amount to be the last stop. If amounts are shown but may not
  // be edited, the row ends at the quantity.
  const bool amountTyped = context_.Hospital.IsShowAmount && context_.Hospital.isAllowEditAmount;
  return col == (amountTyped ? ColAmount : ColQuantity);
}

QList<int> frmRecievable::DepartmentExemptColumns(const QString& dept, bool allowEditAmount) {
  // The setting is tested first and outranks the department: with it on, MD also skips the unit
  // price and types the amount. With it off, MD keeps the unit price open, and other departments
  // key only the quantity after the code.
  if (allowEditAmount) return {ColDescription, ColUnitPrice};
  if (dept == "MD") return {ColDescription, ColAmount};
  return {ColDescription, ColUnitPrice, ColAmount};
}

// An unlisted code puts the old one back, so a row never holds a department it may not charge.
EnterResult frmRecievable::departmentEntered(int row) {
  const QString old = mshflexEntry->textMatrix(row, ColDept);
  const QString typed = editor_->text();
  if (!rows_->IsListedDepartment(typed.trimmed())) {
    ui::MsgBox::show("Department code does not exist.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    editor_->setText(old);
    return EnterResult::Stop;
  }
  // The new code is in the cell before the user is asked, so the old one is passed along
  // separately.
  mshflexEntry->setTextMatrix(row, ColDept, typed);
  if (!ConfirmDepartmentChange(*mshflexEntry, *txtEntry, row, old, this)) return EnterResult::Stop;
  // The exemptions are set on the editor and not on a row, so they are worked out again each time
  // a department is accepted.
  editor_->setExemptColumns(
      DepartmentExemptColumns(mshflexEntry->textMatrix(row, ColDept).trimmed(), context_.Hospital.isAllowEditAmount));
  return EnterResult::Proceed;
}

// ---- buttons -------------------------------------------------------------------------------

void frmRecievable::Command1_Click(int Index) {
  // The numbers are the positions in the caption list of buildWindow, so a button moved there
  // needs its case moved here.
  switch (Index) {
    case 0: saveLateCharges(); break;
    case 1: viewPackages(); break;
    case 2: ui::closeWindow(*this); break;
    case 3: searchPatient(); break;
    case 4: deleteCurrentRow(); break;
    case 5: ListPostedCharges(); break;
    default: break;
  }
}

// ---- the late-charge save ------------------------------------------------------------

bool frmRecievable::HasDuplicateReceivableRows() const { return HasDuplicateChargeRows(*mshflexEntry); }

bool frmRecievable::HasZeroAmountRow() const { return HasZeroAmountChargeRow(*mshflexEntry); }

bool frmRecievable::HasPackageRow() const { return HasPackageChargeRow(*mshflexEntry); }

void frmRecievable::saveLateCharges() {
  // The row checks come before the signature, so nobody signs for a grid that cannot be saved.
  // Failing a check or giving no signature ends here with nothing posted.
  if (!ChargeSaveChecksPass(context_, *mshflexEntry, *txtEntry, "Can't Save a Blank Charge! Enter a Charge first.",
                            this))
    return;
  const std::optional<Signature> signer = ValidationLoop(context_, ValidationAction::PostLateCharges, this);
  if (!signer) return;
  postLateCharges(*signer);
}

// The stay is the window's own loaded one, whatever its header boxes show: its
// type from the admission number, no requesting doctor, the server date of each row.
PostingHeader frmRecievable::postingHeader() const {
  return {header_.txtPno, header_.txtId, header_.txtRoom, "DR", ChargeLookup::PatientTypeOf(header_.txtId), " ",
          QString()};
}

// Every check before the first write and one transaction for the posting and
// the late-charge marks, so a failure leaves the grid for another try.
void frmRecievable::postLateCharges(const Signature& signer) {
  PostingPolicy policy;
  policy.formats = SlipFormats::ChargeSlipOnly;
  policy.serverDatePerRow = true;
  policy.clearsLateCharges = true;
  // The rows are copied out of the grid now because it is cleared after the posting, and
  // KeepUnpostedRows still needs them at the end.
  const std::vector<ChargeRow> rows =
      ReadChargeRows(*mshflexEntry, [this](int row) { return rows_->IsReceivableRowComplete(row); });
  const std::optional<PostingResult> posted = PostCheckedRows(
      context_, rows, policy, [this] { return postingHeader(); }, signer.userId, this);
  // No result means no posting, so the grid is left untouched.
  if (!posted) return;
  // The charges are already stored from here on. Each follow-up step is guarded separately, so a
  // failed reset or print does not keep the list from being read or the unposted rows from being
  // put back.
  RunGuarded(this, [this] {
    mshflexEntry->clear();
    Form_Load();
  });
  txtEntry->setFocus();
  if (context_.Hospital.IsPrintChargeSlip)
    RunGuarded(this, [&] {
      ChargeSlipPrint print{QString(), QString(), "Print ChargeSlip"};
      // A slip printed after a save goes straight to the preprinted form; only a reprint asks
      // which paper to use.
      print.form = SlipForm::Preprinted;
      PrintChargeSlip(
          context_,
          slipValues(posted->slipNumber, context_.ServerDate, signer.userName, signer.userId, "ORIGINAL COPY"),
          posted->printLines, print, this);
    });
  RunGuarded(this, [this] { ListPostedCharges(); });
  // Has to follow the reset above, which would otherwise wipe the rows it puts back.
  KeepUnpostedRows(*mshflexEntry, rows, this);
  // Sent last and only after a successful posting, when the window already shows its new state.
  emit chargesPosted();
}

// No check before the picker; the editor lands on the last row's department.
void frmRecievable::viewPackages() {
  OpenPackagePicker(context_, header_.txtId, *mshflexEntry, *mshflexPackageItems, this);
  // The row count is read after the picker has closed, since the picker works on this grid and may
  // have changed it.
  mshflexEntry->setRow(mshflexEntry->rows() - 1);
  mshflexEntry->setCol(ColDept);
  editor_->EnterCell();
}

void frmRecievable::deleteCurrentRow() { DeleteChargeGridRow(*editor_, mshflexEntry->row(), this); }

// ---- the posted list -----------------------------------------------------------------

void frmRecievable::ListPostedCharges() {
  // Lists the charges of the loaded stay. The two option buttons go along so that the fill can set
  // them to suit the result.
  FillPostedList(context_, *mshflexList, *txtMessage, cmdOption, header_.txtPno, header_.txtId);
}

// The stay is the window's own, as the save's; the list is read again after a reversal.
void frmRecievable::RevokeSelectedLine() {
  if (!mshflexList->isEnabled()) return;
  RevokePolicy policy = ReceivableRevokePolicy();
  // The policy is given the buttons so that they change only once the reversal's own checks have
  // passed.
  policy.gatesPassed = RevokeButtonsOnceGatesPass(cmdOption);
  // A reversal that was refused or abandoned returns false, and the list is then left as it is.
  if (!RevokePostedLine(context_, RevokeStayOf(header_.txtPno, header_.txtId, header_.txtRoom),
                        PostedLineAt(*mshflexList, mshflexList->row()), policy, this))
    return;
  ListPostedCharges();
}

// Always asked, Yes the default; the slip prints the loaded stay's membership, account and admission type.
void frmRecievable::ReprintSelectedSlip() {
  // The setting that controls printing after a save also switches off reprints.
  if (!context_.Hospital.IsPrintChargeSlip) return;
  ChargeSlipPrint print{"Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper", "Confirmation",
                        "Reprint ChargeSlip"};
  print.form = SlipForm::AlwaysAsk;
  ReprintPostedLine(
      context_, *mshflexList,
      [this](const QString& slip, const QDateTime& date, const QString& name, const QString& code,
             const QString& copy) { return slipValues(slip, date, name, code, copy); },
      print, this);
}

// The slip names the loaded stay with its membership, account and admission type.
ChargeSlipValues frmRecievable::slipValues(const QString& slip, const QDateTime& date, const QString& userName,
                                           const QString& userCode, const QString& copy) const {
  // The values are matched by position, so their order must follow the receiving structure. The
  // account name comes from pick_ and the rest from header_, which is why both have to belong to
  // the same stay.
  const ReceivableHeader& h = header_;
  return SlipValuesOfStay({h.txtPatient, h.txtPno, h.txtAge, h.txtSex, h.txtRoom, h.txtId, h.txtDoctor2, h.Membership,
                           pick_.AccountName, h.ADMType},
                          slip, date, userName, userCode, copy);
}

// Nothing takes keys before a patient is loaded: opened without one, the
// window starts in the patient search.
void frmRecievable::searchWhenNoPatient() {
  if (!header_.loaded()) searchPatient();
}

void frmRecievable::searchPatient() {
  // The search window is created on first use and kept, so later searches open the same one.
  if (!search_) search_ = std::make_unique<frmSearchRecievable>(context_, this);
  ui::ModalRunner::exec(*search_);
  // A pick lacking a hospital or an admission number is ignored. MayTakeStay stands last in the
  // condition, so it is consulted only for a complete pick, and a refusal keeps the loaded stay.
  const ReceivablePick picked = search_->pick();
  // Lines priced for the loaded stay never move under another stay's header.
  if (!picked.HospNum.trimmed().isEmpty() && !picked.IDNum.trimmed().isEmpty() &&
      MayTakeStay(*this, picked.IDNum, windowTitle(), this))
    LoadReceivablePatient(picked);
  txtEntry->setFocus();
}

bool frmRecievable::hasKeyedLines() const { return ChargeGridHasEntries(*mshflexEntry); }

void frmRecievable::LoadReceivablePatient(const ReceivablePick& pick) {
  pick_ = pick;
  // The charges:: prefix is required: inside the class the plain name finds this method, which
  // hides the function that reads the stay.
  header_ = charges::LoadReceivablePatient(context_, pick);
  const std::pair<QLineEdit*, QString> boxes[] = {{txtPatient, header_.txtPatient},
                                                  {txtSex, header_.txtSex},
                                                  {txtStatus, header_.txtStatus},
                                                  {txtDob, header_.txtDob},
                                                  {txtDiagnosis, header_.txtDiagnosis},
                                                  {txtAge, header_.txtAge},
                                                  {txtPno, header_.txtPno},
                                                  {txtId, header_.txtId},
                                                  {txtRoom, header_.txtRoom},
                                                  {txtDateAdmitted, header_.txtDateAdmitted},
                                                  {txtDateDischarged, header_.txtDateDischarged},
                                                  {txtDoctor1, header_.txtDoctor1},
                                                  {txtDoctor2, header_.txtDoctor2},
                                                  {txtDoctor3, header_.txtDoctor3},
                                                  {txtBloodType, header_.txtBloodType},
                                                  {txtAdiet, header_.txtAdiet}};
  // The boxes receive text for display only. Changing what is shown here does not change what is
  // posted, listed or printed.
  for (const auto& [box, text] : boxes) ui::showStart(*box, text);
  // The posted lines shown were another patient's.
  mshflexList->clear();
  // Only the heading row remains until Refresh or a posting reads the new patient's charges.
  mshflexList->setRows(1);
  // Reprint and Revoke act on a chosen line, so they stay off until mshflexList_Click turns them
  // on.
  cmdOption[0]->setEnabled(false);
  cmdOption[1]->setEnabled(false);
  Command1[0]->setEnabled(header_.loaded());
}

void frmRecievable::mshflexList_Click() {
  // Reprint follows the printing setting, while Revoke is offered for a clicked line either way.
  // It is also made visible, because enabling alone would not show a hidden button.
  cmdOption[0]->setEnabled(context_.Hospital.IsPrintChargeSlip);
  cmdOption[1]->setEnabled(true);
  cmdOption[1]->setVisible(true);
}

}  // namespace charges
