#pragma once
#include "db/Recordset.h"

#include <QString>

namespace db {
class Connection;
}

namespace components {

// The four nursing-activity objects (Sednavo.*). Shut-down calls Class_Terminate
// on each before releasing it; their lists arrive with the windows that read them.
class NursingActivity {
 public:
  virtual ~NursingActivity() = default;
  virtual void Class_Terminate() {}
};

// Sednavo.clsRequest: what became of the requests a stay was sent.
class NurseRequest : public NursingActivity {
 public:
  // The stay's requests of one kind, newest first: "1" processed, "2" pending,
  // "3" those with a result; revoked requests are in none. Fields: ITEM
  // DESCRIPTION (the item code when the request has no description), QTY, DEPT,
  // Request Date/Time, Code, REQUESTED BY, PROCESS DATE/TIME, PROCESSED BY, RESULT
  // DATE/TIME, RESULT BY, Remarks; kind "2" ends with the request number, the
  // key a cancel hands back. Dates as "mm/dd/yyyy hh:mm:ss AM/PM", '' when unset.
  // Kind "4" lists the stay's vital-signs readings, oldest first: DATE / TIME,
  // BLOOD PRESSURE, Temperature, RESPIRATORY RATE, PULSE RATE, Oxygen Saturation,
  // Encoder (the signing nurse), ItemID (the reading's key), Protocol (the
  // monitoring profile), Remarks (its status), Remarks2 (the profile's number)
  // and ScheduleTime (when the profile wants the next reading; '' without one).
  // The stand-in reads on the shared connection it is handed. An unknown kind
  // is an error.
  virtual db::Recordset GetRequests(db::Connection& connection, const QString& IDNum, const QString& Kind);
};

// Sednavo.clsResults: the results the departments released for a stay.
class NurseResults : public NursingActivity {
 public:
  // The stay's verified results of one kind, oldest first: "1" X-ray, "2"
  // ultrasound, "3" CT, with the fields TRANS. NO, EXAM. NAME, TRANS. DATE,
  // RESULT DATE, DR. LASTNAME, DR. FIRSTNAME, Dr. MiddleName, Interpretation (as
  // plain text); "4" laboratory, with RequestNum, Resultdate, LabExamID, LabExam,
  // SectionName, Reference (the charge slip). Dates as "mm/dd/yyyy hh:mm:ss
  // AM/PM". The stay number is used as given. An unknown kind is an error.
  virtual db::Recordset GetResults(db::Connection& connection, const QString& IDNum, const QString& Kind);
};

// Sednavo.clsConfinementResults: what one stay was given and examined with.
class NurseConfinementResults : public NursingActivity {
 public:
  // The stay's lines of one kind, oldest first. "1" the medicines the pharmacy
  // issued to it on the stock card (reversals and returns as their own negative
  // lines): "transdate", "Drug Name", "Dosage" (Null when none was kept),
  // "Quantity". "2" X-ray, "3" ultrasound, "4" CT, its verified results:
  // "Examination", "Exam. Date", "Interpretation" (plain text). Dates as
  // "mm/dd/yyyy hh:mm:ss AM/PM". An unknown kind is an error.
  virtual db::Recordset GetConfinementResults(db::Connection& connection, const QString& IDNum, const QString& Kind);
};
// Sednavo.clsConfinement: the stays of one patient.
class NurseConfinement : public NursingActivity {
 public:
  // Every admission and visit of the hospital number begun on or before the
  // date (a date alone counts to its end), newest first: "Admision No.",
  // "Admision Date/Time", "Discharged Date/Time" (dates as "mm/dd/yyyy hh:mm:ss
  // AM/PM", '' when unset) and "Room" ("ER/OPD" for a visit). A date that cannot
  // be read is an error.
  virtual db::Recordset GetConfinementPeriod(db::Connection& connection, const QString& HospNum,
                                             const QString& AdmissionDate);
};

}  // namespace components
