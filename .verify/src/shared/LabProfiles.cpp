/*
 * Keeps an order list and the profile grid beside it consistent, so that an exam covered by an
 * ordered profile can be found or taken off the list. The profile grid is the shared record:
 * loading a profile adds its members, dropping one removes them, and the checks match exam codes
 * against it. Row 0 is the header, so scans start at 1, and a last data row is blanked rather than
 * removed to keep the two-row layout. A code column of 2 marks the chart's order list, which
 * brings the department test and the return of lines to the laboratory list.
 */
#include "LabProfiles.h"

#include "UserSession.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/TickList.h"

#include <memory>
#include <stdexcept>

namespace {

// These positions have to agree with the header text and the widths set in LayOutProfileGrid.
constexpr int kExamIDCol = 1;
constexpr int kExamNameCol = 2;
constexpr int kProfileIDCol = 3;
constexpr int kProfileNameCol = 4;
// The chart's order list: the index of the row's line in the laboratory list.
constexpr int kLineIndexCol = 11;

// The chart's order list holds every department's rows: a profile speaks only
// for its laboratory rows there (another department may use the same code).
constexpr int kChartCodeCol = 2;
constexpr int kChartDeptCol = 1;
// For any other code column this is False without reading the department, so every row of such a
// list takes part in the match.
bool isOtherDepartmentRow(const ui::FlexGrid& orders, int row, int codeColumn) {
  return codeColumn == kChartCodeCol && orders.textMatrix(row, kChartDeptCol).trimmed() != "LB";
}

// Only the header and one blank row.
bool isEmptyGrid(const ui::FlexGrid& grid) { return grid.rows() == 2 && grid.textMatrix(1, 1).isEmpty(); }

// Stops at the grid's last column, so a caller may name a wider range: 1 to 11 on a grid of 8
// columns clears 1 to 7.
void blankColumns(ui::FlexGrid& grid, int row, int first, int last) {
  for (int col = first; col <= last && col < grid.cols(); ++col) grid.setTextMatrix(row, col, QString());
}

// An empty index means the row did not come from the laboratory list and there is nothing to
// return. Any other text must be a line number from 0 to count - 1; otherwise this throws before
// the list is changed.
void giveLineBack(ui::TickList& list, const ui::FlexGrid& orders, int row) {
  const QString indexText = orders.textMatrix(row, kLineIndexCol);
  if (indexText.isEmpty()) return;
  bool ok = false;
  const int index = indexText.trimmed().toInt(&ok);
  if (!ok || index < 0 || index >= list.count())
    throw std::out_of_range(("Invalid laboratory list line " + indexText + ".").toStdString());
  list.giveLineBack(index);
}

}  // namespace

void LayOutProfileGrid(ui::FlexGrid& ProfileGrid) {
  ProfileGrid.clear();
  ProfileGrid.setRows(2);
  ProfileGrid.setCols(5);
  ProfileGrid.setFormatString(
      QStringLiteral(" |<ExamID|<ExamName                         |<ProfileID|<ProfileName                      "));
  const int widths[] = {1, 700, 2000, 700, 2000};
  for (int col = 0; col < 5; ++col) ProfileGrid.setColWidth(col, widths[col]);
}

bool LoadProfileExams(UserSession& session, const QString& ProfileID, ui::FlexGrid& ProfileGrid) {
  db::Recordset r = session.connection().call("STATION..sp_Nurse_Get_ProfileList", {ProfileID.trimmed()});
  // Tested before the first write, which is what leaves the grid untouched for a code that is not
  // a profile.
  if (r.eof()) return false;
  for (; !r.eof(); r.moveNext()) {
    const int row = ProfileGrid.nextDataRow(kExamIDCol);
    ProfileGrid.setTextMatrix(row, kExamIDCol, r.text("ExamID"));
    ProfileGrid.setTextMatrix(row, kExamNameCol, r.text("ExamName"));
    ProfileGrid.setTextMatrix(row, kProfileIDCol, r.text("ProfileID"));
    ProfileGrid.setTextMatrix(row, kProfileNameCol, r.text("ProfileName"));
  }
  return true;
}

bool CheckOrderListAgainstProfile(const ui::FlexGrid& ProfileGrid, const ui::FlexGrid& OrderGrid, int CodeColumn) {
  for (int i = 1; i < OrderGrid.rows(); ++i) {
    if (isOtherDepartmentRow(OrderGrid, i, CodeColumn)) continue;
    const QString code = OrderGrid.textMatrix(i, CodeColumn).trimmed();
    for (int j = 1; j < ProfileGrid.rows(); ++j) {
      if (ProfileGrid.textMatrix(j, kExamIDCol).trimmed() != code) continue;
      ui::MsgBox::show("The Exam " + ProfileGrid.textMatrix(j, kExamNameCol).trimmed() +
                           " in the ORDER LIST is included in this Profile(" +
                           ProfileGrid.textMatrix(j, kProfileNameCol).trimmed() + ")",
                       ui::Buttons::Ok, ui::Icon::Warning, "Notification");
      return true;
    }
  }
  return false;
}

// Removing a row moves the later ones up, so each removal ends the scan and starts it again from
// row 1. With orders A, B, C and members A and C, the first pass removes A, the second removes C,
// and the third finds nothing and ends the loop.
void RemoveProfileExamsFromOrders(const ui::FlexGrid& ProfileGrid, ui::FlexGrid& OrderGrid, int CodeColumn,
                                  ui::TickList* LabList) {
  bool removed = true;
  while (removed) {
    removed = false;
    for (int i = 1; i < OrderGrid.rows() && !removed; ++i) {
      for (int j = 1; j < ProfileGrid.rows(); ++j) {
        // The empty test belongs inside the inner loop because the only row can be blanked there,
        // with more members still to compare.
        if (isEmptyGrid(OrderGrid) || isOtherDepartmentRow(OrderGrid, i, CodeColumn)) continue;
        if (OrderGrid.textMatrix(i, CodeColumn).trimmed() != ProfileGrid.textMatrix(j, kExamIDCol).trimmed()) continue;
        // Has to come before the row is blanked or removed, since the line index is read from that
        // row.
        if (CodeColumn == 2 && LabList && OrderGrid.cols() > kLineIndexCol) giveLineBack(*LabList, OrderGrid, i);
        if (OrderGrid.rows() == 2) {
          blankColumns(OrderGrid, 1, 1, 11);
          if (OrderGrid.cols() > 12) blankColumns(OrderGrid, 1, 12, 15);
          continue;
        }
        OrderGrid.removeItem(i);
        removed = true;
        break;
      }
    }
  }
}

// Only the grid's side is trimmed, so ExamID is expected without surrounding spaces.
bool IsExamInProfile(const QString& ExamID, const ui::FlexGrid& ProfileGrid) {
  for (int j = 1; j < ProfileGrid.rows(); ++j) {
    if (ExamID != ProfileGrid.textMatrix(j, kExamIDCol).trimmed()) continue;
    ui::MsgBox::show("This Exam " + ProfileGrid.textMatrix(j, kExamNameCol).trimmed() +
                         " is included in this Profile(" + ProfileGrid.textMatrix(j, kProfileNameCol).trimmed() + ")",
                     ui::Buttons::Ok, ui::Icon::Warning, "Notification");
    return true;
  }
  return false;
}

// Matches on the profile ID and not the exam ID: when two listed profiles share an exam, dropping
// one leaves the other's row for that exam in place. The scan restarts after each removal because
// the rows below move up.
void RemoveExamFromGrid(const QString& ProfileID, ui::FlexGrid& ProfileGrid) {
  const QString profile = ProfileID.trimmed();
  bool removed = true;
  while (removed) {
    removed = false;
    for (int i = 1; i < ProfileGrid.rows(); ++i) {
      if (isEmptyGrid(ProfileGrid)) continue;
      if (profile != ProfileGrid.textMatrix(i, kProfileIDCol).trimmed()) continue;
      if (ProfileGrid.rows() == 2) {
        blankColumns(ProfileGrid, 1, 1, 4);
        continue;
      }
      ProfileGrid.removeItem(i);
      removed = true;
      break;
    }
  }
}
