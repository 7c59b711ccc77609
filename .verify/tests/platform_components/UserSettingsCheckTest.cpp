/*
 * Checks who gets past the password question in front of the user settings. Each case logs a user
 * in, then checkusersettings() opens the dialog, and a handler registered beforehand fills it in
 * and closes it. Admission takes an administrator, her own login code and OK together; the rows
 * break one of these at a time. With nobody logged in, the answer is no and no dialog appears.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class UserSettingsCheckTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TestDatabase> db_;

 private slots:
  void init() { db_ = std::make_unique<testsupport::TestDatabase>(true); }
  void cleanup() { db_.reset(); }

  void onlyAnAdministratorWithHerOwnCodeIsAdmitted_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("loginCode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("admitted");
    // Blanks around the typed code are dropped before it is compared; upper and lower case, as a
    // later row shows, are not evened out.
    QTest::newRow("administrator, her code") << "DR01"
                                             << "NURSE1"
                                             << " NURSE1 " << true << true;
    QTest::newRow("administrator, wrong code") << "DR01"
                                               << "NURSE1"
                                               << "NURSE2" << true << false;
    QTest::newRow("administrator, code in small letters") << "DR01"
                                                          << "NURSE1"
                                                          << "nurse1" << true << false;
    // The right code is typed, so the refusal comes from Cancel alone.
    QTest::newRow("administrator cancels") << "DR01"
                                           << "NURSE1"
                                           << "NURSE1" << false << false;
    // SUPER4 is this user's valid login code, so it is the missing administrator right that
    // refuses her.
    QTest::newRow("supervisor, no administrator") << "DR04"
                                                  << "SUPER4"
                                                  << "SUPER4" << true << false;
  }
  void onlyAnAdministratorWithHerOwnCodeIsAdmitted() {
    QFETCH(QString, user);
    QFETCH(QString, loginCode);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(bool, admitted);
    // std::nullopt means the login worked. Without this check a failed login would let the rows
    // that expect a refusal pass for the wrong reason.
    QCOMPARE(db_->user().logIn(user, loginCode), std::nullopt);

    testsupport::UiTestMode ui;
    testsupport::onDialog("frmUserSettingsPassword", [&](QDialog& d) {
      // The controls are found by object name, and findChild gives a null pointer for an unknown
      // one, so these names must stay in step with the dialog.
      d.findChild<QLineEdit*>("txtPassword")->setText(typed);
      d.findChild<QPushButton*>(ok ? "cmdOK" : "cmdCancel")->click();
      return d.result();
    });
    QCOMPARE(db_->user().checkusersettings(), admitted);
  }

  void nobodyLoggedInIsNeverAdmitted() {
    testsupport::UiTestMode ui;
    QVERIFY(!db_->user().checkusersettings());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }
};
STATION_TEST(UserSettingsCheckTest);
#include "UserSettingsCheckTest.moc"
