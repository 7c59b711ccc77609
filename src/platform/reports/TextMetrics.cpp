#include "reports/TextMetrics.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace reports {

QFont layoutFont(const QString& family, double size, bool bold, bool italic, bool underline) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPixelSize(qMax(1, qRound(size * kFine)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

double lineHeight(const QFont& font) { return QFontMetricsF(font).lineSpacing() / kFine; }

QStringList wrapText(const QString& text, const QFont& font, double width) {
  QStringList lines;
  if (text.isEmpty()) return lines;
  const double limit = qMax(1.0, width * kFine);
  QString normalised = text;
  normalised.replace("\r\n", "\n").replace('\r', '\n');
  for (const QString& paragraph : normalised.split('\n')) {
    if (paragraph.isEmpty()) {
      lines << QString();
      continue;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(limit);
      QString piece = paragraph.mid(line.textStart(), line.textLength());
      while (piece.endsWith(' ')) piece.chop(1);
      lines << piece;
    }
    layout.endLayout();
  }
  return lines;
}

}  // namespace reports
