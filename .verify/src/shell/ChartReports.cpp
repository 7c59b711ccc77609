// The chart's station reports (a double-click on the report list opens the
// report of that row's type) and the pending-request reports.
#include "ChartReports.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "StationPictures.h"
#include "UserRights.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmReport.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"

// The query's three fields fill columns 1 to 3, and the blank second one keeps column 2 free for
// the picture. Columns 0 and 1 have no width: the type stays out of sight, yet OpenStationReport
// reads it from there.
void FillStationReportList(StationContext& context, ui::FlexGrid& list) {
  const db::Recordset reports = context.connection().open(
      "Select ReportType,'',ReportName [Report Name] From STATION..tbNurse_ReportList Where RecordStatus=1 Order "
      "By ReportName");
  list.clear();
  // One heading row and one blank row, which is what stays on show when the query returns nothing.
  list.setRows(2);
  list.setCols(4);
  list.setHeaders({QString(), QString(), QString(), "Report Name"});
  list.setColWidth(0, 0);
  list.setColWidth(1, 0);
  list.setColWidth(2, 350);
  list.setColWidth(3, 4800);
  if (reports.isEmpty()) {
    list.setEnabled(false);
    return;
  }
  ui::fillGrid(list, reports, ui::GridColumnMap::sequential(1, 3));
  // Row 0 holds the headings. The picture follows the row's place in the name order, not its
  // report type, so a new or renamed report can shift the pictures of other rows.
  for (int row = 1; row < list.rows(); ++row) {
    list.setRowHeight(row, 280);
    list.setCellPicture(row, 2, QPixmap::fromImage(DrawReportListPicture(row)));
  }
  list.setEnabled(true);
}

void OpenPendingRequestReport(StationContext& context, int Index, QWidget* parent) {
  try {
    // One report file serves both choices. Index 0 fills its single parameter with the station
    // code; another Index passes an empty text and takes the all-station title.
    const QVariantList parameters{Index == 0 ? context.StationCode : QString()};
    OpenReport(context, ReportPath("List_Of_All_PendingRequest_ByAll_Station.Rpt"), parameters);
    ShowReport(context,
               Index == 0 ? "List of All Pending Requests By Station" : "List of All Pending Requests By All Station");
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), parent);
  }
}

// The row's type picks file, parameters and caption in the switch, and the two calls after it open
// the report. A case that returns instead of breaking opens nothing.
void OpenStationReport(StationContext& ctx, const ChartPatient& patient, const ui::FlexGrid& grid, QWidget* parent) {
  try {
    const int row = grid.row();
    // Row 0 is the heading row, and reading the type from column 1 needs at least two columns.
    if (row < 1 || row >= grid.rows() || grid.cols() < 2) return;
    const QStringList types{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};
    // A type's place in the list equals its number: " 12 " gives 12, while a blank cell or "07"
    // gives -1 and lands in the default case.
    const int type = types.indexOf(grid.textMatrix(row, 1).trimmed());

    const HospitalSettings& hospital = ctx.Hospital;
    QString file;
    QVariantList parameters;
    QString caption;
    bool groupTree = false;

    switch (type) {
      case 0:
        file = "Diet_List.Rpt";
        parameters = {patient.HospNum.trimmed(), hospital.Address1.trimmed(), ctx.StationCode,
                      ctx.StationName.trimmed() + " - Diet List"};
        caption = "Diet List";
        break;
      case 1:
        // The procedure runs before the report opens, and it alone is told the station. The two
        // take the date in different forms: 7 March 2024 goes as 2024/03/07 here and as 03/07/2024
        // to the report.
        ctx.connection().call("PATIENT_DATA..sp_Adm_CensusByStation",
                              {ctx.ServerDate.toString("yyyy/MM/dd"), ctx.StationCode.trimmed()});
        file = "CensusByStation_KVT.rpt";
        parameters = {ctx.ServerDate.toString("MM/dd/yyyy")};
        caption = "Census Report by Station";
        break;
      case 2:
        // This procedure takes the station first and the date second, the reverse of the census
        // procedure.
        ctx.connection().call("STATION..Nurse_dischargeList",
                              {ctx.StationCode.trimmed(), ctx.ServerDate.toString("MM/dd/yyyy")});
        file = "NurseDischargeReport.rpt";
        parameters = {ctx.StationName.trimmed(), hospital.Company.trimmed(), hospital.Address1.trimmed()};
        caption = "Discharged List";
        break;
      case 3: {
        const std::optional<ReportDates> dates = frmReport::AskRange(ctx, parent);
        if (!dates) return;
        file = "List_Of_Proccess_Request_AllPatient.rpt";
        parameters = {dates->from, dates->to, ctx.StationCode, ctx.StationName};
        caption = "List of Request and Orders";
        groupTree = true;
        break;
      }
      case 4:
      case 5:
        // Both types leave the caption empty.
        file = type == 4 ? "Posted Medicines.RPT" : "Posted Supplies.RPT";
        parameters = {hospital.IsShowAmount, patient.IDNum};
        break;
      case 6:
        file = "List_Of_Proccess_Request_New.rpt";
        parameters = {patient.IDNum.trimmed(), ctx.StationCode.trimmed()};
        caption = "List of Processed Request";
        break;
      case 7:
        file = "PatientDischargeNoticeStatus.RPT";
        parameters = {ctx.StationCode};
        caption = "Patient Discharge Notice Status";
        break;
      case 8:
      case 9: {
        const bool detailed = type == 8;
        // The right is checked before the dates are asked, so a refused user meets no date dialog.
        if (!RequireRight(ctx, detailed ? UserRight::DetailedIncomeAndPackages : UserRight::SummaryIncomeReport,
                          detailed ? "Sorry you don't have access right to view Detailed Income Report!"
                                   : "Sorry you don't have access right to view Summary Income Report!",
                          parent))
          return;
        const std::optional<ReportDates> dates =
            frmReport::AskRange(ctx, parent, "Enter Report Date for Income Report");
        if (!dates) return;
        file = detailed ? "Nurse_Station_Income_Detailed.RPT" : "Nurse_Station_Income_Summary.RPT";
        parameters = {dates->from, dates->to, ctx.StationCode, hospital.IsShowAmount};
        caption = detailed ? "Income Report (Detailed)" : "Income Report (Summary)";
        break;
      }
      case 10:
        file = "LevelOfCare.RPT";
        parameters = {ctx.StationCode};
        caption = "Level Of Care";
        break;
      case 13:
        file = "CensusAllPatient_KVT.rpt";
        parameters = {ctx.ServerDate.toString("MM/dd/yyyy"), QString()};
        caption = "Census Report (All Station)";
        break;
      case 14: {
        // Closed without dates, the report still opens, for no period.
        const ReportDates dates =
            frmReport::AskRange(ctx, parent, "Enter Report Date for Room Transfer").value_or(ReportDates());
        file = "DailySummaryOfRoomTransfer.rpt";
        // The dates go as text here, whereas types 3, 8 and 9 pass them on as the dialog returned
        // them.
        parameters = {db::toUsDateText(dates.from), db::toUsDateText(dates.to), 2};
        caption = "Room Transfer (By Date)";
        break;
      }
      case 16:
        // Must stay ahead of the parameters, which are built from whatever ctx.ServerDate holds
        // after this call.
        GetServerDate(ctx);
        file = "DoctorPxList.rpt";
        parameters = {ctx.ServerDate.toString("MM/dd/yyyy"), QString()};
        caption = "Patient List (Group by doctor)";
        groupTree = true;
        break;
      default:
        // 11, 12, 15 and unknown types have no report.
        return;
    }
    // OpenReport comes first: ShowReport is given no file, just the context, the caption and the
    // options.
    OpenReport(ctx, ReportPath(file), parameters);
    ShowReport(ctx, caption, ReportOptions().withGroupTree(groupTree));
  } catch (const std::exception& e) {
    // A failed procedure call also ends here, before its report is opened.
    ShowUnexpectedError(ErrorDescription(e), parent);
  }
}
