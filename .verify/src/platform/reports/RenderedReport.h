#pragma once
// A report laid out on pages: what is drawn where, in points. Pages are painted
// on screen, printed, saved as PDF, or read back as text.
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QImage;
class QPainter;
class QPrinter;

namespace reports {

struct PageItem {
  QRectF rect;  // points from the page's top left
  QString text;
  double size = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Qt::Alignment align = Qt::AlignLeft;
  bool rule = false;    // a horizontal line through the middle of rect
  int cell = 0;         // lines wrapped from one cell share a number; 0 = a line of its own
  QList<QPointF> line;  // a line through these points (page points) instead of text
};

}  // namespace reports

// Pages grow by moving their items' memory, not item by item.
Q_DECLARE_TYPEINFO(reports::PageItem, Q_RELOCATABLE_TYPE);

namespace reports {

struct Page {
  QList<PageItem> items;
};

// One group header, for the viewer's group tree.
struct GroupEntry {
  QString text;
  int level = 0;  // 0 = outermost group
  int page = 0;   // 0-based
  double y = 0;   // points from the page's top
};

class RenderedReport {
 public:
  QString name;  // the report file's name, for print jobs and files
  QPageLayout layout;
  QString fontFamily;
  QList<Page> pages;
  QList<GroupEntry> groups;

  int pageCount() const { return static_cast<int>(pages.size()); }
  QSizeF pageSizePoints() const;

  // Paints one page; `scale` is device pixels per point.
  void paintPage(QPainter& painter, int index, double scale) const;
  // The size in pixels of a page's image at that scale.
  QSize pageImageSize(double scale) const;
  QImage pageImage(int index, double scale) const;

  // Prints every page (or the printer's chosen range) on `printer`. Throws
  // ReportError when the printer cannot be used.
  void print(QPrinter& printer) const;
  // Writes the whole report as a PDF file. Throws ReportError when it cannot.
  void exportPdf(const QString& path) const;

  // Text of a page, one line per printed line, cells separated by a tab; a
  // cell wrapped over several lines reads as one text, its lines joined by a blank.
  QString pageText(int index) const;
  // Every page's text, pages separated by a form feed.
  QString text() const;
};

}  // namespace reports
