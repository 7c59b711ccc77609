#include "LaboratoryTabularFormat.h"

#include "SharedComponents.h"
#include "UserSession.h"
#include "db/Connection.h"
#include "ui/ColumnFit.h"
#include "ui/FlexGrid.h"

#include <QAnyStringView>
#include <QDate>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

constexpr int kExamWidth = 3500;
constexpr int kNormalWidth = 2000;
constexpr int kDayWidth = 800;
// The widest a column grows to show its values whole; a longer one keeps its tool tip.
constexpr int kWidestColumn = 4500;
// The result lines read at a time.
constexpr std::size_t kRecordsAtATime = 4096;

// The rows of the table below its header, column by column.
struct Table {
  int cols = 0;
  QStringList dayHeaders;  // of columns 2 to cols - 2
  std::vector<QStringList> rows;

  QStringList& addRow() {
    rows.emplace_back();
    rows.back().resize(cols);
    return rows.back();
  }
  // Writes the record's result into the exam row's columns of its day, after
  // any result there. The result's text is made only for a day the table shows.
  void putResult(QStringList& row, const db::Recordset& records, int at, int dateField, int resultField) {
    const std::vector<int>& cols = dayColumns(records.dayAt(at, dateField));
    if (cols.empty()) return;
    const QString result = records.textAt(at, resultField).trimmed();
    // An empty (or Null) result adds nothing to the day's results, not even a comma.
    if (result.isEmpty()) return;
    for (const int col : cols) {
      QString& cell = row[col];
      if (!cell.isEmpty()) cell += QLatin1StringView(", ");
      cell += result;
    }
  }

 private:
  // The columns whose header reads as the date's day, found once per day: a
  // stay's results fall on few days.
  const std::vector<int>& dayColumns(const QDate& day) {
    // An exam's results come day after day, often several on one.
    if (lastColumns && day == lastDay) return *lastColumns;
    auto found = columnsOfDay.find(day);
    if (found == columnsOfDay.end()) {
      const QString text = day.toString("MM/dd/yy");
      std::vector<int> cols;
      for (int i = 0; i < dayHeaders.size(); ++i)
        if (!text.isEmpty() && dayHeaders.at(i) == text) cols.push_back(i + 2);
      found = columnsOfDay.emplace(day, std::move(cols)).first;
    }
    lastDay = day;
    lastColumns = &found->second;
    return found->second;
  }

  std::map<QDate, std::vector<int>> columnsOfDay;
  QDate lastDay;
  const std::vector<int>* lastColumns = nullptr;
};

// The text without the blanks at its ends, as QString::trimmed() leaves it; a
// text is made into `made` only where an end of a stored text is not ASCII.
QAnyStringView trimmedView(QAnyStringView text, QString& made) {
  return text.visit([&made](auto view) -> QAnyStringView {
    if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
      const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
      qsizetype from = 0;
      qsizetype to = view.size();
      while (from < to && blank(view[from])) ++from;
      while (to > from && blank(view[to - 1])) --to;
      const QUtf8StringView inner = view.sliced(from, to - from);
      if (inner.isEmpty() ||
          (static_cast<unsigned char>(inner.front()) < 0x80 && static_cast<unsigned char>(inner.back()) < 0x80))
        return inner;
      made = QString::fromUtf8(inner).trimmed();
      return made;
    } else {
      return view.trimmed();
    }
  });
}

}  // namespace

namespace {

// Column 0 the exams, 1 the normal values, the days between, the last hidden.
void layOutTable(ui::FlexGrid& grid, int cols) {
  grid.clearRows();
  grid.clear();
  grid.setFixedCols(0);
  grid.setCols(cols);
  grid.setFixedCols(2);
  grid.setColWidth(0, kExamWidth);
  grid.setColWidth(1, kNormalWidth);
  for (int col = 2; col < cols - 1; ++col) grid.setColWidth(col, kDayWidth);
  grid.setColWidth(cols - 1, 0);
}

}  // namespace

void clsLaboratoryTabularFormat::EmptyTable(ui::FlexGrid& grid) {
  layOutTable(grid, 3);
  grid.setRows(3);
}

void clsLaboratoryTabularFormat::Load_Results(UserSession& session, ui::FlexGrid& grid) {
  const QString admission = AdmissionNumber.trimmed();
  db::Connection& connection = session.connection();
  EmptyTable(grid);

  int maxCol = 0;
  QDate start;
  const db::Recordset span = connection.call("STATION..sp_Nurse_GetPatient_LabResult_MaxCol", {admission});
  if (!span.eof()) {
    maxCol = span.field("maxcol").toInt();
    start = span.field("StartDate").toDateTime().date();
  }
  Table table;
  table.cols = maxCol + 3;
  const int last = table.cols - 1;
  // The database's empty date gives no day headers.
  const bool dated = start.isValid() && start.toString("MM/dd/yy") != "01/01/00";
  for (int i = 0; i < maxCol; ++i) table.dayHeaders << (dated ? start.addDays(i).toString("MM/dd/yy") : QString());

  // The record that began the current section or row, kept with the part it lies in.
  struct Begun {
    std::shared_ptr<const db::Recordset> records;
    int at = -1;
  };
  Begun section;
  // The row's test and exam: the graph of a row is its exam's, so two exams with
  // a test of one name never share a row.
  Begun exam;
  int examRow = -1;
  // Whether the row was read from more than one record, and the last of them
  // when it lies in the part being read.
  bool rowOfMany = false;
  int lastAt = -1;
  // Set by the first record: whether exams are numbered, so compared by number.
  std::optional<bool> numberedExams;
  QString made;
  QString madeOther;

  // The records are read a part at a time, each part's fields compared where
  // they are stored: texts are made only for the rows and cells the table shows.
  const auto readPart = [&](const db::Recordset& part) {
    const auto records = std::make_shared<const db::Recordset>(part);
    // The fields by name once a part, then read by place record after record.
    const auto place = [&records](const char* name) {
      const QStringList& columns = records->columnNames();
      return int(
          std::find_if(columns.begin(), columns.end(),
                       [name](const QString& column) { return column.compare(name, Qt::CaseInsensitive) == 0; }) -
          columns.begin());
    };
    const int sectionField = place("Section");
    const int examField = place("Exam");
    const int resultField = place("Result");
    const int dateField = place("Resultdate");
    const int normalField = place("NormalValue");
    const int examIdField = place("LabExamID");
    if (!numberedExams && records->recordCount() > 0)
      numberedExams = records->valueAt(0, examIdField).typeId() == QMetaType::LongLong;
    const auto sameText = [&](int at, const Begun& other, int field) {
      return QAnyStringView::equal(records->textViewAt(at, field, made),
                                   other.records->textViewAt(other.at, field, madeOther));
    };
    // A numbered exam is compared by its number, read without making its text.
    const auto sameExamId = [&](int at, const Begun& other) {
      if (!*numberedExams) return sameText(at, other, examIdField);
      const QVariant id = records->valueAt(at, examIdField);
      const QVariant otherId = other.records->valueAt(other.at, examIdField);
      if (id.typeId() == QMetaType::LongLong && otherId.typeId() == QMetaType::LongLong)
        return id.toLongLong() == otherId.toLongLong();
      return sameText(at, other, examIdField);
    };
    const auto sameSection = [&](int at, const Begun& other) {
      return QAnyStringView::equal(
          trimmedView(records->textViewAt(at, sectionField, made), made),
          trimmedView(other.records->textViewAt(other.at, sectionField, madeOther), madeOther));
    };
    // A row read from more than one record shows the normal values of its last, trimmed.
    const auto endRow = [&] {
      if (examRow >= 0 && rowOfMany && lastAt >= 0)
        table.rows[std::size_t(examRow)][1] = records->textAt(lastAt, normalField).trimmed();
    };
    for (int at = 0; at < records->recordCount(); ++at) {
      if (examRow < 0 || !sameSection(at, section)) {
        endRow();
        section = {records, at};
        table.addRow()[0] = records->textAt(at, sectionField).trimmed();
        // A new section starts its exams afresh, even one named as the last.
        examRow = -1;
      } else if (sameText(at, exam, examField) && sameExamId(at, exam)) {
        rowOfMany = true;
        lastAt = at;
        table.putResult(table.rows[std::size_t(examRow)], *records, at, dateField, resultField);
        continue;
      }
      endRow();
      exam = {records, at};
      rowOfMany = false;
      lastAt = at;
      QStringList& row = table.addRow();
      row[0] = " " + records->textAt(at, examField);
      row[1] = records->textAt(at, normalField);
      row[last] = records->textAt(at, examIdField);
      table.putResult(row, *records, at, dateField, resultField);
      examRow = int(table.rows.size()) - 1;
    }
    // The row goes on in the next part, if at all: its normal values so far are settled.
    endRow();
    lastAt = -1;
  };
  // A long stay's lines are never held all at once.
  connection.callInParts("STATION..sp_Nurse_GetPatient_LabResult_NormalValues", {admission}, kRecordsAtATime, readPart);

  layOutTable(grid, table.cols);
  if (table.rows.empty())
    grid.setRows(3);
  else
    grid.replaceRows(int(table.rows.size()),
                     [&table](int row, QStringList& texts) { texts = std::move(table.rows[std::size_t(row)]); });
  if (!table.rows.empty()) {
    grid.setTextMatrix(0, 0, "             EXAMINATION");
    grid.setTextMatrix(0, 1, "NORMAL VALUES");
    for (int i = 0; i < table.dayHeaders.size(); ++i) grid.setTextMatrix(0, i + 2, table.dayHeaders.at(i));
    for (int row = 1; row < grid.rows(); ++row) grid.setRowBackColor(row, QColor(0xFF, 0xC0, 0xC0));
  }
  // Days without a result are hidden, as are days no header names.
  for (int col = 2; col < last; ++col) {
    bool filled = false;
    for (int row = 1; row < grid.rows() && !filled; ++row) filled = !grid.textMatrix(row, col).isEmpty();
    if (!filled) grid.setColWidth(col, 0);
  }
  // A nurse reads the values whole, not in tool tips.
  std::vector<int> shown(std::size_t(last), 0);
  std::iota(shown.begin(), shown.end(), 0);
  ui::fitColumnsToText(grid, shown, kWidestColumn);
}

clsLaboratoryTabularFormat& LabTabularFormat(SharedComponents& components) {
  if (!components.LabTabularFormat) components.LabTabularFormat = std::make_unique<clsLaboratoryTabularFormat>();
  return *components.LabTabularFormat;
}
