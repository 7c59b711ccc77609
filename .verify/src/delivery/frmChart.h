#pragma once
// "Operation Procedures Entry": the operation chart of one posted clinical operation:
// the patient header, the surgical team, the anesthesia, the times, the room, the
// category, the PhilHealth RVS code, the narratives and the counts. It lays itself
// out by the client site and the operating-room switches, sets its defaults from the
// server clock and shows the stored chart.
#include "ChartRecord.h"
#include "Signatures.h"

#include <QDialog>
#include <QMap>
#include <QDate>
#include <QString>
#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct StationContext;
namespace db {
class Recordset;
}
namespace ui {
class DateTimePicker;
class OptionGroup;
}  // namespace ui

// What the launcher hands over: the stay and its posted operation.
struct ChartKeys {
  QString HospNum;
  QString IDNum;  // the stay in which the operation was posted
  QString ProcedureID;
  QString ProcedureName;
  QString RefNum;
  QString CurrentRecordNum;  // the operating number of the stored chart; "0" when none
};

class frmChart : public QDialog {
  Q_OBJECT

 public:
  enum Button { Save = 0, Close = 1, Print = 2 };

  frmChart(StationContext& context, const ChartKeys& keys, QWidget* parent = nullptr);
  ~frmChart() override;

  // The opening sequence. A failure shows the standard error and answers false: the
  // window is not to be shown.
  bool Form_Load();
  // Fills the controls from a stored chart's row.
  void LoadChartRecord(const db::Recordset& record);

  const ChartKeys& keys() const { return keys_; }

  // Save, Close and Print.
  void cmdOption_Click(int index);
  // Every way out but a save or a reset asks "Are you sure to close this window?".
  void reject() override;
  // Checks the chart in its fixed order, asks for a signature with the right to
  // save, and writes the chart in one transaction. True when it was committed.
  bool SaveOperationChart();
  // Prints the stored chart; a chart never saved has nothing to print.
  void PrintOperationChart();
  // Removes the stored chart after a signature with the right to reset, and closes.
  void cmdReset_Click();
  // Picks the AROD doctor from the doctor search's list.
  void cmdAROD_Click();

  // The checks of the save; each search is an exact one without a list.
  bool HasValidProcedure();
  bool HasValidSurgeon();
  bool HasValidAnesthesiologist();
  bool HasAnesthesiaType() const;

  // The 47 values of the save as the window holds them, signed by signedBy at
  // the server time read last.
  chart::SaveValues ChartValues(const QString& signedBy) const;

  // Patient header.
  QLineEdit *txtId, *txtPno, *txtPatient, *txtSex, *txtDob, *txtAge, *txtRoom, *txtDiagnosis, *txtDateAdmitted,
      *txtDateDischarged, *txtDoctor1, *txtDoctor2, *txtDoctor3;

  QTabWidget* SSTab2;
  QTabWidget* SSTab1;
  QMap<int, QLabel*> lblInfo;
  std::array<QLineEdit*, 3> txtSurgeon{};
  QLineEdit* txtOtherSurgeons;
  QLineEdit* txtAnesthesiologist;
  std::array<QLineEdit*, 2> txtAnesth{};
  QLineEdit* txtAnesthesia;
  std::array<QLineEdit*, 2> txtCNurse{};
  QLineEdit* txtCOthers;
  std::array<QLineEdit*, 3> txtSNurse{};
  QLineEdit* txtSOthers;
  QLineEdit* txtOPerformed;
  QComboBox* cboORRoom;
  QComboBox* cboCategory;
  QLabel* lblCategory;
  QLabel* lblSponge;
  std::array<QRadioButton*, 2> optSponge{};
  ui::DateTimePicker* dtpOp;
  ui::DateTimePicker* dtpOut;
  QMap<int, ui::DateTimePicker*> dtpOperation;  // 0 to 4, 7 and 8
  ui::DateTimePicker* dtpAnesDone;
  QMap<int, QLabel*> lblOperation;
  QPlainTextEdit* txtRemarks;
  QGroupBox* Frame8;
  QLineEdit* txtAROD;
  QPushButton* cmdAROD;
  QLineEdit* txtProphylaxis;
  QLineEdit* txtPhicCode;
  QLineEdit* txtRVSDescription;
  std::array<QLabel*, 3> Label1{};
  std::array<QPlainTextEdit*, 10> txtEntry{};
  std::array<QRadioButton*, 2> optSpongeCount{};
  std::array<QRadioButton*, 2> optSutures{};
  std::array<QRadioButton*, 2> optInstruments{};
  QMap<int, QPushButton*> cmdOption;
  QPushButton* cmdReset;

  ui::OptionGroup* spongeGroup;
  ui::OptionGroup* spongeCountGroup;
  ui::OptionGroup* suturesGroup;
  ui::OptionGroup* instrumentsGroup;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildWindow();
  QWidget* buildHeader();
  QWidget* buildDetailsTab();
  QWidget* buildOthersTab();
  QWidget* buildCountsTab();
  void openingSequence();
  void LoadPatientHeader();
  void layOutBySite();
  void ClearChartFields();
  void LoadORRooms();
  void setDefaultDates();
  void loadStoredChart();
  void loadCounts(const db::Recordset& record);
  void loadRVSCode(const db::Recordset& record);
  void applySwitches();
  void refuse(const QString& text, bool critical, int tab, QWidget* focus = nullptr);
  bool passesChecks();
  std::optional<Signature> readyToSave();
  QString writeChart(const QString& signedBy);
  QList<QPair<chart::Column, QVariant>> chartColumns() const;
  void lookUp(QLineEdit* box);
  void lookUpRVSCode();

  StationContext& context_;
  ChartKeys keys_;
  // "I" for an admission, "O" for a visit, as the header load found the stay.
  QString patientType_;
  // The stay's admission day; none when the stay was not found.
  std::optional<QDate> admitted_;
  QMap<QLineEdit*, QLabel*> doctorNames_;
  QMap<QLineEdit*, QLabel*> nurseNames_;
};
