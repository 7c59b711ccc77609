#include "ExamList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <map>
#include <numeric>

namespace requests {

namespace {

// Department, section and code of a line, as its keys.
enum LineKey { DepartmentKey, SectionKey, CodeKey };

void setText(QString& to, QAnyStringView from) {
  to.resize(0);
  ui::appendText(to, from);
}

// The catalogues last shown and their sorted lines, by kind, kept while the
// station runs, as every chart opened sets its lists up again.
struct ShownCatalogue {
  db::Recordset records;
  ui::TickLinesCopy lines;
};

// At most one record in this many changed is laid out alone; more are laid out and sorted anew.
constexpr std::size_t kFewChanges = 8;

std::map<QString, ShownCatalogue>& shownCatalogues() {
  static std::map<QString, ShownCatalogue> shown;
  return shown;
}

}  // namespace

// A line is 57 to 59 characters, its keys a few more.
void ExamLines::reserve(std::size_t lines) { batch_.reserve(lines, qsizetype(lines) * 72); }

void ExamLines::addLab(QAnyStringView description, QAnyStringView section, QAnyStringView code, int record) {
  setText(section_, section);
  setText(code_, code);
  AppendLabCatalogLine(batch_.startLine(record), description, section_, code_);
  batch_.endLine(u"LB", QStringView(section_).trimmed(), QStringView(code_).trimmed());
}

void ExamLines::addDept(QAnyStringView description, QStringView dept, QAnyStringView code, int record) {
  setText(code_, code);
  AppendCatalogLine(batch_.startLine(record), description, dept, code_);
  batch_.endLine(dept.trimmed(), QStringView(), QStringView(code_).trimmed());
}

ExamList::ExamList(QWidget* parent) : TickList(parent) {}

void ExamList::addLine(const QString& text) { TickList::addLine({text, {}}); }

void ExamList::showCatalogue(const QString& kind, const db::Recordset& catalogue, const CatalogueLayout& layOut) {
  ShownCatalogue& shown = shownCatalogues()[kind];
  const std::optional<std::vector<int>> changed = catalogue.changedRecords(shown.records);
  if (changed && changed->empty() && showLines(shown.lines)) return;
  // An exam renamed or set aside: the other lines stay as laid out and sorted.
  if (changed && !changed->empty() && changed->size() * kFewChanges <= std::size_t(catalogue.recordCount())) {
    ExamLines relaid = layOut(catalogue, *changed);
    if (showLinesReplacing(std::move(shown.lines), *changed, std::move(relaid.batch_))) {
      shown = {catalogue, linesCopy()};
      return;
    }
  }
  // The last lines are let go before the new ones are laid out.
  shown = {};
  clear();
  std::vector<int> every(std::size_t(catalogue.recordCount()));
  std::iota(every.begin(), every.end(), 0);
  addLines(layOut(catalogue, every));
  shown = {catalogue, linesCopy()};
}

void ExamList::addLines(ExamLines lines) { TickList::addLines(std::move(lines.batch_)); }

void ExamList::addLines(const QList<CatalogLine>& lines) {
  ui::TickBatch batch;
  for (const CatalogLine& line : lines) batch.add(line.text, line.department, line.section, line.code);
  TickList::addLines(std::move(batch));
}

void ExamList::addLines(const QStringList& texts) {
  ui::TickBatch batch;
  for (const QString& text : texts) batch.add(text);
  TickList::addLines(std::move(batch));
}

CatalogLine ExamList::line(int index) const {
  ui::TickLine line = lineAt(index);
  return {std::move(line.text), std::move(line.keys[DepartmentKey]), std::move(line.keys[SectionKey]),
          std::move(line.keys[CodeKey])};
}

void ExamList::clickLine(int index) {
  if (index < 0 || index >= count()) return;
  setCurrentRow(index);
  setTicked(index, !isTicked(index));
  emit lineClicked();
}

void ExamList::giveLineBack(int index, bool onlyTicked) {
  if (onlyTicked && !isTicked(index)) return;
  TickList::giveLineBack(index);
}

void ExamList::mousePressEvent(QMouseEvent* event) {
  const QModelIndex line = indexAt(event->position().toPoint());
  if (!line.isValid() || event->button() != Qt::LeftButton) return TickList::mousePressEvent(event);
  clickLine(line.row());
}

void ExamList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && currentRow() >= 0) return clickLine(currentRow());
  TickList::keyPressEvent(event);
}

}  // namespace requests
