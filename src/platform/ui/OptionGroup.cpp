#include "ui/OptionGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QPointer>
#include <QRadioButton>

namespace ui {

namespace {

// The buttons that share a choice with `option`: its exclusive group's, else
// the auto-exclusive option buttons beside it.
QList<QAbstractButton*> choiceOf(QRadioButton& option) {
  if (const QButtonGroup* group = option.group())
    return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
  QList<QAbstractButton*> choice;
  if (!option.autoExclusive() || !option.parentWidget()) return choice;
  for (QObject* child : option.parentWidget()->children())
    if (auto* other = qobject_cast<QRadioButton*>(child); other && other->autoExclusive() && !other->group())
      choice << other;
  return choice;
}

bool tabReaches(const QWidget* control, const QWidget* window) {
  return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisible() &&
         control->window() == window;
}

// Qt hands a choice's Tab stop to whichever of its buttons last took the
// focus, so the ticked one is reachable when it takes the focus at all.
bool optionReachable(const QWidget* option, const QWidget* window) {
  return option->focusPolicy() != Qt::NoFocus && option->isEnabled() && option->isVisible() &&
         option->window() == window;
}

class TabToTickedOption : public QObject {
 public:
  explicit TabToTickedOption(QObject* application) : QObject(application) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut && watched->isWidgetType()) left_ = static_cast<QWidget*>(watched);
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (!option || option->isChecked() || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
      return false;
    const QList<QAbstractButton*> choice = choiceOf(*option);
    QAbstractButton* ticked = nullptr;
    for (QAbstractButton* button : choice)
      if (button->isChecked() && optionReachable(button, option->window())) ticked = button;
    if (!ticked) return false;
    if (!choice.contains(qobject_cast<QAbstractButton*>(left_.data()))) {
      ticked->setFocus(reason);
      return movedOn(*option);
    }
    // Leaving the choice from its ticked button: on past the others.
    const bool forward = reason == Qt::TabFocusReason;
    for (QWidget* next = forward ? option->nextInFocusChain() : option->previousInFocusChain(); next != option;
         next = forward ? next->nextInFocusChain() : next->previousInFocusChain()) {
      if (choice.contains(qobject_cast<QAbstractButton*>(next)) || !tabReaches(next, option->window())) continue;
      next->setFocus(reason);
      break;
    }
    return movedOn(*option);
  }

 private:
  // The focus went on from the unticked button: its focus-in is not delivered,
  // which would make it the choice's Tab stop, the one Tab enters next time.
  static bool movedOn(const QWidget& option) { return QApplication::focusWidget() != &option; }

  QPointer<QWidget> left_;
};

}  // namespace

OptionGroup::OptionGroup(QList<QRadioButton*> buttons, QObject* parent)
    : QObject(parent), buttons_(std::move(buttons)), group_(new QButtonGroup(this)) {
  for (int i = 0; i < buttons_.size(); ++i) group_->addButton(buttons_[i], i);
  connect(group_, &QButtonGroup::idClicked, this, &OptionGroup::clicked);
}

int OptionGroup::selected() const {
  for (int i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return i;
  return -1;
}

void OptionGroup::select(int index) {
  if (index >= 0 && index < buttons_.size()) {
    buttons_[index]->setChecked(true);
    return;
  }
  group_->setExclusive(false);
  for (QRadioButton* button : buttons_) button->setChecked(false);
  group_->setExclusive(true);
}

void tabReachesTickedOption() {
  static QPointer<TabToTickedOption> rule;
  if (!rule) rule = new TabToTickedOption(qApp);
}

}  // namespace ui
