#pragma once
#include <QDialog>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
struct StationContext;

namespace ui {
class FlexGrid;
}

// Picks one employee of the station. A double-click on a found employee leaves
// it in SelectedUserCode and SelectedUserName (both empty when the window is
// closed without a pick).
class frmUser : public QDialog {
  Q_OBJECT

 public:
  explicit frmUser(StationContext& context, QWidget* parent = nullptr);

  QFrame* Shape1;
  QLabel* Label1;
  QLineEdit* txtEmployeeID;
  QToolButton* cmdSearch;
  QLineEdit* txtEmployee;
  QGroupBox* fmeUsers;
  ui::FlexGrid* grdUsers;
  QToolButton* cmdClose;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SearchUsers();
  void grdUsers_DblClick();

  StationContext& context_;
};

// The grid of found employees: its header and column widths, no rows.
void FormatUserGrid(ui::FlexGrid& grid);

// Fills the grid with the station's employees matching the search text, sent
// as typed. Returns how many were found.
int SearchNurseUsers(StationContext& context, ui::FlexGrid& grid, const QString& searchText);

// Both user windows let Down in the search box go to the grid once it lists someone.
bool UserGridHasEmployees(const ui::FlexGrid& grid);
