#pragma once
// A list worked by keys as by the mouse: an arrow, Home, End or a page key that
// moves the current row picks it as a click does, and Enter on a data row acts
// on it as a double click does. The Enter goes no further, so the window's
// default button never takes it.
#include <QObject>

namespace ui {

class FlexGrid;

class ListKeys : public QObject {
  Q_OBJECT

 public:
  // Watches the grid's keys; owned by the grid.
  static ListKeys* install(FlexGrid& grid);

 signals:
  // A key moved the current cell: the keyboard's click.
  void moved();
  // Enter on a data row: the keyboard's double click.
  void chosen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ListKeys(FlexGrid& grid);

  FlexGrid& grid_;
  // Between a key's press and its release: a move of the current cell is the key's.
  bool keying_ = false;
};

}  // namespace ui
