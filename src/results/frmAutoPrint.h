#pragma once
// "Verified Results": the station's results waiting to be printed, one tab per
// list (laboratory, X-ray, CT, ultrasound), printed one at a time or all in list
// order; every print marks its result printed, and the lists load again.
#include "WindowRegistry.h"

#include <QDialog>
#include <array>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
struct StationContext;
namespace ui {
class FlexGrid;
}

namespace results {

class frmAutoPrint : public QDialog, public DecliningWindow {
  Q_OBJECT

 public:
  explicit frmAutoPrint(StationContext& context, QWidget* parent = nullptr);

  // Loads the lists; with none filled the user is told and the window declines to open.
  void Form_Load();
  bool declinedToOpen() const override { return declined_; }

  // One tab: its list and what prints it.
  struct ResultTab {
    ui::FlexGrid* grid = nullptr;
    QLabel* status = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* printAll = nullptr;
    QPushButton* printTagged = nullptr;
    QPushButton* close = nullptr;
    bool filled = false;  // the list has a row
  };
  // 0 laboratory, 1 X-ray, 2 CT, 3 ultrasound.
  std::array<ResultTab, 4> tabs;
  QTabWidget* tabViewResults;

  void RefreshResultLists();
  void LoadResultList(int tab);
  void ArrangeResultTabs();
  // "Print &All": every row of the tab in order, with the status and progress.
  void printAll(int tab);
  // "&Print Tagged": the tab's current row.
  void printTagged(int tab);

 private:
  void SetResultGridWidths();
  void PrintLaboratoryResult();
  void PrintRadiologyResult(int tab);
  void printRow(int tab);
  // Marks the result printed in one save; false when that failed (told there).
  bool markPrinted(const QString& requestNum, const QString& department);

  StationContext& context_;
  bool PrintingAll = false;
  bool declined_ = false;
};

}  // namespace results
