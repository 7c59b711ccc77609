/*
 * Drives the request tab from ticked exam to order row. A click on a chart list passes the
 * department gate, the duplicate checks, the remarks dialog and the pricing before a row is
 * written to the order grid; unticking or deleting goes the other way. Each row remembers its list
 * and line, so removing it can untick that line. A hidden profile grid holds the members of
 * ordered laboratory profiles and must change along with the orders. Form_Initialize resets all of
 * this, and picker catalogues are read only when a picker is first needed.
 */
#include "RequestTab.h"

#include "CatalogLines.h"
#include "ChartHost.h"
#include "CommonServices.h"
#include "DepartmentGate.h"
#include "ExamList.h"
#include "ExamRequestChecks.h"
#include "HospitalSettings.h"
#include "LabProfiles.h"
#include "OrderColumns.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "WindowRegistry.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"
#include "frmExamPicker.h"
#include "frmRemarks.h"
#include "frmRequest.h"
#include "ui/ChildWindows.h"
#include "ui/FlexGrid.h"
#include "ui/GridSpace.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace requests {

namespace {

// Headings for columns 0 to 14. Columns 15 to 17 (morning pick-up, portable machine, reason) have
// no heading and, like 9 to 14, are given no width.
const QString kOrdersFormat = QStringLiteral(
    " |<DEPT|<CODE|<DESCRIPTION                                      |QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|"
    "INDEX|SPECIMEN|TRANSPLANT|DIALYSIS");

// A set-up step that fails is skipped; the next one runs.
void runStep(const char* step, const std::function<void()>& action) {
  // Keeps one failing step, such as a catalogue that cannot be read, from costing the user the
  // rest of the tab; the failure goes to the diagnostic log instead of a message.
  try {
    action();
  } catch (const std::exception& e) {
    diag::log(QStringLiteral("Request tab set-up, %1").arg(step), ErrorDescription(e));
  }
}

// Catalogues are read by field position, each name looked up once rather than on
// every row; a name the catalogue lacks fails as reading it by name would.
int fieldIndex(const db::Recordset& records, const QString& name) {
  // Case is ignored, so "Code" also finds a field named "CODE"; of two fields with the same name,
  // the first wins.
  const QStringList& names = records.columnNames();
  for (int i = 0; i < names.size(); ++i)
    if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  throw db::DbError(QStringLiteral("Item cannot be found in the collection (field %1).").arg(name));
}

// An exam's Status when active, and its Common when the chart lists show it.
constexpr QLatin1StringView kActive("A");
constexpr QLatin1StringView kCommon("Y");

// The lines of a catalogue's active exams (only the common ones when asked), the
// department code after each description.
ExamLines catalogueLines(const db::Recordset& exams, std::span<const int> records, const QString& deptCode,
                         bool commonOnly) {
  ExamLines lines;
  // Returns before the fields are looked up, so an empty catalogue yields no lines even if a field
  // is missing.
  if (records.empty()) return lines;
  lines.reserve(records.size());
  const int status = fieldIndex(exams, "Status");
  // The -1 is never used as a position: the loop tests commonOnly before it reads this field.
  const int common = commonOnly ? fieldIndex(exams, "Common") : -1;
  const int description = fieldIndex(exams, "Description");
  const int code = fieldIndex(exams, "Code");
  // Working room for textViewAt, kept outside the loop so it is reused from exam to exam. Each
  // view has to be laid out by addDept before the next exam reuses the room.
  QString madeDescription;
  QString madeCode;
  for (int exam : records) {
    // A skipped exam yields no line, so lines and records do not count alike. That is why the
    // record number goes along with each line: ExamList::showCatalogue replaces the lines of
    // changed records by it.
    if (!exams.textAtIs(exam, status, kActive) || (commonOnly && !exams.textAtIs(exam, common, kCommon))) continue;
    lines.addDept(exams.textViewAt(exam, description, madeDescription), deptCode,
                  exams.textViewAt(exam, code, madeCode), exam);
  }
  return lines;
}

// The laboratory list's lines: common, active exams with their sections.
ExamLines laboratoryLines(const db::Recordset& exams, std::span<const int> records) {
  // Same course as catalogueLines, but the common test always applies and each line also carries
  // its section, which later fills the order row's section cell.
  ExamLines lines;
  if (records.empty()) return lines;
  lines.reserve(records.size());
  const int status = fieldIndex(exams, "Status");
  const int common = fieldIndex(exams, "Common");
  const int description = fieldIndex(exams, "Description");
  const int section = fieldIndex(exams, "sectioncode");
  const int code = fieldIndex(exams, "Code");
  QString madeDescription;
  QString madeSection;
  QString madeCode;
  for (int exam : records) {
    if (!exams.textAtIs(exam, status, kActive) || !exams.textAtIs(exam, common, kCommon)) continue;
    // A Null description lays out as the blank one it reads as.
    lines.addLab(exams.textViewAt(exam, description, madeDescription), exams.textViewAt(exam, section, madeSection),
                 exams.textViewAt(exam, code, madeCode), exam);
  }
  return lines;
}

}  // namespace

// What differs between the three chart lists.
struct RequestTab::ListKind {
  // Built afresh for each click and handed down by reference. The row is only referred to, so it
  // has to outlive the click.
  ExamList* list;
  const DepartmentRow& row;
  // Stored in the order row and matched against objectName by listNamed, so the two must be
  // spelled alike or the line is not unticked when its order is removed.
  const char* listName;
  bool laboratory;
};

// Builds the page with its lists, buttons and order grid disabled; chartLoaded enables them once a
// patient is found. The lists stay empty until Form_Initialize.
RequestTab::RequestTab(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "RequestPage") {
  auto* outer = new QVBoxLayout(page_);
  outer->setContentsMargins(0, 0, 0, 0);
  fraCommonExams = new QGroupBox("Common Diagnostic Exams", page_);
  fraCommonExams->setObjectName("fraCommonExams");
  outer->addWidget(fraCommonExams);
  auto* layout = new QGridLayout(fraCommonExams);
  // The frame's border takes the place of the page's margins: the order list keeps its width.
  layout->setContentsMargins(4, 4, 4, 4);
  auto list = [this](ExamList*& box, const char* name) {
    box = new ExamList(page_);
    box->setObjectName(name);
    box->setEnabled(false);
    return box;
  };
  auto button = [this](QPushButton*& pushButton, const char* name, const char* caption) {
    pushButton = new QPushButton(caption, page_);
    pushButton->setObjectName(name);
    pushButton->setEnabled(false);
    return pushButton;
  };
  layout->addWidget(new QLabel("Laboratory", page_), 0, 0);
  layout->addWidget(new QLabel("Xray", page_), 0, 1);
  layout->addWidget(new QLabel("Ultrasound", page_), 0, 2);
  layout->addWidget(new QLabel("Other Departments", page_), 0, 3);
  layout->addWidget(list(lstListLaboratory, "lstListLaboratory"), 1, 0);
  layout->addWidget(list(lstListXray, "lstListXray"), 1, 1);
  layout->addWidget(list(lstListUltra, "lstListUltra"), 1, 2);
  layout->addWidget(list(lstListOthers, "lstListOthers"), 1, 3);
  layout->addWidget(button(cmdLabMore, "cmdLabMore", "Search Laboratory Exams"), 2, 0);
  layout->addWidget(button(cmdXrayMore, "cmdXrayMore", "Search Xray Exams"), 2, 1);
  layout->addWidget(button(cmdUltraMore, "cmdUltraMore", "Search Ultrasound Exams"), 2, 2);
  layout->addWidget(new QLabel("Orders:            Examination's Name", page_), 3, 0, 1, 3);
  // Beside the orders' heading, not under the list: in sight on a low screen
  // with the patient's name.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(button(cmdSave, "cmdSave", "&Save"));
  buttons->addWidget(button(cmdDelete, "cmdDelete", "&Delete"));
  layout->addLayout(buttons, 3, 3);
  mshflexOrders = new ui::FlexGrid(page_);
  mshflexOrders->setObjectName("mshflexOrders");
  mshflexOrders->setEnabled(false);
  ui::keepRowsInSight(*mshflexOrders, 5);
  layout->addWidget(mshflexOrders, 4, 0, 1, 4);
  // Never shown: it serves as the tab's store of profile members, which the checks and the
  // removals read and change.
  mshflexProfileList = new ui::FlexGrid(page_);
  mshflexProfileList->setObjectName("mshflexProfileList");
  mshflexProfileList->setVisible(false);
  layout->setRowStretch(1, 2);
  layout->setRowStretch(4, 1);

  connectGuarded(cmdSave, &QPushButton::clicked, page_, [this] { cmdSave_Click(); });
  connectGuarded(cmdDelete, &QPushButton::clicked, page_, [this] { cmdDelete_Click(); });
  connectGuarded(mshflexOrders, &ui::FlexGrid::dblClick, page_, [this] { mshflexOrders_DblClick(); });
  connectGuarded(lstListLaboratory, &ExamList::lineClicked, page_, [this] { lstListLaboratory_Click(); });
  connectGuarded(lstListXray, &ExamList::lineClicked, page_, [this] { lstListXray_Click(); });
  connectGuarded(lstListUltra, &ExamList::lineClicked, page_, [this] { lstListUltra_Click(); });
  connectGuarded(lstListOthers, &ExamList::lineClicked, page_, [this] { lstListOthers_Click(); });
  connectGuarded(cmdLabMore, &QPushButton::clicked, page_, [this] { cmdLabMore_Click(); });
  connectGuarded(cmdUltraMore, &QPushButton::clicked, page_, [this] { cmdUltraMore_Click(); });
  connectGuarded(cmdXrayMore, &QPushButton::clicked, page_, [this] { cmdXrayMore_Click(); });
  // Creates the picker windows hidden and without their lines; picker() reads a catalogue when the
  // window is first asked for.
  for (const PickerDesign& design : PickerDesigns()) pickerWindow(design.form);
}

// The chart lays the page out before it opens; the frame's own layout follows
// here, so the order list's columns are set by its laid-out width.
void RequestTab::chartOpened() {
  fraCommonExams->layout()->activate();
  Form_Initialize();
}

void RequestTab::chartLoaded(const ChartPatient& patient) {
  // With no patient found, the controls keep the disabled state they were built with.
  if (!patient.Found) return;
  // A visit's lists follow its classification (the department clearance);
  // its orders are sent and removed as an admission's are.
  for (QWidget* control : std::initializer_list<QWidget*>{cmdSave, cmdDelete, mshflexOrders}) control->setEnabled(true);
  if (patient.isVisit()) return;
  for (QWidget* control : std::initializer_list<QWidget*>{lstListLaboratory, lstListXray, lstListUltra, lstListOthers,
                                                          cmdLabMore, cmdXrayMore, cmdUltraMore})
    control->setEnabled(true);
}

void RequestTab::chartClosed() {
  // Deleting through the QPointer also nulls it, so no slot is left pointing at a window that is
  // gone, and an empty slot is passed over harmlessly.
  for (QPointer<frmExamPicker>& picker : pickers_) delete picker.data();
}

// The way to a picker whose lines are needed. Use pickerWindow where the window alone will do, as
// that one reads nothing from the database.
frmExamPicker& RequestTab::picker(const QString& form) {
  frmExamPicker& found = pickerWindow(form);
  readPickerCatalogue(found);
  return found;
}

// A slot in pickers_ belongs to the design at the same position. The window is created when its
// slot is empty, which is also the case after unloadPickers has deleted it.
frmExamPicker& RequestTab::pickerWindow(const QString& form) {
  const std::array<PickerDesign, 6>& designs = PickerDesigns();
  for (size_t i = 0; i < designs.size(); ++i) {
    if (form != designs[i].form) continue;
    if (!pickers_[i]) {
      frmExamPicker* created = new frmExamPicker(designs[i], page_);
      created->setVisible(false);
      // The picker itself is the context of both connections, so they end with it and cannot run
      // on a deleted window.
      connectGuarded(created->examList, &ExamList::lineClicked, created,
                     [this, created] { pickerList_Click(*created); });
      connectGuarded(created, &frmExamPicker::closeRequested, created,
                     [this, created] { cmdPickerExit_Click(*created); });
      pickers_[i] = created;
    }
    return *pickers_[i];
  }
  // Reached only by a form name that no design has, which is an error in the calling code and not
  // in the data.
  throw std::invalid_argument(("The request tab has no picker " + form + ".").toStdString());
}

QStringList RequestTab::loadedPickers() const {
  QStringList loaded;
  for (const QPointer<frmExamPicker>& picker : pickers_)
    if (picker) loaded << picker->objectName();
  return loaded;
}

// ---- set-up

void RequestTab::Form_Initialize() {
  // Each step is guarded alone, so lists are still filled when the order grid fails to lay out.
  // Emptying has to come before loading: showCatalogue replaces lines, but loadOtherDepartments
  // adds to those present and would double them.
  runStep("order list", [this] { layOutOrders(); });
  runStep("profile grid", [this] { layOutProfiles(); });
  runStep("exam lists", [this] { emptyLists(); });
  loadCatalogues();
}

void RequestTab::layOutOrders() {
  ui::FlexGrid& orders = *mshflexOrders;
  orders.setUpdatesEnabled(false);
  // Its destructor switches drawing back on even when a step below throws; otherwise the grid
  // would stay frozen.
  struct ResumeDrawing {
    ui::FlexGrid& grid;
    ~ResumeDrawing() { grid.setUpdatesEnabled(true); }
  } resume{orders};
  orders.clear();
  // The heading and one blank data row, the form of an empty order list that isEmptyOrderList,
  // hasUnsentOrders and the send test for.
  orders.setRows(2);
  orders.setCols(kOrderCols);
  for (int col = 1; col <= kLastCol; ++col) orders.setTextMatrix(1, col, QString());
  orders.setFormatString(kOrdersFormat);
  const int W = ui::pixelsToTwips(orders.width());
  // A thirteenth of the grid's width plus 500 twips: a grid 13000 twips wide gives 1000 + 500 =
  // 1500. It needs the laid-out width, hence the layout call in chartOpened.
  const int narrow = int(std::lround(W / 13.0)) + 500;
  orders.setColWidth(0, 1);
  for (int col : {1, 2, 4}) orders.setColWidth(col, narrow);
  orders.setColWidth(3, orders.colWidth(0) + 4000);
  // Reloads the hospital settings so that the next line goes by the present IsShowAmount.
  LoadHospitalInfo(context_);
  // Zero width only hides the amount; the cell is still filled and sent.
  orders.setColWidth(5, context_.Hospital.IsShowAmount ? narrow : 0);
  orders.setColWidth(6, narrow);
  orders.setColWidth(7, narrow);
  orders.setColWidth(8, int(std::lround(W / 13.0)) + 3000);
  // These hold what removal and sending need, such as the list name, line number and specimen, and
  // are not meant for the user's eyes.
  for (int col = 9; col <= kLastCol; ++col) orders.setColWidth(col, 0);
}

void RequestTab::layOutProfiles() { LayOutProfileGrid(*mshflexProfileList); }

void RequestTab::emptyLists() {
  // Takes pickerWindow, not picker, so emptying a list does not first read its catalogue.
  for (const char* form : {"frmAudio", "frmHeart", "frmNuclear", "frmPTFile", "frmRTfile", "frmCTfile"}) {
    frmExamPicker& emptied = pickerWindow(form);
    emptied.examList->clear();
    // Makes the next use of the picker read its catalogue again; without it the emptied list would
    // stay empty.
    emptied.catalogueRead = false;
  }
  for (ExamList* list : {lstListLaboratory, lstListXray, lstListUltra, lstListOthers}) list->clear();
}

void RequestTab::loadCatalogues() {
  runStep("STATION..LaboratoryExams", [this] {
    lstListLaboratory->showCatalogue("laboratory list", context_.connection().open("STATION..LaboratoryExams"),
                                     laboratoryLines);
  });
  auto common = [this](const char* catalogue, ExamList& list, const char* dept) {
    runStep(catalogue, [&] {
      // Lines are kept by this name, for instance "XR list". It must differ from the names the
      // pickers use, because those lists show the active exams that are not common as well.
      list.showCatalogue(QStringLiteral("%1 list").arg(dept), context_.connection().open(catalogue),
                         [dept](const db::Recordset& exams, std::span<const int> records) {
                           return catalogueLines(exams, records, dept, true);
                         });
    });
  };
  common("STATION..XrayExams", *lstListXray, "XR");
  common("STATION..UltraExams", *lstListUltra, "US");
  runStep("STATION..OtherExams", [this] { loadOtherDepartments(); });
}

// Reads the catalogue once per set-up, however often the picker is opened.
void RequestTab::readPickerCatalogue(frmExamPicker& picker) {
  if (picker.catalogueRead) return;
  const PickerDesign& design = picker.design();
  runStep(design.catalogue, [&] {
    picker.examList->showCatalogue(design.form, context_.connection().open(design.catalogue),
                                   [&](const db::Recordset& exams, std::span<const int> records) {
                                     return catalogueLines(exams, records, design.deptCode, false);
                                   });
    // Set only after the lines are shown, so a failed read is tried again at the next use and does
    // not leave the picker empty for good.
    picker.catalogueRead = true;
  });
}

void RequestTab::loadOtherDepartments() {
  const db::Recordset departments = context_.connection().open("STATION..OtherExams");
  for (db::Recordset r = departments; !r.eof(); r.moveNext()) {
    // Ends up as the code of the last department read; within the loop it supplies the code at the
    // end of each line.
    OtherExamRevenueID = r.text("RevenueID");
    lstListOthers->addLine(OtherDepartmentLine(r.text("ItemName"), OtherExamRevenueID));
  }
}

// ---- the three chart lists

void RequestTab::lstListLaboratory_Click() {
  listClick({lstListLaboratory, LaboratoryRow(), "lstListLaboratory", true});
}
void RequestTab::lstListUltra_Click() { listClick({lstListUltra, UltrasoundRow(), "lstListUltra", false}); }
void RequestTab::lstListXray_Click() { listClick({lstListXray, XrayRow(), "lstListXray", false}); }

void RequestTab::untickClickedLine(ExamList& list) {
  const int index = list.currentRow();
  if (index < 0) return;
  // Only a ticked line is given back, so a refusal met while unticking leaves the line as it is.
  list.giveLineBack(index, true);
}

// Handles ticking and unticking alike. The list toggles the line before it reports the click, so
// isTicked already tells the new state: ticked means order it, unticked means take the order back.
void RequestTab::listClick(const ListKind& kind) {
  ExamList& list = *kind.list;
  const int index = list.currentRow();
  if (index < 0) return;
  // Cleared before the gate, so a refused click leaves no exam from an earlier one standing as the
  // current exam.
  CurrentExamCode.clear();
  CurrentExamDept.clear();
  const CatalogLine line = list.line(index);
  CurrentExamLine = line.text;
  switch (DepartmentGate(context_, chart_.patient(), kind.row, page_)) {
    case GateOutcome::Refused: untickClickedLine(list); return;
    // The tick stays as the click left it and the orders are not touched.
    case GateOutcome::ClosedAccount: return;
    case GateOutcome::Passed: break;
  }
  CurrentExamCode = line.code;
  CurrentExamDept = line.department;
  if (!list.isTicked(index)) {
    // A profile's members leave with it. Otherwise a member ordered alone later would still be
    // refused as part of that profile.
    if (kind.laboratory) RemoveExamFromGrid(CurrentExamCode, *mshflexProfileList);
    RemoveOrderByCode();
    return;
  }
  bool membersOrdered = false;
  if (refusedByChecks(kind, membersOrdered)) {
    untickClickedLine(list);
    return;
  }
  // The laboratory exam code goes along only for the laboratory list; the other departments pass
  // it empty.
  const std::optional<ExamRemarks> remarks =
      askRemarks(CurrentExamDept, kind.laboratory ? CurrentExamCode : QString(), LineDescription(line.text));
  if (!remarks) {
    // Abandoned: the lists are as they were before the tick.
    if (kind.laboratory) RemoveExamFromGrid(CurrentExamCode, *mshflexProfileList);
    untickClickedLine(list);
    return;
  }
  // A profile ordered takes the place of its members already in the orders.
  if (membersOrdered) RemoveProfileExamsFromOrders(*mshflexProfileList, *mshflexOrders, kCodeCol, lstListLaboratory);
  // Leaves the price in ExamAmount, which writeOrderRow reads, so the two must run in this order.
  priceExam(CurrentExamDept, CurrentExamCode);
  writeOrderRow(kind, line, index, *remarks);
}

// The pending, processed-today, duplicate and profile checks; true after a
// refusal. A profile whose members stand in the orders sets membersOrdered.
bool RequestTab::refusedByChecks(const ListKind& kind, bool& membersOrdered) {
  // The patient's earlier requests are checked before the order list, and the profile last. That
  // order matters, because loading a profile changes the hidden grid and should happen only for an
  // exam nothing else refuses.
  const QString& IDNum = chart_.patient().IDNum;
  if (CheckExamStatus(context_, IDNum, CurrentExamCode, CurrentExamDept)) return true;
  if (CheckExamPostedToday(context_, IDNum, CurrentExamCode, CurrentExamDept)) return true;
  if (IsExamInOrders()) {
    ui::MsgBox::show("Examination is already in the Orders List!", ui::Buttons::Ok, ui::Icon::Warning, "Notification",
                     page_);
    return true;
  }
  // Only laboratory exams have profiles, so the other lists are done here.
  if (!kind.laboratory) return false;
  // True when the code is a profile, whose members are then in the grid. Members already ordered
  // do not refuse it; listClick takes them out once the remarks are given, so abandoning the
  // dialog loses nothing.
  if (LoadProfileExams(context_, CurrentExamCode, *mshflexProfileList)) {
    membersOrdered = CheckOrderListAgainstProfile(*mshflexProfileList, *mshflexOrders, kCodeCol);
    return false;
  }
  // An exam that is no profile itself is refused when a profile already ordered includes it.
  return IsExamInProfile(CurrentExamCode, *mshflexProfileList);
}

// Shows the remarks dialog for the exam; nothing when it was left with Esc.
std::optional<ExamRemarks> RequestTab::askRemarks(const QString& DeptID, const QString& LabExamID,
                                                  const QString& ExamName) {
  // The banner goes on the chart's caption, never the main window's.
  return frmRemarks::Ask(context_, chart_.patient(), ui::childWindow(*page_), page_, {DeptID, LabExamID, ExamName});
}

void RequestTab::priceExam(const QString& DeptCode, const QString& ExamCode) {
  // Cleared first, so an exam without a price gets an empty amount and not that of the exam
  // before.
  ExamAmount.clear();
  {
    const db::Recordset price =
        context_.connection().call("STATION..Nurse_GetExamAmount", {DeptCode, chart_.patient().RateClass, ExamCode});
    if (!price.eof()) {
      // A Null or non-numeric amount leaves the price empty.
      bool number = false;
      const double amount = price.field("Amount").toString().trimmed().toDouble(&number);
      if (number) ExamAmount = SignedNumberText(amount);
    }
  }
  // An empty price is left alone; applyInternationalRate would throw on it, as it is not a number.
  if (!ExamAmount.isEmpty()) applyInternationalRate();
}

void RequestTab::applyInternationalRate() {
  // The system-wide parameter comes first and spares the patient lookup where the rate is not in
  // use.
  if (!context_.Parameters.AllowInternationalRate()) return;
  if (!IsInternationalPatient(context_, chart_.patient().IDNum)) return;
  bool number = false;
  const double amount = ExamAmount.trimmed().toDouble(&number);
  if (!number) throw std::runtime_error(("The exam price \"" + ExamAmount + "\" is not a number.").toStdString());
  // Ten per cent on top: a price of 250 becomes 275.
  ExamAmount = PlainNumberText(amount * 1.1);
}

void RequestTab::writeOrderRow(const ListKind& kind, const CatalogLine& line, int lineIndex,
                               const ExamRemarks& remarks) {
  const TransplantDialysis& status = chart_.patient().Status;
  // The cells stand in column order from column 1, so the list name lands in kListCol (9), the
  // line text in 10 and the line number in kIndexCol (11). The quantity is always "1". Any change
  // here must be matched in OrderColumns.h and in the column numbers the send uses.
  appendOrderRow({line.department, line.code, LineDescription(line.text), "1", ExamAmount,
                  kind.laboratory ? line.section : QString(), remarks.statFlag, remarks.remarks, kind.listName,
                  line.text, QString::number(lineIndex), remarks.specimenCode, status.TransplantID, status.DialysisID,
                  remarks.amPickUp ? "1" : "0",
                  kind.laboratory           ? QString()
                  : remarks.portableMachine ? "1"
                                            : "0",
                  remarks.reason});
}

// Also takes the rows accepted in the request entry window. Cell 0 goes to column 1; cells beyond
// column 17 are dropped, and a shorter list leaves the remaining columns untouched.
void RequestTab::appendOrderRow(const QStringList& cells) {
  ui::FlexGrid& orders = *mshflexOrders;
  const int row = orders.nextDataRow(kDeptCol);
  for (int col = 1; col <= cells.size() && col <= kLastCol; ++col) orders.setTextMatrix(row, col, cells[col - 1]);
}

// ---- the order list

bool RequestTab::hasUnsentOrders() const {
  const ui::FlexGrid& orders = *mshflexOrders;
  // More than one data row always means orders, since removeOrderRow deletes rows until one is
  // left and only blanks that one. With a single row, its department cell decides.
  return orders.rows() > 2 || (orders.rows() == 2 && !orders.textMatrix(1, kDeptCol).trimmed().isEmpty());
}

// Finds the list an order row came from by its stored name. For a picker it goes through picker(),
// so the lines are there to be unticked even if the window was never opened. A name that fits none
// gives null, and the caller then has no line to untick.
ExamList* RequestTab::listNamed(const QString& name) {
  for (ExamList* list : {lstListUltra, lstListXray, lstListLaboratory})
    if (list->objectName() == name) return list;
  for (const PickerDesign& design : PickerDesigns())
    if (name == design.list) return picker(design.form).examList;
  return nullptr;
}

void RequestTab::mshflexOrders_DblClick() {
  const int r = mshflexOrders->row();
  // Row 0 holds the headings and cannot be removed.
  if (r < 1) return;
  removeOrderAt(r);
}

// The row leaves the order list; its line is unticked and a profile's members leave too.
void RequestTab::removeOrderAt(int r) {
  ui::FlexGrid& orders = *mshflexOrders;
  if (ExamList* list = listNamed(orders.textMatrix(r, kListCol))) {
    bool number = false;
    const int index = orders.textMatrix(r, kIndexCol).trimmed().toInt(&number);
    // Without a usable line number the list is left alone, but the order is still removed.
    if (number) list->giveLineBack(index);
  }
  // The profile grid holds laboratory profiles only.
  if (orders.textMatrix(r, kDeptCol).trimmed() == "LB")
    RemoveExamFromGrid(orders.textMatrix(r, kCodeCol).trimmed(), *mshflexProfileList);
  // Comes last, because the steps above read their values from this row, and after the removal its
  // number may belong to the next order.
  removeOrderRow(orders, r);
}

void RequestTab::cmdDelete_Click() { mshflexOrders_DblClick(); }

// Removes the first row that matches in both code and department. Both are compared because two
// departments may use the same code: unticking an X-ray exam must not remove an ultrasound order.
// It returns at once, as the row numbers and the count taken before the loop no longer hold after
// a removal.
void RequestTab::RemoveOrderByCode() {
  ui::FlexGrid& orders = *mshflexOrders;
  const int last = orders.rows() - 1;
  for (int row = 1; row <= last; ++row) {
    if (orders.textMatrix(row, kCodeCol).trimmed() != CurrentExamCode.trimmed() ||
        orders.textMatrix(row, kDeptCol).trimmed() != CurrentExamDept.trimmed())
      continue;
    removeOrderRow(orders, row);
    return;
  }
}

bool RequestTab::IsExamInOrders() const {
  const ui::FlexGrid& orders = *mshflexOrders;
  // Saves comparing against the single blank row of an empty list.
  if (isEmptyOrderList(orders)) return false;
  for (int row = 1; row < orders.rows(); ++row)
    if (orders.textMatrix(row, kCodeCol).trimmed() == CurrentExamCode.trimmed() &&
        orders.textMatrix(row, kDeptCol).trimmed() == CurrentExamDept.trimmed())
      return true;
  return false;
}

// Hands the modal entry window copies of the orders and profile members, so it can check against
// them without touching the grids, then applies its result in three steps: dropped orders out,
// accepted orders in, new profile members in.
void RequestTab::OpenRequestEntry(const QString& caption, const QString& departmentCode) {
  const ui::FlexGrid& orders = *mshflexOrders;
  QVariantList ordered;
  for (int row = 1; row < orders.rows(); ++row)
    if (!orders.textMatrix(row, kDeptCol).isEmpty())
      ordered << QStringList{orders.textMatrix(row, kDeptCol), orders.textMatrix(row, kCodeCol)};
  const ui::FlexGrid& profiles = *mshflexProfileList;
  QVariantList members;
  for (int row = 1; row < profiles.rows(); ++row) {
    // Blank rows are left out, so the window receives real members only.
    if (profiles.textMatrix(row, 1).isEmpty()) continue;
    QStringList cells;
    for (int col = 1; col <= 4; ++col) cells << profiles.textMatrix(row, col);
    members << cells;
  }
  WindowArgs args = WindowArgs::Plain(caption, page_,
                                      {{RequestEntry::Department, departmentCode},
                                       {RequestEntry::Orders, ordered},
                                       {RequestEntry::ChartProfiles, members}});
  args.patient = chart_.patient();
  args.chart = &chart_;
  const QVariantMap result = Windows(context_).showModal(context_, "frmRequest", args);

  // Laboratory orders that a keyed profile took over leave, whatever closed the window.
  for (const QString& code : result.value(RequestEntry::DroppedOrders).toStringList()) {
    for (int row = 1; row < mshflexOrders->rows(); ++row) {
      if (mshflexOrders->textMatrix(row, kDeptCol).trimmed() != "LB" ||
          mshflexOrders->textMatrix(row, kCodeCol).trimmed() != code)
        continue;
      // Unticks the exam's line and clears its entries from the profile grid as well. This is done
      // before the new members are added below, so that it cannot take any of them out again.
      removeOrderAt(row);
      break;
    }
  }
  for (const QVariant& value : result.value(RequestEntry::AcceptedOrders).toList())
    appendOrderRow(value.toStringList());
  for (const QVariant& value : result.value(RequestEntry::ProfileMembers).toList()) {
    const QStringList cells = value.toStringList();
    // Members go to the same four columns they were read from above, which lets the chart's own
    // checks find profiles keyed in the entry window.
    const int row = mshflexProfileList->nextDataRow(1);
    for (int col = 1; col <= cells.size() && col <= 4; ++col)
      mshflexProfileList->setTextMatrix(row, col, cells[col - 1]);
  }
}

}  // namespace requests
