/*
 * Handles text that may be wider than its place: tips for cut list items, boxes that start at the
 * beginning of their text, windows as wide as their title and labels drawn with an ellipsis. The
 * functions that fill a box first check whether it already shows the text untouched, and then do
 * not set it again. List tips are worked out on hover: tipCutTexts puts a filter on the viewport,
 * and that filter asks cutItemText.
 */
#include "ui/TextFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

namespace ui {

namespace {

// Whether the box shows the text as setText leaves it, the cursor where given:
// setting it again would lay it out and announce it to every listener for nothing.
bool showsUntouched(const QLineEdit& box, const QString& text, int cursor) {
  // The same text is not enough: a box edited back to it still has its modified flag or undo
  // steps, which setText has to clear.
  return !box.isModified() && !box.isUndoAvailable() && !box.isRedoAvailable() && !box.hasSelectedText() &&
         box.cursorPosition() == cursor && box.text() == text;
}

// The options an item is drawn with, as a styled delegate makes them.
class ItemOptions : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::initStyleOption;
};

class CutTextTips : public QObject {
 public:
  // The list owns the filter, so the reference lasts as long as it is needed.
  explicit CutTextTips(QAbstractItemView& list) : QObject(&list), list_(list) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = list_.indexAt(help->pos());
    const QString own = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    // An item's own tip wins over the cut text.
    const QString tip = own.isEmpty() ? cutItemText(list_, index) : own;
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, list_.viewport(), list_.visualRect(index));
    // Taken with or without a tip, so the view does not handle the event as well.
    return true;
  }

 private:
  QAbstractItemView& list_;
};

}  // namespace

QString cutItemText(const QAbstractItemView& list, const QModelIndex& index) {
  if (!index.isValid()) return QString();
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.widget = &list;
  option.font = list.font();
  const QSize icons = list.iconSize();
  const int small = list.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &list);
  option.decorationSize = icons.isValid() ? icons : QSize(small, small);
  option.rect = list.visualRect(index);
  // What runs past the list's edge is cut as well as what its column cuts.
  option.rect.setRight(std::min(option.rect.right(), list.viewport()->width() - 1));
  ItemOptions().initStyleOption(&option, index);
  if (option.text.isEmpty()) return QString();
  const QStyle& style = *list.style();
  const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const QRect room = style.subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
  // The style keeps a margin on both sides of the text. With a focus margin of 2, margin is 3 and
  // a room of 100 holds 94 pixels: a text of 94 counts as whole, one of 95 as cut.
  return option.fontMetrics.horizontalAdvance(option.text) > room.width() - 2 * margin ? option.text : QString();
}

// An item view gets its tooltip events on the viewport, in the coordinates indexAt expects.
void tipCutTexts(QAbstractItemView& list) { list.viewport()->installEventFilter(new CutTextTips(list)); }

void setTextAtStart(QLineEdit& box, const QString& text) {
  if (showsUntouched(box, text, 0)) return;
  box.setText(text);
  box.setCursorPosition(0);
}

void showStart(QLineEdit& box, const QString& text) {
  setTextAtStart(box, text);
  // A tip set again still tells every listener it changed.
  if (box.toolTip() != text) box.setToolTip(text);
}

void showEditText(QComboBox& box, const QString& text) {
  const QLineEdit* line = box.lineEdit();
  // Compared with the cursor at the end, where setEditText leaves it.
  if (line && showsUntouched(*line, text, int(text.size()))) return;
  box.setEditText(text);
}

void showPlainText(QPlainTextEdit& box, const QString& text) {
  const QTextDocument& document = *box.document();
  const bool untouched = !document.isModified() && !document.isUndoAvailable() && !document.isRedoAvailable();
  if (untouched && box.toPlainText() == text) {
    const bool atStart = box.textCursor().position() == 0 && !box.textCursor().hasSelection() &&
                         box.verticalScrollBar()->value() == 0 && box.horizontalScrollBar()->value() == 0;
    // The text is right and only the view has moved, so moving the cursor back is enough and the
    // document is not laid out again.
    if (!atStart) box.moveCursor(QTextCursor::Start);
    return;
  }
  box.setPlainText(text);
}

void keepTitleWhole(QWidget& window) {
  // What a title bar's icon and buttons take beside the title.
  constexpr int kTitleBarButtons = 120;
  // The window manager draws the title larger and bolder than the station's face.
  QFont title = window.font();
  // A window font of 10 points is measured as 15 points bold.
  title.setPointSizeF(title.pointSizeF() * 1.5);
  title.setBold(true);
  const int needed = QFontMetrics(title).horizontalAdvance(window.windowTitle()) + kTitleBarButtons;
  // A title 300 pixels wide asks for 420; a larger minimum already set stays.
  window.setMinimumWidth(std::max(window.minimumWidth(), needed));
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(false);
  // The layout may make the label narrower than its text; the zero width in minimumSizeHint allows
  // the same.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize ElidedLabel::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

QString ElidedLabel::shownText() const {
  // Text that fits comes back unchanged, which event() relies on to tell whether anything was cut.
  return fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, contentsRect().width()));
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                        foregroundRole());
}

bool ElidedLabel::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QLabel::event(event);
  if (shownText() == text())
    QToolTip::hideText();
  else
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
  return true;
}

}  // namespace ui
