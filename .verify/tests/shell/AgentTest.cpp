/*
 * Exercises the agent library's character: loading it from a file, working through its queue of
 * requests, and choosing a place clear of the controls in open windows. Apart from the test of
 * damaged files, the tests load the character from one file in a shared temporary directory and
 * work on the pointer that Characters() returns. Placement is compared in global screen
 * coordinates, so widget rectangles are mapped before they are compared. Effects due at once are
 * checked straight after the call; those that need the event loop are awaited with the QTRY
 * macros.
 */
#include "StationPictures.h"
#include "TestRegistry.h"
#include "agent/Agent.h"

#include <QFile>
#include <QGuiApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class AgentTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // Written on the first call and reused afterwards, because dir_ lives as long as the test
  // object. The name inside the file is "Merlin", while the tests load it under the ID "merlin",
  // so the two can be told apart.
  QString characterFile() {
    const QString path = dir_.filePath("merlin.acs");
    if (!QFile::exists(path)) agent::writeCharacterFile(path, "Merlin", DrawCharacterPicture());
    return path;
  }

 private slots:
  void aCharacterLoadsHiddenFromItsFile() {
    agent::Agent agent;
    QVERIFY(agent.Load("merlin", characterFile()));
    agent::Character* merlin = agent.Characters("merlin");
    QVERIFY(merlin);
    QCOMPARE(merlin->name(), QString("Merlin"));
    QVERIFY(merlin->isHidden());
    // The IDs compare without regard to case: the load says "merlin", the unload "Merlin".
    QCOMPARE(agent.Characters("MERLIN"), merlin);
    agent.Unload("Merlin");
    QVERIFY(!agent.Characters("merlin"));
    // The second unload of the same ID and the unload of one never loaded must both pass without
    // effect. There is no result to compare; the test holds if the calls return.
    agent.Unload("Merlin");
    agent.Unload("genie");
  }

  void aDamagedOrMissingFileLoadsNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another format") << QByteArray("ACS\x01\x02\x03 binary character");
    QTest::newRow("no picture") << QByteArray("STATION-CHARACTER 1\nName: Merlin\nPicture: 0\n\n");
    // The header promises 5000 bytes and four follow, so the length has to be checked against what
    // the file really holds.
    QTest::newRow("picture cut short") << QByteArray("STATION-CHARACTER 1\nName: Merlin\nPicture: 5000\n\n\x89PNG");
    // The four promised bytes are present here, so the length is not what rules this file out.
    QTest::newRow("no name") << QByteArray("STATION-CHARACTER 1\nPicture: 4\n\nabcd");
  }
  void aDamagedOrMissingFileLoadsNothing() {
    QFETCH(QByteArray, content);
    const QString path = dir_.filePath("damaged.acs");
    QFile file(path);
    // The rows share one path, so the old content must go, or a short row would keep the tail of a
    // longer one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing flushes the bytes; Load opens the file by its path and would otherwise find it
    // incomplete.
    file.close();
    agent::Agent agent;
    QVERIFY(!agent.Load("merlin", path));
    QVERIFY(!agent.Load("merlin", dir_.filePath("missing.acs")));
    // Neither failed load may leave a character registered under the ID.
    QVERIFY(!agent.Characters("merlin"));
  }

  void requestsRunInTurn() {
    agent::Agent agent;
    QVERIFY(agent.Load("merlin", characterFile()));
    agent::Character* merlin = agent.Characters("merlin");
    merlin->setPace(60, 5);
    merlin->Show();
    merlin->Play("announce");
    merlin->Speak("You have discharge notice.");
    // The event loop has not run since Show was called, so Show is still the current request and
    // the other two wait in the order they were made. The character is already visible, but the
    // balloon stays empty until Speak has its turn.
    QCOMPARE(merlin->currentRequest(), QString("Show"));
    QCOMPARE(merlin->pendingRequests(), QStringList({"Play announce", "Speak You have discharge notice."}));
    QVERIFY(merlin->isVisible());
    QVERIFY(merlin->balloonText().isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(merlin->balloonText(), QString("You have discharge notice."), 3000);
    // While its text is in the balloon, Speak is the current request and no longer a pending one.
    // When it ends the balloon empties, but the character stays on the screen.
    QVERIFY(merlin->pendingRequests().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(merlin->currentRequest().isEmpty(), 3000);
    QVERIFY(merlin->balloonText().isEmpty());
    QVERIFY(merlin->isVisible());

    merlin->Hide();
    QVERIFY(merlin->isHidden());
  }

  void stopAllDropsWhatWaits() {
    agent::Agent agent;
    QVERIFY(agent.Load("merlin", characterFile()));
    agent::Character* merlin = agent.Characters("merlin");
    merlin->Show();
    merlin->Play("announce");
    merlin->Speak("You have discharge notice.");
    // One request is running and two are waiting. StopAll must clear both kinds before it returns,
    // since nothing below waits.
    merlin->StopAll();
    QVERIFY(merlin->currentRequest().isEmpty());
    QVERIFY(merlin->pendingRequests().isEmpty());
    // A request after StopAll runs at once.
    merlin->Hide();
    QVERIFY(merlin->isHidden());
    QVERIFY(merlin->currentRequest().isEmpty());
  }

  // Whatever control or label lies under the lower right corner, the character
  // stands clear of it and of the other controls shown; over an empty frame it
  // keeps its corner.
  void theCharacterCoversNoControl_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("moves");
    QTest::newRow("a button") << "button" << true;
    QTest::newRow("a text box") << "box" << true;
    QTest::newRow("a list") << "list" << true;
    QTest::newRow("tabs") << "tabs" << true;
    QTest::newRow("a label acting as a button") << "hand" << true;
    QTest::newRow("a label") << "label" << true;
    QTest::newRow("an empty frame") << "frame" << false;
  }
  void theCharacterCoversNoControl() {
    QFETCH(QString, kind);
    QFETCH(bool, moves);
    agent::Agent agent;
    QVERIFY(agent.Load("merlin", characterFile()));
    agent::Character* merlin = agent.Characters("merlin");
    const QRect area = merlin->screen()->availableGeometry();
    // The place the character takes when nothing is in its way, 24 pixels in from the right and
    // bottom edges. QRect::bottomRight() is the last pixel inside, hence the added 1. With an area
    // of 1366 x 768 at 0,0 and a character of 100 x 120: 1365 - 24 - 100 + 1 = 1242 and 767 - 24 -
    // 120 + 1 = 624, so the rectangle ends at 1341,743.
    const QRect corner(area.bottomRight() - QPoint(24, 24) - QPoint(merlin->width(), merlin->height()) + QPoint(1, 1),
                       merlin->size());

    // A window over the whole screen: the control under the corner, buttons
    // along its top and left edges.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(area);
    QWidget* control = nullptr;
    if (kind == "button") control = new QPushButton("Delete", &window);
    if (kind == "box") control = new QLineEdit(&window);
    if (kind == "list") control = new QTableWidget(3, 2, &window);
    if (kind == "tabs") {
      auto* tabs = new QTabBar(&window);
      tabs->addTab("Charges");
      tabs->addTab("Revoke");
      control = tabs;
    }
    if (kind == "frame") control = new QFrame(&window);
    if (kind == "hand" || kind == "label") {
      control = new QLabel(kind == "hand" ? "Save" : "Qty. Consumed", &window);
      // The cursor is the one property besides the text that sets this label apart from a plain
      // one; the character must avoid both.
      if (kind == "hand") control->setCursor(Qt::PointingHandCursor);
    }
    // Centred on the middle of the corner: 40 and 12 are half of the 80 x 24 size. The child's
    // geometry needs window coordinates, so the global point is mapped first.
    control->setGeometry(QRect(window.mapFromGlobal(corner.center()) - QPoint(40, 12), QSize(80, 24)));
    QList<QWidget*> edges;
    for (int x = 0; x < area.width(); x += 100) edges << new QPushButton("Top", &window);
    for (int i = 0; i < edges.size(); ++i) edges[i]->setGeometry(i * 100, 0, 90, 30);
    auto* left = new QPushButton("Left", &window);
    left->setGeometry(0, 0, 60, area.height());
    // The control joins the list too, so the loop below checks it along with the edge buttons.
    edges << left << control;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    merlin->Show();
    // Read without waiting, so Show itself must settle the position. That is why the window has to
    // be exposed beforehand.
    const QRect stands = merlin->frameGeometry();
    QVERIFY(area.contains(stands));
    QCOMPARE(stands != corner, moves);
    for (QWidget* widget : edges) {
      // The empty frame may be covered; the edge buttons may not, even in that row.
      if (widget == control && !moves) continue;
      const QRect shown(widget->mapToGlobal(QPoint()), widget->size());
      QVERIFY2(!stands.intersects(shown), qPrintable(QString("over %1").arg(widget->metaObject()->className())));
    }
    // Clear of the control, as near the corner as that allows.
    if (moves) QVERIFY((stands.topLeft() - corner.topLeft()).manhattanLength() <= corner.height() + 24);
  }

  // A window opened under the character while it shows: it steps aside once the
  // focus is in that window.
  void aWindowOpenedUnderTheCharacterMovesIt() {
    agent::Agent agent;
    QVERIFY(agent.Load("merlin", characterFile()));
    agent::Character* merlin = agent.Characters("merlin");
    merlin->Show();
    const QRect before = merlin->frameGeometry();

    QWidget dialog(nullptr, Qt::FramelessWindowHint);
    // Larger than the character on every side. The 20 pixels added at the right and bottom fit
    // within the 24 that the corner leaves to the edge of the screen.
    dialog.setGeometry(before.adjusted(-40, -40, 20, 20));
    auto* ignoreAll = new QPushButton("Ignore All", &dialog);
    ignoreAll->setGeometry(QRect(dialog.mapFromGlobal(before.center()) - QPoint(50, 12), QSize(100, 24)));
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus reaches a widget once its window is active, so the wait above must come first.
    ignoreAll->setFocus();
    const QRect button(ignoreAll->mapToGlobal(QPoint()), ignoreAll->size());
    QTRY_VERIFY_WITH_TIMEOUT(!merlin->frameGeometry().intersects(button), 3000);
    QVERIFY(merlin->isVisible());
  }

  // Whatever the width of the station's window (the screen's, or 1024 or 800 of
  // 1366), the character stands inside it, clear of its controls, and goes
  // along when the window moves or changes size.
  void theCharacterStandsInItsWindowAndFollowsIt_data() {
    QTest::addColumn<double>("share");
    QTest::newRow("as wide as the screen") << 1.0;
    QTest::newRow("1024 of 1366") << 1024.0 / 1366;
    QTest::newRow("800 of 1366") << 800.0 / 1366;
  }
  void theCharacterStandsInItsWindowAndFollowsIt() {
    QFETCH(double, share);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window(nullptr, Qt::FramelessWindowHint);
    // The share scales to the screen at hand: 1920 pixels at 800 / 1366 give a window 1124 wide.
    // At nine tenths of the height, the window's lower corner differs from the screen's even in
    // the full-width row.
    window.setGeometry(area.left(), area.top(), int(area.width() * share), area.height() * 9 / 10);
    QList<QWidget*> controls;
    // Whole buttons only: a width of 800 takes eight, the last from 700 to 790.
    for (int x = 0; x + 90 <= window.width(); x += 100) {
      controls << new QPushButton("Top", &window);
      controls.last()->setGeometry(x, 0, 90, 30);
    }
    // Where the window's lower right corner is, a box and a button.
    controls << new QLineEdit(&window) << new QPushButton("Save", &window);
    // The box and the button are the last two entries, and the code below finds them again by that
    // position.
    controls.at(controls.size() - 2)->setGeometry(window.width() - 200, window.height() - 40, 120, 24);
    controls.last()->setGeometry(window.width() - 70, window.height() - 40, 60, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    agent::Agent agent;
    agent.setHome(&window);
    QVERIFY(agent.Load("merlin", characterFile()));
    agent::Character* merlin = agent.Characters("merlin");
    // Reads the geometry afresh on each call, so the same check serves before and after the window
    // changes.
    const auto standsClear = [&] {
      const QRect stands = merlin->frameGeometry();
      if (!window.geometry().contains(stands)) return false;
      for (QWidget* control : controls)
        if (stands.intersects(QRect(control->mapToGlobal(QPoint()), control->size()))) return false;
      return true;
    };
    merlin->Show();
    QVERIFY2(standsClear(), qPrintable(QString("at %1,%2").arg(merlin->x()).arg(merlin->y())));

    // The window goes elsewhere and gets smaller: the character goes with it.
    window.setGeometry(area.left() + area.width() / 8, area.top() + 20, window.width() * 7 / 8, window.height() - 20);
    // The window has no layout, so its children must be moved by hand. width() already gives the
    // new value: from 1024 it becomes 896, and a Save button left at 954 would lie outside.
    controls.at(controls.size() - 2)->move(window.width() - 200, window.height() - 40);
    controls.last()->move(window.width() - 70, window.height() - 40);
    QTRY_VERIFY_WITH_TIMEOUT(standsClear(), 3000);
  }

  void aDoubleClickNamesTheCharacter() {
    agent::Agent agent;
    QVERIFY(agent.Load("merlin", characterFile()));
    QSignalSpy clicks(&agent, &agent::Agent::DblClick);
    QTest::mouseDClick(agent.Characters("merlin"), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(clicks.size(), 1);
    // The signal carries the ID given to Load, not the name in the file. Shift arrives as 1,
    // whereas Qt::ShiftModifier is 0x02000000, so the modifier is translated on the way.
    QCOMPARE(clicks.first().at(0).toString(), QString("merlin"));
    QCOMPARE(clicks.first().at(1).toInt(), 1);
    QCOMPARE(clicks.first().at(2).toInt(), 1);
  }
};

STATION_TEST(AgentTest);
#include "AgentTest.moc"
