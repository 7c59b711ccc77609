#pragma once
// The report items of the main window's menus. Each handler is one menu
// item's click: it checks what the item needs (a right, a signature, a date
// range), then opens the report in a new viewer. Failures show the standard
// error message; none reaches the caller.
#include <QString>

class QWidget;
struct StationContext;

namespace MainReports {

void mnuEquipment_Click(StationContext& context, QWidget* parent);
void mnuDetailed_Click(StationContext& context, QWidget* parent);
void mnuSummary_Click(StationContext& context, QWidget* parent);
void mnuAudit_Click(StationContext& context, QWidget* parent);
void mnuMonthly_Click(StationContext& context, QWidget* parent);
void mnuCaesarean_Click(StationContext& context, QWidget* parent);
void mnuNormal_Click(StationContext& context, QWidget* parent);
void mnuCensusDetailed_Click(StationContext& context, QWidget* parent);
void mnuCensusSummary_Click(StationContext& context, QWidget* parent);
void mnuCenssusAllDetailed_Click(StationContext& context, QWidget* parent);
void mnuCensusAllSummary_Click(StationContext& context, QWidget* parent);
void mnuMICUMonthly_Click(StationContext& context, QWidget* parent);
void mnuLedger_Click(StationContext& context, QWidget* parent);
void mnuPriceList_Click(StationContext& context, QWidget* parent);
void mnuProcedureSupplies_Click(StationContext& context, QWidget* parent);
void mnuAssessOB_Click(StationContext& context, QWidget* parent);
void mnuMonitoringSheet_Click(StationContext& context, QWidget* parent);
void mnuRiskFactor_Click(StationContext& context, QWidget* parent);
void mnuRS_Click(StationContext& context, QWidget* parent);
void mnuLabChemistry_Click(StationContext& context, QWidget* parent);
void mnuLabHematology_Click(StationContext& context, QWidget* parent);
void mnuLabImmunoSerology_Click(StationContext& context, QWidget* parent);
void mnuLabMicrobiology_Click(StationContext& context, QWidget* parent);
void mnuLabMicroscopic_Click(StationContext& context, QWidget* parent);

// Runs the handler of the menu item with that object name. False when the
// item is no report item.
bool Run(StationContext& context, const QString& menuItemName, QWidget* parent);

}  // namespace MainReports
