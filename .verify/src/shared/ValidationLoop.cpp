/*
 * Repeats a signing dialog until it yields a result or the user declines to try again. The
 * overloads that take an action look up its wording with WordingOf and pass it to the overloads
 * that take a wording. Those wrap their dialog, the user validation or the supervisor one, in a
 * lambda and hand it to the shared loop template. After each empty result the template puts
 * RetryQuestion to the user, so an empty optional reaches the caller only once that question was
 * answered with something other than Yes.
 */
#include "ValidationLoop.h"

#include "frmSupervisorAccessCode.h"
#include "frmTransaction_UserValidation.h"

#include <array>
#include <functional>
#include <stdexcept>

namespace {

// Pairs an action with its wording so the table can be searched by action; the order of the
// entries carries no meaning.
struct WordingEntry {
  ValidationAction action;
  ValidationWording wording;
};

// The table is a function-local static, built on the first call and kept until the program ends,
// so the references WordingOf hands out stay valid. It holds one entry for each of the 13 actions;
// a new action needs an entry here and a larger array size in the return type and the table alike.
const std::array<WordingEntry, 13>& wordings() {
  using ui::Icon;
  static const std::array<WordingEntry, 13> table{{
      {ValidationAction::SendExamRequests,
       {"Entered request(s) will not be save! ", "Do you want to save and send the request(s)?", Icon::Information,
        "Confirmation"}},
      {ValidationAction::CancelExamRequest,
       {"Request was not revoked! ", "Are you sure you want to revoke this request?", Icon::Information,
        "Confirmation"}},
      {ValidationAction::CentralSupplyRequest,
       {"You entered invalid user information. Entered request(s) will not be saved! ",
        "Do you want to save the request(s)?", Icon::Information, "Confirmation"}},
      {ValidationAction::PostCharges,
       {"Selected charges will not be saved! ", "Are you sure you want to save these charges?", Icon::Information,
        "Confirmation"}},
      {ValidationAction::PostLateCharges,
       {"Selected charge(s) will not be saved! ", "Are you sure you want to save this Charge(s)?", Icon::Information,
        "Confirmation"}},
      {ValidationAction::CensusReport,
       {"Census Report will not be generated. ", "Are you sure you want to print this report?", Icon::Information,
        "Notification"}},
      {ValidationAction::ReturnMedicines,
       {"Selected transaction(s) will not be saved. ", "Are you sure you want to return this medicine(s)?",
        Icon::Question, "Confirmation"}},
      {ValidationAction::DischargeFromConsole,
       {"Selected patient will not be discharged! ", "Are you sure you want to discharge this patient?", Icon::Question,
        "Confirmation"}},
      {ValidationAction::SaveOperationChart,
       {"Entered operating procedure details  will not be saved! ",
        "Are you sure you want to save this operating procedure details?", Icon::Information, "Notification"}},
      {ValidationAction::SaveLaborData,
       {"Labor data was not saved! ", "Are you sure this mother is in labor?", Icon::Information, "Confirmation"}},
      {ValidationAction::RevokeLaborData,
       {"Transaction was not saved! ", "Are you sure to revoke patient's labor record?", Icon::Information,
        "Confirmation"}},
      {ValidationAction::RevokeCharges,
       {"Selected charge(s) will not be revoked! ", "Are you sure you want to revoke this charge?", Icon::Information,
        "Confirmation"}},
      {ValidationAction::ApproveReturns,
       {"Selected transaction(s) will not be saved. ", "Are you sure you want to save/continue this transaction(s)?",
        Icon::Question, "Confirmation"}},
  }};
  return table;
}

// Shows the dialog until someone signs or the user gives up.
template <typename Result>
std::optional<Result> loop(const ValidationWording& wording, QWidget* parent,
                           const std::function<std::optional<Result>()>& show) {
  for (;;) {
    // The dialog comes before any question, so a user who signs at the first attempt never sees
    // the retry box.
    if (std::optional<Result> result = show()) return result;
    // Only Yes shows the dialog again; every other answer ends the loop with an empty result.
    if (ui::MsgBox::show(RetryQuestion(wording), ui::Buttons::YesNo, wording.icon, wording.title, parent) !=
        ui::Answer::Yes)
      return std::nullopt;
  }
}

}  // namespace

// Searches the table from the top and returns a reference into it, not a copy. An action without
// an entry throws, and because the loops look up the wording before they start, that happens
// before a dialog appears.
const ValidationWording& WordingOf(ValidationAction action) {
  for (const WordingEntry& entry : wordings())
    if (entry.action == action) return entry.wording;
  throw std::invalid_argument("no wording for this validation action");
}

QString RetryQuestion(const ValidationWording& wording) {
  // A question without a first line starts with the question, not with an empty line.
  if (wording.firstLine.isEmpty()) return wording.question;
  // For SaveLaborData the box reads "Labor data was not saved! " on one line and "Are you sure
  // this mother is in labor?" on the next.
  return wording.firstLine + "\r\n" + wording.question;
}

std::optional<Signature> ValidationLoop(StationContext& context, ValidationAction action, QWidget* parent,
                                        qint16 postOrCancel) {
  return ValidationLoop(context, WordingOf(action), parent, postOrCancel);
}

std::optional<Signature> ValidationLoop(StationContext& context, const ValidationWording& wording, QWidget* parent,
                                        qint16 postOrCancel) {
  // Capturing by reference is enough, since the loop calls the lambda only before it returns. Each
  // retry opens the dialog with the same postOrCancel, so a cancellation stays one throughout.
  return loop<Signature>(wording, parent,
                         [&] { return frmTransaction_UserValidation::Sign(context, parent, postOrCancel); });
}

std::optional<SupervisorApproval> SupervisorValidationLoop(UserSession& session, ValidationAction action,
                                                           QWidget* parent) {
  return SupervisorValidationLoop(session, WordingOf(action), parent);
}

std::optional<SupervisorApproval> SupervisorValidationLoop(UserSession& session, const ValidationWording& wording,
                                                           QWidget* parent) {
  // Needs only the session, where the user validation takes the whole station context; retry and
  // giving up work the same way.
  return loop<SupervisorApproval>(wording, parent, [&] { return frmSupervisorAccessCode::Approve(session, parent); });
}
