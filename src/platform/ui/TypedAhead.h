#pragma once
// A dialog is answered only by a key typed after it was seen. A nurse's keys
// keep coming while a step opens a dialog: they belong to her typing run, and
// a run goes on while each key follows the one before within kTypingGapMs.
//
// While the run goes on the dialog takes none of its keys, and never a key
// stamped within kReadingMs of becoming the active window: each key refused
// there beeps and shows a hint on the dialog. The first key after the
// keyboard was quiet for the gap answers, and the run it begins belongs to
// the dialog whole (a barcode scan reaches it whole). An auto-repeated key
// never answers and keeps the run going; modifiers and key releases neither
// begin nor extend a run; a click acts at once.
//
// The key or click that asks for a dialog (a command key, Alt and a letter,
// Enter or Space on a button, Enter on a list's row, a click) ends the run: the keys after it belong
// to the dialog it opens, even those typed before it appeared.
//
// Keys of the run stamped before the dialog became active go back, after the
// step, to the box they were typed for only where the opener says its answer
// kept their path; otherwise they are dropped. Once the dialog closes, the
// nurse is told how many keys were not used, the refused ones included.
// Keys handed back are guarded by any further dialog alike. Keys typed into an
// access-code box are never handed back. When the dialog closes, the opener's
// window is made active again with the focus on the control that had it.
#include <QDialog>
#include <functional>
#include <optional>

namespace ui {

class TypedAhead {
 public:
  // Starts guarding `dialog`; call before the dialog is shown.
  explicit TypedAhead(QDialog& dialog);
  // Gives the focus back, then hands back or drops the keys typed before the
  // dialog, after the step that opened it.
  ~TypedAhead();
  TypedAhead(const TypedAhead&) = delete;
  TypedAhead& operator=(const TypedAhead&) = delete;

  // The dialog's answer kept the path of the keys typed before it: they go
  // back to their box.
  void handBack();

  // No key stamped within this many milliseconds of the dialog becoming
  // active answers it: nobody reads a dialog that fast.
  static constexpr quint32 kReadingMs = 300;
  // A key within this many milliseconds of the one before carries the run on:
  // a slow typist's 400 ms between keys, and a margin.
  static constexpr quint32 kTypingGapMs = 600;

  // The window system's time when a dialog became the active window, on the
  // clock its keys are stamped by; nothing when it cannot tell. The X server's
  // by default; an empty clock restores it.
  using ActivationClock = std::function<std::optional<quint32>(const QDialog&)>;
  static void setActivationClock(ActivationClock clock);

  // The hint a refused key shows, and what the nurse reads when keys were dropped.
  static QString refusedHint();
  static QString droppedNote(int keys, const QString& dialogTitle);
};

}  // namespace ui
