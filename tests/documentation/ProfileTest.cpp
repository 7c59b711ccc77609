// The patient profile tab: ticks to code lists and back, what a load shows,
// the tick limits, Edit's locks, and a signed save that writes the allergies,
// the profile and the admission's history together or not at all.
#include "DocumentationFixture.h"
#include "ProfilePage.h"
#include "TestRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using documentation::ProfileGroup;
using documentation::ProfilePage;

namespace {

// Selects the tab before fetching the page, so a test sees what a nurse sees on arriving there.
// The page belongs to the chart: the reference is good only while that chart lives, so a test that
// opens another stay fetches its page anew.
ProfilePage& profile(frmFinal& chart) {
  chart.selectTab(TabProfile);
  return ChartFixture::page<ProfilePage>(chart, TabProfile);
}

// Indexes of the ticked boxes in ascending order, since a std::map walks its keys in order.
// Expected lists in the tests must therefore be written lowest first, whatever order the boxes
// were clicked in.
QList<int> ticked(const std::map<int, QCheckBox*>& boxes) {
  QList<int> indexes;
  for (const auto& [index, box] : boxes)
    if (box->isChecked()) indexes << index;
  return indexes;
}

// The reverse of ticked(), as the vector the code-list functions take: ticks(3, {0, 2}) is true,
// false, true. The order of the indexes does not matter, but each must be below size, as the
// access is unchecked.
std::vector<bool> ticks(int size, const QList<int>& indexes) {
  std::vector<bool> t(std::size_t(size), false);
  for (int i : indexes) t[std::size_t(i)] = true;
  return t;
}

// Lets data rows name a group by a plain word. Every name but these three gives the personal
// history, so a new group needs its own line here.
const ProfileGroup& group(const QString& name) {
  if (name == "allergies") return documentation::kAllergies;
  if (name == "past") return documentation::kPastHistory;
  if (name == "family") return documentation::kFamilyHistory;
  return documentation::kPersonalHistory;
}

// Reads the first row the query finds as texts in column order, so a whole record can be compared
// in one QCOMPARE. The key is bound to the query's single placeholder.
QStringList stored(DocumentationFixture& f, const QString& sql, const QString& key) {
  QStringList values;
  const db::Recordset r = f.connection().open(sql, {key});
  // A missing row gets a marker of its own, so it can never pass for a row whose columns are
  // empty.
  if (r.eof()) return {"(no row)"};
  for (int i = 0; i < r.fieldCount(); ++i) {
    const QVariant value = r.field(i).value();
    // Null is tested first because toString() would turn it into an empty text, hiding the
    // difference between a column never filled and one saved blank. Date-times get a fixed pattern
    // so that the expected text does not hang on Qt's default format.
    values << (value.isNull()                           ? QString("(null)")
               : value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString("yyyy-MM-dd hh:mm:ss")
                                                        : value.toString());
  }
  return values;
}

// With SELECT * the tests find columns by position: 2 is the brief history, 3 the skin, 12 to 15
// the past illnesses, 16 to 18 the personal history, 19 to 22 the family's, 23 and 24 when and
// who, 26 the other examination findings. A column added in between shifts them all.
QStringList profileRow(DocumentationFixture& f, const QString& idNum) {
  return stored(f, "SELECT * FROM STATION..tbNurseProfile WHERE IDNum = ?", idNum);
}

// Allergies are kept by the patient's hospital number, not by the stay, so the key differs from
// profileRow()'s: stay 2612001 goes with 0041201. The row holds that number, five code slots and
// the free text.
QStringList allergyRow(DocumentationFixture& f, const QString& hospNum) {
  return stored(f, "SELECT * FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?", hospNum);
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data; the QFETCH names must match the column names there. The code-list tests need no
// database. The others build a fixture of their own, so no test sees another's changes.
class ProfileTest : public QObject {
  Q_OBJECT

 private slots:
  void ticksBecomeCodeLists_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QStringList>("codes");
    // Numbered groups store the index plus one, so boxes 3 and 10 become 4 and 11. The list always
    // has the group's full number of slots, here four, with the unused ones empty at the end.
    QTest::newRow("past history 3 and 10") << "past" << QList<int>{3, 10} << QStringList{"4", "11", "", ""};
    QTest::newRow("no allergy") << "allergies" << QList<int>{} << QStringList{"", "", "", "", ""};
    // The ticks are given out of order on purpose: 0, 7 and 11 must come out as F1, M1, O2.
    // Allergy codes come from the group's own table and are not index plus one.
    QTest::newRow("allergies, lowest index first")
        << "allergies" << QList<int>{11, 0, 7} << QStringList{"F1", "M1", "O2", "", ""};
    QTest::newRow("all personal and social") << "personal" << QList<int>{0, 1, 2} << QStringList{"1", "2", "3"};
    QTest::newRow("family 8") << "family" << QList<int>{7} << QStringList{"8", "", "", ""};
  }
  void ticksBecomeCodeLists() {
    QFETCH(QString, group);
    QFETCH(QList<int>, ticked);
    QFETCH(QStringList, codes);
    // The leading colons are needed: the fetched QString named group hides the function.
    const ProfileGroup& g = ::group(group);
    QCOMPARE(documentation::TickedCodes(g, ticks(int(g.codes.size()), ticked)), codes);
    // Read back, the list ticks the same boxes.
    QCOMPARE(documentation::TicksOfCodes(g, codes), ticks(int(g.codes.size()), ticked));
  }

  void codesTheGroupDoesNotKnowTickNothing_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<int>>("ticked");
    // F2 ticks box 1 and O2 box 11; the unknown X9 between them is passed over without stopping
    // the read or shifting what follows.
    QTest::newRow("an old allergy code") << "allergies" << QStringList{"F2", "X9", "O2", "", ""} << QList<int>{1, 11};
    // Codes match exactly: f1 is not F1, and in the family row below "3 " with its blank is not 3.
    QTest::newRow("lower case") << "allergies" << QStringList{"f1", "", "", "", ""} << QList<int>{};
    QTest::newRow("past history 25") << "past" << QStringList{"12", "25", "", ""} << QList<int>{11};
    QTest::newRow("a blank after the number") << "family" << QStringList{"3 ", "", "", ""} << QList<int>{};
  }
  void codesTheGroupDoesNotKnowTickNothing() {
    QFETCH(QString, group);
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, ticked);
    const ProfileGroup& g = ::group(group);
    QCOMPARE(documentation::TicksOfCodes(g, codes), ticks(int(g.codes.size()), ticked));
  }

  // The history record's texts win over the profile's; the admitting
  // information comes with the chart.
  void theLoadShowsTheStoredProfile() {
    DocumentationFixture f;
    ProfilePage& page = profile(f.openStay("2612001"));
    QCOMPARE(ticked(page.chkAllergy), (QList<int>{2, 3, 7}));
    QCOMPARE(ticked(page.chkPH), (QList<int>{0, 3}));
    QCOMPARE(ticked(page.chkFH), (QList<int>{3, 4}));
    QCOMPARE(ticked(page.chkPSH), QList<int>{});
    // The trailing blanks are part of the stored text; the load must show them untrimmed.
    QCOMPARE(page.txtAllergyOthers->toPlainText(), QString("MANGO (RASHES)  "));
    QCOMPARE(page.txtFMOthers->toPlainText(), QString("MOTHER'S SIDE: HYPERTENSION"));
    QCOMPARE(page.txtBriefHistory->toPlainText(), QString("ONSET OF LABOR PAINS 8 HOURS PRIOR TO ADMISSION"));
    QCOMPARE(page.txtOtherPE->toPlainText(), QString("CERVIX 5 CM DILATED, 80% EFFACED, STATION -1"));
    QCOMPARE(page.txtLympNodes->toPlainText(), QString("NOT PALPABLE"));
    QCOMPARE(page.txtADMDiagnosis->toPlainText(),
             QString("G1P0 PREGNANCY UTERINE 39 WEEKS AOG, CEPHALIC, IN ACTIVE LABOR"));
    QCOMPARE(page.txtChiefComplaints->toPlainText(), QString("HYPOGASTRIC PAIN AND WATERY VAGINAL DISCHARGE"));
    QCOMPARE(page.txtImpression->toPlainText(), QString("PREGNANCY IN LABOR"));
    // A loaded profile is locked: Save and the texts open only through Edit.
    QVERIFY(!page.cmdSaveprofile->isEnabled());
    QVERIFY(page.txtBriefHistory->isReadOnly());
  }

  // No allergy row, no profile row, no history row: everything empty, and a
  // patient edited before leaves nothing behind that a save could write.
  void aPatientWithoutRecordsShowsNothing() {
    DocumentationFixture f;
    // Edit is pressed on a patient who has ticks and texts, so that there is something to carry
    // over when the next stay opens in the same fixture.
    profile(f.openStay("2612001")).cmdUpdate->click();
    ProfilePage& page = profile(f.openStay("2612013"));
    QVERIFY(!page.cmdSaveprofile->isEnabled());
    for (const auto* boxes : {&page.chkAllergy, &page.chkPH, &page.chkFH, &page.chkPSH})
      QCOMPARE(ticked(*boxes), QList<int>{});
    for (QPlainTextEdit* box : {page.txtBriefHistory, page.txtOtherPE, page.txtAllergyOthers, page.txtFMOthers,
                                page.txtSkin, page.txtLympNodes})
      QVERIFY2(box->toPlainText().isEmpty(), qPrintable(box->objectName()));
  }

  void tickLimits_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<QString>("message");
    // The stay starts with 2, 3 and 7 ticked. Clicks on 0 and 1 make five; 4, 5 and 6 are then
    // each refused and spring back, leaving 0, 1, 2, 3, 7.
    QTest::newRow("a sixth allergy") << "allergies" << QList<int>{0, 1, 4, 5, 6} << QList<int>{0, 1, 2, 3, 7}
                                     << "You may only choose five(5) allergies.";
    // Boxes 0 and 3 are stored, 9 and 17 fill the four slots, and 5 is refused. The family row
    // works alike from its stored 3 and 4.
    QTest::newRow("a fifth past illness")
        << "past" << QList<int>{9, 17, 5} << QList<int>{0, 3, 9, 17} << "You may only choose four(4) items.";
    QTest::newRow("a fifth family illness")
        << "family" << QList<int>{0, 1, 2} << QList<int>{0, 1, 3, 4} << "You may only choose four(4) items.";
  }
  void tickLimits() {
    QFETCH(QString, group);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, left);
    QFETCH(QString, message);
    DocumentationFixture f;
    ProfilePage& page = profile(f.openStay("2612001"));
    const auto& boxes = group == "allergies" ? page.chkAllergy : group == "past" ? page.chkPH : page.chkFH;
    // Edit is not pressed first: the limit acts on the click itself. click() goes through the same
    // signals as the mouse, which a bare setChecked() would not do in full.
    for (int i : clicks) boxes.at(i)->click();
    QCOMPARE(ticked(boxes), left);
    QCOMPARE(testsupport::lastMessage().text, message);
  }

  void editOpensTheAdmittingBoxes_data() {
    QTest::addColumn<QString>("stay");
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("open");
    QTest::newRow("an admission") << "2612001"
                                  << "" << true;
    QTest::newRow("a visit") << "2612102B"
                             << "" << false;
    QTest::newRow("an admission at QAVIX") << "2612001"
                                           << "QAVIX" << false;
    // The site name is compared with its case: only the upper-case spelling keeps the admitting
    // boxes shut.
    QTest::newRow("another site's case") << "2612001"
                                         << "qavix" << true;
  }
  void editOpensTheAdmittingBoxes() {
    QFETCH(QString, stay);
    QFETCH(QString, site);
    QFETCH(bool, open);
    DocumentationFixture f;
    ProfilePage& page = profile(f.openStay(stay));
    // The site is set after the page has loaded, so the row that expects closed boxes passes only
    // if Edit reads the name when it is pressed.
    f.context.Hospital.ClientName = site;
    page.cmdUpdate->click();
    QVERIFY(page.cmdSaveprofile->isEnabled());
    QVERIFY(!page.txtBriefHistory->isReadOnly());
    QVERIFY(!page.txtOtherPE->isReadOnly());
    QCOMPARE(!page.txtADMDiagnosis->isReadOnly(), open);
    QCOMPARE(!page.txtChiefComplaints->isReadOnly(), open);
    // The impression stays locked for every stay and site, even under Edit.
    QVERIFY(page.txtImpression->isReadOnly());
  }

  // After Edit the keys are in the first box it opened on the page shown, not
  // on Edit, where a Space would press it again; typed, they add to its text.
  void editPutsTheKeysInTheFirstBoxItOpened_data() {
    QTest::addColumn<QString>("stay");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::newRow("admission, admitting page") << "2612001" << 0 << "txtADMDiagnosis";
    // A visit's admitting boxes stay locked, so the first box that Edit opens on that page is the
    // brief history.
    QTest::newRow("visit, admitting page: the history") << "2612102B" << 0 << "txtBriefHistory";
    QTest::newRow("examination page") << "2612001" << 1 << "txtSkin";
  }
  void editPutsTheKeysInTheFirstBoxItOpened() {
    QFETCH(QString, stay);
    QFETCH(int, tab);
    QFETCH(QString, box);
    DocumentationFixture f;
    frmFinal& chart = f.openStay(stay);
    ProfilePage& page = profile(chart);
    page.tabPatientProfile->setCurrentIndex(tab);
    chart.window()->show();
    page.cmdUpdate->setFocus();
    QTest::keyClick(page.cmdUpdate, Qt::Key_Space);
    // The window's own focusWidget() names the child that holds the focus within it even while the
    // window is not the active one, so the test does not depend on the desktop activating it.
    QWidget* focused = chart.window()->focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), box);
    auto* text = qobject_cast<QPlainTextEdit*>(focused);
    QVERIFY(text);
    const QString before = text->toPlainText();
    QTest::keyClicks(focused, " UPD");
    // The text must come out behind what was there, so Edit has to leave the cursor at the end of
    // the box, not at its start or with the text selected.
    QCOMPARE(text->toPlainText(), before + " UPD");
  }

  // A signed save writes both records and the history, keeps who and when,
  // and the chart shows the new admitting diagnosis.
  void aSaveWritesEverythingAndReloadsTheChart() {
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612001");
    ProfilePage& page = profile(chart);
    page.cmdUpdate->click();
    page.chkAllergy.at(3)->click();  // crabs off
    page.chkAllergy.at(8)->click();  // aspirin on
    page.chkPSH.at(0)->click();
    // The blanks around the diagnosis must be gone from the history record, while the Ñ has to
    // survive the trip to the database and back.
    page.txtADMDiagnosis->setPlainText("  G1P0 PREGNANCY UTERINE 39 WEEKS AOG, IN ACTIVE LABOR, ÑO  ");
    page.txtOtherPE->setPlainText("CERVIX 8 CM ");
    page.txtSkin->setPlainText("PATIENT'S SKIN WARM");
    signAs("DR02", "NURSE2");
    page.cmdSaveprofile->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Patient Profile Successfully Updated!"));
    // Ticks 2, 3 and 7 became 2, 7 and 8, stored as F3, M1, M2. The list is built anew from the
    // ticks, so the slot that crabs held is closed up and not left empty.
    QCOMPARE(allergyRow(f, "0041201"), (QStringList{"0041201", "F3", "M1", "M2", "", "", "MANGO (RASHES)  "}));
    const QStringList row = profileRow(f, "2612001");
    // Eleven code columns in three runs: past illnesses 1 and 4, the personal history's newly
    // ticked 1, and the family's 4 and 5. The groups not touched must be written back as they were
    // loaded.
    QCOMPARE(row.mid(12, 11), (QStringList{"1", "4", "", "", "1", "", "", "4", "5", "", ""}));
    // An apostrophe is stored as a backquote, so the stored text differs from the typed one by
    // that character.
    QCOMPARE(row.at(3), QString("PATIENT`S SKIN WARM"));
    QCOMPARE(row.mid(23, 2), (QStringList{"2026-12-12 09:30:00", "DR02"}));
    // The profile keeps the blank typed at the end; the history record's copy of the same text,
    // checked next, is trimmed.
    QCOMPARE(row.at(26), QString("CERVIX 8 CM "));
    QCOMPARE(stored(f, "SELECT ADMDiagnosis, PhysicalExamination FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?",
                    "2612001"),
             (QStringList{"G1P0 PREGNANCY UTERINE 39 WEEKS AOG, IN ACTIVE LABOR, ÑO", "CERVIX 8 CM"}));
    QVERIFY(!page.cmdSaveprofile->isEnabled());
    QVERIFY(page.txtADMDiagnosis->isReadOnly());
    // The chart's own diagnosis may catch up only after the save has returned, so this check polls
    // while events run instead of comparing once.
    QTRY_COMPARE(chart.txtDiagnosis->text(), QString("G1P0 PREGNANCY UTERINE 39 WEEKS AOG, IN ACTIVE LABOR, ÑO"));
    // Refresh shows what was saved.
    page.cmdProfileRefresh->click();
    QCOMPARE(ticked(page.chkAllergy), (QList<int>{2, 7, 8}));
    QCOMPARE(ticked(page.chkPSH), QList<int>{0});
    // The trailing blank is gone although the profile row still has it: on a load the history
    // record's text is the one shown.
    QCOMPARE(page.txtOtherPE->toPlainText(), QString("CERVIX 8 CM"));
  }

  // A visit's history is neither read nor written; a first save adds the rows.
  void aVisitKeepsItsProfileOnly() {
    DocumentationFixture f;
    ProfilePage& page = profile(f.openStay("2612102B"));
    page.cmdUpdate->click();
    page.txtBriefHistory->setPlainText("FIRST PRENATAL VISIT");
    signAs("DR02", "NURSE2");
    page.cmdSaveprofile->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Patient Profile Successfully Updated!"));
    QCOMPARE(profileRow(f, "2612102B").at(2), QString("FIRST PRENATAL VISIT"));
    // The visit must not gain a history row as a by-product of its first save.
    QCOMPARE(f.count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2612102B'"), 0);
  }

  // An admission without a history record gets one: the typed diagnosis is kept.
  void anAdmissionWithoutHistoryGetsOne() {
    DocumentationFixture f;
    ProfilePage& page = profile(f.openStay("2612013"));
    page.cmdUpdate->click();
    page.txtADMDiagnosis->setPlainText("PREGNANCY UTERINE, IN LABOR");
    signAs("DR03", "MIDWIFE3");
    page.cmdSaveprofile->click();
    // With no row to begin with, an update alone would change nothing and the diagnosis would be
    // lost without an error; only an inserted row makes this pass.
    QCOMPARE(stored(f, "SELECT ADMDiagnosis FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?", "2612013"),
             QStringList{"PREGNANCY UTERINE, IN LABOR"});
  }

  // The history update fails: neither profile record changes, the message
  // comes after the rollback, and the texts stay open with what was typed.
  void aFailedHistoryUpdateLeavesBothRecords() {
    DocumentationFixture f;
    ProfilePage& page = profile(f.openStay("2612001"));
    const QStringList allergies = allergyRow(f, "0041201");
    const QStringList before = profileRow(f, "2612001");
    page.cmdUpdate->click();
    page.chkAllergy.at(0)->click();
    page.txtSkin->setPlainText("PALE");
    // The table goes after the page has loaded, so the load succeeds and only the save meets the
    // missing table.
    f.run("DROP TABLE PATIENT_DATA..tbPatientHistory");
    f.db.driver().schemaChanged();
    signAs("DR02", "NURSE2");
    page.cmdSaveprofile->click();
    // The transaction must be closed by the time the click returns; one left open would also hold
    // the half-done writes that the two row checks below look for.
    QVERIFY(!f.connection().inTransaction());
    QVERIFY2(testsupport::lastMessage().text.startsWith("Error While Saving Patient Profile  "),
             qPrintable(testsupport::lastMessage().text));
    QCOMPARE(allergyRow(f, "0041201"), allergies);
    QCOMPARE(profileRow(f, "2612001"), before);
    // Save stays open so that the nurse can try again without keying anything twice.
    QVERIFY(page.cmdSaveprofile->isEnabled());
    QCOMPARE(page.txtSkin->toPlainText(), QString("PALE"));
  }

  // Texts and ticks changed under Edit stay as keyed, and stay work the chart
  // asks about, when the nurse comes back to the tab and when the chart is
  // reloaded; a profile with nothing keyed shows the stored one again.
  void anEditedProfileStaysOnEveryRoad_data() {
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("road");
    // Two roads times five states give ten rows, each named after both, such as "a tick, reload".
    for (const char* road : {"tab away and back", "reload"})
      for (const char* keyed : {"a text", "a tick", "an untick", "nothing, Edit open", "nothing"})
        QTest::newRow(qPrintable(QString(keyed) + ", " + road)) << keyed << road;
  }
  void anEditedProfileStaysOnEveryRoad() {
    QFETCH(QString, keyed);
    QFETCH(QString, road);
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612001");
    ProfilePage& page = profile(chart);
    // Taken before Edit, as the text that an unkeyed profile must show again.
    const QString storedSkin = page.txtSkin->toPlainText();
    if (keyed != "nothing") page.cmdUpdate->click();
    if (keyed == "a text") QTest::keyClicks(page.txtSkin, "WARM, DRY; PT'S NAILBEDS PINK");
    if (keyed == "a tick") page.chkPSH.at(1)->click();
    if (keyed == "an untick") page.chkAllergy.at(3)->click();
    // Both "nothing" rows count as not kept: pressing Edit alone is not unsaved work, so the chart
    // must not ask about it.
    const bool kept = !keyed.startsWith("nothing");
    QCOMPARE(chart.hasUnsavedEntries(), kept);
    const QString skin = page.txtSkin->toPlainText();
    const QList<int> allergies = ticked(page.chkAllergy);
    const QList<int> personal = ticked(page.chkPSH);
    // Counted so that the check after the road proves that neither way raised a message or a
    // question.
    const qsizetype shownBefore = testsupport::messages().size();
    if (road == "tab away and back") {
      chart.selectTab(TabNotes);
      chart.selectTab(TabProfile);
    } else {
      QVERIFY(ChartFixture::reloadByF5(chart));
    }
    QCOMPARE(testsupport::messages().size(), shownBefore);
    QCOMPARE(page.txtSkin->toPlainText(), kept ? skin : storedSkin);
    // When nothing was keyed the stored ticks 2, 3 and 7 return; after the untick of box 3 the
    // page must still show 2 and 7.
    QCOMPARE(ticked(page.chkAllergy), kept ? allergies : (QList<int>{2, 3, 7}));
    QCOMPARE(ticked(page.chkPSH), kept ? personal : QList<int>{});
    // Edit itself outlasts both roads, even with nothing keyed: Save is shut only where Edit was
    // never pressed.
    QCOMPARE(page.cmdSaveprofile->isEnabled(), keyed != "nothing");
    QCOMPARE(chart.hasUnsavedEntries(), kept);
  }

  void noSignatureWritesNothing() {
    DocumentationFixture f;
    ProfilePage& page = profile(f.openStay("2612001"));
    const QStringList before = profileRow(f, "2612001");
    page.cmdUpdate->click();
    page.txtSkin->setPlainText("PALE");
    signAs("", "");
    // The answer is queued before the click because the whole save runs inside it, and a question
    // raised there must find its answer waiting.
    testsupport::queueAnswers({ui::Answer::No});
    page.cmdSaveprofile->click();
    QCOMPARE(profileRow(f, "2612001"), before);
    // Giving no signature does not end the edit: the page stays open for another try.
    QVERIFY(page.cmdSaveprofile->isEnabled());
  }
};
STATION_TEST(ProfileTest);
#include "ProfileTest.moc"
