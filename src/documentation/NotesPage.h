#pragma once
// The chart's "&Nurses Notes" tab, set back to a new note at every visit. The
// notes themselves are still to come: the page says so.
#include "ChartPages.h"

#include <map>

class QPushButton;

namespace documentation {

class NotesPage : public ChartPageBase {
 public:
  NotesPage(StationContext& context, ChartHost& chart);

  void tabSelected() override { ResetNotesTab(); }
  // "Save" serves an in-patient only.
  void chartLoaded(const ChartPatient& patient) override;

  std::map<int, QPushButton*> cmdSaveNotes;
  QPushButton* cmdNotesExit;

 protected:
  virtual void ResetNotesTab() {}
};

}  // namespace documentation
