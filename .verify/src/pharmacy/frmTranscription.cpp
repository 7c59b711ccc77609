/*
 * Sets up the shared request entry window for transcription notes and saves what is typed there.
 * TranscriptionRules fills the rules the base window is built with; the constructor then reads the
 * stay again, and buildHeader and placeControls add the header boxes and rearrange the controls
 * the base made. saveLines hands the typed lines and the stay to SaveTranscriptionNote and closes
 * the window once a number comes back.
 */
#include "frmTranscription.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "TranscriptionLookup.h"
#include "TranscriptionSave.h"
#include "WindowRegistry.h"
#include "components/DrugList.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace pharmacy {

namespace {

// The grid's width in twips, which the Quantity column takes an eleventh of.
constexpr int kGridWidth = 11715;

// Every column's width follows from the Dosage header's fitted width.
QList<int> ColumnWidths() {
  // All divisions are whole: 745 / 3 + 50 gives 298 for the number column, so the code column gets
  // 798 and the description 3192. The quantity takes 11715 / 11 = 1065 and the remarks 2630.
  const int dosageHeader = 745;
  const int number = dosageHeader / 3 + 50;
  const int code = number + 500;
  const int quantity = kGridWidth / 11;
  // One width for each of the nine columns. Columns 5, 7 and 8 get a single twip, which keeps them
  // in the grid but practically out of sight; both exemption lists name them too.
  return {number, code, 4 * code, number + 500, quantity, 1, 2 * quantity + 500, 1, 1};
}

}  // namespace

// Starts from the medicines column layout and changes what differs here. The lists of widths and
// lengths go by column position, so a change of the columns has to be carried through all of them.
RequestRules TranscriptionRules(std::shared_ptr<bool> lookupSeen) {
  RequestRules rules;
  rules.windowName = "frmTranscription";
  rules.caption = "PHARMACY TRANSCRIPTION NOTES";
  rules.columns = RequestColumns::medicines();
  rules.columns.stat = -1;
  rules.columns.count = 9;
  rules.format = "<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |";
  rules.widths = ColumnWidths();
  rules.maxLengths = {0, 5, 35, 8, 3, 3, 30, 0, 0};
  rules.exemptAtLoad = {5, 7, 8};
  // Column 2, the description, joins the exempt columns here and is not among those exempt at
  // load.
  rules.exemptAfterLookup = {2, 5, 7, 8};
  // The flag is shared by pointer. The default argument makes a new one at each call, so it
  // carries over between openings when the caller passes the same pointer again.
  rules.lookupSeen = std::move(lookupSeen);
  rules.cellsWaitForItem = false;
  rules.deleteRefusalTitle = "MESSAGE";
  rules.deleteQuestionTitle = "MESSAGE";
  rules.f3RunsDelete = false;
  rules.firstLineClearedTo = 6;
  rules.revenue = "PH";
  rules.departmentName = "Pharmacy";
  rules.codeHint = "Type Item Code or first 4 letters of Item Name then Press <Enter>....";
  rules.loadHint = rules.codeHint;
  rules.frequencyHint = "Type Dosage Code or first letters of Dosage Name then Press <Enter>....";
  rules.quantityHint = "Type Quantity to request then Press <Enter>....";
  rules.remarksHint = "Type Addition Remarks and then Press <Enter>....";
  // The lookup keeps a reference to the context and the pointer to the box, so both must outlive
  // it. The drug list is checked when a lookup runs, not when the window is built.
  rules.steps = [](StationContext& context, const ChartPatient&, QLineEdit* box, QWidget* parent) {
    return std::make_unique<TranscriptionLookup>(context, parent, [&context, box](const QString&) {
      if (!context.DrugList) throw std::logic_error("The drug list component is not available.");
      QString anywhere;
      return context.DrugList->ShowList(box, false, anywhere);
    });
  };
  return rules;
}

// patient_ belongs to the base class and is ready before stay_ is initialised, so its two numbers
// can key the new read. The header is built from stay_, not from patient_.
frmTranscription::frmTranscription(StationContext& context, const WindowArgs& args, RequestRules rules)
    : RequestEntryWindow(context, args, std::move(rules)),
      // The stay as it stands now: the attending doctor and the account may have
      // changed since the chart read it.
      stay_(LoadChartPatient(context, patient_.HospNum, patient_.IDNum, this)) {
  buildHeader();
  placeControls();
}

void frmTranscription::buildHeader() {
  const struct {
    // The address of the member that receives the box, which lets one loop fill members declared
    // singly.
    QLineEdit** box;
    const char* name;
    const char* label;
    QString text;
  } boxes[] = {
      {&txtPatient, "txtPatient", "Patient Name", stay_.PatientName},
      {&txtPno, "txtPno", "Hospital #", stay_.HospNum},
      {&txtId, "txtId", "Admission #", stay_.IDNum},
      {&txtAccount, "txtAccount", "Account #", stay_.AccountNumber},
      {&txtDoctor1, "txtDoctor1", "Admitting Dr.", stay_.AdmittingDoctor},
      {&txtDoctor2, "txtDoctor2", "Attending Dr.", stay_.AttendingDoctor1},
      {&txtDateAdmitted, "txtDateAdmitted", "ADM Date", stay_.DateAdmitted},
      {&txtRoom, "txtRoom", "Room #", stay_.Room},
      {&txtDiagnosis, "txtDiagnosis", "Diagnosis", stay_.AdmittingDiagnosis},
      {&txtStatus, "txtStatus", "Status", stay_.CivilStatus},
      {&txtSex, "txtSex", "Sex", stay_.Sex},
      {&txtAge, "txtAge", "Age", stay_.Age},
  };
  // Three columns of four labelled boxes.
  const int lefts[] = {120, 4140, 8160};
  const int boxWidths[] = {2700, 2580, 2580};
  for (int i = 0; i < int(std::size(boxes)); ++i) {
    // Entries fill a column downwards before the next begins. Entry 5, the attending doctor, lands
    // in column 1, row 1, at left 4140 and top 480.
    const int column = i / 4;
    const int top = 120 + (i % 4) * 360;
    auto* label = new QLabel(boxes[i].label, this);
    label->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
    ui::placeTwips(label, lefts[column], top, 1140, 315);
    auto* box = new QLineEdit(boxes[i].text, this);
    box->setObjectName(boxes[i].name);
    box->setReadOnly(true);
    // Setting a text leaves the cursor at its end, which would show a long one scrolled away from
    // its beginning.
    box->setCursorPosition(0);
    ui::placeTwips(box, lefts[column] + 1140, top, boxWidths[column], 315);
    *boxes[i].box = box;
  }
  auto* label = new QLabel("Assessment #", this);
  label->setObjectName("lblAssessment");
  // The fifth row under the third column: 120 + 4 * 360 = 1560. The box stays empty until
  // saveLines has a number.
  ui::placeTwips(label, 8160, 1560, 1140, 315);
  txtAssessment = new QLineEdit(this);
  txtAssessment->setObjectName("txtAssessment");
  txtAssessment->setReadOnly(true);
  ui::placeTwips(txtAssessment, 9300, 1560, 2580, 315);
}

void frmTranscription::placeControls() {
  setFixedSize(ui::twipsToPixels(12060), ui::twipsToPixels(8160));
  ui::placeTwips(mshflexEntry, 120, 2040, kGridWidth, 3480);
  // The grid has just been moved, so the editor's text box has to be put over the current cell
  // again.
  editor().PutTextBox(mshflexEntry->col(), mshflexEntry->row());
  Label1->setVisible(false);

  auto* instructions = new QGroupBox("Instructions", this);
  instructions->setObjectName("fraInstructions");
  ui::placeTwips(instructions, 120, 5580, kGridWidth, 600);
  lblMessage->setParent(instructions);
  ui::placeTwips(lblMessage, 120, 240, kGridWidth - 240, 315);
  // Qt hides a widget when it is given a new parent, so the label must be shown again.
  lblMessage->show();

  auto* orders = new QGroupBox("Orders", this);
  orders->setObjectName("fraOrders");
  ui::placeTwips(orders, 120, 6240, 6240, 1800);
  txtOrders = new QPlainTextEdit(orders);
  txtOrders->setObjectName("txtOrders");
  ui::placeTwips(txtOrders, 120, 240, 6000, 1440);

  cmdListTranscription = new QPushButton("List of Pending Transcription Notes Entered", this);
  cmdListTranscription->setObjectName("cmdListTranscription");
  cmdListTranscription->setAutoDefault(false);
  ui::placeTwips(cmdListTranscription, 6480, 6360, 5355, 495);
  connectGuarded(cmdListTranscription, &QPushButton::clicked, this, [this] {
    WindowArgs args;
    args.caption = "Transcription Status";
    args.patient = stay_;
    args.parent = this;
    Windows(context_).showModal(context_, "frmTranscriptionStatus", args);
  });

  const struct {
    const char* caption;
    int left;
  } buttons[] = {{"&Save", 6480}, {"&Exit", 10260}, {"&Delete", 8370}};
  // The table follows the index in cmdMedOption: 0 Save, 1 Exit, 2 Delete. On the screen Delete
  // stands between the other two, as its left edge of 8370 shows.
  for (int i = 0; i < 3; ++i) {
    cmdMedOption[i]->setText(buttons[i].caption);
    ui::placeTwips(cmdMedOption[i], buttons[i].left, 7080, 1575, 495);
  }
}

// Refuses when no line is complete, which covers an empty list too, since none_of holds for it.
// Otherwise all typed lines are passed on together with the test for completeness.
void frmTranscription::saveLines() {
  const QList<RequestLine> keyed = lines();
  if (std::none_of(keyed.begin(), keyed.end(), [this](const RequestLine& line) { return lineComplete(line); })) {
    ui::MsgBox::show("There is no complete line to save.", ui::Buttons::Ok, ui::Icon::None, QString(), this);
    return;
  }
  const std::optional<QString> number = SaveTranscriptionNote(
      context_, stay_, keyed, [this](const RequestLine& line) { return lineComplete(line); }, this);
  // Without a number the window stays open with its lines as typed.
  if (!number) return;
  txtAssessment->setText(*number);
  ui::MsgBox::show("DATA Successfully Save!!", ui::Buttons::Ok, ui::Icon::None, QString(), this);
  accept();
}

}  // namespace pharmacy
