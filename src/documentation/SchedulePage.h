#pragma once
// The chart's "Schedule Operation" tab: the operating rooms' day as the
// operating room scheduled it, the details of a picked operation, and the
// request for an operation of the chart's stay. The rooms and the day are set
// up and the request form emptied at every visit, and again at every load once
// the tab was visited, unless the form holds a request keyed and not saved
// (another patient's is never kept); a day clicked on the calendar shows its
// schedule and leaves such a request as keyed.
#include "ChartPages.h"
#include "KeyedPage.h"

#include <QDate>
#include <QObject>
#include <map>
#include <optional>

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace ui {
class DateTimePicker;
class DayScheduler;
}  // namespace ui

namespace documentation {

// Where a day lies against the server date's month: -1 in an earlier month, 0 in
// the same month of the same year, 1 in a later month.
int MonthAgainstServerMonth(const QDate& day, const QDate& serverDate);
// The start hour the request form offers at that time: "2:00:00 PM" at 2:35 PM.
QString StartHourText(const QDateTime& at);
// The time of day a typed start names ("2:00:00 PM", "2:30 pm", "14:00"); none
// when the text is no time.
std::optional<QTime> ReadStartTime(const QString& text);

class SchedulePage : public QObject, public ChartPageBase, public KeyedPage {
  Q_OBJECT

 public:
  SchedulePage(StationContext& context, ChartHost& chart);

  // The calendar goes to the server date the chart read at its load.
  void chartOpened() override;
  // Right 12 (schedule operation); without it the user is told.
  bool maySelect() override;
  void tabSelected() override;
  // The day's schedule is read again at a load once the tab was visited (its
  // first visit reads it); a schedule that cannot be read shows the standard
  // error and the rest of the chart still loads. A request keyed and not saved
  // stays in the form while the chart is reloaded for the same patient.
  void chartLoaded(const ChartPatient& patient) override;
  // A procedure, a surgeon, an anesthesiologist, remarks, or a date or start
  // other than the form offered, keyed and not saved.
  bool hasUnsavedEntries() const override;

  // Fills the scheduler with the calendar day's operations.
  void LoadDaySchedule();
  // A day of the server date's month shows its schedule (the request form is
  // reset unless it holds a request keyed); any other day is refused and the
  // calendar goes back to the server date.
  void MonthView1_DateClick();
  // 0 Save, 1 Exit (the chart's close), 2 hides the details.
  void cmdSaveSchedule_Click(int index);
  // The entry of that index on the scheduler was picked.
  void Schedule1_EntrySelected(int index);
  void searchSurgeon();
  void searchAnesthesiologist();
  void searchProcedure();

  QCalendarWidget* MonthView1;
  ui::DayScheduler* Schedule1;
  QGroupBox* pictSchedule;
  std::map<int, QLineEdit*> txtScheduleRoom;  // 2
  std::map<int, QLineEdit*> txtDuration;      // 5 date, 2 start, 3 length
  QPlainTextEdit* txtDetails;                 // the picked entry's text
  QGroupBox* fraSchedule;
  ui::DateTimePicker* dtpSchedule;
  QComboBox* cboStartTime;
  // Index 1 the name typed and searched, 0 the code the search gives.
  std::map<int, QLineEdit*> txtOperation;
  std::map<int, QLineEdit*> txtSurgeon;
  std::map<int, QLineEdit*> txtAnesthesiologist;
  QPushButton* cmdProcedure;
  QPushButton* Command1;  // surgeon search
  QPushButton* Command2;  // anesthesiologist search
  QPlainTextEdit* txtScheduleRemarks;
  // 0 "Save", 1 "Exit", 2 "Exit" of the details.
  std::map<int, QPushButton*> cmdSaveSchedule;

 protected:
  // Loads the operating rooms and the day layout; a step that fails is logged
  // and the next one runs.
  virtual void SetupORScheduler();
  // Empties the request form and loads the calendar day's schedule.
  virtual void ResetScheduleRequest();
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void resetSchedule() {
    SetupORScheduler();
    ResetScheduleRequest();
  }
  // The rooms and the day read again; a request keyed for the same patient stays.
  void refreshSchedule(bool anotherPatient);
  void buildDetails();
  QWidget* buildRequestForm();
  void loadRooms();
  void loadDayLayout();
  // A doctor picked by the search goes into the pair; false when none was.
  bool searchDoctor(const std::map<int, QLineEdit*>& boxes);
  void clearRequest();
  void saveRequest();
  // The refusals before the signature, in their order; true when one was shown.
  bool refusesRequest();

  QScrollArea* scheduleArea_;
  // The date and start the form offered at its last reset: others were keyed.
  struct Offered {
    QDate day;
    QString start;
  };
  std::optional<Offered> offered_;
  bool visited_ = false;
  PatientChange patientChange_;
};

}  // namespace documentation
