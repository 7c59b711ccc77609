// The patient list's fill and the chart's header load on a hospital of 10,000
// admissions (BENCH_ADMISSIONS=n another number, the patients, visits, beds and
// admissions still in them in proportion), against the same statements prepared once and stepped directly
// on SQLite. The statements are caught with SQLite's statement trace while the
// station runs them once, so the raw side runs exactly what the station sends
// (values in place of the bound markers).
//   Driver/...  the station's statement(s) through the connection
//   Window/...  the whole window step: statements, grid fill and colours, header boxes
//   Sqlite/...  the traced statements, prepared once, every row and column read
#include "BenchStation.h"
#include "RawSqlite.h"
#include "frmFinal.h"
#include "frmSearch.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Read once during static initialization, before main. The counts below are derived from it and
// are initialized in order of declaration, so they must stay after it. It must be at least 2,
// because kPatients would otherwise be 0 and is used as a divisor.
const int kAdmissions =
    qEnvironmentVariableIsSet("BENCH_ADMISSIONS") ? qEnvironmentVariableIntValue("BENCH_ADMISSIONS") : 10000;
// Multiplying before dividing keeps the share exact in integers: 10,000 admissions give 320.
const int kCurrentAdmissions = kAdmissions * 32 / 1000;  // still in the delivery room's beds
// Fewer patients than admissions, so some come back: with 8,000 patients, admissions 8000 to 9999
// are second stays of the first 2,000.
const int kPatients = kAdmissions * 8 / 10;
const int kVisits = kAdmissions * 3 / 10;
// The spare 20 make 340 beds for 320 current stays. Consecutive admission numbers modulo 340 then
// never put two current stays in one bed.
const int kDeliveryRoomBeds = kCurrentAdmissions + 20;
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30, 0));

// Year first and zero-padded, so stored dates compare as text in time order.
QString stamp(const QDateTime& when) { return when.toString("yyyy-MM-dd hh:mm:ss"); }

// The filled database plus the two windows under test, kept for the whole run so that opening them
// is not timed. The windows are raw pointers which main deletes.
struct Station : bench::BenchStation {
  frmSearch* list = nullptr;
  frmFinal* chart = nullptr;
  // The chart shows the last admission.
  QString chartIDNum = QString::number(2300000 + kAdmissions - 1);
  // Must follow the same formula as hospNum in the admissions loop, or the chart would pair a stay
  // with another patient. For 10,000 admissions: 9999 % 8000 + 1 = 2000, padded to 0002000, with
  // stay 2309999.
  QString chartHospNum = QString("%1").arg((kAdmissions - 1) % kPatients + 1, 7, 10, QChar('0'));

  Station() : BenchStation(kNow, generate) {
    list = new frmSearch(context);
    chart = &frmFinal::DefaultInstance(context);
    // Stopped so that its ticks take no part in the measured loads.
    chart->Timer1.stop();
    // The stay and the patient are entered once here, since the chart cases call LoadPatientChart
    // without arguments.
    chart->txtId->setText(chartIDNum);
    chart->txtPno->setText(chartHospNum);
  }

  // Static and given only the base, because it is handed to the base constructor before the
  // members of Station exist.
  static void generate(bench::BenchStation& s) {
    // The fixed seed gives the same names on each run, so timings can be compared. Braced lists
    // evaluate left to right, which fixes the order of the picks too; an added pick shifts all
    // names after it.
    std::mt19937 random(8);
    // Captures the generator by reference so that its state advances from one pick to the next.
    auto pick = [&random](const QStringList& from) {
      return from[static_cast<int>(random() % static_cast<unsigned>(from.size()))];
    };
    const QStringList last = {"REYES",   "SANTOS",   "GARCIA",     "MENDOZA", "TAN",     "DELA CRUZ", "KIM",
                              "NAVARRO", "PASCUAL",  "AQUINO",     "RAMOS",   "LOPEZ",   "CRUZ",      "MORALES",
                              "FLORES",  "BAUTISTA", "VILLANUEVA", "CASTRO",  "DOMINGO", "SORIANO"};
    const QStringList first = {"MARIA",   "JENNIFER", "KRISTINE",  "ANALYN", "ROWENA", "GRACE",  "ROSALINDA",
                               "CECILIA", "TERESITA", "JOSEPHINE", "LIZA",   "EDNA",   "SHIELA", "ANGELICA"};
    const QStringList diets = {"REG", "SOF", "CLQ", "NPO", "DM"};

    s.sql(
        "INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname, IsNursePrint) "
        "VALUES ('BENCH HOSPITAL', 'Bench Road', 'DEMO', 0)");
    s.sql("INSERT INTO STATION.tbNursing_Settings (EnableMotherLabor, ShowPrecautions) VALUES (0, 0)");
    s.sql(
        "INSERT INTO BUILD_FILE.tbCoStation (StationID, Station, DeptCode) VALUES ('DR', 'Delivery Room', '82'), "
        "('NS3', 'OB-GYN Ward', '84')");
    // Delivery room beds come first, then 200 ward beds; the admissions below rely on that split.
    // Class and rate move together: bed 7 gets class C at 1200 + 500 * 2 = 2200.
    for (int bed = 0; bed < kDeliveryRoomBeds + 200; ++bed)
      s.sql("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES (?, ?, ?, ?)",
            {QString("R%1").arg(bed, 4, 10, QChar('0')), bed < kDeliveryRoomBeds ? "DR" : "NS3",
             QString(QChar('A' + bed % 5)), 1200 + 500 * (bed % 5)});
    // Numbers 1000 to 1039, the range the admissions reach with % 40.
    for (int doctor = 0; doctor < 40; ++doctor)
      s.sql(
          "INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES (?, ?, ?, ?, "
          "'MD')",
          {QString::number(1000 + doctor), pick(last), pick(first), pick(last)});
    for (const QString& diet : diets)
      s.sql("INSERT INTO BUILD_FILE.tbCoDiet (DietID, Diet) VALUES (?, ?)", {diet, diet + " DIET"});
    s.sql("INSERT INTO BUILD_FILE.tbCoCivilStatus (CivilStatusID, Description) VALUES ('M', 'MARRIED')");
    s.sql("INSERT INTO BUILD_FILE.tbCoHowAdmitted (HowAdmittedID, Description) VALUES ('W', 'WALK-IN')");
    s.sql("INSERT INTO BUILD_FILE.tbCoCompany (AccountNum, Company) VALUES ('C0001', 'HEALTH PLAN')");

    for (int patient = 0; patient < kPatients; ++patient) {
      const QString hospNum = QString("%1").arg(patient + 1, 7, 10, QChar('0'));
      // Ages run from 20 to 39. Every seventh patient is on the company account, and the others
      // have their own hospital number as account.
      s.sql(
          "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
          "CivilStatusID, BloodType, HouseStreet, Town, AccountNum) VALUES (?, ?, ?, ?, 'F', ?, 'M', 'O+', "
          "'1 Main Street', 'San Teodoro City', ?)",
          {hospNum, pick(last), pick(first), pick(last), stamp(kNow.addYears(-20 - patient % 20)),
           patient % 7 == 0 ? QString("C0001") : hospNum});
      s.sql("INSERT INTO PATIENT_DATA.tbMaster2 (HospNum, Philhealth) VALUES (?, ?)",
            {hospNum, patient % 3 == 0 ? "0" : "1"});
    }

    // Admissions of three years, the last ones still in the delivery room's beds.
    for (int admission = 0; admission < kAdmissions; ++admission) {
      const QString idNum = QString::number(2300000 + admission);
      const QString hospNum = QString("%1").arg(admission % kPatients + 1, 7, 10, QChar('0'));
      // The highest numbers are the current ones: 9680 to 9999 of 10,000.
      const bool current = admission >= kAdmissions - kCurrentAdmissions;
      // Current stays began 1 to 90 hours ago. Past ones go back a day per ten admissions: number
      // 0 lies 1,003 days back, number 9679 35 days. The extra 3 days keep the discharge below
      // from falling after kNow.
      const QDateTime admitted =
          current ? kNow.addSecs(-3600 * (1 + admission % 90)) : kNow.addDays(-3 - (kAdmissions - admission) / 10);
      // A null discharge date is what marks a stay as current.
      const QVariant discharged = current ? QVariant() : QVariant(stamp(admitted.addDays(3)));
      // Past stays are all billed; of the current ones, only those with a number divisible by 11
      // have a billing date.
      const QVariant billed = current && admission % 11 != 0 ? QVariant() : QVariant(stamp(admitted.addDays(2)));
      // Past stays spread over delivery room and ward beds alike, so a delivery room bed also has
      // discharged stays that a query must tell from the current one.
      const int bed = current ? admission % kDeliveryRoomBeds : admission % (kDeliveryRoomBeds + 200);
      s.sql(
          "INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate, RoomID, "
          "AccountNum, AdmittingDoctor, AttendingDoctor1, AttendingDoctor2, HowAdmittedID, Age) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'W', '30')",
          {idNum, hospNum, stamp(admitted), discharged, billed, QString("R%1").arg(bed, 4, 10, QChar('0')),
           admission % 7 == 0 ? QString("C0001") : hospNum, QString::number(1000 + admission % 40),
           QString::number(1000 + (admission + 1) % 40), QString::number(1000 + (admission + 2) % 40)});
      // The different divisors, 13 and 17, mix the cleared and uncleared flags across the rows.
      s.sql(
          "INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, OkeyPH, OkeyCS, OkeyLab, OkeyDR, DietID, Membership, "
          "ADMType, VIP) VALUES (?, ?, 1, 1, ?, ?, 'EMPLOYED-PRIVATE', 'PHIC', 0)",
          {idNum, admission % 13 == 0 ? 0 : 1, admission % 17 == 0 ? 0 : 1, diets[admission % diets.size()]});
      s.sql(
          "INSERT INTO PATIENT_DATA.tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint, AdmittingImpression, "
          "Precautions) VALUES (?, 'PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR', 'LABOR PAINS', 'PREGNANCY IN LABOR', "
          "?)",
          {idNum, admission % 19 == 0 ? QVariant("FALL PRECAUTION") : QVariant()});
    }
    for (int visit = 0; visit < kVisits; ++visit) {
      // The B keeps visit numbers apart from the admissions, which start at the same 2300000.
      const QString idNum = QString("%1B").arg(2300000 + visit);
      s.sql(
          "INSERT INTO PATIENT_DATA.tbOutPatient (IDNum, HospNum, AdmDate, StationID, OPDStatus, RateType, "
          "AccountNum, Doctor1) VALUES (?, ?, ?, ?, ?, ?, ?, '1001')",
          {idNum, QString("%1").arg(visit % kPatients + 1, 7, 10, QChar('0')), stamp(kNow.addDays(-visit / 20)),
           visit % 4 == 0 ? "ER" : "DR", visit % 5 == 0 ? "A" : "R", visit % 3 == 0 ? "A" : "C", "C0001"});
    }
  }
};

// Built on the first call and not as a global, because its windows need the QApplication that main
// creates first.
Station& station() {
  static Station s;
  return s;
}

// Both timed through the connection and traced for the raw side, so the two run the same call.
void callList() {
  db::Recordset r = station().context.connection().call("STATION..sp_Get_DR_PatientList", {"A", "", "", ""});
  benchmark::DoNotOptimize(r.recordCount());
}

void PatientListDriver(benchmark::State& state) {
  for (auto _ : state) callList();
}
void PatientListWindow(benchmark::State& state) {
  for (auto _ : state) station().list->LoadPatientList();
  // Set after the loop, outside the timing; the heading row is not counted.
  state.counters["rows"] = station().list->mshflexList->rows() - 1;
}
// Traces the list call alone, so the window's ratio also carries its grid work.
void PatientListSqlite(benchmark::State& state) { station().runTraced(state, callList); }

void ChartHeaderWindow(benchmark::State& state) {
  for (auto _ : state) station().chart->LoadPatientChart();
}
// The raw side is caught from the whole chart load, so it covers whatever statements that load
// sends.
void ChartHeaderSqlite(benchmark::State& state) {
  station().runTraced(state, [] { station().chart->LoadPatientChart(); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("PatientList/Driver", PatientListDriver)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PatientList/Window", PatientListWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PatientList/Sqlite", PatientListSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ChartHeader/Window", ChartHeaderWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ChartHeader/Sqlite", ChartHeaderSqlite)->Unit(benchmark::kMillisecond);
  // Takes the benchmark flags out of the arguments, after QApplication has taken its own.
  benchmark::Initialize(&argc, argv);
  // The hospital is built before timing starts, so no case counts it.
  station();
  char heading[120];
  std::snprintf(heading, sizeof heading,
                "On %d admissions (%d in the delivery room's beds), as a ratio to plain SQLite:", kAdmissions,
                kCurrentAdmissions);
  // Measured case first, its baseline second. The names must match those registered above.
  bench::RatioReporter reporter(heading, {{"PatientList/Driver", "PatientList/Sqlite"},
                                          {"PatientList/Window", "PatientList/Sqlite"},
                                          {"ChartHeader/Window", "ChartHeader/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The windows must go while the QApplication lives: it ends with main, but the static station is
  // destroyed later. Both pointers dangle from here on.
  delete station().chart;
  delete station().list;
  return 0;
}
