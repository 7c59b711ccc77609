#pragma once
#include <QString>
#include <memory>

class QMdiArea;
class frmFinal;
class frmSearch;
class mdiDRMenu;
class WindowRegistry;
namespace reports {
class Report;
}

// The station's windows: the main window's area, the single instances, the
// registry of the subsystems' windows and the shared report slot.
struct OpenWindows {
  // Where child windows (patient list, chart, report viewers...) open; null in
  // tests that need no main window.
  QMdiArea* MdiArea = nullptr;
  // The main window, from its creation on; null in tests that need none.
  mdiDRMenu* MainWindow = nullptr;
  // The one instance of each window while it is open; null otherwise.
  frmSearch* PatientListWindow = nullptr;
  frmFinal* ChartWindow = nullptr;
  // The windows, chart pages and menu items the subsystems registered.
  std::shared_ptr<WindowRegistry> Registry;

  // ---- reports
  // The one shared report slot: the report last opened by OpenReport, until a
  // direct print, the next OpenReport or the closing of any report viewer.
  std::shared_ptr<reports::Report> CurrentReport;
  // Whether frmReportViewer enables its print button.
  bool ViewerPrintEnabled = true;
};
