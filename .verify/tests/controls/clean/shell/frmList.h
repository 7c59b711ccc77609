/*
 * Declares a list window that hands out row data as a Listed value and keeps its count label
 * private.
 */
#pragma once
#include <QWidget>
#include <array>

struct Listed {
  QString IDNum;
};

class frmList : public QWidget {
  Q_OBJECT

 public:
  explicit frmList(Context& context, QWidget* parent = nullptr);
  Listed RowAt(int row) const;
  void ListRows();

  ui::FlexGrid* grdList;
  /* Both entries start as null, so one must be assigned before use. */
  std::array<QRadioButton*, 2> optType{};

 private:
  void showCount() { lblCount->setText(QString::number(grdList->rows())); }
  QLabel* lblCount;
};
