#pragma once
// The station's own pictures, drawn rather than shipped: the main window's
// background, the splash picture and the assistant character.
#include <QImage>
#include <QString>

QImage DrawMainMenuBackground(const QSize& size = QSize(1600, 1000));
QImage DrawSplashPicture(const QString& version);
QImage DrawCharacterPicture();
// The pictures of the chart's station-report list, by row from 1: a report
// page in a colour of its own, rows 3 and 4 two pages drawn one over the other.
QImage DrawReportListPicture(int row);

// Writes "Main Menu1.jpg" and "merlin.acs" into the folder; false when either fails.
bool WriteProgramPictures(const QString& folder);
