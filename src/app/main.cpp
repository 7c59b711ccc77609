#include "Charges.h"
#include "Delivery.h"
#include "Documentation.h"
#include "Requests.h"
#include "Results.h"
#include "StationContext.h"
#include "WindowRegistry.h"
#include "db/DateText.h"
#include "mdiDRMenu.h"
#include "ui/StationFont.h"

#include <QApplication>

// Each feature library (src/requests, src/charges, ...) offers registerWindows in
// its public header; its windows, chart pages and menu items replace the
// placeholders by name. A feature not built yet leaves its placeholders.
void registerFeatureWindows(WindowRegistry& registry) {
  charges::registerWindows(registry);
  delivery::registerWindows(registry);
  documentation::registerWindows(registry);
  requests::registerWindows(registry);
  results::registerWindows(registry);
}

int main(int argc, char** argv) {
  db::readLocalTimeZoneOnce();
  QApplication app(argc, argv);
  QApplication::setApplicationName("DeliveryRoom");
  QApplication::setApplicationVersion(PROJECT_VERSION_TEXT);
  ui::useStationFont();

  StationContext context;
  context.ProgramFolder = QApplication::applicationDirPath();
  registerFeatureWindows(Windows(context));
  mdiDRMenu window(context);
  switch (window.Form_Load()) {
    case mdiDRMenu::StartUp::Running: window.show(); return app.exec();
    case mdiDRMenu::StartUp::Stopped: return 0;
    case mdiDRMenu::StartUp::Ended: break;
  }
  return 1;
}
