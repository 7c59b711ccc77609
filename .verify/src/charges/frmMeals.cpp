/*
 * Lets the user edit an amount and a remark and hands them back through a signal. The setters only
 * store their values; showEvent copies them into the boxes, so they must be called before the
 * dialog is shown. What is typed is not stored back, so a second showing without new setter calls
 * starts from the old values again. ok emits mealConfirmed before it accepts the dialog.
 */
#include "frmMeals.h"

#include "ui/KeyFilter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace charges {

using db::Money;

frmMeals::frmMeals(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("frmMeals");
  setWindowTitle("Additional Amount (Doctors' Meals)");
  setStyleSheet("QDialog#frmMeals { border: 1px solid gray; }");
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("Additional Amount (Doctors' Meals)", this);
  heading->setStyleSheet("font-weight: bold;");
  layout->addWidget(heading);
  Label1 = new QLabel("Procedure:", this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  layout->addWidget(Label1);
  layout->addWidget(new QLabel("Amount:", this));
  txtAmount = new QLineEdit(this);
  txtAmount->setObjectName("txtAmount");
  txtAmount->setMaxLength(10);
  ui::KeyFilter::install(txtAmount, ui::KeyFilter::NumberKeys);
  layout->addWidget(txtAmount);
  layout->addWidget(new QLabel("Remarks:", this));
  txtRemarks = new QLineEdit(this);
  txtRemarks->setObjectName("txtRemarks");
  txtRemarks->setMaxLength(500);
  layout->addWidget(txtRemarks);
  auto* buttons = new QHBoxLayout;
  chkClear = new QCheckBox("Clear", this);
  chkClear->setObjectName("chkClear");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  buttons->addWidget(chkClear);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  layout->addLayout(buttons);
  resize(360, 200);

  // Clear works as a button: it resets both boxes and unticks itself. The unticking fires toggled
  // again with false, which the first line ignores.
  connect(chkClear, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    txtRemarks->clear();
    txtAmount->setText("0");
    chkClear->setChecked(false);
  });
  connect(cmdOK, &QPushButton::clicked, this, &frmMeals::ok);
}

void frmMeals::setProcedure(const QString& procedure) { Label1->setText("Procedure: " + procedure); }

void frmMeals::showEvent(QShowEvent* event) {
  txtAmount->setText(amount_.text());
  txtRemarks->setText(remarks_);
  txtAmount->setFocus();
  QDialog::showEvent(event);
  // After the focus has come in, which would select the whole amount.
  QTimer::singleShot(0, this, [this] {
    txtAmount->deselect();
    txtAmount->setCursorPosition(txtAmount->text().size());
  });
}

// A text the keys let through but that is no number ("1.2.3", "5/2") reads by its leading number.
void frmMeals::ok() {
  // A blank box is tested first and counts as 0. Otherwise "1.2.3" gives 1.2 and "5/2" gives 5,
  // not 2.5.
  const Money amount = txtAmount->text().trimmed().isEmpty() ? Money() : Money::leading(txtAmount->text());
  emit mealConfirmed(amount, txtRemarks->text());
  accept();
}

}  // namespace charges
