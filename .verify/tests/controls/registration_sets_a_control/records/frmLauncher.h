/*
 * Declares a dialog whose text box is public, so its creator can fill it.
 */
#pragma once
#include <QDialog>

class frmLauncher : public QDialog {
 public:
  QLineEdit* txtHospNum;
};
