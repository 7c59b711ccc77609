/*
 * Resets a list line while it is out of the list, so unticking it sends no itemChanged.
 */
#include "ui/ListLines.h"

#include <QListWidget>

namespace ui {

void giveLineBack(QListWidget& list, int index) {
  // Asked before takeItem, which moves the current row.
  const bool current = list.currentRow() == index;
  QListWidgetItem* line = list.takeItem(index);
  if (!line) return;
  if (line->flags() & Qt::ItemIsUserCheckable) line->setCheckState(Qt::Unchecked);
  list.addItem(line);
  if (current) list.setCurrentItem(line);
  list.update();
}

}  // namespace ui
