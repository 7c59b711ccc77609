#pragma once
#include <QString>
#include <optional>

struct TransplantDialysis;
struct UserSession;

// The checks a window asks before it puts an exam (or a pharmacy, supply or
// charge item) on a patient's order. Unless a function says otherwise, a
// database failure goes to the caller.

// True, after the pending message ("The same exam had been requested at...",
// the request date, "   and it is Pending..."), when the same code is already
// requested and pending.
bool CheckExamStatus(UserSession& session, const QString& IDNum, const QString& ExamID, const QString& DeptCode);

// True when the request was processed today and the user answers No to
// repeating it; Yes, or nothing processed today, gives False.
bool CheckExamPostedToday(UserSession& session, const QString& IDNum, const QString& ExamID, const QString& DeptCode);

// The same for a charge item posted today.
bool CheckItemPostedToday(UserSession& session, const QString& IDNum, const QString& ItemID, const QString& DeptCode);

// The specimen of a laboratory exam. No specimen gives "None" and code "0";
// several give an empty description and code: the user picks one.
struct LabExamSpecimen {
  QString description;
  QString code;
  bool multiple = false;
};
LabExamSpecimen GetLabExamSpecimen(UserSession& session, const QString& LabExamID);

// How the Routine / Stat choice of a laboratory exam opens: from the exam's
// stat flag and, for an exam without a fixed flag, the server's clock (Stat on
// Saturdays and after 17:00:00). Nothing for an exam that is not on file.
struct StatOption {
  bool stat = false;  // Stat chosen, else Routine
  bool routineEnabled = true;
  bool statEnabled = true;
};
std::optional<StatOption> GetStatOption(UserSession& session, const QString& LabExamID);

// Saves the stay's transplant and dialysis status.
void SaveTransplantDialysisInfo(UserSession& session, const QString& IDNum, const TransplantDialysis& status);

// True, after saying why, when the request may not be cancelled here: it was
// made by another station, or it is already revoked or processed.
bool CheckRequestLocked(UserSession& session, const QString& RequestKey);

// The request number the log book gave the line just appended for the stay,
// department and item: of the item's pending lines the newest; "" when none.
QString NewestPendingRequest(UserSession& session, const QString& IDNum, const QString& DeptCode,
                             const QString& ItemID);

// The most units of an exam that may be ordered: its MaxQty for a procedure
// with an open quantity, otherwise (or when not on file) 1.
double GetLabExamMaxQty(UserSession& session, const QString& LabExamID);
double GetXrayExamMaxQty(UserSession& session, const QString& XrayExamID);
double GetUltraExamMaxQty(UserSession& session, const QString& UltraExamID);

// The laboratory section of an exam, "" when not on file.
QString GetLabSectionID(UserSession& session, const QString& LabExamID);

// True for a patient priced as an international patient. A failure shows the
// standard error message and gives False.
bool IsInternationalPatient(UserSession& session, const QString& IDNum);
