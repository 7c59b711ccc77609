#pragma once
// The seam between the chart frame and what it hosts. The pages of its tabs and
// the windows it opens ask the chart only through ChartHost; the chart tells
// each page what happens to it, and asks it, only through ChartPage.
#include "ChartPatient.h"

#include <QString>

class QWidget;

// The tabs of the chart's tab strip, in their order. The feature that owns a
// tab registers its page under it (WindowRegistry::registerChartPage); a tab
// nobody registered shows an empty page.
enum ChartTab : int {
  TabRequests,    // "&Send Requests": the examination requests
  TabActivity,    // "Nurses Activity Request": the request status lists, station and pending-request reports
  TabResults,     // "&View  Results"
  TabVitalSigns,  // "Vita&L Signs"
  TabNotes,       // "&Nurses Notes"
  TabProfile,     // "Patient Pro&File"
  TabSummary,     // "&Clinical Summary"
  TabSchedule,    // "Schedule Operation"
  ChartTabCount
};

// What pages and the windows the chart opens may ask of the chart.
class ChartHost {
 public:
  virtual ~ChartHost() = default;
  // The chart's patient as the chart last loaded it.
  virtual const ChartPatient& patient() const = 0;
  // Leaves the chart the way its exit button does: the offer to send unsent
  // orders (a send that did not go keeps the chart open), then "Do you want to
  // close the current window?", then, while a page holds entries keyed and not
  // saved, the question before they are dropped; true when it closed.
  virtual bool closeChart() = 0;
  // Closes the chart without a question, as a window that moved the patient
  // elsewhere does. The patient list is not told.
  virtual void unloadChart() = 0;
  // The question before entries keyed on a page and not saved (a note, a
  // reading, a profile text, an operation request) are dropped, No the default;
  // true when none are keyed or the nurse agreed. A window whose save closes the
  // chart asks it before it writes anything.
  virtual bool mayDropKeyedEntries() = 0;
  // Runs one of the chart's documented actions by name: "CSR" (the central
  // supply request with its gates), "RequestPharmacy" (the pharmacy request with
  // its gates), "LoadPatientChart" (the header load again, as F5 asks).
  // std::invalid_argument for any other name.
  virtual void runChartAction(const QString& action) = 0;
  // Reloads the request status lists (ChartPage::reloadStatusLists of every
  // page). Errors reach the caller.
  virtual void reloadStatusLists() = 0;
  // True when the pending list of the last reload holds a request; reload first
  // to ask the database.
  virtual bool hasPendingRequests() const = 0;
  // True while a page holds order rows not yet sent; unloadChart would drop them.
  virtual bool hasUnsentOrders() const = 0;
  // Lays out and fills the station report list again (ChartPage::reloadStationReports
  // of every page), as the request tab's set-up does first. Reports its own errors.
  virtual void reloadStationReports() = 0;
  // Moves the header's progress bar to the percent (0 to 100) of a list being filled.
  virtual void showProgress(int percent) = 0;
  // Enables or disables a button of the action bar by its index (1 "&Pharmacy",
  // 2 "&Central Supply", 9 "Clinical Assessment", ...): the request page's
  // department clearance decides them.
  virtual void setActionEnabled(int index, bool enabled) = 0;
};

// The page of one chart tab. It owns its controls, its rights check and what it
// loads once per patient; the chart hosts widget() in the tab, tells the page
// what happens to the chart and asks it what the chart needs. Every call but
// widget() has a default, so a page overrides only what it does.
class ChartPage {
 public:
  virtual ~ChartPage() = default;
  virtual QWidget* widget() = 0;

  // ---- what the chart tells every page
  // The chart loads with every page in its tab: the page sets itself up (its
  // lists and layouts, what it reads once per chart).
  virtual void chartOpened() {}
  // Asked when the page's tab is selected: false refuses the tab (the page has
  // told the user why), and the chart goes back to the request tab.
  virtual bool maySelect() { return true; }
  // The page's tab was selected and maySelect allowed it.
  virtual void tabSelected() {}
  // A patient was loaded into the chart (again after a reload, as F5 asks).
  virtual void chartLoaded(const ChartPatient& patient) {}
  // The chart became the active window.
  virtual void chartActivated() {}
  // The chart is closing.
  virtual void chartClosed() {}

  // ---- what the chart asks of the pages of the examination requests; the
  // defaults are a page without orders or status lists
  // True while order rows wait to be sent: the exit offers to send them.
  virtual bool hasUnsentOrders() const { return false; }
  // Sends them as the request tab's Save does; may stop with its own message.
  // False when they did not go: they wait on the list as a failed Save leaves them.
  virtual bool sendUnsentOrders() { return true; }
  // Reloads the request status lists of the chart's stay (the load, F5,
  // Refresh, a request window closed). Errors reach the caller.
  virtual void reloadStatusLists() {}
  // Lays out and fills the station report list again. Reports its own errors.
  virtual void reloadStationReports() {}
  // True when the pending list of the last reload holds a request: no
  // discharge order goes while one does.
  virtual bool hasPendingRequests() const { return false; }
  // Switches the request controls and the action bar's department buttons by
  // the stay's department clearance, after every load. Reports its own errors.
  virtual void applyDepartmentClearance() {}
};
