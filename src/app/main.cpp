#include "StationContext.h"
#include "mdiDRMenu.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("DeliveryRoom");
  QApplication::setApplicationVersion(PROJECT_VERSION_TEXT);

  StationContext context;
  context.ProgramFolder = QApplication::applicationDirPath();
  mdiDRMenu window(context);
  switch (window.Form_Load()) {
    case mdiDRMenu::StartUp::Running:
      window.show();
      return app.exec();
    case mdiDRMenu::StartUp::Stopped:
      return 0;
    case mdiDRMenu::StartUp::Ended:
      break;
  }
  return 1;
}
