#pragma once
// A caption drawn on a filled dark-blue shape that acts as a button: full blue while
// the mouse button is held down on it, clicked when it is released over it, by
// Alt and the caption's access key, or by Space or Enter once Tab reached it.
#include <QLabel>

namespace ui {

class LabelButton : public QLabel {
  Q_OBJECT

 public:
  LabelButton(const QString& caption, const QString& name, QWidget* parent = nullptr);

  // The shape's fill: dark blue, full blue while pressed.
  QColor fill() const;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintFill(bool pressed);
};

}  // namespace ui
