#pragma once
// "Verified Results": the station's results waiting to be printed, one tab per
// list (laboratory, X-ray, CT, ultrasound), printed one at a time or all in list
// order; every print first claims its result (marks it printed while nobody has),
// so one printed meanwhile at another station is skipped, and the lists load again.
#include "WindowRegistry.h"

#include <QDialog>
#include <array>
#include <functional>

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
    bool filled = false;      // the list has a row
    bool rowClicked = false;  // a row was clicked since the last tagged print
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
  // What became of one row: printed (or, without print data, only marked),
  // skipped because it was printed elsewhere meanwhile, or left unprinted.
  enum class RowPrint { Printed, Skipped, NotPrinted };

  void SetResultGridWidths();
  RowPrint PrintLaboratoryResult();
  RowPrint PrintRadiologyResult(int tab);
  RowPrint printRow(int tab);
  // Claims the result (marked printed only while nobody has) and prints it in
  // one save: a print that fails takes the mark back, told there.
  RowPrint printClaimed(const QString& requestNum, const QString& department, const std::function<void()>& print);
  // A preview waits for the nurse, so it cannot wait inside a save: the claim is
  // saved first and taken back unless the viewer printed.
  RowPrint previewClaimed(const QString& requestNum, const std::function<bool()>& preview);
  // Marks the result printed unless it already is; false when it was.
  bool claim(const QString& requestNum, const QString& department);
  // No print button answers while a run prints.
  void setPrinting(bool printing);
  void tellSkipped(int skipped);

  StationContext& context_;
  bool PrintingAll = false;
  bool declined_ = false;
  bool printing_ = false;
};

}  // namespace results
