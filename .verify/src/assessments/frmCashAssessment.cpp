/*
 * Gives the chart's assessment window its cash configuration and adds a button for the patient's
 * fund. The fund is read at every reset, so after a save too, and again when the chart hands over
 * a patient; loadFund keeps the figures in cdf_ and shows the button only when there is a balance.
 */
#include "frmCashAssessment.h"

#include "ChargeRows.h"
#include "ChargeWindowParts.h"
#include "AssessmentSlip.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "ui/ModalRunner.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace assessments {

frmCashAssessment::frmCashAssessment(StationContext& context, const WindowArgs& args, QWidget* parent)
    : ChartAssessmentWindow(context, args, parent) {
  setObjectName("frmCashAssessment");
  setWindowTitle("Cash Assessment Entry");
  // Created before build, which places it in the layout, and hidden until loadFund finds a
  // balance.
  cmdCDF = new QPushButton("CDF", this);
  cmdCDF->setObjectName("cmdCDF");
  cmdCDF->hide();
  build(args, {"&Save", "&Ignore All", "E&xit", "Refresh", "&Delete"}, AssessmentGridRules::Cash(), cmdCDF);
  connectGuarded(cmdCDF, &QPushButton::clicked, this, [this] { cmdCDF_Click(); });
  Form_Load();
  loaded_ = true;
}

frmCashAssessment::~frmCashAssessment() = default;

void frmCashAssessment::Form_Load() {
  LoadHospitalInfo(context_);
  entry().Reset();
  mshflexList->setEnabled(false);
  loadFund();
}

// A fund that cannot be read leaves the button hidden; the lines can still be keyed.
void frmCashAssessment::loadFund() {
  // Hidden before the read, so that a failure cannot leave the button of an earlier patient's fund
  // showing.
  cmdCDF->hide();
  try {
    charges::CdfFigures figures;
    const bool hasBalance =
        charges::ComputeCDF(context_, patient_.IDNum.trimmed(), patient_.HospNum.trimmed(), figures);
    // Copied only once the computation has returned, so an exception never leaves half-filled
    // figures here.
    cdf_ = figures;
    cmdCDF->setVisible(hasBalance);
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), this);
  }
}

void frmCashAssessment::cmdCDF_Click() {
  // Shows the figures of the last loadFund; a click does not compute them again.
  charges::frmCdfViewing viewer(cdf_, this);
  ui::ModalRunner::exec(viewer);
}

db::Recordset frmCashAssessment::readStatus() {
  return context_.connection().call("STATION..sp_DR_AssessmentStatus", {patient_.IDNum});
}

void frmCashAssessment::resetAfterSave() {
  mshflexEntry->clear();
  Form_Load();
}

}  // namespace assessments
