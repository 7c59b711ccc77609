#pragma once
// The station's windows inside the main window's MDI area: which window a
// control belongs to, and how a window leaves: the same way whether its own
// Exit button or its frame's close button asks, never with keyed entries
// dropped unasked.
class QWidget;

namespace ui {

// The window the widget is part of: the MDI child it lies in, or else its
// top-level window. Never the main window around an MDI child.
QWidget& childWindow(QWidget& widget);

// Closes the window as its frame's close button does. Inside an MDI frame the
// frame goes with it (and with the frame its Window-menu entry), so the window
// that was in front before comes forward; a window of its own just closes. The
// window's close handler runs once and may still refuse.
void closeWindow(QWidget& window);

// The one question before entries keyed and not saved are dropped with the
// window. No is the default; true when the nurse answered Yes.
bool mayDropUnsavedEntries(QWidget* parent);

}  // namespace ui
