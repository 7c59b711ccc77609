// Windows inside the main window's MDI area: the window a control belongs to,
// and a window that closes itself takes its frame along.
#include <QCloseEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/ChildWindows.h"

namespace {

// A child window with a box inside a frame of its own; it refuses to close while asked to.
struct ChildWindow : QWidget {
  // The box sits two levels down, so finding its window means climbing past a plain widget in
  // between. Parents own all that is made here.
  ChildWindow() {
    auto* layout = new QVBoxLayout(this);
    auto* inner = new QWidget(this);
    layout->addWidget(inner);
    box = new QLineEdit(inner);
    setWindowTitle("Post Charges");
  }
  // A close event arrives accepted, so leaving it alone lets the window close; ignoring it keeps
  // the window open.
  void closeEvent(QCloseEvent* event) override {
    if (refuse) event->ignore();
  }
  QLineEdit* box;
  bool refuse = false;
};

// A shown main window with an MDI area as its central widget. The area belongs to the main window
// and goes with it.
struct Station {
  Station() {
    main.setWindowTitle("Delivery Room");
    area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(800, 600);
    main.show();
  }
  // The area wraps the window in a frame and takes it over, so callers pass one made with new and
  // do not delete it.
  QMdiSubWindow* add(ChildWindow* window) {
    QMdiSubWindow* frame = area->addSubWindow(window);
    // Both carry the flag, so a close that goes through deletes the frame and the window instead
    // of hiding them.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    return frame;
  }
  QMainWindow main;
  QMdiArea* area;
};

}  // namespace

class ChildWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void aControlBelongsToItsChildNotToTheMainWindow() {
    Station station;
    auto* window = new ChildWindow;
    station.add(window);
    QCOMPARE(&ui::childWindow(*window->box), static_cast<QWidget*>(window));
    QCOMPARE(&ui::childWindow(*window), static_cast<QWidget*>(window));
    // A window of its own is its own window.
    ChildWindow alone;
    QCOMPARE(&ui::childWindow(*alone.box), static_cast<QWidget*>(&alone));
  }

  void closingAChildTakesItsFrameAlong() {
    Station station;
    auto* first = new ChildWindow;
    station.add(first);
    // A QPointer turns null once its object is deleted, which lets the test ask whether the window
    // is gone.
    QPointer<ChildWindow> second = new ChildWindow;
    station.add(second);
    QCOMPARE(station.area->activeSubWindow()->widget(), second.data());
    ui::closeWindow(*second);
    // Delete-on-close only posts the deletion, and no event loop runs here to carry it out;
    // without this line the window would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.isNull());
    QCOMPARE(station.area->subWindowList().size(), 1);
    QCOMPARE(station.area->activeSubWindow()->widget(), first);
  }

  void aChildThatRefusesKeepsItsFrame() {
    Station station;
    QPointer<ChildWindow> window = new ChildWindow;
    station.add(window);
    window->refuse = true;
    ui::closeWindow(*window);
    // Flushed here too, so that a deletion posted in spite of the refusal would show in the checks
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.isNull());
    QVERIFY(window->isVisible());
    QCOMPARE(station.area->subWindowList().size(), 1);
  }

  void theQuestionDefaultsToKeeping() {
    testsupport::UiTestMode mode;
    // With no answer queued the entries are kept, in line with the No button being the default.
    QVERIFY(!ui::mayDropUnsavedEntries(nullptr));
    QCOMPARE(testsupport::lastMessage().buttons, ui::Buttons::YesNo);
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    testsupport::queueAnswers({ui::Answer::Yes});
    QVERIFY(ui::mayDropUnsavedEntries(nullptr));
  }
};

STATION_TEST(ChildWindowsTest);
#include "ChildWindowsTest.moc"
