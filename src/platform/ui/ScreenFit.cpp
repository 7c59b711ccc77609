#include "ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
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

// The window's layout and the widgets it holds move onto a page inside a
// scroll area that fills the window.
void scrollContent(QWidget& window) {
  auto* page = new QWidget;
  page->setObjectName("scrollContentPage");
  page->setLayout(window.layout());
  auto* scroll = new QScrollArea(&window);
  scroll->setObjectName("scrollContent");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(page);
  auto* outer = new QVBoxLayout(&window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
}

}  // namespace

QRect availableArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void fitToScreen(QWidget& window, const QRect& area) {
  // A maximised window takes the screen as it is.
  if (area.isEmpty() || window.isMaximized() || window.isFullScreen()) return;
  const QSize room = (area.size() - kFrame).expandedTo(QSize(1, 1));
  const QSize needed =
      window.layout() ? window.minimumSizeHint().expandedTo(window.minimumSize()) : window.minimumSize();
  if (fits(window.size().expandedTo(needed), room)) return;
  if (!fits(needed, room)) {
    // A main window's layout holds its bars and central widget: it keeps them.
    // Once the content scrolls, the window needs little room: it is not wrapped twice.
    if (window.layout() && !window.inherits("QMainWindow")) scrollContent(window);
    window.setMinimumSize(window.minimumSize().boundedTo(room));
  }
  window.resize(window.size().boundedTo(room));
}

void fitToScreen(QWidget& window) { fitToScreen(window, availableArea(window)); }

}  // namespace ui
