/*
 * Derived chart pages stand in for the real ones and append a name to a string list when the chart
 * calls into them. In most of the overrides that entry replaces the work; Requests::chartOpened
 * also goes on to the real method. installInto puts a factory for these pages into the station's
 * window registry, tab by tab, and a chart created later gets its pages from there. The pages
 * write to one shared list, so its entries show the order of the chart's calls across tabs.
 */
#pragma once
// The features' chart pages with what the chart asks of them logged. The
// request tab is set up as ever (its set-up logged) and keeps its controls; the
// status-list reload, the department clearance, the send and the loaders of the
// results and documentation pages are only logged.
#include "ActivityTab.h"
#include "ChartFixture.h"
#include "NotesPage.h"
#include "ProfilePage.h"
#include "RequestTab.h"
#include "ResultsPage.h"
#include "SchedulePage.h"
#include "SummaryPage.h"
#include "VitalSignsPage.h"

namespace recording {

class Requests : public requests::RequestTab {
 public:
  Requests(StationContext& context, ChartHost& chart, QStringList& calls) : RequestTab(context, chart), calls_(calls) {}
  void chartOpened() override {
    // Logged before the base method runs, so that whatever the real set-up triggers in this class,
    // such as the department clearance, stands after "Form_Initialize" in the list.
    calls_ << "Form_Initialize";
    RequestTab::chartOpened();
  }
  void applyDepartmentClearance() override { calls_ << "ApplyDepartmentClearance"; }
  void sendUnsentOrders() override { calls_ << "cmdSave_Click"; }

 private:
  // A reference to the caller's list, not a copy: the list has to outlive the page.
  QStringList& calls_;
};

class Activity : public requests::ActivityTab {
 public:
  Activity(StationContext& context, ChartHost& chart, QStringList& calls)
      : ActivityTab(context, chart), calls_(calls) {}
  void reloadStatusLists() override { calls_ << "Get_CanPenProc"; }

 private:
  QStringList& calls_;
};

class Results : public results::ResultsPage {
 public:
  // The base constructor runs before calls_ is bound, and a virtual call made from it would reach
  // the base's own loader. Only loads asked for after construction end up in the list.
  Results(StationContext& context, ChartHost& chart, QStringList& calls) : ResultsPage(context, chart), calls_(calls) {}

 protected:
  void LoadXrayResults() override { calls_ << "LoadXrayResults"; }
  void LoadUltrasoundResults() override { calls_ << "LoadUltrasoundResults"; }
  void LoadCTResults() override { calls_ << "LoadCTResults"; }
  void LoadLaboratoryResults() override { calls_ << "LoadLaboratoryResults"; }
  void Get_HeartResults() override { calls_ << "Get_HeartResults"; }
  void Get_PTResults() override { calls_ << "Get_PTResults"; }
  void Get_NuclearResults() override { calls_ << "Get_NuclearResults"; }
  void LoadPulmonaryResults() override { calls_ << "LoadPulmonaryResults"; }
  void LoadNeurologyExams() override { calls_ << "LoadNeurologyExams"; }

 private:
  QStringList& calls_;
};

class VitalSigns : public documentation::VitalSignsPage {
 public:
  VitalSigns(StationContext& context, ChartHost& chart, QStringList& calls)
      : VitalSignsPage(context, chart), calls_(calls) {}

 protected:
  void Get_VitalSigns() override { calls_ << "Get_VitalSigns"; }

 private:
  QStringList& calls_;
};

class Notes : public documentation::NotesPage {
 public:
  Notes(StationContext& context, ChartHost& chart, QStringList& calls) : NotesPage(context, chart), calls_(calls) {}

 protected:
  void ResetNotesTab() override { calls_ << "ResetNotesTab"; }

 private:
  QStringList& calls_;
};

class Profile : public documentation::ProfilePage {
 public:
  Profile(StationContext& context, ChartHost& chart, QStringList& calls) : ProfilePage(context, chart), calls_(calls) {}

 protected:
  void LoadPatientProfile() override { calls_ << "LoadPatientProfile"; }

 private:
  QStringList& calls_;
};

class Summary : public documentation::SummaryPage {
 public:
  Summary(StationContext& context, ChartHost& chart, QStringList& calls) : SummaryPage(context, chart), calls_(calls) {}

 protected:
  void LoadClinicalSummaryTab() override { calls_ << "LoadClinicalSummaryTab"; }

 private:
  QStringList& calls_;
};

class Schedule : public documentation::SchedulePage {
 public:
  Schedule(StationContext& context, ChartHost& chart, QStringList& calls)
      : SchedulePage(context, chart), calls_(calls) {}

 protected:
  void SetupORScheduler() override { calls_ << "SetupORScheduler"; }
  void ResetScheduleRequest() override { calls_ << "ResetScheduleRequest"; }

 private:
  QStringList& calls_;
};

// Page must have a constructor taking the context, the chart host and the list; a class without
// one fails to compile here.
template <class Page>
void install(StationContext& context, ChartTab tab, QStringList& calls) {
  // The factory stays in the registry after this function returns. Capturing the reference
  // parameter by reference binds to the caller's own list, so that list must live as long as
  // charts may still be created.
  Windows(context).registerChartPage(
      tab, [&calls](StationContext& c, ChartHost& chart) { return std::make_unique<Page>(c, chart, calls); });
}

}  // namespace recording

class RecordingPages {
 public:
  // Every chart the context creates from now on hosts the logging pages.
  static void installInto(StationContext& context, QStringList& calls) {
    // A class paired with the wrong tab would still compile, since the factories have the same
    // shape, so check the tab constant when adding a page. Tabs not named here are left as they
    // were registered.
    recording::install<recording::Requests>(context, TabRequests, calls);
    recording::install<recording::Activity>(context, TabActivity, calls);
    recording::install<recording::Results>(context, TabResults, calls);
    recording::install<recording::VitalSigns>(context, TabVitalSigns, calls);
    recording::install<recording::Notes>(context, TabNotes, calls);
    recording::install<recording::Profile>(context, TabProfile, calls);
    recording::install<recording::Summary>(context, TabSummary, calls);
    recording::install<recording::Schedule>(context, TabSchedule, calls);
  }
};
