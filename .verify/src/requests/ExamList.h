#pragma once
// An exam list of the request tab or a picker: lines kept sorted, a tick box on
// every line, and a click anywhere on a line toggles its tick and reports the
// line. A line given back returns unticked to its sorted place and reports nothing.
// Each line keeps the department, section and code it stands for.
#include <QList>
#include <QStringList>
#include <functional>
#include <span>

#include "CatalogLines.h"
#include "db/Recordset.h"
#include "ui/TickList.h"

namespace requests {

// A catalogue's lines for an exam list, each laid out (CatalogLines.h) straight
// into the batch the list takes at once, with the catalogue's record it stands
// for (-1 for none). Fields may be given as stored bytes.
class ExamLines {
 public:
  void reserve(std::size_t lines);
  // A laboratory exam: "LB", its section and its code.
  void addLab(QAnyStringView description, QAnyStringView section, QAnyStringView code, int record = -1);
  // Another department's exam.
  void addDept(QAnyStringView description, QStringView dept, QAnyStringView code, int record = -1);

 private:
  friend class ExamList;
  ui::TickBatch batch_;
  // Each line's section and code, their room reused from line to line.
  QString section_;
  QString code_;
};

class ExamList : public ui::TickList {
  Q_OBJECT

 public:
  explicit ExamList(QWidget* parent = nullptr);

  // Adds a line of text alone, unticked, at its sorted place.
  void addLine(const QString& text);
  // Lays out the lines of the given records (from 0, in order) of a catalogue.
  using CatalogueLayout = std::function<ExamLines(const db::Recordset& catalogue, std::span<const int> records)>;
  // Shows a catalogue's lines, laid out by layOut, in place of every line.
  // `kind` names the catalogue and how its lines are laid out: a catalogue of
  // that kind read again alike, in this chart or a later one, shows the lines
  // laid out last time, all unticked, without laying them out and sorting them;
  // read again with a few of its records changed, it lays out only theirs.
  void showCatalogue(const QString& kind, const db::Recordset& catalogue, const CatalogueLayout& layOut);
  // Adds many lines, unticked, sorted once rather than line by line.
  void addLines(ExamLines lines);
  void addLines(const QList<CatalogLine>& lines);
  void addLines(const QStringList& texts);
  // The line at index with what it stands for; empty past the end.
  CatalogLine line(int index) const;
  // Toggles the tick of the line, makes it the current one and reports it, as a click does.
  void clickLine(int index);
  // Takes the line at index out and puts it back unticked at its place.
  // Nothing happens to a line that is not ticked when onlyTicked is set.
  void giveLineBack(int index, bool onlyTicked = false);

 signals:
  // A click changed the tick of the current line.
  void lineClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace requests
