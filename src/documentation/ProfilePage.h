#pragma once
// The chart's "Patient Pro&File" tab: the patient's admitting diagnosis and
// impression, the profile read again at every visit. The profile's entry is
// still to come: the page says so.
#include "ChartPages.h"

class QLineEdit;
class QPushButton;

namespace documentation {

class ProfilePage : public ChartPageBase {
 public:
  ProfilePage(StationContext& context, ChartHost& chart);

  // Right 11 (update patient profile); without it the user is told.
  bool maySelect() override;
  void tabSelected() override { LoadPatientProfile(); }
  // Shows the patient's admitting diagnosis and impression.
  void chartLoaded(const ChartPatient& patient) override;

  QLineEdit* txtADMDiagnosis;
  QLineEdit* txtImpression;
  QPushButton* cmdEXitProfile;

 protected:
  virtual void LoadPatientProfile() {}
};

}  // namespace documentation
