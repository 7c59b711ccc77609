/*
 * Draws a finished page layout, whose coordinates are in points, onto a painter, and reads the
 * same layout back as text. The screen image, the printer and the PDF all go through paintPage and
 * differ only in the scale they pass, in pixels per point; for printer and PDF that is the
 * resolution / 72. Reading text uses no painter: it puts a page's items back into lines by their
 * position. Nothing here changes the report, so its pages and layout must be filled in first.
 */
#include "reports/RenderedReport.h"

#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "reports/ReportError.h"
#include "reports/TextMetrics.h"

namespace reports {

QSizeF RenderedReport::pageSizePoints() const { return layout.fullRectPoints().size(); }

void RenderedReport::paintPage(QPainter& painter, int index, double scale) const {
  if (index < 0 || index >= pageCount()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Coordinates are multiplied by kFine below and divided by it here, so an item still lands at
  // points times scale. The pen is enlarged likewise and stays 0.75 point wide: 1.5 pixels at
  // scale 2.
  painter.scale(scale / kFine, scale / kFine);
  painter.setPen(QPen(Qt::black, 0.75 * kFine));
  for (const PageItem& item : pages[index].items) {
    const QRectF r(item.rect.x() * kFine, item.rect.y() * kFine, item.rect.width() * kFine, item.rect.height() * kFine);
    // An item is drawn as one thing: a rule comes before a polyline, and text is drawn only when
    // it is neither.
    if (item.rule) {
      painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
      continue;
    }
    if (!item.line.isEmpty()) {
      QPolygonF points;
      for (const QPointF& p : item.line) points << p * kFine;
      painter.drawPolyline(points);
      continue;
    }
    painter.setFont(layoutFont(fontFamily, item.size, item.bold, item.italic, item.underline));
    painter.drawText(r, static_cast<int>(item.align | Qt::AlignTop | Qt::TextSingleLine), item.text);
  }
  painter.restore();
}

QSize RenderedReport::pageImageSize(double scale) const {
  const QSizeF size = pageSizePoints() * scale;
  // At least one pixel each way, since an image with a zero side would be null and could not be
  // painted on.
  return QSize(qMax(1, qRound(size.width())), qMax(1, qRound(size.height())));
}

QImage RenderedReport::pageImage(int index, double scale) const {
  QImage image(pageImageSize(scale), QImage::Format_RGB32);
  // A new QImage's pixels are uninitialized. An index outside the report leaves the page white, as
  // paintPage then returns at once.
  image.fill(Qt::white);
  QPainter painter(&image);
  paintPage(painter, index, scale);
  return image;
}

void RenderedReport::print(QPrinter& printer) const {
  printer.setFullPage(true);
  printer.setPageLayout(layout);
  if (printer.docName().isEmpty()) printer.setDocName(name);
  int first = 0;
  int last = pageCount() - 1;
  // The printer counts pages from 1, the list from 0: pages 2 to 3 become indexes 1 to 2. A range
  // reaching past the end is cut to the last page.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = printer.fromPage() - 1;
    last = std::min(last, printer.toPage() - 1);
  }
  QPainter painter;
  if (!painter.begin(&printer)) throw ReportError("The printer " + printer.printerName() + " cannot be opened.");
  const double scale = printer.resolution() / 72.0;
  for (int i = first; i <= last; ++i) {
    // begin() has already opened the first sheet; another newPage before it would put out a blank
    // one.
    if (i > first) printer.newPage();
    paintPage(painter, i, scale);
  }
  painter.end();
}

void RenderedReport::exportPdf(const QString& path) const {
  {
    // The block ends the writer's life, so that the file is closed before its size is looked at
    // below.
    QPdfWriter writer(path);
    writer.setPageLayout(layout);
    writer.setTitle(name);
    writer.setCreator(QStringLiteral("Delivery Room"));
    QPainter painter;
    if (!painter.begin(&writer)) throw ReportError("The file " + path + " cannot be written.");
    const double scale = writer.resolution() / 72.0;
    for (int i = 0; i < pageCount(); ++i) {
      if (i > 0) writer.newPage();
      paintPage(painter, i, scale);
    }
    painter.end();
  }
  const QFileInfo written(path);
  if (!written.exists() || written.size() == 0) throw ReportError("The file " + path + " cannot be written.");
}

QString RenderedReport::pageText(int index) const {
  if (index < 0 || index >= pageCount()) return {};
  QList<PageItem> items;
  QMap<int, qsizetype> cells;  // wrapped cell -> its first line in items
  for (const PageItem& item : pages[index].items) {
    if (item.rule || item.text.isEmpty()) continue;
    // A later line of a wrapped cell joins the first one's text and keeps that one's position. The
    // stored indexes hold only because sorting comes afterwards.
    if (item.cell != 0 && cells.contains(item.cell)) {
      items[cells.value(item.cell)].text += ' ' + item.text;
      continue;
    }
    if (item.cell != 0) cells.insert(item.cell, items.size());
    items.append(item);
  }
  std::stable_sort(items.begin(), items.end(), [](const PageItem& a, const PageItem& b) {
    if (qAbs(a.rect.top() - b.rect.top()) > 0.5) return a.rect.top() < b.rect.top();
    return a.rect.left() < b.rect.left();
  });
  QStringList lines;
  QString line;
  double top = -1;
  for (const PageItem& item : items) {
    // Tops within half a point of the line's first item are one printed line: 100 and 100.4 share
    // it, 101 starts the next. A top of -1 means that no line has begun.
    if (top >= 0 && qAbs(item.rect.top() - top) <= 0.5) {
      line += '\t' + item.text;
      continue;
    }
    if (top >= 0) lines << line;
    line = item.text;
    top = item.rect.top();
  }
  if (top >= 0) lines << line;
  return lines.join('\n');
}

QString RenderedReport::text() const {
  QStringList all;
  for (int i = 0; i < pageCount(); ++i) all << pageText(i);
  return all.join('\f');
}

}  // namespace reports
