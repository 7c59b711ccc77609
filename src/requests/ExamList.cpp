#include "ExamList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

namespace requests {

ExamList::ExamList(QWidget* parent) : QListWidget(parent) {
  setSortingEnabled(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

namespace {

constexpr Qt::ItemFlags kLineFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;

QListWidgetItem* uncheckedLine(const QString& text) {
  auto* line = new QListWidgetItem(text);
  line->setFlags(kLineFlags);
  line->setCheckState(Qt::Unchecked);
  return line;
}

// The order a sorted list keeps its lines in: QListWidgetItem compares display
// texts with the locale's collation.
void sortAsTheListDoes(QStringList& texts) {
  std::sort(texts.begin(), texts.end(),
            [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
}

}  // namespace

void ExamList::addLine(const QString& text) { addItem(uncheckedLine(text)); }

void ExamList::addLines(const QStringList& texts) {
  if (texts.isEmpty()) return;
  if (count() > 0) return addAmongLines(texts);
  // An empty list takes the catalogue already sorted, in one insertion: no
  // search, sort or view update per line.
  QStringList sorted = texts;
  sortAsTheListDoes(sorted);
  setSortingEnabled(false);
  addItems(sorted);
  {
    // The view hears of the new lines' tick boxes once, below.
    const QSignalBlocker quiet(model());
    for (int i = 0; i < count(); ++i) {
      item(i)->setFlags(kLineFlags);
      item(i)->setCheckState(Qt::Unchecked);
    }
  }
  {
    // New lines, not changed ones: the list reports no itemChanged for them.
    const QSignalBlocker unchanged(this);
    emit model()->dataChanged(model()->index(0, 0), model()->index(count() - 1, 0));
  }
  setSortingEnabled(true);
}

void ExamList::addAmongLines(const QStringList& texts) {
  // Added one by one, each line would be searched for its place; the list is
  // sorted once instead.
  setSortingEnabled(false);
  for (const QString& text : texts) addItem(uncheckedLine(text));
  setSortingEnabled(true);
  sortItems(Qt::AscendingOrder);
}

bool ExamList::isTicked(int index) const {
  const QListWidgetItem* line = item(index);
  return line && line->checkState() == Qt::Checked;
}

void ExamList::clickLine(int index) {
  QListWidgetItem* line = item(index);
  if (!line) return;
  setCurrentRow(index);
  line->setCheckState(line->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  emit lineClicked();
}

void ExamList::giveLineBack(int index, const QString& text, bool onlyTicked) {
  if (index < 0 || index >= count()) return;
  if (onlyTicked && !isTicked(index)) return;
  std::unique_ptr<QListWidgetItem> taken(takeItem(index));
  addLine(text);
  update();
}

void ExamList::mousePressEvent(QMouseEvent* event) {
  const QListWidgetItem* line = itemAt(event->position().toPoint());
  if (!line || event->button() != Qt::LeftButton) return QListWidget::mousePressEvent(event);
  clickLine(row(line));
}

void ExamList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && currentRow() >= 0) return clickLine(currentRow());
  QListWidget::keyPressEvent(event);
}

}  // namespace requests
