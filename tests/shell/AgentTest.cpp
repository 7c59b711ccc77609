/*
 * Tests the desktop character: loading it from a file, refusing damaged files, running its
 * requests one after another, dropping them, and reporting a double-click. The tests build an
 * Agent of their own and share only the temporary directory, so they can run in any order.
 * Requests move on while the event loop runs, so the order of plain checks and timed waits
 * matters.
 */
#include "StationPictures.h"
#include "TestRegistry.h"
#include "agent/Agent.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class AgentTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // Writes the file on the first call and returns the same path afterwards, whichever test asks
  // first.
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
    // Unloading an ID twice, or one never loaded, must do no harm.
    agent.Unload("Merlin");
    agent.Unload("genie");
  }

  void aDamagedOrMissingFileLoadsNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another format") << QByteArray("ACS\x01\x02\x03 binary character");
    QTest::newRow("no picture") << QByteArray("STATION-CHARACTER 1\nName: Merlin\nPicture: 0\n\n");
    // The header promises 5000 picture bytes, but only four follow.
    QTest::newRow("picture cut short") << QByteArray("STATION-CHARACTER 1\nName: Merlin\nPicture: 5000\n\n\x89PNG");
    // The length agrees with the four bytes here, so a length check alone would not refuse this
    // row.
    QTest::newRow("no name") << QByteArray("STATION-CHARACTER 1\nPicture: 4\n\nabcd");
  }
  void aDamagedOrMissingFileLoadsNothing() {
    QFETCH(QByteArray, content);
    const QString path = dir_.filePath("damaged.acs");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing flushes the buffered bytes, so Load reads the row's whole content.
    file.close();
    agent::Agent agent;
    QVERIFY(!agent.Load("merlin", path));
    QVERIFY(!agent.Load("merlin", dir_.filePath("missing.acs")));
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
    // The event loop has not run since the calls, so Show is still current and the others wait in
    // the order they were made.
    QCOMPARE(merlin->currentRequest(), QString("Show"));
    QCOMPARE(merlin->pendingRequests(), QStringList({"Play announce", "Speak You have discharge notice."}));
    QVERIFY(merlin->isVisible());
    QVERIFY(merlin->balloonText().isEmpty());

    // The wait runs the event loop, which lets the queue advance to the speech.
    QTRY_COMPARE_WITH_TIMEOUT(merlin->balloonText(), QString("You have discharge notice."), 3000);
    QVERIFY(merlin->pendingRequests().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(merlin->currentRequest().isEmpty(), 3000);
    QVERIFY(merlin->balloonText().isEmpty());
    QVERIFY(merlin->isVisible());

    // With nothing queued, Hide takes effect within the call, so no wait is needed.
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
    merlin->StopAll();
    QVERIFY(merlin->currentRequest().isEmpty());
    QVERIFY(merlin->pendingRequests().isEmpty());
    // A request after StopAll runs at once.
    merlin->Hide();
    QVERIFY(merlin->isHidden());
    QVERIFY(merlin->currentRequest().isEmpty());
  }

  void aDoubleClickNamesTheCharacter() {
    agent::Agent agent;
    QVERIFY(agent.Load("merlin", characterFile()));
    QSignalSpy clicks(&agent, &agent::Agent::DblClick);
    QTest::mouseDClick(agent.Characters("merlin"), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(clicks.size(), 1);
    // The signal carries the ID given to Load, not the name "Merlin" from the file.
    QCOMPARE(clicks.first().at(0).toString(), QString("merlin"));
    QCOMPARE(clicks.first().at(1).toInt(), 1);
    QCOMPARE(clicks.first().at(2).toInt(), 1);
  }
};

STATION_TEST(AgentTest);
#include "AgentTest.moc"
