/*
 * Exercises the code search, which takes a typed text and a list kind, fills the record of that
 * kind and answers whether something was found. A code on file is taken at once; otherwise, with
 * SearchMode on, a dialog offers the matches and the pick goes into the record. Tests that expect
 * the dialog register a handler before they search, because the search returns only after the
 * dialog is answered. The others check that no dialog was shown.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "components/CodeSearch.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using components::CodeSearch;
using components::CodeSearchList;

namespace {

// Starts below the fixed heading rows and reads column 1, where the code stands. The codes come in
// the order shown, so comparing the result also checks the sorting.
QStringList listedCodes(const CodeSearchList& list) {
  QStringList codes;
  for (int row = list.grdList->fixedRows(); row < list.grdList->rows(); ++row)
    codes << list.grdList->textMatrix(row, 1);
  return codes;
}

}  // namespace

class CodeSearchTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TestDatabase> db_;
  // Holds a plain pointer to the connection inside db_, so it must not outlive db_. Being declared
  // second, it is also destroyed first.
  std::unique_ptr<CodeSearch> search_;

 private slots:
  void init() {
    db_ = std::make_unique<testsupport::TestDatabase>(true);
    search_ = std::make_unique<CodeSearch>();
    // Wired as start-up wires it.
    search_->MTS_Server = "HISSERVER";
    search_->SearchMode = true;
    // Both this call and the connection are needed before the first search. With neither, or with
    // this call alone, a search throws, as the last test shows.
    search_->Initialize_Classes();
    search_->Connection = &db_->connection();
    search_->CompanyName = "BAGONG UMAGA MEDICAL CENTER";
  }
  void cleanup() {
    // The search goes first because it still points at the database's connection.
    search_.reset();
    db_.reset();
  }

  void aCodeOnFileIsFoundWithoutAList() {
    testsupport::UiTestMode ui;
    // Blanks around the typed code do not count: "  1002 " finds 1002.
    QVERIFY(search_->SearchListing("  1002 ", components::ListDoctors));
    QCOMPARE(search_->DoctorRecord.ResultCode, QString("1002"));
    QCOMPARE(search_->DoctorRecord.LastName, QString("BAUTISTA"));
    QCOMPARE(search_->DoctorRecord.FirstName, QString("EMMANUEL"));
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void lettersOfferTheMatchesAndThePickIsKept() {
    testsupport::UiTestMode ui;
    QStringList offered;
    // The handler runs while SearchListing waits for the dialog. It notes what was offered, makes
    // the pick and returns the dialog's result, which decides whether the search succeeded.
    testsupport::onDialog("CodeSearchList", [&](QDialog& d) {
      auto& list = dynamic_cast<CodeSearchList&>(d);
      offered = listedCodes(list);
      // 1004 is the second of the two rows, so a pick that simply took the first row would be
      // noticed.
      list.grdList->setRow(list.grdList->findRow(1, "1004"));
      list.cmdOK->click();
      return d.result();
    });
    // "E" starts ESGUERRA and EMMANUEL BAUTISTA, and no other doctor of the demo.
    QVERIFY(search_->SearchListing("e", components::ListDoctors));
    QCOMPARE(offered, QStringList({"1002", "1004"}));
    QCOMPARE(search_->DoctorRecord.ResultCode, QString("1004"));
    QCOMPARE(search_->DoctorRecord.LastName, QString("ESGUERRA"));
  }

  void typingNarrowsTheListAndEnterPicks() {
    testsupport::UiTestMode ui;
    QStringList narrowed;
    testsupport::onDialog("CodeSearchList", [&](QDialog& d) {
      auto& list = dynamic_cast<CodeSearchList&>(d);
      // The box is emptied first so that only the letters typed next narrow the list. They are
      // sent as key presses, as a user would type them.
      list.txtSearch->clear();
      QTest::keyClicks(list.txtSearch, "fer");
      narrowed = listedCodes(list);
      // Enter in the search box accepts the row without a click on OK.
      QTest::keyClick(list.txtSearch, Qt::Key_Return);
      return d.result();
    });
    // With SearchMode on, an empty text opens the list as well.
    QVERIFY(search_->SearchListing("", components::ListDoctors));
    QCOMPARE(narrowed, QStringList({"1005"}));
    QCOMPARE(search_->DoctorRecord.ResultCode, QString("1005"));
  }

  void aCancelledListFindsNothingAndForgetsTheLastDoctor() {
    testsupport::UiTestMode ui;
    // This first search fills the record, so the empty fields at the end show that the cancelled
    // one cleared it.
    QVERIFY(search_->SearchListing("1001", components::ListDoctors));
    testsupport::onDialog("CodeSearchList", [](QDialog& d) {
      dynamic_cast<CodeSearchList&>(d).cmdCancel->click();
      return d.result();
    });
    QVERIFY(!search_->SearchListing("A", components::ListDoctors));
    QVERIFY(search_->DoctorRecord.ResultCode.isEmpty());
    QVERIFY(search_->DoctorRecord.LastName.isEmpty());
  }

  // No handler is registered for these rows, because each must end without a dialog. The last two
  // rows switch SearchMode off: "BAU" would match a doctor's name, but then only a full code
  // counts.
  void nothingToChooseFromShowsNoList_data() {
    QTest::addColumn<bool>("searchMode");
    QTest::addColumn<QString>("text");
    QTest::newRow("no match") << true << "ZZ9";
    QTest::newRow("apostrophe") << true << "D'";
    // As an SQL LIKE wildcard, % would match each doctor and open a list. Here it has to be taken
    // as a typed character that no code or name starts with; the same goes for the underscore.
    QTest::newRow("percent is no wildcard") << true << "%";
    QTest::newRow("underscore is no wildcard") << true << "_";
    QTest::newRow("search mode off, letters that match") << false << "BAU";
    QTest::newRow("search mode off, empty") << false << "";
  }
  void nothingToChooseFromShowsNoList() {
    QFETCH(bool, searchMode);
    QFETCH(QString, text);
    testsupport::UiTestMode ui;
    // Replaces the value that init set, before the search reads it.
    search_->SearchMode = searchMode;
    QVERIFY(!search_->SearchListing(text, components::ListDoctors));
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void anInactiveDoctorIsFoundByCodeButNotListed() {
    testsupport::UiTestMode ui;
    db_->run("UPDATE BUILD_FILE..tbCoDoctor SET Status = 'I' WHERE DoctorID = '1006'");
    // The status is not looked at when a doctor's full code is typed; it only keeps the doctor off
    // the list. So "GALV" finds nothing although 1006 is still on file.
    QVERIFY(search_->SearchListing("1006", components::ListDoctors));
    QCOMPARE(search_->DoctorRecord.LastName, QString("GALVEZ"));
    QVERIFY(!search_->SearchListing("GALV", components::ListDoctors));
  }

  void anOtherRevenueItemIsFoundOnlyInItsSection() {
    testsupport::UiTestMode ui;
    // Gives RateI a value of its own, so that the checks on 5000, 7250 and 5200 would notice rates
    // landing in each other's fields.
    db_->run(
        "UPDATE BUILD_FILE..tbCoOtherRevenue SET RateI = 7250 WHERE OtherSectionID = 'OR' AND OtherRevenueID = 'O002'");
    // The section has to be set before the search, since it limits which items can be found.
    search_->OtherSectionID = "OR";
    // The case of the typed code does not matter, and the record takes the code as it is on file:
    // "o002" gives O002.
    QVERIFY(search_->SearchListing("o002", components::ListOtherRevenue));
    QCOMPARE(search_->OtherRevenueRecord.ResultCode, QString("O002"));
    QCOMPARE(search_->OtherRevenueRecord.OtherRevenue, QString("DILATATION AND CURETTAGE"));
    QCOMPARE(search_->OtherRevenueRecord.RateA.toDouble(), 5000.0);
    QCOMPARE(search_->OtherRevenueRecord.RateI.toDouble(), 7250.0);
    QCOMPARE(search_->OtherRevenueRecord.RateH.toDouble(), 5200.0);

    // The delivery room's code is not an operating-room item, and a failed
    // search forgets the last item.
    search_->SearchMode = false;
    QVERIFY(!search_->SearchListing("D001", components::ListOtherRevenue));
    QVERIFY(search_->OtherRevenueRecord.ResultCode.isEmpty());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void otherRevenueLettersListTheSectionsActiveItems() {
    testsupport::UiTestMode ui;
    // Three names that start with "de", of which one may be offered: D099 is inactive and O098 is
    // in another section. D098 has small letters, an apostrophe (doubled for SQL) and a trailing
    // blank.
    db_->run(
        "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, Status) "
        "VALUES ('DR', 'D099', 'DELIVERY ROOM FEE, OLD', 'I'), ('DR', 'D098', 'delivery kit, patient''s own ', 'A'), "
        "('OR', 'O098', 'DELIVERY UNDER ANESTHESIA', 'A')");
    QStringList offered;
    testsupport::onDialog("CodeSearchList", [&](QDialog& d) {
      auto& list = dynamic_cast<CodeSearchList&>(d);
      offered = listedCodes(list);
      list.grdList->setRow(list.grdList->findRow(1, "D098"));
      list.cmdOK->click();
      return d.result();
    });
    search_->OtherSectionID = "DR";
    QVERIFY(search_->SearchListing("de", components::ListOtherRevenue));
    // By name, whatever the case; never the inactive item or another section's.
    QCOMPARE(offered, QStringList({"D098", "D002"}));
    // The name arrives exactly as stored, with its small letters and the trailing blank.
    QCOMPARE(search_->OtherRevenueRecord.OtherRevenue, QString("delivery kit, patient's own "));
    // The insert gave no rates, and the record shows that as empty, not as zero.
    QVERIFY(search_->OtherRevenueRecord.RateA.isEmpty());
  }

  // The exam kinds: an active exam's number is found at once, with its name and
  // rates; letters list the active exams whose number or name starts with them.
  void anExamIsFoundByItsNumber_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rateA");
    QTest::addColumn<QString>("rateF");
    QTest::newRow("laboratory") << int(components::ListLabExams) << " 489 "
                                << "ORAL GLUCOSE TOLERANCE TEST"
                                << "900"
                                << "800";
    QTest::newRow("x-ray") << int(components::ListXrayExams) << "103"
                           << "PELVIMETRY"
                           << "900"
                           << "800";
    QTest::newRow("ultrasound") << int(components::ListUltrasoundExams) << "203"
                                << "TRANSVAGINAL ULTRASOUND"
                                << "1500"
                                << "1300";
  }
  void anExamIsFoundByItsNumber() {
    QFETCH(int, kind);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, rateA);
    QFETCH(QString, rateF);
    testsupport::UiTestMode ui;
    QVERIFY(search_->SearchListing(code, kind));
    QStringList got;
    // Each exam kind fills a record of its own, with its own field for the name. The switch brings
    // them into one shape (number, name, rate A, rate F) for a single comparison; ultrasound is
    // the default case.
    switch (kind) {
      case components::ListLabExams: {
        const auto& r = search_->LabExamRecord;
        got = {r.ResultCode, r.LabExam, r.RateA, r.RateF};
        QCOMPARE(r.LabSectionID, QString("CHE"));
        break;
      }
      case components::ListXrayExams: {
        const auto& r = search_->XrayExamRecord;
        got = {r.ResultCode, r.XrayExam, r.RateA, r.RateF};
        break;
      }
      default: {
        const auto& r = search_->UltrasoundRecord;
        got = {r.ResultCode, r.UltraExam, r.RateA, r.RateF};
      }
    }
    // The laboratory row types " 489 ", and the record must hold the number without the blanks.
    QCOMPARE(got, QStringList({code.trimmed(), name, rateA, rateF}));
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void examLettersListActiveExamsByNameOrNumber_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");
    // Each row gives the kind, the typed text and the codes expected in the list. An empty list of
    // codes also means that no dialog may appear and the search must fail.
    QTest::newRow("name, any case") << int(components::ListLabExams) << "ora" << QStringList{"489"};
    // 490 (bleeding and clotting time) is no longer done.
    QTest::newRow("first digits") << int(components::ListLabExams) << "49" << QStringList{"491", "498"};
    QTest::newRow("inactive by name") << int(components::ListLabExams) << "BLEEDING" << QStringList{};
    QTest::newRow("x-ray name") << int(components::ListXrayExams) << "PORT" << QStringList{"104"};
    QTest::newRow("ultrasound name") << int(components::ListUltrasoundExams) << "pel" << QStringList{"201"};
    QTest::newRow("apostrophe") << int(components::ListXrayExams) << "O'" << QStringList{};
    QTest::newRow("CT letters, the inactive one left out")
        << int(components::ListCTExams) << "ct p" << QStringList{"405"};
    QTest::newRow("respiratory therapy, inactive by name")
        << int(components::ListRTSExams) << "INCENTIVE" << QStringList{};
    QTest::newRow("heart station name") << int(components::ListHSExams) << "ecg" << QStringList{"701"};
  }
  void examLettersListActiveExamsByNameOrNumber() {
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    testsupport::UiTestMode ui;
    QStringList listed;
    // The handler is registered only when a list is expected.
    if (!offered.isEmpty())
      testsupport::onDialog("CodeSearchList", [&](QDialog& d) {
        auto& list = dynamic_cast<CodeSearchList&>(d);
        listed = listedCodes(list);
        // No row is set before OK, so the row already current is picked.
        list.cmdOK->click();
        return d.result();
      });
    // The search succeeds exactly when there was something to offer.
    QCOMPARE(search_->SearchListing(typed, kind), !offered.isEmpty());
    QCOMPARE(listed, offered);
    if (offered.isEmpty()) QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void anInactiveExamIsNotFoundByItsNumber() {
    testsupport::UiTestMode ui;
    search_->SearchMode = false;
    // Fills the record with an active exam first, so that the empty fields after the failed search
    // show it was cleared.
    QVERIFY(search_->SearchListing("489", components::ListLabExams));
    // Unlike an inactive doctor, an inactive exam is not found even by its full number.
    QVERIFY(!search_->SearchListing("490", components::ListLabExams));
    QVERIFY(search_->LabExamRecord.ResultCode.isEmpty());
    QVERIFY(search_->LabExamRecord.LabExam.isEmpty());
    // A laboratory number is no X-ray exam.
    QVERIFY(!search_->SearchListing("489", components::ListXrayExams));
  }

  void aDosageIsFoundByCodeOrPickedFromTheActiveOnes() {
    testsupport::UiTestMode ui;
    QVERIFY(search_->SearchListing("BID", components::ListDosages));
    QCOMPARE(search_->DosageRecord.ResultCode, QString("BID"));
    QCOMPARE(search_->DosageRecord.Frequency, QString("2"));
    QStringList offered;
    testsupport::onDialog("CodeSearchList", [&](QDialog& d) {
      auto& list = dynamic_cast<CodeSearchList&>(d);
      offered = listedCodes(list);
      list.grdList->setRow(list.grdList->findRow(1, "QID"));
      list.cmdOK->click();
      return d.result();
    });
    // An empty text lists every active dosage by name; the inactive Q4 never.
    QVERIFY(search_->SearchListing("", components::ListDosages));
    // The order follows the dosages' names, so the codes themselves look unsorted.
    QCOMPARE(offered, QStringList({"QID", "OD", "TID", "BID"}));
    QCOMPARE(search_->DosageRecord.ResultCode, QString("QID"));
    QCOMPARE(search_->DosageRecord.Frequency, QString("4"));
    // Answers the next list with Cancel. The record still holds QID from the pick above, and the
    // failed search has to empty it.
    testsupport::onDialog("CodeSearchList", [](QDialog& d) {
      dynamic_cast<CodeSearchList&>(d).cmdCancel->click();
      return d.result();
    });
    QVERIFY(!search_->SearchListing("", components::ListDosages));
    QVERIFY(search_->DosageRecord.ResultCode.isEmpty());
  }

  // Stations in use are offered; a code typed finds its station.
  void aStationIsFoundByCodeOrPicked() {
    testsupport::UiTestMode ui;
    // Takes one station out of use before searching, so the list can be checked for leaving it
    // out.
    db_->run("UPDATE BUILD_FILE..tbCoStation SET Status = 'I' WHERE StationID = 'MIC'");
    QVERIFY(search_->SearchListing("OR", components::ListStations));
    QCOMPARE(search_->StationRecord.Station, QString("Operating Room"));
    QStringList offered;
    testsupport::onDialog("CodeSearchList", [&](QDialog& d) {
      auto& list = dynamic_cast<CodeSearchList&>(d);
      offered = listedCodes(list);
      list.grdList->setRow(list.grdList->findRow(1, "ER"));
      list.cmdOK->click();
      return d.result();
    });
    QVERIFY(search_->SearchListing("", components::ListStations));
    QVERIFY(offered.contains("DR"));
    QVERIFY(!offered.contains("MIC"));
    QCOMPARE(search_->StationRecord.ResultCode, QString("ER"));
    QCOMPARE(search_->StationRecord.Station, QString("Emergency Room"));
  }

  void anUnwiredComponentOrUnknownKindFails() {
    // Built without the wiring from init, so a search has nothing to work with.
    CodeSearch bare;
    QVERIFY_THROWS_EXCEPTION(std::exception, bare.SearchListing("1001", components::ListDoctors));
    bare.Initialize_Classes();
    QVERIFY_THROWS_EXCEPTION(std::exception, bare.SearchListing("1001", components::ListDoctors));
    // This component is fully wired, so only the unknown kind can cause the exception.
    QVERIFY_THROWS_EXCEPTION(std::exception, search_->SearchListing("1001", 999));
  }
};
STATION_TEST(CodeSearchTest);
#include "CodeSearchTest.moc"
