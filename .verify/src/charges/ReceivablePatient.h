#pragma once
// The patient of the receivable window: a discharged stay picked in its own
// search, held apart from the patient list's patient and the chart's values.
#include <QString>

struct StationContext;

namespace charges {

// What a receivable pick hands back: the stay and the account name its slips print.
struct ReceivablePick {
  QString HospNum;  // as listed, blanks included
  QString IDNum;
  QString AccountName;  // "PERSONAL" or the account's company
};

// True when the stay's number, trimmed, ends in "B": an out-patient or emergency visit.
bool IsReceivableVisit(const QString& IDNum);

// The receivable window's patient header, under the names of its boxes.
struct ReceivableHeader {
  QString txtPatient;
  QString txtSex;
  QString txtStatus;
  QString txtDob;
  QString txtDiagnosis;
  QString txtAge;
  QString txtPno;
  QString txtId;
  QString txtRoom;
  QString txtDateAdmitted;
  QString txtDateDischarged;
  QString txtDoctor1;
  QString txtDoctor2;
  QString txtDoctor3;
  QString txtBloodType;
  QString txtAdiet;
  // The stay's membership and admission type; empty when it has none.
  QString Membership;
  QString ADMType;

  // Both numbers shown: the only state in which late charges may be saved.
  bool loaded() const { return !txtId.trimmed().isEmpty() && !txtPno.trimmed().isEmpty(); }
};

// Reads the stay afresh on a patient reader of its own, so the patient-search
// component keeps the patient list's patient. A stay that cannot be found
// answers an empty header. Database failures reach the caller.
ReceivableHeader LoadReceivablePatient(StationContext& context, const ReceivablePick& pick);

}  // namespace charges
