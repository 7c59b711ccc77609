/*
 * Declares a list window whose grid pointer is public, so other windows can read it.
 */
#pragma once
#include <QWidget>

class frmList : public QWidget {
 public:
  ui::FlexGrid* grdList;
};
