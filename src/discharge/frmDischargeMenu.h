#pragma once
// The chart's room transfer: moves the chart's patient to another room, or sends
// the request for the move where the station only asks for it, after the account,
// pending-request and second-user checks. A completed move closes the chart.
#include "ChartPatient.h"
#include "db/Money.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QTimer>

class ChartHost;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct Signature;
struct StationContext;

namespace discharge {

class frmDischargeMenu : public QDialog {
  Q_OBJECT

 public:
  frmDischargeMenu(StationContext& context, const ChartPatient& patient, ChartHost& chart, QWidget* parent = nullptr);

  enum Command { SaveNewRoom, Cancel };

  void Form_Load();
  void Timer2_Timer();
  // Looks the typed room up; a known room replaces the text by its code and shows
  // its station. False leaves the focus in the box.
  bool ValidateNewRoom();
  void cmdTransfer_Click(int index);

  QTabWidget* SSTab1;
  QLineEdit* txtOldRoom;
  QLineEdit* txtOldStation;
  QLineEdit* txtNewRoom;
  QLineEdit* txtNewStation;
  QLineEdit* txtTimeTransfer;
  QDateTimeEdit* dtpTimeTransfer;
  QMap<int, QPushButton*> cmdTransfer;
  QTimer Timer2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The room in the box as last validated; a changed text is looked up again.
  bool newRoomAccepted();
  bool mayTransfer();
  void transfer(const Signature& signer, const QDateTime& when, bool direct);
  void leaveChart();

  StationContext& context_;
  const ChartPatient patient_;
  ChartHost& chart_;
  // The room the box holds since its last validation, and that room's rate.
  QString validatedRoom_;
  db::Money NewRoomRate;
};

// The moment of a move timed at `picked` on the picker that shows only a time: the
// one nearest to `now`, so a window opened before midnight and signed after it keeps
// the evening's date, and a time keyed just past midnight takes the new day.
QDateTime TransferMoment(const QDateTime& now, const QTime& picked);

}  // namespace discharge
