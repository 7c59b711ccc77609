#pragma once
// The chart's "&Nurses Notes" tab: a new note of the chart's stay, dated, timed
// and given its shift, signed and saved; the stay's earlier notes listed, one
// shown at a time to be changed by its author, deleted or printed.
#include "ChartPages.h"
#include "KeyedPage.h"

#include <QDate>
#include <QObject>
#include <QTime>
#include <map>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class DateTimePicker;
class FlexGrid;
}  // namespace ui

namespace documentation {

// The shift a note written at that hour of the server clock belongs to.
QString ShiftOfHour(int hour);

class NotesPage : public QObject, public ChartPageBase, public KeyedPage {
  Q_OBJECT

 public:
  NotesPage(StationContext& context, ChartHost& chart);

  void tabSelected() override { ResetNotesTab(); }
  // "Save" serves an in-patient only.
  void chartLoaded(const ChartPatient& patient) override;
  // A new note written or its moment keyed, or a past note changed after Edit,
  // and not saved.
  bool hasUnsavedEntries() const override;

  // 0 Save, 1 Edit, 2 Update.
  void cmdSaveNotes_Click(int index);
  // Shows the note of the list's current row in the past-note fields.
  void mshflexPrevNotes_Click();
  void cmdDeleteNote_Click();
  void cmdNotesPrint_Click();
  void cmdPrintAll_Click();
  void SetPastNoteEditing(bool Enabled);

  QTabWidget* SSNotebookNotes;
  // 0 and 1 the new note's date and time, 2 and 3 the shown note's.
  std::map<int, ui::DateTimePicker*> dtpNotes;
  // 0 the new note's shift, 1 the shown note's.
  std::map<int, QComboBox*> cboShift;
  QPlainTextEdit* txtNotesEntry;
  // Which note was saved last, until the next one is begun.
  QLabel* lblNoteSaved;
  QPlainTextEdit* txtPrevNotes;
  ui::FlexGrid* mshflexPrevNotes;
  // 13 the shown note's author.
  std::map<int, QLabel*> lblInfo;
  std::map<int, QPushButton*> cmdSaveNotes;
  QPushButton* cmdNotesPrint;
  QPushButton* cmdDeleteNote;
  QPushButton* cmdPrintAll;
  QPushButton* cmdNotesExit;

 protected:
  // Sets the new note's date, time and shift by the server clock and lists the
  // stay's notes; a note being written or a moment keyed keeps its text, date,
  // time and shift, and the shown note stays.
  virtual void ResetNotesTab();
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ShownNote {
    qlonglong transNum = 0;
    QString author;
  };

  // The date and time pickers, the shift box and the text box of the new note
  // (0) or of the shown note (1).
  QPlainTextEdit* buildNoteFields(int note, const QString& textName, QWidget* parent);
  void buildEntryPage();
  void buildPastPage();
  void layOutList();
  void saveNote();
  void editNote();
  void updateNote();
  // The note shown was written by the user who signed.
  bool isAuthor(const QString& userId);
  void refuseEditing();
  // The latest date and time the new note (0) or the shown note (1) may be
  // given: the server clock last read.
  void boundNoteTime(int note);
  bool timedInTheFuture(int note);
  bool refusedAsEmpty(const QPlainTextEdit& text);
  bool listShowsNoNote() const;
  // The new note's box holds more than blanks.
  bool noteBeingWritten() const;
  // The new note's date, time or shift is other than the tab last offered: a
  // late note's moment keyed, its text perhaps not yet.
  bool momentKeyed() const;
  // The shown note was changed under Edit and not updated.
  bool shownNoteChanged() const;
  // A pick of a row while the shown note holds a change: on the note's own row
  // the change stays; on another the nurse is asked first, and kept, the
  // highlight goes back to the note. True when the change is kept.
  bool keepsChangedNote();
  // The list's row of the shown note; -1 when it is not listed.
  int rowOfShownNote() const;
  void highlightShownNote();
  // The past-note fields emptied and closed: no note is shown.
  void clearShownNote();
  // The shown note's date and time boxes empty.
  void blankShownNoteTime();

  // The note the past-note fields show: what Edit, Update, Delete and Print
  // Selection act on, whichever row the list's selection has moved to since.
  std::optional<ShownNote> shown_;
  // The new note's date, time and shift as the tab last offered them.
  struct OfferedMoment {
    QDate day;
    QTime time;
    QString shift;
  };
  std::optional<OfferedMoment> offered_;
  // Who signed last on this tab: Update writes as that user.
  QString lastSigner_;
  bool listing_ = false;
};

}  // namespace documentation
