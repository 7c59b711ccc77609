#pragma once
// Where the subsystems above shell make their windows known. Shell opens a later
// window only by its documented name; the subsystem that builds it registers a
// factory under that name at start-up (its registerWindows). A name nobody
// registered opens the placeholder that says the window is not available yet.
#include "ChartHost.h"
#include "ChartPatient.h"
#include "KeyedLines.h"
#include "StationEvents.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QWidget;
struct StationContext;

// What the opener hands the window it opens.
struct WindowArgs {
  QString caption;
  // Named values the window starts with ("SetRevenue", ...).
  QVariantMap values;
  // The chart's patient when the chart (or one of its pages) opens the window.
  std::optional<ChartPatient> patient;
  // The chart, for what the window may ask of it; null when the chart is not the opener.
  ChartHost* chart = nullptr;
  QWidget* parent = nullptr;

  // The arguments of a window opened by anything but the chart.
  static WindowArgs Plain(const QString& caption, QWidget* parent, const QVariantMap& values = {}) {
    WindowArgs args;
    args.caption = caption;
    args.values = values;
    args.parent = parent;
    return args;
  }
};

// A single-instance window the chart may open again while it is open, for its own
// or another patient: the chart asks it what it holds before it hands it a patient.
class ReopenableWindow : public KeyedLinesHolder {
 public:
  // Takes the opener's arguments again: the chart reopening it for another patient.
  virtual void takeArgs(const WindowArgs& args) = 0;
};

// A modal window that may decide while it is made that it has nothing to show:
// the registry then does not show it (it never flashes on screen).
class DecliningWindow {
 public:
  virtual ~DecliningWindow() = default;
  virtual bool declinedToOpen() const = 0;
};

// What the main window hands the handler of a menu item.
struct MenuArgs {
  // The item's caption without its access key.
  QString caption;
  // The patient the patient list picked; empty when none is.
  QString pickedHospNum;
  QString pickedIDNum;
  QString pickedName;
  // The chart's patient when the chart is the window in front: an item chosen
  // there acts on it, whatever the list picked since.
  std::optional<ChartPatient> chartPatient;
  QWidget* parent = nullptr;
};

class WindowRegistry {
 public:
  // Builds the window (a QDialog for the modal ones); the opener owns it then.
  using WindowFactory = std::function<QWidget*(StationContext&, const WindowArgs&)>;
  // Builds the page of a chart tab for one chart.
  using PageFactory = std::function<std::unique_ptr<ChartPage>(StationContext&, ChartHost&)>;
  // Runs a menu item (or toolbar button) of the main window, by its object name.
  using MenuHandler = std::function<void(StationContext&, const MenuArgs&)>;

  void registerWindow(const QString& name, WindowFactory factory);
  void registerChartPage(ChartTab tab, PageFactory factory);
  void registerMenuItem(const QString& name, MenuHandler handler);

  bool hasWindow(const QString& name) const { return windows_.count(name) > 0; }
  // Every registered window's name, in order.
  QStringList windowNames() const;
  // Builds the window without showing it (the placeholder for a name nobody
  // registered); the caller owns it.
  QWidget* create(StationContext& context, const QString& name, const WindowArgs& args) const;
  // The page of the tab for one chart: the registered one, else an empty page.
  std::unique_ptr<ChartPage> createChartPage(ChartTab tab, StationContext& context, ChartHost& chart) const;
  const MenuHandler* menuItem(const QString& name) const;

  // Shows the window modally; returns the named values it holds when it closes
  // (its dynamic properties), which is how a dialog hands back its result. A
  // window that declined to open is not shown.
  QVariantMap showModal(StationContext& context, const QString& name, const WindowArgs& args) const;
  // Opens the window as a child of the main window (a window of its own
  // without one), or brings the open one of that name forward and returns it
  // so the caller can ask it (each such window has one instance).
  QWidget* showChild(StationContext& context, const QString& name, const WindowArgs& args) const;
  // The open child window of that name; null when none is open.
  static QWidget* openInstance(const StationContext& context, const QString& name);

  // Where the windows' signals reach the main window.
  StationEvents& events() { return events_; }

 private:
  std::map<QString, WindowFactory> windows_;
  std::map<ChartTab, PageFactory> pages_;
  std::map<QString, MenuHandler> menuItems_;
  StationEvents events_;
};

// The station's registry (one per context).
WindowRegistry& Windows(StationContext& context);
