#include "LaboratoryTabularFormat.h"

#include "SharedComponents.h"
#include "UserSession.h"
#include "db/Connection.h"
#include "ui/ColumnFit.h"
#include "ui/FlexGrid.h"

#include <QDate>
#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace {

constexpr int kExamWidth = 3500;
constexpr int kNormalWidth = 2000;
constexpr int kDayWidth = 800;
// The widest a column grows to show its values whole; a longer one keeps its tool tip.
constexpr int kWidestColumn = 4500;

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
  // Writes the result into the exam row's columns of its day, after any result there.
  void putResult(QStringList& row, const QVariant& date, const QString& result) {
    for (const int col : dayColumns(date)) {
      QString& cell = row[col];
      cell = cell.isEmpty() ? result : cell.trimmed() + ", " + result;
    }
  }

 private:
  // The columns whose header reads as the date's day, found once per day: a
  // stay's results fall on few days.
  const std::vector<int>& dayColumns(const QVariant& date) {
    static const std::vector<int> kNone;
    if (date.isNull()) return kNone;
    const QDateTime when = db::Field(QString(), date).toDateTime();
    auto found = columnsOfDay.find(when.date());
    if (found == columnsOfDay.end()) {
      const QString text = when.toString("MM/dd/yy");
      std::vector<int> cols;
      for (int i = 0; i < dayHeaders.size(); ++i)
        if (!text.isEmpty() && dayHeaders.at(i) == text) cols.push_back(i + 2);
      found = columnsOfDay.emplace(when.date(), std::move(cols)).first;
    }
    return found->second;
  }

  std::map<QDate, std::vector<int>> columnsOfDay;
};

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
  const db::Recordset records = connection.call("STATION..sp_Nurse_GetPatient_LabResult_NormalValues", {admission});

  Table table;
  table.cols = maxCol + 3;
  const int last = table.cols - 1;
  // The database's empty date gives no day headers.
  const bool dated = start.isValid() && start.toString("MM/dd/yy") != "01/01/00";
  for (int i = 0; i < maxCol; ++i) table.dayHeaders << (dated ? start.addDays(i).toString("MM/dd/yy") : QString());

  // The fields by name once, then read by place record after record.
  const auto place = [&records](const char* name) {
    return int(std::find_if(records.columnNames().begin(), records.columnNames().end(),
                            [name](const QString& column) { return column.compare(name, Qt::CaseInsensitive) == 0; }) -
               records.columnNames().begin());
  };
  const int sectionField = place("Section");
  const int examField = place("Exam");
  const int resultField = place("Result");
  const int dateField = place("Resultdate");
  const int normalField = place("NormalValue");
  const int examIdField = place("LabExamID");
  QString section;
  // The row's test and exam: the graph of a row is its exam's, so two exams with
  // a test of one name never share a row.
  QString previousExam;
  QString previousExamId;
  int examRow = -1;
  for (int at = 0; at < records.recordCount(); ++at) {
    const QString recordSection = records.textAt(at, sectionField).trimmed();
    const QString exam = records.textAt(at, examField);
    const QString examId = records.textAt(at, examIdField);
    const QString result = records.textAt(at, resultField).trimmed();
    const QVariant day = records.valueAt(at, dateField);
    if (examRow < 0 || recordSection != section) {
      section = recordSection;
      table.addRow()[0] = section;
      // A new section starts its exams afresh, even one named as the last.
      previousExam.clear();
      previousExamId.clear();
      examRow = -1;
    }
    if (examRow >= 0 && exam == previousExam && examId == previousExamId) {
      QStringList& row = table.rows[std::size_t(examRow)];
      row[1] = records.textAt(at, normalField).trimmed();
      table.putResult(row, day, result);
      continue;
    }
    previousExam = exam;
    previousExamId = examId;
    QStringList& row = table.addRow();
    row[0] = " " + exam;
    row[1] = records.textAt(at, normalField);
    row[last] = examId;
    table.putResult(row, day, result);
    examRow = int(table.rows.size()) - 1;
  }

  layOutTable(grid, table.cols);
  if (table.rows.empty())
    grid.setRows(3);
  else
    grid.replaceRows(int(table.rows.size()),
                     [&table](int row, QStringList& texts) { texts = table.rows[std::size_t(row)]; });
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
