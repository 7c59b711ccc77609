/*
 * Lets a user pick a charge package from a list and maintain the items in it. Form_Load fills the
 * first tab; a double-click copies the chosen row into the labels of the second tab and reads that
 * package's items into the entry grid. Add Item then unlocks the grid, where a cell editor calls
 * back for the department, code and quantity, and the department decides whether a code is looked
 * up as stock or as a service. Saving sends the complete rows under the ID held in the labels and
 * runs Form_Load again, which closes the second tab until the next double-click.
 */
#include "frmBuildPackage.h"

#include "CommonServices.h"
#include "PackageModel.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "StockLookups.h"
#include "components/CodeSearch.h"
#include "components/DrugList.h"
#include "components/DrugLookup.h"
#include "db/Connection.h"
#include "db/Money.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace charges {

using ui::EnterResult;
using ui::Icon;

namespace {

// Headings for the row number and the cells a user sees. The location and kind columns have none:
// ResetEntryGrid makes room for them with setCols and hides them with width 0.
const QString kPackageFormat = QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity|");
constexpr int kPackageQuantityWidthTwips = 1000;
// One column without a heading, the package ID, the description, eight rates and the status make
// twelve, which puts the status at index 11. The headings and the double-click handler both depend
// on this order.
constexpr int kPackageColumns = 12;
constexpr int kPackageStatusColumn = 11;

// The look-up's refusals: OK only, no icon, the application's title.
void say(const QString& text, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, Icon::None, QString(), parent);
}

// Turns a component that the context does not hold into an exception with its name in the message,
// so the look-ups below never dereference an empty pointer.
template <class Component>
Component& packageComponent(const std::unique_ptr<Component>& held, const char* name) {
  if (!held) throw std::logic_error(std::string("The ") + name + " component is not available.");
  return *held;
}

}  // namespace

frmBuildPackage::frmBuildPackage(StationContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      context_(context) {
  setObjectName("frmBuildPackage");
  setWindowTitle("Package Entry");
  buildWindow();

  // The rules are appended in grid order, row number first, because the callbacks below are
  // attached by column index. A rule added in the middle would shift ColDept, ColCode and
  // ColQuantity onto the wrong entries.
  ui::EntryTable table;
  table.blankBeforeRowNumber = false;
  table.columns << ui::EntryColumn(0, ui::EntryColumn::Exempt) << ui::EntryColumn(3, ui::EntryColumn::KeyColumn)
                << ui::EntryColumn(8, ui::EntryColumn::KeyColumn) << ui::EntryColumn(35, ui::EntryColumn::Exempt)
                << ui::EntryColumn(
                       0, ui::EntryColumn::DigitsOnly | ui::EntryColumn::Decimals | ui::EntryColumn::KeyColumn);
  table.columns[ColDept].onEnter = [this](int row) { return departmentEntered(row); };
  table.columns[ColCode].onEnter = [this](int row) { return lookUpItem(row); };
  table.columns[ColQuantity].onEnter = [this](int row) { return quantityEntered(row); };
  table.codeColumn = ColCode;
  ui::EntryHooks hooks;
  hooks.failed = [this](const std::exception& e) { ShowUnexpectedError(ErrorDescription(e), this); };
  // The grid gets its columns before the editor is built on it. ResetEntryGrid therefore runs once
  // without an editor, which is why it tests editor_ before placing the text box.
  ResetEntryGrid();
  editor_ = std::make_unique<ui::EntryGridEditor>(mshflexEntry, txtEntry, nullptr, table, hooks, this);
  // Nothing can be keyed until addItem enables the grid and shows the box. Opening another package
  // returns to this locked state.
  mshflexEntry->setEnabled(false);
  txtEntry->setEnabled(false);
  txtEntry->hide();
}

frmBuildPackage::~frmBuildPackage() = default;

void frmBuildPackage::buildWindow() {
  auto* layout = new QVBoxLayout(this);
  tabPackage = new QTabWidget(this);
  tabPackage->setObjectName("tabPackage");
  layout->addWidget(tabPackage);

  auto* list = new QWidget(tabPackage);
  auto* listLayout = new QVBoxLayout(list);
  auto* revenue = new QGridLayout;
  const char* captions[] = {"Revenue Name", "", "", "Revenue Code"};
  for (int i = 0; i < 4; ++i) {
    lblPackage[i] = new QLabel(captions[i], list);
    lblPackage[i]->setObjectName(QStringLiteral("lblPackage(%1)").arg(i));
  }
  // The label indexes do not follow the screen: 0 and 3 are the captions, 1 holds the revenue name
  // and 2 the revenue code, so 3 is placed before 2.
  revenue->addWidget(lblPackage[0], 0, 0);
  revenue->addWidget(lblPackage[1], 0, 1);
  revenue->addWidget(lblPackage[3], 1, 0);
  revenue->addWidget(lblPackage[2], 1, 1);
  revenue->setColumnStretch(1, 1);
  listLayout->addLayout(revenue);
  mshflexPackage = new ui::FlexGrid(list);
  mshflexPackage->setObjectName("mshflexPackage");
  listLayout->addWidget(mshflexPackage, 1);
  tabPackage->addTab(list, "List of Packages");

  auto* details = new QWidget(tabPackage);
  auto* detailsLayout = new QVBoxLayout(details);
  auto* header = new QGridLayout;
  const char* names[] = {"Package ID", "Description", "Rate A", "Rate B", "Rate C",
                         "Rate D",     "Rate E",      "Rate F", "Rate G", "Rate H"};
  // Labels 0 to 9 are captions and 10 to 19 the values beside them. The first two take a line
  // each, the rates four to a line: for i = 7, Rate F, line is 2 + 5 / 4 = 3 and place is (5 % 4)
  // * 2 = 2, with its value in column 3. The ID and description values span seven columns, which
  // leaves column 8 for the check box.
  for (int i = 0; i < 10; ++i) {
    lblDetails[i] = new QLabel(names[i], details);
    lblDetails[10 + i] = new QLabel(details);
    lblDetails[10 + i]->setFrameShape(QFrame::StyledPanel);
    const int line = i < 2 ? i : 2 + (i - 2) / 4;
    const int place = i < 2 ? 0 : ((i - 2) % 4) * 2;
    header->addWidget(lblDetails[i], line, place);
    header->addWidget(lblDetails[10 + i], line, place + 1, 1, i < 2 ? 7 : 1);
  }
  for (int i = 0; i < 20; ++i) lblDetails[i]->setObjectName(QStringLiteral("lblDetails(%1)").arg(i));
  chkActive = new QCheckBox("Actives", details);
  chkActive->setObjectName("chkActive");
  // The box only displays the package's status. Ignoring the mouse and refusing focus keeps a user
  // from changing it, without the grey look of a disabled box.
  chkActive->setAttribute(Qt::WA_TransparentForMouseEvents);
  chkActive->setFocusPolicy(Qt::NoFocus);
  header->addWidget(chkActive, 0, 8);
  detailsLayout->addLayout(header);

  auto* middle = new QHBoxLayout;
  fraDept = new QGroupBox("Department Codes", details);
  fraDept->setObjectName("fraDept");
  auto* deptLayout = new QVBoxLayout(fraDept);
  for (int i = 0; i < kDepartmentLabels; ++i) {
    lblDepartment[i] = new QLabel(fraDept);
    lblDepartment[i]->setObjectName(QStringLiteral("lblDepartment(%1)").arg(i));
    deptLayout->addWidget(lblDepartment[i]);
  }
  deptLayout->addStretch();
  middle->addWidget(fraDept, 1);
  // The editor floats over the grid: both share one container.
  auto* entry = new QWidget(details);
  auto* entryLayout = new QVBoxLayout(entry);
  entryLayout->setContentsMargins(0, 0, 0, 0);
  mshflexEntry = new ui::FlexGrid(entry);
  mshflexEntry->setObjectName("mshflexEntry");
  entryLayout->addWidget(mshflexEntry);
  // The text box is a child of the container but not of its layout, so it can be moved over a
  // cell. Its height is taken from the grid's row so that it covers the cell.
  txtEntry = new QLineEdit(entry);
  txtEntry->setObjectName("txtEntry");
  txtEntry->setFixedHeight(ui::twipsToPixels(mshflexEntry->rowHeight(0)));
  middle->addWidget(entry, 3);
  detailsLayout->addLayout(middle, 1);

  auto* buttons = new QHBoxLayout;
  const char* options[] = {"Add Item", "Update/Save", "Remove Item", "Exit"};
  buttons->addStretch();
  for (int i = 0; i < 4; ++i) {
    cmdItemOption[i] = new QPushButton(options[i], details);
    cmdItemOption[i]->setObjectName(QStringLiteral("cmdItemOption(%1)").arg(i));
    // In a dialog, Enter can press an auto-default button. Turning that off keeps the Enter key
    // for the cell editor.
    cmdItemOption[i]->setAutoDefault(false);
    buttons->addWidget(cmdItemOption[i]);
    connectGuarded(cmdItemOption[i], &QPushButton::clicked, this, [this, i] { cmdItemOption_Click(i); });
  }
  detailsLayout->addLayout(buttons);
  tabPackage->addTab(details, "Details");
  setFixedSize(900, 600);

  connectGuarded(mshflexPackage, &ui::FlexGrid::dblClick, this, [this] { mshflexPackage_DblClick(); });
}

QString frmBuildPackage::cell(int row, int col) const { return mshflexEntry->textMatrix(row, col); }
void frmBuildPackage::setCell(int row, int col, const QString& text) { mshflexEntry->setTextMatrix(row, col, text); }
// Values are put into the labels with a leading blank for looks. Trimming here keeps that blank
// out of the package ID and description sent to the database.
QString frmBuildPackage::detail(int index) const { return lblDetails[index]->text().trimmed(); }

// ---- the package list ------------------------------------------------------------------

void frmBuildPackage::Form_Load() {
  // Runs for the first load and again after each successful save. The details tab is shut first,
  // so items can be reached only through a fresh double-click on the list just read. The
  // constructor does not call it, so the list has no packages until it has run.
  tabPackage->setCurrentIndex(0);
  tabPackage->setTabEnabled(1, false);
  db::Connection& connection = context_.connection();
  const db::Recordset revenue = connection.open(
      "Select RevenueID,ItemName from Build_File..tbCoRevenueCode where dractive=? and recordstatus=? and IsPackage=1",
      {"y", "A"});
  if (!revenue.isEmpty()) {
    lblPackage[1]->setText(" " + revenue.text("ItemName"));
    lblPackage[2]->setText(" " + revenue.text("RevenueID"));
  }
  const db::Recordset packages = connection.call("Station..sp_DR_List_Packages");
  // With no packages the grid is disabled, and the double-click handler checks for that, so the
  // blank row left by FormatPackageGrid cannot be opened as a package.
  mshflexPackage->setEnabled(!packages.isEmpty());
  FormatPackageGrid();
  if (!packages.isEmpty()) ui::fillGrid(*mshflexPackage, packages);
}

// Leaves the headings and one blank row, and must run before the grid is filled because it clears
// the contents. Columns 1 to 10 match value labels 10 to 19 one for one, so reordering the
// headings means reordering those captions too.
void frmBuildPackage::FormatPackageGrid() {
  mshflexPackage->clear();
  mshflexPackage->setCols(kPackageColumns);
  mshflexPackage->setRows(2);
  mshflexPackage->setHeaders({"", "Package ID", "Description", "Rate A", "Rate B", "Rate C", "Rate D", "Rate E",
                              "Rate F", "Rate G", "Rate H", "Status"});
  mshflexPackage->setColWidth(0, 200);
  mshflexPackage->setColWidth(1, 1200);
  mshflexPackage->setColWidth(2, 2500);
  for (int col = 3; col < kPackageColumns; ++col) mshflexPackage->setColWidth(col, 1200);
}

void frmBuildPackage::mshflexPackage_DblClick() {
  const int r = mshflexPackage->row();
  if (!mshflexPackage->isEnabled() || r < mshflexPackage->fixedRows()) return;
  // Column 1 + k goes to label 10 + k: k = 2 copies column 3, Rate A, to label 12. The labels have
  // to be filled before the items are read, since detail(10) supplies the package ID for that
  // call.
  for (int k = 0; k < 10; ++k) lblDetails[10 + k]->setText(" " + mshflexPackage->textMatrix(r, 1 + k));
  chkActive->setChecked(mshflexPackage->textMatrix(r, kPackageStatusColumn) == "A");
  tabPackage->setTabEnabled(1, true);
  tabPackage->setCurrentIndex(1);

  const db::Recordset items = context_.connection().call("Build_file..sp_Get_Package_Items", {"DR", detail(10)});
  mshflexEntry->setEnabled(false);
  ResetEntryGrid();
  txtEntry->setEnabled(false);
  txtEntry->hide();
  if (!items.isEmpty()) {
    // The fields are laid out from ColDept through ColKind, so the procedure's field order has to
    // match the grid's. Column 0 lies outside that range, hence the separate numbering afterwards.
    ui::fillGrid(*mshflexEntry, items, ui::GridColumnMap::sequential(ColDept, ColKind));
    numberRows();
  }
  LoadDepartmentCodes();
}

// ---- the buttons ----------------------------------------------------------------------

void frmBuildPackage::cmdItemOption_Click(int Index) {
  switch (Index) {
    case 0: addItem(); break;
    case 1: saveItems(); break;
    case 2: removeItem(); break;
    default: reject();
  }
}

// Unlocks the grid and puts the editor on an empty or unfinished last row. If row 3 is the last
// and complete, AddRow is called for it and the row count is read again to find the new last row;
// if row 3 is incomplete, it is used as it is, so blank rows do not pile up.
void frmBuildPackage::addItem() {
  mshflexEntry->setCol(ColDept);
  mshflexEntry->setEnabled(true);
  txtEntry->setEnabled(true);
  txtEntry->show();
  const int last = mshflexEntry->rows() - 1;
  if (CompleteRow(last)) AddRow(last);
  mshflexEntry->setRow(mshflexEntry->rows() - 1);
  PutTextBox(mshflexEntry->col(), mshflexEntry->row());
  txtEntry->setFocus();
}

void frmBuildPackage::saveItems() {
  // Only row 1 decides whether there is anything to save. Later incomplete rows are passed over
  // without a message: with rows 1 and 3 complete and row 2 not, two rows are sent.
  if (!CompleteRow(1)) {
    ui::MsgBox::show("Can't Save a blank item!! Enter a package item first.", ui::Buttons::Ok, Icon::Warning, QString(),
                     this);
    return;
  }
  QList<PackageItemRow> rows;
  for (int row = 1; row < mshflexEntry->rows(); ++row) {
    if (!CompleteRow(row)) continue;
    rows << PackageItemRow{cell(row, ColDept),     cell(row, ColCode),     cell(row, ColDescription),
                           cell(row, ColQuantity), cell(row, ColLocation), cell(row, ColKind)};
  }
  try {
    // The rows go over in a single call together with the ID and description from the labels. Keep
    // it a single call, because the handler below counts on a failure having stored nothing.
    SavePackageItems(context_, detail(10), detail(11), rows);
  } catch (const std::exception& e) {
    // Nothing was written: the package keeps its items, the grid its rows.
    ShowUnexpectedError(ErrorDescription(e), this);
    return;
  }
  ui::MsgBox::show("Package Item(s) successfully saved!", ui::Buttons::Ok, Icon::Information, "Notification", this);
  Form_Load();
}

void frmBuildPackage::removeItem() {
  const int r = mshflexEntry->row();
  if (!QualifiedRow(r)) {
    ui::MsgBox::show("Row cannot be deleted because there are no entries yet.", ui::Buttons::Ok, Icon::Information,
                     "MESSAGE", this);
    return;
  }
  // No is the default answer, so a stray Enter does not delete a row.
  if (ui::MsgBox::show("Are you sure to delete the item?", ui::Buttons::YesNo, Icon::Question, "MESSAGE", this,
                       ui::Answer::No) == ui::Answer::Yes) {
    // The grid keeps its heading and at least one item row. With more than two rows the chosen one
    // is removed and the box is reloaded from the cell now current, so it does not go on holding
    // the deleted text. With exactly two, the cells from ColDept on are blanked instead, hidden
    // ones included.
    if (mshflexEntry->rows() > 2) {
      mshflexEntry->removeItem(r);
      editor_->setText(mshflexEntry->text());
    } else {
      txtEntry->clear();
      for (int col = ColDept; col < mshflexEntry->cols(); ++col) setCell(r, col, QString());
    }
  }
  numberRows();
}

void frmBuildPackage::numberRows() {
  for (int row = 1; row < mshflexEntry->rows(); ++row) setCell(row, 0, QString::number(row));
}

// ---- the item grid ---------------------------------------------------------------------

void frmBuildPackage::ResetEntryGrid() {
  // Empties the item grid down to one numbered blank row. The headings must be set before the
  // widths, because the description heading's text is measured, and setCols must follow the format
  // string to add the two hidden columns.
  txtEntry->clear();
  mshflexEntry->clear();
  mshflexEntry->setFormatString(kPackageFormat);
  mshflexEntry->setCols(kItemColumns);
  mshflexEntry->setRows(2);
  setCell(1, 0, QStringLiteral("1"));
  // The description header's own width sets the narrow columns.
  const int descriptionWidth = ui::pixelsToTwips(
      QFontMetrics(mshflexEntry->font()).horizontalAdvance(mshflexEntry->textMatrix(0, ColDescription)));
  // Later widths are computed from earlier ones, so the order counts. A heading 1500 twips wide
  // gives column 0 a width of 1500 / 3 + 50 = 550 and the two code columns 2 * 550 - 300 = 800;
  // the description gets 4 * 1000 + 1200 = 5200 from the quantity width.
  mshflexEntry->setColWidth(ColQuantity, kPackageQuantityWidthTwips);
  mshflexEntry->setColWidth(0, descriptionWidth / 3 + 50);
  mshflexEntry->setColWidth(ColDept, 2 * mshflexEntry->colWidth(0) - 300);
  mshflexEntry->setColWidth(ColCode, 2 * mshflexEntry->colWidth(0) - 300);
  mshflexEntry->setColWidth(ColDescription, 4 * mshflexEntry->colWidth(ColQuantity) + 1200);
  mshflexEntry->setColWidth(ColLocation, 0);
  mshflexEntry->setColWidth(ColKind, 0);
  mshflexEntry->setRow(1);
  mshflexEntry->setCol(ColDept);
  if (editor_) PutTextBox(ColDept, 1);
}

void frmBuildPackage::LoadDepartmentCodes() {
  const db::Recordset codes = context_.connection().call("Station..sp_DR_Package_ChargingCodes");
  // Nine labels: departments past the ninth can neither be shown nor keyed.
  int i = 0;
  for (const auto& row : codes.rows()) {
    if (i >= kDepartmentLabels) break;
    // CheckDepartment reads the code back from the first two characters of this text, so the code
    // has to stay at the front. A row with LB and Laboratory shows as LB - Laboratory and matches
    // LB.
    lblDepartment[i++]->setText(row.at(0).toString() + " - " + row.at(1).toString().trimmed());
  }
}

// These forwarders use editor_ without a test and may be called only once the constructor has
// created it.
void frmBuildPackage::PutTextBox(int Col, int Row) { editor_->PutTextBox(Col, Row); }
bool frmBuildPackage::ExcemptCol(int Col) const { return editor_->ExcemptCol(Col); }
bool frmBuildPackage::CompleteRow(int Row) const { return editor_->CompleteRow(Row); }
void frmBuildPackage::AddRow(int Row) { editor_->AddRow(Row); }
void frmBuildPackage::DeleteRow(int Row) { editor_->DeleteRow(Row); }
bool frmBuildPackage::QualifiedRow(int Row) const { return editor_->QualifiedRow(Row); }

// The labels double as the list of valid departments, so this works only after
// LoadDepartmentCodes. The comparison is exact and case-sensitive, and blank labels are skipped.
bool frmBuildPackage::CheckDepartment(const QString& Dept) const {
  if (Dept.trimmed().isEmpty()) return false;
  for (const QLabel* label : lblDepartment)
    if (!label->text().isEmpty() && Dept == label->text().left(2)) return true;
  return false;
}

// Returns true when another row already has this code under the current row's department. The same
// code under a different department is no duplicate, and the current row is skipped so that
// entering its own code again is accepted.
bool frmBuildPackage::Check_Code(const QString& Code) const {
  const int current = mshflexEntry->row();
  const QString dept = cell(current, ColDept).trimmed();
  for (int row = 1; row < mshflexEntry->rows() - 1; ++row) {
    if (row == current) continue;
    if (cell(row, ColDept).trimmed() == dept && cell(row, ColCode).trimmed() == Code.trimmed()) return true;
  }
  return false;
}

EnterResult frmBuildPackage::departmentEntered(int row) {
  // The text is stored before it is checked, so a refused code stays visible in the row. That is
  // why lookUpItem tests the department again and does not rely on this check.
  setCell(row, ColDept, editor_->text());
  if (CheckDepartment(editor_->text().trimmed())) return EnterResult::Proceed;
  say("Department Code Not Exist!!!", this);
  return EnterResult::Stop;
}

EnterResult frmBuildPackage::quantityEntered(int row) {
  // The cell is written only after both tests pass, so a refused quantity leaves the earlier one
  // in the grid while the editor stays on the cell.
  if (const std::optional<QString> refusal = QuantityColumnRefusal(editor_->text())) {
    say(*refusal, this);
    return EnterResult::Stop;
  }
  if (db::Money::leading(editor_->text()) <= db::Money()) {
    say("Quantity should be greater than Zero!", this);
    return EnterResult::Stop;
  }
  setCell(row, ColQuantity, editor_->text());
  return EnterResult::Proceed;
}

EnterResult frmBuildPackage::lookUpItem(int row) {
  const QString dept = cell(row, ColDept);
  // Without a valid department nothing is looked up and the code is not kept.
  if (!CheckDepartment(dept)) return EnterResult::Proceed;
  // A department with a stock location is searched in that location's items; one without is
  // treated as a service department.
  if (const std::optional<QString> location = GetRevenueLocation(context_, dept.trimmed()))
    return stockItem(row, *location);
  return serviceItem(row, dept);
}

EnterResult frmBuildPackage::stockItem(int row, const QString& stockLocation) {
  components::DrugRecord& drug = packageComponent(context_.DrugLookup, "drug lookup").Drug;
  // The list and the search work on this local copy, while the row and the inventory type below
  // use the location passed in.
  QString location = stockLocation;
  // Text that does not begin with an amount above zero is not taken as an item code: the pick list
  // opens and its result replaces the text before the search.
  if (db::Money::leading(editor_->text()) <= db::Money())
    editor_->setText(packageComponent(context_.ItemPickList, "item list").ShowList(editor_->box(), false, location));
  if (!drug.SearchDrug(editor_->text(), location)) {
    say("Code Not Exists!", this);
    return EnterResult::Stop;
  }
  // The box takes the code from the record found, so the duplicate test compares stored codes and
  // not whatever was typed.
  editor_->setText(drug.DrugCode);
  if (Check_Code(editor_->text())) {
    say("Can't charge the same Medicine/Supply !", this);
    setCell(row, ColDescription, QString());
    return EnterResult::Stop;
  }
  setCell(row, ColCode, drug.DrugCode);
  setCell(row, ColDescription, drug.DrugName);
  // One is only a starting value: looking the item up again keeps a quantity already keyed.
  if (cell(row, ColQuantity).isEmpty()) setCell(row, ColQuantity, "1");
  setCell(row, ColLocation, stockLocation);
  // Inventory type C is stored as kind CS and every other type as PH.
  setCell(row, ColKind, GetInventoryType(context_, stockLocation) == "C" ? "CS" : "PH");
  return EnterResult::Proceed;
}

EnterResult frmBuildPackage::serviceItem(int row, const QString& dept) {
  components::CodeSearch& search = packageComponent(context_.CodeSearch, "code search");
  // SearchListing has no department argument. It is set on the search component beforehand, and
  // since that component belongs to the station context, it has to be set anew before each search.
  search.OtherSectionID = dept.trimmed();
  // A search without a result stops here, before any cell of the row is changed.
  if (!search.SearchListing(editor_->text().trimmed(), components::ListOtherRevenue)) return EnterResult::Stop;
  editor_->setText(search.OtherRevenueRecord.ResultCode);
  if (Check_Code(editor_->text())) {
    say("Can't charge the same Service !", this);
    return EnterResult::Stop;
  }
  setCell(row, ColCode, search.OtherRevenueRecord.ResultCode);
  setCell(row, ColDescription, search.OtherRevenueRecord.OtherRevenue);
  if (cell(row, ColQuantity).isEmpty()) setCell(row, ColQuantity, "1");
  return EnterResult::Proceed;
}

}  // namespace charges
