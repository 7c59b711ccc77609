#pragma once
// The delivery-room package picker: lists the packages, shows the items of the
// package clicked, lets single items be left out, and on Accept copies the
// chosen items into the caller's entry grid as rows carrying the package ID.
// It posts nothing; the caller saves the rows with its other charges.
#include <QDialog>
#include <QPixmap>
#include <array>

class QLabel;
class QPushButton;
class QToolButton;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace charges {

class frmListPackage : public QDialog {
  Q_OBJECT

 public:
  // Columns of the item list.
  enum ItemColumn {
    ItemPick = 1,
    ItemCode = 2,
    ItemRevenue = 3,
    ItemDescription = 4,
    ItemQuantity = 5,
    ItemAmount = 6,
    ItemLocation = 7,
    ItemStatus = 8,  // "1" chosen, "2" left out
    ItemSpecimen = 9,
    ItemDosage = 10,  // the laboratory section of a laboratory item
    ItemColumns = 11
  };
  enum PackageColumn { PackageID = 1, PackageDescription = 2, PackageGross = 3 };

  explicit frmListPackage(StationContext& context, QWidget* parent = nullptr);

  // The caller's entry grid, the only grid written; and its package grid, held only.
  ui::FlexGrid* SourceGrid = nullptr;
  ui::FlexGrid* PackageGrid = nullptr;

  // Lists the packages. Database failures reach the caller.
  void Form_Load();
  void mshflexPackage_Click();
  void mshflexPackageItems_Click();
  void cmdOption_Click(int Index);

  ui::FlexGrid* mshflexPackage;
  ui::FlexGrid* mshflexPackageItems;
  std::array<QLabel*, 3> lblInfo{};
  std::array<QPushButton*, 2> cmdOption{};
  std::array<QToolButton*, 3> imgLegend{};

 private:
  void LoadPackageItems(const QString& packageID);
  bool failsStockCheck(int row);
  void showPick(int row);
  void Accept();
  void copyItem(int item, const QString& packageID);

  StationContext& context_;
  QPixmap chosen_;
  QPixmap leftOut_;
  int clickedRow_ = -1;
  QString clickedPackage_;
};

}  // namespace charges
