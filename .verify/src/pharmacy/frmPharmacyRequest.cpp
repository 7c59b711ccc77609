/*
 * Shows the menu buttons for one revenue and routes each click to another window, to the chart or
 * to Close. Everything that differs between pharmacy and supplies hangs on isPharmacy, so a
 * revenue other than "PH" counts as supplies. A pharmacy request must pass the department gate and
 * then the cash-basis check before its entry window opens, while a supplies request is handed to
 * the chart. Windows opened from here receive the same patient and chart.
 */
#include "frmPharmacyRequest.h"

#include "CommonServices.h"
#include "HospitalSettings.h"
#include "PatientStatus.h"
#include "RequestRules.h"
#include "RequestSave.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "WindowRegistry.h"
#include "ui/AccessKeys.h"
#include "ui/MsgBox.h"
#include "ui/TextFit.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

namespace pharmacy {

namespace {

// Called from the initializer list, so a missing patient throws before any widget is built.
const ChartPatient& requestPatient(const WindowArgs& args) {
  if (!args.patient) throw std::logic_error("The pharmacy menu needs the chart's patient.");
  return *args.patient;
}

}  // namespace

frmPharmacyRequest::frmPharmacyRequest(StationContext& context, const WindowArgs& args)
    : QDialog(args.parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      patient_(requestPatient(args)),
      chart_(args.chart),
      revenue_(args.values.value("SetRevenue").toString()) {
  setObjectName("frmPharmacyRequest");
  // Must come before the print setting is read, since that setting decides the window's height and
  // the button places.
  LoadHospitalInfo(context_);
  const bool printing = context_.Hospital.PrintPHCSRequest;
  setWindowTitle(args.caption.isEmpty() ? (isPharmacy() ? "Pharmacy Menu" : "Supplies Menu") : args.caption);
  // The height fits the lowest visible button: 2640 twips when printing, where Close ends at 2100
  // + 435 = 2535, and 2100 otherwise, where it ends at 1995.
  setFixedSize(ui::twipsToPixels(2715), ui::twipsToPixels((printing ? 2760 : 2220) - 120));

  lblPharmacy = new QLabel(isPharmacy() ? "Pharmacy Menu" : "Supplies Menu", this);
  lblPharmacy->setObjectName("lblPharmacy");
  lblPharmacy->setAlignment(Qt::AlignCenter);
  lblPharmacy->setStyleSheet("font-weight: bold");
  ui::placeTwips(lblPharmacy, 120, 120, 2475, 315);

  // With the form printed, Reprint takes Close's place and Close goes below it.
  const struct {
    QString caption;
    int top;
  } buttons[] = {{"&Transcription Request Entry", 480},
                 {"&Request Entry", 480},
                 {"&Close", printing ? 2100 : 1560},
                 {isPharmacy() ? "&Post Returned Medicines" : "&Post Returned Supplies", 1020},
                 {"Reprint Request &Forms", printing ? 1560 : 2100}};
  // The position in the table is the index cmdRequest_Click switches on, so reordering the entries
  // would change what the buttons do.
  for (int i = 0; i < 5; ++i) {
    cmdRequest[i] = new QPushButton(buttons[i].caption, this);
    cmdRequest[i]->setObjectName(QStringLiteral("cmdRequest(%1)").arg(i));
    cmdRequest[i]->setAutoDefault(false);
    ui::placeTwips(cmdRequest[i], 120, buttons[i].top, 2475, 435);
    ui::focusWhenPressed(*cmdRequest[i]);
    connectGuarded(cmdRequest[i], &QPushButton::clicked, this, [this, i] { cmdRequest_Click(i); });
  }
  // Nothing offers the transcription; without the printed form there is no reprint.
  cmdRequest[0]->setVisible(false);
  cmdRequest[0]->setEnabled(false);
  cmdRequest[4]->setVisible(printing);
  // A title bar as wide as its title; the menu stays in the middle.
  const int narrow = width();
  // This may raise the minimum width, so the old width is taken before it and compared after it.
  ui::keepTitleWhole(*this);
  // The children move by half of the gain: from 180 to 240 pixels each one shifts 30 to the right.
  // The width is fixed only at the end, to the larger value.
  const int wide = std::max(narrow, minimumWidth());
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    child->move(child->x() + (wide - narrow) / 2, child->y());
  setFixedWidth(wide);
}

bool frmPharmacyRequest::event(QEvent* e) {
  // The setting is read again whenever the window is shown or becomes active, so a value changed
  // in the meantime takes effect on return to the menu. The event still goes on to QDialog.
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
    cmdRequest[3]->setEnabled(context_.Hospital.IsAllowPostReturnMedicinesInDR);
  return QDialog::event(e);
}

QString frmPharmacyRequest::PharmacyEntryWindow(StationContext& context) {
  // Dosage wins when both parameters are on; the route is asked about only without it.
  if (context.Parameters.NurseShowDosage()) return PharmacyDosageRequestRules().windowName;
  if (context.Parameters.NurseShowRoute()) return PharmacyRouteRequestRules().windowName;
  return PharmacyRequestRules().windowName;
}

void frmPharmacyRequest::cmdRequest_Click(int Index) {
  switch (Index) {
    case 0:
      // The button is hidden, but a direct call with 0 still opens the window for pharmacy and
      // does nothing for supplies.
      if (isPharmacy()) open("frmTranscription", "Transcription Request Entry");
      return;
    case 1: requestEntry(); return;
    case 2: close(); return;
    case 3:
      // The caption is the button's own text without its access key, so "&Post Returned Medicines"
      // gives "Post Returned Medicines".
      open("frmReturn", ui::withoutAccessKey(cmdRequest[3]->text()),
           {{"isCSRMode", !isPharmacy()}, {"PatientID", patient_.IDNum}, {"ReturnOrAdjustment", 1}});
      return;
    // Passes exactly "PH" or "CS" whatever the menu's own revenue text, because the reprint window
    // compares its revenue with those two.
    case 4: open("frmRequestReprint", "REQUEST FORM REPRINTING", {{"RevenueID", isPharmacy() ? "PH" : "CS"}}); return;
    default: return;
  }
}

void frmPharmacyRequest::requestEntry() {
  // No gate is run here for supplies, and without a chart there is nothing to hand the request to,
  // so that is an error rather than a silent return.
  if (!isPharmacy()) {
    // The supplies go through the chart's own central-supply gate.
    if (!chart_) throw std::logic_error("The supplies menu needs the chart.");
    chart_->runChartAction("CSR");
    return;
  }
  const QString window = PharmacyEntryWindow(context_);
  if (!pharmacyGatePasses()) return;
  open(window, QString());
}

bool frmPharmacyRequest::pharmacyGatePasses() {
  // The plain pharmacy rules serve the gate whichever entry window was chosen. RequestSave runs
  // the gate again on saving, since the account may change while the window is open.
  if (!RequestGatePasses(context_, patient_, PharmacyRequestRules(), this)) return false;
  // The account is read only once the gate has passed, and a refusal here concerns pharmacy
  // charges alone.
  if (MayChargeRequests(context_, patient_, ReadStayAccount(context_, patient_).OkeyPH)) return true;
  ui::MsgBox::show(
      "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing Officer. "
      "Please advise the patient/watcher to see the Billing staff immediately for further instructions.",
      ui::Buttons::Ok, ui::Icon::Warning, "Notification", this);
  return false;
}

void frmPharmacyRequest::open(const QString& windowName, const QString& caption, const QVariantMap& values) {
  WindowArgs args = WindowArgs::Plain(caption, this, values);
  // Set on top of the plain arguments because windows such as this menu and the reprint throw when
  // they get no patient.
  args.patient = patient_;
  args.chart = chart_;
  Windows(context_).showModal(context_, windowName, args);
}

}  // namespace pharmacy
