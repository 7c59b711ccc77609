/*
 * Lets the chart's cash patient be charged line by line, with a button that opens the patient's
 * fund when it has a balance. The constructor builds the widgets, takes the patient and header
 * from the arguments, then creates the grid over those widgets and resets it. The stay held in
 * patient_ feeds both the grid's look-ups and the fund. When the window is opened again, takeArgs
 * replaces that patient and reads the fund anew.
 */
#include "frmCashAssessment.h"

#include "ChargeRows.h"
#include "ChargeWindowParts.h"
#include "CommonServices.h"
#include "StationContext.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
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
    : AssessmentWindow(parent), context_(context) {
  // Checked before anything is built: takeArgs copies a patient only when one is given, so going
  // on would leave patient_ empty for the look-ups and the fund.
  if (!args.patient) throw std::logic_error("The cash assessment window needs the chart's patient.");
  setObjectName("frmCashAssessment");
  setWindowTitle("Cash Assessment Entry");
  buildWindow();
  takeArgs(args);
  // Comes after buildWindow because the grid takes references to its widgets. The stay and the
  // room are passed as functions that read patient_ when called, so a patient put in later by
  // takeArgs is followed without a new grid.
  grid_ = std::make_unique<AssessmentGrid>(
      context_, *mshflexEntry, *txtEntry, lblMessage, AssessmentGridRules::Cash(),
      [this](const QString& code) { return charges::IsChargeDepartmentListed(*lvwDepartments, code); },
      AssessmentGrid::Patient{[this] { return patient_.IDNum; }, [this] { return patient_.Room; }}, this);
  Form_Load();
  // While this is false takeArgs leaves the fund alone, so opening the window reads it once, in
  // Form_Load.
  loaded_ = true;
}

frmCashAssessment::~frmCashAssessment() = default;

void frmCashAssessment::buildWindow() {
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(charges::MakeHeader(this, {{&txtPatient, "txtPatient", "Patient Name"},
                                               {&txtId, "txtId", "Admission#"},
                                               {&txtPno, "txtPno", "Hospital#"},
                                               {&txtRoom, "txtRoom", "Room #"},
                                               {&txtDateAdmitted, "txtDateAdmitted", "ADM. Date"},
                                               {&txtDateDischarged, "txtDateDischarged", "DCR. Date"},
                                               {&txtDob, "txtDob", "Birthdate"},
                                               {&txtAge, "txtAge", "Age"},
                                               {&txtSex, "txtSex", "Sex"},
                                               {&txtBloodType, "txtBloodType", "B.T."},
                                               {&txtStatus, "txtStatus", "Status"},
                                               {&txtAdiet, "txtAdiet", "Diet"},
                                               {&txtDoctor1, "txtDoctor1", "Admitting Dr.:"},
                                               {&txtDoctor2, "txtDoctor2", "Attending Dr.:"},
                                               {&txtDoctor3, "txtDoctor3", "Attending Dr.:"},
                                               {&txtDiagnosis, "txtDiagnosis", "Diag."}}));

  layOutEntry(layout, charges::MakeDepartmentCodes(this, lvwDepartments, lblDeptCode));
  cmdCDF = new QPushButton("CDF", this);
  cmdCDF->setObjectName("cmdCDF");
  cmdCDF->hide();
  layOutLower(layout, {"&Save", "&Ignore All", "E&xit", "Refresh", "&Delete"}, cmdCDF);

  // The apostrophe never reaches a field of the window.
  ui::KeyFilter::install(this);
  connectGuarded(cmdCDF, &QPushButton::clicked, this, [this] { cmdCDF_Click(); });
}

void frmCashAssessment::takeArgs(const WindowArgs& args) {
  if (args.patient) patient_ = *args.patient;
  QList<QLineEdit*> header = findChildren<QLineEdit*>();
  // findChildren also returns the grid's entry box; it holds a typed cell and not a header value,
  // so it must not be filled with the header.
  header.removeOne(txtEntry);
  charges::TakeChartOpening(*this, header, *lvwDepartments, *lblDeptCode, args);
  // Opened again for a patient: the fund is that patient's.
  if (loaded_) loadFund();
}

QString frmCashAssessment::heldStay() const { return patient_.IDNum; }

QString frmCashAssessment::heldPatientName() const { return patient_.PatientName; }

bool frmCashAssessment::hasKeyedLines() const { return grid_->hasKeyedLines(); }

void frmCashAssessment::Form_Load() {
  LoadHospitalInfo(context_);
  grid_->Reset();
  mshflexList->setEnabled(false);
  loadFund();
}

// A fund that cannot be read leaves the button hidden; the lines can still be keyed.
void frmCashAssessment::loadFund() {
  // Hidden before the read, so a failure for a new patient cannot leave the button showing for the
  // former one.
  cmdCDF->hide();
  try {
    charges::CdfFigures figures;
    const bool hasBalance =
        charges::ComputeCDF(context_, patient_.IDNum.trimmed(), patient_.HospNum.trimmed(), figures);
    // The figures are worked out in a local and kept only once ComputeCDF has returned, so an
    // exception leaves cdf_ unchanged.
    cdf_ = figures;
    cmdCDF->setVisible(hasBalance);
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), this);
  }
}

void frmCashAssessment::cmdCDF_Click() {
  charges::frmCdfViewing viewer(cdf_, this);
  ui::ModalRunner::exec(viewer);
}

}  // namespace assessments
