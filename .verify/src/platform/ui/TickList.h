#pragma once
// A list of lines with a tick box each, kept in the order the locale's collation
// gives (as a sorted list widget orders its items). The lines' texts live in one
// buffer behind the view: filling a list makes no text per line, emptying it is
// one reset, and the view lays out and paints only the rows in sight.
#include <QAnyStringView>
#include <QListView>
#include <QLocale>
#include <array>
#include <memory>
#include <vector>

namespace ui {

// A line's text and what it stands for (its owner names the keys).
struct TickLine {
  QString text;
  std::array<QString, 3> keys;
};

// Appends a text given in any form to a UTF-16 one and gives its length there.
// Stored bytes (UTF-8) that are plain ASCII are copied as they are.
qint32 appendText(QString& to, QAnyStringView text);

// Where a line's text and keys lie in the buffer of their list or batch.
struct StoredTickLine {
  qsizetype at = 0;
  std::array<qint32, 4> sizes{};  // the text's, then each key's
  qint32 source = -1;             // what its owner laid it out from (a record), -1 for none
  bool ticked = false;
};

// Lines to add to a list at once, each copied into one buffer as it is given:
// a long catalogue makes no text per line.
class TickBatch {
 public:
  void reserve(std::size_t lines, qsizetype characters);
  // A text may be given as stored bytes (UTF-8).
  void add(QAnyStringView text, QAnyStringView key0 = {}, QAnyStringView key1 = {}, QAnyStringView key2 = {});
  // A line laid out in place: the caller appends its text to the buffer
  // startLine gives, then ends the line with its keys. `source` is what the
  // line was laid out from, for replacing it later (showLinesReplacing).
  QString& startLine(qint32 source = -1);
  void endLine(QAnyStringView key0 = {}, QAnyStringView key1 = {}, QAnyStringView key2 = {});
  std::size_t size() const { return lines_.size(); }

 private:
  friend class TickLines;
  QString chars_;
  std::vector<StoredTickLine> lines_;
};

// The size of the widest of some lines in a font, once measured.
struct TickWidestLine;

// A list's lines as they stood, kept to be shown again without laying them out
// or measuring them (the buffer is shared until either side changes).
struct TickLinesCopy {
  QString chars;
  std::vector<StoredTickLine> rows;
  QLocale order;  // whose collation the rows are sorted by
  // Their widest line, shared with the list they were copied from: measured
  // there or wherever they are shown, it is measured once for these lines.
  std::shared_ptr<TickWidestLine> widest;
};

class TickLines;

class TickList : public QListView {
  Q_OBJECT

 public:
  explicit TickList(QWidget* parent = nullptr);

  int count() const;
  // The line at index; an empty line past the end.
  TickLine lineAt(int index) const;
  bool isTicked(int index) const;
  void setTicked(int index, bool ticked);
  int currentRow() const;
  void setCurrentRow(int row);

  // Adds a line, unticked, at its sorted place (before the lines equal to it).
  void addLine(const TickLine& line);
  // Adds many lines, unticked, sorted once; among lines already there each goes
  // to its place, after the lines equal to it.
  void addLines(TickBatch lines);
  void clear();
  // The lines as they stand, in their order.
  TickLinesCopy linesCopy() const;
  // Shows the copied lines, all unticked, in place of every line there, when
  // they are sorted as this list sorts; false, and nothing changed, otherwise.
  bool showLines(TickLinesCopy lines);
  // Shows the copied lines, all unticked, in place of every line there, with the
  // lines laid out from `sources` (sorted) taken out and the added ones put in at
  // their places (added lines alike in the order given). False, and nothing
  // changed, when they are not sorted as this list sorts, or when an added line
  // sorts alike with a kept one: where it goes among those depends on the order
  // the lines were first given in.
  bool showLinesReplacing(TickLinesCopy lines, const std::vector<qint32>& sources, TickBatch added);
  // Puts the line at index back unticked at its sorted place, with its keys.
  // The current line stays on it, so the next key acts on the same line.
  // Nothing past the end.
  void giveLineBack(int index);

 private:
  TickLines* lines_;
};

}  // namespace ui
