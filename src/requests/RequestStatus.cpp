// The chart's request status lists and the cancel of a pending request.
#include "ActivityTab.h"

#include "CommonServices.h"
#include "ExamRequestChecks.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "UserRights.h"
#include "ValidationLoop.h"
#include "components/NursingActivities.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace requests {

namespace {

constexpr int kStatusCols = 12;
constexpr int kPendingCols = 13;

// The status columns: header, field read for the processed and resulted lists.
struct StatusColumn {
  const char* header;
  const char* field;
};
constexpr StatusColumn kStatusColumns[] = {
    {"ITEM DESCRIPTION", "ITEM DESCRIPTION"},
    {"QTY", "QTY"},
    {"DEPT", "DEPT"},
    {"REQUEST DATE/TIME", "Request Date/Time"},
    {"Code", "Code"},
    {"REQUESTED BY", "REQUESTED BY"},
    {"PROCESS DATE/TIME", "PROCESS DATE/TIME"},
    {"PROCESSED BY", "PROCESSED BY"},
    {"RESULT DATE/TIME", "RESULT DATE/TIME"},
    {"RESULT BY", "RESULT BY"},
    {"REMARKS", "Remarks"},
};

constexpr int kEmptyListCols = 6;
const QString kEmptyListFormat =
    " |<ITEM DESCRIPTION" + QString(37, ' ') + "|QTY|DEPT|<DATE/TIME" + QString(21, ' ') + "|<Code";

void layOutStatusGrid(ui::FlexGrid& grid, int cols) {
  grid.clear();
  grid.setRows(2);
  grid.setCols(cols);
  const double W = ui::pixelsToTwips(grid.width());
  auto part = [W](double divisor) { return int(std::lround(W / divisor)); };
  grid.setColWidth(0, 1);
  const int base = grid.colWidth(0);
  const int widths[] = {base + 3000, part(13), part(13),    base + 2000, part(13),   part(5),
                        base + 2000, part(5),  base + 2000, part(5),     base + 3000};
  const int named = std::min(11, cols - 1);
  for (int col = 1; col <= named; ++col) grid.setColWidth(col, widths[col - 1]);
  if (cols > 12) grid.setColWidth(12, 1000);
  for (int col = 1; col <= named; ++col) grid.setTextMatrix(0, col, kStatusColumns[col - 1].header);
}

// A list without records keeps the short heading of the first columns only. It is
// laid out in that shape directly: every change of the column count lays the
// grid's view out again.
void layOutEmptyStatusGrid(ui::FlexGrid& grid) {
  layOutStatusGrid(grid, kEmptyListCols);
  grid.setFormatString(kEmptyListFormat);
  grid.setRows(2);
  grid.setEnabled(false);
}

// Row 0 takes the field names of a list shown as it comes.
void nameColumns(ui::FlexGrid& grid, const db::Recordset& records) {
  const QStringList& names = records.columnNames();
  for (int col = 1; col < grid.cols() && col <= names.size(); ++col) grid.setTextMatrix(0, col, names[col - 1]);
}

}  // namespace

void ActivityTab::Get_CanPenProc() {
  ui::FlexGrid* const processed = mshflexProcessed.at(0);
  ui::FlexGrid* const pendingList = mshflexProcessed.at(1);
  ui::FlexGrid* const results = mshflexProcessed.at(2);
  // Neither list shows the last patient's rows while the stay's are read; each takes
  // its shape once its records are known.
  for (ui::FlexGrid* grid : {processed, results}) {
    grid->clear();
    grid->setRows(2);
  }
  layOutStatusGrid(*pendingList, kPendingCols);
  if (!context_.NurseRequest) throw db::DbError("The nursing-activity request object was not created.");

  {
    const db::Recordset pending =
        context_.NurseRequest->GetRequests(context_.connection(), chart_.patient().IDNum, "2");
    ui::FlexGrid& grid = *pendingList;
    if (pending.isEmpty()) {
      grid.setRows(2);
      grid.setEnabled(false);
    } else {
      ui::fillGrid(grid, pending);
      nameColumns(grid, pending);
      grid.setEnabled(true);
    }
  }
  for (const auto& [grid, kind] : {std::pair{processed, "1"}, std::pair{results, "3"}}) {
    const db::Recordset records =
        context_.NurseRequest->GetRequests(context_.connection(), chart_.patient().IDNum, kind);
    if (records.isEmpty()) {
      layOutEmptyStatusGrid(*grid);
      continue;
    }
    layOutStatusGrid(*grid, kStatusCols);
    // One row per record from row 1: an empty description never lets a later record overwrite it.
    std::vector<std::pair<QString, int>> fields;
    for (int col = 1; col <= 11; ++col) fields.emplace_back(kStatusColumns[col - 1].field, col);
    ui::fillGrid(*grid, records, ui::GridColumnMap::named(fields),
                 [this](int place, int count) { chart_.showProgress(place * 100 / count); });
    grid->setEnabled(true);
  }
  fillAssessments();
}

bool ActivityTab::hasPendingRequests() const {
  const ui::FlexGrid& pending = *mshflexProcessed.at(1);
  return pending.rows() > 1 && pending.cols() > 1 && !pending.textMatrix(1, 1).isEmpty();
}

void ActivityTab::fillAssessments() {
  ui::FlexGrid& grid = *mshflexList;
  grid.clear();
  grid.setRows(2);
  grid.setCols(12);
  const int widths[] = {1, 0, 0, 1000, 0, context_.Hospital.IsShowAmount ? 3000 : 0, 0, 0, 2500, 1000, 0, 1000};
  for (int col = 0; col < 12; ++col) grid.setColWidth(col, widths[col]);
  const db::Recordset assessments =
      context_.connection().call("STATION..sp_Nurse_Clinical_AssessmentStatus", {chart_.patient().IDNum});
  ui::fillGrid(grid, db::withListDates(assessments));
  nameColumns(grid, assessments);
  if (grid.rows() == 1) {
    txtMessage->setVisible(true);
  } else {
    txtMessage->setVisible(false);
    grid.setRow(1);
  }
}

void ActivityTab::mshflexProcessed_DblClick(int Index) {
  RunGuarded(page_, [&] {
    if (Index != 1) {
      Get_CanPenProc();
      return;
    }
    cancelRequest();
  });
}

void ActivityTab::cancelRequest() {
  ui::FlexGrid& pending = *mshflexProcessed.at(1);
  const int row = std::max(pending.row(), 1);
  // An empty list has no request to cancel.
  if (pending.textMatrix(row, pending.cols() - 1).trimmed().isEmpty()) return;
  const auto notify = [this](const QString& text) {
    ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, "Notification", page_);
  };
  if (context_.Parameters.DisableLBCancellation() && pending.textMatrix(row, 3).trimmed() == "LB") {
    notify(
        "Sorry, cancellation of laboratory requests was disabled by your administrator.\r\n\r\n"
        "Please notify the laboratory department to do the cancellation instead.");
    return;
  }
  if (!RequireRight(context_, UserRight::CancelRequestedExams,
                    "Sorry, you don't have access right to Cancel Requested Exams!", page_))
    return;
  const QString key = pending.textMatrix(row, pending.cols() - 1);
  const QString item = pending.textMatrix(row, 1);
  if (CheckRequestLocked(context_, key)) {
    Get_CanPenProc();
    return;
  }
  if (ui::MsgBox::show("Are you sure you want to cancel " + item + "?", ui::Buttons::YesNo, ui::Icon::Question,
                       "Confirmation", page_) != ui::Answer::Yes) {
    Get_CanPenProc();
    return;
  }
  if (const std::optional<Signature> signer = ValidationLoop(context_, ValidationAction::CancelExamRequest, page_, 1)) {
    GetServerDate(context_);
    db::Connection& connection = context_.connection();
    const bool revoked = RunSave(connection, page_, [&] {
      connection.call("STATION..sp_Nurse_Revoke_Request", {key.trimmed(), signer->userId, signer->reason});
    });
    if (!revoked) return;
  }
  Get_CanPenProc();
}

}  // namespace requests
