/*
 * Shows a patient's nursing profile on two inner tabs, lets it be edited, and saves it under a
 * signature. LoadPatientProfile empties the boxes and fills them from the allergy, nurse-profile
 * and, for an in-patient, history tables; chartLoaded fills the admitting fields from the chart
 * itself. Edit opens the texts and enables Save, and that enabled button doubles as the mark that
 * ticks count as unsaved entries. Saving validates a signer, reads the server date, writes through
 * writeProfile, locks the texts again and asks the chart to reload. Check boxes travel as short
 * codes: a box's index, its caption and its code share one position in parallel lists, which must
 * stay in step.
 */
#include "ProfilePage.h"

#include "CommonServices.h"
#include "DocumentationParts.h"
#include "PatientStatus.h"
#include "StationContext.h"
#include "UserRights.h"
#include "ValidationLoop.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "ui/MsgBox.h"
#include "ui/TextFit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace documentation {

namespace {

// Counts from one, so numberCodes(3) gives "1", "2", "3" and the box at index 0 stands for code
// "1".
QStringList numberCodes(int count) {
  QStringList codes;
  for (int i = 1; i <= count; ++i) codes << QString::number(i);
  return codes;
}

// The position of a caption decides the code saved for it in kAllergies: "Eggs" at index 1 is F2,
// "Penicillin" at index 7 is M1. Moving a caption without its code would change what the stored
// records say.
const QStringList kAllergyCaptions{"Fish (tuna)",   "Eggs",       "Shrimps", "Crabs",          "Chicken", "Salted Fish",
                                   "Anchovy Sauce", "Penicillin", "Aspirin", "Urobison (IVP)", "Pollens", "House Dust"};
// Eighteen captions for the eighteen codes of kPastHistory. A new one goes at the end, with the
// count there raised too, since the stored number is the index plus one.
const QStringList kPastCaptions{"Measles",       "Whooping Cough", "Mumps",           "Chicken Pox",   "Tonsilitis",
                                "Scarlet Fever", "Diptheria",      "Rheumatic Fever", "Typhoid Fever", "Malaria",
                                "Pleurisy",      "Asthma",         "Influenza",       "Arthritis",     "Amoebiasis",
                                "HIV",           "Gonorrhea",      "Syphilis"};
const QStringList kFamilyCaptions{"Cancer",   "Tuberculosis", "Kidney Disease", "Heart Disease",
                                  "Diabetes", "Henophilia",   "Arthritis",      "Nervous"};
const QStringList kPersonalCaptions{"Smoking", "Alcohol Intake", "Use/Abuse of Prohibited Drugs"};

void showProfileInformation(const QString& text, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
}

// Tab moves on to the next box here instead of typing a tab character into the text.
QPlainTextEdit* textBox(const QString& name, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setTabChangesFocus(true);
  return box;
}

// The map is keyed by the caption's index, the same number that picks the code in a ProfileGroup.
// The object name carries it as well, as in "chkPH(4)".
std::map<int, QCheckBox*> checkBoxes(const QString& name, const QStringList& captions, QWidget* parent) {
  std::map<int, QCheckBox*> boxes;
  for (int i = 0; i < captions.size(); ++i) {
    boxes[i] = new QCheckBox(captions[i], parent);
    boxes[i]->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
  }
  return boxes;
}

// Fills the grid column by column. The row count is rounded up: 18 boxes in 3 columns make 6 rows,
// and box 7 lands in row 1, column 1. The group's layout is a QGridLayout, which
// buildAdmittingPage relies on when it casts it to add a text box beneath the ticks.
QGroupBox* checkGroup(const QString& title, const std::map<int, QCheckBox*>& boxes, int columns, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* grid = new QGridLayout(group);
  const int rows = (int(boxes.size()) + columns - 1) / columns;
  for (const auto& [index, box] : boxes) {
    box->setParent(group);
    grid->addWidget(box, index % rows, index / rows);
  }
  return group;
}

// A std::map is walked in key order, so place i of the result is the box with index i, as
// TickedCodes expects.
std::vector<bool> ticksOf(const std::map<int, QCheckBox*>& boxes) {
  std::vector<bool> ticked;
  for (const auto& [index, box] : boxes) ticked.push_back(box->isChecked());
  return ticked;
}

// The vector needs an entry for each box index, as no bounds are checked; TicksOfCodes returns one
// per code of the group. Each change of a box also fires toggled and so runs limitTicks. A load
// stays under the limit because clearProfile unticked the boxes first and a record holds no more
// codes than the group has places.
void tick(const std::map<int, QCheckBox*>& boxes, const std::vector<bool>& ticked) {
  for (const auto& [index, box] : boxes) box->setChecked(ticked[std::size_t(index)]);
}

void untick(const std::map<int, QCheckBox*>& boxes) {
  for (const auto& [index, box] : boxes) box->setChecked(false);
}

// The record's fields by name, a Null as "".
QStringList texts(const db::Recordset& r, const QString& prefix, int count) {
  // Record columns are numbered from one: prefix "PH" with count 4 reads PH1 to PH4.
  QStringList values;
  for (int i = 1; i <= count; ++i) values << r.field(prefix + QString::number(i)).toString();
  return values;
}

}  // namespace

// The second value is the number of places a record has for the group's codes. It sets how many
// codes TickedCodes returns and, for the groups with more boxes than places, the limit the
// constructor passes to limitTicks.
const ProfileGroup kAllergies{{"F1", "F2", "F3", "F4", "F5", "F6", "F7", "M1", "M2", "M3", "O1", "O2"}, 5};
const ProfileGroup kPastHistory{numberCodes(18), 4};
const ProfileGroup kFamilyHistory{numberCodes(8), 4};
const ProfileGroup kPersonalHistory{numberCodes(3), 3};

// Returns exactly group.places entries when the group has that many places to fill, with the
// ticked codes first and empty strings after them. Ticking only Eggs and Penicillin gives F2, M1
// and three empty entries. The padding keeps the later parameters of the save procedures in
// position; ticks beyond the last place are dropped.
QStringList TickedCodes(const ProfileGroup& group, const std::vector<bool>& ticked) {
  QStringList codes;
  for (std::size_t i = 0; i < ticked.size() && i < std::size_t(group.codes.size()); ++i)
    if (ticked[i] && codes.size() < group.places) codes << group.codes[qsizetype(i)];
  while (codes.size() < group.places) codes << QString();
  return codes;
}

// The reverse of TickedCodes. The order of the stored codes does not matter, a repeated code ticks
// its box once, and an empty or unknown code is skipped, so the result has one entry per code of
// the group whatever the record holds.
std::vector<bool> TicksOfCodes(const ProfileGroup& group, const QStringList& codes) {
  std::vector<bool> ticked(std::size_t(group.codes.size()), false);
  for (const QString& code : codes) {
    const qsizetype at = group.codes.indexOf(code);
    if (!code.isEmpty() && at >= 0) ticked[std::size_t(at)] = true;
  }
  return ticked;
}

// Both inner pages are built before the signals are connected, since limited walks the check-box
// maps and the event filter needs txtLympNodes to exist.
ProfilePage::ProfilePage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "ProfilePage") {
  tabPatientProfile = new QTabWidget(page_);
  tabPatientProfile->setObjectName("tabPatientProfile");
  // Each inner page scrolls inside the tab on a low screen: its height would
  // otherwise become every chart tab's, and push the other tabs' buttons out of sight.
  const auto scrolled = [this](QWidget* inner) {
    auto* scroll = new QScrollArea(page_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    return scroll;
  };
  tabPatientProfile->addTab(scrolled(buildAdmittingPage()), "Admitting Information");
  tabPatientProfile->addTab(scrolled(buildExaminationPage()), "Physical Examination");

  const auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, page_);
    b->setObjectName(name);
    return b;
  };
  cmdProfileRefresh = button("cmdProfileRefresh", "Refresh");
  cmdUpdate = button("cmdUpdate", "&Edit");
  cmdSaveprofile = button("cmdSaveprofile", "&Save");
  // Save stays off until Edit. hasUnsavedEntries reads this state to tell whether changed ticks
  // count, so enabling the button elsewhere would alter that answer too.
  cmdSaveprofile->setEnabled(false);
  cmdViewSummary = button("cmdViewSummary", "View Clinical Summary");
  cmdEXitProfile = ChartExitButton(chart_, "cmdEXitProfile", page_);

  connectGuarded(cmdProfileRefresh, &QPushButton::clicked, page_, [this] { LoadPatientProfile(); });
  connectGuarded(cmdUpdate, &QPushButton::clicked, page_, [this] { cmdUpdate_Click(); });
  connectGuarded(cmdSaveprofile, &QPushButton::clicked, page_, [this] { cmdSaveprofile_Click(); });
  connectGuarded(cmdViewSummary, &QPushButton::clicked, page_, [this] { cmdViewSummary_Click(); });
  // The map is taken by pointer to the member, so the handler counts the page's own boxes when one
  // is toggled. The personal history group is not limited: its three boxes fit its three places.
  const auto limited = [this](const std::map<int, QCheckBox*>* boxes, int limit, const QString& message) {
    for (const auto& [index, box] : *boxes)
      connect(box, &QCheckBox::toggled, page_,
              [this, boxes, box, limit, message] { limitTicks(*boxes, box, limit, message); });
  };
  limited(&chkAllergy, kAllergies.places, "You may only choose five(5) allergies.");
  limited(&chkPH, kPastHistory.places, "You may only choose four(4) items.");
  limited(&chkFH, kFamilyHistory.places, "You may only choose four(4) items.");
  txtLympNodes->installEventFilter(this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdViewSummary);
  buttons->addStretch();
  for (QPushButton* b : {cmdProfileRefresh, cmdUpdate, cmdSaveprofile, cmdEXitProfile}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(page_);
  layout->addWidget(tabPatientProfile, 1);
  layout->addLayout(buttons);
}

QWidget* ProfilePage::buildAdmittingPage() {
  auto* page = new QWidget(page_);
  txtMannerOfAdmission = new QLineEdit(page);
  txtMannerOfAdmission->setObjectName("txtMannerOfAdmission");
  txtMannerOfAdmission->setReadOnly(true);
  txtADMDiagnosis = textBox("txtADMDiagnosis", page);
  txtChiefComplaints = textBox("txtChiefComplaints", page);
  txtImpression = textBox("txtImpression", page);
  txtBriefHistory = textBox("txtBriefHistory", page);
  // Three lines each, so that the check-box groups stay in view.
  for (QPlainTextEdit* locked : {txtADMDiagnosis, txtChiefComplaints, txtImpression, txtBriefHistory}) {
    // cmdUpdate_Click can open three of these four boxes; txtImpression stays read-only and just
    // shows the chart's text.
    locked->setReadOnly(true);
    locked->setMaximumHeight(locked->fontMetrics().lineSpacing() * 3 + 10);
  }

  auto* admitting = new QGridLayout;
  const auto row = [&](int at, const QString& label, QWidget* box) {
    admitting->addWidget(new QLabel(label, page), at, 0, Qt::AlignTop);
    admitting->addWidget(box, at, 1);
  };
  row(0, "Manner of Admission:", txtMannerOfAdmission);
  row(1, "Admitting Diagnosis:", txtADMDiagnosis);
  row(2, "Chief Complaints:", txtChiefComplaints);
  row(3, "Impression:", txtImpression);
  row(4, "Brief History:", txtBriefHistory);

  chkAllergy = checkBoxes("chkAllergy", kAllergyCaptions, page);
  chkPH = checkBoxes("chkPH", kPastCaptions, page);
  chkFH = checkBoxes("chkFH", kFamilyCaptions, page);
  chkPSH = checkBoxes("chkPSH", kPersonalCaptions, page);
  txtAllergyOthers = textBox("txtAllergyOthers", page);
  txtFMOthers = textBox("txtFMOthers", page);
  for (QPlainTextEdit* others : {txtAllergyOthers, txtFMOthers})
    others->setMaximumHeight(others->fontMetrics().lineSpacing() * 2 + 10);
  QGroupBox* allergies = checkGroup("Allergies:", chkAllergy, 2, page);
  // Twelve allergy boxes in two columns take rows 0 to 5, so the free text goes into row 6 across
  // both columns. More captions would need a lower row here; the same holds for row 4 under the
  // eight family boxes.
  static_cast<QGridLayout*>(allergies->layout())->addWidget(txtAllergyOthers, 6, 0, 1, 2);
  QGroupBox* family = checkGroup("Family History:", chkFH, 2, page);
  static_cast<QGridLayout*>(family->layout())->addWidget(txtFMOthers, 4, 0, 1, 2);
  // A doubled ampersand shows as a single one in a group box title, where one alone would mark a
  // shortcut letter.
  QGroupBox* personal = checkGroup("Personal && Social History", chkPSH, 1, page);

  auto* groups = new QHBoxLayout;
  groups->addWidget(allergies);
  groups->addWidget(checkGroup("Past History:", chkPH, 3, page), 1);
  auto* right = new QVBoxLayout;
  right->addWidget(family);
  right->addWidget(personal);
  groups->addLayout(right);

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(admitting);
  layout->addLayout(groups, 1);
  return page;
}

QWidget* ProfilePage::buildExaminationPage() {
  auto* page = new QWidget(page_);
  txtSkin = textBox("txtSkin", page);
  txtHeadNeck = textBox("txtHeadNeck", page);
  txtThorax = textBox("txtThorax", page);
  txtAbdomen = textBox("txtAbdomen", page);
  txtExtremeties = textBox("txtExtremeties", page);
  txtLympNodes = textBox("txtLympNodes", page);
  txtGenitalia = textBox("txtGenitalia", page);
  txtRectal = textBox("txtRectal", page);
  txtNeurological = textBox("txtNeurological", page);
  txtOtherPE = textBox("txtOtherPE", page);
  const std::pair<const char*, QPlainTextEdit*> regions[] = {{"Skin", txtSkin},
                                                             {"Head/ Neck", txtHeadNeck},
                                                             {"Thorax", txtThorax},
                                                             {"Abdo- men", txtAbdomen},
                                                             {"Extre- meties", txtExtremeties},
                                                             {"Lymp Nodes", txtLympNodes},
                                                             {"Genitalia", txtGenitalia},
                                                             {"Rectal", txtRectal},
                                                             {"Neuro Exam", txtNeurological}};
  auto* grid = new QGridLayout(page);
  int at = 0;
  for (const auto& [label, box] : regions) {
    // Three regions stand side by side, each label above its box. The division comes first: region
    // 4 gives 4 / 3 * 2 = 2, so its label is in row 2, its box in row 3, both in column 1. Nine
    // regions fill rows 0 to 5, which leaves 6 and 7 for the other data.
    grid->addWidget(new QLabel(label, page), at / 3 * 2, at % 3);
    grid->addWidget(box, at / 3 * 2 + 1, at % 3);
    ++at;
  }
  grid->addWidget(new QLabel("Other Physical Examination Data", page), 6, 0, 1, 3);
  grid->addWidget(txtOtherPE, 7, 0, 1, 3);
  return page;
}

// The order matters: writeProfile appends the texts to the procedure's parameters in this
// sequence, and focusFirstOpenBox tries them in it. txtOtherPE is in the list but is passed
// separately when saving.
std::vector<QPlainTextEdit*> ProfilePage::examinationTexts() const {
  return {txtSkin,      txtHeadNeck,  txtThorax, txtAbdomen,      txtExtremeties,
          txtLympNodes, txtGenitalia, txtRectal, txtNeurological, txtOtherPE};
}

// The texts that LoadPatientProfile clears and refills. The admitting diagnosis and chief
// complaints are left out because they come from the chart through chartLoaded; methods that must
// cover them as well name them separately.
std::vector<QPlainTextEdit*> ProfilePage::profileTexts() const {
  std::vector<QPlainTextEdit*> boxes = examinationTexts();
  boxes.insert(boxes.end(), {txtBriefHistory, txtAllergyOthers, txtFMOthers});
  return boxes;
}

bool ProfilePage::maySelect() {
  return RequireRight(context_, UserRight::UpdatePatientProfile,
                      "Sorry, you don't have access right to Update Patient Profile!", page_);
}

void ProfilePage::tabSelected() {
  // A profile being edited keeps what she keyed until it is saved.
  if (hasUnsavedEntries()) return;
  RunGuarded(page_, [this] { LoadPatientProfile(); });
}

// Locking has to come before the texts are shown: showStored replaces the content of a read-only
// box even when it was modified, so the former patient's typed diagnosis gives way to the new
// one's. Taking the cleared ticks as the baseline and turning Save off leaves nothing that counts
// as unsaved, so the next tabSelected loads the new patient's profile.
void ProfilePage::chartLoaded(const ChartPatient& patient) {
  // Another patient's ticks and texts must never be saved under this one.
  if (patientChange_.isAnotherPatient(patient)) {
    clearProfile();
    loadedTicks_ = allTicks();
    lockTexts();
    cmdSaveprofile->setEnabled(false);
  }
  ui::setTextAtStart(*txtMannerOfAdmission, patient.AdmissionManner);
  // A reload of the same patient keeps what she is keying there.
  const auto showStored = [](QPlainTextEdit& box, const QString& text) {
    if (box.isReadOnly() || !box.document()->isModified()) ui::showPlainText(box, text);
  };
  showStored(*txtADMDiagnosis, patient.AdmittingDiagnosis);
  showStored(*txtChiefComplaints, patient.ChiefComplaint);
  ui::showPlainText(*txtImpression, patient.AdmittingImpression);
}

// A visit has no use of tbPatientHistory here: its row is neither read nor written, and Edit
// leaves the admitting diagnosis and chief complaints locked.
bool ProfilePage::keepsHistory() const { return !chart_.patient().isVisit(); }

// Clearing comes first because each loader returns early when it finds no row, which would leave
// old values standing. loadHistory follows loadNurseProfile since its two texts take precedence.
// The tick baseline is taken last, once the boxes show the stored state. Refresh calls this
// directly, so unsaved ticks and profile texts are replaced, while open boxes stay open.
void ProfilePage::LoadPatientProfile() {
  tabPatientProfile->setCurrentIndex(0);
  clearProfile();
  loadAllergies();
  loadNurseProfile();
  if (keepsHistory()) loadHistory();
  loadedTicks_ = allTicks();
}

// Joins the four groups into one list of 41 flags (12, 18, 8 and 3) in a fixed order, so that two
// snapshots can be compared place by place.
std::vector<bool> ProfilePage::allTicks() const {
  std::vector<bool> all;
  for (const auto* boxes : {&chkAllergy, &chkPH, &chkFH, &chkPSH}) {
    const std::vector<bool> group = ticksOf(*boxes);
    all.insert(all.end(), group.begin(), group.end());
  }
  return all;
}

void ProfilePage::clearProfile() {
  for (const auto* boxes : {&chkAllergy, &chkPH, &chkFH, &chkPSH}) untick(*boxes);
  for (QPlainTextEdit* box : profileTexts()) box->clear();
}

// Looked up by HospNum alone, whereas the nurse profile also needs IDNum: the same allergies
// therefore show for each IDNum of that HospNum.
void ProfilePage::loadAllergies() {
  const db::Recordset r = context_.connection().open("Select * from PATIENT_DATA..tbMasterAllergies Where Hospnum = ?",
                                                     {chart_.patient().HospNum});
  if (r.eof()) return;
  txtAllergyOthers->setPlainText(r.field("Others").toString());
  tick(chkAllergy, TicksOfCodes(kAllergies, texts(r, "AllergyID", 5)));
}

void ProfilePage::loadNurseProfile() {
  const db::Recordset r =
      context_.connection().open("Select * from STATION..tbNurseProfile where Hospnum = ? and IDNum = ?",
                                 {chart_.patient().HospNum, chart_.patient().IDNum});
  if (r.eof()) return;
  const std::pair<QPlainTextEdit*, const char*> fields[] = {
      {txtBriefHistory, "BriefHistory"}, {txtSkin, "PEskin"},
      {txtHeadNeck, "PEheadneck"},       {txtThorax, "PEthorax"},
      {txtAbdomen, "PEabdomen"},         {txtExtremeties, "PEextremeties"},
      {txtLympNodes, "PElympnodes"},     {txtGenitalia, "PEgenitalia"},
      {txtRectal, "PErectal"},           {txtNeurological, "PEneurological"},
      {txtOtherPE, "PEOthers"},          {txtFMOthers, "Others"}};
  for (const auto& [box, field] : fields) box->setPlainText(r.field(field).toString());
  tick(chkPH, TicksOfCodes(kPastHistory, texts(r, "PH", 4)));
  tick(chkFH, TicksOfCodes(kFamilyHistory, texts(r, "FH", 4)));
  tick(chkPSH, TicksOfCodes(kPersonalHistory, texts(r, "PSH", 3)));
}

// Once a row exists, its brief history and physical examination replace those just read from the
// nurse profile, even when they are blank, as Isnull turns a Null into an empty text.
void ProfilePage::loadHistory() {
  const db::Recordset r = context_.connection().open(
      "Select Isnull(BriefHistory,'') As BriefHistory, Isnull(PhysicalExamination,'') As PhysicalExamination "
      "From PATIENT_DATA..tbPatientHistory Where IDNum = ?",
      {chart_.patient().IDNum.trimmed()});
  if (r.eof()) return;
  txtBriefHistory->setPlainText(r.text("BriefHistory"));
  txtOtherPE->setPlainText(r.text("PhysicalExamination"));
}

// toggled fires after the box has changed, so the count already includes it: a sixth allergy gives
// 6 against a limit of 5, the message shows and that box is unticked. Unticking fires toggled
// again, and that nested call finds 5 and returns.
void ProfilePage::limitTicks(const std::map<int, QCheckBox*>& boxes, QCheckBox* clicked, int limit,
                             const QString& message) {
  int ticked = 0;
  for (const auto& [index, box] : boxes) ticked += box->isChecked() ? 1 : 0;
  if (ticked <= limit) return;
  showProfileInformation(message, page_);
  clicked->setChecked(false);
}

// The profile texts open for every patient, but the admitting diagnosis and chief complaints need
// an in-patient and a client other than the one named here. Enabling Save is what makes changed
// ticks count as unsaved.
void ProfilePage::cmdUpdate_Click() {
  for (QPlainTextEdit* box : profileTexts()) box->setReadOnly(false);
  const bool admittingOpen = keepsHistory() && context_.Hospital.ClientName != "QAVIX";
  txtADMDiagnosis->setReadOnly(!admittingOpen);
  txtChiefComplaints->setReadOnly(!admittingOpen);
  cmdSaveprofile->setEnabled(true);
  focusFirstOpenBox();
}

// The keys go into the first box Edit opened on the page shown: left on Edit,
// a Space would press it again.
void ProfilePage::focusFirstOpenBox() {
  // Follows the layout of the page shown. For a visit the first two boxes are still read-only, so
  // the focus goes to txtBriefHistory, with the cursor at the end so that typing adds to the text.
  const std::vector<QPlainTextEdit*> order =
      tabPatientProfile->currentIndex() == 0
          ? std::vector<QPlainTextEdit*>{txtADMDiagnosis, txtChiefComplaints, txtBriefHistory, txtAllergyOthers,
                                         txtFMOthers}
          : examinationTexts();
  for (QPlainTextEdit* box : order) {
    if (box->isReadOnly()) continue;
    box->setFocus(Qt::OtherFocusReason);
    box->moveCursor(QTextCursor::End);
    return;
  }
}

// A text counts when its box is open and its document modified; setPlainText and clear reset that
// mark, so freshly loaded texts do not count. Locking the boxes and disabling Save is thus enough
// to make this false, which the end of a save relies on.
bool ProfilePage::hasUnsavedEntries() const {
  std::vector<QPlainTextEdit*> texts = profileTexts();
  texts.insert(texts.end(), {txtADMDiagnosis, txtChiefComplaints});
  for (const QPlainTextEdit* box : texts)
    if (!box->isReadOnly() && box->document()->isModified()) return true;
  // Ticks are saved with the texts once Edit opened the profile.
  return cmdSaveprofile->isEnabled() && allTicks() != loadedTicks_;
}

void ProfilePage::lockTexts() {
  for (QPlainTextEdit* box : profileTexts()) box->setReadOnly(true);
  txtADMDiagnosis->setReadOnly(true);
  txtChiefComplaints->setReadOnly(true);
}

// Without a valid signature nothing is written and editing goes on. The server date is fetched
// before the write because writeProfile stamps the profile with context_.ServerDate.
void ProfilePage::cmdSaveprofile_Click() {
  static const ValidationWording kWording{"Unable to continue this transaction! ",
                                          "Are you sure you want to update the Patient Profile?", ui::Icon::Information,
                                          "Confirmation"};
  const std::optional<Signature> signer = ValidationLoop(context_, kWording, page_);
  if (!signer) return;
  GetServerDate(context_);
  const bool saved = RunSave(
      context_.connection(), page_, [&] { writeProfile(signer->userId); },
      [this](const std::exception& error) {
        ui::MsgBox::show("Error While Saving Patient Profile  " + ErrorDescription(error), ui::Buttons::Ok,
                         ui::Icon::None, QString(), page_);
      });
  // A failed save leaves the boxes open and Save enabled, so the entries are kept for another try.
  if (!saved) return;
  // Save is disabled and the texts are locked before the chart reloads: chartLoaded may then
  // refresh the admitting texts, and hasUnsavedEntries no longer holds back the profile's own
  // reload.
  cmdSaveprofile->setEnabled(false);
  lockTexts();
  showProfileInformation("Patient Profile Successfully Updated!", page_);
  chart_.runChartAction("LoadPatientChart");
}

// Both procedures take their values by position, so the order of the appends is part of the
// contract. The allergy call gets 7 values: HospNum, five codes and the free text. The profile
// call gets 27: two numbers, the brief history, nine examination texts, 4 + 3 + 4 codes, then
// date, signer and two closing texts.
void ProfilePage::writeProfile(const QString& signer) {
  const ChartPatient& patient = chart_.patient();
  db::Connection& connection = context_.connection();
  db::Params allergy{patient.HospNum};
  for (const QString& code : TickedCodes(kAllergies, ticksOf(chkAllergy))) allergy << code;
  allergy << SavedFreeText(txtAllergyOthers->toPlainText());
  connection.call("STATION..Nurse_Save_Allergy", allergy);

  db::Params profile{patient.HospNum, patient.IDNum, SavedFreeText(txtBriefHistory->toPlainText())};
  // txtOtherPE is held back here because the procedure takes it as its last value.
  for (QPlainTextEdit* box : examinationTexts())
    if (box != txtOtherPE) profile << SavedFreeText(box->toPlainText());
  for (const QString& code : TickedCodes(kPastHistory, ticksOf(chkPH))) profile << code;
  // Personal history goes before family history here, unlike the order in allTicks and on loading.
  for (const QString& code : TickedCodes(kPersonalHistory, ticksOf(chkPSH))) profile << code;
  for (const QString& code : TickedCodes(kFamilyHistory, ticksOf(chkFH))) profile << code;
  profile << db::toListText(context_.ServerDate) << signer << SavedFreeText(txtFMOthers->toPlainText())
          << SavedFreeText(txtOtherPE->toPlainText());
  connection.call("STATION..Nurse_Save_Profile", profile);

  if (!keepsHistory()) return;
  // One list serves both statements because IDNum stands last in each: the fifth inserted value,
  // or the Where condition of the update. The two admitting texts are written even if Edit left
  // them locked, and then carry what the chart showed.
  const db::Params history{SavedFreeText(txtADMDiagnosis->toPlainText().trimmed()),
                           SavedFreeText(txtChiefComplaints->toPlainText().trimmed()),
                           SavedFreeText(txtBriefHistory->toPlainText().trimmed()),
                           SavedFreeText(txtOtherPE->toPlainText().trimmed()), patient.IDNum.trimmed()};
  // An admission without its history record gets one: what was typed is never dropped.
  if (!HasHistoryRow(context_, patient.IDNum))
    connection.execute(
        "Insert Into PATIENT_DATA..tbPatientHistory (ADMDiagnosis, ChiefComplaint, BriefHistory, "
        "PhysicalExamination, IDNum) Values (?, ?, ?, ?, ?)",
        history);
  else
    connection.execute(
        "Update PATIENT_DATA..tbPatientHistory Set ADMDiagnosis = ?, ChiefComplaint = ?, BriefHistory = ?, "
        "PhysicalExamination = ? Where IDNum = ?",
        history);
}

void ProfilePage::cmdViewSummary_Click() {
  ShowChartReport(context_, "Clinical_Summary.RPT", {chart_.patient().IDNum.trimmed(), context_.Hospital.Address1},
                  "Clinical Summary");
}

// In txtLympNodes, Return and the keypad's Enter move to the next widget in the focus chain
// instead of starting a new line. Returning true stops the key there; other keys and events pass
// on to the box.
bool ProfilePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtLympNodes && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      txtLympNodes->nextInFocusChain()->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace documentation
