#pragma once
// The chart's "&Clinical Summary" tab, loaded once per patient when first
// shown. The summary itself is still to come: the page says so, its document
// box stays hidden.
#include "ChartPages.h"

#include <map>

class QPushButton;
class QTextEdit;

namespace documentation {

class SummaryPage : public ChartPageBase {
 public:
  SummaryPage(StationContext& context, ChartHost& chart);

  // Loads the summary when it is due, once.
  void tabSelected() override;
  // Another patient's summary is due again.
  void chartLoaded(const ChartPatient& patient) override;

  // The summary to load at the next visit.
  bool SummaryPending = true;
  QTextEdit* rtbClinical;
  std::map<int, QPushButton*> cmdClinical;

 protected:
  virtual void LoadClinicalSummaryTab() {}

 private:
  PatientChange patientChange_;
};

}  // namespace documentation
