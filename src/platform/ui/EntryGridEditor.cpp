#include "ui/EntryGridEditor.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegion>
#include <QRegularExpression>
#include <QtGlobal>
#include <algorithm>

#include "ui/CharacterRule.h"
#include "ui/ChildWindows.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

namespace ui {

namespace {

// The box sits this far inside the cell's top left corner and is this much
// narrower than the column, so the grid's lines stay visible.
constexpr int kBoxInsetTwips = 25;
constexpr int kBoxNarrowerTwips = 20;

constexpr QChar kEditorApostrophe(u'\'');

bool isEditorShortcut(const QKeyEvent* key) {
  return key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// An access key (Alt and a letter) pressed while the box has the keys.
bool isAccessKey(const QEvent* event) {
  if (event->type() != QEvent::Shortcut) return false;
  const QKeySequence& keys = static_cast<const QShortcutEvent*>(event)->key();
  return !keys.isEmpty() && keys[0].keyboardModifiers().testFlag(Qt::AltModifier);
}

// QLineEdit's own "no limit".
constexpr int kUnlimited = 32767;

}  // namespace

EntryGridEditor::EntryGridEditor(FlexGrid* grid, QLineEdit* box, QLabel* hint, EntryTable table, EntryHooks hooks,
                                 QObject* parent)
    : QObject(parent), grid_(grid), box_(box), hint_(hint), table_(std::move(table)), hooks_(std::move(hooks)) {
  for (const EntryColumn& column : table_.columns) exempt_ << column.has(EntryColumn::Exempt);
  connect(grid_, &FlexGrid::leaveCell, this, [this] { guarded([this] { LeaveCell(); }); });
  connect(grid_, &FlexGrid::enterCell, this, [this] { guarded([this] { EnterCell(); }); });
  // A click on the current cell moves nothing but still takes the user into it.
  connect(grid_, &FlexGrid::click, this, [this] { guarded([this] { EnterCell(); }); });
  connect(grid_, &FlexGrid::cellsMoved, this, &EntryGridEditor::followPlacedCell);
  box_->installEventFilter(this);
  // A digits column takes no other character pasted or dropped than typed.
  characterHold_ = holdCharacterRule(box_, [this] { return grid_ ? characterRule(grid_->col()) : CharacterRule{}; });
  // What the user removes from an over-long text can never be typed or pasted back.
  connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) { holdBox(grid_->col(), text); });
  for (const EntryColumn& column : table_.columns) {
    if (!column.pickList) continue;
    column.pickList->hide();
    column.pickList->installEventFilter(this);
    connect(column.pickList, &QListWidget::itemDoubleClicked, this,
            [this, list = column.pickList] { guarded([this, list] { pickFromList(list); }); });
  }
  // Application-wide, so F3 is seen wherever the focus is in the window (or MDI child).
  qApp->installEventFilter(this);
  PutTextBox(grid_->col(), grid_->row());
}

EntryGridEditor::~EntryGridEditor() {
  if (qApp) qApp->removeEventFilter(this);
  delete characterHold_;
}

FlexGrid* EntryGridEditor::grid() const { return grid_; }

QLineEdit* EntryGridEditor::box() const { return box_; }

QString EntryGridEditor::text() const { return box_->text(); }

void EntryGridEditor::setText(const QString& text) {
  holdBox(grid_->col(), text);
  box_->setText(text);
}

// ---- columns -------------------------------------------------------------------

void EntryGridEditor::setExemptColumns(const QList<int>& cols) {
  exempt_.fill(false);
  for (int col : cols)
    if (col >= 0 && col < exempt_.size()) exempt_[col] = true;
}

bool EntryGridEditor::ExcemptCol(int col) const {
  return col < grid_->fixedCols() || col >= exempt_.size() || exempt_[col];
}

int EntryGridEditor::previousEditableColumn(int col) const {
  for (int c = col - 1; c >= grid_->fixedCols(); --c)
    if (!ExcemptCol(c)) return c;
  return -1;
}

// Never past the table: the hidden data columns beyond it are the program's.
int EntryGridEditor::nextEditableColumn(int col) const {
  for (int c = col + 1; c < entryColumns(); ++c)
    if (!ExcemptCol(c)) return c;
  return -1;
}

// Where a row begins for the keys: a grid whose first column holds data the
// box never opens on begins at the column after it.
int EntryGridEditor::firstEditableColumn() const {
  const int col = nextEditableColumn(grid_->fixedCols() - 1);
  return col >= 0 ? col : grid_->fixedCols();
}

bool EntryGridEditor::isLastColumn(int row, int col) const {
  return hooks_.lastColumn ? hooks_.lastColumn(row, col) : nextEditableColumn(col) < 0;
}

bool EntryGridEditor::opens(int row, int col) const { return !hooks_.cellOpens || hooks_.cellOpens(row, col); }

CharacterRule EntryGridEditor::characterRule(int col) const {
  if (col < 0 || col >= entryColumns() || !table_.columns[col].has(EntryColumn::DigitsOnly)) return {};
  if (table_.columns[col].has(EntryColumn::OnePoint))
    return {CharacterRule::Options(CharacterRule::Digits) | CharacterRule::OnePoint};
  return CharacterRule::numberKeys();
}

int EntryGridEditor::maxLengthOf(int col) const {
  return col >= 0 && col < entryColumns() ? table_.columns[col].maxLength : 0;
}

// The box takes no more than the column's length, typed and pasted alike; a
// longer text that the cell or the program puts there stays whole.
void EntryGridEditor::holdBox(int col, const QString& text) {
  const int maxLength = maxLengthOf(col);
  box_->setMaxLength(maxLength > 0 ? std::max(maxLength, int(text.size())) : kUnlimited);
}

// ---- the box over the cell -------------------------------------------------------

void EntryGridEditor::PutTextBox(int col, int row) {
  const QListWidget* pickList = col >= 0 && col < entryColumns() ? table_.columns[col].pickList : nullptr;
  hidePickLists(pickList);
  if (pickList) {
    box_->hide();
    showPickList(col, row);
    return;
  }
  if (!ExcemptCol(col)) {
    if (!opens(row, col)) return;
    if (hint_ && !table_.columns[col].has(EntryColumn::KeepsHint)) hint_->setText(table_.columns[col].hint);
    placeBox(row, col);
    box_->show();
  }
  const QString text = grid_->textMatrix(row, col);
  holdBox(col, text);
  box_->setText(text);
}

// The cell's rectangle where `over` (a widget beside the grid) is placed.
QRect EntryGridEditor::cellFor(const QWidget& over, int row, int col) const {
  const QRect cell = grid_->visualRect(grid_->model()->index(row, col));
  const QWidget* container = over.parentWidget();
  const QPoint at =
      container ? grid_->viewport()->mapTo(container, cell.topLeft()) : grid_->viewport()->mapToGlobal(cell.topLeft());
  return cell.translated(at - cell.topLeft());
}

// The box opens on a cell in view: the grid scrolls to it first.
void EntryGridEditor::placeBox(int row, int col) {
  placedOver_ = {row, col};
  keepInView(row, col);
  moveBoxOver(row, col);
}

void EntryGridEditor::placeList(QListWidget* list, int row, int col) {
  placedOver_ = {row, col};
  keepInView(row, col);
  moveListOver(list, row, col);
}

void EntryGridEditor::moveBoxOver(int row, int col) {
  const int inset = twipsToPixels(kBoxInsetTwips);
  const QPoint at = cellFor(*box_, row, col).topLeft() + QPoint(inset, inset);
  box_->setGeometry(at.x(), at.y(), twipsToPixels(grid_->colWidth(col) - kBoxNarrowerTwips), box_->height());
  showOverRowsOnly(*box_);
}

void EntryGridEditor::moveListOver(QListWidget* list, int row, int col) {
  const int inset = twipsToPixels(kBoxInsetTwips);
  const QRect cell = cellFor(*list, row, col);
  list->setGeometry(cell.x() + inset, cell.y() + inset, cell.width(), list->height());
  showOverRowsOnly(*list);
}

// On a cell in view the box shows whole. Scrolled under the heading or past the
// rows' area, only its part over the rows shows, as the cell under it does, yet
// it keeps the focus and what was typed.
void EntryGridEditor::showOverRowsOnly(QWidget& over) const {
  const QWidget* container = over.parentWidget();
  const QRect cell = grid_->visualRect(grid_->model()->index(placedOver_.first, placedOver_.second));
  if (!container || !grid_->isVisible() || grid_->viewport()->rect().contains(cell)) {
    over.clearMask();
    return;
  }
  const QRect rows(grid_->viewport()->mapTo(container, QPoint(0, 0)), grid_->viewport()->size());
  const QRect shown = rows.intersected(over.geometry());
  if (shown == over.geometry())
    over.clearMask();
  else if (shown.isEmpty())
    over.setMask(QRegion(-1, -1, 1, 1));  // a region beside it: none of it shows
  else
    over.setMask(shown.translated(-over.pos()));
}

// The grid's cells moved under the box: its headings took their height when the
// window was shown, its rows scrolled, or the window was resized. The box (or
// list) goes with the cell it was placed on, keeping what it holds; the grid is
// not scrolled back, so the nurse may look at other rows meanwhile.
void EntryGridEditor::followPlacedCell() {
  const auto [row, col] = placedOver_;
  if (!box_ || row < 0 || row >= grid_->rows() || col < 0 || col >= grid_->cols()) return;
  QListWidget* list = col < entryColumns() ? table_.columns[col].pickList : nullptr;
  const bool open = list ? !list->isHidden() : !box_->isHidden();
  if (!open) return;
  if (list)
    moveListOver(list, row, col);
  else
    moveBoxOver(row, col);
}

// A key typed into a box scrolled out of sight brings its cell back first, so
// the nurse sees what she types.
void EntryGridEditor::bringBackPlacedCell() {
  const auto [row, col] = placedOver_;
  if (row < 0 || row >= grid_->rows() || col < 0 || col >= grid_->cols()) return;
  keepInView(row, col);
}

// A cell out of the rows' area is scrolled to until it shows whole, which moves
// the cells and so the box with them.
void EntryGridEditor::keepInView(int row, int col) {
  if (!grid_->isVisible()) return;
  const QModelIndex cell = grid_->model()->index(row, col);
  const QRect rect = grid_->visualRect(cell);
  // A hidden row or column has no place to scroll to.
  if (rect.isEmpty() || grid_->viewport()->rect().contains(rect)) return;
  grid_->scrollTo(cell);
}

void EntryGridEditor::showPickList(int col, int row) {
  QListWidget* list = table_.columns[col].pickList;
  if (ExcemptCol(col) || !opens(row, col)) {
    list->hide();
    return;
  }
  placeList(list, row, col);
  if (hint_) hint_->setText(table_.columns[col].hint);
  if (list->isHidden()) {
    list->show();
    list->raise();
  }
  list->setFocus();
  // The cell's entry is highlighted, or on an empty cell the first: Enter takes
  // what is highlighted, never leaving the cell empty behind a list that looked picked.
  const QString text = grid_->textMatrix(row, col);
  const QList<QListWidgetItem*> same = list->findItems(text, Qt::MatchExactly);
  if (!same.isEmpty())
    list->setCurrentItem(same.first());
  else if (text.isEmpty() && list->count() > 0)
    list->setCurrentRow(0);
}

void EntryGridEditor::hidePickLists(const QListWidget* except) {
  for (const EntryColumn& column : table_.columns)
    if (column.pickList && column.pickList != except) column.pickList->hide();
}

// The list's selected entry goes into the cell, then on as after Enter in the box.
void EntryGridEditor::pickFromList(QListWidget* list) {
  const int col = grid_->col();
  if (col >= entryColumns() || table_.columns[col].pickList != list) return;
  QListWidgetItem* item = list->currentItem();
  list->hide();
  grid_->setTextMatrix(grid_->row(), col, item && item->isSelected() ? item->text() : QString());
  completeEnter(col);
}

void EntryGridEditor::EnterCell() {
  if (grid_->col() >= entryColumns()) {
    // Entering the hidden columns moves back to the last entry column, which enters it.
    grid_->setCol(entryColumns() - 1);
    return;
  }
  const int row = grid_->row();
  const int col = grid_->col();
  if (hooks_.enteringCell) hooks_.enteringCell(row, col);
  PutTextBox(col, row);
  box_->selectAll();
  if (!box_->isHidden()) box_->setFocus();
}

void EntryGridEditor::LeaveCell() {
  box_->hide();
  box_->clear();
  const int row = grid_->row();
  const int col = grid_->col();
  if (col < entryColumns() && !table_.columns[col].has(EntryColumn::NoRowOnLeave) && CompleteRow(row)) AddRow(row);
}

// The box shut while it had the keys hands them to its grid: Qt would give them
// to the next control in the Tab chain, which may be one that reprices the
// lines at a Space or an arrow.
void EntryGridEditor::keepKeysInGrid() {
  if (grid_ && box_->hasFocus() && grid_->isVisible() && grid_->isEnabled()) grid_->setFocus(Qt::OtherFocusReason);
}

// A click on another control of the window, or its access key, leaves the box
// without an Enter as Tab does: a button such as Save then acts on the lines as
// the box shows them. Another window taking the keys leaves the box as it is.
bool EntryGridEditor::leftInItsWindow(QObject* watched, QEvent* event) const {
  if (!box_ || !grid_) return false;
  QWidget* to = nullptr;
  if (watched == box_ && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) to = QApplication::focusWidget();
  } else if (isAccessKey(event) && box_->hasFocus() && watched->isWidgetType()) {
    to = static_cast<QWidget*>(watched);
  }
  return to && &childWindow(*to) == &childWindow(*box_);
}

// Tab takes the keys out of the box without an Enter: the cell keeps its text,
// and so does the box, which would otherwise show what no line holds.
void EntryGridEditor::showCellText() {
  const auto [row, col] = placedOver_;
  if (row < 0 || col < 0 || row >= grid_->rows() || col >= grid_->cols()) return;
  const QString text = grid_->textMatrix(row, col);
  holdBox(col, text);
  box_->setText(text);
}

// ---- rows ----------------------------------------------------------------------

bool EntryGridEditor::CompleteRow(int row) const {
  if (hooks_.rowComplete) return hooks_.rowComplete(row);
  bool anyKey = false;
  for (int col = 0; col < entryColumns(); ++col) {
    if (!table_.columns[col].has(EntryColumn::KeyColumn)) continue;
    if (grid_->textMatrix(row, col).isEmpty()) return false;
    anyKey = true;
  }
  return anyKey;
}

void EntryGridEditor::AddRow(int row) {
  if (hooks_.mayAddRow && !hooks_.mayAddRow()) return;
  const int last = grid_->rows() - 1;
  if (last > grid_->fixedRows() && !CompleteRow(last)) return;
  if (!CompleteRow(row)) return;
  grid_->setRows(grid_->rows() + 1);
  const int added = grid_->rows() - 1;
  const int number = added - grid_->fixedRows() + 1;
  grid_->setTextMatrix(added, 0, table_.blankBeforeRowNumber ? rowNumberText(number) : QString::number(number));
}

void EntryGridEditor::clearRow(int row, int fromCol, int toCol) {
  const int last = toCol < 0 ? grid_->cols() - 1 : std::min(toCol, grid_->cols() - 1);
  for (int col = fromCol; col <= last; ++col) grid_->setTextMatrix(row, col, QString());
}

void EntryGridEditor::DeleteRow(int row) {
  if (hooks_.rowDeleting) hooks_.rowDeleting(row);
  if (row == grid_->fixedRows())
    clearRow(row, grid_->fixedCols(), table_.firstRowClearedTo);
  else
    grid_->removeItem(row);
  // The current cell follows the box, so that the next Enter confirms the cell
  // the box shows and not whatever row slid under the old current cell.
  grid_->setCol(grid_->fixedCols());
  grid_->setRow(grid_->rows() - 1);
  EnterCell();
}

// The bottom row counts too: a code keyed there and left incomplete is still requested.
bool EntryGridEditor::Check_Code(const QString& code) const {
  const QString wanted = code.trimmed();
  for (int row = grid_->fixedRows(); row < grid_->rows(); ++row) {
    if (row == grid_->row()) continue;
    if (grid_->textMatrix(row, table_.codeColumn).trimmed() == wanted) return true;
  }
  return false;
}

bool EntryGridEditor::QualifiedRow(int row) const {
  for (int col = grid_->fixedCols(); col < grid_->cols(); ++col)
    if (!grid_->textMatrix(row, col).trimmed().isEmpty()) return true;
  return false;
}

QString EntryGridEditor::rowNumberText(int number) { return u' ' + QString::number(number); }

// ---- numbers -------------------------------------------------------------------

std::optional<double> EntryGridEditor::number() const {
  const int col = grid_->col();
  const bool decimals = col >= 0 && col < entryColumns() && table_.columns[col].has(EntryColumn::Decimals);
  return wellFormedNumber(text(), decimals);
}

std::optional<double> EntryGridEditor::wellFormedNumber(const QString& text, bool decimals) {
  static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
  static const QRegularExpression decimal(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
  const QString trimmed = text.trimmed();
  if (!(decimals ? decimal : whole).match(trimmed).hasMatch()) return std::nullopt;
  return trimmed.toDouble();
}

// ---- keys ----------------------------------------------------------------------

bool EntryGridEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == box_) keepKeysInGrid();
  if (leftInItsWindow(watched, event)) showCellText();
  if (event->type() != QEvent::KeyPress || !grid_ || !box_) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // A grid shut for editing (disabled, or on a disabled page) keeps its rows.
  if (key->key() == Qt::Key_F3 && watched->isWidgetType() && grid_->isEnabled() &&
      KeyFilter::keyScope(static_cast<QWidget*>(watched)) == KeyFilter::keyScope(grid_)) {
    guarded([this] {
      if (hooks_.deleteKey)
        hooks_.deleteKey(grid_->row());
      else
        DeleteRow(grid_->row());
    });
    return true;
  }
  if (auto* list = qobject_cast<QListWidget*>(watched)) return handleListKey(list, key);
  if (watched != box_) return false;
  bringBackPlacedCell();
  return handleBoxKey(key);
}

bool EntryGridEditor::handleListKey(QListWidget* list, QKeyEvent* key) {
  bool ours = false;
  for (const EntryColumn& column : table_.columns) ours = ours || column.pickList == list;
  if (!ours) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: guarded([this, list] { pickFromList(list); }); return true;
    case Qt::Key_Escape: return true;  // as in the box
    default: return false;
  }
}

bool EntryGridEditor::handleBoxKey(QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: guarded([this] { handleEnter(); }); return true;
    case Qt::Key_Home:
    case Qt::Key_End:
      if (table_.keys == GridKeys::UpDownOnly) return false;
      guarded([this, home = key->key() == Qt::Key_Home] {
        const int col = home ? previousEditableColumn(grid_->col()) : nextEditableColumn(grid_->col());
        const bool pastBound = !home && table_.endBound >= 0 && col > table_.endBound;
        if (col >= 0 && !pastBound) grid_->setCol(col);
        finishKey();
      });
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      guarded([this, step = key->key() == Qt::Key_Up ? -1 : 1] {
        // A key that moves nothing keeps what was typed, where the table says so.
        if (moveToRow(grid_->row() + step) || table_.keys != GridKeys::UpDownOnly) finishKey();
      });
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (table_.keys != GridKeys::All) return false;
      guarded([this] { finishKey(); });
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Qt moves the focus on. Ctrl+Tab goes to another window and back to
      // the box as she left it, what she typed and selected included.
      if (!(key->modifiers() & Qt::ControlModifier)) showCellText();
      return false;
    case Qt::Key_Escape:
      // Kept by the box unless the window says where Escape goes: it would close
      // a dialog and drop the keyed rows.
      if (hooks_.escapeKey) guarded(hooks_.escapeKey);
      return true;
    default: return filterTyped(key);
  }
}

bool EntryGridEditor::filterTyped(QKeyEvent* key) {
  const int col = grid_->col();
  const CharacterRule rule = characterRule(col);
  const bool ruled = rule.refusesAny() && CharacterRule::judges(*key);
  if (key->text().isEmpty() || (isEditorShortcut(key) && !ruled)) return false;
  const bool keepsCase = col >= 0 && col < entryColumns() && table_.columns[col].has(EntryColumn::KeepsCase);
  // What the box keeps around the key: a rule of one point counts the point already there.
  QString kept = box_->text();
  int at = box_->cursorPosition();
  if (box_->hasSelectedText()) {
    at = box_->selectionStart();
    kept = kept.left(at) + kept.mid(box_->selectionEnd());
  }
  QString taken;
  for (QChar c : key->text()) {
    if (c == kEditorApostrophe) continue;
    if (isControl(c)) {
      taken += c;
      continue;
    }
    if (ruled && !rule.takes(c, kept, at, taken)) continue;
    taken += ruled || keepsCase ? c : QChar(static_cast<char16_t>(KeyFilter::allUppers(c.unicode())));
  }
  return KeyFilter::retype(box_, key, taken);
}

bool EntryGridEditor::moveToRow(int row) {
  if (row < grid_->fixedRows() || row >= grid_->rows() || !opens(row, grid_->col())) return false;
  grid_->setRow(row);
  return true;
}

void EntryGridEditor::handleEnter() {
  const int col = grid_->col();
  if (col >= entryColumns()) return;
  const EntryColumn& column = table_.columns[col];
  if (column.onEnter) {
    const int row = grid_->row();
    if (column.onEnter(row) == EnterResult::Stop) {
      // A refused text stays selected where it was typed: the next key replaces it.
      if (!box_->isHidden() && grid_->row() == row && grid_->col() == col) box_->selectAll();
      return;
    }
  } else if (column.has(EntryColumn::StoresTypedText)) {
    grid_->setTextMatrix(grid_->row(), col, text());
  }
  completeEnter(col);
}

// After a confirmed cell: a new row when this one is complete, then the next
// editable column, or the first editable column of the next row after the last one.
void EntryGridEditor::completeEnter(int col) {
  const int row = grid_->row();
  if (CompleteRow(row)) AddRow(row);
  if (isLastColumn(row, col)) {
    grid_->setCol(firstEditableColumn());
    if (grid_->row() < grid_->rows() - 1) grid_->setRow(grid_->row() + 1);
  } else {
    const int next = nextEditableColumn(col);
    if (next >= 0) grid_->setCol(next);
  }
  finishKey();
}

// Every handled key ends by entering the current cell again, moved or not.
void EntryGridEditor::finishKey() { EnterCell(); }

bool EntryGridEditor::guarded(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& e) {
    if (hooks_.failed)
      hooks_.failed(e);
    else
      MsgBox::show(QString::fromUtf8(e.what()), Buttons::Ok, Icon::Critical, QStringLiteral("Notification"));
    return false;
  }
}

}  // namespace ui
