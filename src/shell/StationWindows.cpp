#include "StationWindows.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "frmFinal.h"
#include "frmSearch.h"
#include "mdiDRMenu.h"

frmSearch& OpenPatientList(StationContext& context) {
  const bool fresh = !context.PatientListWindow;
  frmSearch& list = frmSearch::Show(context);
  if (!fresh) return list;
  connectGuarded(&list, &frmSearch::chartRequested, &list,
                 [&context](const QString& hospNum, const QString& idNum, int tab) {
                   OpenPatientChart(context, hospNum, idNum, tab);
                 });
  if (mdiDRMenu* menu = context.MainWindow) {
    QObject::connect(&list, &frmSearch::patientPicked, menu, &mdiDRMenu::setPatientMenus);
    QObject::connect(&list, &frmSearch::contextMenuRequested, menu, &mdiDRMenu::popUpPatientMenu);
  }
  return list;
}

frmFinal& ChartInstance(StationContext& context) {
  if (context.ChartWindow) return *context.ChartWindow;
  frmFinal& chart = frmFinal::DefaultInstance(context);
  QObject::connect(&chart, &frmFinal::closed, &chart, [&context] {
    if (frmSearch* list = context.PatientListWindow) list->ChartClosed();
  });
  return chart;
}

void OpenPatientChart(StationContext& context, const QString& HospNum, const QString& IDNum, int tab) {
  // The chart of another patient is left first, with its offer to send the
  // orders still unsent; kept open, it stays as it is.
  if (frmFinal* open = context.ChartWindow; open && !open->ShowsPatient(HospNum, IDNum)) {
    // The question is about the chart: it comes forward to be seen.
    open->ShowChild();
    if (!open->cmdExit_Click()) {
      if (frmSearch* list = context.PatientListWindow)
        list->PickChartPatient(open->patient().HospNum, open->patient().IDNum);
      return;
    }
  }
  frmFinal& chart = ChartInstance(context);
  chart.OpenPatient(HospNum, IDNum);
  chart.selectTab(tab);
  chart.ShowChild();
}
