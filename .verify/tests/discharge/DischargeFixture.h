#pragma once
// The demo hospital, logged in as DR01, with the discharge windows registered:
// the order window opened on a chart patient, the notice rows read back.
#include "../shell/ChartFixture.h"
#include "ChartPatient.h"
#include "frmHBPS.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

class DischargeFixture : public ChartFixture {
 public:
  DischargeFixture() : ChartFixture(true) {}

  // The order window as the chart opens it on the stay.
  std::unique_ptr<discharge::frmHBPS> openOrder(const QString& hospNum, const QString& idNum) {
    const ChartPatient patient = LoadChartPatient(context, hospNum, idNum);
    auto window = std::make_unique<discharge::frmHBPS>(context, patient);
    window->Form_Load();
    return window;
  }
  // KIM, JI-WOO (2612008): no notice, nothing pending.
  std::unique_ptr<discharge::frmHBPS> openKim() { return openOrder("0041208", "2612008"); }
  // NAVARRO, CECILIA (2612009): final notice F, not cleared.
  std::unique_ptr<discharge::frmHBPS> openNavarro() { return openOrder("0041209", "2612009"); }

  int count(const QString& sql, const db::Params& params = {}) {
    return connection().open(sql, params).field(0).toInt();
  }

  // The stay's notices, oldest first, as "status|sender|ordered|operation|procedures|diagnosis|remarks|kind".
  QStringList notices(const QString& idNum) {
    QStringList rows;
    const auto date = [](const db::Recordset& r, const char* column) {
      return r.field(column).isNull() ? QStringLiteral("Null")
                                      : r.field(column).toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    };
    for (db::Recordset r = connection().open(
             "SELECT * FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? ORDER BY NoticeID", {idNum});
         !r.eof(); r.moveNext())
      rows << QStringList{r.text("RecordStatus"),
                          r.text("SentBy"),
                          date(r, "OrderedDate"),
                          date(r, "OperationDate"),
                          r.field("Procedures").isNull() ? "Null" : r.text("Procedures"),
                          r.text("FinalDiagnosis"),
                          r.text("Remarks"),
                          r.text("PatientType")}
                  .join('|');
    return rows;
  }
};
