/*
 * Builds the pieces of small frameless windows from positions and sizes in twips.
 * MakeFramelessWindow sets up the dialog itself, and the Add functions each create a named child,
 * place it and return it. The parent given owns that child, so the returned pointer is for further
 * set-up, not for deleting.
 */
#include "WindowParts.h"

#include "ui/Twips.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

void MakeFramelessWindow(QDialog& window, const QString& className, int widthTwips, int heightTwips,
                         const QString& ownStyle) {
  window.setObjectName(className);
  window.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // A bare name in a Qt style sheet selects by class, so className must be the dialog's real class
  // name for the border to show, and child widgets stay without it. With "frmX" and "color: red;"
  // the rule becomes "frmX { border: 1px solid #404040; color: red; }".
  window.setStyleSheet(className + " { border: 1px solid #404040; " +
                       (ownStyle.isEmpty() ? QString() : ownStyle + " ") + "}");
  window.setFixedSize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
}

QFrame* AddShape(QWidget* parent, const QString& name, const QString& fill, int left, int top, int width, int height) {
  auto* shape = new QFrame(parent);
  shape->setObjectName(name);
  // Without a selector the colour also reaches widgets placed inside the shape, unless they set
  // their own.
  shape->setStyleSheet("background-color: " + fill + ";");
  ui::placeTwips(shape, left, top, width, height);
  return shape;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QString& style, int left, int top,
                 int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setStyleSheet(style);
  ui::placeTwips(label, left, top, width, height);
  return label;
}

QToolButton* AddSearchButton(QWidget* parent, const QString& name, const QString& toolTip, int left, int top, int width,
                             int height) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(toolTip);
  button->setIcon(button->style()->standardIcon(QStyle::SP_FileDialogContentsView));
  ui::placeTwips(button, left, top, width, height);
  return button;
}
