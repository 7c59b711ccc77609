#pragma once
// The station's windows inside the main window's MDI area: which window a
// control belongs to, and how a window leaves: the same way whether its own
// Exit button or its frame's close button asks, never with keyed entries
// dropped unasked.
#include <QList>

class QMdiArea;
class QString;
class QWidget;

namespace ui {

// A window that asks before entries keyed in it are dropped with it. Its close
// handler closes only when closeAgreed(); the program's exit asks every such
// window with mayClose() before it releases anything.
class AsksBeforeClosing {
 public:
  virtual ~AsksBeforeClosing() = default;
  // Asks when something keyed would be lost; true when the window may close.
  // Once agreed, the next close asks nothing more.
  bool mayClose();
  // The closing agreed to is called off: the next close asks again.
  void closingCalledOff() { agreed_ = false; }

 protected:
  // For the close handler: agreed already, or agreed now.
  bool closeAgreed();
  // True when nothing keyed would be lost, or the nurse agrees to lose it.
  virtual bool askToClose() = 0;

 private:
  bool agreed_ = false;
};

// Asks each window in turn (an MDI frame: the window inside it) whether it may
// close. At the first refusal the rest are asked nothing, those that agreed are
// called off, and the answer is false.
bool mayCloseAll(const QList<QWidget*>& windows);

// The window the widget is part of: the MDI child it lies in, or else its
// top-level window. Never the main window around an MDI child.
QWidget& childWindow(QWidget& widget);

// Closes the window as its frame's close button does. Inside an MDI frame the
// frame goes with it (and with the frame its Window-menu entry), so the window
// that was in front before comes forward; a window of its own just closes. The
// window's close handler runs once and may still refuse.
void closeWindow(QWidget& window);

// Each window of the area, made active again (the Window menu or its digit, a
// click on its frame, the next-window key), has the focus on the control that
// had it when the nurse left it, so what she types next lands where she
// looks. A window the area hides as another comes forward would hand its
// focus on to its next control; that move is not hers and is not kept.
void keepFocusAcrossSwitches(QMdiArea& area);

// Gives the focus back to the control that had it before a dialog or viewer
// opened, in its window (or its frame inside the main window), brought in
// front again. Nothing when the control is gone or hidden.
void giveFocusBack(QWidget* control);

// How many windows of the area the focus is kept for: a closed one is
// forgotten, so never more than are open.
int windowsKept(const QMdiArea& area);

// The one question before entries keyed and not saved are dropped with the
// window. No is the default; true when the nurse answered Yes.
bool mayDropUnsavedEntries(QWidget* parent);
// The same question where another step than the window's close would drop
// them; `step` asks about that step ("Do you want to show another note?").
bool mayDropUnsavedEntries(QWidget* parent, const QString& step);

}  // namespace ui
