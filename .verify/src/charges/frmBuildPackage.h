#pragma once
// "Package Entry": the item lists of the delivery room's packages. The packages
// are listed and opened here; their items (department, item, quantity) are keyed
// on the "Details" grid and saved as the package's whole list.
#include "ui/EntryGridEditor.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace charges {

class frmBuildPackage : public QDialog {
  Q_OBJECT

 public:
  // Columns of the item grid.
  enum ItemColumn { ColDept = 1, ColCode = 2, ColDescription = 3, ColQuantity = 4, ColLocation = 5, ColKind = 6 };
  static constexpr int kItemColumns = 7;
  static constexpr int kDepartmentLabels = 9;

  explicit frmBuildPackage(StationContext& context, QWidget* parent = nullptr);
  ~frmBuildPackage() override;

  // Lists the packages with tab 1 shut. Database failures reach the caller.
  void Form_Load();
  void FormatPackageGrid();
  void mshflexPackage_DblClick();
  void cmdItemOption_Click(int Index);

  // The item grid's rules.
  void PutTextBox(int Col, int Row);
  bool ExcemptCol(int Col) const;
  bool CompleteRow(int Row) const;
  void AddRow(int Row);
  bool CheckDepartment(const QString& Dept) const;
  void DeleteRow(int Row);
  // Another item row but the last has this code under the current row's department.
  bool Check_Code(const QString& Code) const;
  bool QualifiedRow(int Row) const;

  ui::EntryGridEditor& editor() const { return *editor_; }

  QTabWidget* tabPackage;
  std::array<QLabel*, 4> lblPackage{};
  ui::FlexGrid* mshflexPackage;
  std::array<QLabel*, 20> lblDetails{};
  QCheckBox* chkActive;
  QGroupBox* fraDept;
  std::array<QLabel*, kDepartmentLabels> lblDepartment{};
  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  std::array<QPushButton*, 4> cmdItemOption{};

 private:
  void buildWindow();
  void ResetEntryGrid();
  void LoadDepartmentCodes();
  void numberRows();
  ui::EnterResult departmentEntered(int row);
  ui::EnterResult lookUpItem(int row);
  ui::EnterResult stockItem(int row, const QString& stockLocation);
  ui::EnterResult serviceItem(int row, const QString& dept);
  ui::EnterResult quantityEntered(int row);
  void addItem();
  void saveItems();
  void removeItem();
  QString detail(int index) const;
  QString cell(int row, int col) const;
  void setCell(int row, int col, const QString& text);

  StationContext& context_;
  std::unique_ptr<ui::EntryGridEditor> editor_;
};

}  // namespace charges
