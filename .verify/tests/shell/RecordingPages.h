/*
 * Stands in for the chart's pages so that a test can check which steps the chart asks for, and in
 * what order. Each class overrides a few virtual methods of a real page to append a name to one
 * list owned by the test. RecordingPages registers them in the context, after which the chart
 * builds them through the factories made by install().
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

// A feature's page that logs into the test's list.
template <class Page>
class Logging : public Page {
 public:
  // The list is held by reference, not copied, so it has to outlive every page that was created
  // with it.
  Logging(StationContext& context, ChartHost& chart, QStringList& calls) : Page(context, chart), calls_(calls) {}

 protected:
  QStringList& calls_;
};

class Requests : public Logging<requests::RequestTab> {
 public:
  using Logging::Logging;
  // The entry is logged before the real set-up runs, so anything the set-up logs in turn comes
  // after it.
  void chartOpened() override {
    calls_ << "Form_Initialize";
    RequestTab::chartOpened();
  }
  void applyDepartmentClearance() override { calls_ << "ApplyDepartmentClearance"; }
  // Reports success without sending anything, so the caller carries on as after a completed send.
  bool sendUnsentOrders() override {
    calls_ << "cmdSave_Click";
    return true;
  }
};

class Activity : public Logging<requests::ActivityTab> {
 public:
  using Logging::Logging;
  // The logged text differs from the method's name, and a test has to compare with the text.
  void reloadStatusLists() override { calls_ << "Get_CanPenProc"; }
};

// None of these overrides calls its base, so an entry shows that a loader was asked for, while the
// loader's own work is left out.
class Results : public Logging<results::ResultsPage> {
 public:
  using Logging::Logging;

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
};

class VitalSigns : public Logging<documentation::VitalSignsPage> {
 public:
  using Logging::Logging;

 protected:
  void Get_VitalSigns() override { calls_ << "Get_VitalSigns"; }
};

class Notes : public Logging<documentation::NotesPage> {
 public:
  using Logging::Logging;

 protected:
  void ResetNotesTab() override { calls_ << "ResetNotesTab"; }
};

class Profile : public Logging<documentation::ProfilePage> {
 public:
  using Logging::Logging;

 protected:
  void LoadPatientProfile() override { calls_ << "LoadPatientProfile"; }
};

class Summary : public Logging<documentation::SummaryPage> {
 public:
  using Logging::Logging;

 protected:
  void LoadClinicalSummaryTab() override { calls_ << "LoadClinicalSummaryTab"; }
};

// Two separate entries, so a test can tell setting up the scheduler from resetting the request,
// and see which came first.
class Schedule : public Logging<documentation::SchedulePage> {
 public:
  using Logging::Logging;

 protected:
  void SetupORScheduler() override { calls_ << "SetupORScheduler"; }
  void ResetScheduleRequest() override { calls_ << "ResetScheduleRequest"; }
};

// The factory runs later, once for each page the chart needs, and keeps only a reference to the
// list. The page classes inherit the three-argument constructor of Logging, which is what lets one
// template build them all.
template <class Page>
void install(StationContext& context, ChartTab tab, QStringList& calls) {
  Windows(context).registerChartPage(
      tab, [&calls](StationContext& c, ChartHost& chart) { return std::make_unique<Page>(c, chart, calls); });
}

}  // namespace recording

class RecordingPages {
 public:
  // Every chart the context creates from now on hosts the logging pages.
  static void installInto(StationContext& context, QStringList& calls) {
    // All eight pages share one list, so it also shows the order of calls across different tabs. A
    // chart created before this call keeps the pages it already has.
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
