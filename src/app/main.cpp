#include "CommonServices.h"
#include "StationContext.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("DeliveryRoom");
  QApplication::setApplicationVersion(PROJECT_VERSION_TEXT);

  StationContext context;
  context.CurrentUser = std::make_unique<components::CurrentUser>();
  context.CurrentUser->PasswordDeptCode = context.DepartmentCode;
  context.CurrentUser->ShowMain();
  if (!context.CurrentUser->Connected()) {
    ui::MsgBox::show("Connection failed. Please check if you are connected to the network.", ui::Buttons::Ok,
                     ui::Icon::Critical, "Notification");
    return 0;
  }

  QMainWindow window;
  window.setObjectName("mdiDRMenu");
  auto* area = new QMdiArea(&window);
  window.setCentralWidget(area);
  window.resize(1024, 700);
  RunGuarded(&window, [&] {
    GetServerDate(context);
    WriteStationLog(context, context.CurrentUser->EmployeeCode(), "Log In: Version: " PROJECT_VERSION_TEXT,
                    context.CurrentUser->EmployeeCode(), context.StationCode);
  });
  window.setWindowTitle("Delivery Room - " + context.CurrentUser->EmployeeName());
  window.show();
  return app.exec();
}
