/*
 * Sees a grid's keys before the grid does: a moving key sets keying_ and passes on, so the
 * enterCell it causes is reported as moved(), while a cell change with keying_ false stays silent.
 * Plain Enter on a data row becomes chosen().
 */
#include "ListKeys.h"

#include "FlexGrid.h"

#include <QKeyEvent>
#include <QList>

namespace ui {

namespace {

const QList<int>& movingKeys() {
  static const QList<int> keys{Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                               Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
  return keys;
}

}  // namespace

ListKeys* ListKeys::install(FlexGrid& grid) { return new ListKeys(grid); }

ListKeys::ListKeys(FlexGrid& grid) : QObject(&grid), grid_(grid) {
  grid.installEventFilter(this);
  connect(&grid, &FlexGrid::enterCell, this, [this] {
    if (keying_) emit moved();
  });
}

bool ListKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &grid_) return false;
  if (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusOut) keying_ = false;
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // The keypad's Enter carries KeypadModifier, so that one is masked out.
  const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool onDataRow = grid_.row() >= grid_.fixedRows() && grid_.row() < grid_.rows();
  if (enter && plain && onDataRow) {
    // Cleared first, so a cell change made in answer to chosen() does not emit moved().
    keying_ = false;
    emit chosen();
    return true;
  }
  keying_ = movingKeys().contains(key->key());
  return false;
}

}  // namespace ui
