#pragma once
// Keys typed before a dialog appears belong to the window they were typed
// into: a nurse keying the next row while a step opens a dialog must find them
// there, not in the dialog and not lost. The guard takes the keys already
// waiting aside before the dialog shows and hands them back, after the step
// that opened it, to the widget that had the focus.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QKeyEvent;

namespace ui {

class TypedAhead : public QObject {
 public:
  TypedAhead();
  ~TypedAhead() override;
  TypedAhead(const TypedAhead&) = delete;
  TypedAhead& operator=(const TypedAhead&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> focus_;
  std::vector<std::unique_ptr<QKeyEvent>> keys_;
};

}  // namespace ui
