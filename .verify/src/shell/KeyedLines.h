#pragma once
// Lines keyed for one stay never end up under another stay's header: every
// window that keys lines for a stay takes a new one by this one rule.
#include <QString>

class QWidget;

// A window holding lines keyed for one stay.
class KeyedLinesHolder {
 public:
  virtual ~KeyedLinesHolder() = default;
  // The admission number of the stay it holds; empty when it holds none.
  virtual QString heldStay() const = 0;
  // The name of that stay's patient, as the window shows it.
  virtual QString heldPatientName() const = 0;
  // True while lines are keyed that are not saved yet.
  virtual bool hasKeyedLines() const = 0;
};

// True when the window may take `stay`: it holds that stay already, or nothing
// keyed. Otherwise the user is told whose unsaved lines the window holds, and
// the window keeps them under their own stay.
bool MayTakeStay(const KeyedLinesHolder& window, const QString& stay, const QString& caption, QWidget* parent);
