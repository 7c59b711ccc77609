#pragma once
// A logged-in station context for the patient list and the chart: a fresh
// database (the demo one, or the schema with the few rows a test adds), the
// patient-search component on the station's connection, message boxes and
// dialogs in test mode. The windows it opens are closed with it.
#include "ChartPages.h"
#include "FeatureWindows.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "StationWindows.h"
#include "TestDatabase.h"
#include "TestUi.h"
#include "WindowRegistry.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "frmFinal.h"
#include "frmSearch.h"
#include "frmTransaction_UserValidation.h"
#include "mdiDRMenu.h"
#include "ReportOpening.h"
#include "components/LabViewer.h"
#include "components/NursingActivities.h"
#include "components/PatientSearch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <memory>

// The next signature in the validation dialog: DR01 signs, or nobody does.
inline void answerValidation(bool sign) {
  testsupport::onDialog("frmTransaction_UserValidation", [sign](QDialog& d) {
    if (sign) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      QTest::keyClicks(v.txtUserID, "DR01");
      QTest::keyClicks(v.txtAccessCode, "NURSE1");
      QTest::keyClick(v.txtAccessCode, Qt::Key_Return);
    }
    return d.result();
  });
}

// The next signature in cancellation mode: DR01 signs with the reason.
inline void answerCancellation(const QString& reason) {
  testsupport::onDialog("frmTransaction_UserValidation", [reason](QDialog& d) {
    auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
    v.txtRemarks->setPlainText(reason);
    QTest::keyClicks(v.txtUserID, "DR01");
    QTest::keyClicks(v.txtAccessCode, "NURSE1");
    QTest::keyClick(v.txtAccessCode, Qt::Key_Return);
    return d.result();
  });
}

class ChartFixture {
 public:
  // Without the demo rows the database holds two delivery-room beds, a ward bed
  // of another station, two doctors, a diet and the user DR01 holding the rights
  // given ("|10|16"), every right when none are given. The demo database logs
  // in DR01 with the demo rights.
  explicit ChartFixture(bool demo = false, const QString& rights = QString()) : db(demo) {
    if (!demo) seed(rights);
    if (auto refusal = db.user().logIn("DR01", "NURSE1")) qFatal("log-in refused: %s", qPrintable(*refusal));
    context.CurrentUser = db.takeUser();
    context.PatientSearch = std::make_unique<components::PatientSearch>();
    context.PatientSearch->InitConnection(context.connection(), QString());
    context.NurseRequest = std::make_unique<components::NurseRequest>();
    context.NurseResults = std::make_unique<components::NurseResults>();
    context.NurseConfinement = std::make_unique<components::NurseConfinement>();
    context.NurseConfinementResults = std::make_unique<components::NurseConfinementResults>();
    context.LabViewer = std::make_unique<components::LabViewer>();
    ConnectLabViewer(context);
    LoadHospitalInfo(context);
    registerFeatureWindows(Windows(context));
  }

  ~ChartFixture() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete context.ChartWindow;
    delete context.PatientListWindow;
    mainWindow.reset();
    // With no main window to hold them, the viewers a save showed are windows of
    // their own: closed here, as the nurse would, they are deleted.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->testAttribute(Qt::WA_DeleteOnClose)) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  db::Connection& connection() { return context.connection(); }
  void run(const QString& sql, const db::Params& params = {}) { connection().execute(sql, params); }

  // The main window, for its patient menus; its area then hosts the windows.
  mdiDRMenu& withMainWindow() {
    mainWindow = std::make_unique<mdiDRMenu>(context);
    return *mainWindow;
  }

  void addPatient(const QString& hospNum, const QString& last, const QString& first, const QString& middle = "CRUZ",
                  const QString& account = QString()) {
    run("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatusID, "
        "BloodType, HouseStreet, Town, Province, AccountNum) "
        "VALUES (?, ?, ?, ?, 'F', '1995-03-14 00:00:00', 'M', 'O+', '14 Mabini Street', 'San Teodoro City', "
        "'San Teodoro', ?)",
        {hospNum, last, first, middle, account.isEmpty() ? hospNum : account});
  }

  // An admission in a bed; NULL dates are passed as an invalid QVariant.
  void admit(const QString& idNum, const QString& hospNum, const QString& room,
             const QString& admitted = "2026-12-11 08:00:00", const QVariant& billed = {},
             const QVariant& discharged = {}, const QString& account = QString()) {
    run("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate, RoomID, AccountNum, "
        "AdmittingDoctor, AttendingDoctor1, AttendingDoctor2, HowAdmittedID, Age) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, '1001', '1002', '1001', 'W', '31')",
        {idNum, hospNum, admitted, discharged, billed, room, account});
  }

  // SANTOS in a labour-room bed (2600002) and GARCIA in a private bed (2600003).
  void admitSantosAndGarcia() {
    addPatient("0000102", "SANTOS", "JENNIFER", "DIZON");
    admit("2600002", "0000102", "LR-1");
    addPatient("0000103", "GARCIA", "ANALYN", "MERCADO");
    admit("2600003", "0000103", "PV-1");
  }

  void addVisit(const QString& idNum, const QString& hospNum, const QString& date, const QString& rateType = "C",
                const QString& status = "A", const QString& station = "DR") {
    run("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, StationID, OPDStatus, RateType, AccountNum, "
        "Doctor1, Doctor2, Age) VALUES (?, ?, ?, ?, ?, ?, ?, '1002', '1001', '29')",
        {idNum, hospNum, date, station, status, rateType, hospNum});
    run("INSERT INTO PATIENT_DATA..tbOutPatientHistory (IDNum, ChiefComplaint, HowAdmittedID, Diagnosis1) "
        "VALUES (?, 'VAGINAL SPOTTING', 'W', 'THREATENED ABORTION')",
        {idNum});
  }

  // The chart as the patient list opens it, its one-shot header load run.
  frmFinal& openChart(const QString& hospNum, const QString& idNum) {
    frmFinal& chart = ChartInstance(context);
    chart.OpenPatient(hospNum, idNum);
    chart.Timer1_Timer();
    return chart;
  }

  // What the chart hands a window it opens.
  static WindowArgs argsFrom(frmFinal& chart, const QString& caption) {
    WindowArgs args = WindowArgs::Plain(caption, &chart);
    args.patient = chart.patient();
    args.chart = &chart;
    return args;
  }

  // Opens the registered window from the chart, inside the main window when
  // there is one; null, with a warning, when it does not open.
  QWidget* showFromChart(frmFinal& chart, const QString& name, const QString& caption) {
    try {
      return Windows(context).showChild(context, name, argsFrom(chart, caption));
    } catch (const std::exception& e) {
      qWarning("%s did not open: %s", qPrintable(name), e.what());
      return nullptr;
    }
  }

  // The page hosted in a tab, as the feature's own class.
  template <class Page>
  static Page& page(const frmFinal& chart, ChartTab tab) {
    auto* found = dynamic_cast<Page*>(&chart.page(tab));
    if (!found) qFatal("tab %d hosts another page", int(tab));
    return *found;
  }

  // F5's reload, run at once rather than at its timer: whether F5 started it.
  [[nodiscard]] static bool reloadByF5(frmFinal& chart) {
    int f5 = 116;
    chart.Form_KeyDown(f5, 0);
    const bool started = chart.Timer1.isActive();
    chart.Timer1_Timer();
    return started;
  }

  // A control of the chart's pages by its name, every page built as its first showing builds it.
  template <class Control>
  static Control& control(const frmFinal& chart, const char* name) {
    for (int tab = TabRequests; tab < ChartTabCount; ++tab) chart.page(tab);
    auto* found = chart.findChild<Control*>(name);
    if (!found) qFatal("the chart has no control %s", name);
    return *found;
  }

  void setParameter(const QString& field, const QString& value) {
    run("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, 1)", {field, value});
    LoadHospitalInfo(context);
  }

  testsupport::UiTestMode ui;
  testsupport::TestDatabase db;
  StationContext context;
  std::unique_ptr<mdiDRMenu> mainWindow;

 private:
  void seed(const QString& rights) {
    db.addUser("DR01", "NURSE1", "82", "MACARAEG", "TERESA");
    QStringList all;
    for (int right = 1; right <= 38; ++right) all << QString::number(right);
    db.run("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES ('DR01', ?)",
           {rights.isNull() ? "|" + all.join("|") : rights});
    db.run(
        "INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, Address1, clientname, IsNursePrint) "
        "VALUES ('BAGONG UMAGA MEDICAL CENTER', '27 Kalayaan Road', 'DEMO', 0)");
    db.run("INSERT INTO STATION..tbNursing_Settings (EnableMotherLabor, ShowPrecautions) VALUES (0, 0)");
    // Every other setting off, as a real site's rows have them.
    for (const auto& [database, table] :
         {std::pair{"PATIENT_DATA", "tbHospitalInfo"}, {"STATION", "tbNursing_Settings"}}) {
      db::Recordset columns =
          db.driver().runNative(QStringLiteral("PRAGMA %1.table_info(%2)").arg(database, table), {});
      for (; !columns.eof(); columns.moveNext()) {
        const QString type = columns.text("type");
        const QString value = type == "DATETIME"                                ? "'2026-01-01 17:00:00'"
                              : type == "INTEGER" || type.startsWith("DECIMAL") ? "0"
                                                                                : "''";
        db.driver().runNative(QStringLiteral("UPDATE %1.%2 SET %3 = %4 WHERE %3 IS NULL")
                                  .arg(database, table, columns.text("name"), value),
                              {});
      }
    }
    db.run("INSERT INTO BUILD_FILE..tbCoStation (StationID, Station, DeptCode) VALUES ('DR', 'Delivery Room', '82')");
    db.run(
        "INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES "
        "('LR-1', 'DR', 'A', 1200), ('PV-1', 'DR', 'C', 4500.5), ('NS-1', 'NS3', 'A', 1500)");
    db.run(
        "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES "
        "('1001', 'ALCANTARA', 'ROSARIO', 'BELMONTE', 'MD'), ('1002', 'BAUTISTA', 'EMMANUEL', 'CRUZ', 'MD')");
    db.run("INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES ('REG', 'REGULAR DIET')");
    db.run("INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusID, Description) VALUES ('M', 'MARRIED')");
    db.run("INSERT INTO BUILD_FILE..tbCoHowAdmitted (HowAdmittedID, Description) VALUES ('W', 'WALK-IN')");
    db.run("INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company) VALUES ('C0001', 'MAKIBAGO HEALTH PLAN INC.')");
  }
};
