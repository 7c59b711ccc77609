#pragma once
// The reprint of pharmacy and central-supply request forms: the chart stay's
// request transactions of one revenue, the items of the one clicked, and its
// form printed again as a duplicate after a second user signs. Opened modally
// with "RevenueID" ("PH" or "CS") among the named values and the chart's patient.
#include <QDialog>

#include "ChartPatient.h"
#include "db/Recordset.h"

#include <vector>

class QGroupBox;
class QPushButton;
struct Signature;
struct StationContext;
struct WindowArgs;
namespace ui {
class FlexGrid;
}

namespace pharmacy {

class frmRequestReprint : public QDialog {
  Q_OBJECT

 public:
  frmRequestReprint(StationContext& context, const WindowArgs& args);

  void LoadRequestTransactions();
  // The items of the transaction on the transaction grid's current row.
  void LoadTransactionItems();
  void cmdPrint_Click();

  QGroupBox* Frame1;
  ui::FlexGrid* mshPerTransaction;
  QGroupBox* Frame2;
  ui::FlexGrid* mshDetailed;
  QPushButton* cmdPrint;
  QPushButton* cmdClose;

 private:
  void layOutGrids();
  void layOutItemGrid();
  void PrintDuplicateRequestForm(const Signature& signer, const QString& transaction);
  // The transaction's lines, one list per save, in request order.
  std::vector<db::Recordset> savesOf(const QString& transaction);

  StationContext& context_;
  ChartPatient patient_;
  QString revenue_;
  // The transaction whose items the item grid shows; empty when it shows none.
  QString shownTransaction_;
};

}  // namespace pharmacy
