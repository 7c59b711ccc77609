#pragma once
// The columns of the chart's order list and the two ways its rows go.
#include "ui/FlexGrid.h"

namespace requests {

constexpr int kDeptCol = 1;
constexpr int kCodeCol = 2;
constexpr int kListCol = 9;
constexpr int kStringCol = 10;
constexpr int kIndexCol = 11;
constexpr int kLastCol = 17;
constexpr int kOrderCols = 18;

inline bool isEmptyOrderList(const ui::FlexGrid& orders) { return orders.textMatrix(1, kDeptCol).isEmpty(); }

// Removes a data row; the only one is blanked instead.
inline void removeOrderRow(ui::FlexGrid& orders, int row) {
  if (orders.rows() > 2) {
    orders.removeItem(row);
    return;
  }
  for (int col = 1; col <= kLastCol; ++col) orders.setTextMatrix(1, col, QString());
}

}  // namespace requests
