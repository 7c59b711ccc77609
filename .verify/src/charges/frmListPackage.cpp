/*
 * Lets the user choose a delivery room package, mark its items in or out, and copy the chosen ones
 * into the charge grid behind SourceGrid. A click on a package remembers its code, loads its items
 * and runs the quantity, stock and specimen steps on them. The ItemStatus cell carries the choice
 * from there on: "1" is chosen, "2" is left out, and the picture, the toggle and Accept all go by
 * it. SourceGrid must be set before Accept runs, because the lines are written straight into it.
 */
#include "frmListPackage.h"

#include "ChargeLookup.h"
#include "CommonServices.h"
#include "ExamRequestChecks.h"
#include "HospitalSettings.h"
#include "PackageModel.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "StockLookups.h"
#include "SystemParameters.h"
#include "db/Connection.h"
#include "db/Money.h"
#include "frmSpecimenEntry.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace charges {

using db::Money;
using ui::Icon;

namespace {

const QString kPackageTitle = QStringLiteral("Notification");
const QColor kPickedPackage(255, 0, 0);
constexpr int kItemRowHeightTwips = 280;
// Twips by column index. A width of 0 hides a column, but its cells can still be read and copied.
const int kItemWidths[] = {0, 350, 600, 800, 3500, 400, 800, 0, 0, 1000};

QString trimmedCell(const ui::FlexGrid& grid, int row, int col) { return grid.textMatrix(row, col).trimmed(); }

}  // namespace

frmListPackage::frmListPackage(StationContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context) {
  setObjectName("frmListPackage");
  setWindowTitle("DR Packages");
  chosen_ = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(14, 14);
  leftOut_ = style()->standardIcon(QStyle::SP_DialogCancelButton).pixmap(14, 14);

  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("DELIVERY ROOM PACKAGES", this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  auto* top = new QHBoxLayout;
  top->addWidget(heading, 1);
  imgLegend[2] = new QToolButton(this);
  imgLegend[2]->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  imgLegend[2]->setToolTip("Exit");
  top->addWidget(imgLegend[2]);
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  auto* packages = new QVBoxLayout;
  packages->addWidget(new QLabel("LIST OF PACKAGES", this));
  mshflexPackage = new ui::FlexGrid(this);
  mshflexPackage->setObjectName("mshflexPackage");
  packages->addWidget(mshflexPackage, 1);
  body->addLayout(packages, 2);

  auto* items = new QVBoxLayout;
  for (int i = 1; i <= 2; ++i) {
    lblInfo[i] = new QLabel(this);
    lblInfo[i]->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
    items->addWidget(lblInfo[i]);
  }
  mshflexPackageItems = new ui::FlexGrid(this);
  mshflexPackageItems->setObjectName("mshflexPackageItems");
  items->addWidget(mshflexPackageItems, 1);
  body->addLayout(items, 3);
  layout->addLayout(body, 1);

  auto* bottom = new QGridLayout;
  bottom->addWidget(new QLabel("Guideline:", this), 0, 0);
  bottom->addWidget(new QLabel("Click on the List of Packages to view the details.", this), 0, 1);
  bottom->addWidget(new QLabel("LEGEND:", this), 1, 0);
  const QPixmap legend[] = {chosen_, leftOut_};
  const char* legendText[] = {"Selected Item", "Un-used Item"};
  for (int i = 0; i < 2; ++i) {
    imgLegend[i] = new QToolButton(this);
    imgLegend[i]->setIcon(legend[i]);
    imgLegend[i]->setAutoRaise(true);
    auto* entry = new QHBoxLayout;
    entry->addWidget(imgLegend[i]);
    entry->addWidget(new QLabel(legendText[i], this));
    entry->addStretch();
    bottom->addLayout(entry, 1 + i, 1);
  }
  for (int i = 0; i < 3; ++i) imgLegend[i]->setObjectName(QStringLiteral("imgLegend(%1)").arg(i));
  auto* buttons = new QVBoxLayout;
  const char* captions[] = {"Close", "Accept "};
  for (int i = 0; i < 2; ++i) {
    cmdOption[i] = new QPushButton(captions[i], this);
    cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
    // Keeps Enter from clicking Accept or Close while the focus is in one of the grids.
    cmdOption[i]->setAutoDefault(false);
  }
  buttons->addWidget(cmdOption[1]);
  buttons->addWidget(cmdOption[0]);
  bottom->addLayout(buttons, 0, 2, 3, 1);
  bottom->setColumnStretch(1, 1);
  layout->addLayout(bottom);
  // Accept stays off until a package is clicked, so clickedPackage_ is filled by the time Accept
  // compares and copies it.
  cmdOption[1]->setEnabled(false);
  resize(900, 520);

  connectGuarded(mshflexPackage, &ui::FlexGrid::click, this, [this] { mshflexPackage_Click(); });
  connectGuarded(mshflexPackageItems, &ui::FlexGrid::click, this, [this] { mshflexPackageItems_Click(); });
  for (int i = 0; i < 2; ++i)
    connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
  for (QToolButton* picture : imgLegend) connectGuarded(picture, &QToolButton::clicked, this, [this] { reject(); });
}

void frmListPackage::Form_Load() {
  lblInfo[1]->clear();
  lblInfo[2]->clear();
  mshflexPackage->clear();
  mshflexPackage->setCols(4);
  mshflexPackage->setRows(2);
  const int widths[] = {0, 500, 2500, 0};
  for (int col = 0; col < 4; ++col) mshflexPackage->setColWidth(col, widths[col]);
  mshflexPackage->setTextMatrix(0, PackageID, "Code");
  mshflexPackage->setTextMatrix(0, PackageDescription, "Description");
  const db::Recordset packages = context_.connection().call("STATION..sp_Get_AdmPackages", {kDeliveryRoomPackages});
  if (!packages.isEmpty()) {
    ui::fillGrid(*mshflexPackage, packages);
    mshflexPackage->setEnabled(true);
  } else {
    // With no packages a blank row remains under the headings; disabling the grid keeps it from
    // being clicked.
    mshflexPackage->setEnabled(false);
  }
}

void frmListPackage::mshflexPackage_Click() {
  const int row = mshflexPackage->row();
  // A click on the headings or on a row without a code changes nothing, so the items of the last
  // package stay.
  if (row < mshflexPackage->fixedRows() || trimmedCell(*mshflexPackage, row, PackageID).isEmpty()) return;
  lblInfo[1]->clear();
  lblInfo[2]->clear();
  // Only a starting value: LoadPackageItems below has the last word and may turn Accept off again.
  cmdOption[1]->setEnabled(true);
  mshflexPackage->setUpdatesEnabled(false);
  // Accept copies the items of this package, wherever the list's current row moves later.
  clickedRow_ = row;
  clickedPackage_ = trimmedCell(*mshflexPackage, row, PackageID);
  LoadPackageItems(clickedPackage_);
  lblInfo[1]->setText(mshflexPackage->textMatrix(row, PackageDescription));
  lblInfo[2]->setText("Gross: " + trimmedCell(*mshflexPackage, row, PackageGross));
  const QColor text = palette().color(QPalette::WindowText);
  // Goes over all rows, not just the clicked one, so that the package picked before loses its red
  // and bold.
  for (int r = 0; r < mshflexPackage->rows(); ++r) {
    for (int col = 1; col < mshflexPackage->cols(); ++col) {
      mshflexPackage->setCellForeColor(r, col, r == row ? kPickedPackage : text);
      mshflexPackage->setCellFontBold(r, col, r == row);
    }
  }
  mshflexPackage->setRow(row);
  mshflexPackage->setUpdatesEnabled(true);
}

// Rebuilds the item grid for one package, then walks its rows to settle each status before the
// user sees the result. The walk may open message boxes and specimen dialogs, one row after
// another.
void frmListPackage::LoadPackageItems(const QString& packageID) {
  const SystemParameters& parameters = context_.Parameters;
  ui::FlexGrid& items = *mshflexPackageItems;
  items.hide();
  items.clear();
  items.setCols(ItemColumns);
  items.setRows(2);
  for (int col = 0; col < 10; ++col) items.setColWidth(col, kItemWidths[col]);
  // Either setting takes the pick column away; mshflexPackageItems_Click refuses clicks on the
  // same two, so the statuses stay as this load leaves them.
  if (parameters.AllowExcludePackageItems() || parameters.NoPackageItemExclude()) items.setColWidth(ItemPick, 0);
  if (parameters.HidePackageItemPrice()) items.setColWidth(ItemAmount, 0);
  const char* headings[] = {"Code", "Revenue", "Description", "Qty", "Amt", "Location", "", "DosageID"};
  // The first heading belongs to ItemCode, hence the subtraction. A column added between ItemCode
  // and ItemSpecimen needs its own entry in the array, or the loop reads past its end.
  for (int col = ItemCode; col <= ItemSpecimen; ++col) items.setTextMatrix(0, col, headings[col - ItemCode]);
  items.show();

  const db::Recordset rows =
      context_.connection().call("STATION..sp_Get_ADMPackage_Items", {packageID.trimmed(), kDeliveryRoomPackages});
  if (!rows.isEmpty()) {
    ui::fillGrid(items, rows);
    items.setEnabled(true);
    cmdOption[1]->setEnabled(true);
  } else {
    // Leaves the headings and one blank row, which the loop below skips because it has no code.
    items.setRows(2);
    cmdOption[1]->setEnabled(false);
    items.setEnabled(false);
  }

  items.setUpdatesEnabled(false);
  bool incomplete = false;
  for (int row = 1; row < items.rows(); ++row) {
    if (trimmedCell(items, row, ItemCode).isEmpty()) continue;
    // A line without a quantity cannot be priced: it stays out of the charges.
    if (Money::leading(items.textMatrix(row, ItemQuantity)) <= Money()) items.setTextMatrix(row, ItemStatus, "2");
    if (failsStockCheck(row)) {
      items.setTextMatrix(row, ItemStatus, "2");
      // With this setting a single item short of stock is enough to keep Accept off for the whole
      // package. An item left out only for its missing quantity does not count.
      if (parameters.DontAllowINCPackage()) incomplete = true;
    }
    if (context_.Hospital.DRShowLabSpecimen && items.textMatrix(row, ItemRevenue) == "LB") {
      frmSpecimenEntry specimen(context_, this);
      specimen.setItemID(items.textMatrix(row, ItemCode));
      specimen.LoadData();
      // The user is asked only when there is more than one specimen; otherwise the selection is
      // read below without showing the dialog.
      if (specimen.Morethan1()) ui::ModalRunner::exec(specimen);
      items.setTextMatrix(row, ItemSpecimen, specimen.SelectedSpecimenID);
      // For these rows the dosage cell carries the lab section, and copyItem takes it along to the
      // charge line.
      items.setTextMatrix(row, ItemDosage, GetLabSectionID(context_, items.textMatrix(row, ItemCode)));
    }
    items.setRow(row);
    items.setCol(ItemPick);
    items.setRowHeight(row, kItemRowHeightTwips);
    showPick(row);
  }
  items.setUpdatesEnabled(true);
  if (parameters.DontAllowINCPackage()) cmdOption[1]->setEnabled(!incomplete);
}

// True (after the message) when the stock checks run and the item's location
// holds less than the package's quantity.
bool frmListPackage::failsStockCheck(int row) {
  // Stock is compared only while this setting is on; when it is off, no item counts as short.
  if (!context_.Hospital.AllowZeroOnHand) return false;
  ui::FlexGrid& items = *mshflexPackageItems;
  const std::optional<QString> location = GetRevenueLocation(context_, trimmedCell(items, row, ItemRevenue));
  // Without a location for the revenue code there is no stock figure to compare, so the item
  // passes.
  if (!location) return false;
  const qint64 onHand = GetDrugOnHand(context_, *location, items.textMatrix(row, ItemCode));
  // A quantity equal to the stock still passes: with 5 on hand, 5 is accepted and 6 is refused.
  if (Money::leading(items.textMatrix(row, ItemQuantity)) <= Money::whole(onHand)) return false;
  ui::MsgBox::show("There is no stock left for " + items.textMatrix(row, ItemDescription) +
                       ". The item will not be included in the request.",
                   ui::Buttons::Ok, Icon::Critical, kPackageTitle, this);
  return true;
}

void frmListPackage::showPick(int row) {
  const QString status = trimmedCell(*mshflexPackageItems, row, ItemStatus);
  // A status other than "1" or "2" gets an empty picture, which clears the cell.
  mshflexPackageItems->setCellPicture(row, ItemPick, status == "1" ? chosen_ : status == "2" ? leftOut_ : QPixmap());
}

void frmListPackage::mshflexPackageItems_Click() {
  const SystemParameters& parameters = context_.Parameters;
  if (parameters.AllowExcludePackageItems() || parameters.NoPackageItemExclude()) return;
  ui::FlexGrid& items = *mshflexPackageItems;
  const int row = items.row();
  if (row < items.fixedRows()) return;
  items.setCol(ItemPick);
  if (trimmedCell(items, row, ItemCode).isEmpty()) {
    ui::MsgBox::show("No Items To Select.", ui::Buttons::Ok, Icon::Information, QString(), this);
    return;
  }
  // An item short of stock, or without a quantity, cannot be chosen.
  const bool blocked = failsStockCheck(row) || Money::leading(items.textMatrix(row, ItemQuantity)) <= Money();
  // Toggles the item: "1" becomes "2", and anything else becomes "1". A blocked item ends as "2"
  // whatever it was before.
  const bool choose = !blocked && trimmedCell(items, row, ItemStatus) != "1";
  items.setTextMatrix(row, ItemStatus, choose ? "1" : "2");
  showPick(row);
  // Red marks a left-out item here, although in the package list the same colour marks the picked
  // package.
  const QColor text = choose ? palette().color(QPalette::WindowText) : kPickedPackage;
  for (int col = 1; col < items.cols(); ++col) items.setCellForeColor(row, col, text);
  items.setRow(row);
}

void frmListPackage::cmdOption_Click(int Index) {
  if (Index == 0)
    reject();
  else
    Accept();
}

// Runs its refusals in a fixed order and writes to the charge grid only after the last one has
// passed, so a refused Accept leaves the charges untouched and the dialog open.
void frmListPackage::Accept() {
  const auto info = [this](const QString& text) {
    ui::MsgBox::show(text, ui::Buttons::Ok, Icon::Information, kPackageTitle, this);
  };
  ui::FlexGrid& items = *mshflexPackageItems;
  ui::FlexGrid& grid = *SourceGrid;
  int leftOut = 0;
  for (int row = 1; row < items.rows(); ++row)
    if (trimmedCell(items, row, ItemStatus) == "2") ++leftOut;
  // The heading row is taken off first: 6 rows are 5 items, and with all 5 left out the result is
  // 0 and Accept stops.
  if (items.rows() - 1 - leftOut < 1) {
    ui::MsgBox::show("Please select package items.", ui::Buttons::Ok, Icon::Critical, kPackageTitle, this);
    return;
  }
  const bool dontMix = context_.Parameters.DontMixPackages();
  // Row 1 stands for the whole charge grid: a department without a package code there means that
  // the charges began with ordinary items.
  if (dontMix && !trimmedCell(grid, 1, ColDept).isEmpty() && trimmedCell(grid, 1, ColPackage).isEmpty()) {
    info("Please don't mix non-package and package items.");
    return;
  }
  // This check does not depend on the setting, so the same package cannot be added twice even
  // where packages may be mixed. It comes before the next test so that a repeated package gets its
  // own message.
  for (int row = 1; row < grid.rows(); ++row) {
    if (trimmedCell(grid, row, ColPackage) == clickedPackage_) {
      info("Package was previously added to the list of charges.");
      return;
    }
  }
  // The loop above has ruled out the clicked package, so a code in row 1 belongs to a different
  // one.
  if (dontMix && !trimmedCell(grid, 1, ColPackage).isEmpty()) {
    info("Please don't mix two or more packages in a single chargeslip.");
    return;
  }
  for (int row = 1; row < items.rows(); ++row)
    if (trimmedCell(items, row, ItemStatus) == "1") copyItem(row, clickedPackage_);
  accept();
}

void frmListPackage::copyItem(int item, const QString& packageID) {
  ui::FlexGrid& items = *mshflexPackageItems;
  ui::FlexGrid& grid = *SourceGrid;
  int target = 1;
  if (!trimmedCell(grid, 1, ColDept).isEmpty()) {
    grid.setRows(grid.rows() + 1);
    target = grid.rows() - 1;
  }
  grid.setTextMatrix(target, ColNumber, QString::number(grid.rows() - 1));
  const auto copy = [&](int col, int itemCol) { grid.setTextMatrix(target, col, trimmedCell(items, item, itemCol)); };
  copy(ColDept, ItemRevenue);
  copy(ColCode, ItemCode);
  copy(ColDescription, ItemDescription);
  copy(ColQuantity, ItemQuantity);
  copy(ColAmount, ItemAmount);
  // The price is worked out from the item's amount and quantity; if that gives no value, both
  // price cells stay blank.
  const QString unitPrice =
      PackageUnitPrice(items.textMatrix(item, ItemAmount), items.textMatrix(item, ItemQuantity)).value_or(QString());
  grid.setTextMatrix(target, ColUnitPrice, unitPrice);
  copy(ColLocation, ItemLocation);
  // Clears the cells a package item has no value for, since a reused row 1 may still hold earlier
  // entries.
  for (int col : {ColARCode, ColORSection, ColPSIMark, ColPSIInitial, ColPSILast, ColTank})
    grid.setTextMatrix(target, col, QString());
  // The list price starts equal to the unit price, so the line begins with no difference between
  // the two.
  grid.setTextMatrix(target, ColListPrice, unitPrice);
  // Accept reads this code at the next opening to find repeated or mixed packages; a line without
  // it would pass for an ordinary charge.
  grid.setTextMatrix(target, ColPackage, packageID);
  copy(ColDosage, ItemDosage);
}

}  // namespace charges
