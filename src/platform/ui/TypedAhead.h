#pragma once
// Keys typed before a dialog appears belong to the window they were typed
// into: a nurse keying the next row while a step opens a dialog must find them
// there, never in the dialog (whose box may change an amount) and not lost.
//
// While the guard's dialog is up, a key counts as typed before it when it was
// waiting already as the dialog opened or, where the window system stamps its
// keys (X), when it was stamped before the dialog became the active window, or
// a moment after in a run of keys begun before it, too soon for anyone to
// have read it: keys still on their way from the server arrive after the
// dialog opened. Such keys are held and handed back, after the step that
// opened the dialog, to the box that had the focus (keys typed ahead of a
// button are dropped: they would press it again); a key the dialog held for
// an earlier dialog goes back where that one sent it. When the dialog closes,
// the opener's window is made active again with the focus on the control that
// had it.
#include <QDialog>
#include <functional>
#include <optional>

namespace ui {

class TypedAhead {
 public:
  // Starts holding keys typed before `dialog`; call before the dialog is shown.
  explicit TypedAhead(QDialog& dialog);
  // Gives the focus back and hands the held keys back, after the step that
  // opened the dialog.
  ~TypedAhead();
  TypedAhead(const TypedAhead&) = delete;
  TypedAhead& operator=(const TypedAhead&) = delete;

  // A key stamped within this many milliseconds of the dialog becoming active
  // was typed without seeing it.
  static constexpr quint32 kReadingMs = 300;

  // The window system's time when a dialog became the active window, on the
  // clock its keys are stamped by; nothing when it cannot tell. The X server's
  // by default; an empty clock restores it.
  using ActivationClock = std::function<std::optional<quint32>(const QDialog&)>;
  static void setActivationClock(ActivationClock clock);
};

}  // namespace ui
