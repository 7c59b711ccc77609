/*
 * Makes a label act as a button: the palette's Window colour is its fill, switched while the left
 * mouse button is down, and clicked() comes from a mouse release or the caption's shortcut. Both
 * ways check isEnabled() first.
 */
#include "ui/LabelButton.h"

#include <QEvent>
#include <QMouseEvent>

namespace ui {

namespace {
const QColor kShape(0, 0, 160);
const QColor kPressed(0, 0, 255);
}  // namespace

LabelButton::LabelButton(const QString& caption, const QString& name, QWidget* parent) : QLabel(caption, parent) {
  setObjectName(name);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  setMinimumSize(90, 26);
  setCursor(Qt::PointingHandCursor);
  // Its own buddy: the caption's access key is the label's shortcut, underlined.
  setBuddy(this);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  paintFill(false);
}

QColor LabelButton::fill() const { return palette().color(QPalette::Window); }

void LabelButton::paintFill(bool pressed) {
  // Changing a copy of the current palette keeps the text colour, which is set apart from the
  // fill.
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
  // The fill is restored wherever the button is let go, but only a release inside the label counts
  // as a click.
  paintFill(false);
  if (isEnabled() && rect().contains(event->position().toPoint())) emit clicked();
}

bool LabelButton::event(QEvent* event) {
  // Taken here because QLabel would answer the shortcut by giving its buddy the focus.
  if (event->type() != QEvent::Shortcut) return QLabel::event(event);
  if (isEnabled()) emit clicked();
  return true;
}

// A disabled label-button reads as one.
void LabelButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, isEnabled() ? QColor(Qt::white) : QColor(128, 128, 192));
    setPalette(palette);
  }
  QLabel::changeEvent(event);
}

}  // namespace ui
