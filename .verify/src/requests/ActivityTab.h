#pragma once
// The chart's "Nurses Activity Request" tab: the request status lists of the
// stay (processed, pending, with results) with the cancel of a pending request,
// the stay's assessments, the station reports and the pending-request reports.
#include "ChartPages.h"

#include <array>
#include <map>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

namespace requests {

class ActivityTab : public ChartPageBase {
 public:
  ActivityTab(StationContext& context, ChartHost& chart);

  // Fills the station-report list.
  void chartOpened() override;
  void reloadStatusLists() override { Get_CanPenProc(); }
  void reloadStationReports() override;
  bool hasPendingRequests() const override;

  // Reloads the status lists: pending, processed, resulted requests and the
  // assessments of the stay. Errors reach the caller.
  void Get_CanPenProc();
  // On the pending list: cancels the request of the current row after the
  // refusals, a confirmation and a signature. Any other list only reloads.
  void mshflexProcessed_DblClick(int Index);

  // 0 processed, 1 pending, 2 with results.
  std::map<int, ui::FlexGrid*> mshflexProcessed;
  // "List of Assessment Entered": the stay's assessments, or the notice that there are none.
  QGroupBox* fraList;
  ui::FlexGrid* mshflexList;
  QLineEdit* txtMessage;
  ui::FlexGrid* mshflexReports;
  std::array<QToolButton*, 2> imgPendingRequest{};
  std::array<QLabel*, 2> lblPendingRequest{};
  // "Refresh" (0) reloads the status lists, "&Exit" (1) leaves the chart.
  std::map<int, QPushButton*> cmdView;

 private:
  void buildStatusLists();
  void buildReports();
  void fillAssessments();
  void cancelRequest();
};

}  // namespace requests
