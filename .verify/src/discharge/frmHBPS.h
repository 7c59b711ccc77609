#pragma once
// "Discharge Order": the chart patient's final discharge notice to Billing, and
// its revocation. The notice's status, read once at opening, decides what the
// window allows; a notice Billing has forwarded closes the window by itself.
#include "ChartPatient.h"
#include "DischargeStay.h"

#include <QDialog>
#include <QMap>
#include <QTimer>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
struct StationContext;
namespace ui {
class DateTimePicker;
class OptionGroup;
}  // namespace ui

namespace discharge {

struct DischargeNotice;

class frmHBPS : public QDialog {
  Q_OBJECT

 public:
  // The chart's patient: the window reads and sends that stay only.
  frmHBPS(StationContext& context, const ChartPatient& patient, QWidget* parent = nullptr);
  ~frmHBPS() override;

  // Reads the server clock, the stay and its notice into the window; a failure
  // shows the standard error message and leaves the window open.
  void Form_Load();
  // Sends the final notice once a user signs; closes the window when it went.
  void Command1_Click(int index);
  void cmdRevoke_Click();
  // Closes the window, once, when the loaded notice was forwarded to Billing.
  void Timer1_Timer();

  // The stay's status as loaded: as stored (a Null status one blank), empty without a notice.
  const QString& noticeStatus() const { return NoticeStatus; }
  // The text of a status bar panel, 1 to 6.
  QString panelText(int panel) const;

  ui::DateTimePicker* dtpOrder;
  ui::DateTimePicker* dtpOrderTime;
  ui::DateTimePicker* dtpBill;
  ui::DateTimePicker* dtpOperation;
  ui::DateTimePicker* dtpOperTime;
  QPlainTextEdit* txtMedDiagnosis;
  QPlainTextEdit* txtMedicalFees;
  QPlainTextEdit* txtRemarks;
  QPlainTextEdit* txtOperation;
  ui::OptionGroup* optWithOperation;  // 0 "Yes", 1 "No"
  QMap<int, QPushButton*> Command1;   // 1 send, 2 close
  QPushButton* cmdRevoke;
  QStatusBar* StatusBar1;
  QTimer Timer1;

 private:
  void showNotice(const DischargeNotice& notice);
  void startWithoutNotice();
  void applyDateBounds();
  void optWithOperation_Click();
  void setOperationEnabled(bool enabled);
  void SendFinal();

  StationContext& context_;
  ChartPatient patient_;
  DischargeStay stay_;
  QString NoticeStatus;
  // The bill-up-to picker shows the day; a loaded notice's hour goes back as it was.
  QTime billTime_{0, 0};
  QMap<int, QLabel*> panels_;
};

}  // namespace discharge
