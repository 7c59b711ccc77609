#pragma once
// The chart's station reports and pending-request reports, for the page that
// shows their list and buttons.
class QWidget;
struct ChartPatient;
struct StationContext;

namespace ui {
class FlexGrid;
}

// Fills the station-report list from the station's report table (the report
// type in column 1, its name in column 3); an empty table leaves it disabled.
void FillStationReportList(StationContext& context, ui::FlexGrid& list);

// Opens the report of the list's current row for the chart's patient (a
// double-click on the list). Reports its own errors.
void OpenStationReport(StationContext& context, const ChartPatient& patient, const ui::FlexGrid& list, QWidget* parent);

// The pending requests of this station (Index 0) or of every station (1).
// Reports its own errors.
void OpenPendingRequestReport(StationContext& context, int Index, QWidget* parent);
