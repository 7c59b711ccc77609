#pragma once
// "Specimen Entry": the specimen of a laboratory exam charged in a package. The
// caller sets ItemID and calls LoadData; only when the exam has two or more
// specimens does it show the window, then reads SelectedSpecimenID.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
struct UserSession;

namespace ui {
class FlexGrid;
}

namespace charges {

class frmSpecimenEntry : public QDialog {
  Q_OBJECT

 public:
  explicit frmSpecimenEntry(UserSession& session, QWidget* parent = nullptr);

  QString ItemID() const { return itemID_; }
  void setItemID(const QVariant& value);
  // Looks the exam's specimens up: one is taken at once, none leaves the
  // choice empty, two or more fill the list. Database failures reach the caller.
  void LoadData();
  bool Morethan1() const { return morethan1_; }

  // The chosen specimen; empty when none was chosen.
  QString SelectedSpecimenID;

  QLineEdit* txtSpecimen;
  QPushButton* cmdSearch;
  ui::FlexGrid* grdSpecimen;
  QPushButton* cmdEnter;

 private:
  void grdSpecimen_DblClick();
  void showListWhenEmpty();

  UserSession& session_;
  QString itemID_;
  bool morethan1_ = false;
};

}  // namespace charges
