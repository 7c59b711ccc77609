#include "LaboratoryTabularFormat.h"

#include "SharedComponents.h"
#include "UserSession.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"

#include <QDate>
#include <vector>

namespace {

constexpr int kExamWidth = 3500;
constexpr int kNormalWidth = 2000;
constexpr int kDayWidth = 800;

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
  // Writes the result into the exam row's column of its day, after any result there.
  void putResult(QStringList& row, const QString& day, const QString& result) const {
    if (day.isEmpty()) return;
    for (int i = 0; i < dayHeaders.size(); ++i) {
      if (dayHeaders.at(i) != day) continue;
      QString& cell = row[i + 2];
      cell = cell.isEmpty() ? result : cell.trimmed() + ", " + result;
    }
  }
};

QString dayText(const db::Field& date) { return date.isNull() ? QString() : date.toDateTime().toString("MM/dd/yy"); }

}  // namespace

void clsLaboratoryTabularFormat::Load_Results(UserSession& session, ui::FlexGrid& grid) {
  const QString admission = AdmissionNumber.trimmed();
  db::Connection& connection = session.connection();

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

  QString section;
  QString previousExam;
  int examRow = -1;
  for (db::Recordset r = records; !r.eof(); r.moveNext()) {
    const QString recordSection = r.field("Section").toString().trimmed();
    const QString exam = r.field("Exam").toString();
    const QString result = r.field("Result").toString().trimmed();
    const QString day = dayText(r.field("Resultdate"));
    if (examRow < 0 || recordSection != section) {
      section = recordSection;
      table.addRow()[0] = section;
      // A new section starts its exams afresh, even one named as the last.
      previousExam.clear();
      examRow = -1;
    }
    if (examRow >= 0 && exam == previousExam) {
      QStringList& row = table.rows[std::size_t(examRow)];
      row[1] = r.field("NormalValue").toString().trimmed();
      table.putResult(row, day, result);
      continue;
    }
    previousExam = exam;
    QStringList& row = table.addRow();
    row[0] = " " + exam;
    row[1] = r.field("NormalValue").toString();
    row[last] = r.field("LabExamID").toString();
    table.putResult(row, day, result);
    examRow = int(table.rows.size()) - 1;
  }

  grid.clearRows();
  grid.clear();
  grid.setFixedCols(0);
  grid.setCols(table.cols);
  grid.setFixedCols(2);
  if (table.rows.empty())
    grid.setRows(3);
  else
    grid.replaceRows(int(table.rows.size()),
                     [&table](int row, QStringList& texts) { texts = table.rows[std::size_t(row)]; });
  grid.setColWidth(0, kExamWidth);
  grid.setColWidth(1, kNormalWidth);
  for (int col = 2; col < last; ++col) grid.setColWidth(col, kDayWidth);
  grid.setColWidth(last, 0);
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
}

clsLaboratoryTabularFormat& LabTabularFormat(SharedComponents& components) {
  if (!components.LabTabularFormat) components.LabTabularFormat = std::make_unique<clsLaboratoryTabularFormat>();
  return *components.LabTabularFormat;
}
