/*
 * Lets the window in front of an MDI area answer an Alt access key before the main menu bar does.
 * An application-wide filter sees the ShortcutOverride that precedes shortcut matching, gathers
 * the access keys inside the focused child window, and disables the menu bar for that match when
 * one of them fits. The next shortcut or key event enables the bar again, or a zero timer does if
 * none comes first.
 */
#include "ui/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>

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
  // Qt numbers named keys such as Escape above 0xFFFF, and QChar would cut them down to an
  // unrelated character. Alt+S arrives as 0x53 and gives 's'; Alt+Shift+S carries a second
  // modifier and gives null.
  if (key.modifiers() != Qt::AltModifier || key.key() > 0xFFFF) return {};
  const QChar letter(key.key());
  return letter.isLetterOrNumber() ? letter.toLower() : QChar();
}

// Every widget inside the parent, depth first.
void addWidgetsInside(const QObject& parent, QList<QWidget*>& widgets) {
  for (QObject* child : parent.children()) {
    if (auto* widget = qobject_cast<QWidget*>(child)) widgets.append(widget);
    addWidgetsInside(*child, widgets);
  }
}

}  // namespace

QChar accessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != u'&') continue;
    // A doubled ampersand is a literal one and is stepped over whole: "R&&D &Notes" gives 'n'. A
    // single one at the very end marks nothing.
    if (text.at(i + 1) == u'&') {
      ++i;
      continue;
    }
    return text.at(i + 1).toLower();
  }
  return {};
}

QList<AccessKeyHolder> accessKeyHolders(QWidget& window) {
  QList<AccessKeyHolder> holders;
  const auto add = [&holders](const QString& text, QWidget* widget) {
    const QChar key = accessKey(text);
    if (!key.isNull()) holders.append({key, text, widget});
  };
  QList<QWidget*> widgets{&window};
  addWidgetsInside(window, widgets);
  for (QWidget* widget : widgets) {
    // Visibility is judged relative to the window, so the list is right even while the window
    // itself is hidden.
    if (widget != &window && !widget->isVisibleTo(&window)) continue;
    if (!widget->isEnabled()) continue;
    add(captionOf(*widget), widget);
    // Tabs and menu actions are not widgets, so their bar stands in for them and may be listed
    // several times.
    if (auto* bar = qobject_cast<QTabBar*>(widget))
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i) && bar->isTabEnabled(i)) add(bar->tabText(i), bar);
    if (auto* bar = qobject_cast<QMenuBar*>(widget))
      for (QAction* action : bar->actions())
        if (action->isVisible() && action->isEnabled()) add(action->text(), bar);
  }
  return holders;
}

// The menu bar is the parent and deletes the filter with itself.
ChildFirstAccessKeys* ChildFirstAccessKeys::install(QMenuBar& menuBar, QMdiArea& area) {
  return new ChildFirstAccessKeys(menuBar, area);
}

ChildFirstAccessKeys::ChildFirstAccessKeys(QMenuBar& menuBar, QMdiArea& area)
    : QObject(&menuBar), menuBar_(&menuBar), area_(&area) {
  qApp->installEventFilter(this);
}

ChildFirstAccessKeys::~ChildFirstAccessKeys() { qApp->removeEventFilter(this); }

QWidget* ChildFirstAccessKeys::focusedChild() const {
  QWidget* focus = QApplication::focusWidget();
  QMdiSubWindow* active = area_ ? area_->activeSubWindow() : nullptr;
  // Focus on the frame itself counts as inside; focus anywhere else gives null, which leaves the
  // key to the menu bar.
  if (!focus || !active || !active->widget() || (focus != active && !active->isAncestorOf(focus))) return nullptr;
  return active->widget();
}

bool ChildFirstAccessKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Sent to the focused control just before the shortcuts are matched.
      const QChar key = pressedAccessKey(*static_cast<QKeyEvent*>(event));
      if (key.isNull() || !menuBar_) break;
      QWidget* child = focusedChild();
      if (!child) break;
      for (const AccessKeyHolder& holder : accessKeyHolders(*child)) {
        if (holder.key != key) continue;
        standAside();
        break;
      }
      break;
    }
    case QEvent::Shortcut:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: stepBack(); break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

// A bar that is already disabled is left alone, so stepBack() never enables one that something
// else turned off.
void ChildFirstAccessKeys::standAside() {
  // A disabled menu bar takes no part in matching the key; it is enabled again
  // before anything is drawn, so it never shows grey.
  if (standingAside_ || !menuBar_->isEnabled()) return;
  standingAside_ = true;
  menuBar_->setEnabled(false);
  QTimer::singleShot(0, this, [this] { stepBack(); });
}

void ChildFirstAccessKeys::stepBack() {
  // Runs on key events throughout the application; the flag lets only the first call after
  // standAside() act.
  if (!standingAside_) return;
  standingAside_ = false;
  if (menuBar_) menuBar_->setEnabled(true);
}

}  // namespace ui
