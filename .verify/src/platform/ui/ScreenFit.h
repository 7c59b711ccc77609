#pragma once
// Windows on a small screen: a window larger than the screen's free area is
// brought within it, its content scrolling inside where its layout needs more
// room than the screen has.
class QMdiSubWindow;
class QRect;
class QWidget;

namespace ui {

// The free area (without panels and task bars) of the screen the window shows
// on, or of the primary screen while it has none.
QRect availableArea(const QWidget& window);

// Brings the window, its frame included, within the area. A window that fits,
// or is maximised, is left as it is; a larger one shrinks to the area, and where its layout cannot
// shrink that far its content moves into a scroll area ("scrollContent").
void fitToScreen(QWidget& window, const QRect& area);
// The same on the window's own screen.
void fitToScreen(QWidget& window);
// The same for a window inside an MDI area: the window and its frame keep within
// the area's view, so the area itself never needs to scroll to reach it. A
// maximised frame keeps its size; its window's content scrolls where it needs more.
void fitToArea(QMdiSubWindow& frame);

}  // namespace ui
