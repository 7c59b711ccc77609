#include "ExamList.h"

#include <QCollator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/ListLines.h"

namespace requests {

ExamList::ExamList(QWidget* parent) : QListWidget(parent) {
  setSortingEnabled(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

namespace {

constexpr Qt::ItemFlags kLineFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;

// Department, section and code of a line, kept together: one value per line to set.
constexpr int kKeysRole = Qt::UserRole;
enum LineKey { DepartmentKey, SectionKey, CodeKey };

void prepareLine(QListWidgetItem& item, const CatalogLine& line) {
  item.setFlags(kLineFlags);
  item.setCheckState(Qt::Unchecked);
  item.setData(kKeysRole, QStringList{line.department, line.section, line.code});
}

QListWidgetItem* uncheckedLine(const CatalogLine& line) {
  auto* item = new QListWidgetItem(line.text);
  prepareLine(*item, line);
  return item;
}

// The order a sorted list keeps its lines in: QListWidgetItem compares display
// texts with the locale's collation, which one collator gives without looking
// the locale up on every comparison.
void sortAsTheListDoes(QList<CatalogLine>& lines) {
  const QCollator collation;
  std::sort(lines.begin(), lines.end(),
            [&collation](const CatalogLine& a, const CatalogLine& b) { return collation.compare(a.text, b.text) < 0; });
}

}  // namespace

void ExamList::addLine(const QString& text) { addItem(uncheckedLine({text, {}, {}, {}})); }

void ExamList::addLines(const QStringList& texts) {
  QList<CatalogLine> lines;
  lines.reserve(texts.size());
  for (const QString& text : texts) lines.append({text, {}, {}, {}});
  addLines(std::move(lines));
}

void ExamList::addLines(QList<CatalogLine> lines) {
  if (lines.isEmpty()) return;
  if (count() > 0) return addAmongLines(lines);
  // An empty list takes the catalogue already sorted, in one insertion: no
  // search, sort or view update per line.
  sortAsTheListDoes(lines);
  QStringList texts;
  texts.reserve(lines.size());
  for (const CatalogLine& line : lines) texts << line.text;
  setSortingEnabled(false);
  addItems(texts);
  {
    // The view hears of the new lines' tick boxes once, below.
    const QSignalBlocker quiet(model());
    for (int i = 0; i < count(); ++i) prepareLine(*item(i), lines[i]);
  }
  {
    // New lines, not changed ones: the list reports no itemChanged for them.
    const QSignalBlocker unchanged(this);
    emit model()->dataChanged(model()->index(0, 0), model()->index(count() - 1, 0));
  }
  setSortingEnabled(true);
}

void ExamList::addAmongLines(const QList<CatalogLine>& lines) {
  // Added one by one, each line would be searched for its place; the list is
  // sorted once instead.
  setSortingEnabled(false);
  for (const CatalogLine& line : lines) addItem(uncheckedLine(line));
  setSortingEnabled(true);
  sortItems(Qt::AscendingOrder);
}

CatalogLine ExamList::line(int index) const {
  const QListWidgetItem* line = item(index);
  if (!line) return {};
  const QStringList keys = line->data(kKeysRole).toStringList();
  if (keys.size() != 3) return {line->text(), {}, {}, {}};
  return {line->text(), keys[DepartmentKey], keys[SectionKey], keys[CodeKey]};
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

void ExamList::giveLineBack(int index, bool onlyTicked) {
  if (index < 0 || index >= count()) return;
  if (onlyTicked && !isTicked(index)) return;
  ui::giveLineBack(*this, index);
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
