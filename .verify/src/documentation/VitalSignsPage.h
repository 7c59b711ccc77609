#pragma once
// The chart's "Vita&L Signs" tab: one set of vital signs for the chart's stay,
// each box checked when Enter is pressed, signed and saved with the monitoring
// profile; the stay's readings listed below, read again at every visit.
#include "ChartPages.h"
#include "KeyedPage.h"

#include <QObject>
#include <map>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace documentation {

// The leading decimal number of a box's text (digits with at most one point,
// from the first character); 0 when the text does not begin with one.
double LeadingNumber(const QString& text);

class VitalSignsPage : public QObject, public ChartPageBase, public KeyedPage {
  Q_OBJECT

 public:
  VitalSignsPage(StationContext& context, ChartHost& chart);

  void tabSelected() override { Get_VitalSigns(); }
  // "&Save" serves an in-patient only.
  void chartLoaded(const ChartPatient& patient) override;
  // A reading typed and not saved.
  bool hasUnsavedEntries() const override;

  void cmdSaveVitalSign_Click();
  void cmdPrintVitalSigns_Click();

  // 3, the vital signs: of the status lists' control array, so a double-click
  // reloads the chart's status lists.
  std::map<int, ui::FlexGrid*> mshflexProcessed;
  // 0 systolic, 1 diastolic.
  std::map<int, QLineEdit*> txtBloodPressure;
  QLineEdit* txtTemperature;
  QLineEdit* txtRespiratoryrate;
  QLineEdit* txtPulserate;
  QLineEdit* txtO2Sat;
  QComboBox* cmbProfile;
  QPushButton* cmdSaveVitalSign;
  QPushButton* cmdPrintVitalSigns;
  // 0 "&Exit", 1 "&Refresh".
  std::map<int, QPushButton*> cmdVitalExit;

  // The profile text of the last save that matched one of the profiles.
  const QString& lastProfileText() const { return lastProfileText_; }

 protected:
  // Lists the stay's readings.
  virtual void Get_VitalSigns();
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildEntry();
  void buildGrid();
  void layOutGrid();
  void emptyMeasurements();
  // Enter in a measurement box: its range question, then the next box.
  void checkEntry(QLineEdit* box);
  void moveOn(QLineEdit* box);
  void showNewestReading();
  void saveReading(const QString& signedBy, const QString& profileText, const QString& profileNumber);

  QString lastProfileText_;
};

}  // namespace documentation
