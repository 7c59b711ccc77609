#pragma once
// Saving the keyed lines of an assessment window under one assessment number:
// the window's checks and questions in its own order, then one transaction that
// draws the number, writes every line (and oxygen record) and reads the slip's
// lines back. The cash, walk-in and clinical windows are each one form of it.
#include "ChargePosting.h"
#include "ChargeRows.h"
#include "ChargeSlip.h"
#include "Signatures.h"
#include "ValidationLoop.h"
#include "db/Recordset.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
struct StationContext;

namespace assessments {

// The clinical grid's own columns.
inline constexpr int ColSpecimen = 15;
inline constexpr int ColRemarks = 16;

// The steps a save may run before it writes, each refusing or asking.
enum class SaveStep {
  CustomerName,      // the walk-in's typed name
  BlankGrid,         // the window's blank-grid rule
  QuantityCheck,     // a described row without quantity
  NothingKeyed,      // no description anywhere
  NoCompleteRow,     // nothing the save would write: the blank-grid message
  SlipTotal,         // the lines add up past what the slip can total
  Confirmation,      // "Please verify ..." Yes/No
  RequestingDoctor,  // asked when a doctor's line is keyed (or the parameter says)
  UserValidation,    // the validation loop
  ServerDate,        // the save's date and time
};

// Where a refusal puts the focus.
enum class SaveFocus { Grid, Editor, CustomerName };

struct SaveRefusal {
  QString text;
  ui::Icon icon;
  SaveFocus focus;
  bool hidesEditor = false;  // the editor is hidden and emptied
};

// How one window saves.
struct AssessmentSaveForm {
  QList<SaveStep> steps;
  AssessmentNumbers numbers = AssessmentNumbers::Cash;
  QString blankGridText;
  // The walk-in grid is blank with exactly one data row, whatever it holds;
  // the others with an empty department on the only row.
  bool blankWithOneRow = false;
  // The retry of the validation loop; the lines carry the current user's
  // code when the form validates nobody.
  ValidationWording retry;
  // The requesting doctor is asked only under the parameter ClinAssessRequireDx,
  // else when a doctor's line is keyed.
  bool doctorByParameter = false;
  bool oxygenRecords = true;
  // The remarks and specimen go with each line and make up the slip's summary.
  bool remarks = false;
  // Delete under the grid, in the window's words.
  charges::DeleteRowWording deleteRow;

  static AssessmentSaveForm Cash();
  static AssessmentSaveForm WalkIn();
  static AssessmentSaveForm Clinical();
};

// Who the lines are for: the chart's stay, or "CASH" and the typed name.
struct AssessedParty {
  QString hospNum;
  QString idNum;
  QString name;
  QString attendingDoctorCode;
};

// The check of one refusing step over the grid's rows; none when it passes or
// the step is not a check.
std::optional<SaveRefusal> CheckAssessment(const AssessmentSaveForm& form, SaveStep step,
                                           const std::vector<charges::ChargeRow>& rows, const QString& customerName);

// What the save's questions gave: who signed, the requesting doctor and the date.
struct AssessmentSigning {
  QString userId;
  QString userName;
  QString doctorCode;
  QString doctorName;
  QDateTime date;
};

struct SavedAssessment {
  QString number;
  // The slip's lines as the transaction left them: RevenueID, ItemID,
  // Description, Quantity, Amount.
  db::Recordset printLines;
  // "FOR dept: remarks, FOR dept: remarks" of a clinical save.
  QString remarksSummary;
};

// The writes, inside the caller's transaction: the number drawn at the first
// complete row, every complete row's line and oxygen record, the slip's lines
// read back. Throws on any failure; the caller's rollback takes it all back.
SavedAssessment WriteAssessment(StationContext& context, const AssessmentSaveForm& form, const AssessedParty& party,
                                const AssessmentSigning& signing, const std::vector<charges::ChargeRow>& rows);

// The "FOR dept: remarks" summary, one part per line, in order.
QString RemarksSummary(const QList<std::pair<QString, QString>>& deptAndRemarks);

// The whole save: the form's steps in order (a refusal shown and focused
// through focus, a No ending it), then the writes under the shared save
// runner. None when nothing was saved; the grid is then the caller's as it was.
std::optional<std::pair<SavedAssessment, AssessmentSigning>> SaveAssessment(
    StationContext& context, const AssessmentSaveForm& form, const AssessedParty& party,
    const std::vector<charges::ChargeRow>& rows, const QString& customerName,
    const std::function<void(const SaveRefusal&)>& refused, QWidget* window);

}  // namespace assessments
