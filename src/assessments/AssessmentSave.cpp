/*
 * Takes the keyed rows of an assessment window through that window's own list of steps, then
 * writes them under one number. SaveAssessment walks form.steps in order: CheckAssessment judges
 * the rows, the questions fill an AssessmentSigning, and a refusal or a No ends the save before
 * WriteAssessment is reached. WriteAssessment runs inside RunSave, makes one procedure call per
 * complete row and reads the slip's lines back. The three forms differ only in data, so a window's
 * behaviour is set by its step list, wording and flags.
 */
#include "AssessmentSave.h"

#include "ChargeLookup.h"
#include "CommonServices.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmRequestingDoctor.h"
#include "ui/MsgBox.h"

namespace assessments {

using charges::ChargeRow;
using charges::ColCode;
using charges::ColDept;
using charges::ColDescription;
using charges::ColQuantity;

// The user signs before the date is taken and the doctor is asked for, so backing out of the
// signature skips both. Flags not set here keep their defaults: oxygen records are written, no
// remarks are gathered, and the doctor is asked for only when a doctor's line is keyed.
AssessmentSaveForm AssessmentSaveForm::Cash() {
  AssessmentSaveForm form;
  form.steps = {SaveStep::BlankGrid,      SaveStep::NoCompleteRow, SaveStep::SlipTotal,       SaveStep::Confirmation,
                SaveStep::UserValidation, SaveStep::ServerDate,    SaveStep::RequestingDoctor};
  form.numbers = AssessmentNumbers::Cash;
  form.blankGridText = "Can't save a blank charge! Please enter a charge first.";
  form.retry = {"Selected charge(s) will not be saved! ", "Are you sure you want to save these Charge(s)?",
                ui::Icon::Information, "Notification"};
  return form;
}

// There is no UserValidation step, so retry stays unset and the lines carry the current user's
// code. The typed name is checked before the rows are looked at.
AssessmentSaveForm AssessmentSaveForm::WalkIn() {
  AssessmentSaveForm form;
  form.steps = {SaveStep::CustomerName,  SaveStep::BlankGrid, SaveStep::QuantityCheck, SaveStep::NothingKeyed,
                SaveStep::NoCompleteRow, SaveStep::SlipTotal, SaveStep::ServerDate,    SaveStep::RequestingDoctor};
  form.numbers = AssessmentNumbers::WalkIn;
  form.blankGridText = "Can't save a blank charge! Please enter charges first.";
  form.blankWithOneRow = true;
  form.oxygenRecords = false;
  return form;
}

AssessmentSaveForm AssessmentSaveForm::Clinical() {
  AssessmentSaveForm form;
  // QuantityCheck stands before NoCompleteRow so that a described row without quantity gets the
  // message naming it, not the general blank-grid one.
  form.steps = {SaveStep::BlankGrid, SaveStep::QuantityCheck,    SaveStep::NothingKeyed,   SaveStep::NoCompleteRow,
                SaveStep::SlipTotal, SaveStep::RequestingDoctor, SaveStep::UserValidation, SaveStep::ServerDate};
  form.numbers = AssessmentNumbers::Clinical;
  form.blankGridText = "Can't save a blank charge! Please enter charges.";
  form.retry = {"You have entered invalid user information. Entered charges were not saved! ",
                "Are you sure you want to save these charges?", ui::Icon::Information, "Confirmation"};
  form.doctorByParameter = true;
  form.remarks = true;
  form.deleteRow = {"Row can not be deleted because there are no entries yet.", "Are you sure to delete this item?"};
  return form;
}

// Returns the first refusal it meets. Steps that ask instead of checking reach the default and
// pass, which lets SaveAssessment call this for each step without sorting them first.
std::optional<SaveRefusal> CheckAssessment(const AssessmentSaveForm& form, SaveStep step,
                                           const std::vector<ChargeRow>& rows, const QString& customerName) {
  const SaveRefusal blank{form.blankGridText, ui::Icon::Warning,
                          form.blankWithOneRow ? SaveFocus::Editor : SaveFocus::Grid};
  switch (step) {
    case SaveStep::CustomerName:
      if (customerName.isEmpty())
        return SaveRefusal{"Please enter the patient`s name!", ui::Icon::Warning, SaveFocus::CustomerName};
      return std::nullopt;
    case SaveStep::BlankGrid:
      // Only a grid of exactly one row is judged here. Two empty rows pass this step and are left
      // for NoCompleteRow, which refuses with the same text.
      if (rows.size() == 1 && (form.blankWithOneRow || rows.front().cell(ColDept).trimmed().isEmpty())) return blank;
      return std::nullopt;
    case SaveStep::QuantityCheck:
      // Rows are taken in grid order and the first fault ends the check, so with two such rows the
      // user hears of the second on the next try.
      for (const ChargeRow& row : rows)
        if (!row.cell(ColDescription).isEmpty() && row.cell(ColQuantity).isEmpty())
          return SaveRefusal{"Please enter quantity to request for " + row.cell(ColDescription) + ".",
                             ui::Icon::Information, SaveFocus::Editor, true};
      return std::nullopt;
    case SaveStep::NothingKeyed: {
      // One description anywhere is enough to pass. Each is trimmed first, so cells holding only
      // spaces count as empty.
      QString described;
      for (const ChargeRow& row : rows) described += row.cell(ColDescription).trimmed();
      if (described.isEmpty())
        return SaveRefusal{"Can't save a blank data! Please enter charges first.", ui::Icon::Warning, SaveFocus::Grid};
      return std::nullopt;
    }
    case SaveStep::NoCompleteRow:
      for (const ChargeRow& row : rows)
        if (row.complete) return std::nullopt;
      return blank;
    case SaveStep::SlipTotal: {
      std::vector<db::Money> amounts;
      // Only complete rows are added up, matching what WriteAssessment sends; an amount on an
      // incomplete row can't cause a refusal.
      for (const ChargeRow& row : rows)
        if (row.complete) amounts.push_back(db::Money::leading(row.cell(charges::ColAmount).trimmed()));
      if (const std::optional<QString> refusal = SlipTotalRefusal(amounts, "assessment slip"))
        return SaveRefusal{*refusal, ui::Icon::Warning, SaveFocus::Grid};
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

QString RemarksSummary(const QList<std::pair<QString, QString>>& deptAndRemarks) {
  QString summary;
  // The first part gets no comma because the summary is still empty: LB with "fasting" and XR with
  // "chest" give "FOR LB: fasting, FOR XR: chest".
  for (const auto& [dept, remarks] : deptAndRemarks)
    summary += (summary.trimmed().isEmpty() ? "FOR " : ", FOR ") + dept + ": " + remarks;
  return summary;
}

namespace {

// The values of one line, in the procedure's order; the description as keyed last.
QVariantList lineValues(const AssessedParty& party, const AssessmentSigning& signing, const ChargeRow& row,
                        const QString& number) {
  // The values are matched by position alone, so a reordering here must go together with the
  // procedure's parameters.
  return {party.hospNum,
          party.idNum,
          party.name,
          db::toUsDateTimeText(signing.date),
          row.cell(ColCode),
          row.cell(ColQuantity),
          number,
          row.cell(charges::ColAmount),
          signing.userId,
          row.cell(ColDept),
          signing.doctorCode,
          signing.doctorName,
          row.cell(ColRemarks),
          row.cell(ColSpecimen),
          row.cell(ColDescription)};
}

}  // namespace

SavedAssessment WriteAssessment(StationContext& context, const AssessmentSaveForm& form, const AssessedParty& party,
                                const AssessmentSigning& signing, const std::vector<ChargeRow>& rows) {
  db::Connection& connection = context.connection();
  SavedAssessment saved;
  QList<std::pair<QString, QString>> remarks;
  for (const ChargeRow& row : rows) {
    if (!row.complete) continue;
    // The number is drawn at the first complete row and reused after it: with rows incomplete,
    // complete, complete, the second row draws it and the third shares it. Without a complete row
    // none is drawn, so an empty number doubles as the sign below that nothing was written.
    if (saved.number.isEmpty()) saved.number = DrawAssessmentNumber(context, form.numbers, party.idNum);
    connection.call("STATION..sp_DR_AssessmentEntry", lineValues(party, signing, row, saved.number));
    if (form.remarks) remarks << std::pair{row.cell(ColDept), row.cell(ColRemarks)};
    if (form.oxygenRecords && charges::IsOxygenReadingRow(row))
      charges::SaveOxygenMonitoringLine(connection, party.idNum, saved.number, row, signing.userId);
  }
  if (saved.number.isEmpty()) return saved;
  // This has to follow the loop, or lines still to be written would be absent from the slip.
  saved.printLines = connection.call("STATION..sp_DR_PrintAssessment", {saved.number});
  saved.remarksSummary = RemarksSummary(remarks);
  return saved;
}

std::optional<std::pair<SavedAssessment, AssessmentSigning>> SaveAssessment(
    StationContext& context, const AssessmentSaveForm& form, const AssessedParty& party,
    const std::vector<ChargeRow>& rows, const QString& customerName,
    const std::function<void(const SaveRefusal&)>& refused, QWidget* window) {
  AssessmentSigning signing;
  // A form with a UserValidation step leaves this empty until its signer is known.
  if (!form.steps.contains(SaveStep::UserValidation)) signing.userId = context.CurrentUser->EmployeeCode();
  // With doctorByParameter the rows are not looked at; otherwise the first row with a doctor's
  // department settles the answer.
  const auto doctorAsked = [&] {
    if (form.doctorByParameter) return context.Parameters.ClinAssessRequireDx();
    for (const ChargeRow& row : rows)
      if (IsDoctorRevenue(context, row.cell(ColDept))) return true;
    return false;
  };
  for (SaveStep step : form.steps) {
    // The message is shown before refused() runs, so the focus is set after the box has closed.
    if (const auto refusal = CheckAssessment(form, step, rows, customerName)) {
      ui::MsgBox::show(refusal->text, ui::Buttons::Ok, refusal->icon, "Notification", window);
      refused(*refusal);
      return std::nullopt;
    }
    switch (step) {
      case SaveStep::Confirmation:
        // No is the default button and only Yes goes on. refused() is not called here, so
        // declining moves no focus.
        if (ui::MsgBox::show("Please verify that the item(s) entered are true and correct. Especially the Department "
                             "Code and the Item Code of the Procedure/Item.\n\rDo you want to proceed in saving these "
                             "charge(s)?",
                             ui::Buttons::YesNo, ui::Icon::Information, "Important Message", window,
                             ui::Answer::No) != ui::Answer::Yes)
          return std::nullopt;
        break;
      case SaveStep::UserValidation: {
        const std::optional<Signature> signer = ValidationLoop(context, form.retry, window);
        if (!signer) return std::nullopt;
        signing.userId = signer->userId;
        signing.userName = signer->userName;
        break;
      }
      case SaveStep::RequestingDoctor:
        if (doctorAsked()) {
          // When the doctor isn't asked for, code and name stay empty and go to the procedure that
          // way.
          const RequestingDoctor doctor = frmRequestingDoctor::Ask(context, party.attendingDoctorCode, window);
          signing.doctorCode = doctor.code;
          signing.doctorName = doctor.name;
        }
        break;
      case SaveStep::ServerDate:
        // GetServerDate renews context.ServerDate; the copy in signing gives all lines of this
        // save the same time. A form without this step would send an invalid date.
        GetServerDate(context);
        signing.date = context.ServerDate;
        break;
      default: break;
    }
  }
  SavedAssessment saved;
  // saved is filled from inside the lambda and is handed on only when RunSave reports success, so
  // a number drawn by a failed try never reaches the caller.
  if (!RunSave(context.connection(), window, [&] { saved = WriteAssessment(context, form, party, signing, rows); }))
    return std::nullopt;
  return std::pair{saved, signing};
}

}  // namespace assessments
