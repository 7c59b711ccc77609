/*
 * Runs the nurses' notes of a chart: one page takes a new note, the other lists past notes and
 * shows the one picked. ResetNotesTab reads the clock and the list; a row made current is loaded
 * by mshflexPrevNotes_Click, which sets shown_, the note that Edit, Update, Delete and Print act
 * on. Save, Edit and Delete ask for a signature, while Update relies on lastSigner_. After a
 * successful write the list is read again. listing_ marks highlight moves made by the code, and
 * offered_ tells a moment the nurse keyed from the one proposed.
 */
#include "NotesPage.h"

#include "CommonServices.h"
#include "DocumentationParts.h"
#include "StationContext.h"
#include "ValidationLoop.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmTransaction_UserValidation.h"
#include "ui/ChildWindows.h"
#include "ui/DateTimePicker.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/MsgBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace documentation {

namespace {

// ShiftOfHour picks by position, so the order matters. The wording matters too: it is saved with
// the note, and a stored note's shift is selected again by its text.
const QStringList kShifts{"6AM-2PM", "2PM-10PM", "10PM-6AM"};

// One entry per grid column. layOutList walks six of them, so the array, its loop and setCols must
// agree.
struct NoteColumn {
  const char* header;
  int width;
};
// Column 5 holds the note's key, not shown.
const NoteColumn kNoteColumns[] = {
    {"", 1}, {"Date / Time", 1700}, {"Day Shift", 1000}, {"Entered By", 2500}, {"User ID", 1000}, {"", 0}};
// ResetNotesTab fills columns 1 to 5 in sequence, so these positions rest on the order of the
// fields Nurse_GetNotes returns.
enum { ColAuthor = 3, ColTransNum = 5 };

void information(const QString& text, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
}

QComboBox* shiftBox(const QString& name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItems(kShifts);
  return box;
}

ui::DateTimePicker* picker(int index, ui::DateTimePicker::Kind kind, QWidget* parent) {
  auto* p = new ui::DateTimePicker(kind, parent);
  p->setObjectName(QStringLiteral("dtpNotes(%1)").arg(index));
  return p;
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// A note's date and time as one value: the date, a blank, the time.
QString noteTime(const ui::DateTimePicker& date, const ui::DateTimePicker& time) {
  return date.valueText() + " " + time.valueText();
}

// The same moment as noteTime, but as a value that can be compared with the server's clock; the
// text form is what the procedures receive.
QDateTime noteMoment(const ui::DateTimePicker& date, const ui::DateTimePicker& time) {
  return db::wallClock(date.date(), time.time());
}

// The delete found the note gone: another station removed it first.
struct NoteAlreadyRemoved : std::runtime_error {
  NoteAlreadyRemoved() : std::runtime_error("The nurse's note was already removed.") {}
};

}  // namespace

// Whole hours decide, both ends included: 6 to 14 give the first shift, 15 to 22 the second, and
// 23 and 0 to 5 fall through to the third. So 14:59 is still in the first shift and 15:00 begins
// the second.
QString ShiftOfHour(int hour) {
  if (hour >= 6 && hour <= 14) return kShifts.at(0);
  if (hour >= 15 && hour <= 22) return kShifts.at(1);
  return kShifts.at(2);
}

// The two build calls come first because the connections below need the widgets they create.
NotesPage::NotesPage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "NotesPage") {
  SSNotebookNotes = new QTabWidget(page_);
  SSNotebookNotes->setObjectName("SSNotebookNotes");
  buildEntryPage();
  buildPastPage();
  // Exit beside the notebook's pages keeps the notes' boxes their height.
  cmdNotesExit = button("E&xit", "cmdNotesExit", page_);
  SSNotebookNotes->setCornerWidget(cmdNotesExit);
  auto* layout = new QVBoxLayout(page_);
  layout->addWidget(SSNotebookNotes, 1);
  layOutList();

  // 0 is Save on the entry page; 1 and 2 are Edit and Update on the past page.
  for (int index : {0, 1, 2})
    connectGuarded(cmdSaveNotes[index], &QPushButton::clicked, page_, [this, index] { cmdSaveNotes_Click(index); });
  connectGuarded(mshflexPrevNotes, &ui::FlexGrid::click, page_, [this] { mshflexPrevNotes_Click(); });
  // Wherever the highlight moves (a press, even one let go off the list, or keys),
  // its note is shown: Delete and Print act on the note highlighted.
  connectGuarded(mshflexPrevNotes, &ui::FlexGrid::enterCell, page_, [this] {
    // Refilling the list or putting the highlight back also moves the current cell; without this
    // check such a move would load a note nobody picked.
    if (!listing_) mshflexPrevNotes_Click();
  });
  connectGuarded(cmdDeleteNote, &QPushButton::clicked, page_, [this] { cmdDeleteNote_Click(); });
  connectGuarded(cmdNotesPrint, &QPushButton::clicked, page_, [this] { cmdNotesPrint_Click(); });
  connectGuarded(cmdPrintAll, &QPushButton::clicked, page_, [this] { cmdPrintAll_Click(); });
  // Typing enables Save again after an empty note was refused, though never for a visit. The saved
  // message survives the emptying of the box and goes with the first character of the next note.
  connect(txtNotesEntry, &QPlainTextEdit::textChanged, this, [this] {
    if (!chart_.patient().isVisit()) cmdSaveNotes[0]->setEnabled(true);
    if (!txtNotesEntry->document()->isEmpty()) lblNoteSaved->clear();
  });
  connectGuarded(cmdNotesExit, &QPushButton::clicked, page_, [this] {
    if (!chart_.patient().PatientName.startsWith(' ') && !chart_.patient().PatientName.isEmpty()) chart_.closeChart();
  });
  // A note is never timed later than the server's clock: its time no later than
  // now while its date is today.
  for (int note : {0, 1}) {
    connect(dtpNotes[2 * note], &ui::DateTimePicker::valueChanged, this, [this, note] { boundNoteTime(note); });
    dtpNotes[2 * note + 1]->installEventFilter(this);
  }
}

// Works with the ServerDate last read, so callers that need the present moment read the clock
// first. At 14:30 on 10 May a note dated 10 May can be timed up to 14:30, while one dated 9 May
// has no limit and can be timed 23:00.
void NotesPage::boundNoteTime(int note) {
  const QDateTime now = context_.ServerDate;
  ui::DateTimePicker& date = *dtpNotes[2 * note];
  date.setLatest(now);
  dtpNotes[2 * note + 1]->setLatest(date.date() >= now.date() ? std::optional<QDateTime>(now) : std::nullopt);
}

// A time picked minutes after the tab was opened is weighed against the clock then.
bool NotesPage::eventFilter(QObject* watched, QEvent* event) {
  // Pickers 1 and 3 are the times of the new note and of the shown one.
  if (event->type() == QEvent::FocusIn && (watched == dtpNotes[1] || watched == dtpNotes[3])) {
    const int note = watched == dtpNotes[1] ? 0 : 1;
    RunGuarded(page_, [this, note] {
      GetServerDate(context_);
      boundNoteTime(note);
    });
  }
  // The event is only watched: the base filter returns false, so the picker still receives its
  // focus.
  return QObject::eventFilter(watched, event);
}

// Refused before any signature: a note timed later than the server's clock.
bool NotesPage::timedInTheFuture(int note) {
  // The page may have been open for a while, so the clock is read again before the comparison. A
  // note timed exactly at the server's clock passes.
  GetServerDate(context_);
  boundNoteTime(note);
  if (noteMoment(*dtpNotes[2 * note], *dtpNotes[2 * note + 1]) <= context_.ServerDate) return false;
  information("Can't save a note timed later than now.", page_);
  return true;
}

// Note 0 is the one being entered and note 1 the past one shown. Each owns two pickers, the date
// at 2 * note and the time at 2 * note + 1, so note 1 has pickers 2 and 3. The widgets are only
// created here; the caller lays them out.
QPlainTextEdit* NotesPage::buildNoteFields(int note, const QString& textName, QWidget* parent) {
  using Kind = ui::DateTimePicker::Kind;
  dtpNotes[2 * note] = picker(2 * note, Kind::Date, parent);
  dtpNotes[2 * note + 1] = picker(2 * note + 1, Kind::TimeOfDay, parent);
  cboShift[note] = shiftBox(QStringLiteral("cboShift(%1)").arg(note), parent);
  auto* text = new QPlainTextEdit(parent);
  text->setObjectName(textName);
  text->setMinimumHeight(60);
  return text;
}

void NotesPage::buildEntryPage() {
  auto* entry = new QWidget(SSNotebookNotes);
  entry->setObjectName("NotesEntry");
  txtNotesEntry = buildNoteFields(0, "txtNotesEntry", entry);
  cmdSaveNotes[0] = button("&Save", "cmdSaveNotes(0)", entry);
  // Enabled later by chartLoaded or by typing, in both cases only when the patient is not a visit.
  cmdSaveNotes[0]->setEnabled(false);
  auto* layout = new QGridLayout(entry);
  layout->addWidget(new QLabel("Date :", entry), 0, 0);
  layout->addWidget(dtpNotes[0], 0, 1);
  layout->addWidget(new QLabel("Time :", entry), 0, 2);
  layout->addWidget(dtpNotes[1], 0, 3);
  layout->addWidget(new QLabel("Shift :", entry), 0, 4);
  layout->addWidget(cboShift[0], 0, 5);
  layout->setColumnStretch(6, 1);
  layout->addWidget(cmdSaveNotes[0], 0, 7);
  layout->addWidget(new QLabel("Notes....", entry), 1, 0, 1, 2);
  lblNoteSaved = new QLabel(entry);
  lblNoteSaved->setObjectName("lblNoteSaved");
  lblNoteSaved->setStyleSheet("color: #000080;");
  layout->addWidget(lblNoteSaved, 1, 2, 1, 6);
  layout->addWidget(txtNotesEntry, 2, 0, 1, 8);
  layout->setRowStretch(2, 1);
  SSNotebookNotes->addTab(entry, "Notes Entry");
}

void NotesPage::buildPastPage() {
  auto* past = new QWidget(SSNotebookNotes);
  past->setObjectName("PastNotes");
  mshflexPrevNotes = new ui::FlexGrid(past);
  mshflexPrevNotes->setObjectName("mshflexPrevNotes");
  txtPrevNotes = buildNoteFields(1, "txtPrevNotes", past);
  lblInfo[12] = new QLabel("Entered By:", past);
  lblInfo[13] = new QLabel(past);
  lblInfo[13]->setObjectName("lblInfo(13)");
  cmdSaveNotes[1] = button("&Edit", "cmdSaveNotes(1)", past);
  cmdSaveNotes[2] = button("&Update", "cmdSaveNotes(2)", past);
  cmdNotesPrint = button("Print Selection", "cmdNotesPrint", past);
  cmdDeleteNote = button("&Delete Selection", "cmdDeleteNote", past);
  cmdPrintAll = button("Print &All Notes", "cmdPrintAll", past);
  // As built: no note is shown, and only Edit of the past-note controls is enabled.
  blankShownNoteTime();
  SetPastNoteEditing(false);
  // Has to follow SetPastNoteEditing, which disables Edit along with the fields.
  cmdSaveNotes[1]->setEnabled(true);
  cmdNotesPrint->setEnabled(false);

  // The list above; the shown note's fields and buttons beside its text below.
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Date :", past), 0, 0);
  fields->addWidget(dtpNotes[2], 0, 1);
  fields->addWidget(new QLabel("Time :", past), 1, 0);
  fields->addWidget(dtpNotes[3], 1, 1);
  fields->addWidget(new QLabel("Shift :", past), 2, 0);
  fields->addWidget(cboShift[1], 2, 1);
  fields->addWidget(lblInfo[12], 3, 0);
  fields->addWidget(lblInfo[13], 3, 1);
  auto* buttons = new QGridLayout;
  buttons->addWidget(cmdSaveNotes[1], 0, 0);
  buttons->addWidget(cmdSaveNotes[2], 0, 1);
  buttons->addWidget(cmdNotesPrint, 1, 0);
  buttons->addWidget(cmdDeleteNote, 1, 1);
  buttons->addWidget(cmdPrintAll, 2, 0, 1, 2);
  auto* side = new QVBoxLayout;
  side->addLayout(fields);
  side->addLayout(buttons);
  auto* note = new QVBoxLayout;
  note->addWidget(new QLabel("Notes....", past));
  note->addWidget(txtPrevNotes, 1);
  auto* shown = new QHBoxLayout;
  shown->addLayout(side);
  shown->addLayout(note, 1);
  auto* layout = new QVBoxLayout(past);
  layout->addWidget(mshflexPrevNotes, 1);
  layout->addLayout(shown);
  SSNotebookNotes->addTab(past, "Past Notes");
}

// Leaves the header and one blank row. That pair is what listShowsNoNote recognises as an empty
// list.
void NotesPage::layOutList() {
  ui::FlexGrid& grid = *mshflexPrevNotes;
  grid.clear();
  grid.setCols(6);
  grid.setRows(2);
  QStringList headers;
  for (int col = 0; col < 6; ++col) {
    grid.setColWidth(col, kNoteColumns[col].width);
    headers << kNoteColumns[col].header;
  }
  grid.setHeaders(headers);
}

bool NotesPage::hasUnsavedEntries() const { return noteBeingWritten() || momentKeyed() || shownNoteChanged(); }

bool NotesPage::noteBeingWritten() const { return !txtNotesEntry->toPlainText().trimmed().isEmpty(); }

// With nothing offered yet, or just after a save, nothing counts as keyed. Otherwise one
// difference is enough: offered 15:30, a time set to 09:00 counts, and setting it back to 15:30
// makes it untouched again.
bool NotesPage::momentKeyed() const {
  return offered_ && (dtpNotes.at(0)->date() != offered_->day || dtpNotes.at(1)->time() != offered_->time ||
                      cboShift.at(0)->currentText() != offered_->shift);
}

// Rests on the document's modified flag, which setPlainText clears when a note is loaded. A
// read-only box counts as unchanged.
bool NotesPage::shownNoteChanged() const {
  return !txtPrevNotes->isReadOnly() && txtPrevNotes->document()->isModified();
}

// True tells the caller not to load a note, because the changed one stays. On the shown note's own
// row a reload would overwrite the typed text; on another row the nurse is asked first, and if she
// declines the highlight goes back.
bool NotesPage::keepsChangedNote() {
  if (!shownNoteChanged()) return false;
  const int shownRow = rowOfShownNote();
  if (mshflexPrevNotes->row() == shownRow) return true;
  if (ui::mayDropUnsavedEntries(page_, "Do you want to show another note?")) return false;
  // Moving the row fires enterCell, which would come straight back here and ask again.
  listing_ = true;
  mshflexPrevNotes->setRow(std::max(shownRow, 0));
  listing_ = false;
  return true;
}

// Nurses' notes cannot be saved for a visit, and a saved message left from before does not carry
// over to the chart now loaded.
void NotesPage::chartLoaded(const ChartPatient& patient) {
  cmdSaveNotes.at(0)->setEnabled(!patient.isVisit());
  lblNoteSaved->clear();
}

// Reads the clock and the list again without discarding work in progress. A failure in the guarded
// part still reaches the lines after it, which match the highlight to whatever the grid then
// holds.
void NotesPage::ResetNotesTab() {
  RunGuarded(page_, [this] {
    GetServerDate(context_);
    const QDateTime now = context_.ServerDate;
    const auto admitted = db::parseDateText(chart_.patient().AdmissionDate);
    // An admission date that cannot be read as a date leaves the picker without a lower bound.
    dtpNotes[0]->setEarliest(admitted ? std::optional<QDateTime>(db::wallClock(admitted->date())) : std::nullopt);
    dtpNotes[0]->setMaximumDate(now.date());
    // A late note keeps the moment and shift she keyed for it, typed before its
    // text or after.
    if (!noteBeingWritten() && !momentKeyed()) {
      dtpNotes[0]->setValue(now);
      dtpNotes[1]->setValue(now);
      cboShift[0]->setCurrentText(ShiftOfHour(now.time().hour()));
      // Read back from the widgets and not taken from now, so untouched fields compare equal in
      // momentKeyed even where a picker holds the value less finely.
      offered_ = OfferedMoment{dtpNotes[0]->date(), dtpNotes[1]->time(), cboShift[0]->currentText()};
    }
    // Stays off until a row is picked; mshflexPrevNotes_Click decides on it again.
    cmdSaveNotes[1]->setEnabled(false);
    listing_ = true;
    layOutList();
    const db::Recordset notes = context_.connection().call("STATION..Nurse_GetNotes", {chart_.patient().IDNum});
    mshflexPrevNotes->setEnabled(!notes.isEmpty());
    if (!notes.isEmpty()) ui::fillGrid(*mshflexPrevNotes, notes, ui::GridColumnMap::sequential(1, 5));
    txtNotesEntry->setFocus();
  });
  // Set a second time because a failure may have come before the first. Either way it ends false,
  // or later picks would be ignored.
  listing_ = true;
  highlightShownNote();
  listing_ = false;
}

// Finds the note by its key and not by its old position, since rows shift as notes are added or
// removed. Gives -1 when no note is shown, the list is empty or the note is no longer in it; row 0
// is the header, so the search starts at 1.
int NotesPage::rowOfShownNote() const {
  if (!shown_ || listShowsNoNote()) return -1;
  for (int row = 1; row < mshflexPrevNotes->rows(); ++row)
    if (mshflexPrevNotes->textMatrix(row, ColTransNum).trimmed().toLongLong() == shown_->transNum) return row;
  return -1;
}

// The list read again highlights the note the fields show; a note no longer
// listed leaves the fields, and then no row is highlighted (the header row is
// current, never drawn as picked).
void NotesPage::highlightShownNote() {
  const int row = rowOfShownNote();
  if (row < 0) clearShownNote();
  mshflexPrevNotes->setRow(std::max(row, 0));
}

// Never the workstation's clock, which no note has.
void NotesPage::blankShownNoteTime() {
  for (int index : {2, 3}) dtpNotes[index]->showBlank();
}

// With shown_ empty, Delete and Print find nothing to act on and isAuthor says no. Edit and Update
// go off with the fields and come back only through a later pick.
void NotesPage::clearShownNote() {
  shown_.reset();
  SetPastNoteEditing(false);
  blankShownNoteTime();
  txtPrevNotes->clear();
  lblInfo[13]->clear();
  cmdNotesPrint->setEnabled(false);
}

// Edit and Update switch together with the fields. The read-only flag is set as well because
// shownNoteChanged reads it to tell whether a note is open for editing.
void NotesPage::SetPastNoteEditing(bool Enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{cmdSaveNotes[1], cmdSaveNotes[2], dtpNotes[2], dtpNotes[3],
                                                    cboShift[1], txtPrevNotes})
    w->setEnabled(Enabled);
  txtPrevNotes->setReadOnly(!Enabled);
}

// A list of one real note also has two rows; the blank date column tells the empty list apart.
bool NotesPage::listShowsNoNote() const {
  return mshflexPrevNotes->rows() == 2 && mshflexPrevNotes->textMatrix(1, 1).isEmpty();
}

// Loads the note of the current row, for clicks and for highlight moves alike. A changed note that
// is to be kept stops it before a field is touched.
void NotesPage::mshflexPrevNotes_Click() {
  if (keepsChangedNote()) return;
  cmdSaveNotes[2]->setEnabled(false);
  // The station's parameters decide whether Edit is offered at all; whether the signer wrote the
  // note is checked only once Edit is pressed.
  cmdSaveNotes[1]->setEnabled(context_.Parameters.EditNurseNotes());
  if (listShowsNoNote() || mshflexPrevNotes->row() < 1) return;
  const int row = mshflexPrevNotes->row();
  lblInfo[13]->setText(" " + mshflexPrevNotes->textMatrix(row, ColAuthor).trimmed());
  const qlonglong transNum = mshflexPrevNotes->textMatrix(row, ColTransNum).trimmed().toLongLong();
  // The list carries no note text, so the note is fetched by the key in the hidden column. It may
  // have been removed since the list was read, and then the fields are blanked.
  const db::Recordset note =
      context_.connection().open("Select * from station..tbNurseNotes where transnum = ?", {transNum});
  if (note.eof()) {
    clearShownNote();
    return;
  }
  const QDateTime written = note.field("transdate").toDateTime();
  dtpNotes[2]->setValue(written);
  dtpNotes[3]->setValue(written);
  cboShift[1]->setCurrentText(note.text("Dayshift"));
  txtPrevNotes->setPlainText(note.text("Notes"));
  // Set only after the fields are filled, so shown_ does not name a note that failed to load. The
  // author here is the name from the list, used for messages; isAuthor checks the stored user id
  // instead.
  shown_ = ShownNote{transNum, mshflexPrevNotes->textMatrix(row, ColAuthor).trimmed()};
  cmdNotesPrint->setEnabled(true);
}

void NotesPage::cmdSaveNotes_Click(int index) {
  if (index == 0)
    saveNote();
  else if (index == 1)
    editNote();
  else
    updateNote();
}

// Blanks and line breaks alone are no note.
bool NotesPage::refusedAsEmpty(const QPlainTextEdit& text) {
  if (!text.toPlainText().trimmed().isEmpty()) return false;
  information("No data to save?", page_);
  return true;
}

// An empty or future-timed note is refused before the signature, so nobody signs for a note that
// cannot be saved.
void NotesPage::saveNote() {
  if (refusedAsEmpty(*txtNotesEntry)) {
    cmdSaveNotes[0]->setEnabled(false);
    return;
  }
  if (timedInTheFuture(0)) return;
  const std::optional<Signature> signer = ValidationLoop(
      context_,
      ValidationWording{"Unable to continue this transaction! ", "Are you sure you want to save these Nurses Notes?",
                        ui::Icon::Information, "Confirmation"},
      page_);
  if (!signer) return;
  lastSigner_ = signer->userId;
  GetServerDate(context_);
  const bool saved = RunSave(context_.connection(), page_, [&] {
    context_.connection().call(
        "STATION..Nurse_SaveNursingNotes",
        {chart_.patient().IDNum, noteTime(*dtpNotes[0], *dtpNotes[1]), SavedFreeText(txtNotesEntry->toPlainText()),
         cboShift[0]->currentText(), signer->userId, context_.StationCode});
  });
  // A failed save keeps the note as typed.
  if (!saved) return;
  // Taken before the fields are reset, because the message at the end must name the moment of the
  // note saved and not the next one offered.
  const QString savedAs = noteTime(*dtpNotes[0], *dtpNotes[1]) + ", " + cboShift[0]->currentText();
  dtpNotes[0]->setValue(context_.ServerDate);
  // The text has to go as well as offered_: ResetNotesTab proposes a new moment only when no note
  // is being written and no moment is keyed.
  txtNotesEntry->clear();
  // The note saved, its moment is no longer keyed work: the next note is offered now.
  offered_.reset();
  ResetNotesTab();
  // The box empties: the nurse is told where her note went.
  lblNoteSaved->setText("Note of " + savedAs + " saved: it is listed under Past Notes.");
}

// Asks the table and not the list, so a note deleted meanwhile also gives false, as does having no
// note shown.
bool NotesPage::isAuthor(const QString& userId) {
  if (!shown_) return false;
  return !context_.connection()
              .open("Select 1 from Station..tbNurseNotes Where TransNum = ? and UserID = ?",
                    {shown_->transNum, userId.trimmed()})
              .eof();
}

// Edit stays off until a row is picked again. Without a shown note the message ends with no name.
void NotesPage::refuseEditing() {
  ui::MsgBox::show("You are not allowed to edit this notes entered by: " + (shown_ ? shown_->author : QString()),
                   ui::Buttons::Ok, ui::Icon::Critical, "Notification", page_);
  cmdSaveNotes[1]->setEnabled(false);
}

// The signature only opens the fields, and only for the note's author; nothing is written yet. The
// signer is remembered because updateNote does not ask again.
void NotesPage::editNote() {
  const std::optional<Signature> signer = ValidationLoop(
      context_,
      ValidationWording{"Unable to continue this transaction! ", "Are you sure you want to Edit this Nurses Notes?",
                        ui::Icon::Information, "Confirmation"},
      page_);
  if (!signer) return;
  lastSigner_ = signer->userId;
  if (!isAuthor(signer->userId)) {
    refuseEditing();
    return;
  }
  SetPastNoteEditing(true);
  // The keys go on in the note Edit opened: left on Edit, a Space would ask for
  // the sign-in again.
  txtPrevNotes->setFocus(Qt::OtherFocusReason);
  txtPrevNotes->moveCursor(QTextCursor::End);
}

void NotesPage::updateNote() {
  // lastSigner_ is whoever signed last on this page, for a save or a delete too, so authorship is
  // checked again before writing.
  if (!isAuthor(lastSigner_)) {
    refuseEditing();
    return;
  }
  // The fields stay open with what was typed.
  if (refusedAsEmpty(*txtPrevNotes) || timedInTheFuture(1)) return;
  // shown_ is certain to be set here: isAuthor returns false without it.
  const qlonglong transNum = shown_->transNum;
  const bool saved = RunSave(context_.connection(), page_, [&] {
    context_.connection().call("STATION..sp_Nurse_Update_NurseNotes_New",
                               {cboShift[1]->currentText(), noteTime(*dtpNotes[2], *dtpNotes[3]),
                                SavedFreeText(txtPrevNotes->toPlainText()), transNum});
  });
  // A failed update keeps the fields open with what was typed.
  if (!saved) return;
  // Closed before the list is read again: once read-only, the text just stored no longer counts as
  // an unsaved change.
  SetPastNoteEditing(false);
  information("Nurses Notes Successfully Updated!", page_);
  ResetNotesTab();
}

void NotesPage::cmdDeleteNote_Click() {
  if (!shown_) {
    information("Sorry, no data to delete.", page_);
    return;
  }
  const std::optional<Signature> signer = frmTransaction_UserValidation::Sign(context_, page_);
  if (!signer) return;
  lastSigner_ = signer->userId;
  const qlonglong transNum = shown_->transNum;
  const QString IDNum = chart_.patient().IDNum;
  bool removedMeanwhile = false;
  db::Connection& connection = context_.connection();
  // Reading the text, deleting the note and writing the log share one save, so the log takes the
  // text as it stood at the delete and not as the page last showed it.
  const bool deleted = RunSave(
      connection, page_,
      [&] {
        // The note as stored now, held until the delete commits: the log keeps the text deleted.
        const db::Recordset stored =
            connection.open("Select Notes From Station..tbNurseNotes With (UpdLock) Where TransNum = ?", {transNum});
        // Leaves the save before the delete and the log entry, so a note removed by another
        // station is not logged a second time.
        if (stored.eof()) throw NoteAlreadyRemoved();
        connection.execute("DELETE Station..tbNurseNotes WHERE TransNum = ?", {transNum});
        AppendStationLog(context_, IDNum, "DELETED NURSE NOTES: " + stored.text("Notes"), signer->userId,
                         context_.StationCode);
      },
      [&](const std::exception& e) {
        // The exception's type separates a note already gone, which gets a plain notice, from
        // other failures, which are shown as unexpected errors.
        removedMeanwhile = dynamic_cast<const NoteAlreadyRemoved*>(&e) != nullptr;
        if (removedMeanwhile)
          information("Sorry, this note was already deleted.", page_);
        else
          ShowUnexpectedError(ErrorDescription(e), page_);
      });
  // A note already gone is treated like one deleted here: the fields are blanked and the list is
  // read again. After another failure the note stays shown.
  if (!deleted && !removedMeanwhile) return;
  clearShownNote();
  ResetNotesTab();
}

// The report is given the note's key and not the text on the page, so changes typed but not yet
// updated are not passed to it.
void NotesPage::cmdNotesPrint_Click() {
  if (!shown_) return;
  ShowChartReport(context_, "NursesNotes.rpt",
                  {chart_.patient().IDNum.trimmed(), shown_->transNum, context_.Hospital.Address1}, "Nurses Notes");
}

// Needs no picked note: the report is asked for by the patient's IDNum alone, with the current
// user's name alongside.
void NotesPage::cmdPrintAll_Click() {
  ShowChartReport(context_, "NursesNotes_PrintAll.rpt",
                  {chart_.patient().IDNum.trimmed(), context_.CurrentUser->EmployeeName()}, "Nurses Notes");
}

}  // namespace documentation
