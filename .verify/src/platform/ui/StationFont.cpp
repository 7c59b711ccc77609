/*
 * Builds the narrow 8-point font and sets it application-wide; families are tried in order, with a
 * sans serif as fallback.
 */
#include "ui/StationFont.h"

#include <QApplication>

namespace ui {

QFont stationFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans Narrow"),
                    QStringLiteral("DejaVu Sans Condensed")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

void useStationFont() { QApplication::setFont(stationFont()); }

}  // namespace ui
