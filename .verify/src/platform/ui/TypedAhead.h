#pragma once
// A dialog is answered only by a key typed after it was seen. A nurse's keys
// keep coming while a step opens a dialog: they belong to her typing run, and
// a run goes on while each key follows the one before within kTypingGapMs.
//
// While the run goes on the dialog takes none of its keys, and never a key
// stamped within kReadingMs of becoming the active window: a refused run beeps
// once and shows a hint on the dialog. The first key after the keyboard was
// quiet for the gap begins a run of its own; the dialog takes that run whole
// (a barcode scan reaches it whole). A question (a dialog with buttons to
// answer and no box to type into) takes it only when its first key is one it
// can use: a digit or a letter that is none of its buttons' keys is typing
// meant for the box behind, and the question takes no key of that run. An
// auto-repeated key never answers and keeps the run going; modifiers and key
// releases neither begin nor extend a run; a click on the dialog acts at once.
//
// The key or click that asks for something (a command key, Alt and a letter,
// Enter or Space on a button, Enter on a list's row, a click) or that answers
// a dialog (Enter, Escape, a button's key) ends the run: the keys typed after
// it belong to the sign-in it opens first (Takes::KeysAfterCommand), even
// those typed before the sign-in appeared. Any other dialog it opens first
// takes none of them: they are dropped, never typed into it; such a dialog,
// opened by a key, is read for a whole typing gap before it takes a key, and a
// key a shortcut took counts in the run as a typed one. A window opened
// for typing (Takes::EveryKey: the log-in) takes every key typed as it shows.
//
// Keys of the run stamped before the dialog became active go back, after the
// step, to the box they were typed for only where the opener says its answer
// kept their path; otherwise they are dropped. Once the dialog closes, the
// nurse is told how many keys were not used, the refused ones included; keys
// typed after a dialog's answer that the step took to another window are
// dropped and told alike. Keys handed back are guarded by any further dialog
// alike. Keys typed into an access-code box are never handed back. When the
// dialog closes, the opener's window is made active again with the focus on
// the control that had it.
#include <QDialog>
#include <functional>
#include <optional>

namespace ui {

class TypedAhead {
 public:
  // What a dialog takes of the keys typed around it.
  enum class Takes {
    // A question, a message, any dialog: only keys typed after it was seen.
    KeysAfterSeen,
    // The sign-in a command asks for: also the keys typed after that command,
    // when it is the first dialog the command opens.
    KeysAfterCommand,
    // A window opened for typing (the log-in at start): every key typed as it shows.
    EveryKey,
  };

  // Starts guarding `dialog`; call before the dialog is shown.
  explicit TypedAhead(QDialog& dialog, Takes takes = Takes::KeysAfterSeen);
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

  // The hint a refused key shows, and what the nurse reads when keys were
  // dropped (the title without its trailing blanks).
  static QString refusedHint();
  static QString droppedNote(int keys, const QString& dialogTitle);
};

}  // namespace ui
