#pragma once
// The chart's pharmacy and supplies menu: the request entry of its revenue
// ("PH" pharmacy, any other central supply), the posting of returns, the reprint
// of request forms and Close. Opened modally by the chart with "SetRevenue"
// among the named values and the chart's patient.
#include <QDialog>
#include <QVariantMap>
#include <array>

#include "ChartPatient.h"

class ChartHost;
class QLabel;
class QPushButton;
struct StationContext;
struct WindowArgs;

namespace pharmacy {

class frmPharmacyRequest : public QDialog {
  Q_OBJECT

 public:
  frmPharmacyRequest(StationContext& context, const WindowArgs& args);

  // 0 transcription (never shown), 1 request entry, 2 Close, 3 returns, 4 reprint.
  void cmdRequest_Click(int Index);

  // The pharmacy entry window the parameters choose: dosage, route, or the plain one.
  static QString PharmacyEntryWindow(StationContext& context);

  QLabel* lblPharmacy;
  std::array<QPushButton*, 5> cmdRequest{};

 protected:
  bool event(QEvent* e) override;

 private:
  bool isPharmacy() const { return revenue_ == "PH"; }
  void requestEntry();
  bool pharmacyGatePasses();
  void open(const QString& windowName, const QString& caption, const QVariantMap& values = {});

  StationContext& context_;
  ChartPatient patient_;
  ChartHost* chart_;
  QString revenue_;
};

}  // namespace pharmacy
