#pragma once
// The report viewer control: pages of a rendered report with page navigation,
// zoom, print, save as PDF and the group tree.
#include <QPixmap>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace reports {

class RenderedReport;

// The page the viewer shows. Its image is drawn from the report when it is
// first painted or asked for, once for each page and scale shown: a viewer
// set up, zoomed to its width and maximised draws its page once, at the zoom
// it ends at.
class PageImage : public QWidget {
 public:
  explicit PageImage(QWidget* parent = nullptr);
  // Shows that page at that scale (device pixels per point); no report shows nothing.
  void showPage(std::shared_ptr<const RenderedReport> report, int page, double scale);
  // The page's image, drawn now if it is not yet.
  const QPixmap& pixmap() const;
  // How many images of a page were drawn so far.
  int drawnPages() const { return drawn_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::shared_ptr<const RenderedReport> report_;
  int page_ = 0;
  double scale_ = 0;
  mutable QPixmap pixmap_;
  mutable bool drawnNow_ = false;
  mutable int drawn_ = 0;
};

class ReportViewer : public QWidget {
  Q_OBJECT

 public:
  explicit ReportViewer(QWidget* parent = nullptr);
  ~ReportViewer() override;

  // Shows the report from its first page.
  void setReport(std::shared_ptr<const RenderedReport> report);
  const std::shared_ptr<const RenderedReport>& report() const { return report_; }

  // Zoom in per cent of the page's real size (10 to 400).
  void setZoom(int percent);
  int zoom() const { return zoom_; }
  // Zoom at `percent`, or less where the page's whole width would not show at
  // that zoom; followed as the viewer is resized until a zoom is chosen.
  void setZoomWithinWidth(int percent);

  // 0-based; out-of-range pages are clamped.
  void showPage(int index);
  int currentPage() const { return page_; }
  int pageCount() const;
  QString currentPageText() const;

  void setPrintEnabled(bool enabled);
  bool printEnabled() const;
  void setGroupTreeVisible(bool visible);
  bool groupTreeVisible() const;
  void setGroupTreeEnabled(bool enabled);

  // Asks for a printer (print dialog) and prints; false when the user cancelled
  // or the print check said no. A report that went to the printer is announced
  // by printed().
  bool printReport();
  // Asked once the printer is chosen, before the report goes to it: false keeps
  // it from the printer (whoever set it told the user why).
  using PrintCheck = std::function<bool()>;
  void setPrintCheck(PrintCheck check) { printCheck_ = std::move(check); }
  // Asks for a file name and saves the report as PDF; false when cancelled.
  bool exportReport();
  void saveAsPdf(const QString& path);

  // What a button does when its action fails; the owner shows the error.
  // Without one the failure goes to the diagnostic log.
  using Guard = std::function<void(const std::function<void()>&)>;
  void setGuard(Guard guard) { guard_ = std::move(guard); }

  QToolButton* cmdFirstPage = nullptr;
  QToolButton* cmdPreviousPage = nullptr;
  QToolButton* cmdNextPage = nullptr;
  QToolButton* cmdLastPage = nullptr;
  QLabel* lblPage = nullptr;
  QComboBox* cboZoom = nullptr;
  QToolButton* cmdPrint = nullptr;
  QToolButton* cmdExport = nullptr;
  QToolButton* cmdGroupTree = nullptr;
  QTreeWidget* treeGroups = nullptr;
  QScrollArea* scrollPage = nullptr;
  PageImage* lblPageImage = nullptr;

 signals:
  // The report went to a printer.
  void printed();

 private:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void guarded(const std::function<void()>& action);
  void fitZoom();
  // The width the page can take beside the group tree, a scroll bar kept free.
  int pageAreaWidth() const;
  void refresh();
  void fillGroupTree();
  void groupClicked(QTreeWidgetItem* item);

  std::shared_ptr<const RenderedReport> report_;
  QSplitter* splitter_ = nullptr;
  int zoom_ = 100;
  // The zoom to keep to where the page fits; 0 once a zoom was chosen.
  int widthZoom_ = 0;
  int page_ = 0;
  Guard guard_;
  PrintCheck printCheck_;
};

}  // namespace reports
