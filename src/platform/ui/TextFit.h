#pragma once
// Texts in places narrower than they are: the start stays in sight and the
// whole text is in the tool tip.
#include <QLabel>

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;

namespace ui {

// Puts the text in a box with the cursor at its start and nothing to undo, as
// setText and setCursorPosition(0) leave it. A box already showing it so is left alone.
void setTextAtStart(QLineEdit& box, const QString& text);
// The same, and the whole value in the box's tool tip.
void showStart(QLineEdit& box, const QString& text);
// Puts the text in an editable box's line as setEditText does: the cursor at its
// end, nothing to undo. A line already showing it untouched is left alone.
void showEditText(QComboBox& box, const QString& text);
// Shows the text from its start with nothing to undo, as setPlainText does. A box
// already showing it untouched only goes back to its start, without rebuilding
// its document (the slow part) and without a textChanged.
void showPlainText(QPlainTextEdit& box, const QString& text);
// Makes a window at least wide enough for its title bar to show its title whole
// beside the bar's icon and buttons. Called again after the title changes.
void keepTitleWhole(QWidget& window);

// The whole text of a list's item (a tree's, a table's, a plain list's) where the
// item's column, or the list's edge, cuts it as drawn; empty where it shows whole.
QString cutItemText(const QAbstractItemView& list, const QModelIndex& index);
// Has a list show the whole text of an item it cuts as the item's tool tip, as the
// grids do; an item's own tool tip stands. For every list that is no grid.
void tipCutTexts(QAbstractItemView& list);

// A one-line label that keeps to the width its layout gives it: a longer text
// is drawn cut with an ellipsis, whole in the tool tip. text() is the whole text.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  QSize minimumSizeHint() const override;
  // The text as drawn at the label's width.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace ui
