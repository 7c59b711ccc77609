#pragma once
// Builders for the parts the station's small frameless windows share, placed
// in twips.
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;

// A fixed-size window without a title bar, drawn with a thin border. The
// window's object name is its class name, which the border rule selects;
// `ownStyle` adds declarations to that rule (a background colour).
void MakeFramelessWindow(QDialog& window, const QString& className, int widthTwips, int heightTwips,
                         const QString& ownStyle = QString());

// A filled rectangle, a banner or a panel; `fill` is a style colour such as
// "rgb(0, 0, 160)".
QFrame* AddShape(QWidget* parent, const QString& name, const QString& fill, int left, int top, int width, int height);

// A label drawn with its own style.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QString& style, int left, int top,
                 int width, int height);

// The picture button that opens a search or a pick list.
QToolButton* AddSearchButton(QWidget* parent, const QString& name, const QString& toolTip, int left, int top, int width,
                             int height);
