#include "ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

namespace {

// What a window manager's title bar and borders take around the window.
constexpr QSize kFrame(16, 40);

bool fits(const QSize& size, const QSize& room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

// The room the window's content needs: its layout's, or where its controls
// are placed by position, as far as they reach.
QSize neededSize(const QWidget& window) {
  if (window.layout()) return window.minimumSizeHint().expandedTo(window.minimumSize());
  const QRect placed = window.childrenRect();
  return window.minimumSize().expandedTo(placed.isEmpty() ? QSize() : QSize(placed.right() + 1, placed.bottom() + 1));
}

// The window's layout and the widgets it holds (or its controls, in their
// places) move onto a page inside a scroll area that fills the window.
void scrollContent(QWidget& window) {
  auto* page = new QWidget;
  page->setObjectName("scrollContentPage");
  if (window.layout()) {
    page->setLayout(window.layout());
  } else {
    page->setMinimumSize(neededSize(window));
    // A copy: each control leaves the window's children as it moves.
    const QObjectList children = window.children();
    for (QObject* child : children) {
      auto* control = qobject_cast<QWidget*>(child);
      if (!control || control->isWindow()) continue;
      const bool shown = !control->isHidden();
      control->setParent(page);
      control->setVisible(shown);
    }
  }
  auto* scroll = new QScrollArea(&window);
  scroll->setObjectName("scrollContent");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(page);
  auto* outer = new QVBoxLayout(&window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
}

// Brings the window within room, its content scrolling where its layout needs more.
void fitWithin(QWidget& window, const QSize& room) {
  const QSize needed = neededSize(window);
  if (fits(window.size().expandedTo(needed), room)) return;
  if (!fits(needed, room)) {
    // A main window's layout holds its bars and central widget: it keeps them.
    // Once the content scrolls, the window needs little room: it is not wrapped twice.
    if (!window.inherits("QMainWindow")) scrollContent(window);
    window.setMinimumSize(window.minimumSize().boundedTo(room));
  }
  window.resize(window.size().boundedTo(room));
}

}  // namespace

QRect availableArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void fitToScreen(QWidget& window, const QRect& area) {
  // A maximised window takes the screen as it is.
  if (area.isEmpty() || window.isMaximized() || window.isFullScreen()) return;
  fitWithin(window, (area.size() - kFrame).expandedTo(QSize(1, 1)));
}

void fitToArea(QMdiSubWindow& frame) {
  QWidget* window = frame.widget();
  QMdiArea* area = frame.mdiArea();
  if (!window || !area) return;
  const QSize view = area->viewport()->size();
  // The frame's title bar and borders.
  const QSize border = (frame.size() - window->size()).expandedTo(QSize(0, 0));
  fitWithin(*window, (view - border).expandedTo(QSize(1, 1)));
  if (frame.isMaximized()) return;
  frame.setMinimumSize(frame.minimumSize().boundedTo(view));
  frame.resize((window->size() + border).boundedTo(view));
  // Moved back in where it stands out of the view.
  const QPoint inside(qBound(0, frame.x(), qMax(0, view.width() - frame.width())),
                      qBound(0, frame.y(), qMax(0, view.height() - frame.height())));
  frame.move(inside);
}

void fitToScreen(QWidget& window) { fitToScreen(window, availableArea(window)); }

}  // namespace ui
