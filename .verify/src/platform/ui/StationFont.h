#pragma once
// The station's face. The window layouts and grid column widths are written in
// twips for a narrow 8-point sans; a wider face cuts their headings and cells.
#include <QFont>

namespace ui {

// A narrow sans at 8 points (a plain sans of that size where none is installed).
QFont stationFont();

// Makes the station's face the application's, for every window and grid.
void useStationFont();

}  // namespace ui
