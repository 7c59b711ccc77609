/*
 * Prints a charge slip in one pass: it settles which of two report layouts to use, builds the
 * header values as one positional list, then opens the report, gives it the slip's lines and shows
 * it. The layout comes first because its answer names the report file to open.
 */
#include "ChargeSlipReport.h"

#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/Recordset.h"
#include "ui/MsgBox.h"

namespace charges {

void PrintChargeSlip(StationContext& context, const ChargeSlipValues& values, const db::Recordset& lines,
                     const ChargeSlipPrint& print, QWidget* parent) {
  const bool alwaysAsk = print.form == SlipForm::AlwaysAsk;
  bool preprinted = print.form == SlipForm::Preprinted;
  // DRNoPreprinted silences the question for BySetting alone; preprinted is still false there, so
  // blank paper is used without asking.
  if (alwaysAsk || (print.form == SlipForm::BySetting && !context.Hospital.DRNoPreprinted))
    // Unless the window asks otherwise, No, the blank paper, is the default answer.
    preprinted = ui::MsgBox::show(print.question, ui::Buttons::YesNo, ui::Icon::Information, print.questionTitle,
                                  parent, alwaysAsk ? ui::Answer::Yes : ui::Answer::No) == ui::Answer::Yes;
  const QString date = db::toUsDateTimeText(values.date);
  // The reports take these by position, and both layouts share the list. The date and the user
  // name are repeated on purpose: dropping a repeat would shift every value after it.
  const QVariantList parameters{values.slipNumber,
                                values.patient,
                                values.hospNum,
                                values.age.trimmed() + " / " + values.sex.trimmed(),
                                values.membership,
                                values.accountName,
                                values.room,
                                values.idNum,
                                date,
                                date,
                                values.doctor,
                                values.admType,
                                values.userName,
                                "(" + values.userCode.trimmed() + ") " + values.userName,
                                values.userName,
                                values.copy};
  OpenReport(context, ReportPath(preprinted ? "Charge_Slip_New.RPT" : "Charge_Slip_BlankForm.RPT"), parameters);
  GiveReportRows(context, QString(), lines);
  ShowReport(context, print.caption);
}

}  // namespace charges
