#pragma once
#include <QString>

class QWidget;
struct UserSession;

// The station's user rights by their codes (STATION..tbNurseUserSettings).
namespace UserRight {
inline const QString SendRequests = QStringLiteral("1");
inline const QString CancelRequestedExams = QStringLiteral("2");
inline const QString PostCharges = QStringLiteral("3");
inline const QString DischargePatient = QStringLiteral("4");
inline const QString TransferRoom = QStringLiteral("5");
inline const QString PostDietAndClearance = QStringLiteral("6");
inline const QString CashAssessment = QStringLiteral("9");
inline const QString ViewResults = QStringLiteral("10");
inline const QString UpdatePatientProfile = QStringLiteral("11");
inline const QString ScheduleOperation = QStringLiteral("12");
inline const QString ReceivableEntry = QStringLiteral("13");
inline const QString PrintResults = QStringLiteral("16");
inline const QString PrintStatementOfAccount = QStringLiteral("17");
inline const QString DetailedIncomeAndPackages = QStringLiteral("18");
inline const QString ViewStatementOfAccount = QStringLiteral("19");
inline const QString ChargeSlipSetting = QStringLiteral("20");
inline const QString SummaryIncomeReport = QStringLiteral("21");
inline const QString RevokeCharges = QStringLiteral("22");
inline const QString Supervisor = QStringLiteral("29");
inline const QString SaveClinicalOperation = QStringLiteral("36");
inline const QString ResetClinicalOperation = QStringLiteral("37");
inline const QString RevokePackages = QStringLiteral("38");
}  // namespace UserRight

// True when the employee holds the right code. An empty EmployeeID means the
// logged-in user, except for the charge-slip setting, which nobody holds then. Rights are read afresh each time, so a
// change made in the rights administration applies to the next check; an employee without a row holds no right.
// Database failures reach the caller, and so does the refusal of an ID two stored rights rows share.
bool HasUserRight(UserSession& session, const QString& RightCode, const QString& EmployeeID = QString());

// True when the logged-in user holds the right; otherwise shows the refusal
// (an information box titled "Notification") and answers false.
bool RequireRight(UserSession& session, const QString& RightCode, const QString& Refusal, QWidget* parent);
