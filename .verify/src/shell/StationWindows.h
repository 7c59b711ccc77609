#pragma once
// How the patient list and the chart are opened and wired to each other and to
// the main window. The windows themselves know nothing of each other: they
// emit signals, and these functions connect them.
#include <QString>

class frmFinal;
class frmSearch;
struct StationContext;

// The patient list, opened (or brought forward) and, when new, wired: its chart
// requests open the chart, its pick and context-menu requests reach the main window.
frmSearch& OpenPatientList(StationContext& context);

// The chart, created, loaded and wired on first use; not shown yet.
frmFinal& ChartInstance(StationContext& context);

// Opens the chart of the patient on a tab, leaving the chart of another
// patient first (which may refuse: then nothing changes).
void OpenPatientChart(StationContext& context, const QString& HospNum, const QString& IDNum, int tab);
