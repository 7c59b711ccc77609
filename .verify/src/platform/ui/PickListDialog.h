#pragma once
// A modal pick list: a search box, a grid of the matches, a pick button and
// Cancel. Typing narrows the list; Enter in the box or on the grid, a
// double-click or the pick button picks the current row; Down in the box goes
// to the grid and moves its highlight down a row.
#include "db/Recordset.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class FlexGrid;

class PickListDialog : public QDialog {
  Q_OBJECT

 public:
  struct Setup {
    QString objectName;
    QString title;
    QString prompt;
    QString searchText = QString();  // in the box when the list opens
    QString pickCaption;
    QString pickName;      // object name of the pick button
    QString oneCount;      // lblCount for one row, "1 match"
    QString manyCount;     // for any other number (%1), "%1 matches"
    QStringList headings;  // the columns after the fixed one
    QList<int> colWidths;  // twips, the fixed column first
    QSize size;
    bool narrowAsTyped = true;  // false: the list changes only when the owner refills it
  };

  QLineEdit* txtSearch;
  FlexGrid* grdList;
  QLabel* lblCount;
  QPushButton* cmdPick;
  QPushButton* cmdCancel;

  // Lists the records, their fields in the grid's order after the fixed column
  // (Null as empty text), with the first one current; returns how many there are.
  int fill(const db::Recordset& records);
  // Lists the matches of the typed text; returns how many. Throws what the
  // search throws.
  int refill();
  // The row picked; -1 until a pick.
  int pickedRow() const { return picked_; }

 signals:
  // Narrowing after a keystroke failed; the list stays as it was and the next
  // keystroke tries again.
  void refillFailed(const QString& what);

 protected:
  explicit PickListDialog(const Setup& setup, QWidget* parent = nullptr);

  // The records matching the typed text, trimmed.
  virtual db::Recordset findMatches(const QString& typed) = 0;
  // The records as the list shows them; the found records themselves unless a
  // list shows a field otherwise (db::withField puts its own texts in place).
  virtual db::Recordset shownRecords(const db::Recordset& records) const;
  // Whether the current row may be picked.
  virtual bool canPick(int row) const { return true; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pick();

  QString oneCount_;
  QString manyCount_;
  int picked_ = -1;
};

}  // namespace ui
