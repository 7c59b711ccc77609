#pragma once
// Printing a charge slip, at posting and as a reprint: the preprinted form or
// blank paper, the 16 values of both reports, and the slip's own lines.
#include <QDateTime>
#include <QString>

class QWidget;
struct StationContext;
namespace db {
class Recordset;
}

namespace charges {

// The slip's header values, in the reports' order.
struct ChargeSlipValues {
  QString slipNumber;
  QString patient;
  QString hospNum;
  QString age;
  QString sex;
  QString membership;
  QString accountName;
  QString room;
  QString idNum;
  QDateTime date;
  QString doctor;
  QString admType;
  QString userName;
  QString userCode;
  QString copy;  // "ORIGINAL COPY" or "REPRINTED COPY"
};

// How the report is chosen.
enum class SlipForm {
  BySetting,   // blank paper under DRNoPreprinted, else the question with No the default
  AlwaysAsk,   // the question whatever DRNoPreprinted says, Yes the default
  Preprinted,  // the preprinted form, no question
};

struct ChargeSlipPrint {
  QString question;       // asked unless blank paper is the setting
  QString questionTitle;  // the question's title
  QString caption;        // the viewer's
  SlipForm form = SlipForm::BySetting;
};

// Chooses the form as the print says, opens the report with the values
// and the lines, and shows it. Errors reach the caller.
void PrintChargeSlip(StationContext& context, const ChargeSlipValues& values, const db::Recordset& lines,
                     const ChargeSlipPrint& print, QWidget* parent);

}  // namespace charges
