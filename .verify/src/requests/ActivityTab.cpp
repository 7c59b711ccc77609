/*
 * Lays out a chart's request tab on a two-column grid and wires its lists and buttons. The
 * constructor puts the grid layout on the page first, because both builders fetch it back from
 * there, and the builders store their widgets in the members that later reloads fill. Building
 * loads no data: the station reports are filled when the chart opens, the status lists when a
 * reload is asked for.
 */
#include "ActivityTab.h"

#include "ChartReports.h"
#include "CommonServices.h"
#include "ui/FlexGrid.h"
#include "ui/GridSpace.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace requests {

ActivityTab::ActivityTab(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "ActivityPage") {
  auto* layout = new QGridLayout(page_);
  buildStatusLists();
  buildReports();
  // Rows 0 and 2 hold the captions of the left column and get no stretch, so spare height goes to
  // the rows with grids.
  for (int row : {1, 3, 4}) layout->setRowStretch(row, 1);
}

void ActivityTab::chartOpened() { reloadStationReports(); }

void ActivityTab::reloadStationReports() {
  RunGuarded(page_, [this] { FillStationReportList(context_, *mshflexReports); });
}

// Left: processed, resulted and assessments; right: pending.
void ActivityTab::buildStatusLists() {
  auto* layout = static_cast<QGridLayout*>(page_->layout());
  const char* captions[] = {"List of Processed Requests", "List of Pending Requests", "List of Exams with Results"};
  const int places[][2] = {{0, 0}, {0, 1}, {2, 0}};
  // The index is at once the map key, the number in the object name and the place: for i = 2 the
  // caption sits at row 2, column 0, and the grid one row below it at row 3, with three rows kept
  // in sight.
  for (int i = 0; i < 3; ++i) {
    layout->addWidget(new QLabel(captions[i], page_), places[i][0], places[i][1]);
    auto* grid = new ui::FlexGrid(page_);
    grid->setObjectName(QStringLiteral("mshflexProcessed(%1)").arg(i));
    mshflexProcessed[i] = grid;
    // The requests the nurse works through keep five rows in sight, the
    // resulted exams three; on a short screen the tab scrolls instead.
    ui::keepRowsInSight(*grid, i == 2 ? 3 : 5);
    layout->addWidget(grid, places[i][0] + 1, places[i][1]);
    // The index is captured by value, as the loop variable is gone by the time of a double click.
    QObject::connect(grid, &ui::FlexGrid::dblClick, page_, [this, i] { mshflexProcessed_DblClick(i); });
  }
  fraList = new QGroupBox("List of Assessment Entered", page_);
  fraList->setObjectName("fraList");
  auto* assessments = new QVBoxLayout(fraList);
  mshflexList = new ui::FlexGrid(fraList);
  mshflexList->setObjectName("mshflexList");
  txtMessage = new QLineEdit("No Assessment Entered", fraList);
  txtMessage->setObjectName("txtMessage");
  txtMessage->setReadOnly(true);
  txtMessage->setAlignment(Qt::AlignCenter);
  assessments->addWidget(txtMessage);
  assessments->addWidget(mshflexList, 1);
  layout->addWidget(fraList, 4, 0);
}

// Right, below the pending list: the station reports, the pending-request reports, Refresh and Exit.
void ActivityTab::buildReports() {
  auto* layout = static_cast<QGridLayout*>(page_->layout());
  auto* reports = new QVBoxLayout;
  reports->addWidget(new QLabel("Station Reports", page_));
  mshflexReports = new ui::FlexGrid(page_);
  mshflexReports->setObjectName("mshflexReports");
  reports->addWidget(mshflexReports, 1);
  // Spans rows 2 and 3, beside the results caption and its grid, which leaves row 4 free for the
  // pending-request reports next to the assessments.
  layout->addLayout(reports, 2, 1, 2, 1);
  // The patient is asked of the chart at the double click, not when the tab is built.
  QObject::connect(mshflexReports, &ui::FlexGrid::dblClick, page_,
                   [this] { OpenStationReport(context_, chart_.patient(), *mshflexReports, page_); });

  auto* pending = new QVBoxLayout;
  const char* pendingCaptions[] = {"Pending Requests Current Station", "Pending Requests All Station"};
  for (int i = 0; i < 2; ++i) {
    auto* line = new QHBoxLayout;
    imgPendingRequest[i] = new QToolButton(page_);
    imgPendingRequest[i]->setObjectName(QStringLiteral("imgPendingRequest(%1)").arg(i));
    imgPendingRequest[i]->setIcon(page_->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    imgPendingRequest[i]->setAutoRaise(true);
    lblPendingRequest[i] = new QLabel(pendingCaptions[i], page_);
    lblPendingRequest[i]->setObjectName(QStringLiteral("lblPendingRequest(%1)").arg(i));
    line->addWidget(imgPendingRequest[i]);
    line->addWidget(lblPendingRequest[i], 1);
    pending->addLayout(line);
    QObject::connect(imgPendingRequest[i], &QToolButton::clicked, page_,
                     [this, i] { OpenPendingRequestReport(context_, i, page_); });
  }
  auto* view = new QHBoxLayout;
  cmdView[0] = new QPushButton("Refresh", page_);
  cmdView[0]->setObjectName("cmdView(0)");
  cmdView[1] = ChartExitButton(chart_, "cmdView(1)", page_, "&Exit");
  // The map runs in key order, so Refresh stands left of Exit; both entries must be set before
  // this loop.
  for (const auto& [index, button] : cmdView) view->addWidget(button);
  // The reload lets its errors reach the caller, so the click is connected through the guarded
  // form rather than a plain connect.
  connectGuarded(cmdView.at(0), &QPushButton::clicked, page_, [this] { Get_CanPenProc(); });
  pending->addStretch();
  pending->addLayout(view);
  layout->addLayout(pending, 4, 1);
}

}  // namespace requests
