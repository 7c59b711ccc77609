/*
 * Sets up process-wide behaviour first, then builds the application object, the context, the
 * registered windows and the main window, whose Form_Load decides whether the event loop runs.
 */
#include "FeatureWindows.h"
#include "StationContext.h"
#include "WindowRegistry.h"
#include "db/DateText.h"
#include "db/FreedMemory.h"
#include "db/PrivateFiles.h"
#include "mdiDRMenu.h"
#include "ui/EventLoop.h"
#include "ui/KeyFilter.h"
#include "ui/StationFont.h"
#include "ui/TurnWait.h"

#include <QApplication>

int main(int argc, char** argv) {
  diag::keepDataPrivate();
  db::readLocalTimeZoneOnce();
  db::keepFreedMemoryForReuse();
  ui::useQtEventLoop();
  QApplication app(argc, argv);
  QApplication::setApplicationName("DeliveryRoom");
  QApplication::setApplicationVersion(PROJECT_VERSION_TEXT);
  ui::useStationFont();
  ui::useStationKeyRules();
  ui::showTurnWaits();

  // Declared before the window, so it is destroyed after the window built on it.
  StationContext context;
  context.ProgramFolder = QApplication::applicationDirPath();
  registerFeatureWindows(Windows(context));
  mdiDRMenu window(context);
  // Running returns the event loop's exit code, Stopped gives 0 and Ended falls out to 1.
  switch (window.Form_Load()) {
    case mdiDRMenu::StartUp::Running: window.show(); return app.exec();
    case mdiDRMenu::StartUp::Stopped: return 0;
    case mdiDRMenu::StartUp::Ended: break;
  }
  return 1;
}
