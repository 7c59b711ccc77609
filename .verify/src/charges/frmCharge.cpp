/*
 * Runs the window where charges are keyed for the chart's patient, beside a list of charges
 * already posted. The constructor builds the widgets, then describes the grid's columns and hooks
 * to a shared entry editor, which calls back here as cells open and are entered. A department is
 * checked here, an item goes to lookup_, and quantity and price go to quantityPrice_, which is
 * also handed the meal step. The held patient feeds the pricing queries and the fund figures, so
 * it must be set before the fund is read. Hospital settings and system parameters decide which
 * cells open and when a row is complete.
 */
#include "frmCharge.h"

#include "ChargeRows.h"
#include "ChargeWindowParts.h"
#include "ChartPatient.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "PatientStatus.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "db/Connection.h"
#include "db/Money.h"
#include "frmMeals.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"
#include "ui/TextFit.h"
#include "ui/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace charges {

using db::Money;
using ui::EnterResult;

namespace {

// Light red: package rows, and package prices written in it so they cannot be read.
const QColor kPackageColour(0xFF, 0xC0, 0xC0);
// The editor opens on columns 0 to 6; the rest are the program's.
constexpr int kEntryColumns = ColAmount + 1;

}  // namespace

// The order matters: the widgets come first because the editor takes the grid and entry box, and
// the editor comes before lookup_ and quantityPrice_, which are built on it. The patient is taken
// before Form_Load, which reads that patient's fund.
frmCharge::frmCharge(StationContext& context, const WindowArgs& args, QWidget* parent)
    : QWidget(parent), context_(context) {
  // Checked before any widget is made, so nothing below has to cope with a missing patient at
  // opening.
  if (!args.patient) throw std::logic_error("The post-charges window needs the chart's patient.");
  setObjectName("frmCharge");
  setWindowTitle("Post Charges");
  buildWindow();

  ui::EntryTable table;
  table.keys = ui::GridKeys::UpDownOnly;
  for (int col = 0; col < kEntryColumns; ++col) table.columns << ui::EntryColumn(0, ui::EntryColumn::NoRule);
  table.columns[ColNumber] = ui::EntryColumn(0, ui::EntryColumn::Exempt);
  table.columns[ColDept] = ui::EntryColumn(3);
  table.columns[ColCode] = ui::EntryColumn(8);
  table.columns[ColDescription] = ui::EntryColumn(35, ui::EntryColumn::Exempt);
  table.columns[ColQuantity] = ui::EntryColumn(0, ui::EntryColumn::DigitsOnly | ui::EntryColumn::Decimals);
  table.columns[ColUnitPrice] = ui::EntryColumn(0, ui::EntryColumn::DigitsOnly | ui::EntryColumn::Decimals);
  table.columns[ColAmount] = ui::EntryColumn(0, ui::EntryColumn::Exempt);
  table.columns[ColDept].onEnter = [this](int row) { return departmentEntered(row); };
  // lookup_ and quantityPrice_ do not exist yet at this point. The lambdas reach them through this
  // object when a cell is entered, by which time the constructor has set them.
  table.columns[ColCode].onEnter = [this](int row) { return lookup_->LookUpItem(row); };
  table.columns[ColQuantity].onEnter = [this](int row) { return quantityPrice_->QuantityEntered(row); };
  table.columns[ColUnitPrice].onEnter = [this](int row) { return quantityPrice_->UnitPriceEntered(row); };
  table.codeColumn = ColCode;

  ui::EntryHooks hooks;
  hooks.rowComplete = [this](int row) { return IsChargeRowComplete(row); };
  hooks.cellOpens = [this](int row, int col) { return cellOpens(row, col); };
  hooks.lastColumn = [this](int row, int col) { return isLastEditableColumn(row, col); };
  hooks.enteringCell = [this](int row, int) { enteringCell(row); };
  hooks.failed = [this](const std::exception& e) { ShowUnexpectedError(ErrorDescription(e), this); };

  ChargeVariant variant;
  // These callbacks read patient_ at the time of the call, so opening the window again for another
  // patient needs no new lookup.
  variant.idNum = [this] { return patient_.IDNum; };
  variant.room = [this] { return patient_.Room; };
  variant.isDepartmentListed = [this](const QString& dept) { return IsDepartmentListed(dept); };
  variant.isDuplicateItem = [this](const QString& code) { return IsDuplicateItem(code); };
  variant.isCompanyAccount = [this](const QString& id) { return IsCompanyAccount(id); };
  variant.isHMOByRadiology = [this](const QString& id) { return IsHMOByRadiology(id); };
  variant.holdsMeal = [this](int row) { return carriesMeal(row); };

  LayoutEntryGrid();
  editor_ = std::make_unique<ui::EntryGridEditor>(mshflexEntry, txtEntry, nullptr, table, hooks, this);
  lookup_ = std::make_unique<ChargeLookup>(context_, *editor_, variant, this);
  QuantityPricePolicy quantityPolicy;
  quantityPolicy.carriesMeal = [this](int row) { return carriesMeal(row); };
  quantityPrice_ = std::make_unique<ChargeQuantityPrice>(
      context_, *editor_, this, [this](int row) { mealStep(row); }, std::move(quantityPolicy));
  takeArgs(args);
  Form_Load();
  // Set last, so the takeArgs call above does not read the fund a moment before Form_Load reads
  // it.
  loaded_ = true;
}

frmCharge::~frmCharge() = default;

void frmCharge::buildWindow() {
  auto* layout = new QVBoxLayout(this);

  QGridLayout* header = MakeHeader(this, {{&txtPno, "txtPno", "Hospital No."},
                                          {&txtId, "txtId", "Admission No."},
                                          {&txtPatient, "txtPatient", "Patient"},
                                          {&txtRoom, "txtRoom", "Room"},
                                          {&txtAge, "txtAge", "Age"},
                                          {&txtSex, "txtSex", "Sex"},
                                          {&txtDob, "txtDob", "Birth Date"},
                                          {&txtStatus, "txtStatus", "Civil Status"},
                                          {&txtDateAdmitted, "txtDateAdmitted", "Admitted"},
                                          {&txtDateDischarged, "txtDateDischarged", "Discharged"},
                                          {&txtBloodType, "txtBloodType", "Blood Type"},
                                          {&txtAdiet, "txtAdiet", "Diet"},
                                          {&txtDiagnosis, "txtDiagnosis", "Diagnosis"},
                                          {&txtDoctor1, "txtDoctor1", "Admitting Doctor"},
                                          {&txtDoctor2, "txtDoctor2", "Attending Doctor"},
                                          {&txtDoctor3, "txtDoctor3", "Attending Doctor"}});
  layout->addLayout(header);

  auto* middle = new QHBoxLayout;
  middle->addWidget(MakeDepartmentCodes(this, lvwDepartments, lblDeptCode), 1);
  middle->addWidget(MakeEntryGrid(this, mshflexEntry, txtEntry), 4);
  layout->addLayout(middle, 3);

  auto* lower = new QHBoxLayout;
  lower->addWidget(MakePostedList(this, mshflexList, txtMessage), 4);

  auto* side = new QVBoxLayout;
  fraStat = new QGroupBox("Stat Patient", this);
  fraStat->setObjectName("fraStat");
  auto* statLayout = new QHBoxLayout(fraStat);
  const char* stat[] = {"YES", "NO"};
  for (int s = 0; s < 2; ++s) {
    optStat[s] = new QRadioButton(stat[s], fraStat);
    optStat[s]->setObjectName(QStringLiteral("optStat(%1)").arg(s));
    statLayout->addWidget(optStat[s]);
  }
  // setChecked does not emit clicked, so opening on NO does not run optStat_Click or touch any
  // row.
  optStat[1]->setChecked(true);
  side->addWidget(fraStat);
  const char* options[] = {"Re&print", "Rev&oke"};
  for (int o = 0; o < 2; ++o) {
    cmdOption[o] = new QPushButton(options[o], this);
    cmdOption[o]->setObjectName(QStringLiteral("cmdOption(%1)").arg(o));
    // Both start disabled; mshflexList_Click enables them according to the row chosen.
    cmdOption[o]->setEnabled(false);
    side->addWidget(cmdOption[o]);
  }
  cmdCDF = new QPushButton("CDF", this);
  cmdCDF->setObjectName("cmdCDF");
  side->addWidget(cmdCDF);
  side->addStretch();
  lower->addLayout(side, 1);
  layout->addLayout(lower, 2);

  MakePackageGrids(this, mshflexPackageItems, mshflexCancelPackageItems);

  lblNote = new QLabel(
      "Note:  To revoke charges, click on the list of charges entered.Use the Arrow Keys to choose and then press the "
      "Enter Key or Double Click the Charges..",
      this);
  lblNote->setObjectName("lblNote");
  lblNote->setWordWrap(true);
  layout->addWidget(lblNote);

  auto* buttons = new QHBoxLayout;
  const char* captions[] = {"&Save", "&View DR Packages", "E&xit", "&Refresh", "&Delete", "&Ignore All"};
  for (int b = 0; b < 6; ++b) {
    Command1[b] = new QPushButton(captions[b], this);
    Command1[b]->setObjectName(QStringLiteral("Command1(%1)").arg(b));
    buttons->addWidget(Command1[b]);
  }
  layout->addLayout(buttons);

  connectGuarded(mshflexList, &ui::FlexGrid::click, this, [this] { mshflexList_Click(); });
  connectGuarded(mshflexList, &ui::FlexGrid::dblClick, this, [this] { mshflexList_DblClick(); });
  // The index is captured by value because the loop variable is gone by the time a button is
  // clicked.
  for (int b = 0; b < 6; ++b)
    connectGuarded(Command1[b], &QPushButton::clicked, this, [this, b] { Command1_Click(b); });
  for (int o = 0; o < 2; ++o)
    connectGuarded(cmdOption[o], &QPushButton::clicked, this, [this, o] { cmdOption_Click(o); });
  for (int s = 0; s < 2; ++s) connectGuarded(optStat[s], &QRadioButton::clicked, this, [this, s] { optStat_Click(s); });
  connectGuarded(cmdCDF, &QPushButton::clicked, this, [this] { cmdCDF_Click(); });
}

// Serves both the first opening and later ones. Arguments without a patient leave the held patient
// in place, though the fund is still read again once the window is loaded.
void frmCharge::takeArgs(const WindowArgs& args) {
  if (args.patient) patient_ = *args.patient;
  // Collects the line edits at any depth under the window, so the entry box has to be taken out by
  // hand. A line edit added to the window later would be passed along as a header box too, unless
  // it is removed here as well.
  QList<QLineEdit*> header = findChildren<QLineEdit*>();
  header.removeOne(txtEntry);
  TakeChartOpening(*this, header, *lvwDepartments, *lblDeptCode, args);
  // Opened again for a patient: the fund is that patient's.
  if (loaded_) LoadFund();
}

QString frmCharge::heldStay() const { return patient_.IDNum; }

QString frmCharge::heldPatientName() const { return patient_.PatientName; }

bool frmCharge::hasKeyedLines() const { return ChargeGridHasEntries(*mshflexEntry); }

// Leaves out the heading row: a grid of 5 rows answers 4.
int frmCharge::entryRows() const { return mshflexEntry->rows() - 1; }

// ---- loading and layout -------------------------------------------------------------

void frmCharge::Form_Load() {
  txtEntry->clear();
  LoadHospitalInfo(context_);
  // The editor exists by now, so this layout also calls its EnterCell, which the constructor's
  // earlier layout had to skip.
  LayoutEntryGrid();
  // Only a load waits for the list to be read; emptying the grid leaves it as it stands.
  mshflexList->setEnabled(false);
  LoadFund();
  LoadMealDoctorsFlag();
}

// A fund that cannot be read leaves the button off; the charges can still be keyed.
void frmCharge::LoadFund() {
  // Turned off before the read, so a failure cannot leave it enabled from an earlier patient.
  cmdCDF->setEnabled(false);
  try {
    // Read into a local and copied to cdf_ only on success; a failure keeps the earlier figures,
    // which the disabled button does not show.
    CdfFigures figures;
    const bool hasBalance = ComputeCDF(context_, patient_.IDNum.trimmed(), patient_.HospNum.trimmed(), figures);
    cdf_ = figures;
    // Any balance other than 0 enables the button, so an overdrawn fund of -200.00 can be viewed
    // as well.
    cmdCDF->setEnabled(hasBalance);
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), this);
  }
}

void frmCharge::cmdCDF_Click() {
  // Shows the figures kept by the last successful LoadFund; a click does not query the database.
  frmCdfViewing viewer(cdf_, this);
  ui::ModalRunner::exec(viewer);
}

// ---- stat patients and doctors' meals -----------------------------------------------

void frmCharge::optStat_Click(int Index) {
  // Index 0 is YES and 1 is NO. The completeness rule is passed in so that the helper judges rows
  // as the editor does.
  ApplyStatPatient(*mshflexEntry, Index == 0, mealDoctors_, [this](int row) { return IsChargeRowComplete(row); });
}

// The department must be exactly "DR": "dr" or "DR " carries no meal. While mealDoctors_ is false,
// no line does.
bool frmCharge::carriesMeal(int row) const { return mealDoctors_ && mshflexEntry->textMatrix(row, ColDept) == "DR"; }

// A "DR" line's meal: the dialog opens with the line's meal, OK replaces it,
// and the amount carries the meal once.
void frmCharge::mealStep(int row) {
  if (!carriesMeal(row)) return;
  frmMeals meals(this);
  meals.setProcedure(mshflexEntry->textMatrix(row, ColDescription));
  meals.setRemarks(mshflexEntry->textMatrix(row, ColMealRemarks));
  // Text that does not read strictly as money opens the dialog with a zero amount instead of
  // failing.
  meals.setAmount(Money::strict(mshflexEntry->textMatrix(row, ColMarkUp)).value_or(Money()));
  bool confirmed = false;
  // The handler writes to the local flag by reference, which holds because the dialog is a local
  // too and is gone before the method returns. Only this signal sets the flag, so closing the
  // dialog any other way counts as no change.
  connect(&meals, &frmMeals::mealConfirmed, this, [&](const Money& amount, const QString& remarks) {
    setMealAmount(amount);
    setMealRemarks(remarks);
    confirmed = true;
  });
  // Either answer leaves the line as typed and the entry goes on to the next
  // row: the keys typed ahead of the dialog were meant for it.
  ui::ModalRunner::exec(meals, [](int) { return true; });
  if (confirmed) {
    mshflexEntry->setTextMatrix(row, ColMarkUp, mealAmount_.text());
    mshflexEntry->setTextMatrix(row, ColMealRemarks, mealRemarks_);
  }
  // Runs after a cancel as well, since the line may already hold a meal from an earlier entry that
  // its amount still has to include.
  AddMealAmount(*mshflexEntry, row);
}

// Meals stay off when the settings table has no row and when the query fails. The failure is not
// shown, so keying goes on without the meal step.
void frmCharge::LoadMealDoctorsFlag() {
  try {
    const db::Recordset r = context_.connection().open("Select ORDRMealDoctors from STATION..tbNursing_Settings");
    mealDoctors_ = !r.eof() && r.field("ORDRMealDoctors").toBool();
  } catch (const std::exception&) {
    mealDoctors_ = false;
  }
}

void frmCharge::LayoutEntryGrid() {
  LayOutChargeGrid(context_, *mshflexEntry, ChargeColumnCount, true);
  // The constructor lays the grid out once before the editor is made, hence the test.
  if (editor_) editor_->EnterCell();
}

// ---- the editor's rules ---------------------------------------------------------------

bool frmCharge::priceEditable(int row) const {
  const QString dept = mshflexEntry->textMatrix(row, ColDept);
  // Any one of the three grounds is enough. The department lookup stands last, so "MD" lines and
  // hospitals that allow editing are answered without it.
  return dept == "MD" || context_.Hospital.isAllowEditAmount || IsRevenueDrCrP(context_, dept);
}

// The list is rebuilt for each row because the price rule depends on that row's department: an
// "MD" row keeps its price open, while a row with a fixed price has that column exempted.
void frmCharge::enteringCell(int row) {
  QList<int> exempt{ColDescription, ColAmount};
  if (!priceEditable(row)) exempt << ColUnitPrice;
  editor_->setExemptColumns(exempt);
}

bool frmCharge::IsExemptColumn(int Col) const { return editor_->ExcemptCol(Col); }

void frmCharge::PlaceEntryEditor(int Col, int Row) { editor_->PutTextBox(Col, Row); }

// The box opens on a row's cells in order: department, then item, then the rest;
// never on package rows when they are excluded, and the price only where it may change.
bool frmCharge::cellOpens(int row, int col) const {
  if (context_.Parameters.NoPackageItemExclude() && IsPackageRow(row)) return false;
  // Row 1 answers for the whole grid: if the first line came from a package, no cell opens on any
  // row, so other charges cannot be added beside it.
  if (context_.Parameters.DontMixPackages() && mshflexEntry->rows() > 1 && IsPackageRow(1)) return false;
  if (col > ColDept && mshflexEntry->textMatrix(row, ColDept).isEmpty()) return false;
  // With a department but no description yet, the item code opens while quantity and price stay
  // shut.
  if (col > ColDescription && mshflexEntry->textMatrix(row, ColDescription).isEmpty()) return false;
  // Uses the same test as enteringCell, so the cells that open and the columns that are exempt
  // agree. Change the rule in priceEditable, not here.
  if (col == ColUnitPrice && !priceEditable(row)) return false;
  return true;
}

// Tells the editor which column ends a row. With amounts hidden it is the quantity, even where the
// price may be changed. With amounts shown and no general editing, an "MD" row ends on the unit
// price and an ordinary row on the quantity.
bool frmCharge::isLastEditableColumn(int row, int col) const {
  if (!context_.Hospital.IsShowAmount) return col == ColQuantity;
  if (context_.Hospital.isAllowEditAmount) return col == ColUnitPrice;
  const QString dept = mshflexEntry->textMatrix(row, ColDept);
  const bool doctor = dept == "MD" || IsRevenueDrCrP(context_, dept);
  return doctor ? col == ColUnitPrice : col == ColQuantity;
}

EnterResult frmCharge::departmentEntered(int row) {
  const QString old = mshflexEntry->textMatrix(row, ColDept);
  const QString typed = editor_->text();
  // Written before the check, with the former code kept so a refusal can put it back. The cell
  // takes the text as typed, while the list is searched with it trimmed.
  mshflexEntry->setTextMatrix(row, ColDept, typed);
  if (!IsDepartmentListed(typed.trimmed())) {
    ui::MsgBox::show("Department code does not exist. Please refer to the list of department codes.", ui::Buttons::Ok,
                     ui::Icon::Information, "Notification!", this);
    mshflexEntry->setTextMatrix(row, ColDept, old);
    return EnterResult::Stop;
  }
  // Gets the former code because the cell already holds the new one. A refusal stops the entry on
  // this cell.
  if (!ConfirmDepartmentChange(*mshflexEntry, *txtEntry, row, old, this)) return EnterResult::Stop;
  return EnterResult::Proceed;
}

// Decides in stages whether a row may count as a finished charge. The four keyed cells are
// required in every case; what is asked of the amount then depends on the settings. The
// stat-patient step uses this same rule, so a change here reaches beyond the editor.
bool frmCharge::IsChargeRowComplete(int Row) const {
  const auto text = [&](int col) { return mshflexEntry->textMatrix(Row, col); };
  const bool keyed = !text(ColUnitPrice).isEmpty() && !text(ColQuantity).isEmpty() && !text(ColCode).isEmpty() &&
                     !text(ColDept).isEmpty();
  // For a procedure with zero amounts allowed, the keyed cells decide alone and the amount is not
  // looked at.
  if (context_.Hospital.IsAllowZeroAmountForORProcedures && IsProcedureSection(context_, text(ColCode).trimmed()))
    return keyed;
  if (!keyed) return false;
  const bool shown = context_.Hospital.IsShowAmount;
  const QString amountText = text(ColAmount);
  const Money amount = Money::leading(amountText);
  const bool joq = context_.Hospital.ClientName == "JOQ";
  // True when amounts are hidden, or when the amount is shown and is zero. An empty amount is not
  // a zero: it fails here and again in the last test, so the row stays incomplete.
  const bool zeroAmountOk = !shown || (!amountText.isEmpty() && amount.isZero());
  // With amounts shown, a price of 50.00 and an amount of 0.00 passes here. A price of 0.00 with
  // that amount falls through to the last line and fails, except for the one client whose rule
  // follows, where the price is not asked about.
  if (!joq && Money::leading(text(ColUnitPrice)) > Money() && zeroAmountOk) return true;
  if (joq && zeroAmountOk) return true;
  // Reached with amounts hidden, this answers true, so there the four keyed cells are enough. With
  // amounts shown, only an amount above zero passes.
  return !shown || (!amountText.isEmpty() && amount > Money());
}

void frmCharge::AddRowIfComplete(int Row) { editor_->AddRow(Row); }

bool frmCharge::IsDepartmentListed(const QString& Code) const {
  return IsChargeDepartmentListed(*lvwDepartments, Code);
}

void frmCharge::DeleteEntryRow(int Row) { editor_->DeleteRow(Row); }

bool frmCharge::IsDuplicateItem(const QString& Code) const { return IsDuplicateChargeItem(*mshflexEntry, Code); }

// The package column is the sole mark of a package row; the colour is only painted from it.
bool frmCharge::IsPackageRow(int Row) const { return !mshflexEntry->textMatrix(Row, ColPackage).isEmpty(); }

void frmCharge::ColourPackageRows() {
  for (int row = 1; row < mshflexEntry->rows(); ++row) {
    if (!IsPackageRow(row)) continue;
    mshflexEntry->setRowBackColor(row, kPackageColour);
  }
  // Comes after the backgrounds are set, because the prices vanish only against a background of
  // the same colour.
  if (context_.Parameters.HidePackageItemPrice()) HidePackagePrices();
}

// Only the text colour changes. The cells keep their values, so code that reads the price or
// amount still gets them.
void frmCharge::HidePackagePrices() {
  for (int row = 1; row < mshflexEntry->rows(); ++row) {
    if (!IsPackageRow(row)) continue;
    mshflexEntry->setCellForeColor(row, ColUnitPrice, kPackageColour);
    mshflexEntry->setCellForeColor(row, ColAmount, kPackageColour);
  }
}

bool frmCharge::HasZeroAmountRow() const { return HasZeroAmountChargeRow(*mshflexEntry); }

bool frmCharge::RowHasEntries(int Row) const { return ChargeRowHasEntries(*mshflexEntry, Row); }

// ---- pricing queries -------------------------------------------------------------------

// A failing query answers False: the patient is then priced as a personal account.
bool frmCharge::IsCompanyAccount(const QString& IDNum) const {
  try {
    // The leading :: is needed: without it the name would find this member, which takes no
    // context.
    return ::IsCompanyAccount(context_, IDNum);
  } catch (const std::exception&) {
    return false;
  }
}

bool frmCharge::IsHMOByRadiology(const QString& IDNum) const {
  try {
    const db::Recordset r = context_.connection().call("RADIOLOGY..Radiology_CheckIfHMO", {IDNum.trimmed()});
    // No row answers false, as does any class other than exactly "P".
    return !r.eof() && r.text("Class") == "P";
  } catch (const std::exception&) {
    return false;
  }
}

// ---- the posted list ----------------------------------------------------------------------

// Only a posted line can be reprinted; revoking is not offered here yet.
void frmCharge::mshflexList_Click() {
  const int row = mshflexList->row();
  // Row 0 is the heading, and a row counts as a posted line only when its column 6 holds more than
  // blanks. The list is disabled by Form_Load, and while it is, no row counts.
  const bool line = mshflexList->isEnabled() && row >= 1 && row < mshflexList->rows() &&
                    !mshflexList->textMatrix(row, 6).trimmed().isEmpty();
  // Reprinting also needs the hospital's charge-slip setting. Both buttons are set on each click,
  // so choosing a blank row turns them off again.
  cmdOption[0]->setEnabled(line && context_.Hospital.IsPrintChargeSlip);
  cmdOption[1]->setEnabled(line);
}

}  // namespace charges
