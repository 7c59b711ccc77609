/*
 * Runs the station's main window, from start-up through polling to an orderly shut-down. The
 * constructor builds menus, toolbar and status bar with its polling timers off; Form_Load then
 * logs in, reads the hospital's settings, creates the shared components in the context and
 * switches on what this site uses. From there timers drive the work: polls show or hide the
 * toolbar's notification buttons, and one shared timer blinks them. Menu and toolbar choices end
 * in registered handlers or modal windows. Closing first asks the open windows, then Form_Unload
 * stops the timers before it releases what they use.
 */
#include "mdiDRMenu.h"

#include "CommonServices.h"
#include "HospitalSettings.h"
#include "MainReports.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "UserRights.h"
#include "WaitingResults.h"
#include "components/CurrentUser.h"
#include "components/SingleInstance.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/DiagnosticLog.h"
#include "db/PrivateFiles.h"
#include "frmFinal.h"
#include "frmInfo.h"
#include "StationWindows.h"
#include "WindowRegistry.h"
#include "frmSearch.h"
#include "frmSplash.h"
#include "frmUserLogs.h"
#include "frmUserRights.h"
#include "ui/AccessKeys.h"
#include "ui/MenuEscape.h"
#include "ui/ChildWindows.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"
#include "ui/ScreenFit.h"
#include "ui/TurnWait.h"
#include "components/ChargeSlipPicker.h"
#include "components/CodeSearch.h"
#include "components/DrugList.h"
#include "components/DrugLookup.h"
#include "components/ICDSearch.h"
#include "components/IssuedMedicines.h"
#include "components/KeyPress.h"
#include "components/LabViewer.h"
#include "LaboratoryTabularFormat.h"
#include "ReportOpening.h"
#include "components/NursingActivities.h"
#include "components/ORVANEClasses.h"
#include "components/PatientInfo.h"
#include "components/PatientSearch.h"
#include "components/RVSList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <optional>

#if QT_CONFIG(xcb)
#include <QGuiApplication>
#include <dlfcn.h>
#endif

namespace {

const QString kAgentID = QStringLiteral("merlin");

// Windows colour values are &HBBGGRR.
QColor vbColor(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// Both tables run up and back down, so first and last entries are equal and the wrap from index 11
// to 0 shows no jump. They must keep 12 entries, because BlinkPhase counts modulo 12 and indexes
// both. Through vbColor 0xC0FFFF becomes red FF, green FF, blue C0.
constexpr std::array<unsigned, 12> kResultsCycle = {0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080, 0x004040,
                                                    0x004040, 0x008080, 0x00C0C0, 0x00FFFF, 0x80FFFF, 0xC0FFFF};
// The same low-byte-is-red order applies here: 0xD0D0FF gives red FF, green D0, blue D0, and the
// middle entries are the strongest.
constexpr std::array<unsigned, 12> kLaborCycle = {0xD0D0FF, 0xC0C0FF, 0xB0B0FF, 0xA0A0FF, 0x9090FF, 0x8080FF,
                                                  0x8080FF, 0x9090FF, 0xA0A0FF, 0xB0B0FF, 0xC0C0FF, 0xD0D0FF};

// Reads the text at the moment of the call, so a caption changed later is passed on as it then
// stands.
QString plainCaption(const QAction* item) { return ui::withoutAccessKey(item->text()); }

// The MDI area with the background picture, scaled to fill it. The picture is
// scaled and turned into the screen's format once for the area's size, so a
// repaint only copies it.
class BackgroundArea : public QMdiArea {
 public:
  using QMdiArea::QMdiArea;
  // Dropping the scaled copy forces paintEvent to build a new one even when the area has kept its
  // size. The update goes to the viewport, since that is the surface a scroll area paints on.
  void setPicture(const QImage& picture) {
    picture_ = picture;
    shown_ = QPixmap();
    viewport()->update();
  }

 protected:
  // Without a picture, as before Form_Load has loaded one, the normal background of the MDI area
  // is painted.
  void paintEvent(QPaintEvent* event) override {
    if (picture_.isNull()) {
      QMdiArea::paintEvent(event);
      return;
    }
    const QSize area = viewport()->size();
    // The comparison uses the area's size and not that of the pixmap, which is larger than the
    // area in one direction whenever their proportions differ and would then never match.
    if (shown_.isNull() || shownFor_ != area) {
      // Expanding keeps the proportions and covers the whole area. A 1600x1200 picture in a
      // 1000x600 area becomes 1000x750.
      shown_ = QPixmap::fromImage(picture_.scaled(area, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
      shownFor_ = area;
    }
    QPainter painter(viewport());
    // Centres the pixmap; a negative offset crops both sides equally. With 1000x750 in 1000x600
    // the top is (600 - 750) / 2 = -75, so 75 pixels are lost above and 75 below.
    painter.drawPixmap((area.width() - shown_.width()) / 2, (area.height() - shown_.height()) / 2, shown_);
  }

 private:
  // The picture in its full size, kept so that each new area size is scaled from the original and
  // not from an already scaled copy.
  QImage picture_;
  // The scaled copy; null means it has to be built at the next paint.
  QPixmap shown_;
  // The viewport size for which shown_ was built.
  QSize shownFor_;
};

// Caps Lock and Num Lock as the keyboard's lights show them, where the windowing
// system can tell (X11); nothing elsewhere.
std::optional<std::pair<bool, bool>> keyboardLights() {
#if QT_CONFIG(xcb)
  // The native interface is null when Qt runs on another platform plugin, such as Wayland, even in
  // a build that has xcb support.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return std::nullopt;
  using GetIndicatorState = int (*)(void*, unsigned, unsigned*);
  // RTLD_NOLOAD gives a handle only if the library is already in the process. The plain dlopen
  // after it covers the case where it is not, and the station needs no link-time dependency on
  // libX11.
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) library = dlopen("libX11.so.6", RTLD_LAZY);
  if (!library) return std::nullopt;
  // A missing symbol leaves query null, which the test before the call catches; the answer is then
  // "cannot tell" and not "both off".
  const auto query = reinterpret_cast<GetIndicatorState>(dlsym(library, "XkbGetIndicatorState"));
  unsigned state = 0;
  constexpr unsigned kUseCoreKeyboard = 0x0100;
  const bool ok = query && query(x11->display(), kUseCoreKeyboard, &state) == 0;
  // Balances the one successful dlopen above. It has to follow the call through query, since the
  // function belongs to the library.
  dlclose(library);
  if (!ok) return std::nullopt;
  // Bit 0 is read as Caps Lock and bit 1 as Num Lock, in the order the callers unpack the pair: a
  // state of 2 gives {false, true}, a state of 3 gives both on.
  return std::pair<bool, bool>{(state & 1) != 0, (state & 2) != 0};
#else
  // With no value refreshLockKeys keeps the states that eventFilter follows from the key presses.
  return std::nullopt;
#endif
}

}  // namespace

// ---- NotificationButton

NotificationButton::NotificationButton(const QString& name, const QIcon& icon, const QString& toolTip,
                                       const QColor& backColor, QWidget* parent)
    : QToolButton(parent) {
  setObjectName(name);
  setIcon(icon);
  setIconSize(QSize(28, 28));
  setToolTip(toolTip);
  setAutoRaise(false);
  setBackColor(backColor);
}

// A style sheet is replaced as a whole, so border, radius and padding are repeated with every new
// colour; left out, they would vanish at the first blink. The colour is written as #rrggbb, so
// vbColor(0x8080FF) gives #ff8080.
void NotificationButton::setBackColor(const QColor& color) {
  backColor_ = color;
  setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid #606060; border-radius: 3px; "
                               "padding: 3px; }")
                    .arg(color.name()));
}

// ---- construction

mdiDRMenu::mdiDRMenu(StationContext& context, QWidget* parent) : QMainWindow(parent), context_(context) {
  setObjectName("mdiDRMenu");
  setWindowTitle("Rureve Orvane - Delivery Room");
  resize(1100, 760);
  // On a smaller screen the window opens within it.
  ui::fitToScreen(*this);

  // LoadBackgroundPicture casts this pointer back to BackgroundArea without a check, so the area
  // must stay of that class.
  MdiArea = new BackgroundArea(this);
  ui::keepFocusAcrossSwitches(*MdiArea);
  MdiArea->setObjectName("MdiArea");
  // Closing a window brings back the one used before it; a window larger than
  // the area scrolls.
  MdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(MdiArea);
  // The context carries both pointers to the other windows of the station; the destructor takes
  // them out again.
  context_.MdiArea = MdiArea;
  context_.MainWindow = this;

  // Every timer is off until start-up or a poll switches it on.
  const std::pair<QTimer*, std::pair<const char*, int>> timers[] = {
      {&Timer1, {"Timer1", 1000}},       {&tmrChkDischarge, {"tmrChkDischarge", 30000}},
      {&tmrLabor, {"tmrLabor", 5000}},   {&tmrComm, {"tmrComm", 5000}},
      {&tmrButton, {"tmrButton", 50}},   {&tmrNotice, {"tmrNotice", 15000}},
      {&tmrMerlin, {"tmrMerlin", 15000}}};
  // Names and intervals are set from the table in one place; the intervals are in milliseconds.
  // Nothing is started here, because the polls need the connection that the login brings.
  for (const auto& [timer, setup] : timers) {
    timer->setObjectName(setup.first);
    timer->setInterval(setup.second);
  }
  connectGuarded(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connectGuarded(&tmrChkDischarge, &QTimer::timeout, this, [this] { tmrChkDischarge_Timer(); });
  connectGuarded(&tmrLabor, &QTimer::timeout, this, [this] { tmrLabor_Timer(); });
  connectGuarded(&tmrComm, &QTimer::timeout, this, [this] { tmrComm_Timer(); });
  connectGuarded(&tmrButton, &QTimer::timeout, this, [this] { tmrButton_Timer(); });
  connectGuarded(&tmrNotice, &QTimer::timeout, this, [this] { tmrNotice_Timer(); });
  connectGuarded(&tmrMerlin, &QTimer::timeout, this, [this] { tmrMerlin_Timer(); });
  connectGuarded(
      &Agent1, &agent::Agent::DblClick, this,
      [this](const QString& id, int button, int shift, int x, int y) { Agent1_DblClick(id, button, shift, x, y); });
  // The assistant stands over the station's window, wherever it is and however large.
  Agent1.setHome(this);

  // The menu bar is filled before the access-key and Escape helpers are attached to it, and the
  // toolbar and status bar exist before the clock and the event filter below use their labels.
  buildMenus();
  // Alt and a letter goes to the window in front first, the menu bar only when
  // none of that window's controls answers the letter.
  ui::ChildFirstAccessKeys::install(*menuBar(), *MdiArea);
  ui::escapeFromMenuGivesKeysBack(*menuBar());
  buildToolbar();
  buildStatusBar();

  // What the features' windows tell the station.
  StationEvents& events = Windows(context_).events();
  connectGuarded(&events, &StationEvents::chargeSlipMoved, this, [this] { RefreshNextChargeSlip(); });
  // Only the three items that need a picked patient go off here. Delivery list and clinical
  // operations, which setPatientMenus switches as well, keep their state.
  connect(&events, &StationEvents::patientPickSetAside, this, [this] {
    for (QAction* item : {mnuInfo, mnuLedger, mnuRS}) item->setEnabled(false);
  });

  // The clock runs from construction on, before any login, so it must not touch the database. It
  // also rereads the lock keys each second, which picks up a change made while another program had
  // the keyboard.
  clock_.setInterval(1000);
  connect(&clock_, &QTimer::timeout, this, [this] {
    refreshClock();
    refreshLockKeys();
  });
  clock_.start();
  // Fills the panels at once instead of leaving them blank for the first second.
  refreshClock();
  refreshLockKeys();
  // Installed on the application, the filter sees the events of all its objects, which lets it
  // follow the lock keys in whichever window they are pressed. It comes last because it writes to
  // the status panels.
  qApp->installEventFilter(this);
}

// The filter is removed while the object is still whole. The context's pointers are cleared only
// if they still point here, so another main window that has put itself there is left alone.
mdiDRMenu::~mdiDRMenu() {
  qApp->removeEventFilter(this);
  if (context_.MainWindow == this) context_.MainWindow = nullptr;
  if (context_.MdiArea == MdiArea) context_.MdiArea = nullptr;
}

// Each helper stores the new action in its member and gives it an object name. That name is more
// than a label: reports and features are looked up by it when chosen, so changing one breaks its
// link to the handler.
void mdiDRMenu::buildMenus() {
  QMenuBar* bar = menuBar();
  auto name = [](QAction* action, const char* objectName) {
    action->setObjectName(objectName);
    return action;
  };
  // The parent may be the menu bar or another menu. The member receives the menu's own action, so
  // hiding or disabling that member does the same to the whole submenu.
  auto submenu = [&](auto* parent, QAction*& action, const char* objectName, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(objectName) + "Menu");
    action = name(menu->menuAction(), objectName);
    return menu;
  };
  // For items with a handler in this class. A null handler leaves the item unconnected, as with
  // the stock card.
  auto item = [&](auto* parent, QAction*& action, const char* objectName, const QString& caption,
                  void (mdiDRMenu::*handler)()) {
    action = name(parent->addAction(caption), objectName);
    if (handler) connectGuarded(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
  };
  // The lambda captures a copy of the pointer, because the parameter is a reference and the lambda
  // outlives this call. The report is identified by the item's object name when it is triggered.
  auto report = [&](QMenu* parent, QAction*& action, const char* objectName, const QString& caption) {
    action = name(parent->addAction(caption), objectName);
    QAction* item = action;
    connectGuarded(action, &QAction::triggered, this, [this, item] { showReportPlaceholder(item); });
    return action;
  };
  // An item of a feature: the feature's handler runs it.
  auto feature = [&](auto* parent, QAction*& action, const char* objectName, const QString& caption) {
    action = name(parent->addAction(caption), objectName);
    QAction* item = action;
    connectGuarded(action, &QAction::triggered, this,
                   [this, item] { runMenuItem(item->objectName(), plainCaption(item)); });
    return action;
  };

  QMenu* file = submenu(bar, mnuFile, "mnuFile", "&File");
  item(file, mnuOpen, "mnuOpen", "&Patient List", &mdiDRMenu::mnuOpen_Click);
  // Items that depend on the site or a parameter start hidden; applySwitches shows them once the
  // settings have been read.
  feature(file, mnuMarkUp, "mnuMarkUp", "Mark Up Settings")->setVisible(false);
  feature(file, mnuChargeSlip, "mnuChargeSlip", "Charge Slip Setting");
  item(file, mnuUserLogs, "mnuUserLogs", "User Logs", &mdiDRMenu::mnuUserLogs_Click);
  item(file, mnuUser, "mnuUser", "User Settings", &mdiDRMenu::mnuUser_Click);

  QMenu* reports = submenu(bar, mnuReports, "mnuReports", "R&eports");
  report(reports, mnuEquipment, "mnuEquipment", "Equipment Charges (EQ)");
  report(reports, mnuDetailed, "mnuDetailed", "Income Report (Detailed)");
  report(reports, mnuSummary, "mnuSummary", "Income Report (Summary)");
  // Stays disabled until a patient is picked and setPatientMenus(true) runs.
  report(reports, mnuLedger, "mnuLedger", "Patient's Ledger")->setEnabled(false);
  report(reports, mnuAudit, "mnuAudit", "Audit Report")->setVisible(false);
  QMenu* census = submenu(reports, mnuDRCensus, "mnuDRCensus", "Census Report");
  QMenu* censusHMO = submenu(census, mnuCensusHMO, "mnuCensusHMO", "HMO Patients");
  report(censusHMO, mnuCensusDetailed, "mnuCensusDetailed", "Detailed");
  report(censusHMO, mnuCensusSummary, "mnuCensusSummary", "Summary");
  QMenu* censusAll = submenu(census, mnuCensusAll, "mnuCensusAll", "All Patients");
  report(censusAll, mnuCenssusAllDetailed, "mnuCenssusAllDetailed", "Detailed");
  report(censusAll, mnuCensusAllSummary, "mnuCensusAllSummary", "Summary");
  item(reports, mnuStock, "mnuStock", "DR Stock Card", nullptr);
  mnuStock->setVisible(false);
  mnuStock->setEnabled(false);
  QMenu* deliver = submenu(reports, mnuDeliver, "mnuDeliver", "Delivery Logbook");
  QMenu* daily = submenu(deliver, mnuDeliveryDaily, "mnuDeliveryDaily", "Daily Report");
  report(daily, mnuCaesarean, "mnuCaesarean", "Caesarean Section");
  report(daily, mnuNormal, "mnuNormal", "Normal Delivery");
  report(reports, mnuMonthly, "mnuMonthly", "Monthly Report");
  QMenu* micu = submenu(reports, mnuMICU, "mnuMICU", "MICU Reports");
  mnuMICU->setVisible(false);
  report(micu, mnuMICUMonthly, "mnuMICUMonthly", "Monthly Reports");
  feature(reports, mnuPHCS, "mnuPHCS", "DR Stock Monitoring");
  report(reports, mnuProcedureSupplies, "mnuProcedureSupplies", "List of Procedures and Supplies/Drugs");
  report(reports, mnuPriceList, "mnuPriceList", "Price List")->setVisible(false);

  QMenu* inquiry = submenu(bar, mnuInquiry, "mnuInquiry", "&Inquiry");
  report(inquiry, mnuAssessOB, "mnuAssessOB", "Admission Assessment for OB")->setVisible(false);
  item(inquiry, mnuCF4, "mnuCF4", "CF4 (Philhealth)", &mdiDRMenu::mnuCF4_Click);
  feature(inquiry, mnuLabor, "mnuLabor", "Labor Data Entry")->setVisible(false);
  report(inquiry, mnuMonitoringSheet, "mnuMonitoringSheet", "Labor Monitoring Sheet")->setVisible(false);
  report(inquiry, mnuLabChemistry, "mnuLabChemistry", "Laboratory Chemistry Result")->setVisible(false);
  report(inquiry, mnuLabHematology, "mnuLabHematology", "Laboratory Hematology Result")->setVisible(false);
  report(inquiry, mnuLabImmunoSerology, "mnuLabImmunoSerology", "Laboratory Immuno/Serology Result")->setVisible(false);
  report(inquiry, mnuLabMicrobiology, "mnuLabMicrobiology", "Laboratory Microbiology Result")->setVisible(false);
  report(inquiry, mnuLabMicroscopic, "mnuLabMicroscopic", "Laboratory Microscopic Result")->setVisible(false);
  report(inquiry, mnuRiskFactor, "mnuRiskFactor", "Maternal Risk Factor Checklist")->setVisible(false);
  item(inquiry, mnuInfo, "mnuInfo", "Personal Info", &mdiDRMenu::mnuInfo_Click)->setEnabled(false);
  feature(inquiry, mnuReprintLab, "mnuReprintLab", "Reprint Laboratory Request Forms")->setVisible(false);
  report(inquiry, mnuRS, "mnuRS", "Request Status")->setEnabled(false);

  // Features placed directly on the bar have no submenu: a click on the title runs the handler.
  feature(bar, mnuRUpdate, "mnuRUpdate", "&Receivable Update");
  feature(bar, mnuAssessmentEntry, "mnuAssessmentEntry", "&Assessment Entry");
  feature(bar, mnuDeliveryList, "mnuDeliveryList", "&Delivery List Entry");
  feature(bar, mnuClinical, "mnuClinical", "&Clinical Operations");
  mnuClinical->setVisible(false);
  mnuClinical->setEnabled(false);

  QMenu* window = submenu(bar, mnuWindow, "mnuWindow", "&Window");
  // Marks where the list of open windows begins. fillWindowMenu removes everything after it, so
  // fixed items belong above this separator.
  mnuWindowBar0 = name(window->addSeparator(), "mnuWindowBar0");
  // The list is rebuilt each time the menu opens, so windows need not report when they open, close
  // or change their title.
  connect(window, &QMenu::aboutToShow, this, &mdiDRMenu::fillWindowMenu);

  item(bar, mnuListDischargeNotice, "mnuListDischargeNotice", "&List Dcr. Notices",
       &mdiDRMenu::mnuListDischargeNotice_Click);
  QMenu* exit = submenu(bar, mnuExit, "mnuExit", "&Exit");
  item(exit, mnuExitApps, "mnuExitApps", "Exit Application", &mdiDRMenu::mnuExitApps_Click);
}

void mdiDRMenu::fillWindowMenu() {
  QMenu* window = mnuWindow->menu<QMenu*>();
  const QList<QAction*> actions = window->actions();
  // Works on a copy of the action list, so removing entries does not shift the index. Deletion is
  // deferred to the event loop, so an action still handling its own signal is not destroyed under
  // it.
  for (qsizetype i = actions.indexOf(mnuWindowBar0) + 1; i < actions.size(); ++i) {
    window->removeAction(actions[i]);
    actions[i]->deleteLater();
  }
  int number = 0;
  for (QMdiSubWindow* sub : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
    // The number serves as access key: the first entry reads "&1 ..." and the second "&2 ...".
    // From the tenth on, the key is again the digit 1, since only the character after the
    // ampersand counts. The title is inserted last, so a percent sign in it is not taken for a
    // placeholder.
    QAction* entry = window->addAction(QStringLiteral("&%1 %2").arg(++number).arg(sub->windowTitle()));
    entry->setCheckable(true);
    entry->setChecked(sub == MdiArea->activeSubWindow());
    connect(entry, &QAction::triggered, MdiArea, [this, sub] { MdiArea->setActiveSubWindow(sub); });
  }
}

// Each button's key is both its object name and the value handed to the click handler, which
// compares it as text; a renamed key must change in both places.
void mdiDRMenu::buildToolbar() {
  Toolbar1 = addToolBar("Toolbar1");
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setMovable(false);
  Toolbar1->setIconSize(QSize(28, 28));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

  auto button = [&](const QString& caption, const QString& key, const QString& toolTip, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(Toolbar1);
    b->setObjectName(key);
    b->setText(caption);
    b->setToolTip(toolTip);
    b->setIcon(style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->addWidget(b);
    connectGuarded(b, &QToolButton::clicked, this, [this, key] { Toolbar1_ButtonClick(key); });
    return b;
  };
  auto dropDown = [&](QToolButton* b, const QList<std::pair<QString, QString>>& items) {
    auto* menu = new QMenu(b);
    for (const auto& [caption, key] : items) {
      QAction* a = menu->addAction(caption);
      a->setObjectName(key);
      // The key is copied into the lambda. The loop's binding refers to an entry of the caller's
      // list, which is gone by the time the item is clicked.
      connectGuarded(a, &QAction::triggered, this, [this, key = key] { Toolbar1_ButtonMenuClick(key); });
    }
    b->setMenu(menu);
    // Face and arrow act separately in this mode: the face reports to Toolbar1_ButtonClick, an
    // item under the arrow to Toolbar1_ButtonMenuClick.
    b->setPopupMode(QToolButton::MenuButtonPopup);
  };

  button("Patient List", "Open", "Patient List", QStyle::SP_FileDialogDetailedView);
  dropDown(button("View Reports", "Report", "Reports", QStyle::SP_FileDialogContentsView),
           {{"Audit Report", "Audit"},
            {"Monthly Report", "Month"},
            {"Diet List", "Diet"},
            {"Census Report", "Census"},
            {"Discharges For the Day", "Discharge"}});
  dropDown(button("Exit Application", "Exit", "Exit Application", QStyle::SP_DialogCloseButton),
           {{"Exit Application", "Exit"}});
  button("Build DR Packages", "Build", "Build DR Packages", QStyle::SP_FileDialogNewFolder);
  Toolbar1->addSeparator();

  cmdCommunication =
      new NotificationButton("cmdCommunication", style()->standardIcon(QStyle::SP_FileDialogInfoView),
                             "There are available verified result(s) for printing! Click to view the results....",
                             vbColor(0x004040), Toolbar1);
  cmdLabor =
      new NotificationButton("cmdLabor", style()->standardIcon(QStyle::SP_MessageBoxWarning),
                             "There are mother(s) in labor! Click to view the list....", vbColor(0x8080FF), Toolbar1);
  cmdDischarge =
      new NotificationButton("cmdDischarge", style()->standardIcon(QStyle::SP_ArrowRight),
                             "There are available Patient(s) ready to be Discharge!", vbColor(0x000080), Toolbar1);
  // A widget in a toolbar is shown and hidden through the action addWidget returns, not through
  // the widget itself. IsShown and setShown look up that same action.
  for (NotificationButton* b : {cmdCommunication, cmdLabor, cmdDischarge}) {
    Toolbar1->addWidget(b)->setVisible(false);
  }
  connectGuarded(cmdCommunication, &QToolButton::clicked, this, [this] { cmdCommunication_Click(); });
  connectGuarded(cmdLabor, &QToolButton::clicked, this, [this] { cmdLabor_Click(); });
  connectGuarded(cmdDischarge, &QToolButton::clicked, this, [this] { cmdDischarge_Click(); });

  // The next-charge-slip box keeps to the right end of the toolbar.
  auto* spacer = new QWidget(Toolbar1);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  Toolbar1->addWidget(spacer);
  Picture2 = new QWidget(Toolbar1);
  Picture2->setObjectName("Picture2");
  auto* box = new QHBoxLayout(Picture2);
  box->setContentsMargins(8, 0, 8, 0);
  for (int i = 0; i < 2; ++i) {
    lblCS[i] = new QLabel(Picture2);
    lblCS[i]->setObjectName(QStringLiteral("lblCS(%1)").arg(i));
    box->addWidget(lblCS[i]);
  }
  lblCS[0]->setText("Next Charge Slip #");
  QFont big = lblCS[1]->font();
  big.setBold(true);
  // Scales whatever size the desktop's font has: 9 points become 12.6.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  lblCS[1]->setFont(big);
  lblCS[1]->setStyleSheet("color: #800000;");
  Toolbar1->addWidget(Picture2);
}

void mdiDRMenu::buildStatusBar() {
  StbEr = statusBar();
  StbEr->setObjectName("StbEr");
  const char* texts[] = {"USER'S INITIAL ", "", "", "CAPS", "NUM", "", "", "Server Name"};
  // The array counts from 0, while the object names, like the calls of Panels(), count from 1.
  // Index 2 is therefore Panels(3), the employee's name, and index 7 is Panels(8), the server.
  for (int i = 0; i < 8; ++i) {
    auto* panel = new QLabel(texts[i], StbEr);
    panel->setObjectName(QStringLiteral("Panels(%1)").arg(i + 1));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(4, 0, 4, 0);
    panels_[i] = panel;
    // The name and the server take the room that is left.
    StbEr->addWidget(panel, i == 2 || i == 7 ? 1 : 0);
  }
}

// ---- start-up

mdiDRMenu::StartUp mdiDRMenu::Form_Load() {
  // Used where start-up gives up in good order: Form_Unload takes back what was done so far, and
  // the result tells the caller that this has happened.
  auto stop = [this] {
    Form_Unload();
    return StartUp::Stopped;
  };
  auto warn = [this](const QString& text) {
    ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Critical, "Warning", this);
  };

  try {
    // Nothing is written into a data folder another account could change.
    if (const QString refusal = diag::dataFolderRefusal(); !refusal.isEmpty()) {
      // Comes before the lock file, which is the first thing start-up puts into that folder.
      warn(refusal);
      return stop();
    }
    // 1. One station program per user at a time.
    instanceLock_ = std::make_unique<QLockFile>(diag::dataFolder() + "/DeliveryRoom.lock");
    // The lock is a member, so it is held for as long as the station runs; Form_Unload gives it
    // up.
    if (const std::optional<QString> refusal = components::LockSingleInstance(*instanceLock_)) {
      // Dropped before the message, so nothing is left to hold or release while the box is open.
      instanceLock_.reset();
      warn(*refusal);
      return stop();
    }

    // 2.
    context_.Hospital.isAllowEditAmount = false;
    // Stays false until the login has succeeded. A start that stops earlier then skips the
    // Class_Terminate calls in releaseSharedObjects.
    context_.ClassesCreated = false;

    // 3. The login component logs the user in.
    context_.CurrentUser =
        context_.Components.CreateComObject<components::CurrentUser>("Orvane_User.clsCurrentuser", "");
    // Department and parent window have to be set before ShowMain, which runs the login with them.
    context_.CurrentUser->PasswordDeptCode = context_.DepartmentCode;
    context_.CurrentUser->hwndParentForm = this;
    // Its outcome is not returned here; step 5 asks Connected() instead.
    context_.CurrentUser->ShowMain();

    // 4.
    if (!LoadAgentCharacter()) {
      warn("There's something wrong with Microsoft Agent Merlin.\r\n\r\nPlease make sure he's not missing.");
      return stop();
    }
    // 5.
    if (!context_.CurrentUser->Connected()) {
      warn("Connection failed. Please check if you are connected to the network.");
      ReleaseGlobalObjects();
      return stop();
    }
    // 6.
    if (!LoadBackgroundPicture()) {
      warn("The file 'Main Menu1.jpg' is missing.\r\n\r\nPlease notify your IT administrator.");
      return stop();
    }
  } catch (const components::CreationFailed&) {
    // Ended, unlike Stopped, is returned without a message and without Form_Unload having run, so
    // the caller can tell the two apart.
    return StartUp::Ended;
  }

  try {
    // No window of the station is shown yet to tell a wait over, until the first timer runs.
    std::optional<ui::StartUpWaits> starting(std::in_place);
    // 7.
    context_.ViewerPrintEnabled = true;
    // Set before CreateGlobalObjects runs. If creation fails halfway, the shut-down may therefore
    // meet classes that are still null, which is why it tests each one before terminating it.
    context_.ClassesCreated = true;
    context_.StationCode = "DR";
    context_.StationName = "Delivery Room";

    // 8.
    GetServerDate(context_);
    // Must come before applySwitches and CreateGlobalObjects, which read the site's name, the
    // feature flags and the MTS server from these settings.
    LoadHospitalInfo(context_);

    // 9. Status bar.
    components::CurrentUser& user = *context_.CurrentUser;
    Panels(2)->setText(user.Initial());
    Panels(3)->setText(user.EmployeeName());
    // The difference is stored once and added to the local clock from then on, so the server is
    // not asked every second. With the station at 08:00:00 and the server at 08:05:00 it is 300,
    // and at 08:10:00 local time the panel shows 08:15.
    serverOffsetSecs_ = db::wallClockNow().secsTo(context_.ServerDate);
    refreshClock();
    const SystemParameters& parameters = context_.Parameters;
    QString server = user.ServerName();
    // When the address is to stay hidden, the server is named by its role. The live server is
    // compared first, and a name that matches neither is shown as unknown instead of being
    // revealed.
    if (parameters.HideServerIP()) {
      server = user.ServerName() == parameters.LiveServer()   ? QStringLiteral("LIVE SERVER")
               : user.ServerName() == parameters.TestServer() ? QStringLiteral("TEST SERVER")
                                                              : QStringLiteral("UNKNOWN SERVER");
    }
    // Appends to the text buildStatusBar gave the panel, for example "Server Name : LIVE SERVER".
    // Running it twice would append twice.
    Panels(8)->setText(Panels(8)->text() + " : " + server);

    // 10. Every result is read whole on the client, so only the time-out needs setting.
    context_.connection().setCommandTimeout(120);

    // 11.
    setWindowTitle(QStringLiteral("Rureve Orvane - Delivery Room ") + STATION_VERSION_TEXT);

    // 12.
    WriteStationLog(context_, user.EmployeeCode(), QStringLiteral("Log In: Version: ") + STATION_VERSION_TEXT,
                    user.EmployeeCode(), context_.StationCode);
    // Ended by hand ahead of the switches, which may start the first polls. The optional makes
    // this possible in the middle of the block, and an exception before this point ends it as
    // well.
    starting.reset();

    // 13.
    applySwitches(1, 6);
    // 14.
    CreateGlobalObjects();
    // 15.
    Timer1.start();
    // 16.
    applySwitches(7, 12);
  } catch (const components::CreationFailed&) {
    return StartUp::Ended;
  } catch (const std::exception& e) {
    // A failure here would leave a half-started station: report it and close.
    ShowUnexpectedError(ErrorDescription(e), this);
    // Unlike a failed creation, this goes through Form_Unload, so timers already started are
    // stopped and the shared objects are released.
    return stop();
  }
  return StartUp::Running;
}

bool mdiDRMenu::LoadAgentCharacter() {
  return Agent1.Load(kAgentID, QDir(context_.ProgramFolder).filePath("merlin.acs"));
}

bool mdiDRMenu::LoadBackgroundPicture() {
  const QImage picture(QDir(context_.ProgramFolder).filePath("Main Menu1.jpg"));
  // The image is null both when the file is missing and when it cannot be read as a picture.
  if (picture.isNull()) return false;
  static_cast<BackgroundArea*>(MdiArea)->setPicture(picture);
  return true;
}

// Carries out the rows firstRow to lastRow, both included. Form_Load calls it twice: rows 1 to 6
// before the shared objects exist, rows 7 to 12 after. A new row that relies on those objects
// belongs in the second group, and the last bound in Form_Load must grow with it.
void mdiDRMenu::applySwitches(int firstRow, int lastRow) {
  const HospitalSettings& hospital = context_.Hospital;
  const SystemParameters& parameters = context_.Parameters;
  const QString& site = hospital.ClientName;
  for (int row = firstRow; row <= lastRow; ++row) {
    switch (row) {
      case 1:
        // At other sites neither the results poll nor, from here, the blinking is started.
        if (site == "WKL") {
          tmrComm.start();
          tmrButton.start();
        }
        break;
      case 2: mnuMICU->setVisible(site == "TOBUN"); break;
      case 3:
        // The items are only switched on, never off, because buildMenus created them hidden.
        if (site == "FELSA")
          for (QAction* item : {mnuRiskFactor, mnuMonitoringSheet, mnuAssessOB, mnuLabChemistry, mnuLabHematology,
                                mnuLabMicrobiology, mnuLabMicroscopic, mnuLabImmunoSerology})
            item->setVisible(true);
        break;
      case 4:
        if (site == "MIRDEN") {
          mnuStock->setVisible(true);
          mnuDeliver->setVisible(true);
        }
        break;
      case 5:
        // One parameter governs both items: when it is false both appear, including the price list
        // that buildMenus created hidden.
        mnuPriceList->setVisible(!parameters.HideProcedureSuppliesRpt());
        mnuProcedureSupplies->setVisible(!parameters.HideProcedureSuppliesRpt());
        break;
      case 6: mnuReprintLab->setVisible(parameters.ShowReprintLab()); break;
      case 7:
        // The timer and the menu item go together: without the setting the labor button is never
        // polled for and the data entry stays hidden.
        if (hospital.EnableMotherLabor) {
          tmrLabor.start();
          mnuLabor->setVisible(true);
        }
        break;
      case 8: mnuDeliveryList->setEnabled(true); break;
      case 9: mnuClinical->setVisible(parameters.EnableChartEntry()); break;
      case 10: mnuCF4->setVisible(parameters.ShowCF4()); break;
      case 11:
        if (hospital.IsAllowNurseToDischarge) {
          tmrChkDischarge.start();
          // Asks at once, so the button does not wait for the first 30-second interval to pass.
          tmrChkDischarge_Timer();
        } else {
          tmrChkDischarge.stop();
        }
        break;
      case 12: mnuMarkUp->setVisible(parameters.UseNewDRMarkUp()); break;
    }
  }
}

// Creates all the objects first and connects them afterwards. It needs the login for the
// connection and the hospital's settings for the MTS server and the choice of drug list.
void mdiDRMenu::CreateGlobalObjects() {
  StationContext& c = context_;
  components::ComponentFactory& factory = c.Components;
  const QString& mts = c.Hospital.MTSServerName;
  using namespace components;

  // The setting decides which class stands behind DrugList. ItemPickList below is created from the
  // plain drug list in either case, so the two may be of different classes.
  c.DrugList =
      factory.CreateComObject<DrugList>(c.Hospital.Bygeneric ? "Welkit.clsListGeneric" : "Tannor.clsListDrugs", "");
  c.PatientSearch = factory.CreateComObject<PatientSearch>("Pendrix.clsPatientSearch", "");
  c.DrugLookup = factory.CreateComObject<DrugLookup>("Brisq.clsDrug", "");
  c.ItemPickList = factory.CreateComObject<DrugList>("Tannor.clsListDrugs", "");
  c.LabViewer = factory.CreateComObject<LabViewer>("Quorbel.Labresultviewer", "");
  ConnectLabViewer(c);
  c.KeyFilter = factory.CreateComObject<KeyPress>("Yaxil.KeyPress", "");
  c.CodeSearch = factory.CreateComObject<CodeSearch>("Vintessa.clsCodeSearch", "");
  c.KeyFilter2 = factory.CreateComObject<KeyPress>("Yaxil.KeyPress", "");
  c.ICDSearch = factory.CreateComObject<ICDSearch>("Lomarq.ICDCodeSearch", "");
  // The four nurse classes are created with the MTS server's name. They are also the ones
  // releaseSharedObjects terminates explicitly before releasing them.
  c.NurseRequest = factory.CreateComObject<NurseRequest>("Sednavo.clsRequest", mts);
  c.NurseResults = factory.CreateComObject<NurseResults>("Sednavo.clsResults", mts);
  c.NurseConfinementResults = factory.CreateComObject<NurseConfinementResults>("Sednavo.clsConfinementResults", mts);
  c.NurseConfinement = factory.CreateComObject<NurseConfinement>("Sednavo.clsConfinement", mts);
  c.RVSLookup = factory.CreateComObject<RVSList>("RVSOrvane.RVS", "");
  c.ChargeSlipPicker = factory.CreateComObject<ChargeSlipPicker>("Ombrel.clsChargeSlip", "");
  c.IssuedMedicines = factory.CreateComObject<IssuedMedicines>("Crayle.clsIssuedMedicines", "");
  c.PatientInfo = factory.CreateComObject<PatientInfo>("Dunmor.Patient", "");

  db::Connection& connection = c.connection();
  // 1.
  c.ICDSearch->ActiveConnection = &connection;
  // 2.
  c.CodeSearch->MTS_Server = mts;
  c.CodeSearch->SearchMode = true;
  c.CodeSearch->Initialize_Classes();
  c.CodeSearch->Connection = &connection;
  c.CodeSearch->CompanyName = c.Hospital.Company;
  // 3.
  if (c.Parameters.ShowCF4()) c.CF4Entry = c.CurrentUser->ORVANEClasses().clsCF4();
  // 4. The chain stops quietly at the first call that does not answer True.
  [&] {
    // The lambda lets a failed step leave just the chain: its return skips the remaining
    // connections, while step 5 below still runs. If PatientInfo declines, for instance,
    // IssuedMedicines, ChargeSlipPicker and ItemPickList exist but are not connected.
    const auto cs = [&] { return connection.connectionString(); };
    if (!c.PatientSearch->InitConnection(connection, mts)) return;
    if (!c.DrugLookup->InitConnect(cs(), connection)) return;
    c.DrugLookup->Drug.StationID = c.StationCode;
    if (!c.DrugList->InitConnection(cs(), connection)) return;
    if (!c.PatientInfo->InitConnect(cs(), connection)) return;
    if (!c.IssuedMedicines->InitConnection(cs(), connection)) return;
    if (!c.ChargeSlipPicker->InitConnection(cs(), connection)) return;
    // The charge windows' pick list needs its connection whatever list the drug list is.
    if (!c.ItemPickList->InitConnection(cs(), connection)) return;
    c.ItemPickList->DrugsORCSR = false;
  }();
  // 5.
  c.CurrentUser->ORVANEClasses().UseClasses = true;
  // Comes after UseClasses has been set, and runs whether or not the chain above got to its end.
  c.CurrentUser->ORVANEClasses().InitWithDB();
}

// ---- shut-down

void mdiDRMenu::releaseSharedObjects(bool atShutDown) {
  StationContext& c = context_;
  components::ComponentFactory& f = c.Components;
  // Only a station that got past the login has these classes to terminate.
  if (c.ClassesCreated) {
    auto terminate = [&f](auto& object, const QString& global) {
      // An object can be null although ClassesCreated is set, because the flag goes up before
      // creation. Class_Terminate has to run before the release, while the object is still there
      // to be called.
      if (object) object->Class_Terminate();
      f.Release(object, global);
    };
    terminate(c.NurseResults, "NurseResults");
    terminate(c.NurseRequest, "NurseRequest");
    terminate(c.NurseConfinement, "NurseConfinement");
    terminate(c.NurseConfinementResults, "NurseConfinementResults");
  }
  f.Release(c.PatientSearch, "PatientSearch");
  f.Release(c.DrugLookup, "DrugLookup");
  f.Release(c.DrugList, "DrugList");
  f.Release(c.ItemPickList, "ItemPickList");
  f.Release(c.KeyFilter2, "KeyFilter2");
  f.Release(c.KeyFilter, "KeyFilter");
  // From here on nothing may reach the database through the logged-in user. Timers are therefore
  // stopped earlier, and activation is suppressed when the windows close later.
  f.Release(c.CurrentUser, "CurrentUser");
  f.Release(c.CodeSearch, "CodeSearch");
  f.Release(c.LabViewer, "LabViewer");
  c.LabTabularFormat.reset();
  // The path of a failed connection ends here; the last three objects are released only by
  // Form_Unload.
  if (!atShutDown) return;
  f.Release(c.PatientInfo, "PatientInfo");
  f.Release(c.IssuedMedicines, "IssuedMedicines");
  f.Release(c.ChargeSlipPicker, "ChargeSlipPicker");
}

// Used when the login ended without a connection. Form_Load runs Form_Unload right after it, which
// goes over the same objects once more.
void mdiDRMenu::ReleaseGlobalObjects() {
  releaseSharedObjects(false);
  UnloadAllForms();
}

void mdiDRMenu::Form_Unload() {
  // Reached both from a start-up that stops and from closeEvent, so a second call must do nothing.
  if (unloaded_) return;
  // Set before anything is released: closing windows can activate this one, and changeEvent and
  // showEvent look at the flag before they would query the charge slip number.
  unloaded_ = true;
  // The timers go first, because their handlers use the connection and the assistant released
  // below.
  for (QTimer* timer : {&Timer1, &tmrChkDischarge, &tmrLabor, &tmrComm, &tmrButton, &tmrNotice, &tmrMerlin, &clock_})
    timer->stop();

  // 1. and 2.
  releaseSharedObjects(true);
  // 3.
  if (context_.Parameters.ShowCF4()) context_.Components.Release(context_.CF4Entry, "CF4Entry");
  // 4.
  Agent1.Unload("Merlin");
  // 5.
  UnloadAllForms();
  // Given up last, so a second station of this user cannot start while this one is still closing
  // its windows.
  instanceLock_.reset();
}

void mdiDRMenu::UnloadAllForms() {
  // At the exit no window beneath a closing one is brought forward: its activation
  // would read the database through the user the shut-down has released.
  const QSignalBlocker noActivation(MdiArea);
  // The newest first; a window that fails to close does not keep the others open.
  QList<QMdiSubWindow*> children = MdiArea->subWindowList(QMdiArea::CreationOrder);
  // Walks a list taken beforehand, since closing a window changes the area's own list.
  for (qsizetype i = children.size() - 1; i >= 0; --i) {
    try {
      children[i]->close();
    } catch (const std::exception& e) {
      diag::log("UnloadAllForms", ErrorDescription(e));
    }
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Covers windows outside the MDI area, such as open dialogs; the area's children were dealt
    // with above.
    if (!closesAtExit(*window)) continue;
    try {
      window->close();
    } catch (const std::exception& e) {
      diag::log("UnloadAllForms", ErrorDescription(e));
    }
  }
}

bool mdiDRMenu::closesAtExit(const QWidget& window) const {
  // The main window is left out because closing it is what leads here; including it would start
  // its closeEvent again.
  if (&window == this || !window.isVisible() || qobject_cast<const QMenu*>(&window)) return false;
  // Leaves out the other kinds of top-level widget, such as tool tips and pop-ups, which have
  // nothing to ask the user.
  return window.windowType() == Qt::Window || window.windowType() == Qt::Dialog;
}

bool mdiDRMenu::everyWindowMayClose() {
  // Gathers the same windows in the same order as UnloadAllForms closes them: children from the
  // newest to the oldest, then the separate windows. A change to one of the two methods must be
  // made in the other.
  QList<QWidget*> windows;
  const QList<QMdiSubWindow*> children = MdiArea->subWindowList(QMdiArea::CreationOrder);
  for (auto child = children.rbegin(); child != children.rend(); ++child) windows << *child;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (closesAtExit(*window)) windows << window;
  return ui::mayCloseAll(windows);
}

// Exit, the window's close button and the system's close all end here. Nothing
// is released before every window agreed to close: a window the nurse keeps
// keeps the station running, logged in.
void mdiDRMenu::closeEvent(QCloseEvent* event) {
  // After a Form_Unload that has already run there is nothing left to ask; the window just closes.
  if (!unloaded_ && !everyWindowMayClose()) {
    // An ignored close event keeps the window open, and since Form_Unload has not run, timers,
    // login and lock are untouched.
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
}

// ---- clock and lock keys

void mdiDRMenu::refreshClock() {
  // Adds the stored difference to the local time on each tick, so a change of the station's own
  // clock while it runs also shifts the time displayed.
  const QDateTime now = db::wallClockNow().addSecs(serverOffsetSecs_);
  const QLocale locale;
  Panels(6)->setText(locale.toString(now.time(), QLocale::ShortFormat));
  // Until GetServerDate has filled in the server's date, the time panel already runs but the date
  // panel stays empty.
  if (!context_.ServerDate.isValid()) return;
  Panels(7)->setText(locale.toString(now.date(), QLocale::LongFormat));
}

void mdiDRMenu::refreshLockKeys() {
  // A reading from the keyboard replaces the followed states; without one they stay as they are.
  if (const auto lights = keyboardLights()) {
    capsLock_ = lights->first;
    numLock_ = lights->second;
  }
  // An enabled label stands for a lock that is on; a disabled one is drawn greyed.
  Panels(4)->setEnabled(capsLock_);
  Panels(5)->setEnabled(numLock_);
}

bool mdiDRMenu::eventFilter(QObject* watched, QEvent* event) {
  // Where the keyboard's lights cannot be read, the lock keys are followed as typed.
  // Every key passes through exactly one window of the windowing system, whichever
  // of the station's windows has the focus.
  if (event->type() == QEvent::KeyPress && watched->isWindowType() && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The press flips the remembered state. Where the lights can be read, refreshLockKeys
    // overwrites that guess with the real one; elsewhere the flip is all there is. Auto-repeat is
    // left out above, because a key held down would flip it again and again.
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock) {
      (key == Qt::Key_CapsLock ? capsLock_ : numLock_) ^= true;
      refreshLockKeys();
    }
  }
  // The event is passed on, so the filter only watches and takes no key from a window.
  return QMainWindow::eventFilter(watched, event);
}

// ---- notifications

void mdiDRMenu::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The event comes for losing the activation as well as for gaining it; only the gain refreshes
  // the charge slip number.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !unloaded_) Form_Activate();
}

void mdiDRMenu::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Showing the window activates it, also where no window manager hands out the focus.
  if (!event->spontaneous() && !unloaded_) Form_Activate();
}

void mdiDRMenu::Form_Activate() {
  // Closing the error message activates the window again: a lasting failure is
  // reported once, not in an endless round of boxes.
  if (activateBusy_) return;
  // Restores the flag on every way out, including the early return and an exception from the error
  // box.
  QScopedValueRollback busy(activateBusy_, true);
  try {
    RefreshNextChargeSlip();
    // A success arms the message again. Failure, failure, success, failure therefore gives a box,
    // a log entry, nothing, and a box.
    activateFailed_ = false;
  } catch (const std::exception& e) {
    if (activateFailed_) {
      diag::log("mdiDRMenu.Form_Activate", ErrorDescription(e));
      return;
    }
    activateFailed_ = true;
    ShowUnexpectedError(ErrorDescription(e), this);
  }
}

void mdiDRMenu::RefreshNextChargeSlip() {
  // Read anew at each activation and whenever a window reports that the number moved. If the table
  // has no row, the label keeps its last number.
  const db::Recordset rs = context_.connection().open("Select Chargeslip from STATION..tbDRChargeSlip");
  if (!rs.eof()) lblCS[1]->setText(rs.text("Chargeslip").trimmed());
}

// Asks the toolbar's action and not the button's own isVisible(), which is also false while the
// main window is hidden. The polls need to know whether the button is switched on. A button that
// is not in the toolbar counts as not shown.
bool mdiDRMenu::IsShown(const NotificationButton* button) const {
  for (QAction* action : Toolbar1->actions())
    if (Toolbar1->widgetForAction(action) == button) return action->isVisible();
  return false;
}

void mdiDRMenu::setShown(NotificationButton* button, bool shown) {
  for (QAction* action : Toolbar1->actions())
    if (Toolbar1->widgetForAction(action) == button) action->setVisible(shown);
}

void mdiDRMenu::runPoll(bool& busy, const std::function<void()>& poll) {
  // A tick that arrives while the same poll is still waiting, with the event loop running beneath
  // it, is dropped and not queued. Each poll has its own flag, so one slow poll does not hold back
  // the others.
  if (busy) return;
  // Clears the flag when poll() throws as well; otherwise one failure would silence that poll for
  // the rest of the session.
  QScopedValueRollback guard(busy, true);
  poll();
}

void mdiDRMenu::tmrChkDischarge_Timer() {
  runPoll(dischargePollBusy_, [this] {
    // Not reported: the button and the blinking keep their state.
    try {
      const db::Recordset rs =
          context_.connection().call("STATION..sp_Nurse_Get_Patient_ForDischarge", {context_.StationCode});
      if (!rs.eof()) {
        setShown(cmdDischarge, true);
        tmrButton.start();
      } else {
        setShown(cmdDischarge, false);
      }
    } catch (const std::exception& e) {
      // The button is left as it was, and the timer tries again at its next tick.
      diag::log("mdiDRMenu.tmrChkDischarge", ErrorDescription(e));
    }
  });
}

void mdiDRMenu::tmrComm_Timer() {
  runPoll(resultsPollBusy_, [this] {
    RunGuarded(this, [this] {
      if (anyResultWaiting(context_.connection(), context_.StationCode)) {
        setShown(cmdCommunication, true);
        tmrButton.start();
      } else {
        setShown(cmdCommunication, false);
        // The blink timer serves both buttons, so it may stop only when the labor button is hidden
        // too. tmrLabor_Timer makes the mirrored check.
        if (!IsShown(cmdLabor)) tmrButton.stop();
      }
    });
  });
}

void mdiDRMenu::tmrLabor_Timer() {
  runPoll(laborPollBusy_, [this] {
    RunGuarded(this, [this] {
      // Only the existence of a row matters, hence TOP 1 and a constant instead of columns. The
      // pattern leaves out the numbers that begin with X, and the three values are bound in the
      // order of their question marks.
      const db::Recordset rs = context_.connection().open(
          "SELECT TOP 1 1 FROM STATION..TBMOTHERLABOR WHERE ISNULL(ENDLABOR,?)=? AND ISNULL(PREVIOUS,0)= 0 and "
          "idnum  not like ?",
          {QString(), QString(), QStringLiteral("X%")});
      if (!rs.eof()) {
        setShown(cmdLabor, true);
        tmrButton.start();
      } else {
        setShown(cmdLabor, false);
        // With verified results still waiting, the blinking has to go on for the other button.
        if (!IsShown(cmdCommunication)) tmrButton.stop();
      }
    });
  });
}

void mdiDRMenu::tmrButton_Timer() {
  if (IsShown(cmdCommunication)) cmdCommunication->setBackColor(vbColor(kResultsCycle[BlinkPhase]));
  if (IsShown(cmdLabor)) cmdLabor->setBackColor(vbColor(kLaborCycle[BlinkPhase]));
  // One phase serves both buttons, so they blink in step. A full cycle is 12 ticks of 50 ms, or
  // 600 ms, and phase 11 is followed by 0.
  BlinkPhase = (BlinkPhase + 1) % 12;
}

void mdiDRMenu::tmrNotice_Timer() {
  runPoll(noticePollBusy_, [this] {
    // Stopped for the length of the poll and started again as its last step, so the 15 seconds
    // count from the end of one poll to the start of the next.
    tmrNotice.stop();
    // On a failure the poll stays off until the notice list is opened again.
    RunGuarded(this, [this] {
      const db::Recordset rs = context_.connection().call("STATION..spDR_LoadDischargeNoticeCount");
      // An answer without a row counts as no notices.
      const int count = rs.eof() ? 0 : rs.field("RecCount").toInt();
      if (count > 0) {
        // Stopping and starting around the announcement makes tmrMerlin count its 15 seconds from
        // now, so the reminder does not follow directly on this announcement.
        tmrMerlin.stop();
        AnnounceDischargeNotice();
        tmrMerlin.start();
      } else {
        tmrMerlin.stop();
        // The character may be absent, so each use of it tests the pointer. StopAll comes before
        // Hide to cut off what is still being played or spoken.
        if (agent::Character* merlin = Agent1.Characters(kAgentID)) {
          merlin->StopAll();
          merlin->Hide();
        }
      }
      // Reached only if nothing above threw.
      tmrNotice.start();
    });
  });
}

void mdiDRMenu::tmrMerlin_Timer() { AnnounceDischargeNotice(); }

void mdiDRMenu::AnnounceDischargeNotice() {
  agent::Character* merlin = Agent1.Characters(kAgentID);
  // Without a loaded character there is no announcement, and the notice can still be opened from
  // the menu bar.
  if (!merlin) return;
  merlin->Show();
  merlin->Play("announce");
  merlin->Speak("You have discharge notice.");
}

void mdiDRMenu::Agent1_DblClick(const QString& CharacterID, int, int, int, int) {
  // Double-clicking the assistant does the same as the menu item; the button, shift state and
  // position do not matter.
  if (CharacterID == kAgentID) mnuListDischargeNotice_Click();
}

void mdiDRMenu::mnuListDischargeNotice_Click() {
  // Both timers are stopped so that the assistant does not announce notices while their list is
  // open. The call at the end starts the cycle again.
  tmrNotice.stop();
  tmrMerlin.stop();
  if (agent::Character* merlin = Agent1.Characters(kAgentID)) {
    merlin->StopAll();
    merlin->Hide();
  }
  const QVariantMap notice = openWindow("frmDischargeNotice", "Discharge Notice");
  // A list closed without a choice returns no true "Valid" value; a missing key also reads as
  // false, so the second window stays closed.
  if (notice.value("Valid").toBool())
    openWindow("frmClearPatient", "Clear Patient", {{"IDNum", notice.value("IDNum")}});
  // Runs the poll directly instead of starting the timer: the count is fresh at once, and the poll
  // restarts tmrNotice itself.
  tmrNotice_Timer();
}

void mdiDRMenu::cmdCommunication_Click() {
  // Blinking and polling rest while the results window is open.
  tmrButton.stop();
  tmrComm.stop();
  try {
    openWindow("frmAutoPrint", "Verified Results");
  } catch (const std::exception& e) {
    // The error is logged and not passed on, so the timers below are started again whatever
    // happened in the window.
    diag::log("mdiDRMenu.cmdCommunication", ErrorDescription(e));
  }
  tmrButton.start();
  tmrComm.start();
  // Asks at once, so the button disappears as soon as no result is waiting. It follows
  // tmrButton.start() because this poll may stop the blinking again.
  tmrComm_Timer();
}

void mdiDRMenu::cmdDischarge_Click() {
  if (!RequireRight(context_, UserRight::DischargePatient, "Sorry, you have no user rights to discharge patients.",
                    this))
    return;
  openWindow("frmDischargeComm", "Discharge Menu");
  // Starting a running timer begins its interval anew, so the next regular poll comes a full 30
  // seconds after the one made directly below.
  tmrChkDischarge.start();
  tmrChkDischarge_Timer();
}

// No poll follows the window here: the button keeps its state until the next tick of tmrLabor.
void mdiDRMenu::cmdLabor_Click() { openWindow("frmLaborComm", "Mothers in Labor"); }

void mdiDRMenu::Timer1_Timer() {
  // Makes the timer fire once. Left running, it would tick again every second while the splash
  // window runs its own event loop, and open another one.
  Timer1.stop();
  frmSplash splash(this);
  ui::ModalRunner::exec(splash);
  ShowPatientList();
}

void mdiDRMenu::Toolbar1_ButtonClick(const QString& key) {
  if (key == "Open")
    ShowPatientList();
  else if (key == "Build")
    runMenuItem(key, "Build DR Packages");
  // The faces of "View Reports" and "Exit Application" do nothing; their items act.
}

void mdiDRMenu::Toolbar1_ButtonMenuClick(const QString& key) {
  if (key == "Audit")
    mnuAudit->trigger();
  else if (key == "Month")
    mnuMonthly->trigger();
  else if (key == "Exit")
    mnuExitApps_Click();
}

// ---- menus

void mdiDRMenu::ShowPatientList() { OpenPatientList(context_); }

// Blocks until the window is closed and returns the values it leaves behind, which callers such as
// the discharge notice read by name.
QVariantMap mdiDRMenu::openWindow(const QString& name, const QString& caption, const QVariantMap& values) {
  return Windows(context_).showModal(context_, name, WindowArgs::Plain(caption, this, values));
}

void mdiDRMenu::setPatientMenus(bool enabled) {
  // The inquiry menu is only ever switched on here.
  if (enabled) mnuInquiry->setEnabled(true);
  // Delivery list and clinical operations follow the picked patient too, although applySwitches
  // enables the former at start-up.
  for (QAction* item : {mnuDeliveryList, mnuClinical, mnuInfo, mnuLedger, mnuRS}) item->setEnabled(enabled);
}

void mdiDRMenu::popUpPatientMenu(const QPoint& globalPosition) {
  // Shows the same menu as the bar does, so its items keep the enabled and visible states set
  // there.
  if (QMenu* inquiry = mnuInquiry->menu()) inquiry->popup(globalPosition);
}

void mdiDRMenu::showReportPlaceholder(QAction* item) {
  // Run() answering true means the report has been dealt with; any other item goes on to the
  // registered handlers under the same object name.
  if (MainReports::Run(context_, item->objectName(), this)) return;
  runMenuItem(item->objectName(), plainCaption(item));
}

void mdiDRMenu::runMenuItem(const QString& name, const QString& caption) {
  // The arguments are a snapshot taken at the click: caption, picked patient and, where it
  // applies, the chart's patient. The handler needs no access to this window's state.
  if (const auto* handler = Windows(context_).menuItem(name)) {
    MenuArgs args;
    args.caption = caption;
    const PickedPatient picked = context_.pickedPatient();
    args.pickedHospNum = picked.HospNum;
    args.pickedIDNum = picked.IDNum;
    args.pickedName = context_.CurrentPatientName;
    // The chart's patient is passed only if the chart is the window in front; a chart open behind
    // another window does not count, and the picked patient stands alone.
    if (frmFinal* chart = context_.ChartWindow; chart && activeWindow() == chart) args.chartPatient = chart->patient();
    args.parent = this;
    (*handler)(context_, args);
    return;
  }
  // Nobody registered the item: its window is not built yet.
  openWindow(name, caption);
}

void mdiDRMenu::mnuOpen_Click() { ShowPatientList(); }

void mdiDRMenu::mnuUserLogs_Click() {
  frmUserLogs window(context_, this);
  ui::ModalRunner::exec(window);
}

void mdiDRMenu::mnuUser_Click() {
  // Closed, the rights hand the keys back to the control she left for them.
  const QPointer<QWidget> left = QApplication::focusWidget();
  // The focused control is noted before this call, because the password prompt takes the focus. It
  // is held in a QPointer, which becomes null if the control is destroyed while the windows are
  // open.
  if (context_.CurrentUser->checkusersettings()) {
    frmUserRights window(context_, this);
    ui::ModalRunner::exec(window);
    ui::giveFocusBack(left);
    return;
  }
  ui::MsgBox::show("Invalid Password.", ui::Buttons::Ok, ui::Icon::Critical, "Warning", this);
  context_.CurrentUser->checkusersettings();
}

void mdiDRMenu::mnuCF4_Click() {
  try {
    // A separate entry object made for this one showing and destroyed at the end of the block; the
    // context's CF4Entry is not touched. The patient and station fields must be filled before
    // ShowEntry runs.
    std::unique_ptr<components::clsCF4> entry = context_.CurrentUser->ORVANEClasses().clsCF4();
    entry->IDNum = context_.CurrentIDNum;
    entry->StationID = context_.StationCode;
    entry->Title = "PhilHealth CF4 Entries  - " + context_.CurrentPatientName + " ( " + context_.CurrentIDNum + " )";
    entry->ShowPrint = false;
    entry->HospitalName = context_.Hospital.Company;
    entry->HospitalAddress = context_.Hospital.Address1;
    entry->ReportPath = QDir(context_.ProgramFolder).filePath("Reports");
    entry->EmployeeCode = context_.CurrentUser->EmployeeCode();
    entry->ShowEntry(this);
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), this);
  }
}

void mdiDRMenu::mnuInfo_Click() {
  // If the list is not open, or its row holds no patient, the window is opened without one and not
  // refused.
  const frmSearch* list = context_.PatientListWindow;
  frmInfo::Show(context_, list ? list->PatientAt(context_.PatientListRow) : std::nullopt, this);
}

QWidget* mdiDRMenu::activeWindow() const {
  // Returns the window inside the MDI frame, not the frame, so the result can be compared directly
  // with the pointers kept in the context. It is null when the area has no active window.
  const QMdiSubWindow* active = MdiArea->activeSubWindow();
  return active ? active->widget() : nullptr;
}

// Goes through closeEvent, so the menu item asks the open windows and shuts down just as the
// window's close button does.
void mdiDRMenu::mnuExitApps_Click() { close(); }
