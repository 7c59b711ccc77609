#pragma once
// The chart's room transfer: moves the chart's patient to another room, or sends
// the request for the move where the station only asks for it, after the account,
// pending-request and second-user checks. A completed move closes the chart.
#include "ChartPatient.h"
#include "db/Money.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QTimer>

class ChartHost;
class QDateTimeEdit;
class QLabel;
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
  // The day the picked time will be stored on, beside the picker.
  QLabel* lblTransferDate;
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
  // The server's clock as last read, moved on by the time since.
  void followServerClock();
  QDateTime serverNow() const;
  void showTransferDate();

  StationContext& context_;
  const ChartPatient patient_;
  ChartHost& chart_;
  // The room the box holds since its last validation, and that room's rate.
  QString validatedRoom_;
  db::Money NewRoomRate;
  QDateTime serverRead_;
  QElapsedTimer sinceServerRead_;
  QDate shownDate_;
};

// How far a picked time may lie ahead of the server's clock and still be today:
// the workstation's clock may run that much ahead of the server's.
constexpr int kClockDifferenceSecs = 60;

// The moment of a move timed at `picked` on the picker that shows only a time: the
// latest moment with that time of day at or before `now` (a minute of clock
// difference allowed), so a move keyed hours after it happened keeps its own day
// and a move is never dated in the future.
QDateTime TransferMoment(const QDateTime& now, const QTime& picked);

}  // namespace discharge
