/*
 * Declares a dialog built for a context and a mode, with its text box public.
 */
#pragma once
#include <QDialog>

class frmLauncher : public QDialog {
  Q_OBJECT

 public:
  frmLauncher(Context& context, int mode, QWidget* parent = nullptr);
  void searchFor(const QString& typed);
  bool txtHospNum_Validate();

  QLineEdit* txtHospNum;
};
