#pragma once
// A station ready to start: a fresh demo database whose logged-in user the login
// component hands over, the program's pictures in a folder of their own, and the
// login dialog answered for the chosen user. Message boxes and dialogs run in
// test mode for the fixture's life.
#include "FeatureWindows.h"
#include "StationContext.h"
#include "StationPictures.h"
#include "TestDatabase.h"
#include "TestUi.h"
#include "WindowRegistry.h"
#include "components/CurrentUser.h"
#include "components/LoginDialog.h"
#include "db/Connection.h"
#include "mdiDRMenu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class StationFixture {
 public:
  explicit StationFixture(bool withPictures = true) : db(true) {
    if (withPictures) WriteProgramPictures(programFolder.path());
    context.ProgramFolder = programFolder.path();
    user_ = std::make_shared<std::unique_ptr<components::CurrentUser>>(db.takeUser());
    context.Components.Register<components::CurrentUser>("Orvane_User.clsCurrentuser",
                                                         [user = user_] { return std::move(*user); });
    registerFeatureWindows(Windows(context));
    window = std::make_unique<mdiDRMenu>(context);
  }
  ~StationFixture() { window.reset(); }

  // Fixture rows, before or after the start.
  void run(const QString& sql, const db::Params& params = {}) { connection().execute(sql, params); }
  db::Connection& connection() { return driverConnection(); }
  db::EmbeddedDriver& driver() { return db.driver(); }

  // Answers the login dialog for the user.
  static void logInAs(const QString& id, const QString& code) {
    testsupport::onDialog("LoginDialog", [id, code](QDialog& d) {
      auto& login = dynamic_cast<components::LoginDialog&>(d);
      login.txtEmployeeID->setText(id);
      login.txtAccessCode->setText(code);
      login.cmdOK->click();
      return d.result();
    });
  }

  mdiDRMenu::StartUp start(const QString& id = "DR01", const QString& code = "NURSE1") {
    logInAs(id, code);
    return window->Form_Load();
  }

  testsupport::UiTestMode testMode;
  testsupport::TestDatabase db;
  QTemporaryDir programFolder;
  StationContext context;
  std::unique_ptr<mdiDRMenu> window;

 private:
  db::Connection& driverConnection() {
    // Before the start the fixture holds the user; afterwards the station does.
    return context.CurrentUser ? context.CurrentUser->sqlconnection() : (*user_)->sqlconnection();
  }
  std::shared_ptr<std::unique_ptr<components::CurrentUser>> user_;
};
