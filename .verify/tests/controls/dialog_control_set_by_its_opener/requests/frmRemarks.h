/*
 * Declares a dialog with two public labels, both null until assigned.
 */
#pragma once
#include <QDialog>
#include <array>

class frmRemarks : public QDialog {
  Q_OBJECT

 public:
  explicit frmRemarks(QWidget* parent = nullptr);

  std::array<QLabel*, 2> lblSpecimen{};
};
