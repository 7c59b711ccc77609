/*
 * Turns a line of the Other Departments list into what the request tab needs to act on it: a code,
 * a picker or an entry caption, and the gate's row of texts. A fixed table keyed by the
 * two-character code supplies them, and the line's own name part stands in where the table has
 * nothing.
 */
#include "OtherDepartments.h"

#include "CatalogLines.h"

#include <array>

namespace requests {

namespace {

using components::AdmissionRecord;

const QString kAdvise =
    QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
// Kept apart from kAdvise because the wording differs by department, down to the missing full
// stop; entries pick one or the other.
const QString kAdvice =
    QStringLiteral("Please advice the patient/watcher to see the Billing staff immediately for further instructions");

struct Entry {
  const char* code;
  // The department's name in the cleared message; null: the line's name part.
  const char* words;
  const char* picker;
  // The entry window's caption; null: the line's name part.
  const char* caption;
  // Null for the departments without a picker, which have no cash-basis texts either.
  std::optional<bool> AdmissionRecord::*flag;
  const char* charges;
  QString closing;
};

const std::array<Entry, 10>& entries() {
  // Built on the first call and then shared. Codes are distinct, so the first match is the only
  // one.
  static const std::array<Entry, 10> table{{
      {"PT", "Physical Therapy", "frmPTFile", nullptr, &AdmissionRecord::OkeyPT,
       "for ( Physical Therapy Charges ) by the Billing Officer. ", kAdvice},
      {"CT", "CT-Scan ", "frmCTfile", nullptr, &AdmissionRecord::OkeyCT,
       "for ( CT Scan Charges ) by the Billing Officer. ", kAdvise},
      {"PA", "Pulmonary", "frmRTfile", nullptr, &AdmissionRecord::OkeyRTS,
       "for ( Pulmonary Charges ) by the Billing Officer. ", kAdvise.chopped(1)},
      {"AU", "Audiometry", "frmAudio", nullptr, &AdmissionRecord::OkeyAU,
       "for ( Audiometry Charges ) by the Credit & Collection Officer. ",
       QStringLiteral("Please refer to Credit & Collection Department for further instructions.")},
      {"NU", "Nuclear Medicine", "frmNuclear", nullptr, &AdmissionRecord::OkeyNU,
       "for ( Nuclear Charges ) by the Billing Officer. ", kAdvice},
      {"HS", "Heart Station", "frmHeart", nullptr, &AdmissionRecord::OkeyHS,
       "for ( Heart Station/Cardio Charges ) by the Billing Officer. ", kAdvise},
      {"MI", "MAGNETIC RESONANCE IMAGING", nullptr, "MRI Request Entry", nullptr, nullptr, QString()},
      {"MR", "MAGNETIC RESONANCE IMAGING", nullptr, "MRI Request Entry", nullptr, nullptr, QString()},
      {"WC", "CENTRE FOR WOMEN", nullptr, "Centre for Women Request Entry", nullptr, nullptr, QString()},
      {"NE", "Neurology", nullptr, nullptr, nullptr, nullptr, QString()},
  }};
  return table;
}

}  // namespace

OtherDepartment OtherDepartmentOf(const QString& line) {
  // Value-initialised, so a code outside the table keeps a null admission flag and an empty
  // picker, not leftover values.
  OtherDepartment department{};
  department.DeptCode = OtherLineDepartment(line);
  // Drops the two-character code from the end. qMin covers a trimmed line shorter than that: one
  // character drops one, a blank line drops none, as chopped must not be asked for more than there
  // is.
  const QString namePart = line.trimmed().chopped(qMin<qsizetype>(2, line.trimmed().size()));
  QString words = namePart;
  department.EntryCaption = namePart;
  for (const Entry& entry : entries()) {
    if (department.DeptCode != entry.code) continue;
    words = entry.words;
    if (entry.picker) department.Picker = entry.picker;
    if (entry.caption) department.EntryCaption = entry.caption;
    department.Row.AdmissionFlag = entry.flag;
    if (entry.charges) department.Row.CashBasisChargesText = entry.charges;
    department.Row.CashBasisClosingText = entry.closing;
    break;
  }
  department.Row.DeptCode = department.DeptCode;
  // Worded last, once the table has had its chance to replace the name part; code PA gives
  // "(Pulmonary Department)".
  department.Row.ClearedText = "Patient is already cleared by (" + words + " Department). ";
  return department;
}

}  // namespace requests
