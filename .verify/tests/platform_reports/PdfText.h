/*
 * Turns a PDF into plain text in one pass with regular expressions, without reading the
 * cross-reference table or page tree. The file becomes a map of numbered objects with their
 * streams already inflated; from these come the font maps, then the pages, whose hex strings are
 * decoded with the font last selected. The font tables must be complete before any page is walked.
 * Whatever cannot be matched or looked up adds no text and raises no error.
 */
#pragma once
// Test helper: reads back the text of a PDF the station wrote, so that tests
// can check what a printed or saved report holds. Understands what Qt's PDF
// writer produces: Flate-compressed page streams, Type0 fonts with a
// ToUnicode map, text shown with Tj/TJ. One line per text object, pages in order.
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace testsupport {

namespace pdftext_detail {

// qUncompress wants a four-byte big-endian size ahead of the zlib data, which a PDF stream lacks,
// so an estimate is put in front: 1000 bytes give 12096. Latin-1 maps each byte to one character
// and back, so binary data survives the trip through QString.
inline QString inflate(const QString& latin1) {
  const QByteArray data = latin1.toLatin1();
  QByteArray prefixed(4, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(data.size()) * 8 + 4096, prefixed.data());
  return QString::fromLatin1(qUncompress(prefixed + data));
}

struct Object {
  QString dict;
  QString stream;  // inflated when it was compressed
};

inline QMap<int, Object> objects(const QString& pdf) {
  QMap<int, Object> result;
  static const QRegularExpression obj(R"((\d+) 0 obj(.*?)endobj)", QRegularExpression::DotMatchesEverythingOption);
  for (auto it = obj.globalMatch(pdf); it.hasNext();) {
    const auto m = it.next();
    const QString body = m.captured(2);
    Object o;
    // The seven characters of "stream" and its newline are skipped below; an object without them
    // is kept as dictionary only.
    const qsizetype start = body.indexOf("stream\n");
    if (start < 0) {
      o.dict = body;
    } else {
      o.dict = body.left(start);
      QString data = body.mid(start + 7);
      data.truncate(data.lastIndexOf("endstream"));
      if (data.endsWith('\n')) data.chop(1);
      o.stream = o.dict.contains("/FlateDecode") ? inflate(data) : data;
    }
    result.insert(m.captured(1).toInt(), o);
  }
  return result;
}

// Maps glyph codes to text. A line <0003> <0005> <0041> gives 3 to A, 4 to B and 5 to C; with
// brackets, each code takes its own entry from the list. Each entry must fit on one line, and
// single characters are read last, so they win over a range for the same code.
inline QMap<int, QString> toUnicode(const QString& cmap) {
  QMap<int, QString> map;
  static const QRegularExpression hex("<([0-9A-Fa-f]+)>");
  auto text = [](const QString& h) {
    QString s;
    // Four hex digits make one UTF-16 unit, so <00660069> becomes "fi".
    for (int i = 0; i + 4 <= h.size(); i += 4) s += QChar(h.mid(i, 4).toUShort(nullptr, 16));
    return s.replace('\t', ' ');
  };
  static const QRegularExpression ranges(R"(beginbfrange(.*?)endbfrange)",
                                         QRegularExpression::DotMatchesEverythingOption);
  for (auto it = ranges.globalMatch(cmap); it.hasNext();) {
    for (const QString& line : it.next().captured(1).split('\n', Qt::SkipEmptyParts)) {
      QStringList codes;
      for (auto h = hex.globalMatch(line); h.hasNext();) codes << h.next().captured(1);
      if (codes.size() < 3) continue;
      const int first = codes[0].toInt(nullptr, 16);
      const int last = codes[1].toInt(nullptr, 16);
      for (int c = first; c <= last; ++c) {
        if (line.contains('['))
          map[c] = text(codes.value(2 + c - first));
        else
          map[c] = QString(QChar(codes[2].toInt(nullptr, 16) + c - first)).replace('\t', ' ');
      }
    }
  }
  static const QRegularExpression chars(R"(beginbfchar(.*?)endbfchar)", QRegularExpression::DotMatchesEverythingOption);
  for (auto it = chars.globalMatch(cmap); it.hasNext();) {
    for (const QString& line : it.next().captured(1).split('\n', Qt::SkipEmptyParts)) {
      QStringList codes;
      for (auto h = hex.globalMatch(line); h.hasNext();) codes << h.next().captured(1);
      if (codes.size() == 2) map[codes[0].toInt(nullptr, 16)] = text(codes[1]);
    }
  }
  return map;
}

}  // namespace pdftext_detail

// The PDF's text; pages separated by a form feed. Empty when the file cannot be read.
inline QString pdfText(const QString& path) {
  using namespace pdftext_detail;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QMap<int, Object> objs = objects(QString::fromLatin1(file.readAll()));

  QMap<int, QMap<int, QString>> fonts;  // font object -> code -> text
  static const QRegularExpression unicodeRef(R"(/ToUnicode (\d+) 0 R)");
  for (auto it = objs.begin(); it != objs.end(); ++it)
    if (const auto m = unicodeRef.match(it->dict); m.hasMatch())
      fonts.insert(it.key(), toUnicode(objs.value(m.captured(1).toInt()).stream));
  // Resource names are held for the whole document, not per page: if a name points to two fonts,
  // the object with the higher number wins.
  QMap<QString, int> fontNames;  // resource name -> font object
  static const QRegularExpression fontRef(R"(/(F\d+) (\d+) 0 R)");
  for (const Object& o : objs)
    for (auto m = fontRef.globalMatch(o.dict); m.hasNext();) {
      const auto r = m.next();
      fontNames.insert(r.captured(1), r.captured(2).toInt());
    }

  QStringList pages;
  static const QRegularExpression contents(R"(/Type /Page\b(?!s).*?/Contents (\d+) 0 R)",
                                           QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression token(R"(/(F\d+)\s+[\d.]+\s+Tf|<([0-9A-Fa-f]*)>|\bET\b)");
  // QMap iterates by key, so pages come out by ascending object number.
  for (const Object& page : objs) {
    const auto c = contents.match(page.dict);
    if (!c.hasMatch()) continue;
    const QString stream = objs.value(c.captured(1).toInt()).stream;
    QStringList lines;
    QString line;
    QMap<int, QString> font;
    // Numbers between the strings of a TJ array match no token, so the pieces join without gaps.
    // The chosen font stays in force across text objects until the next Tf or page.
    for (auto it = token.globalMatch(stream); it.hasNext();) {
      const auto t = it.next();
      if (!t.captured(1).isEmpty()) {
        font = fonts.value(fontNames.value(t.captured(1)));
      } else if (t.captured(0) == "ET") {
        if (!line.isEmpty()) lines << line;
        line.clear();
      } else {
        const QString h = t.captured(2);
        for (int i = 0; i + 4 <= h.size(); i += 4) line += font.value(h.mid(i, 4).toInt(nullptr, 16));
      }
    }
    // A page without text still adds an empty entry, so three pages always give two form feeds.
    pages << lines.join('\n');
  }
  return pages.join('\f');
}

}  // namespace testsupport
