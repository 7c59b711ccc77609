#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
struct UserSession;

namespace ui {
class FlexGrid;
}

// The employee search both user windows show: the banner with the window's
// title, the search row (code box, search button, read-only name box) and the
// frame with the grid of found employees. The windows hold them as their own
// members.
struct UserSearchControls {
  QFrame* Shape1;
  QLabel* Label1;
  QLineEdit* txtEmployeeID;
  QToolButton* cmdSearch;
  QLineEdit* txtEmployee;
  QGroupBox* fmeUsers;
  ui::FlexGrid* grdUsers;
};

// The employee picked in frmUser.
struct PickedUser {
  QString code;
  QString name;
};

// Picks one employee of the station. A double-click on a found employee hands
// it back; closed without a pick the window gives none.
class frmUser : public QDialog, public UserSearchControls {
  Q_OBJECT

 public:
  explicit frmUser(UserSession& session, QWidget* parent = nullptr);

  // Shows the picker; the employee double-clicked, nothing when closed without a pick.
  static std::optional<PickedUser> Pick(UserSession& session, QWidget* parent);

  // The pick of the last showing.
  const std::optional<PickedUser>& picked() const { return picked_; }

  QToolButton* cmdClose;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SearchUsers();
  void grdUsers_DblClick();

  UserSession& session_;
  std::optional<PickedUser> picked_;
};

// The grid of found employees: its header and column widths, no rows.
void FormatUserGrid(ui::FlexGrid& grid);

// Fills the grid with the station's employees matching the search text, sent
// as typed. Returns how many were found.
int SearchNurseUsers(UserSession& session, ui::FlexGrid& grid, const QString& searchText);

// Both user windows let Down in the search box go to the grid once it lists someone.
bool UserGridHasEmployees(const ui::FlexGrid& grid);

// Where the parts go, in twips: the row inside rowParent, the frame in the window.
struct UserSearchPlaces {
  QString bannerFill;
  int bannerWidth;
  int rowLeft, rowTop, nameWidth;
  int frameLeft, frameTop;
};

// Builds the employee search of the window into its controls. The search
// runs, guarded, on the button and on Enter in the code box; Down in the code
// box goes to the grid once it lists someone.
void AddUserSearch(QDialog& window, UserSearchControls& controls, QWidget* rowParent, const QString& title,
                   const UserSearchPlaces& places, std::function<void()> search);
