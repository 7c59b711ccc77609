#pragma once
// The demo station with a chart open on one of its stays, for the documentation
// tabs and dialogs, and the signatures their saves ask for.
#include "../shell/ChartFixture.h"
#include "ReportOpening.h"
#include "components/CodeSearch.h"
#include "frmTransaction_UserValidation.h"
#include "ui/FlexGrid.h"

#include <QPushButton>

// The next validation dialog is signed by that user (or by nobody when the id is empty).
inline void signAs(const QString& id, const QString& code) {
  testsupport::onDialog("frmTransaction_UserValidation", [id, code](QDialog& d) {
    if (!id.isEmpty()) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      v.txtUserID->setText(id);
      v.txtAccessCode->setText(code);
      v.cmdOK->click();
    }
    return d.result();
  });
}

// The next code-search list picks the row of that code (none when empty); the
// codes it offered go into `offered` when given.
inline void pickCode(const QString& code, QStringList* offered = nullptr) {
  testsupport::onDialog("CodeSearchList", [code, offered](QDialog& d) {
    auto& list = dynamic_cast<components::CodeSearchList&>(d);
    if (offered)
      for (int row = 1; row < list.grdList->rows(); ++row) *offered << list.grdList->textMatrix(row, 1);
    if (code.isEmpty()) return int(QDialog::Rejected);
    list.grdList->setRow(list.grdList->findRow(1, code));
    list.cmdOK->click();
    return d.result();
  });
}

class DocumentationFixture : public ChartFixture {
 public:
  DocumentationFixture() : ChartFixture(true) {}

  frmFinal& openStay(const QString& idNum) {
    const db::Recordset stay = connection().open(
        "SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ? UNION ALL "
        "SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?",
        {idNum, idNum});
    if (stay.eof()) qFatal("no stay %s", qPrintable(idNum));
    return openChart(stay.text("HospNum"), idNum);
  }

  // The code search on the station's connection, as the program wires it at start-up.
  void wireCodeSearch() {
    context.CodeSearch = std::make_unique<components::CodeSearch>();
    context.CodeSearch->Initialize_Classes();
    context.CodeSearch->Connection = &context.connection();
  }

  int count(const QString& sql, const db::Params& params = {}) {
    return connection().open(sql, params).field(0).toInt();
  }

  // Every station-log remark of the stay, oldest first.
  QStringList logLines(const QString& idNum) {
    QStringList lines;
    for (db::Recordset r =
             connection().open("SELECT Remarks FROM STATION..tbStationLogs WHERE Idnum = ? ORDER BY LogID", {idNum});
         !r.eof(); r.moveNext())
      lines << r.text("Remarks");
    return lines;
  }
};
