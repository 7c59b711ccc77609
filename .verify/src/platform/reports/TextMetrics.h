#pragma once
// Internal: fonts and line breaking shared by layout and painting. Layout is
// in points; fonts are sized in pixels at kFine pixels per point, so that
// measuring and drawing agree whatever the device.
#include <QFont>
#include <QString>
#include <QStringList>

namespace reports {

inline constexpr double kFine = 8.0;

QFont layoutFont(const QString& family, double size, bool bold, bool italic, bool underline);

// Height of one line of text in points.
double lineHeight(const QFont& font);

// Breaks `text` into lines no wider than `width` points, at word boundaries
// where possible; line breaks in the text are kept. Empty text gives no line.
// The lines are those of wrapTextWhole; words are measured one by one and
// remembered, and a paragraph is laid out whole only where that could differ.
QStringList wrapText(const QString& text, const QFont& font, double width);
// The same lines into `lines`, emptied first (its room kept from text to text);
// the text's own room becomes its first line where no one else holds it.
void wrapTextInto(QString text, const QFont& font, double width, QStringList& lines);
// The same lines, each paragraph laid out whole by the text engine.
QStringList wrapTextWhole(const QString& text, const QFont& font, double width);

}  // namespace reports
