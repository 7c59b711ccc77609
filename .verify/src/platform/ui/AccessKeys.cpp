#include "ui/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <utility>

namespace ui {

namespace {

// The text whose access key the control answers; a label only through its buddy.
QString captionOf(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->buddy() ? label->text() : QString();
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
  return {};
}

// The letter of Alt and a key, in lower case; null for any other key.
QChar pressedAccessKey(const QKeyEvent& key) {
  if (key.modifiers() != Qt::AltModifier || key.key() > 0xFFFF) return {};
  const QChar letter(key.key());
  return letter.isLetterOrNumber() ? letter.toLower() : QChar();
}

void addWidgetsInside(const QObject& parent, QList<QWidget*>& widgets) {
  for (QObject* child : parent.children()) {
    if (auto* widget = qobject_cast<QWidget*>(child)) widgets.append(widget);
    addWidgetsInside(*child, widgets);
  }
}

}  // namespace

QList<QWidget*> widgetsInside(const QObject& parent) {
  QList<QWidget*> widgets;
  addWidgetsInside(parent, widgets);
  return widgets;
}

QChar accessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != u'&') continue;
    if (text.at(i + 1) == u'&') {
      ++i;
      continue;
    }
    return text.at(i + 1).toLower();
  }
  return {};
}

QString withoutAccessKey(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == u'&' && i + 1 < text.size()) ++i;
    shown.append(text.at(i));
  }
  return shown;
}

QList<AccessKeyHolder> accessKeyHolders(QWidget& window) {
  QList<AccessKeyHolder> holders;
  const auto add = [&holders](const QString& text, QWidget* widget) {
    const QChar key = accessKey(text);
    if (!key.isNull()) holders.append({key, text, widget});
  };
  QList<QWidget*> widgets = widgetsInside(window);
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    if (widget != &window && !widget->isVisibleTo(&window)) continue;
    if (!widget->isEnabled()) continue;
    add(captionOf(*widget), widget);
    if (auto* bar = qobject_cast<QTabBar*>(widget))
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i) && bar->isTabEnabled(i)) add(bar->tabText(i), bar);
    if (auto* bar = qobject_cast<QMenuBar*>(widget))
      for (QAction* action : bar->actions())
        if (action->isVisible() && action->isEnabled()) add(action->text(), bar);
  }
  return holders;
}

// Holders of a letter that stand aside while the key is matched: disabled,
// they take no part in it. They are enabled again at the next key event, or
// before anything is drawn, so they never show grey; one that had the focus
// gets it back.
class StandingAside : public QObject {
 public:
  explicit StandingAside(QObject* parent) : QObject(parent) {}

  void add(QWidget& holder) {
    if (!holder.isEnabled()) return;
    if (holders_.isEmpty()) {
      focusBefore_ = QApplication::focusWidget();
      QTimer::singleShot(0, this, [this] { stepBack(); });
    }
    holders_.append(&holder);
    holder.setEnabled(false);
  }

  // The key that was being matched has been: its shortcut acted or it went on as a key.
  void stepBackAfter(const QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::Shortcut || type == QEvent::KeyPress || type == QEvent::KeyRelease) stepBack();
  }

  void stepBack() {
    if (holders_.isEmpty()) return;
    const QList<QPointer<QWidget>> holders = std::exchange(holders_, {});
    for (const QPointer<QWidget>& holder : holders)
      if (holder) holder->setEnabled(true);
    if (focusBefore_ && QApplication::focusWidget() != focusBefore_ && holders.contains(focusBefore_))
      focusBefore_->setFocus(Qt::OtherFocusReason);
    focusBefore_.clear();
  }

 private:
  QList<QPointer<QWidget>> holders_;
  QPointer<QWidget> focusBefore_;
};

namespace {

// Whether a control of the widget answers Alt and the key.
bool answers(QWidget& widget, QChar key) {
  for (const AccessKeyHolder& holder : accessKeyHolders(widget))
    if (holder.key == key) return true;
  return false;
}

bool tabAnswers(const QTabWidget& tabs, QChar key) {
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.isTabVisible(i) && tabs.isTabEnabled(i) && accessKey(tabs.tabText(i)) == key) return true;
  return false;
}

class PageFirstAccessKeys : public QObject {
 public:
  explicit PageFirstAccessKeys(QObject* application) : QObject(application), aside_(new StandingAside(this)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Sent to the focused control (and on to its parents) before the shortcuts are matched.
    if (event->type() == QEvent::ShortcutOverride)
      standAsideFor(pressedAccessKey(*static_cast<QKeyEvent*>(event)));
    else
      aside_->stepBackAfter(*event);
    return QObject::eventFilter(watched, event);
  }

 private:
  // Each tab strip of the focused window whose page in front answers the key stands aside.
  void standAsideFor(QChar key) {
    QWidget* focus = QApplication::focusWidget();
    if (key.isNull() || !focus) return;
    for (QWidget* widget : widgetsInside(*focus->window())) {
      auto* tabs = qobject_cast<QTabWidget*>(widget);
      QWidget* page = tabs ? tabs->currentWidget() : nullptr;
      if (page && tabs->isVisible() && tabs->tabBar()->isEnabled() && tabAnswers(*tabs, key) && answers(*page, key))
        aside_->add(*tabs->tabBar());
    }
  }

  StandingAside* aside_;
};

class AltLettersTypeNothing : public QObject {
 public:
  explicit AltLettersTypeNothing(QObject* application) : QObject(application) { qApp->installEventFilter(this); }

 protected:
  // A key press arrives only where no shortcut took the key.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched))
      return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return modifiers == Qt::AltModifier && !key->text().isEmpty() && key->text().at(0).isPrint();
  }
};

}  // namespace

void focusWhenPressed(QAbstractButton& button) {
  QObject::connect(&button, &QAbstractButton::clicked, &button, [&button] {
    if (button.focusPolicy() & Qt::TabFocus) button.setFocus(Qt::ShortcutFocusReason);
  });
}

void altLettersTypeNothing() {
  static QPointer<AltLettersTypeNothing> rule;
  if (!rule) rule = new AltLettersTypeNothing(qApp);
}

void pageFirstAccessKeys() {
  static QPointer<PageFirstAccessKeys> rule;
  if (!rule) rule = new PageFirstAccessKeys(qApp);
}

ChildFirstAccessKeys* ChildFirstAccessKeys::install(QMenuBar& menuBar, QMdiArea& area) {
  return new ChildFirstAccessKeys(menuBar, area);
}

ChildFirstAccessKeys::ChildFirstAccessKeys(QMenuBar& menuBar, QMdiArea& area)
    : QObject(&menuBar), menuBar_(&menuBar), area_(&area), aside_(new StandingAside(this)) {
  qApp->installEventFilter(this);
}

ChildFirstAccessKeys::~ChildFirstAccessKeys() { qApp->removeEventFilter(this); }

QWidget* ChildFirstAccessKeys::focusedChild() const {
  QWidget* focus = QApplication::focusWidget();
  QMdiSubWindow* active = area_ ? area_->activeSubWindow() : nullptr;
  if (!focus || !active || !active->widget() || (focus != active && !active->isAncestorOf(focus))) return nullptr;
  return active->widget();
}

bool ChildFirstAccessKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) {
    aside_->stepBackAfter(*event);
    return QObject::eventFilter(watched, event);
  }
  // Sent to the focused control just before the shortcuts are matched.
  const QChar key = pressedAccessKey(*static_cast<QKeyEvent*>(event));
  QWidget* child = key.isNull() || !menuBar_ ? nullptr : focusedChild();
  if (child && answers(*child, key)) aside_->add(*menuBar_);
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
