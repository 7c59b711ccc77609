/*
 * Empties the text box and fills it with one stay's summary: hospital heading, patient block,
 * medicines, then three lists of examinations. The sections appear in the order
 * BuildClinicalSummary calls them, and their text goes through SummaryWriter::write. That method
 * gathers neighbouring runs of one look in pending_ and hands them to AppendClinicalText when the
 * look changes. The writer's destructor puts in the last run and closes the edit, so the writer
 * has to outlive the last section.
 */
#include "ClinicalSummaryDocument.h"

#include "ChartPatient.h"
#include "ClinicalSummaryText.h"
#include "StationContext.h"
#include "components/NursingActivities.h"
#include "components/PatientSearch.h"
#include "db/Connection.h"
#include "db/DateText.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <optional>

namespace documentation {

namespace {

// Read as a QRgb this value would be red; it is blue when the high byte is the blue one, as in a
// Windows COLORREF.
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kBlack = 0;
const QString kCrLf = QStringLiteral("\r\n");
const QString kArial = QStringLiteral("Arial");
const QString kCourier = QStringLiteral("Courier New");

QString blanks(int count) { return QString(count, ' '); }
// appendField builds the same padding in place for the medicine rows, so a change here has to be
// made there too.
QString field(const QString& text, int width) { return PadLeft(text, width, 1); }

// The patient block's values, from the admission or from the visit.
struct StayFacts {
  QString lastName, firstName, middleName, sex, civilStatus, birthDate, age, idNumber, hospitalNumber, room;
  // For a visit, admitting and diagnosis stay empty, and their labels are then written without a
  // value.
  QString attending, admitting, diagnosis, complaint, finalDiagnosis;
};

QString birthText(const components::OptionalDate& date) { return date ? db::toUsDateText(date->date()) : QString(); }

// Age is left to readStay, because a visit takes it from the patient record and an admission from
// the admission itself.
void takePatient(StayFacts& facts, const components::PatientRecord& patient) {
  facts.lastName = patient.LastName;
  facts.firstName = patient.FirstName;
  facts.middleName = patient.MiddleName;
  facts.sex = patient.Sex;
  facts.civilStatus = patient.CivilStatus.Description;
  facts.birthDate = birthText(patient.BirthDate);
}

// A trailing capital B decides the source: "1234B  " is opened as a visit, "1234" as an admission.
// Trimming serves this test alone; the number is passed on as it was listed. The facts are copied
// out, so they stay valid after the reader is gone, and nullopt tells the caller that the stay
// could not be opened.
std::optional<StayFacts> readStay(StationContext& context, const QString& HospNum, const QString& IDNum) {
  const auto reader = MakePatientReader(context);
  StayFacts facts;
  if (IDNum.trimmed().endsWith('B')) {
    auto& visit = reader->PatientClass.clsOutPatient;
    if (!visit.OpenOutPatient(IDNum, HospNum)) return std::nullopt;
    takePatient(facts, visit.Patient);
    facts.age = visit.Patient.Age;
    facts.idNumber = visit.IDNumber;
    facts.hospitalNumber = visit.HospitalNumber;
    facts.room = "ER/OPD";
    facts.attending = visit.Doctor1.CompleteName;
    facts.complaint = visit.OPDHistory.ChiefComplaint;
    facts.finalDiagnosis = visit.OPDHistory.Diagnosis1.Description;
    return facts;
  }
  if (!reader->ValidateAdmission(IDNum)) return std::nullopt;
  const auto& admission = reader->Admission;
  takePatient(facts, admission.Patient);
  facts.age = admission.Age;
  facts.idNumber = admission.IDNumber;
  facts.hospitalNumber = admission.HospitalNumber;
  facts.room = admission.Room.Text();
  facts.attending = admission.AttendingDoctor1.CompleteName;
  facts.admitting = admission.AdmittingDoctor.CompleteName;
  facts.diagnosis = admission.History.AdmittingDiagnosis;
  facts.complaint = admission.History.ChiefComplaint;
  facts.finalDiagnosis = admission.History.FinalDiagnosis;
  return facts;
}

// A listed date as "mm/dd/yyyy"; '' stays '', any other text unchanged.
QString dayText(const QString& listed) {
  if (listed.isEmpty()) return listed;
  const std::optional<QDateTime> date = db::parseDateText(listed);
  // The time of day is dropped here, since the block shows dates alone.
  return date ? date->toString("MM/dd/yyyy") : listed;
}

class SummaryWriter {
 public:
  // Writes at a cursor of its own, the whole document one edit, so that the box lays
  // it out once instead of after every run; its caret ends after the last run.
  SummaryWriter(QTextEdit& box, const std::function<void(int)>& progress)
      : box_(box), cursor_(box.textCursor()), progress_(progress) {
    cursor_.beginEditBlock();
  }
  // The order matters: the last run is still pending and has to go in before the edit block ends.
  // cursor_ is a copy of the box's cursor, so the box's own caret moves to the end only when it is
  // set here.
  ~SummaryWriter() {
    flush();
    cursor_.endEditBlock();
    box_.setTextCursor(cursor_);
  }
  // A copy would write the pending text again and end the edit block a second time.
  SummaryWriter(const SummaryWriter&) = delete;
  SummaryWriter& operator=(const SummaryWriter&) = delete;

  // Runs in the same look go in as one: the medicine lines are hundreds of them.
  void write(const QString& text, const QString& font, int size, quint32 colour, bool bold = false) {
    const Look look{font, size, colour, bold};
    // flush writes with pendingLook_, so the old text must go out before the new look is stored.
    // On the first write nothing is pending and flush does nothing.
    if (!(look == pendingLook_)) {
      flush();
      pendingLook_ = look;
    }
    pending_ += text;
  }
  void label(const QString& text) { write(text, kCourier, 10, kBlue); }
  void value(const QString& text) { write(text, kCourier, 10, kBlack); }
  void blankLine(bool bold = true) { write(kCrLf, kArial, 14, kBlue, bold); }

  void heading(const QString& company, const QString& address) {
    blankLine(false);
    // A company name of 20 characters gets 30 blanks, leaving 30 of the 80 columns on its right.
    // This holds only in a fixed-width font such as the Courier used here. An empty name still
    // takes a line.
    for (const QString& line : {company.trimmed(), address.trimmed()})
      write(blanks(CentringBlanks(int(line.size()))) + line + kCrLf, kCourier, 10, kBlack);
    write(blanks(62) + "Clinical Summary" + kCrLf, "Monotype Corsiva", 14, kBlue);
    blankLine(false);
  }

  void patient(const StayFacts& f, const SummaryStay& stay) {
    // The first two values are padded to 15 and 10 characters so that the next label starts in the
    // same column on each line; the third ends the line and needs no padding.
    const auto line = [this](const QString& first, const QString& firstValue, const QString& second,
                             const QString& secondValue, const QString& third, const QString& thirdValue) {
      label(first);
      value(" " + field(firstValue, 15));
      label(" " + second);
      value(" " + field(secondValue, 10));
      label(" " + third);
      value(" " + thirdValue + kCrLf);
    };
    line("Lastname   :", f.lastName, "Age         :", f.age, "Admission Number :", f.idNumber);
    line("Firstname  :", f.firstName, "Sex         :", f.sex == "M" ? "Male" : "Female",
         "Hospital Number  :", f.hospitalNumber);
    line("Middlename :", f.middleName, "Civil Status:", f.civilStatus, "Room/Ward Number :", f.room);
    label("Birthdate  :");
    value(" " + QString(f.birthDate).remove(QRegularExpression(" +$")) + kCrLf);
    write(QString(57, '_') + kCrLf, kArial, 14, kBlack);
    blankLine(false);
    const std::pair<const char*, QString> facts[] = {{"Date Admitted        :", dayText(stay.Admitted)},
                                                     {"Date Discharged      :", dayText(stay.Discharged)},
                                                     {"Attending Physician  :", f.attending},
                                                     {"Admitting Doctor     :", f.admitting},
                                                     {"Admitting Diagnosis  :", f.diagnosis},
                                                     {"Chief Complaints     :", f.complaint},
                                                     {"Final Diagnosis      :", f.finalDiagnosis}};
    for (const auto& [name, text] : facts) {
      write(name, kCourier, 10, kBlue, true);
      write(blanks(5) + text + kCrLf, kArial, 8, kBlack);
    }
    blankLine();
  }

  void medicines(db::Recordset r) {
    // The title and column headings need at least one record; an empty list leaves just the blank
    // lines below.
    if (!r.eof()) {
      write("Medications :" + kCrLf, kArial, 10, kBlue, true);
      // The widths 14, 45, 25 and 5 and the gaps 3, 5 and 5 are repeated in the rows below, so
      // both places have to change together.
      write(blanks(7) + field("Rx Date", 14) + blanks(3) + field("Brand Name", 45) + blanks(5) + field("Dosage", 25) +
                blanks(5) + field("Qty", 5),
            kCourier, 8, kBlack);
    }
    write(kCrLf, kArial, 10, kBlue, true);
    // The columns are looked up by name once, before the loop, and each row is then read by index.
    const int date = r.indexOf("transdate"), drug = r.indexOf("Drug Name"), dosage = r.indexOf("Dosage"),
              quantity = r.indexOf("Quantity");
    QString line;
    for (; !r.eof(); r.moveNext()) {
      step(r);
      // absolutePosition counts from 1, while valueAt and textAt take a row counted from 0.
      const int at = r.absolutePosition() - 1;
      // A row without a date is not written, though its progress has already been reported.
      if (r.valueAt(at, date).isNull()) continue;
      // Emptied with resize rather than clear, so that the buffer can serve the next row.
      line.resize(0);
      appendField(line, r.textAt(at, date), 14, 3);
      appendField(line, r.textAt(at, drug), 45, 5);
      appendField(line, r.textAt(at, dosage), 25, 5);
      appendField(line, r.textAt(at, quantity), 5, 2);
      line += kCrLf;
      write(line, kCourier, 8, kBlack);
    }
    blankLine();
  }

  void examinations(db::Recordset r, const QString& title) {
    if (!r.eof()) write(title + kCrLf, kArial, 10, kBlue, true);
    for (; !r.eof(); r.moveNext()) {
      step(r);
      // The blue line is a run of its own; the interpretation and the blank line after it share a
      // look and go in together.
      write(blanks(10) + r.text("Examination") + " " + r.text("Exam. Date") + kCrLf, kArial, 8, kBlue);
      write(r.text("Interpretation") + kCrLf, kArial, 8, kBlack);
      write(kCrLf, kArial, 8, kBlack);
    }
  }

 private:
  struct Look {
    QString font;
    int size = 0;
    quint32 colour = 0;
    bool bold = false;
    // The defaulted comparison covers each member, so a member added to Look also splits runs.
    bool operator==(const Look&) const = default;
  };

  // A field as field() pads it, then `blanks`, added to the line in place: the
  // medicine lines are hundreds.
  static void appendField(QString& line, const QString& text, int width, int blanks) {
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.size() < width) {
      line += trimmed;
      // The size already includes the trimmed text. "Tab" with width 5 and 2 blanks grows by 3
      // characters, then by 2 + 2 blanks, to 7 in all.
      line.resize(line.size() + width - trimmed.size() + blanks, u' ');
    } else {
      // A text that fills or exceeds the width goes in whole and untrimmed, pushing the later
      // columns of its row to the right.
      line += text;
      line.resize(line.size() + blanks, u' ');
    }
  }

  void flush() {
    if (pending_.isEmpty()) return;
    AppendClinicalText(cursor_, pending_, pendingLook_.size, pendingLook_.font, pendingLook_.colour, pendingLook_.bold);
    pending_.clear();
  }

  void step(const db::Recordset& r) {
    // Called with a current record, so the count is not zero. The division drops the fraction:
    // record 3 of 8 reports 37.
    if (progress_) progress_(int(r.absolutePosition() * 100 / r.recordCount()));
  }

  QTextEdit& box_;
  QTextCursor cursor_;
  // Held by reference: the caller's function has to live as long as the writer.
  const std::function<void(int)>& progress_;
  Look pendingLook_;
  QString pending_;
};

}  // namespace

int CentringBlanks(int length) { return std::max(0, int(std::nearbyint(40 - length / 2.0))); }

void BuildClinicalSummary(QTextEdit& rtbClinical, StationContext& context, const QString& HospNum,
                          const SummaryStay& stay, const std::function<void(int)>& progress) {
  rtbClinical.clear();
  // Made after the box is cleared, because it takes its cursor at once. If a later read throws,
  // its destructor still writes what was gathered, so the box keeps the sections finished so far.
  SummaryWriter writer(rtbClinical, progress);
  writer.heading(context.Hospital.Company, context.Hospital.Address1);
  if (const std::optional<StayFacts> facts = readStay(context, HospNum, stay.IDNum)) writer.patient(*facts, stay);

  db::Connection& connection = context.connection();
  components::NurseConfinementResults& results = *context.NurseConfinementResults;
  writer.medicines(results.GetConfinementResults(connection, stay.IDNum, "1"));
  writer.examinations(results.GetConfinementResults(connection, stay.IDNum, "2"), "Xray Examinations :");
  writer.blankLine();
  writer.examinations(results.GetConfinementResults(connection, stay.IDNum, "3"), "Ultrasound Examinations :");
  writer.blankLine();
  writer.examinations(results.GetConfinementResults(connection, stay.IDNum, "4"), "CT-Scan Examinations :");
}

}  // namespace documentation
