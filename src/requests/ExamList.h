#pragma once
// An exam list of the request tab or a picker: lines kept sorted, a tick box on
// every line, and a click anywhere on a line toggles its tick and reports the
// line. A line given back returns unticked to its sorted place and reports nothing.
#include <QListWidget>

namespace requests {

class ExamList : public QListWidget {
  Q_OBJECT

 public:
  explicit ExamList(QWidget* parent = nullptr);

  // Adds a line, unticked, at its sorted place.
  void addLine(const QString& text);
  // Adds many lines, unticked, sorted once rather than line by line.
  void addLines(const QStringList& texts);
  bool isTicked(int index) const;
  // Toggles the tick of the line, makes it the current one and reports it, as a click does.
  void clickLine(int index);
  // Takes the line at index out and adds text back unticked (the same line
  // returns to its place). Nothing happens to a line that is not ticked when
  // onlyTicked is set.
  void giveLineBack(int index, const QString& text, bool onlyTicked = false);

 signals:
  // A click changed the tick of the current line.
  void lineClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void addAmongLines(const QStringList& texts);
};

}  // namespace requests
