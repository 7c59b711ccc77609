/*
 * Shows a rendered report one page at a time, with a toolbar, a tree of groups, zoom, printing and
 * PDF export. The viewer holds the report, the zero-based page and the zoom percent; code that
 * changes one of them ends in refresh(), which updates the toolbar and hands page and scale to the
 * page widget. That widget only notes what to show and draws the page image when it is first
 * needed. Zoom is either a fixed percent or, while widthZoom_ is above zero, fitted to the width
 * again on each resize.
 */
#include "reports/ReportViewer.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "db/DiagnosticLog.h"
#include "reports/RenderedReport.h"
#include "ui/ModalRunner.h"
#include "ui/TextFit.h"

namespace reports {

namespace {

// Each tree item carries its target in these two roles: the page index and the vertical position
// on that page, which groupClicked() reads back.
constexpr int kGroupPageRole = Qt::UserRole;
constexpr int kGroupYRole = Qt::UserRole + 1;
const QList<int> kZoomSteps{400, 300, 200, 150, 125, 100, 75, 50, 25};

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& tip, const QIcon& icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setIcon(icon);
  button->setAutoRaise(true);
  return button;
}

QIcon standard(QWidget* widget, QStyle::StandardPixmap pixmap) { return widget->style()->standardIcon(pixmap); }

}  // namespace

PageImage::PageImage(QWidget* parent) : QWidget(parent) { resize(1, 1); }

// Records what to show and drops the old image without drawing the new one. The widget takes its
// new size at once, so the scroll area can work with the page's extent before anything is drawn.
void PageImage::showPage(std::shared_ptr<const RenderedReport> report, int page, double scale) {
  // refresh() calls this even when only the toolbar has changed, so an identical request must keep
  // the image already drawn. Reports are compared by pointer, not by content.
  if (report == report_ && page == page_ && scale == scale_) return;
  report_ = std::move(report);
  page_ = page;
  scale_ = scale;
  pixmap_ = QPixmap();
  drawnNow_ = false;
  resize(report_ ? report_->pageImageSize(scale_) : QSize(1, 1));
  update();
}

// Draws on first use and then returns the cached image until showPage() clears drawnNow_. Without
// a report it returns the null pixmap. drawn_ counts the real draws, not the calls.
const QPixmap& PageImage::pixmap() const {
  if (report_ && !drawnNow_) {
    pixmap_ = QPixmap::fromImage(report_->pageImage(page_, scale_));
    drawnNow_ = true;
    ++drawn_;
  }
  return pixmap_;
}

void PageImage::paintEvent(QPaintEvent*) {
  if (!report_) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, pixmap());
}

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent) {
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(2, 2, 2, 2);
  cmdPrint = toolButton(this, "cmdPrint", tr("Print Report"), QIcon::fromTheme("document-print"));
  cmdPrint->setText(tr("Print"));
  cmdPrint->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  cmdExport = toolButton(this, "cmdExport", tr("Save as PDF"),
                         QIcon::fromTheme("document-save-as", standard(this, QStyle::SP_DialogSaveButton)));
  cmdExport->setText(tr("Save as PDF"));
  cmdExport->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  cmdGroupTree =
      toolButton(this, "cmdGroupTree", tr("Toggle Group Tree"), standard(this, QStyle::SP_FileDialogListView));
  cmdGroupTree->setCheckable(true);
  cmdFirstPage = toolButton(this, "cmdFirstPage", tr("First Page"), standard(this, QStyle::SP_MediaSkipBackward));
  cmdPreviousPage =
      toolButton(this, "cmdPreviousPage", tr("Previous Page"), standard(this, QStyle::SP_MediaSeekBackward));
  lblPage = new QLabel(this);
  lblPage->setObjectName("lblPage");
  cmdNextPage = toolButton(this, "cmdNextPage", tr("Next Page"), standard(this, QStyle::SP_MediaSeekForward));
  cmdLastPage = toolButton(this, "cmdLastPage", tr("Last Page"), standard(this, QStyle::SP_MediaSkipForward));
  cboZoom = new QComboBox(this);
  cboZoom->setObjectName("cboZoom");
  for (int step : kZoomSteps) cboZoom->addItem(QStringLiteral("%1%").arg(step), step);
  bar->addWidget(cmdPrint);
  bar->addWidget(cmdExport);
  bar->addWidget(cmdGroupTree);
  bar->addSpacing(12);
  bar->addWidget(cmdFirstPage);
  bar->addWidget(cmdPreviousPage);
  bar->addWidget(lblPage);
  bar->addWidget(cmdNextPage);
  bar->addWidget(cmdLastPage);
  bar->addSpacing(12);
  bar->addWidget(cboZoom);
  bar->addStretch();

  treeGroups = new QTreeWidget(this);
  treeGroups->setObjectName("treeGroups");
  treeGroups->setHeaderHidden(true);
  ui::tipCutTexts(*treeGroups);
  scrollPage = new QScrollArea(this);
  scrollPage->setObjectName("scrollPage");
  scrollPage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scrollPage->viewport()->setBackgroundRole(QPalette::Dark);
  scrollPage->viewport()->setAutoFillBackground(true);
  lblPageImage = new PageImage;
  lblPageImage->setObjectName("lblPageImage");
  // The scroll area takes ownership of the page widget, which is why that was created without a
  // parent.
  scrollPage->setWidget(lblPageImage);
  splitter_ = new QSplitter(this);
  splitter_->addWidget(treeGroups);
  splitter_->addWidget(scrollPage);
  // Extra width goes to the page, while the tree keeps its own.
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({200, 800});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(bar);
  layout->addWidget(splitter_, 1);

  connect(cmdFirstPage, &QToolButton::clicked, this, [this] { showPage(0); });
  connect(cmdPreviousPage, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
  connect(cmdNextPage, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
  connect(cmdLastPage, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
  // Printing and exporting run through guarded() so that a standard exception does not escape from
  // the slot into Qt's event loop.
  connect(cmdPrint, &QToolButton::clicked, this, [this] { guarded([this] { printReport(); }); });
  connect(cmdExport, &QToolButton::clicked, this, [this] { guarded([this] { exportReport(); }); });
  connect(cmdGroupTree, &QToolButton::toggled, this, [this](bool on) { treeGroups->setVisible(on); });
  // activated fires only when the user picks an entry, so setZoom() can change the current index
  // without coming back here. A manual choice clears widthZoom_, otherwise the next resize would
  // replace it with the fitted zoom.
  connect(cboZoom, &QComboBox::activated, this, [this](int index) {
    widthZoom_ = 0;
    setZoom(cboZoom->itemData(index).toInt());
  });
  connect(treeGroups, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { groupClicked(item); });

  setGroupTreeVisible(false);
  refresh();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReport(std::shared_ptr<const RenderedReport> report) {
  report_ = std::move(report);
  page_ = 0;
  fillGroupTree();
  refresh();
}

// Limits the zoom to 10 to 400 percent. A percent not yet listed, such as a fitted 87, is appended
// to the combo box so that it can be selected, and is found there next time. widthZoom_ stays
// untouched because fitZoom() also comes through here.
void ReportViewer::setZoom(int percent) {
  zoom_ = qBound(10, percent, 400);
  int index = cboZoom->findData(zoom_);
  if (index < 0) {
    cboZoom->addItem(QStringLiteral("%1%").arg(zoom_), zoom_);
    index = cboZoom->count() - 1;
  }
  cboZoom->setCurrentIndex(index);
  refresh();
}

void ReportViewer::setZoomWithinWidth(int percent) {
  widthZoom_ = qBound(10, percent, 400);
  fitZoom();
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (widthZoom_ > 0) fitZoom();
}

// Works from the viewer's own width and always reserves room for a vertical scroll bar, so the
// result does not shift when the bar comes or goes. With a width of 1000, a frame of 1 and a bar
// of 16, this gives 982 before the tree and splitter handle are taken off.
int ReportViewer::pageAreaWidth() const {
  int width = this->width() - 2 * scrollPage->frameWidth() -
              style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollPage);
  if (groupTreeVisible()) width -= treeGroups->width() + splitter_->handleWidth();
  return width;
}

// Treats widthZoom_ as a ceiling and shrinks the page only when it would not fit. A page 595
// points wide at 96 dpi needs about 793 pixels: an area of 600 gives 75 percent, rounded down so
// the page still fits, while 982 gives 123, which a ceiling of 100 cuts back. Without a report the
// ceiling itself is used.
void ReportViewer::fitZoom() {
  const double pageWidth = report_ ? report_->pageSizePoints().width() * logicalDpiX() / 72.0 : 0;
  int percent = widthZoom_;
  if (pageWidth > 0) percent = qBound(10, int(100.0 * pageAreaWidth() / pageWidth), percent);
  if (percent != zoom_) setZoom(percent);
}

int ReportViewer::pageCount() const { return report_ ? report_->pageCount() : 0; }

void ReportViewer::showPage(int index) {
  // The buttons pass page_ - 1 or page_ + 1 unchecked and rely on this clamp. The inner qMax keeps
  // the upper bound at 0 when there are no pages.
  page_ = qBound(0, index, qMax(0, pageCount() - 1));
  refresh();
}

QString ReportViewer::currentPageText() const { return report_ ? report_->pageText(page_) : QString(); }

// The button's enabled state is itself the print permission: printReport() tests it, and refresh()
// leaves it alone.
void ReportViewer::setPrintEnabled(bool enabled) { cmdPrint->setEnabled(enabled); }

bool ReportViewer::printEnabled() const { return cmdPrint->isEnabled(); }

void ReportViewer::setGroupTreeVisible(bool visible) {
  treeGroups->setVisible(visible);
  cmdGroupTree->setChecked(visible);
}

// Uses isHidden() rather than isVisible(), so the answer is also right while the viewer's window
// has not been shown yet.
bool ReportViewer::groupTreeVisible() const { return !treeGroups->isHidden(); }

void ReportViewer::setGroupTreeEnabled(bool enabled) {
  treeGroups->setEnabled(enabled);
  cmdGroupTree->setEnabled(enabled);
}

bool ReportViewer::printReport() {
  if (!report_ || !cmdPrint->isEnabled()) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(report_->layout);
  printer.setDocName(report_->name);
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, qMax(1, pageCount()));
  if (ui::ModalRunner::exec(dialog) != QDialog::Accepted) return false;
  // The optional check runs after the dialog is accepted and can still stop the job. printed() is
  // emitted only once print() has returned, so a cancelled, refused or throwing job does not
  // announce itself.
  if (printCheck_ && !printCheck_()) return false;
  report_->print(printer);
  emit printed();
  return true;
}

bool ReportViewer::exportReport() {
  if (!report_) return false;
  QFileDialog dialog(this, tr("Save Report as PDF"),
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), tr("PDF files (*.pdf)"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("pdf");
  // Only the last suffix is replaced, so a report named a.b.rpt is offered as a.b.pdf.
  dialog.selectFile(QFileInfo(report_->name).completeBaseName() + ".pdf");
  if (ui::ModalRunner::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  saveAsPdf(dialog.selectedFiles().constFirst());
  return true;
}

void ReportViewer::saveAsPdf(const QString& path) {
  if (report_) report_->exportPdf(path);
}

// An installed guard_ takes over completely, including running the action. Otherwise standard
// exceptions are logged and go no further, while other thrown types pass through.
void ReportViewer::guarded(const std::function<void()>& action) {
  if (guard_) {
    guard_(action);
    return;
  }
  try {
    action();
  } catch (const std::exception& e) {
    diag::log("ReportViewer", QString::fromLocal8Bit(e.what()));
  }
}

// Brings the toolbar and page image in line with the current state. The scale is in pixels per
// point, with 72 points to the inch: 150 percent at 96 dpi gives 1.5 * 96 / 72 = 2.
void ReportViewer::refresh() {
  const int pages = pageCount();
  lblPage->setText(pages == 0 ? tr("No pages") : tr("Page %1 of %2").arg(page_ + 1).arg(pages));
  cmdFirstPage->setEnabled(page_ > 0);
  cmdPreviousPage->setEnabled(page_ > 0);
  cmdNextPage->setEnabled(page_ + 1 < pages);
  cmdLastPage->setEnabled(page_ + 1 < pages);
  cmdExport->setEnabled(pages > 0);
  // The page is drawn when it is painted: a zoom that changes again before
  // then (fitted to the width, then to the maximised window) draws nothing.
  lblPageImage->showPage(pages == 0 ? nullptr : report_, page_, zoom_ / 100.0 * logicalDpiX() / 72.0);
}

void ReportViewer::fillGroupTree() {
  treeGroups->clear();
  if (!report_) return;
  // Holds the path from the top level to the latest item. Cutting it down to the entry's level
  // leaves the parent last: for levels 0, 1, 1 the third entry removes the second and becomes
  // another child of the first. An entry that finds the path empty goes to the top level.
  QList<QTreeWidgetItem*> parents;
  for (const GroupEntry& entry : report_->groups) {
    auto* item = new QTreeWidgetItem(QStringList{entry.text});
    item->setData(0, kGroupPageRole, entry.page);
    item->setData(0, kGroupYRole, entry.y);
    while (parents.size() > entry.level) parents.removeLast();
    if (parents.isEmpty())
      treeGroups->addTopLevelItem(item);
    else
      parents.last()->addChild(item);
    parents.append(item);
  }
}

void ReportViewer::groupClicked(QTreeWidgetItem* item) {
  if (!item) return;
  // The page must change first, because the scroll bar limits its value to the range of the page
  // being shown.
  showPage(item->data(0, kGroupPageRole).toInt());
  // Must match the scale used in refresh(), since the stored position is multiplied by it to get
  // pixels: at scale 2, a position of 360 scrolls to 720.
  const double scale = zoom_ / 100.0 * logicalDpiX() / 72.0;
  scrollPage->verticalScrollBar()->setValue(qRound(item->data(0, kGroupYRole).toDouble() * scale));
}

}  // namespace reports
