#pragma once
// The saved lines below an assessment window's grid: the fill, the revoke of an
// open line and the gates of a reprint. Each window is one form of it.
#include "Signatures.h"
#include "ValidationLoop.h"
#include "db/Recordset.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace assessments {

// One line of the list, by the status result's settled columns.
struct AssessmentLine {
  QString key;  // column 1, untrimmed
  QString name;
  QString dept;
  QString amount;
  QString number;
  QString date;
  QString status;
  QString remarks;
  bool empty() const { return key.trimmed().isEmpty(); }
  bool given() const { return status.trimmed() == "Given"; }
  bool revoked() const { return status.trimmed() == "REVOKED"; }
};
AssessmentLine AssessmentLineAt(const ui::FlexGrid& list, int row);

// What differs between the windows' lists.
struct AssessmentListForm {
  int columns = 12;
  bool amountByShowAmount = true;  // column 5 hidden unless IsShowAmount
  int numberWidth = 1500;
  QString revokedRefusal;
  QString givenRefusal;
  // Asked before the validation; none: no question.
  std::function<QString(const AssessmentLine&)> question;
  // The retry of the validation; none: the dialog shows once.
  std::optional<ValidationWording> revokeRetry;
  // The refusal of a signer without the revoke right; empty: no right test.
  QString noRight;
  // The refusal of a reprint of a revoked line; empty: any line reprints.
  QString reprintRevokedRefusal;
  // The reprint asks for a signature and prints under IsPrintChargeSlip.
  bool reprintSigned = true;
  // A line click opens Reprint only under IsPrintChargeSlip.
  bool reprintBySetting = true;

  static AssessmentListForm Cash();
  static AssessmentListForm WalkIn();
  static AssessmentListForm Clinical();
};

// Lays the list out for the form and fills it with the status result; the
// notice shows when no line came.
void FillAssessmentList(const AssessmentListForm& form, bool showAmount, const db::Recordset& lines, ui::FlexGrid& list,
                        QLabel& notice);

// The revoke of one line with its refusals and dialogs, sent for the stay
// idNum. True when the list is to be read again: a line revoked, or one found
// processed or revoked meanwhile (then refused as the window words it).
bool RevokeAssessmentLine(StationContext& context, const AssessmentListForm& form, const QString& idNum,
                          const AssessmentLine& line, QWidget* parent);

// The gates of a reprint: the refusal of a revoked line and the signature.
// None when the reprint stops; an empty signature when the form signs nobody.
std::optional<Signature> ReprintSigner(StationContext& context, const AssessmentListForm& form,
                                       const AssessmentLine& line, QWidget* parent);

// Fills the print work table with the assessment's lines and reads them, in
// one short transaction.
db::Recordset ReadAssessmentSlipLines(StationContext& context, const QString& number);

// The clinical slip's text of an assessment: "FOR dept: remarks" of each
// listed line with that number, in the order the save wrote them (a line
// without remarks too), as the save summed them up.
QString ListedRemarksSummary(const ui::FlexGrid& list, const QString& number);

}  // namespace assessments
