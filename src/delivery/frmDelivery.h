#pragma once
// "Delivery List Entry": the delivery record of one posted delivery procedure: the
// mother's header, the date and time of delivery, the operation's start and end,
// Cesarean section or normal delivery, anesthesia, fetuses, AOG/BS, diagnoses and
// remarks, the surgical team, and the babies. Save writes the record, its babies and
// the log line in one transaction.
#include <QMap>
#include <QString>
#include <array>
#include <memory>

#include "db/Connection.h"
#include "ui/EntryDialog.h"

class BabyGrid;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct StationContext;
namespace ui {
class DateTimePicker;
class OptionGroup;
}  // namespace ui

// What the launcher hands the record window: the posted procedure's keys.
struct DeliveryKeys {
  QString PatientIDNum;  // the stay in which the procedure was posted
  QString PatientHospNum;
  QString ProcedureID;
  QString RefNum;            // the posted charge
  QString BirthDate;         // the mother's, as the launcher shows it
  QString CurrentRecordNum;  // the delivery number of the stored record; "0" when none
  QString Age;               // the mother's completed years, as the launcher found them
};

class frmDelivery : public ui::KeyedEntriesDialog {
  Q_OBJECT

 public:
  frmDelivery(StationContext& context, const DeliveryKeys& keys, QWidget* parent = nullptr);
  ~frmDelivery() override;

  // The window's load; run by the opener before the age is written. A stay or
  // record that cannot be read is told and answers false: the window is not to
  // be shown, so nothing is saved beside the record it could not read.
  bool Form_Load();

  // The 36 values of the save call, from the controls and the user who signed.
  db::Params SaveValues(const QString& signedBy) const;
  // Save, Exit and Delete Row.
  void cmdOption_Click(int index);
  // The delivery number of the loaded record; 0 when none was found.
  qint32 DeliveryNumber() const { return deliveryNumber_; }

  QLabel* lblInfoAt(int index) const { return lblInfo.value(index); }
  // Something was keyed since the load: the record or its babies differ from what
  // was loaded. Exit, the close box and the station's exit ask first.
  bool hasUnsavedEntries() const override;

  QTabWidget* tabDelivery;
  QMap<int, QLabel*> lblInfo;
  std::array<ui::DateTimePicker*, 4> dtpDel{};
  std::array<ui::DateTimePicker*, 3> dtpOperation{};  // elements 1 and 2
  QLineEdit* txtTrans;
  std::array<QRadioButton*, 2> opt{};
  std::array<QRadioButton*, 5> optAnesth{};
  std::array<QRadioButton*, 4> optFetus{};
  std::array<QRadioButton*, 2> optTerms{};
  QLineEdit* txtMore;
  QTabWidget* SSTab2;
  std::array<QPlainTextEdit*, 2> txtEntry{};
  QPlainTextEdit* txtRemarks;
  std::array<QLineEdit*, 3> txtSurgeon{};
  std::array<QLineEdit*, 3> txtAnesth{};
  std::array<QLineEdit*, 2> txtCNurse{};
  std::array<QLineEdit*, 2> txtSNurse{};
  QMap<int, QPushButton*> cmdOption;
  BabyGrid* babies;

  ui::OptionGroup* modeGroup;
  ui::OptionGroup* anesthesiaGroup;
  ui::OptionGroup* fetusGroup;
  ui::OptionGroup* termsGroup;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWindow();
  bool loadWindow();
  // The record's values and every baby cell, as a save would read them.
  QVariantList keyedState() const;
  QWidget* buildDeliveryTab();
  QWidget* buildTeamTab();
  bool loadStay();
  void setPickersToServerDate();
  void loadRecord();
  void showDoctor(QLineEdit* box, QLabel* name, const QString& code);
  void applySiteCaptions();
  void setEarliestEnd();
  void lookUpDoctor(QLineEdit* box, QLabel* name);
  void lookUpNurse(QLineEdit* box, QLabel* name);
  void Save();
  void writeDelivery(const QString& user);
  void moveFocusOn();

  StationContext& context_;
  DeliveryKeys keys_;
  // The stay's room as its load found it ("OPD" for a visit).
  QString room_;
  qint32 deliveryNumber_ = 0;
  QVariantList loadedState_;
  QMap<QLineEdit*, QLabel*> doctorNames_;
  QMap<QLineEdit*, QLabel*> nurseNames_;
};
