#include "ClinicalSummaryText.h"

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

QString PadLeft(const QString& Text, int Width, int Mode) {
  if (Mode != 1) return QString();
  const QString trimmed = Text.trimmed();
  if (trimmed.size() < Width) return trimmed + QString(Width - int(trimmed.size()), u' ');
  return Text;
}

namespace {

QColor fromColorValue(quint32 value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The builder writes CR LF line breaks; the document wants one break per line.
// The text between breaks is copied a run at a time: a summary's medicines are
// hundreds of lines in one text.
QString plainBreaks(const QString& text) {
  qsizetype cr = text.indexOf(u'\r');
  if (cr < 0) return text;
  QString plain;
  plain.reserve(text.size());
  qsizetype from = 0;
  for (; cr >= 0; cr = text.indexOf(u'\r', from)) {
    plain.append(QStringView(text).mid(from, cr - from)).append(u'\n');
    from = cr + 1;
    if (from < text.size() && text.at(from) == u'\n') ++from;
  }
  plain.append(QStringView(text).mid(from));
  return plain;
}

}  // namespace

void AppendClinicalText(QTextCursor& cursor, const QString& Text, int FontSize, const QString& FontName, quint32 Color,
                        bool Bold, bool Prepend) {
  QTextCharFormat format;
  format.setFontFamilies({FontName});
  // The table columns line up only in a fixed-pitch face, even where the named
  // one is not installed.
  if (FontName.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive)) {
    format.setFontStyleHint(QFont::TypeWriter);
    format.setFontFixedPitch(true);
  }
  format.setForeground(fromColorValue(Color));
  if (FontSize > 0) format.setFontPointSize(FontSize);
  format.setFontWeight(Bold ? QFont::Bold : QFont::Normal);

  QString selected = cursor.selectedText();
  selected.replace(QChar::ParagraphSeparator, u'\n');
  const QString text = plainBreaks(Text);
  cursor.insertText(Prepend ? text + selected : selected + text, format);
}

void AppendClinicalText(QTextEdit& rtbClinical, const QString& Text, int FontSize, const QString& FontName,
                        quint32 Color, bool Bold, bool Prepend) {
  QTextCursor cursor = rtbClinical.textCursor();
  AppendClinicalText(cursor, Text, FontSize, FontName, Color, Bold, Prepend);
  rtbClinical.setTextCursor(cursor);
}
