#pragma once
// The assessment windows of the demo station, and helpers that key a cell as
// the nurse does.
#include "../charges/ChargeFixture.h"
#include "frmAssessmentClinical.h"
#include "frmAssessmentEntry.h"
#include "frmCashAssessment.h"

class AssessmentFixture : public ChargeStationFixture {
 public:
  // The departments as the openers hand them: "code\tname".
  QStringList departments() { return ChargingDepartments(context); }

  // The cash window as the chart opens it for the stay.
  assessments::frmCashAssessment& openCash(const QString& hospNum, const QString& idNum) {
    WindowArgs args;
    args.caption = "Cash Assessment Entry";
    args.patient = LoadChartPatient(context, hospNum, idNum);
    args.values = {{"lvwDepartments", departments()}, {"lblDeptCode", "DR"}};
    cash.reset(new assessments::frmCashAssessment(context, args));
    show(*cash);
    return *cash;
  }

  // The clinical window as the chart opens it for the stay, with every clinical department.
  assessments::ClinicalAssessmentWindow& openClinical(const QString& hospNum, const QString& idNum,
                                                      QStringList clinical = {}) {
    const db::Recordset r = connection().call("STATION..sp_Nurse_Get_Assess_ClinicalDeparment", {idNum, 1});
    for (const auto& row : r.rows()) clinical << row.at(0).toString() + "\t" + row.at(1).toString();
    WindowArgs args;
    args.caption = "Assessment Entry For Clinical Department";
    args.patient = LoadChartPatient(context, hospNum, idNum);
    args.values = {{"lvwDepartments", clinical}, {"lblDeptCode", "DR"}};
    clinical_.reset(new assessments::frmAssessmentClinical(context, args));
    clinical_->show();
    return *clinical_->assessment;
  }

  // The walk-in window as the main menu opens it.
  assessments::frmAssessmentEntry& openWalkIn() {
    walkIn.reset(new assessments::frmAssessmentEntry(
        context,
        WindowArgs::Plain("ASSESSMENT ENTRY", nullptr, {{"lblDepartment", departments()}, {"lblDeptCode", "DR"}})));
    show(*walkIn);
    return *walkIn;
  }

  assessments::AssessmentGrid& entry() {
    if (clinical_) return clinical_->assessment->entry();
    return cash ? cash->entry() : walkIn->entry();
  }
  ui::FlexGrid& grid() { return *entry().editor().grid(); }
  QLineEdit& box() { return *entry().editor().box(); }
  QString cell(int row, int col) { return grid().textMatrix(row, col); }

  // Moves to the cell, types the text into the editor and presses Enter.
  void key(int row, int col, const QString& text) { KeyCell(entry().editor(), row, col, text); }

  // A line keyed department, item and quantity on the row.
  void keyLine(int row, const QString& dept, const QString& code, const QString& quantity) {
    key(row, charges::ColDept, dept);
    key(row, charges::ColCode, code);
    key(row, charges::ColQuantity, quantity);
  }

  std::unique_ptr<assessments::frmCashAssessment> cash;
  std::unique_ptr<assessments::frmAssessmentEntry> walkIn;
  std::unique_ptr<assessments::frmAssessmentClinical> clinical_;

 private:
  static void show(QWidget& window) {
    window.resize(1000, 700);
    window.show();
  }
};
