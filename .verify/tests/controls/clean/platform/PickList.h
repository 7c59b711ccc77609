#pragma once
#include <QDialog>

class PickListDialog : public QDialog {
 public:
  explicit PickListDialog(QWidget* parent = nullptr);
  int pickedRow() const;

  ui::FlexGrid* grdList;
};

// The pick list's component: it shows its own dialog and reads the pick from it.
class PickList {
 public:
  QString Pick(QWidget* parent);
};
