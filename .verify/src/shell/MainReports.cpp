/*
 * Turns a menu item's name into an opened report. Run looks up the handler, and the handler hands
 * a report file, a parameter list and a caption to one of a few helpers: dateReport asks for a
 * right and a date range, census for a validation and a range, patientReport and labReport for a
 * row of the patient list. All of them end in show, inside a RunGuarded call that takes the
 * exceptions. The StationContext carries the shared state: hospital texts, station code, current
 * patient and the patient list's window.
 */
#include "MainReports.h"

#include "CommonServices.h"
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "UserRights.h"
#include "ValidationLoop.h"
#include "frmReport.h"
#include "frmSearch.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

#include <map>
#include <stdexcept>

namespace MainReports {
namespace {

// Catches nothing itself, so it belongs inside a RunGuarded call, as in each of its callers here.
// The parameters carry no names: their order and number must fit the report file.
void show(StationContext& context, const QString& file, const QVariantList& parameters, const QString& caption,
          const ReportOptions& options = {}) {
  OpenReport(context, ReportPath(file), parameters);
  ShowReport(context, caption, options);
}

// What sets one date-range report apart from the next. The handlers fill it by position, so
// reordering the fields would silently swap texts between them. An empty right means that no right
// is asked for, and the refusal is then not used.
struct DateReport {
  QString right;
  QString refusal;
  QString dialogCaption;
  QString file;
  QString caption;
  ReportOptions options;
};

// The parameters come as a function because the range is not known until the dialog has closed. It
// is called once, with the dates entered, and not at all when the right is refused or the dialog
// gives no dates.
void dateReport(StationContext& context, QWidget* parent, const DateReport& report,
                const std::function<QVariantList(const ReportDates&)>& parameters) {
  RunGuarded(parent, [&] {
    // Comes before the dialog, so that nobody enters dates for a report they may not see.
    if (!report.right.isEmpty() && !RequireRight(context, report.right, report.refusal, parent)) return;
    const std::optional<ReportDates> dates = frmReport::AskRange(context, parent, report.dialogCaption);
    if (!dates) return;
    show(context, report.file, parameters(*dates), report.caption, report.options);
  });
}

// One report file serves the four census items; kind and group are the letters that tell them
// apart. The address precedes the company in this list, while the audit and monthly reports take
// the company first.
void census(StationContext& context, QWidget* parent, const QString& kind, const QString& group) {
  RunGuarded(parent, [&] {
    // Without a passed validation the dates are not asked and no report opens.
    if (!ValidationLoop(context, ValidationAction::CensusReport, parent)) return;
    const std::optional<ReportDates> dates =
        frmReport::AskRange(context, parent, "Enter Report Dates for Census Report");
    if (!dates) return;
    show(context, "MonthlyCensus.RPT",
         {context.Hospital.Address1, context.Hospital.Company, kind, group, dates->from, dates->to}, "Census Report");
  });
}

// The admission number in column 2 of a row of the patient list.
QString patientListIDNum(StationContext& context, int row) {
  const frmSearch* list = context.PatientListWindow;
  // The pointer is null while no list is open. The exception ends the handler through its
  // RunGuarded call.
  if (!list) throw std::runtime_error("The patient list is not open.");
  return list->IDNumAt(row);
}

// Works on the row kept in the context, not on the row the list's window calls current, which
// labReport uses.
void patientReport(StationContext& context, QWidget* parent, const QString& file, const QString& caption,
                   const ReportOptions& options = {}) {
  RunGuarded(parent, [&] {
    show(context, file, {patientListIDNum(context, context.PatientListRow).trimmed()}, caption, options);
  });
}

void labReport(StationContext& context, QWidget* parent, const QString& file, const QString& caption) {
  RunGuarded(parent, [&] {
    // patientListIDNum makes this check too, but its row argument is worked out first, and
    // CurrentRow() would already be called on a null pointer.
    if (!context.PatientListWindow) throw std::runtime_error("The patient list is not open.");
    show(context, file, {patientListIDNum(context, context.PatientListWindow->CurrentRow())}, caption);
  });
}

}  // namespace

// The two empty texts stand for the right and the refusal, so this item opens for every user.
void mnuEquipment_Click(StationContext& c, QWidget* p) {
  dateReport(c, p,
             {{},
              {},
              "Enter Report Date for Income Report",
              "EquipmentPostCharge.RPT",
              "Equipment Charges (EQ)",
              ReportOptions()},
             [&](const ReportDates& d) {
               return QVariantList{d.from, d.to};
             });
}

void mnuDetailed_Click(StationContext& c, QWidget* p) {
  dateReport(
      c, p,
      {UserRight::DetailedIncomeAndPackages, "Sorry, you don't have access right to view Detailed Income Report.",
       "Enter Report Date for Income Report", "Nurse_Station_Income_Detailed.RPT", "Income Report (Detailed)",
       ReportOptions()},
      [&](const ReportDates& d) {
        // The context is captured by reference, so the station code and the amount setting are
        // read after the dates are entered. The summary report takes the same four values under a
        // right of its own.
        return QVariantList{d.from, d.to, c.StationCode, c.Hospital.IsShowAmount};
      });
}

void mnuSummary_Click(StationContext& c, QWidget* p) {
  dateReport(c, p,
             {UserRight::SummaryIncomeReport, "Sorry, you don't have access right to view Summary Income Report.",
              "Enter Report Date for Income Report", "Nurse_Station_Income_Summary.RPT", "Income Report (Summary)",
              ReportOptions()},
             [&](const ReportDates& d) {
               return QVariantList{d.from, d.to, c.StationCode, c.Hospital.IsShowAmount};
             });
}

void mnuAudit_Click(StationContext& c, QWidget* p) {
  dateReport(c, p, {{}, {}, "Enter Report Date for Audit Report", "Audit_report.RPT", "Audit Report", ReportOptions()},
             [&](const ReportDates& d) {
               // The last value is a fixed text, not a setting.
               return QVariantList{d.from, d.to, c.Hospital.Company, c.Hospital.Address1, "DR AUDIT REPORT"};
             });
}

void mnuMonthly_Click(StationContext& c, QWidget* p) {
  dateReport(c, p,
             {{},
              {},
              "Enter Report Date for Monthly Report",
              "Monthly_Report.RPT",
              "Monthly Report",
              ReportOptions().withGroupTree()},
             [&](const ReportDates& d) {
               return QVariantList{c.Hospital.Company, c.Hospital.Address1, d.from, d.to};
             });
}

void mnuCaesarean_Click(StationContext& c, QWidget* p) {
  dateReport(c, p,
             {{},
              {},
              "Enter Report Date for Delivery List Report",
              "Delivery_List.RPT",
              "Caesarean Section Report",
              ReportOptions()},
             [&](const ReportDates& d) {
               return QVariantList{d.from, d.to};
             });
}

void mnuNormal_Click(StationContext& c, QWidget* p) {
  dateReport(c, p,
             {{},
              {},
              "Enter Report Date for Delivery List Report",
              "NormalDelivery_List.RPT",
              "Normal Delivery Report",
              ReportOptions()},
             [&](const ReportDates& d) {
               // This report takes a fixed third value that the caesarean list does not have.
               return QVariantList{d.from, d.to, 2};
             });
}

// The four items differ in two letters: "D" or "S" for detailed or summary, "H" or "A" for the
// plain or the "All" items. mnuCensusAllSummary thus passes "S" and "A".
void mnuCensusDetailed_Click(StationContext& c, QWidget* p) { census(c, p, "D", "H"); }
void mnuCensusSummary_Click(StationContext& c, QWidget* p) { census(c, p, "S", "H"); }
void mnuCenssusAllDetailed_Click(StationContext& c, QWidget* p) { census(c, p, "D", "A"); }
void mnuCensusAllSummary_Click(StationContext& c, QWidget* p) { census(c, p, "S", "A"); }

// Opens the same file as type 3 of the chart's report list, which fills the last two places with
// the station's own code and name.
void mnuMICUMonthly_Click(StationContext& c, QWidget* p) {
  RunGuarded(p, [&] {
    const std::optional<ReportDates> d = frmReport::AskRange(c, p, QString());
    if (!d) return;
    // The MICU's code and name go to this report only.
    show(c, "List_Of_Proccess_Request_AllPatient.rpt", {d->from, d->to, "MIC", "MICU Department"},
         "List of Request and Orders", ReportOptions().withGroupTree());
  });
}

// Sixteen values matched by place. The empty sixth one holds its position: without it the account
// number and all that follows would move up. The admission and hospital numbers go twice, as
// values 9 and 10 and, in reverse order, as 14 and 15.
void mnuLedger_Click(StationContext& c, QWidget* p) {
  RunGuarded(p, [&] {
    const HospitalSettings& h = c.Hospital;
    show(
        c, "Patient_Ledger.RPT",
        {h.Company, h.Address1, h.TinNo, "PATIENT'S DR LEDGER", c.CurrentPatientName, QString(), c.CurrentAccountNumber,
         c.CurrentAccountName, c.CurrentIDNum.trimmed(), c.CurrentHospNum.trimmed(), c.CurrentAdmissionDate,
         c.CurrentDischargeDate, c.CurrentRoomID, c.CurrentHospNum.trimmed(), c.CurrentIDNum.trimmed(), "DR"},
        "Patient Ledger");
  });
}

void mnuPriceList_Click(StationContext& c, QWidget* p) {
  RunGuarded(p, [&] { show(c, "ListProcedures.RPT", {"DR"}, "List of Procedures and Supplies"); });
}

void mnuProcedureSupplies_Click(StationContext& c, QWidget* p) {
  RunGuarded(p, [&] {
    show(c, "ListProceduresMeds.RPT", {c.CurrentHospNum, c.Hospital.Address1},
         "List of Clinical Procedures and Supplies/Drugs", ReportOptions().withGroupTree());
  });
}

void mnuAssessOB_Click(StationContext& c, QWidget* p) {
  patientReport(c, p, "AdmissionAssessmentForOBPatient.rpt", "Admission Assessment for OB Patient");
}
void mnuMonitoringSheet_Click(StationContext& c, QWidget* p) {
  patientReport(c, p, "LaborMonitoringSheet.rpt", "Labor Monitoring Sheet");
}
void mnuRiskFactor_Click(StationContext& c, QWidget* p) {
  patientReport(c, p, "MaternalRiskFactorChcklist.rpt", "Maternal Risk Factor Checklist");
}
void mnuRS_Click(StationContext& c, QWidget* p) {
  // Opens with an empty caption, unlike the other reports on the picked patient.
  patientReport(c, p, "List_of_RequestOrders.Rpt", QString(), ReportOptions().withGroupTree());
}

// The five laboratory items differ in file and title alone; labReport finds the patient.
void mnuLabChemistry_Click(StationContext& c, QWidget* p) {
  labReport(c, p, "LabChemistry.rpt", "LABORATORY RESULT CHEMISTRY");
}
void mnuLabHematology_Click(StationContext& c, QWidget* p) {
  labReport(c, p, "LabHematology.rpt", "LABORATORY RESULT HEMATOLOGY");
}
void mnuLabImmunoSerology_Click(StationContext& c, QWidget* p) {
  labReport(c, p, "LabImmunoSerology.rpt", "LABORATORY RESULT IMMUNOSEROLOGY");
}
void mnuLabMicrobiology_Click(StationContext& c, QWidget* p) {
  labReport(c, p, "LabMicrobiology.rpt", "LABORATORY RESULT MICROBIOLOGY");
}
void mnuLabMicroscopic_Click(StationContext& c, QWidget* p) {
  labReport(c, p, "LabMicroscopic.rpt", "LABORATORY RESULT MICROSCOPIC");
}

bool Run(StationContext& context, const QString& menuItemName, QWidget* parent) {
  using Handler = void (*)(StationContext&, QWidget*);
  // Built once, on the first call. The lookup is exact and case-sensitive, so each key must be
  // spelled as the menu item's object name is, "mnuCenssusAllDetailed" included. A new handler has
  // to be added here to be reached through Run.
  static const std::map<QString, Handler> handlers{
      {"mnuEquipment", mnuEquipment_Click},
      {"mnuDetailed", mnuDetailed_Click},
      {"mnuSummary", mnuSummary_Click},
      {"mnuAudit", mnuAudit_Click},
      {"mnuMonthly", mnuMonthly_Click},
      {"mnuCaesarean", mnuCaesarean_Click},
      {"mnuNormal", mnuNormal_Click},
      {"mnuCensusDetailed", mnuCensusDetailed_Click},
      {"mnuCensusSummary", mnuCensusSummary_Click},
      {"mnuCenssusAllDetailed", mnuCenssusAllDetailed_Click},
      {"mnuCensusAllSummary", mnuCensusAllSummary_Click},
      {"mnuMICUMonthly", mnuMICUMonthly_Click},
      {"mnuLedger", mnuLedger_Click},
      {"mnuPriceList", mnuPriceList_Click},
      {"mnuProcedureSupplies", mnuProcedureSupplies_Click},
      {"mnuAssessOB", mnuAssessOB_Click},
      {"mnuMonitoringSheet", mnuMonitoringSheet_Click},
      {"mnuRiskFactor", mnuRiskFactor_Click},
      {"mnuRS", mnuRS_Click},
      {"mnuLabChemistry", mnuLabChemistry_Click},
      {"mnuLabHematology", mnuLabHematology_Click},
      {"mnuLabImmunoSerology", mnuLabImmunoSerology_Click},
      {"mnuLabMicrobiology", mnuLabMicrobiology_Click},
      {"mnuLabMicroscopic", mnuLabMicroscopic_Click},
  };
  const auto it = handlers.find(menuItemName);
  if (it == handlers.end()) return false;
  it->second(context, parent);
  // Tells that the name was a report item, not that a report opened: a cancelled date dialog also
  // ends in true.
  return true;
}

}  // namespace MainReports
