/*
 * Shows assessment lines in a grid, revokes a chosen line and prepares reprints. Each window
 * passes an AssessmentListForm with its widths, wordings and checks, and the functions branch on
 * that form alone. FillAssessmentList writes the rows, AssessmentLineAt reads one back as an
 * AssessmentLine, and the revoke and reprint functions work on that copy. The copy can be older
 * than the database, so a revoke relies on the stored procedure's answer and reads the status
 * again when it fails.
 */
#include "AssessmentList.h"

#include "AssessmentSave.h"
#include "ChargeRows.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "UserRights.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmTransaction_UserValidation.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <stdexcept>

namespace assessments {

namespace {

// The revoke found the line no longer open: another station or the cashier came first.
struct LineNoLongerOpen : std::runtime_error {
  LineNoLongerOpen() : std::runtime_error("The assessment line is no longer open.") {}
};

void notify(const QString& text, ui::Icon icon, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, "Notification", parent);
}

// The refusal of a line that is not open, or nothing for an open one.
bool refusedAsClosed(const AssessmentListForm& form, const AssessmentLine& line, QWidget* parent) {
  // Revoked is tested first, so a line that is both revoked and given gets the revoked wording.
  if (line.revoked()) {
    notify(form.revokedRefusal, ui::Icon::Warning, parent);
    return true;
  }
  if (line.given()) {
    notify(form.givenRefusal, ui::Icon::Warning, parent);
    return true;
  }
  return false;
}

// The date and time of a line shows whole: every listed date has the form of this one.
int listedDateWidth(const ui::FlexGrid& list) {
  // Measured in the list's own font, so a larger font widens the column. The 12 pixels are added
  // as margin, and the width does not fall below 1000 twips.
  const int text = QFontMetrics(list.font()).horizontalAdvance(QStringLiteral("00/00/0000 00:00:00 AM"));
  return std::max(1000, ui::pixelsToTwips(text + 12));
}

}  // namespace

// The positions follow the order of the query's columns, which FillAssessmentList places from
// column 1 on. A column added or moved in the query has to be matched here and in the widths.
AssessmentLine AssessmentLineAt(const ui::FlexGrid& list, int row) {
  const auto cell = [&](int col) { return charges::ListedCellText(list, row, col); };
  AssessmentLine line;
  line.key = cell(1);
  line.name = cell(2);
  line.dept = cell(3);
  line.amount = cell(5);
  line.number = cell(6);
  line.date = cell(9);
  line.status = cell(11);
  line.remarks = cell(12);
  return line;
}

AssessmentListForm AssessmentListForm::Cash() {
  AssessmentListForm form;
  form.revokedRefusal = "Can't revoke this Assessment! It is already been REVOKED.";
  form.givenRefusal = "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER.";
  form.reprintRevokedRefusal = "You can't print this assessment. This assessment is already REVOKED.";
  return form;
}

AssessmentListForm AssessmentListForm::WalkIn() {
  AssessmentListForm form;
  form.amountByShowAmount = false;
  form.numberWidth = 1000;
  form.revokedRefusal = "Can't Revoke this Assessment! It is already been REVOKED..";
  form.givenRefusal = "Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER..";
  form.revokeRetry =
      ValidationWording{"Selected Assessment(s) were not revoked! ", "Are you sure you want to revoke this assessment?",
                        ui::Icon::Information, "Confirmation"};
  form.noRight = "Sorry, you don't have access right to revoke this assessment!";
  // ReprintSigner then hands back an empty signature without asking for one.
  form.reprintSigned = false;
  form.reprintBySetting = false;
  return form;
}

AssessmentListForm AssessmentListForm::Clinical() {
  AssessmentListForm form;
  // Column 12, the remarks, needs this count: the columns run from 0 to 12.
  form.columns = 13;
  form.numberWidth = 1000;
  form.revokedRefusal = "Can't revoke this asssessment! It is already been REVOKED.";
  form.givenRefusal = "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER.";
  form.question = [](const AssessmentLine& line) { return "Are you sure you want to revoke " + line.amount + "?"; };
  form.revokeRetry =
      ValidationWording{"Selected Assessment(s) were not revoked! ",
                        "Are you sure you want to revoke this Assessment(s)?", ui::Icon::Information, "Confirmation"};
  form.noRight = "Sorry, you don't have access right to revoke Assessment(s)!";
  form.reprintRevokedRefusal = "Can't reprint this asssessment! It is already been REVOKED.";
  return form;
}

void FillAssessmentList(const AssessmentListForm& form, bool showAmount, const db::Recordset& lines, ui::FlexGrid& list,
                        QLabel& notice) {
  list.clear();
  list.setRows(2);
  list.setCols(form.columns);
  // The line number, department, code and quantity are short, so the date and the
  // status fit whole in the station's window at 1366x768 (1100 pixels wide).
  const int amountWidth = form.amountByShowAmount && !showAmount ? 0 : 1200;
  // There are 13 widths, so a form may not ask for more than 13 columns without an entry added
  // here.
  const int widths[] = {1,    600,  2500, 600, 800, amountWidth, form.numberWidth, 600, 2500, listedDateWidth(list),
                        1000, 1000, 4000};
  for (int col = 0; col < form.columns; ++col) list.setColWidth(col, widths[col]);
  // The dates are put into list form before the fill; the date column's width is measured for that
  // form.
  const db::Recordset listed = db::withListDates(lines);
  ui::fillGrid(list, listed);
  // Column 0 has no heading, so one name fewer than the number of columns is taken: 12 names for
  // 13 columns.
  list.setHeaders(QStringList{QString()} + listed.columnNames().mid(0, form.columns - 1));
  // With no lines the notice is shown and the list is disabled, and no row is selected.
  if (list.rows() <= list.fixedRows()) {
    notice.setVisible(true);
    list.setEnabled(false);
    return;
  }
  notice.setVisible(false);
  list.setEnabled(true);
  list.setRow(1);
}

// The checks run from cheap to final: line state, question, signature, right, then the database.
// False means that one of them stopped the revoke and nothing was sent. The outcome of RunSave is
// not passed on, so true means that the revoke was tried, not that the line is now revoked.
bool RevokeAssessmentLine(StationContext& context, const AssessmentListForm& form, const QString& idNum,
                          const AssessmentLine& line, QWidget* parent) {
  if (line.empty() || refusedAsClosed(form, line, parent)) return false;
  // A form without a question goes straight to the signature. No is the default answer.
  if (form.question && ui::MsgBox::show(form.question(line), ui::Buttons::YesNo, ui::Icon::Information, "Confirmation",
                                        parent, ui::Answer::No) != ui::Answer::Yes)
    return false;
  const std::optional<Signature> signer = form.revokeRetry ? ValidationLoop(context, *form.revokeRetry, parent, 1)
                                                           : frmTransaction_UserValidation::Sign(context, parent, 1);
  if (!signer) return false;
  // The right is checked for the person who signed, who need not be the one using the station. An
  // empty noRight skips the check.
  if (!form.noRight.isEmpty() && !HasUserRight(context, UserRight::RevokeCharges, signer->userId)) {
    notify(form.noRight, ui::Icon::Information, parent);
    return false;
  }
  db::Connection& connection = context.connection();
  RunSave(
      connection, parent,
      [&] {
        const db::Recordset revoked =
            connection.call("STATION..sp_Nurse_Revoke_Assessment", {idNum, line.key, signer->userId, signer->reason});
        // The procedure reports a line it did not revoke by no row or a 0, not by an error.
        // Throwing turns that into a failed save and leads to the handler below.
        if (revoked.eof() || revoked.field("Revoked").value().toLongLong() == 0) throw LineNoLongerOpen();
      },
      [&](const std::exception& e) {
        if (!dynamic_cast<const LineNoLongerOpen*>(&e)) {
          ShowUnexpectedError(ErrorDescription(e), parent);
          return;
        }
        // The status held in line comes from the list and let the revoke through, so only a fresh
        // read can tell what happened in the meantime.
        const db::Recordset now = connection.open(
            "Select IsNull(Status,'') As Status From STATION..tbNurseClinicalAssessment "
            "Where LineID = ?",
            {line.key.trimmed()});
        if (now.eof()) {
          notify("Can't revoke this Assessment! The line no longer exists.", ui::Icon::Warning, parent);
          return;
        }
        // Only the status is replaced, and the same check as at the start then picks the wording
        // for revoked or processed. If the line still counts as open, the original error is shown.
        AssessmentLine current = line;
        current.status = now.field("Status").value().toString();
        if (!refusedAsClosed(form, current, parent)) ShowUnexpectedError(ErrorDescription(e), parent);
      });
  return true;
}

// No value means do not print. An empty Signature is still a value, so a form that needs no
// signature can print.
std::optional<Signature> ReprintSigner(StationContext& context, const AssessmentListForm& form,
                                       const AssessmentLine& line, QWidget* parent) {
  if (line.empty()) return std::nullopt;
  if (!form.reprintRevokedRefusal.isEmpty() && line.revoked()) {
    notify(form.reprintRevokedRefusal, ui::Icon::Warning, parent);
    return std::nullopt;
  }
  if (!form.reprintSigned) return Signature{};
  const std::optional<Signature> signer = ValidationLoop(
      context,
      ValidationWording{"Can't reprint this assessment! ", "Are you sure you want to reprint this assessment?",
                        ui::Icon::Information, "Confirmation"},
      parent);
  // Signing is not enough: with charge slip printing switched off, the result is the same as for a
  // cancelled signature.
  if (!signer || !context.Hospital.IsPrintChargeSlip) return std::nullopt;
  return signer;
}

db::Recordset ReadAssessmentSlipLines(StationContext& context, const QString& number) {
  db::Transaction transaction(context.connection());
  db::Recordset lines = context.connection().call("STATION..sp_DR_PrintAssessment", {number.trimmed()});
  // The commit comes after the lines have been read; if the call throws, it is not reached.
  transaction.commit();
  return lines;
}

// Works from the rows on display, not the database, so it covers only lines that are listed.
// Numbers are compared trimmed.
QString ListedRemarksSummary(const ui::FlexGrid& list, const QString& number) {
  QList<AssessmentLine> lines;
  for (int row = 1; row < list.rows(); ++row) {
    const AssessmentLine line = AssessmentLineAt(list, row);
    if (line.number.trimmed() == number.trimmed()) lines << line;
  }
  // The list shows the newest line first; the save wrote them in key order.
  std::stable_sort(lines.begin(), lines.end(), [](const AssessmentLine& a, const AssessmentLine& b) {
    // Keys are compared as numbers, because as text 10 would come before 9. A key that is not a
    // number counts as 0 and goes first.
    return a.key.trimmed().toLongLong() < b.key.trimmed().toLongLong();
  });
  QList<std::pair<QString, QString>> parts;
  for (const AssessmentLine& line : lines) parts << std::pair{line.dept, line.remarks};
  return RemarksSummary(parts).trimmed();
}

}  // namespace assessments
