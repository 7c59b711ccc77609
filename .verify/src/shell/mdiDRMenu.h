#pragma once
#include "agent/Agent.h"

#include <QDateTime>
#include <QMainWindow>
#include <QTimer>
#include <QToolButton>
#include <QVariantMap>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLockFile;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolBar;
struct StationContext;

// A notification button of the toolbar: an icon on a coloured face.
class NotificationButton : public QToolButton {
  Q_OBJECT

 public:
  NotificationButton(const QString& name, const QIcon& icon, const QString& toolTip, const QColor& backColor,
                     QWidget* parent = nullptr);

  const QColor& BackColor() const { return backColor_; }
  void setBackColor(const QColor& color);

 private:
  QColor backColor_;
};

// The main window: start-up and shut-down, the menus, the toolbar with its
// notification buttons, the status bar and the timers that poll for work
// waiting elsewhere in the hospital.
class mdiDRMenu : public QMainWindow {
  Q_OBJECT

 public:
  enum class StartUp {
    Running,  // show the window
    Stopped,  // an early stop: the window unloaded itself, shut-down has run
    Ended,    // a component could not be created: end at once, nothing more runs
  };

  explicit mdiDRMenu(StationContext& context, QWidget* parent = nullptr);
  ~mdiDRMenu() override;

  // ---- start-up and shut-down
  // The window's load: the whole start-up.
  StartUp Form_Load();
  // The window's unload: the whole shut-down. Runs once; closing the window runs it.
  void Form_Unload();
  bool LoadAgentCharacter();
  bool LoadBackgroundPicture();
  // Creates the shared component objects by ProgID and wires them to the connection.
  void CreateGlobalObjects();
  void ReleaseGlobalObjects();
  void UnloadAllForms();

  // ---- notifications
  void Form_Activate();
  void RefreshNextChargeSlip();
  void AnnounceDischargeNotice();
  void Timer1_Timer();
  void tmrChkDischarge_Timer();
  void tmrComm_Timer();
  void tmrLabor_Timer();
  void tmrButton_Timer();
  void tmrNotice_Timer();
  void tmrMerlin_Timer();
  void cmdCommunication_Click();
  void cmdDischarge_Click();
  void cmdLabor_Click();
  void Agent1_DblClick(const QString& CharacterID, int Button, int Shift, int x, int y);
  void Toolbar1_ButtonClick(const QString& key);
  void Toolbar1_ButtonMenuClick(const QString& key);

  // ---- menus
  // The items of the features (charges, delivery records, requests, ...) run the
  // handler their feature registered under the item's name.
  void mnuOpen_Click();
  void mnuUserLogs_Click();
  void mnuUser_Click();
  void mnuCF4_Click();
  void mnuInfo_Click();
  void mnuListDischargeNotice_Click();
  void mnuExitApps_Click();

  // Whether a notification button stands in the toolbar.
  bool IsShown(const NotificationButton* button) const;
  // Status bar panels 1 to 8.
  QLabel* Panels(int Index) const { return panels_.at(Index - 1); }
  // The patient list (modeless, one instance).
  void ShowPatientList();
  // Switches the menus that act on the picked patient (the patient list's pick).
  void setPatientMenus(bool enabled);
  // Pops up the inquiry menu (the patient list's right click).
  void popUpPatientMenu(const QPoint& globalPosition);

  // ---- controls
  QMdiArea* MdiArea;
  QToolBar* Toolbar1;
  NotificationButton* cmdCommunication;
  NotificationButton* cmdLabor;
  NotificationButton* cmdDischarge;
  QWidget* Picture2;
  std::array<QLabel*, 2> lblCS{};
  QStatusBar* StbEr;
  agent::Agent Agent1;

  QTimer Timer1;
  QTimer tmrChkDischarge;
  QTimer tmrLabor;
  QTimer tmrComm;
  QTimer tmrButton;
  QTimer tmrNotice;
  QTimer tmrMerlin;
  // Common phase (0 to 11) of both blinking buttons.
  int BlinkPhase = 0;

  // Menu bar items; a menu's own action opens it.
  QAction* mnuFile;
  QAction* mnuOpen;
  QAction* mnuMarkUp;
  QAction* mnuChargeSlip;
  QAction* mnuUserLogs;
  QAction* mnuUser;
  QAction* mnuReports;
  QAction* mnuEquipment;
  QAction* mnuDetailed;
  QAction* mnuSummary;
  QAction* mnuLedger;
  QAction* mnuAudit;
  QAction* mnuDRCensus;
  QAction* mnuCensusHMO;
  QAction* mnuCensusDetailed;
  QAction* mnuCensusSummary;
  QAction* mnuCensusAll;
  QAction* mnuCenssusAllDetailed;
  QAction* mnuCensusAllSummary;
  QAction* mnuStock;
  QAction* mnuDeliver;
  QAction* mnuDeliveryDaily;
  QAction* mnuCaesarean;
  QAction* mnuNormal;
  QAction* mnuMonthly;
  QAction* mnuMICU;
  QAction* mnuMICUMonthly;
  QAction* mnuPHCS;
  QAction* mnuProcedureSupplies;
  QAction* mnuPriceList;
  QAction* mnuInquiry;
  QAction* mnuAssessOB;
  QAction* mnuCF4;
  QAction* mnuLabor;
  QAction* mnuMonitoringSheet;
  QAction* mnuLabChemistry;
  QAction* mnuLabHematology;
  QAction* mnuLabImmunoSerology;
  QAction* mnuLabMicrobiology;
  QAction* mnuLabMicroscopic;
  QAction* mnuRiskFactor;
  QAction* mnuInfo;
  QAction* mnuReprintLab;
  QAction* mnuRS;
  QAction* mnuRUpdate;
  QAction* mnuAssessmentEntry;
  QAction* mnuDeliveryList;
  QAction* mnuClinical;
  QAction* mnuWindow;
  QAction* mnuWindowBar0;
  QAction* mnuListDischargeNotice;
  QAction* mnuExit;
  QAction* mnuExitApps;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Opens a window by its documented name, modally; returns what it hands back.
  QVariantMap openWindow(const QString& name, const QString& caption, const QVariantMap& values = {});
  void buildMenus();
  void buildToolbar();
  void buildStatusBar();
  void applySwitches(int firstRow, int lastRow);
  // Terminates and releases the shared objects in their order; shut-down
  // releases the last three too.
  void releaseSharedObjects(bool atShutDown);
  // Asks every open window, the newest first, whether it may close; false at the
  // first that refuses.
  bool everyWindowMayClose();
  // A window of its own (no MDI child) the exit closes.
  bool closesAtExit(const QWidget& window) const;
  void setShown(NotificationButton* button, bool shown);
  void refreshClock();
  void refreshLockKeys();
  void fillWindowMenu();
  // A report item until the station reports arrive.
  void showReportPlaceholder(QAction* item);
  // Runs the handler a feature registered under the item's name, handing it the
  // patient list's patient; a name nobody registered opens its placeholder.
  void runMenuItem(const QString& name, const QString& caption);
  // The window of the MDI child in front; null when none is.
  QWidget* activeWindow() const;
  // Runs a poll unless the same poll is still under way (its message box open).
  void runPoll(bool& busy, const std::function<void()>& poll);

  StationContext& context_;
  std::unique_ptr<QLockFile> instanceLock_;
  std::array<QLabel*, 8> panels_{};
  QTimer clock_;
  // Server time minus workstation time, so the clock panels follow the server.
  qint64 serverOffsetSecs_ = 0;
  bool capsLock_ = false;
  bool numLock_ = false;
  bool unloaded_ = false;
  bool dischargePollBusy_ = false;
  bool resultsPollBusy_ = false;
  bool laborPollBusy_ = false;
  bool noticePollBusy_ = false;
  bool activateBusy_ = false;
  bool activateFailed_ = false;
};
