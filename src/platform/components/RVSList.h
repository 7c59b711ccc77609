#pragma once
#include "db/Connection.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {
class FlexGrid;
}

namespace components {

// The relative value scale server: List() lets the user pick a code from the
// scale (MEDICARE..tbMedRVS) and keeps the pick in RVSCode, RVSDescription
// (the scale's own wording) and RVSPoints (its unit). Each List() starts empty,
// so closing the list without a pick leaves all three empty.
class RVSList {
 public:
  explicit RVSList(db::Connection& connection);

  void List(QWidget* parent = nullptr);

  const QString& RVSCode() const { return code_; }
  const QString& RVSDescription() const { return description_; }
  const QString& RVSPoints() const { return points_; }

 private:
  db::Connection& connection_;
  QString code_;
  QString description_;
  QString points_;
};

// The pick list: codes or descriptions containing the typed text; Enter, a
// double-click or Select picks the current row.
class RVSListDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RVSListDialog(db::Connection& connection, QWidget* parent = nullptr);

  QLineEdit* txtSearch;
  ui::FlexGrid* grdList;
  QLabel* lblCount;
  QPushButton* cmdSelect;
  QPushButton* cmdCancel;

  // Lists the matches of the typed text; returns how many there are.
  int refill();
  // Row of the picked code; -1 until a pick.
  int pickedRow() const { return picked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pick();

  db::Connection& connection_;
  int picked_ = -1;
};

}  // namespace components
