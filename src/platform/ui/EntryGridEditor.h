#pragma once
// The entry grid editor: one text box floating over the current cell of a
// FlexGrid turns the grid into a keyed entry table. It is built once here and
// every entry window (requests, charges, assessments, pharmacy, returns) drives
// it with its own column table and hooks.
//
// How a window plugs in:
//   1. Lay out its grid (columns, widths, header) and create its box and hint
//      label in the same container as the grid; give the box its height.
//   2. Build an EntryTable: one EntryColumn per column the box may open on,
//      from column 0 (the numbering column, always exempt) up to the last
//      entry column. Columns past the table (hidden data columns) are never
//      made current: the editor keeps the grid's current cell inside it.
//   3. Put what Enter does in a column into that column's `onEnter`: a lookup,
//      a check, pricing. It returns Proceed for the editor's Enter completion
//      (new row when complete, move on) or Stop to end the key there (a refusal,
//      a search that found nothing). A column without `onEnter` writes the box
//      text into the cell when it has StoresTypedText, else nothing.
//   4. Set the EntryHooks the window needs (row completion other than "key
//      columns filled", cells the box must not open on, the failure report) and
//      construct the editor; it connects to the grid's leave and enter events,
//      the box's keys and F3 anywhere in the window.
//   5. Rewrite the exempt columns with setExemptColumns whenever the window's
//      rules say so (activation, a looked-up item's quantity rule).
//   6. A column whose value is picked from a fixed list gets that list as its
//      `pickList` (the window's list box, beside the grid): on that cell the list
//      opens over the cell in place of the box, with the cell's entry selected;
//      Enter or a double-click writes the selected entry into the cell and goes on
//      as Enter in the box does.
//
//   ui::EntryTable table;
//   table.columns = {{0, ui::EntryColumn::Exempt},
//                    {10, ui::EntryColumn::KeyColumn, "Type the code ..."}, ...};
//   table.columns[1].onEnter = [this](int row) { return lookUpCode(row); };
//   editor_ = std::make_unique<ui::EntryGridEditor>(mshflexEntry, txtEntry, lblMessage, table, hooks);
//
// Keys in the box (GridKeys::All): Enter confirms the cell (the column's onEnter,
// then the completion), Home and End step to the previous and next editable column,
// Up and Down to the row above and below (Down never adds a row), Left and
// Right reload the box from its cell, dropping what was typed; a table's
// `keys` may leave some of them to the box. Every other key
// edits the box; Esc is swallowed so that it never closes the window with keyed
// rows; Tab moves on in the window's tab order. The box shut while it has the keys
// hands them to the grid, never to the next control of the window. Typed
// letters are upper-cased (as typed in a KeepsCase column),
// digits-only columns take digits, "." and "/" only, typed, pasted or dropped
// alike (ui/CharacterRule.h), and the apostrophe is typed nowhere. F3 anywhere
// in the window deletes the current row while the grid is enabled.
#include <QFlags>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRect;
class QWidget;

namespace ui {

class FlexGrid;
struct CharacterRule;

// What a column's Enter handling tells the editor.
enum class EnterResult {
  Proceed,  // go on with the completion: new row when complete, next editable cell
  Stop,     // end the key here: no new row, no move (the box keeps its text, selected)
};

// Enter in a column, with the grid's current row; the box text is the editor's text().
using EnterHook = std::function<EnterResult(int row)>;

struct EntryColumn {
  enum Rule {
    NoRule = 0,
    DigitsOnly = 1 << 0,       // digits, "." and "/" only, however the text arrives
    Decimals = 1 << 1,         // number() takes one decimal point here ("1.5")
    Exempt = 1 << 2,           // at start the box does not open here (see setExemptColumns)
    KeyColumn = 1 << 3,        // must be filled (not empty) for the row to be complete
    StoresTypedText = 1 << 4,  // without onEnter: Enter writes the box text into the cell
    NoRowOnLeave = 1 << 5,     // leaving this column never adds a row
    KeepsCase = 1 << 6,        // typed letters stay as typed (not upper-cased)
    KeepsHint = 1 << 7,        // the box opening here leaves the hint label as it stands
    OnePoint = 1 << 8,         // with DigitsOnly: digits and one "." only, no "/"
  };
  Q_DECLARE_FLAGS(Rules, Rule)

  EntryColumn(int maxLength = 0, Rules rules = NoRule, QString hint = {})
      : maxLength(maxLength), rules(rules), hint(std::move(hint)) {}
  bool has(Rule rule) const { return rules.testFlag(rule); }

  int maxLength;  // characters that can be typed or pasted here; 0 = no limit
                  // (a longer text loaded from the cell stays whole)
  Rules rules;
  QString hint;                     // shown in the hint label when the box opens here
  EnterHook onEnter;                // Enter in this column, before the completion
  QListWidget* pickList = nullptr;  // the cell is picked from this list, not typed
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EntryColumn::Rules)

// The keys the box hands to the grid; a key left out moves the caret in the box.
enum class GridKeys {
  All,          // Home and End step between columns, Up and Down between rows,
                // Left and Right reload the cell; each enters the cell again
  NoLeftRight,  // as All, Left and Right left to the box
  UpDownOnly,   // Up and Down only, and where no row opens they leave the box as it is
};

struct EntryTable {
  QList<EntryColumn> columns;  // index = grid column; the last one is the last entry column
  int codeColumn = 1;          // the column Check_Code compares
  int endBound = -1;           // End never moves past this column; -1: no bound
  GridKeys keys = GridKeys::All;
  // A new row's number in column 0 carries a leading blank (the place of the sign).
  bool blankBeforeRowNumber = true;
  // F3 on the first row empties the columns from the first data column up to this
  // one; the later columns keep their text. -1: every column.
  int firstRowClearedTo = -1;
};

struct EntryHooks {
  // Replaces the test "every key column is filled".
  std::function<bool(int row)> rowComplete;
  // False keeps the box shut over that cell (hidden, text untouched) and keeps
  // Up and Down from moving there: a row without a department, say.
  std::function<bool(int row, int col)> cellOpens;
  // True when Enter in this cell goes on to the first editable column of the next row;
  // by default that is the last editable column of the table.
  std::function<bool(int row, int col)> lastColumn;
  // Run before the box is placed on every cell entry; may rewrite the exempt columns.
  std::function<void(int row, int col)> enteringCell;
  // False keeps AddRow from appending (a window's limit on rows).
  std::function<bool()> mayAddRow;
  // Run before F3 empties or removes a row, so the window drops what belongs to it.
  std::function<void(int row)> rowDeleting;
  // F3 runs this in place of the editor's own delete: a window whose grid has
  // a fixed number of rows empties the row its own way.
  std::function<void(int row)> deleteKey;
  // Escape in the box runs this: a window whose Escape leaves the box. Without
  // it the box keeps Escape, which would close a dialog and drop the keyed rows.
  std::function<void()> escapeKey;
  // A hook threw while the editor handled an event; the key ends there and the
  // grid stays as the failed step left it. Give it the standard error message.
  std::function<void(const std::exception&)> failed;
};

class EntryGridEditor : public QObject {
  Q_OBJECT

 public:
  // grid, box and hint belong to the window; box must share the grid's parent.
  // hint may be null. Places the box over the grid's current cell.
  EntryGridEditor(FlexGrid* grid, QLineEdit* box, QLabel* hint, EntryTable table, EntryHooks hooks = {},
                  QObject* parent = nullptr);
  ~EntryGridEditor() override;

  FlexGrid* grid() const;
  QLineEdit* box() const;
  QString text() const;
  void setText(const QString& text);
  int entryColumns() const { return int(table_.columns.size()); }
  const EntryColumn& column(int col) const { return table_.columns.at(col); }

  // The exempt columns are exactly these (the fixed columns always are).
  void setExemptColumns(const QList<int>& cols);
  // True when the box does not open on col: a fixed column, one past the
  // table, or one made exempt.
  bool ExcemptCol(int col) const;

  // Places the box over cell (row, col) and shows the column's hint when col is
  // not exempt (and the window lets the cell open); the box text is the cell's.
  void PutTextBox(int col, int row);
  // Reloads the box from the current cell, all of it selected, and places it;
  // the box takes the focus when shown. The grid's enter event and a click on
  // the grid run this.
  void EnterCell();
  // Hides and empties the box, then adds a row when the row is complete. The
  // grid's leave event runs this.
  void LeaveCell();

  // True when every key column of the row is filled (a blank counts), or what
  // the rowComplete hook says.
  bool CompleteRow(int row) const;
  // Appends a blank row numbered in column 0 when the row and the last row are
  // complete (so at most one blank row stands at the bottom).
  void AddRow(int row);
  // F3: empties the first data row, removes any other; the box goes to the
  // code cell of the last row, which becomes the current cell.
  void DeleteRow(int row);
  // True when code (trimmed, case-sensitive) stands in the code column of a row
  // other than the current one, the bottom row included.
  bool Check_Code(const QString& code) const;
  // True when any data column of the row holds more than blanks.
  bool QualifiedRow(int row) const;

  // The row number written into column 0: the number after one blank for the sign.
  static QString rowNumberText(int number);
  // The box's text as the current column's number: digits, and one decimal
  // point in a column with decimals; nothing for an empty or malformed text.
  std::optional<double> number() const;
  static std::optional<double> wellFormedNumber(const QString& text, bool decimals);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool handleBoxKey(QKeyEvent* key);
  bool handleListKey(QListWidget* list, QKeyEvent* key);
  void pickFromList(QListWidget* list);
  QRect cellFor(const QWidget& over, int row, int col) const;
  void placeBox(int row, int col);
  void placeList(QListWidget* list, int row, int col);
  void followPlacedCell();
  void moveBoxOver(int row, int col);
  void moveListOver(QListWidget* list, int row, int col);
  void showOverRowsOnly(QWidget& over) const;
  void bringBackPlacedCell();
  void keepInView(int row, int col);
  void showPickList(int col, int row);
  void hidePickLists(const QListWidget* except = nullptr);
  void keepKeysInGrid();
  void showCellText();
  bool leftInItsWindow(QObject* watched, QEvent* event) const;
  bool filterTyped(QKeyEvent* key);
  void handleEnter();
  void completeEnter(int col);
  void finishKey();
  int previousEditableColumn(int col) const;
  int nextEditableColumn(int col) const;
  int firstEditableColumn() const;
  bool isLastColumn(int row, int col) const;
  bool opens(int row, int col) const;
  bool moveToRow(int row);
  void clearRow(int row, int fromCol, int toCol);
  int maxLengthOf(int col) const;
  CharacterRule characterRule(int col) const;
  void holdBox(int col, const QString& text);
  bool guarded(const std::function<void()>& action);

  QPointer<FlexGrid> grid_;
  QPointer<QLineEdit> box_;
  QPointer<QLabel> hint_;
  EntryTable table_;
  EntryHooks hooks_;
  QList<bool> exempt_;
  // The box's hold on the current column's characters, which asks this editor.
  QPointer<QObject> characterHold_;
  // The cell (row, col) the box or pick list was last placed over.
  std::pair<int, int> placedOver_{-1, -1};
};

}  // namespace ui
