/*
 * Places a widget from twips, rounding each of the four values separately.
 */
#include "ui/Twips.h"

#include <QWidget>

namespace ui {

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

}  // namespace ui
