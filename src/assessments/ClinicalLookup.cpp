/*
 * Turns the code typed in the clinical entry grid into a filled, priced row. LookUpItem leads to
 * lookUp, which picks a path by department: stock and doctors through the shared lookup, then
 * other services, then exams, then drugs. The last three paths find the item, refuse duplicates,
 * write the cells and end in completeLine, while the shared one goes straight to zeroPriceCheck.
 * Stop means that the line was refused or not found, Proceed that the entry may move on. The paths
 * share the editor's text and the search components' result records, so their order of steps
 * matters.
 */
#include "ClinicalLookup.h"

#include "AssessmentSave.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "components/CodeSearch.h"
#include "components/DrugList.h"
#include "components/DrugLookup.h"
#include "components/PatientSearch.h"
#include "db/Money.h"
#include "frmClinicalAssessmentRemarks.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <stdexcept>

namespace assessments {

using charges::ColAmount;
using charges::ColCode;
using charges::ColDept;
using charges::ColDescription;
using charges::ColQuantity;
using charges::ColUnitPrice;
using db::Money;
using ui::EnterResult;
using ui::Icon;

namespace {

// Makes a reader for one kind of exam out of two member pointers: held picks the result record,
// name its description field. The record is read when the reader is called, so call it after
// SearchListing has filled the record and before another search does.
template <class Record>
std::function<FoundExam(const components::CodeSearch&)> examOf(Record components::CodeSearch::*held,
                                                               QString Record::*name) {
  return [held, name](const components::CodeSearch& search) {
    const Record& r = search.*held;
    return FoundExam{r.ResultCode, r.*name, {r.RateA, r.RateB, r.RateC, r.RateD, r.RateE, r.RateF, r.RateG, r.RateH}};
  };
}

const std::vector<ClinicalExamDepartment>& examDepartments() {
  using components::CodeSearch;
  // Built once at the first call and kept for the program's life, so the pointers
  // ClinicalExamDepartmentOf hands out stay valid.
  static const std::vector<ClinicalExamDepartment> departments{
      {"LB", components::ListLabExams, examOf(&CodeSearch::LabExamRecord, &components::CodeSearchLabExam::LabExam),
       true, false, false},
      {"XR", components::ListXrayExams, examOf(&CodeSearch::XrayExamRecord, &components::CodeSearchXrayExam::XrayExam),
       true, false, true},
      {"US", components::ListUltrasoundExams,
       examOf(&CodeSearch::UltrasoundRecord, &components::CodeSearchUltrasound::UltraExam), true, false, false},
      {"CT", components::ListCTExams, examOf(&CodeSearch::CTExamRecord, &components::CodeSearchCTExam::CTExam), false,
       true, false},
      {"HS", components::ListHSExams, examOf(&CodeSearch::HSExamRecord, &components::CodeSearchHSExam::HSExam), false,
       true, false},
      {"NU", components::ListNuclearExams,
       examOf(&CodeSearch::NuclearExamRecord, &components::CodeSearchNuclearExam::NuclearExam), false, false, false},
      {"PT", components::ListPTExams, examOf(&CodeSearch::PTExamRecord, &components::CodeSearchPTExam::PTExam), false,
       false, false},
      {"PA", components::ListRTSExams, examOf(&CodeSearch::RTSExamRecord, &components::CodeSearchRTSExam::RTSExam),
       false, false, false},
  };
  return departments;
}

// A component may be absent from the context; this turns a null pointer into an exception naming
// it, before anything is dereferenced.
template <class Component>
Component& component(const std::unique_ptr<Component>& held, const char* name) {
  if (!held) throw std::logic_error(std::string("The ") + name + " component is not available.");
  return *held;
}

// Goes by the last character after trimming: "1234B " is a visit, "1234" is not, and neither is
// "1234b", since the case counts.
bool isVisit(const QString& idNum) { return idNum.trimmed().endsWith(u'B'); }

const QString kNotification = QStringLiteral("Notification");

}  // namespace

// Compares exactly, so the caller trims the department first. Null means the department has no
// exam listing, and lookUp then goes on to drugLine.
const ClinicalExamDepartment* ClinicalExamDepartmentOf(const QString& dept) {
  for (const ClinicalExamDepartment& exam : examDepartments())
    if (exam.dept == dept) return &exam;
  return nullptr;
}

QString ClinicalRateLetter(StationContext& context, const QString& idNum, const QString& room, const QString& dept) {
  const bool belko = context.Hospital.ClientName == "BELKO";
  // Visits are settled first: neither the room, the department nor the rate parameters can change
  // their letter. The room classification comes next, and the fixed parameter is the fallback.
  if (isVisit(idNum)) return context.Hospital.ClientName == "ZORPA" ? QStringLiteral("G") : QStringLiteral("A");
  const ClinicalExamDepartment* exam = ClinicalExamDepartmentOf(dept.trimmed());
  if (context.Parameters.ClinicalAssessmentRateByAccomodation() || (belko && exam && exam->letterByRoom))
    return GetRoomClassification(context, room);
  return context.Parameters.ClinicalAssessmentRate();
}

// The patient's id and room are asked for through patient_ at each lookup, not read once here.
ClinicalLookup::ClinicalLookup(StationContext& context, ui::EntryGridEditor& editor,
                               charges::ChargeLookup& stockAndDoctors, Patient patient,
                               std::function<bool(const QString&)> isDepartmentListed,
                               std::function<bool(const QString&)> isDuplicateItem, QWidget* window)
    : context_(context),
      editor_(editor),
      stockAndDoctors_(stockAndDoctors),
      patient_(std::move(patient)),
      isDepartmentListed_(std::move(isDepartmentListed)),
      isDuplicateItem_(std::move(isDuplicateItem)),
      window_(window) {}

QString ClinicalLookup::cell(int row, int col) const { return editor_.grid()->textMatrix(row, col); }

void ClinicalLookup::setCell(int row, int col, const QString& text) { editor_.grid()->setTextMatrix(row, col, text); }

void ClinicalLookup::notify(const QString& text, Icon icon) const {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, kNotification, window_);
}

EnterResult ClinicalLookup::LookUpItem(int row) {
  return charges::GuardedLookUp(editor_, row, window_, [&] { return lookUp(row); });
}

EnterResult ClinicalLookup::lookUp(int row) {
  const QString dept = cell(row, ColDept);
  // An unlisted department is let through with its row untouched; no search is made.
  if (!isDepartmentListed_(dept)) return EnterResult::Proceed;
  // Stock items and doctors are priced as every charge grid prices them.
  if (GetRevenueLocation(context_, dept.trimmed()) || dept == "MD") {
    // The shared lookup's refusal is passed straight on, so the price is checked only on a row it
    // accepted. This path skips completeLine and therefore asks for no remarks.
    if (stockAndDoctors_.LookUpItem(row) == EnterResult::Stop) return EnterResult::Stop;
    return zeroPriceCheck(row);
  }
  const QString letter = ClinicalRateLetter(context_, patient_.idNum(), patient_.room(), dept);
  // Services are tried before the exam table, so a service found in the department's section wins
  // even where the department has exams. None lets the search go on; a Stop from here ends it.
  if (const std::optional<EnterResult> service = serviceLine(row, letter)) return *service;
  if (const ClinicalExamDepartment* exam = ClinicalExamDepartmentOf(dept.trimmed()))
    return examLine(row, *exam, letter);
  return drugLine(row, dept.trimmed());
}

// Tests the editor's text, so each caller first puts the found item's own code there; what the
// user typed may differ from it. It is called before any cell is written, which leaves a refused
// row as it was.
bool ClinicalLookup::refuseDuplicate(const QString& text) {
  if (!isDuplicateItem_(editor_.text())) return false;
  notify(text, Icon::Information);
  return true;
}

// A letter outside A to H sets no price: the cell keeps what it held.
void ClinicalLookup::priceAt(int row, const std::array<QString, 8>& rates, const QString& letter) {
  if (letter.size() != 1 || letter[0] < u'A' || letter[0] > u'H') return;
  // The letter is an offset from A: "C" gives 2, the third rate. A blank rate empties the price
  // cell instead of leaving an older price in it.
  const QString rate = rates[letter[0].unicode() - u'A'];
  setCell(row, ColUnitPrice, rate.trimmed().isEmpty() ? QString() : Money::leading(rate).text());
}

// None when the department's section has no such service.
std::optional<EnterResult> ClinicalLookup::serviceLine(int row, const QString& letter) {
  components::CodeSearch& search = component(context_.CodeSearch, "code search");
  // Must be set before the search, which otherwise would run with the section left by an earlier
  // lookup.
  search.OtherSectionID = cell(row, ColDept).trimmed();
  if (!search.SearchListing(editor_.text().trimmed(), components::ListOtherRevenue)) return std::nullopt;
  const components::CodeSearchOtherRevenue& item = search.OtherRevenueRecord;
  editor_.setText(item.ResultCode);
  if (refuseDuplicate("Can't charge the same Service!")) return EnterResult::Stop;
  setCell(row, ColCode, item.ResultCode);
  setCell(row, ColDescription, item.OtherRevenue);
  if (context_.PatientSearch) context_.PatientSearch->Admission.Refresh();
  priceAt(row, {item.RateA, item.RateB, item.RateC, item.RateD, item.RateE, item.RateF, item.RateG, item.RateH},
          letter);
  return completeLine(row);
}

EnterResult ClinicalLookup::examLine(int row, const ClinicalExamDepartment& exam, const QString& letter) {
  components::CodeSearch& search = component(context_.CodeSearch, "code search");
  // An exam that isn't found stops the entry with no message from here.
  if (!search.SearchListing(editor_.text().trimmed(), exam.kind)) return EnterResult::Stop;
  // The result is copied out, so the code, name and rates used below no longer depend on the
  // shared search record.
  const FoundExam found = exam.found(search);
  editor_.setText(found.code);
  if (refuseDuplicate("Can't charge the same exam!")) return EnterResult::Stop;
  setCell(row, ColDescription, found.name);
  setCell(row, ColCode, found.code);
  priceAt(row, found.rates, letter);
  // A second pricing over the first: for the departments flagged for it, in-patients of this
  // client get rate B whatever their letter was.
  if (exam.rateBForInPatients && context_.Hospital.ClientName == "BELKO" && !isVisit(patient_.idNum()))
    priceAt(row, found.rates, QStringLiteral("B"));
  // Yes adds to the bill: No is the default, so an Enter keeps the line's rate.
  if (exam.portableMachine && ui::MsgBox::show("Use Portable Machine?", ui::Buttons::YesNo, Icon::Information,
                                               "Confirmation", window_, ui::Answer::No) == ui::Answer::Yes)
    setCell(row, ColUnitPrice, (Money::leading(cell(row, ColUnitPrice)) + Money::whole(100)).text());
  return completeLine(row);
}

// The pharmacy and central supply without a stock location of their own; any
// other department completes the line with what it holds.
EnterResult ClinicalLookup::drugLine(int row, const QString& dept) {
  if (dept != "PH" && dept != "CS") return completeLine(row);
  // A reference into the component, so SearchDrug fills it in place and the fields read below
  // belong to the drug just found.
  components::DrugRecord& drug = component(context_.DrugLookup, "drug lookup").Drug;
  QString location = dept == "CS" ? QStringLiteral("21") : QString();
  // For central supply the choice from the item list replaces the typed text, and the search below
  // then runs on that choice.
  if (dept == "CS")
    editor_.setText(component(context_.ItemPickList, "item list").ShowList(editor_.box(), false, location));
  if (!drug.SearchDrug(editor_.text(), location)) {
    notify(dept == "CS" ? "Code does not exist!" : "Code does not exist.", Icon::Information);
    return EnterResult::Stop;
  }
  // Checked before any cell is written, so an inactive item leaves nothing in the row.
  if (drug.Status) {
    notify("Record is inactive. Please check build file of items.", Icon::Warning);
    return EnterResult::Stop;
  }
  editor_.setText(drug.DrugCode);
  if (refuseDuplicate("Can't charge the same item!")) return EnterResult::Stop;
  setCell(row, ColDescription, drug.DrugName);
  setCell(row, ColCode, drug.DrugCode);
  setCell(row, ColUnitPrice, drug.Invent.SellingPriceIn.text());
  return completeLine(row);
}

// The shared end of the service, exam and drug paths; the unit price must already be in its cell.
// It resets the quantity to 1, so a looked-up line starts with an amount equal to its price: 350
// gives 1 x 350 = 350.
EnterResult ClinicalLookup::completeLine(int row) {
  setCell(row, ColQuantity, "1");
  setCell(row, ColAmount, (Money::leading(cell(row, ColQuantity)) * Money::leading(cell(row, ColUnitPrice))).text());
  // Asked with the code and department from the cells, so both must be written by now. The price
  // check comes afterwards, and a row it blanks loses specimen and remarks too.
  const ClinicalRemarks remarks =
      frmClinicalAssessmentRemarks::Ask(context_, cell(row, ColCode).trimmed(), cell(row, ColDept).trimmed(), window_);
  setCell(row, ColSpecimen, remarks.specimenID);
  setCell(row, ColRemarks, remarks.remarks);
  return zeroPriceCheck(row);
}

// A line priced 0 is blanked whole, its number too; the row stays in the grid.
EnterResult ClinicalLookup::zeroPriceCheck(int row) {
  // Only a price above zero passes; a negative one is refused like a zero.
  if (Money::leading(cell(row, ColUnitPrice)) > Money()) return EnterResult::Proceed;
  notify("Record(s) indicate that the amount of the item is zero(0)! \r\nPlease contact EDP for further assistance.",
         Icon::Critical);
  ui::FlexGrid& grid = *editor_.grid();
  for (int col = 0; col < grid.cols(); ++col) grid.setTextMatrix(row, col, QString());
  editor_.setText(QString());
  // The cursor is moved to the blanked row's department before EnterCell, so the entry starts over
  // on that same line.
  grid.setRow(row);
  grid.setCol(ColDept);
  editor_.EnterCell();
  return EnterResult::Stop;
}

}  // namespace assessments
