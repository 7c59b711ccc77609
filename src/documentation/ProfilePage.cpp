#include "ProfilePage.h"

#include "StationContext.h"
#include "UserRights.h"
#include "ui/TextFit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace documentation {

ProfilePage::ProfilePage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "ProfilePage") {
  auto* layout = new QGridLayout(page_);
  auto box = [this](const char* name) {
    auto* edit = new QLineEdit(page_);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
  };
  txtADMDiagnosis = box("txtADMDiagnosis");
  txtImpression = box("txtImpression");
  layout->addWidget(new QLabel("Admitting Diagnosis", page_), 0, 0);
  layout->addWidget(txtADMDiagnosis, 0, 1);
  layout->addWidget(new QLabel("Admitting Impression", page_), 1, 0);
  layout->addWidget(txtImpression, 1, 1);
  layout->addWidget(PageNotAvailableLabel(page_), 2, 0, 1, 2);
  cmdEXitProfile = ChartExitButton(chart_, "cmdEXitProfile", page_);
  layout->addWidget(cmdEXitProfile, 3, 1, Qt::AlignRight);
  layout->setRowStretch(2, 1);
}

bool ProfilePage::maySelect() {
  return RequireRight(context_, UserRight::UpdatePatientProfile,
                      "Sorry, you don't have access right to Update Patient Profile!", page_);
}

void ProfilePage::chartLoaded(const ChartPatient& patient) {
  ui::showStart(*txtADMDiagnosis, patient.AdmittingDiagnosis);
  ui::showStart(*txtImpression, patient.AdmittingImpression);
}

}  // namespace documentation
