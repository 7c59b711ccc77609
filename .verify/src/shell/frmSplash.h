#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;

// The splash window: the splash picture, shown modally for one second.
class frmSplash : public QDialog {
  Q_OBJECT

 public:
  explicit frmSplash(QWidget* parent = nullptr);

  QLabel* imgSplash;
  QTimer Timer1;

  // Closes the splash; its first tick is its last.
  void Timer1_Timer();

 protected:
  void showEvent(QShowEvent* event) override;
};
