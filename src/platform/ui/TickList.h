#pragma once
// A list of lines with a tick box each, kept in the order the locale's collation
// gives (as a sorted list widget orders its items). The lines live in one vector
// behind the view: filling a list makes no item per line, emptying it is one
// reset, and the view lays out and paints only the rows in sight.
#include <QListView>
#include <array>
#include <vector>

namespace ui {

// A line's text and what it stands for (its owner names the keys).
struct TickLine {
  QString text;
  std::array<QString, 3> keys;
};

class TickLines;

class TickList : public QListView {
  Q_OBJECT

 public:
  explicit TickList(QWidget* parent = nullptr);

  int count() const;
  // The line at index; an empty line past the end.
  const TickLine& lineAt(int index) const;
  bool isTicked(int index) const;
  void setTicked(int index, bool ticked);
  int currentRow() const;
  void setCurrentRow(int row);

  // Adds a line, unticked, at its sorted place (before the lines equal to it).
  void addLine(TickLine line);
  // Adds many lines, unticked, sorted once; among lines already there each goes
  // to its place, after the lines equal to it.
  void addLines(std::vector<TickLine> lines);
  void clear();
  // Puts the line at index back unticked at its sorted place, with its keys.
  // The current line stays on it, so the next key acts on the same line.
  // Nothing past the end.
  void giveLineBack(int index);

 private:
  TickLines* lines_;
};

}  // namespace ui
