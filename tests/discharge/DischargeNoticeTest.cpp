// The discharge-notice list and the clearing: which notices show with which icon,
// what the list hands back, clearing one (the remark as stored, the DR clearance
// the chart's gates read), a cleared notice read-only, and the refusals.
#include "DischargeFixture.h"
#include "PatientStatus.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmClearPatient.h"
#include "frmDischargeNotice.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

namespace {

QStringList listed(const discharge::frmDischargeNotice& list) {
  QStringList rows;
  for (int i = 0; i < list.lvwRequest->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = list.lvwRequest->topLevelItem(i);
    QStringList cells;
    for (int col = 0; col < 5; ++col) cells << row->text(col);
    rows << cells.join('|');
  }
  return rows;
}

// "open" or "clear", by the row's picture.
QString iconOf(const discharge::frmDischargeNotice& list, int row) {
  const QImage shown = list.lvwRequest->topLevelItem(row)->icon(0).pixmap(16, 16).toImage();
  for (const QString key : {"open", "clear"})
    if (shown == discharge::frmDischargeNotice::statusIcon(key).pixmap(16, 16).toImage()) return key;
  return "none";
}

std::unique_ptr<discharge::frmDischargeNotice> openList(DischargeFixture& f) {
  auto list = std::make_unique<discharge::frmDischargeNotice>(f.context);
  list->Form_Load();
  return list;
}

std::unique_ptr<discharge::frmClearPatient> openClearing(DischargeFixture& f, const QString& idNum) {
  auto clearing = std::make_unique<discharge::frmClearPatient>(f.context, idNum);
  clearing->Form_Load();
  return clearing;
}

const QString kLongestName = QStringLiteral("DELA CRUZ-MAGBANUA Y O'BRIEN, MARÍA THERESA CONCEPCIÓN JR");

// `count` cleared notices of stays not discharged, each older than the one before
// and all older than the demo's, so the list shows them last in that order: short
// rooms, numbers and senders, names short and long, and on the oldest (the list's
// last row) the longest of each.
void addNoticesLongestLast(DischargeFixture& f, int count) {
  const QStringList names{"SY, ANA", "VILLANUEVA-O'CONNOR, MA. LUISA ", "DE LOS SANTOS-ÑAÑEZ, JOSEFINA ROSARIO "};
  f.run(
      "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Status) "
      "VALUES ('DR27', 'DELA CRUZ-MAGBANUA', 'MARÍA THERESA', 'CONCEPCIÓN', 'A')");
  f.run(
      "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, RoomID) "
      "VALUES ('26120300471B', '0041230', '2026-12-01 00:00:00', 'ISOLATION-ICU 12')");
  const QDateTime newest(QDate(2026, 12, 12), QTime(9, 0));
  f.connection().beginTrans();
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    f.run(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNum, StationID, RecordStatus, Noticedate, SentBy, "
        "PatientName, ClearDate, ClearedBy) VALUES (?, 'DR', 'F', ?, ?, ?, '2026-12-12 08:00:00', 'DR01')",
        {last ? QString("26120300471B") : QString::number(2700000 + i), newest.addSecs(-60 * (i + 10000)),
         last ? QString("DR27") : QString("DR02"), last ? kLongestName : names[i % names.size()]});
  }
  f.connection().commitTrans();
}

}  // namespace

class DischargeNoticeTest : public QObject {
  Q_OBJECT

 private slots:
  // Not cleared first; the cleared notice of a stay not yet discharged stays listed,
  // that of a discharged stay and a revoked order do not.
  void theListShowsOpenThenClearedNotices() {
    DischargeFixture f;
    f.run(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNum, StationID, RecordStatus, Noticedate, SentBy, PatientName) "
        "VALUES ('2612008', 'DR', 'Y', NULL, 'DR13', 'KIM, JI-WOO')");
    auto list = openList(f);
    QCOMPARE(list->lvwRequest->headerItem()->text(4), QString("Notice Time"));
    QCOMPARE(
        listed(*list),
        (QStringList{"NAVARRO, CECILIA BAUTISTA|W101-C|2612009|SALVADOR, MARK ANTHONY PEREZ|12/11/2026 03:30:00 PM",
                     "KIM, JI-WOO|PV-203|2612008|O'HARA, MAUREEN LUCERO|",
                     "LACSON, BEVERLY MENDIOLA|W103-C|2612022|SALVADOR, MARK ANTHONY PEREZ|12/12/2026 07:10:00 AM",
                     "NATIVIDAD, ELAINE CORPUZ|W104-A|2612024|MACARAEG, TERESA DIMACULANGAN|12/11/2026 06:00:00 PM",
                     "MENDOZA, ROWENA CASTILLO|SP-201A|2612005|MACARAEG, TERESA DIMACULANGAN|12/11/2026 "
                     "09:10:00 AM"}));
    QCOMPARE(iconOf(*list, 0), QString("open"));
    QCOMPARE(iconOf(*list, 1), QString("open"));
    for (int row = 2; row < 5; ++row) QCOMPARE(iconOf(*list, row), QString("clear"));
    QVERIFY(!list->imgOpen->pixmap().isNull());
    QVERIFY(!list->imgClear->pixmap().isNull());
  }

  // The list read again in the window already open shows the notices as they are
  // now, each with its own icon, and a notice sent at midnight by its date alone.
  void aListReadAgainShowsTheNoticesAsTheyAreNow() {
    DischargeFixture f;
    auto list = openList(f);
    QCOMPARE(listed(*list).size(), 4);
    f.run(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNum, StationID, RecordStatus, Noticedate, SentBy, PatientName) "
        "VALUES ('2612008', 'DR', 'Y', '2026-12-10 00:00:00', 'DR13', 'KIM, JI-WOO')");
    f.run(
        "UPDATE STATION..TBNURSEDISCHARGENOTICE SET ClearDate = '2026-12-12 08:00:00', ClearedBy = 'DR01' "
        "WHERE IDNum = '2612009'");
    list->Form_Load();
    QCOMPARE(
        listed(*list),
        (QStringList{"KIM, JI-WOO|PV-203|2612008|O'HARA, MAUREEN LUCERO|12/10/2026",
                     "LACSON, BEVERLY MENDIOLA|W103-C|2612022|SALVADOR, MARK ANTHONY PEREZ|12/12/2026 07:10:00 AM",
                     "NATIVIDAD, ELAINE CORPUZ|W104-A|2612024|MACARAEG, TERESA DIMACULANGAN|12/11/2026 06:00:00 PM",
                     "NAVARRO, CECILIA BAUTISTA|W101-C|2612009|SALVADOR, MARK ANTHONY PEREZ|12/11/2026 03:30:00 PM",
                     "MENDOZA, ROWENA CASTILLO|SP-201A|2612005|MACARAEG, TERESA DIMACULANGAN|12/11/2026 "
                     "09:10:00 AM"}));
    QCOMPARE(iconOf(*list, 0), QString("open"));
    for (int row = 1; row < 5; ++row) QCOMPARE(iconOf(*list, row), QString("clear"));
    list->lvwRequest->setCurrentItem(list->lvwRequest->topLevelItem(3));
    list->cmdSelect_Click();
    QCOMPARE(list->property("IDNum").toString(), QString("2612009"));
  }

  // "&Select" hands back the selected row's number; nothing selected, "&Close" or
  // the close box hand back no pick.
  void theListHandsBackThePick() {
    DischargeFixture f;
    WindowRegistry& windows = Windows(f.context);
    testsupport::onDialog("frmDischargeNotice", [](QDialog& d) {
      auto& list = dynamic_cast<discharge::frmDischargeNotice&>(d);
      list.cmdSelect->click();
      if (!list.isVisible()) qFatal("Select closed the list without a selected row");
      list.lvwRequest->setCurrentItem(list.lvwRequest->topLevelItem(3));
      list.cmdSelect->click();
      return d.result();
    });
    QVariantMap pick =
        windows.showModal(f.context, "frmDischargeNotice", WindowArgs::Plain("Discharge Notice", nullptr));
    QCOMPARE(pick.value("Valid").toBool(), true);
    QCOMPARE(pick.value("IDNum").toString(), QString("2612005"));

    for (const bool byButton : {true, false}) {
      testsupport::onDialog("frmDischargeNotice", [byButton](QDialog& d) {
        auto& list = dynamic_cast<discharge::frmDischargeNotice&>(d);
        list.lvwRequest->setCurrentItem(list.lvwRequest->topLevelItem(0));
        if (byButton)
          list.cmdClose->click();
        else
          list.close();
        return d.result();
      });
      pick = windows.showModal(f.context, "frmDischargeNotice", WindowArgs::Plain("Discharge Notice", nullptr));
      QCOMPARE(pick.value("Valid").toBool(), false);
      QCOMPARE(pick.value("IDNum").toString(), QString());
    }
  }

  // Enter on a row picks it as Select does; Enter with no row picks nothing.
  void enterOnARowPicksIt_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("picked");
    QTest::newRow("the fourth row") << 3 << "2612005";
    QTest::newRow("the first row") << 0 << "2612009";
    QTest::newRow("no row") << -1 << "";
  }
  void enterOnARowPicksIt() {
    QFETCH(int, row);
    QFETCH(QString, picked);
    DischargeFixture f;
    bool stillOpen = false;
    testsupport::onDialog("frmDischargeNotice", [row, &stillOpen](QDialog& d) {
      auto& list = dynamic_cast<discharge::frmDischargeNotice&>(d);
      list.lvwRequest->setFocus();
      if (row >= 0) list.lvwRequest->setCurrentItem(list.lvwRequest->topLevelItem(row));
      QTest::keyClick(list.lvwRequest, Qt::Key_Return);
      stillOpen = list.isVisible();
      return d.result();
    });
    const QVariantMap pick =
        Windows(f.context).showModal(f.context, "frmDischargeNotice", WindowArgs::Plain("Discharge Notice", nullptr));
    QCOMPARE(pick.value("IDNum").toString(), picked);
    QCOMPARE(pick.value("Valid").toBool(), !picked.isEmpty());
    QCOMPARE(stillOpen, picked.isEmpty());
  }

  // The room, number and nurse columns show their texts whole: each text and
  // the margin the list keeps on either side of it, however many notices there
  // are and wherever the longest texts lie (here the last row of the list).
  void theShortColumnsShowTheirTextsWhole_data() {
    QTest::addColumn<int>("added");
    QTest::newRow("the demo's notices") << 0;
    QTest::newRow("1,500 more, the longest last") << 1500;
  }
  void theShortColumnsShowTheirTextsWhole() {
    QFETCH(int, added);
    DischargeFixture f;
    if (added > 0) addNoticesLongestLast(f, added);
    auto list = openList(f);
    if (added > 0) {
      const QTreeWidgetItem* last = list->lvwRequest->topLevelItem(list->lvwRequest->topLevelItemCount() - 1);
      QCOMPARE(QStringList({last->text(1), last->text(2), last->text(3)}),
               QStringList({"ISOLATION-ICU 12", "26120300471B", "DELA CRUZ-MAGBANUA, MARÍA THERESA CONCEPCIÓN"}));
    }
    list->show();
    QTreeWidget& view = *list->lvwRequest;
    QVERIFY(view.topLevelItemCount() > 0);
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    for (int col = 1; col <= 3; ++col)
      for (int i = 0; i < view.topLevelItemCount(); ++i) {
        const QString text = view.topLevelItem(i)->text(col);
        QVERIFY2(
            view.columnWidth(col) - 2 * margin >= view.fontMetrics().horizontalAdvance(text),
            qPrintable(QStringLiteral("column %1 (%2 px) cuts \"%3\"").arg(col).arg(view.columnWidth(col)).arg(text)));
      }
  }

  // Every text a column cuts (the Patient column keeps its width, the last column
  // the list's edge) shows whole in its row's tool tip; one shown whole has none.
  void aCutTextShowsWholeInItsToolTip() {
    DischargeFixture f;
    addNoticesLongestLast(f, 1500);
    auto list = openList(f);
    list->show();
    QTreeWidget& view = *list->lvwRequest;
    const int rows = view.topLevelItemCount();
    QCOMPARE(view.topLevelItem(rows - 1)->text(0), kLongestName);
    int tipped = 0;
    for (int i = 0; i < rows; ++i)
      for (int col = 0; col < view.columnCount(); ++col) {
        const QModelIndex index = view.model()->index(i, col);
        view.scrollTo(index);
        const QRect cell = view.visualRect(index);
        const QString tip =
            testsupport::toolTipAt(*view.viewport(), cell.intersected(view.viewport()->rect()).center());
        const QString text = index.data().toString();
        const int pixels = view.fontMetrics().horizontalAdvance(text);
        const int room = std::min(cell.right(), view.viewport()->width() - 1) - cell.left();
        const QString where = QStringLiteral("row %1, column %2: \"%3\", tip \"%4\"").arg(i).arg(col).arg(text, tip);
        if (pixels > room) QVERIFY2(tip == text, qPrintable(where));         // cut for sure
        if (pixels + 40 < room) QVERIFY2(tip.isEmpty(), qPrintable(where));  // whole for sure
        QVERIFY2(tip.isEmpty() || tip == text, qPrintable(where));
        if (!tip.isEmpty()) ++tipped;
      }
    QVERIFY(tipped > 0);
  }

  // Closing the list opens no clearing, and the main window polls again.
  void closingTheListPollsAgain() {
    DischargeFixture f;
    mdiDRMenu& main = f.withMainWindow();
    testsupport::onDialog("frmDischargeNotice", [](QDialog& d) {
      dynamic_cast<discharge::frmDischargeNotice&>(d).cmdClose->click();
      return d.result();
    });
    main.mnuListDischargeNotice_Click();
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList{"frmDischargeNotice"});
    QVERIFY(main.tmrNotice.isActive());
  }

  // Picked as DR01, cleared with a remark: the remark keeps a backquote for the
  // apostrophe, the list shows it cleared, the announcement stops, and the chart's
  // delivery-room gate now refuses.
  void clearingAPatientForDischarge() {
    DischargeFixture f;
    mdiDRMenu& main = f.withMainWindow();
    testsupport::onDialog("frmDischargeNotice", [](QDialog& d) {
      auto& list = dynamic_cast<discharge::frmDischargeNotice&>(d);
      list.lvwRequest->setCurrentItem(list.lvwRequest->topLevelItem(0));
      list.cmdSelect->click();
      return d.result();
    });
    testsupport::onDialog("frmClearPatient", [](QDialog& d) {
      auto& clearing = dynamic_cast<discharge::frmClearPatient&>(d);
      if (clearing.txtAdmNo->text() != "2612009")
        qFatal("the clearing shows %s", qPrintable(clearing.txtAdmNo->text()));
      if (clearing.txtClearDate->text() != "For clearing" ||
          clearing.txtClearedBy->text() != "(DR01) TERESA D. MACARAEG" || !clearing.cmdSave->isEnabled())
        qFatal("the clearing does not wait for DR01");
      QTest::keyClicks(clearing.txtClearRemarks, "patient's bill settled; ok");
      clearing.cmdSave->click();
      return d.result();
    });
    main.mnuListDischargeNotice_Click();
    QCOMPARE(testsupport::lastMessage().text, QString("Patient has been cleared for discharge."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = '2612009' AND "
                     "ClearDate = ? AND ClearedBy = 'DR01' AND ClearRemarks = 'patient`s bill settled; ok'",
                     {testsupport::kTestNow}),
             1);
    QVERIFY(IsDepartmentCleared(f.context, "2612009", "DR"));
    QVERIFY(!main.tmrMerlin.isActive());

    auto list = openList(f);
    QCOMPARE(iconOf(*list, 0), QString("clear"));
    auto reopened = openClearing(f, "2612009");
    QCOMPARE(reopened->txtClearDate->text(), QString("12/12/2026 09:30:00 AM"));
    QCOMPARE(reopened->txtClearedBy->text(), QString("DR01"));
    QCOMPARE(reopened->txtClearRemarks->toPlainText(), QString("patient`s bill settled; ok"));
    QVERIFY(reopened->txtClearRemarks->isReadOnly());
    QVERIFY(!reopened->cmdSave->isEnabled());
    QCOMPARE(reopened->cmdIgnore->text(), QString("&Close"));
  }

  void theClearingShowsTheNotice() {
    DischargeFixture f;
    auto clearing = openClearing(f, "2612009");
    QCOMPARE(clearing->txtHospNo->text(), QString("0041209"));
    QCOMPARE(clearing->txtAdmDate->text(), QString("12/06/2026 08:30:00 PM"));
    QCOMPARE(clearing->txtRoomNo->text(), QString("W101-C"));
    QCOMPARE(clearing->txtSname->text(), QString("NAVARRO"));
    QVERIFY(!clearing->txtSname->isReadOnly());
    QVERIFY(clearing->txtFname->isReadOnly());
    QCOMPARE(clearing->txtNoticeDate->text(), QString("12/11/2026 03:30:00 PM"));
    QCOMPARE(clearing->txtOrderDate->text(), QString("12/11/2026 02:00:00 PM"));
    QCOMPARE(clearing->txtDischargeNurse->text(), QString("SALVADOR, MARK ANTHONY PEREZ"));
    QCOMPARE(clearing->txtRemarks->toPlainText(), QString("MAY GO HOME TOMORROW NOON"));
    QVERIFY(clearing->txtDoctor->text().endsWith(", MD"));
    // At most thirty characters of remarks.
    QTest::keyClicks(clearing->txtClearRemarks, QString(40, 'X'));
    QCOMPARE(clearing->txtClearRemarks->toPlainText(), QString(discharge::frmClearPatient::kClearRemarksLength, 'X'));
  }

  // Nothing came back: every box empty, nothing to save, so no clearing of an
  // empty number is ever reported.
  void aStayWithoutNoticeCannotBeCleared() {
    DischargeFixture f;
    auto clearing = openClearing(f, "2612008");
    QVERIFY(clearing->txtAdmNo->text().isEmpty());
    QVERIFY(clearing->txtClearedBy->text().isEmpty());
    QVERIFY(!clearing->cmdSave->isEnabled());
    QCOMPARE(clearing->cmdIgnore->text(), QString("&Ignore"));
  }

  // Cleared by another station meanwhile, or the database failing: only the
  // standard error shows, nothing is written, the dialog stays open.
  void aFailedClearingShowsOnlyTheError() {
    DischargeFixture f;
    auto clearing = openClearing(f, "2612009");
    f.run(
        "UPDATE STATION..TBNURSEDISCHARGENOTICE SET ClearDate = '2026-12-12 09:00:00', ClearedBy = 'DR04' "
        "WHERE IDNum = '2612009'");
    clearing->cmdSave->click();
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text,
             QString("No discharge notice of 2612009 waits for clearing.\n\nPlease notify your IT department."));
    QVERIFY(!IsDepartmentCleared(f.context, "2612009", "DR"));
    QVERIFY(clearing->result() != QDialog::Accepted);
  }
};

STATION_TEST(DischargeNoticeTest);
#include "DischargeNoticeTest.moc"
