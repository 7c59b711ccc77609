#pragma once
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct StationContext;

namespace ui {
class FlexGrid;
}

// A row of the patient list as it stands, for a window that shows it.
struct ListedPatient {
  QString HospNum;
  QString IDNum;
  QString Name;
  QString Admitted;
  // The list shows in-patients (else out-patients).
  bool InPatient = true;
};

// True while the patient list shows in-patients (its "Inpatient" option is
// chosen). A list that is not open answers True: the option it opens with.
bool PatientListShowsInPatients(const StationContext& context);

// The patient list: the station's in-patients or out-patients, searched by
// last name, hospital number or admission number. Picking a row publishes the
// patient to the context; opening a row asks for the chart (chartRequested).
// One instance, a child window of the main window, which wires its signals.
class frmSearch : public QWidget {
  Q_OBJECT

 public:
  explicit frmSearch(StationContext& context, QWidget* parent = nullptr);
  ~frmSearch() override;

  // Grid columns of the list.
  enum Column { ColHospNum = 1, ColIDNum, ColName, ColAdmitted, ColDischarged, ColBilled, ColCashBasis, ColCashDetail };

  // The one instance: created and loaded on first use, then shown maximized as
  // a child of the main window (a window of its own without one) and brought forward.
  static frmSearch& Show(StationContext& context);

  // ---- controls
  QLabel* lblHeader;  // "Patient Searching"
  QGroupBox* fraPatientType;
  // 0 "Inpatient", 1 "Outpatient".
  std::array<QRadioButton*, 2> optPatientType{};
  QWidget* Picture1;
  // 0 last name, 1 hospital number, 2 admission number.
  std::array<QLineEdit*, 3> txtSearch{};
  QPushButton* Command1;  // "&Search"
  QPushButton* Command2;  // "&Refresh"
  // 0 "Send Requests / Post charges", 1 "View Clinical Results", 2 "Clinical Summary".
  std::array<QLabel*, 3> lblProcedures{};
  QLabel* lblRecNum;
  // 0 "LEGEND:", 1 the cash-basis detail of the entered row.
  std::array<QLabel*, 2> lblLegend{};
  ui::FlexGrid* mshflexList;
  // The banner picture tiled over the window's background.
  QImage Image4;

  // The numbers in a row of the list as it stands (row 0 is the header);
  // std::out_of_range for a row the list does not have.
  QString HospNumAt(int row) const;
  QString IDNumAt(int row) const;
  // The row of the grid's cursor.
  int CurrentRow() const;
  // The patient of a row; none for the header or a row the list does not have.
  std::optional<ListedPatient> PatientAt(int row) const;

  // ---- events
  void Form_Load();
  // Disables the patient menus of the main window; the closing of the window runs it.
  void Form_Unload();
  void ResetPatientList();
  void Command1_Click();
  void Command2_Click();
  void LoadPatientList();
  void ColourPatientRows();
  void mshflexList_EnterCell();
  void mshflexList_Click();
  void mshflexList_DblClick();
  void mshflexList_KeyDown(int KeyCode);
  void mshflexList_MouseDown(int Button, const QPoint& globalPosition);
  void lblProcedures_Click(int Index);
  void lblProcedures_MouseMove(int Index);
  void optPatientType_Click(int Index);
  void txtSearch_GotFocus(int Index);
  void txtSearch_Change(int Index);
  // The chart opened from the list was left: the links wait for a new pick and
  // the list comes forward.
  void ChartClosed();
  // The chart stayed with its patient after another row was picked: the list's
  // pick, and what it publishes, go back to that patient.
  void PickChartPatient(const QString& HospNum, const QString& IDNum);

 signals:
  // A row was picked (true) or the pick failed or the list closed (false).
  void patientPicked(bool picked);
  // The user asked for the patient menu (right click) at that screen position.
  void contextMenuRequested(const QPoint& globalPosition);
  // The user opened the chart of the row's patient on a tab.
  void chartRequested(const QString& HospNum, const QString& IDNum, int tab);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString cellAt(int row, int col) const;
  void layoutGrid();
  void arrangeControls();
  // Opens the chart with the numbers of the grid row on the tab.
  void OpenChart(int row, int tab);
  void setLinksEnabled(bool enabled);

  StationContext& context_;
  bool fillingList_ = false;
  bool unloaded_ = false;
};
