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
#include <QTimeZone>
#include <QTimer>
#include <optional>

class ChartHost;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct Signature;
struct StationContext;

namespace discharge {

// How far a picked time may lie ahead of the server's clock and still be now:
// the workstation's clock may run that much ahead of the server's.
constexpr int kClockDifferenceSecs = 60;

// The wall-clock times the local clock never showed, on the night it went
// forward: [from, until).
struct SkippedSpan {
  QDateTime from;
  QDateTime until;
};

// The span the clock in `zone` skipped that holds the wall-clock `moment`, if it
// lies in one.
std::optional<SkippedSpan> SkippedSpanHolding(const QTimeZone& zone, const QDateTime& moment);

// When a move or a request timed at `picked` (the picker shows only a time) is
// filed, by the server's clock `now`, a wall-clock value.
struct TransferDate {
  QDateTime moment;
  // A move timed later than the server's clock beyond its tolerance lies on an
  // earlier day: filed so only when the nurse says so.
  bool askedFirst = false;
  // A request timed before the server's clock beyond its tolerance: filed so, and shown so.
  bool past = false;
  // The workstation's clock skipped that time on that day: filed so only when the
  // nurse says so.
  std::optional<SkippedSpan> skipped;
};

// The wall-clock times the local clock has passed once already and is passing
// again, on the night it goes back: [from, until) on the day it went back.
struct SecondPass {
  QDateTime from;
  QDateTime until;
};

// The span the clock in `zone` is passing a second time at `instant`, if it is.
std::optional<SecondPass> SecondPassAt(const QTimeZone& zone, const QDateTime& instant);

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
  bool isRequest() const;
  // Whether the move or request may be filed at `date`, the day seen when Save was
  // clicked being `seen`: a day before the server's is asked about, a day other
  // than the one seen is shown first.
  bool dateAccepted(const TransferDate& date, const QDate& seen);
  // A time the workstation's clock skipped is filed only when the nurse says so.
  bool skippedTimeAccepted(const TransferDate& date);
  TransferDate transferDate(const QDateTime& now) const;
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

// A request is for the server's day at the picked time, later today included. A
// move is at the latest moment with that time of day up to `now` and its tolerance,
// so a move keyed hours after it happened keeps its own day; a moment that falls on
// an earlier day than the server's is asked about first.
// `secondPass`: the span the clock is passing again, if it is; a time in its first
// pass is as past as any other of that day.
TransferDate TransferMoment(const QDateTime& now, const QTime& picked, bool request,
                            const std::optional<SecondPass>& secondPass = std::nullopt);

}  // namespace discharge
