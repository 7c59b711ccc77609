#pragma once
#include "Signatures.h"
#include "ui/MsgBox.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class QWidget;
struct StationContext;
struct UserSession;

// The actions that ask for a signature before they write, each with the
// question its retry asks when nobody signed.
enum class ValidationAction {
  SendExamRequests,
  CancelExamRequest,
  CentralSupplyRequest,
  PostCharges,
  PostLateCharges,
  CensusReport,
  ReturnMedicines,
  DischargeFromConsole,
  SaveOperationChart,
  SaveLaborData,
  RevokeLaborData,
  // Supervisor approvals.
  RevokeCharges,
  ApproveReturns,
};

struct ValidationWording {
  QString firstLine;  // what will not happen
  QString question;   // repeats the action
  ui::Icon icon;
  QString title;
};

const ValidationWording& WordingOf(ValidationAction action);

// The retry question: the first line, CR LF, the question; the question alone
// when there is no first line.
QString RetryQuestion(const ValidationWording& wording);

// Shows the user-validation dialog (in cancellation mode when postOrCancel is
// 1) until someone signs, and hands back who did; none when the user answered
// No to the retry question: the caller then writes nothing.
std::optional<Signature> ValidationLoop(StationContext& context, ValidationAction action, QWidget* parent = nullptr,
                                        qint16 postOrCancel = 0);

// The same with a retry question of the caller's own (one naming the line at hand).
std::optional<Signature> ValidationLoop(StationContext& context, const ValidationWording& wording,
                                        QWidget* parent = nullptr, qint16 postOrCancel = 0);

// The same loop around the supervisor dialog, handing back the approval.
std::optional<SupervisorApproval> SupervisorValidationLoop(UserSession& session, ValidationAction action,
                                                           QWidget* parent = nullptr);
std::optional<SupervisorApproval> SupervisorValidationLoop(UserSession& session, const ValidationWording& wording,
                                                           QWidget* parent = nullptr);
