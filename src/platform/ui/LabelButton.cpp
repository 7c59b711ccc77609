/*
 * Makes a label act as a button. A left release, Space or Enter, and the caption's access key each
 * end in clicked(), and none of them does while the label is disabled. The fill is kept only in
 * the widget's own palette: paintFill writes it and fill() reads it back, so there is no separate
 * pressed flag.
 */
#include "ui/LabelButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace ui {

namespace {
const QColor kShape(0, 0, 160);
const QColor kPressed(0, 0, 255);
}  // namespace

LabelButton::LabelButton(const QString& caption, const QString& name, QWidget* parent) : QLabel(caption, parent) {
  setObjectName(name);
  setAlignment(Qt::AlignCenter);
  // A child widget paints its palette's Window colour only with this on.
  setAutoFillBackground(true);
  setMinimumSize(90, 26);
  setCursor(Qt::PointingHandCursor);
  // In the Tab chain as a button is, so the keyboard reaches it.
  setFocusPolicy(Qt::StrongFocus);
  // Its own buddy: the caption's access key is the label's shortcut, underlined.
  setBuddy(this);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  paintFill(false);
}

QColor LabelButton::fill() const { return palette().color(QPalette::Window); }

void LabelButton::paintFill(bool pressed) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, pressed ? kPressed : kShape);
  setPalette(palette);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) paintFill(true);
  QLabel::mousePressEvent(event);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
  paintFill(false);
  // The widget that was pressed also gets the release, so a press dragged off the label ends here
  // without a click.
  if (isEnabled() && rect().contains(event->position().toPoint())) emit clicked();
}

void LabelButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return QLabel::keyPressEvent(event);
  // Taken whether enabled or not: a dialog's default button never gets it.
  event->accept();
  // A key held down clicks once; its repeats are taken but do nothing.
  if (isEnabled() && !event->isAutoRepeat()) emit clicked();
}

void LabelButton::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  // The focus frame lies 3 pixels inside each edge: 84 by 20 on a label of 90 by 26.
  option.rect = rect().adjusted(3, 3, -3, -3);
  option.backgroundColor = fill();
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

bool LabelButton::event(QEvent* event) {
  // The access key arrives as this event; QLabel itself would only move the focus to the buddy.
  if (event->type() != QEvent::Shortcut) return QLabel::event(event);
  if (isEnabled()) emit clicked();
  return true;
}

// A disabled label-button reads as one.
void LabelButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, isEnabled() ? QColor(Qt::white) : QColor(128, 128, 192));
    // This sends a palette change back through changeEvent, which the type test above lets pass,
    // so it does not loop.
    setPalette(palette);
  }
  QLabel::changeEvent(event);
}

}  // namespace ui
