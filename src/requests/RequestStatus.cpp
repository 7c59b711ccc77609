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

// A status list's shape: per column from 0 its width in twips and its heading, and
// the alignment of every column (the empty list's short heading sets its own).
struct StatusLayout {
  std::vector<int> widths;
  QStringList headings;
  QString format;
  // A list that was empty once lists its requests as a fresh one does.
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A status list has at most the row marks' column, the named ones and one more for the key.
constexpr int kMostStatusCols = 13;

// The headings of a list of `cols` columns: the row marks' column and the key's have none.
QStringList statusHeadings(int cols) {
  QStringList texts{QString()};
  for (int col = 1; col < std::min(cols, kMostStatusCols); ++col)
    texts.push_back(col <= 11 ? QString(kStatusColumns[col - 1].header) : QString());
  return texts;
}

StatusLayout statusLayout(const ui::FlexGrid& grid, int cols) {
  const double W = ui::pixelsToTwips(grid.width());
  auto part = [W](double divisor) { return int(std::lround(W / divisor)); };
  // The row marks' column is one twip wide; the others are measured from it.
  const int base = 1;
  const int widths[kMostStatusCols] = {base,        base + 3000, part(13),    part(13), base + 2000, part(13), part(5),
                                       base + 2000, part(5),     base + 2000, part(5),  base + 3000, 1000};
  // The headings made once for each shape: every chart load lays the lists out.
  static const QStringList forEmpty = statusHeadings(kEmptyListCols), forStatus = statusHeadings(kStatusCols),
                           forPending = statusHeadings(kPendingCols);
  StatusLayout layout;
  layout.widths.assign(widths, widths + std::clamp(cols, 1, kMostStatusCols));
  layout.headings = cols == kEmptyListCols ? forEmpty
                    : cols == kStatusCols  ? forStatus
                    : cols == kPendingCols ? forPending
                                           : statusHeadings(cols);
  return layout;
}

// A list without records keeps the short heading of the first columns only.
StatusLayout emptyStatusLayout(const ui::FlexGrid& grid) {
  StatusLayout layout = statusLayout(grid, kEmptyListCols);
  layout.format = kEmptyListFormat;
  layout.alignment = Qt::AlignLeft;
  // The headings the format string writes.
  static const QStringList headings = [] {
    QStringList texts;
    for (QString heading : kEmptyListFormat.split(u'|')) {
      if (heading.startsWith(u'<')) heading.remove(0, 1);
      texts.push_back(heading);
    }
    return texts;
  }();
  layout.headings = headings;
  return layout;
}

bool hasLayout(const ui::FlexGrid& grid, const StatusLayout& layout) {
  if (grid.cols() != int(layout.widths.size())) return false;
  for (int col = 0; col < grid.cols(); ++col) {
    const QString heading = grid.textMatrix(0, col);
    const QString& wanted = layout.headings[col];
    if (grid.colWidth(col) != layout.widths[std::size_t(col)] || heading != wanted ||
        heading.isNull() != wanted.isNull())
      return false;
    if (grid.colAlignment(col) != layout.alignment) return false;
  }
  return true;
}

// The heading row and one empty row: nothing of the last stay's rows shows.
void keepOneEmptyRow(ui::FlexGrid& grid) {
  grid.setRows(2);
  for (int col = 0; col < grid.cols(); ++col) grid.setTextMatrix(1, col, QString());
}

// Lays the list out in the shape given, with one empty row. A list already in
// that shape only loses its rows: laying it out again would measure every heading
// and resize every column to what they already are.
void layOut(ui::FlexGrid& grid, const StatusLayout& layout) {
  if (hasLayout(grid, layout)) {
    keepOneEmptyRow(grid);
    return;
  }
  // The rows go before the cells are emptied: a long list is not emptied cell by cell first.
  grid.setRows(2);
  grid.clear();
  grid.setCols(int(layout.widths.size()));
  // Headings before widths: each column then takes its width once.
  if (layout.format.isEmpty()) {
    for (int col = 1; col < grid.cols(); ++col) grid.setTextMatrix(0, col, layout.headings[col]);
    for (int col = 0; col < grid.cols(); ++col) grid.setColAlignment(col, layout.alignment);
  } else {
    grid.setFormatString(layout.format);
  }
  for (int col = 0; col < grid.cols(); ++col) grid.setColWidth(col, layout.widths[std::size_t(col)]);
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
  for (ui::FlexGrid* grid : {processed, results}) keepOneEmptyRow(*grid);
  layOut(*pendingList, statusLayout(*pendingList, kPendingCols));
  if (!context_.NurseRequest) throw db::DbError("The nursing-activity request object was not created.");

  {
    const db::Recordset pending =
        context_.NurseRequest->GetRequests(context_.connection(), chart_.patient().IDNum, "2");
    ui::FlexGrid& grid = *pendingList;
    if (pending.isEmpty()) {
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
      layOut(*grid, emptyStatusLayout(*grid));
      grid->setEnabled(false);
      continue;
    }
    layOut(*grid, statusLayout(*grid, kStatusCols));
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
  // No row of the last stay shows while the stay's are read. The headings stay:
  // the same statement names its columns alike, so writing them again changes nothing.
  grid.clearRows();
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
                       "Confirmation", page_, ui::Answer::No) != ui::Answer::Yes) {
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
