/*
 * Builds a modal pick list of one department's staff on top of the generic PickListDialog, whose
 * search box, grid and cancel button it reuses under its own names. Pick runs the whole exchange:
 * it constructs the dialog, which lays out the grid and fills it once, runs it modally, then reads
 * the chosen row back through picked. Each refill depends on findMatches for its rows, with the
 * department taken from the session. Keys go through eventFilter first, and what it does not
 * handle is left to the base dialog.
 */
#include "frmStaff.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "WindowParts.h"
#include "db/Connection.h"
#include "db/LikePattern.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "ui/ModalRunner.h"
#include "ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace {

constexpr int kStaffCodeCol = 1;
constexpr int kNameCol = 2;

// The display name: last name, " ," first name, " " middle name; the list is sorted by it.
const QString kStaffColumns =
    "select DISTINCT employeeid AS CODE,isnull(lastname,'') + ' ,' +isnull(firstname,'') + ' ' + "
    "isnull(middlename,'') AS [OR STAFF] from PASSWORD..tbpasswordmain AS tbpasswordmain "
    "where originaldepartment = ?";

// Qt reports the main Return key and the keypad's Enter as different keys, so both are tested.
bool isReturnKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

ui::PickListDialog::Setup staffSetup(const QString& searchKey) {
  return {.objectName = "frmStaff",
          .title = "DR Staff",
          .prompt =
              "Type the Lastname to Search, Use the Arrow Keys to Select and  then Press <Enter> Press <Esc> "
              "Key to change search item",
          .searchText = searchKey,
          .pickCaption = "OK",
          .pickName = "cmdPick",
          .oneCount = "1",
          .manyCount = "%1",
          .headings = {"CODE  #", "OR STAFF                            "},
          .colWidths = {1},
          .size = QSize(520, 460)};
}

}  // namespace

frmStaff::frmStaff(UserSession& session, const QString& searchKey, const QString& heading, QWidget* parent)
    : PickListDialog(staffSetup(searchKey), parent), session_(session) {
  // Nothing is picked by a button here: Enter or a double-click on a name picks.
  cmdPick->hide();
  lblCount->hide();
  cmdExit->setText("&Exit");
  cmdExit->setObjectName("cmdExit");
  lblHead = new QLabel(heading, this);
  lblHead->setObjectName("lblHead");
  lblTitle = new QLabel("DR Staff  ", this);
  lblTitle->setObjectName("lblTitle");
  // A null name matches any label, and the search stays among direct children. The result can be
  // null, hence the check before it is used.
  lblHelpTip = findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  if (lblHelpTip) lblHelpTip->setObjectName("lblHelpTip");
  cmdConnect = AddSearchButton(this, "cmdConnect", "Search", 0, 0, 480, 360);
  if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
    // Both labels go in at index 0, so the later one, lblHead, ends up on top and lblTitle second.
    // Index 3 for the search row below counts these two plus the first item left in the base
    // layout; changing the number of labels moves the row.
    box->insertWidget(0, lblTitle);
    box->insertWidget(0, lblHead);
    auto* searchRow = new QHBoxLayout;
    box->removeWidget(Text1);
    searchRow->addWidget(Text1, 1);
    searchRow->addWidget(cmdConnect);
    box->insertLayout(3, searchRow);
  }
  QFont titleFont = lblTitle->font();
  titleFont.setBold(true);
  titleFont.setPointSize(titleFont.pointSize() + 4);
  lblTitle->setFont(titleFont);
  MSHFlexGrid1->setColAlignment(kStaffCodeCol, Qt::AlignCenter);

  MSHFlexGrid1->installEventFilter(this);
  connectGuarded(cmdConnect, &QToolButton::clicked, this, [this] { refill(); });
  connect(MSHFlexGrid1, &ui::FlexGrid::dblClick, this, &frmStaff::closeWhenEmpty);
  connect(MSHFlexGrid1, &ui::FlexGrid::keyPressed, this, [this](int key) {
    if (isReturnKey(key)) closeWhenEmpty();
  });
  // Connected before the first refill below, so that a failure during that fill is shown too.
  connect(this, &PickListDialog::refillFailed, this, [this](const QString& what) { ShowUnexpectedError(what, this); });
  LayoutGrid();
  // The first fill has to wait for this constructor's body: only now is session_ bound and does a
  // virtual call reach the findMatches of this class.
  RunGuarded(this, [this] { refill(); });
}

StaffPick frmStaff::Pick(UserSession& session, const QString& searchKey, const QString& heading, QWidget* parent) {
  frmStaff picker(session, searchKey, heading, parent);
  // The picker lives on the stack, so its grid still exists after the modal run and picked can
  // read the row from it.
  ui::ModalRunner::exec(picker);
  return picker.picked();
}

StaffPick frmStaff::picked() const {
  const int row = pickedRow();
  // A row above the first data row means no choice. With one fixed row, a picked row of 0 or less
  // gives back an empty code and name.
  if (row < MSHFlexGrid1->fixedRows()) return {};
  return {MSHFlexGrid1->textMatrix(row, kStaffCodeCol), MSHFlexGrid1->textMatrix(row, kNameCol)};
}

void frmStaff::LayoutGrid() {
  // Width of the code column: a thirteenth of the grid, plus 500 twips, halves to even.
  const int codeWidth = int(std::nearbyint(ui::pixelsToTwips(MSHFlexGrid1->width()) / 13.0)) + 500;
  MSHFlexGrid1->setColWidth(0, 1);
  // Widths are in twips: a grid 6500 twips wide gives 6500 / 13 + 500 = 1000 for the code and 4000
  // for the name.
  MSHFlexGrid1->setColWidth(kStaffCodeCol, codeWidth);
  MSHFlexGrid1->setColWidth(kNameCol, codeWidth + 3000);
}

db::Recordset frmStaff::findMatches(const QString& typed) {
  db::Connection& connection = session_.connection();
  const QString department = session_.DepartmentCode;
  // The shared query ends in its where clause, so each tail starts with a blank and the department
  // is bound first. Sorting by the alias also satisfies DISTINCT, which allows only selected
  // columns in the order.
  if (typed.isEmpty()) return connection.open(kStaffColumns + " order by [OR STAFF]", {department});
  // The pattern is compared with lastname alone, not with the displayed name. Staff with a Null
  // last name therefore appear in the full list but drop out once anything is typed.
  return connection.open(kStaffColumns + "  and lastname like ? ESCAPE '\\' order by [OR STAFF]",
                         {department, db::likeStartsWith(typed)});
}

// A pick on an empty list closes the picker without a choice.
void frmStaff::closeWhenEmpty() {
  // The visibility test keeps this from rejecting a dialog that has already closed.
  if (isVisible() && MSHFlexGrid1->rows() <= MSHFlexGrid1->fixedRows()) reject();
}

bool frmStaff::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Text1) {
      if (isReturnKey(key->key())) {
        // Return searches at once and is swallowed, so the dialog does not also treat it as its
        // own Enter key.
        RunGuarded(this, [this] { refill(); });
        return true;
      }
      // Down and keys without text, such as the other arrows, fall through to the base dialog. The
      // rest are converted one character at a time, since a key event may carry several.
      if (key->key() != Qt::Key_Down && !key->text().isEmpty()) {
        QString upper;
        for (QChar c : key->text()) upper += QChar(char16_t(ui::KeyFilter::allUppers(c.unicode())));
        return ui::KeyFilter::retype(Text1, key, upper);
      }
    }
    if (watched == MSHFlexGrid1 && key->key() == Qt::Key_Escape) {
      // Consuming Escape here returns to the search box; passed on, it would close the dialog as
      // QDialog does by default.
      Text1->setFocus();
      return true;
    }
  }
  return PickListDialog::eventFilter(watched, event);
}

void frmStaff::showEvent(QShowEvent* event) {
  PickListDialog::showEvent(event);
  // The layout run in the constructor used the width before showing; this one uses the width the
  // grid has once shown.
  LayoutGrid();
}
