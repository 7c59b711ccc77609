/*
 * Searches the station's employees and lets the user pick one. AddUserSearch builds the controls
 * and ties the search to the button and to Enter; SearchNurseUsers runs the stored procedure and
 * fills the grid, which is laid out afresh by FormatUserGrid. In frmUser a search that finds
 * someone enables the grid, and a double-click there stores picked_ and accepts the dialog. Pick
 * then reads picked_ once the modal run has ended.
 */
#include "frmUser.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "WindowParts.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/KeyFilter.h"
#include "ui/ModalRunner.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {

// Enter in the code box searches; Down goes to the grid once it lists someone.
class UserSearchKeys : public QObject {
 public:
  // Being a child of the box, the filter is destroyed with it, so nobody needs to keep a pointer
  // to it.
  UserSearchKeys(QDialog& window, QLineEdit& box, ui::FlexGrid& grid, std::function<void()> search)
      : QObject(&box), window_(window), grid_(grid), search_(std::move(search)) {
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The key is consumed even when the search fails, so Enter does not reach the dialog's own
        // handling.
        RunGuarded(&window_, search_);
        return true;
      }
      // While the grid lists nobody, Down falls through to the box as usual.
      if (key == Qt::Key_Down && UserGridHasEmployees(grid_)) {
        grid_.setFocus();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QDialog& window_;
  ui::FlexGrid& grid_;
  std::function<void()> search_;
};

}  // namespace

void FormatUserGrid(ui::FlexGrid& grid) {
  grid.clear();
  grid.setCols(4);
  grid.clearRows();
  grid.setHeaders({" ", " Employee Code ", " Employee Name ", " Position "});
  grid.setColWidth(0, 80);
  grid.setColWidth(1, 1200);
  grid.setColWidth(2, 3000);
  grid.setColWidth(3, 1900);
}

int SearchNurseUsers(UserSession& session, ui::FlexGrid& grid, const QString& searchText) {
  // Runs before the grid is touched: if the call throws, the earlier list is still there.
  const db::Recordset found =
      session.connection().call("STATION..spNurse_SearchNurseUsers", {session.StationCode.trimmed(), searchText});
  FormatUserGrid(grid);
  // The code has to land in column 1 and the name in column 2, where grdUsers_DblClick reads them.
  ui::fillGrid(grid, found, ui::GridColumnMap::sequential(1, 3));
  if (grid.rows() > grid.fixedRows()) {
    grid.setRow(grid.fixedRows());
    grid.setCol(1);
  }
  // Header rows do not count: 4 rows with 1 of them fixed means 3 employees.
  return grid.rows() - grid.fixedRows();
}

// Looks at the first code cell as well as the row count, so a single blank row does not pass for
// an employee.
bool UserGridHasEmployees(const ui::FlexGrid& grid) {
  return grid.rows() > grid.fixedRows() && !grid.textMatrix(grid.fixedRows(), 1).isEmpty();
}

void AddUserSearch(QDialog& window, UserSearchControls& c, QWidget* rowParent, const QString& title,
                   const UserSearchPlaces& places, std::function<void()> search) {
  c.Shape1 = AddShape(&window, "Shape1", places.bannerFill, 0, 0, places.bannerWidth, 495);
  c.Label1 = AddLabel(&window, "Label1", title, "color: white; font: bold 11.25pt 'Arial';", 90, 120, 4035, 345);

  // Offsets run from the row's left edge. With frmUser's 30 the code box ends at 1065, the button
  // covers 1080 to 1395, and the name box starts at 1410; its width of 4545 brings it to 5955, the
  // window's right edge.
  const int left = places.rowLeft;
  const int top = places.rowTop;
  c.txtEmployeeID = new QLineEdit(rowParent);
  c.txtEmployeeID->setObjectName("txtEmployeeID");
  ui::placeTwips(c.txtEmployeeID, left, top, 1035, 330);
  c.cmdSearch = AddSearchButton(rowParent, "cmdSearch", "Search", left + 1050, top, 315, 345);
  c.txtEmployee = new QLineEdit(rowParent);
  c.txtEmployee->setObjectName("txtEmployee");
  c.txtEmployee->setReadOnly(true);
  ui::placeTwips(c.txtEmployee, left + 1380, top, places.nameWidth, 330);

  c.fmeUsers = new QGroupBox(&window);
  c.fmeUsers->setObjectName("fmeUsers");
  ui::placeTwips(c.fmeUsers, places.frameLeft, places.frameTop, 5925, 4395);
  c.grdUsers = new ui::FlexGrid(c.fmeUsers);
  c.grdUsers->setObjectName("grdUsers");
  ui::placeTwips(c.grdUsers, 60, 150, 5805, 4155);
  FormatUserGrid(*c.grdUsers);

  QWidget::setTabOrder(c.txtEmployeeID, c.cmdSearch);
  QWidget::setTabOrder(c.cmdSearch, c.grdUsers);

  // The button takes a copy and the key filter below takes the original; in the reverse order the
  // button would get an emptied function.
  connectGuarded(c.cmdSearch, &QToolButton::clicked, &window, search);
  new UserSearchKeys(window, *c.txtEmployeeID, *c.grdUsers, std::move(search));
}

std::optional<PickedUser> frmUser::Pick(UserSession& session, QWidget* parent) {
  frmUser picker(session, parent);
  ui::ModalRunner::exec(picker);
  return picker.picked();
}

frmUser::frmUser(UserSession& session, QWidget* parent) : QDialog(parent), session_(session) {
  MakeFramelessWindow(*this, "frmUser", 5955, 6150);

  // The dialog is passed twice: as the window that holds the parts, and as the UserSearchControls
  // whose pointers get filled. Until this returns, grdUsers and the other parts must not be used.
  AddUserSearch(*this, *this, this, "List Of Users",
                {.bannerFill = "rgb(0, 80, 80)",
                 .bannerWidth = 5955,
                 .rowLeft = 30,
                 .rowTop = 540,
                 .nameWidth = 4545,
                 .frameLeft = 30,
                 .frameTop = 840},
                [this] { SearchUsers(); });
  grdUsers->setEnabled(false);

  cmdClose = new QToolButton(this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setText("&Close");
  cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  cmdClose->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ui::placeTwips(cmdClose, 4440, 5280, 1500, 850);
  setTabOrder(grdUsers, cmdClose);

  ui::KeyFilter::install(this);

  connect(grdUsers, &ui::FlexGrid::dblClick, this, &frmUser::grdUsers_DblClick);
  connect(cmdClose, &QToolButton::clicked, this, &QDialog::reject);
}

// A dialog shown again starts with empty boxes and no pick, so an earlier choice cannot be handed
// back.
void frmUser::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  txtEmployee->clear();
  txtEmployeeID->clear();
  picked_.reset();
  txtEmployeeID->setFocus();
}

void frmUser::SearchUsers() {
  // Disabled before the search, so the grid stays closed to picks when the call throws or finds
  // nobody.
  grdUsers->setEnabled(false);
  if (SearchNurseUsers(session_, *grdUsers, txtEmployeeID->text()) == 0) return;
  grdUsers->setEnabled(true);
  fmeUsers->setEnabled(true);
  fmeUsers->setVisible(true);
  grdUsers->setFocus();
}

void frmUser::grdUsers_DblClick() {
  // A current row above the first data row is a header or no row at all, not an employee.
  if (!grdUsers->isEnabled() || grdUsers->row() < grdUsers->fixedRows()) return;
  const QString code = grdUsers->textMatrix(grdUsers->row(), 1);
  if (code.isEmpty()) return;
  txtEmployeeID->setText(code);
  txtEmployee->setText(grdUsers->textMatrix(grdUsers->row(), 2));
  // Must be set before accept(), which ends the modal run Pick is waiting on.
  picked_ = PickedUser{code, txtEmployee->text()};
  accept();
}
