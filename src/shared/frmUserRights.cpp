/*
 * Edits which rights a nurse user holds, as ticks in a list. The catalogue of rights is loaded
 * once at the start, then a search and a pick bring up one employee's stored rights. Those rights
 * travel as one text of codes, each with a bar in front, which LoadUserRights turns into ticks and
 * RightsText turns back. The text as it stood after loading is kept, so unsaved changes can be
 * found by comparison. Saving sends the whole set for the picked employee and closes the window.
 */
#include "frmUserRights.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "WindowParts.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "frmUser.h"
#include "ui/ChildWindows.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/TextFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The style names this one frame, so the font and red title do not spread to group boxes inside
// it.
QGroupBox* stepFrame(QWidget* parent, const QString& caption, const QString& name) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setStyleSheet(
      QStringLiteral("QGroupBox#%1 { font: 9pt 'Arial'; } QGroupBox#%1::title { color: red; }").arg(name));
  return frame;
}

QPushButton* commandButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  button->setStyleSheet("font: bold 9pt 'Arial';");
  return button;
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

frmUserRights::frmUserRights(UserSession& session, QWidget* parent)
    : ui::KeyedEntriesDialog(parent), session_(session) {
  MakeFramelessWindow(*this, "frmUserRights", 6285, 6720);

  Frame1 = stepFrame(this, "1. Search User", "Frame1");
  ui::placeTwips(Frame1, 60, 510, 6135, 825);
  // The search results lie over the rights until an employee is picked.
  AddUserSearch(*this, *this, Frame1, "Add/ Edit User Rights ",
                {.bannerFill = "rgb(0, 64, 64)",
                 .bannerWidth = 6285,
                 .rowLeft = 330,
                 .rowTop = 330,
                 .nameWidth = 4215,
                 .frameLeft = 270,
                 .frameTop = 1230},
                [this] { SearchUsers(); });
  // The panel lies over the rights frame; without a background of its own the rights would show
  // through.
  fmeUsers->setAutoFillBackground(true);

  Frame2 = stepFrame(this, "2. Select User Rights", "Frame2");
  ui::placeTwips(Frame2, 60, 1350, 6135, 4815);
  chkSelectAll = new QCheckBox("Select &All", Frame2);
  chkSelectAll->setObjectName("chkSelectAll");
  ui::placeTwips(chkSelectAll, 420, 300, 2355, 225);
  lstRights = new QListWidget(Frame2);
  lstRights->setObjectName("lstRights");
  lstRights->setStyleSheet("font: 9pt 'Courier New';");
  lstRights->setSelectionMode(QAbstractItemView::SingleSelection);
  ui::tipCutTexts(*lstRights);
  ui::placeTwips(lstRights, 390, 600, 5535, 4110);

  fmeUsers->hide();
  // Above the rights, which come later.
  fmeUsers->raise();

  cmdSave = commandButton(this, "&Save", "cmdSave");
  ui::placeTwips(cmdSave, 3060, 6240, 1545, 405);
  cmdClose = commandButton(this, "&Close", "cmdClose");
  ui::placeTwips(cmdClose, 4680, 6240, 1545, 405);

  setTabOrder(grdUsers, chkSelectAll);
  setTabOrder(chkSelectAll, lstRights);
  setTabOrder(lstRights, cmdSave);
  setTabOrder(cmdSave, cmdClose);

  ui::KeyFilter::install(this);

  connectGuarded(grdUsers, &ui::FlexGrid::dblClick, this, [this] { PickEmployee(); });
  // Enter on a row does the same as a double-click, so picking works without the mouse.
  connectGuarded(grdUsers, &ui::FlexGrid::keyPressed, this, [this](int key) {
    if (isEnter(key)) PickEmployee();
  });
  // Reacts to ticking and unticking alike, and also to setChecked from code, which is why
  // LoadUserRights blocks the signal.
  connect(chkSelectAll, &QCheckBox::toggled, this, &frmUserRights::setAllTicks);
  connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

  // If the catalogue cannot be read, the window still opens with an empty list. Rights and Save
  // stay disabled until PickEmployee has an employee they belong to.
  RunGuarded(this, [this] { LoadRightsCatalogue(); });
  Frame2->setEnabled(false);
  cmdSave->setEnabled(false);
}

// Creating an item with lstRights as its parent appends it and hands over its ownership. The code
// sits in a data role behind the description, so the visible text can change without affecting
// what is stored.
void frmUserRights::LoadRightsCatalogue() {
  lstRights->clear();
  const db::Recordset catalogue = session_.connection().open(
      "Select Description,ItemID From  STATION..tbNurseUserSettings Where Status = ?", {"A"});
  for (const auto& row : catalogue.rows()) {
    auto* line = new QListWidgetItem(row[0].isNull() ? QString() : row[0].toString(), lstRights);
    // The code as the line gives it back: a char(2) column comes padded ("5 ").
    line->setData(kRightCodeRole, row[1].isNull() ? QString() : row[1].toString().trimmed());
    line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    line->setCheckState(Qt::Unchecked);
  }
}

// Brings the result panel back over the rights, also after an earlier pick. A search leaves
// pickedEmployee_ and the ticks alone; they change when a row is picked.
void frmUserRights::SearchUsers() {
  fmeUsers->setVisible(true);
  fmeUsers->raise();
  if (SearchNurseUsers(session_, *grdUsers, txtEmployeeID->text()) == 0) {
    grdUsers->setEnabled(false);
    fmeUsers->setEnabled(false);
    return;
  }
  grdUsers->setEnabled(true);
  fmeUsers->setEnabled(true);
  grdUsers->setFocus();
}

// Switches the window to the employee in the current row. Header rows, rows without a code and a
// hidden or disabled panel are ignored, and changed ticks are dropped only after the user agrees.
void frmUserRights::PickEmployee() {
  if (!grdUsers->isEnabled() || !fmeUsers->isVisible() || grdUsers->row() < grdUsers->fixedRows()) return;
  const QString code = grdUsers->textMatrix(grdUsers->row(), 1);
  if (code.isEmpty()) return;
  if (hasUnsavedEntries() && !ui::mayDropUnsavedEntries(this, "Do you want to show another employee's rights?")) return;
  // Read first: when that fails, the earlier employee and ticks stay as they
  // were, so a Save can never give one employee's ticks to another.
  const QString rights = StoredRights(code);
  txtEmployeeID->setText(code);
  txtEmployee->setText(grdUsers->textMatrix(grdUsers->row(), 2));
  pickedEmployee_ = code;
  LoadUserRights(rights);
  loadedRights_ = RightsText();
  fmeUsers->hide();
  Frame2->setEnabled(true);
  cmdSave->setEnabled(true);
  // The keys go on to the rights, on the first one's tick, which Space turns.
  if (lstRights->count() > 0) lstRights->setCurrentRow(0);
  lstRights->setFocus(Qt::OtherFocusReason);
}

// An employee without a row gets an empty text, which loads as no rights ticked.
QString frmUserRights::StoredRights(const QString& employee) {
  const db::Recordset stored = session_.connection().open(
      "SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee.trimmed()});
  return stored.eof() ? QString() : stored.text("EmployeeRights");
}

void frmUserRights::LoadUserRights(const QString& rights) {
  // Only this employee's rights may show: nothing of an earlier pick stays ticked.
  setAllTicks(false);
  {
    // Unticking would otherwise run setAllTicks again through toggled. The reset also has to come
    // before the stored ticks are set below.
    const QSignalBlocker quiet(chkSelectAll);
    chkSelectAll->setChecked(false);
  }
  // Shorter than two characters means empty or a lone bar, so there is no code to look up.
  if (rights.size() < 2) return;
  const QStringList codes = rights.split(u'|');
  // Starts at 1 because the text begins with a bar: "|2|5" splits into "", "2" and "5". Codes are
  // trimmed to match the trimmed ones in the list, and a code without a line there is passed over.
  for (qsizetype i = 1; i < codes.size(); ++i) {
    for (int row = 0; row < lstRights->count(); ++row) {
      QListWidgetItem* line = lstRights->item(row);
      if (line->data(kRightCodeRole).toString() == codes[i].trimmed()) {
        line->setCheckState(Qt::Checked);
        break;
      }
    }
  }
}

void frmUserRights::setAllTicks(bool ticked) {
  for (int row = 0; row < lstRights->count(); ++row)
    lstRights->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Builds the text in list order, with a bar before each code: ticks on 2 and 5 give "|2|5", no
// ticks give an empty text. LoadUserRights depends on that leading bar.
QString frmUserRights::RightsText() const {
  QString rights;
  for (int row = 0; row < lstRights->count(); ++row) {
    const QListWidgetItem* line = lstRights->item(row);
    if (line->checkState() == Qt::Checked) rights += "|" + line->data(kRightCodeRole).toString();
  }
  return rights;
}

// Before the first pick there is nobody to save for, so nothing counts as unsaved. A tick set and
// taken back gives the same text again and does not count either.
bool frmUserRights::hasUnsavedEntries() const { return !pickedEmployee_.isEmpty() && RightsText() != loadedRights_; }

// Sends the full set of ticks rather than the differences, along with the code of the user making
// the change. If the call throws, neither the message nor accept is reached, so the window stays
// open with its ticks.
void frmUserRights::cmdSave_Click() {
  // The ticks belong to the employee picked, whatever was typed in the search box since.
  session_.connection().call("STATION..spNurse_SaveUserRights",
                             {pickedEmployee_.trimmed(), RightsText(), session_.CurrentUser->EmployeeCode()});
  ui::MsgBox::show("User rights updated.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
  accept();
}
