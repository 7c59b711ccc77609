#pragma once
// The discharge console: the station's patients ready for discharge and, for the
// one picked, the discharge itself (or, where nurses only record it, the final
// diagnosis, result and disposition of the admission).
#include <QDateTime>
#include <QDialog>
#include <QMap>
#include <QString>

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
struct StationContext;
namespace ui {
class FlexGrid;
class LabelButton;
class OptionGroup;
}  // namespace ui

namespace discharge {

class frmDischargeComm : public QDialog {
  Q_OBJECT

 public:
  explicit frmDischargeComm(StationContext& context, QWidget* parent = nullptr);

  enum Result { Recovered, Improved, Unimproved, Died, DiagnosisOnly };
  enum Disposition { Discharged, Transferred, Absconded, Autopsied, Hama, Hpr };
  enum Exit { CloseConsole, SaveDischarge };

  // Empties the page and lists the patients ready for discharge; also after every
  // save and when the list's tab is chosen again.
  void Form_Load();
  // Picks the list's current row (as a click or the arrow keys do) and opens its page.
  void mshFlexDcrList_DblClick();
  // 0 closes the console; 1 on the list opens the highlighted patient's page,
  // on the page discharges (or saves) her.
  void lblExit_Click(int index);
  // The coupling of the options, as a click runs it.
  void optResults_Click(int index);
  void optDisposition_Click(int index);

  QLabel* lblInfo;
  QTabWidget* tabDcr;
  ui::FlexGrid* mshFlexDcrList;
  QLabel* lblPatient;
  QGroupBox* Frame2;
  QLineEdit* txtADMDate;
  QLineEdit* txtADMTime;
  QDateTimeEdit* dtpDCR;
  QLabel* lblDischargeDate;
  QLabel* lblDischargeTime;
  QPlainTextEdit* txtFinalDiagnosis;
  QGroupBox* Frame4;
  QGroupBox* Frame5;
  ui::OptionGroup* optResults;
  ui::OptionGroup* optDisposition;
  QToolButton* pctHama;
  QGroupBox* frmNewDisposition;
  QComboBox* cboResult;
  QComboBox* cboDisposition;
  QGroupBox* frHama;
  QPlainTextEdit* txtHamaReason;
  QPushButton* cmdCloseHama;
  QMap<int, ui::LabelButton*> lblExit;

 private:
  void clearPick();
  // Fills the discharge page from the list's current row; the page can be
  // opened where nurses may discharge.
  void pickRow();
  void openHighlightedPatient();
  void showSaveState();
  void LoadDischargeList();
  bool IsNewResultEntryEnabled();
  void applyMode();
  void selectDisposition(int index);
  bool IsValidDischargeDate(const QDateTime& date) const;
  bool takeCodes();
  void saveInformation();
  void dischargePatient();
  void writeHistory(bool codes);
  void saveHamaReason();

  StationContext& context_;
  bool comboEntry_ = false;
  bool listing_ = false;  // the list is being filled: its moves pick nothing
  QString DischargeIDNum;
  QString DischargeRoom;
  QString DischargeDoctorCode;
  QString StoredFinalDiagnosis;
  QString DischargeResultCode;
  QString DischargeDispositionCode;
  QDateTime admitted_;
};

}  // namespace discharge
