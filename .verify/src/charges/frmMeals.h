#pragma once
// "Additional Amount (Doctors' Meals)": the meal amount and remark of a
// delivery-room line. OK hands both to the caller; there is no other way out
// that hands anything back.
#include "db/Money.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace charges {

class frmMeals : public QDialog {
  Q_OBJECT

 public:
  explicit frmMeals(QWidget* parent = nullptr);

  // Set before showing.
  void setAmount(const db::Money& amount) { amount_ = amount; }
  void setProcedure(const QString& procedure);
  void setRemarks(const QString& remarks) { remarks_ = remarks; }

  QLabel* Label1;  // "Procedure: " and the line's description
  QLineEdit* txtAmount;
  QLineEdit* txtRemarks;
  QCheckBox* chkClear;
  QPushButton* cmdOK;

 signals:
  // OK: the amount (the leading number of the box; 0 when blank) and the remark as typed.
  void mealConfirmed(const db::Money& amount, const QString& remarks);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ok();

  db::Money amount_;
  QString remarks_;
};

}  // namespace charges
