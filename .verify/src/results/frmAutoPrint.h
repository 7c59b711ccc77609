#pragma once
// "Verified Results": the station's results waiting to be printed, one tab per
// list (laboratory, X-ray, CT, ultrasound), printed one at a time or all in list
// order; every print first claims its result in a save of its own, so one printed
// or being printed at another station meanwhile is skipped, prints with no save
// open (the claim renewed while its print or preview is up), and is then marked
// printed or given back; the lists load again.
#include "WindowRegistry.h"

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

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

  // Runs while a claimed result prints: a claim not renewed within 10 minutes is
  // taken for one whose station ended, so a preview left open renews its own.
  QTimer tmrRenewClaim;
  void tmrRenewClaim_Timer();

 private:
  // What became of one row: printed (or, without print data, only marked),
  // skipped because it was printed elsewhere meanwhile, is being printed at
  // another station or is no longer verified, or left unprinted.
  enum class RowPrint { Printed, PrintedElsewhere, PrintingElsewhere, NoLongerVerified, NotPrinted };
  // The rows a run skipped, by why.
  struct Skipped {
    int printed = 0;
    int printing = 0;
    int unverified = 0;
    void count(RowPrint row);
  };

  void SetResultGridWidths();
  RowPrint PrintLaboratoryResult();
  RowPrint PrintRadiologyResult(int tab);
  RowPrint printRow(int tab);
  // Claims the result in a save of its own, then prints it with no save open (a
  // printer or a preview the nurse reads never holds other stations' saves up):
  // `print` answers whether it printed, a failure it throws is told. Printed, the
  // result is marked so; else the claim is given back and the result waits again.
  RowPrint printClaimed(const QString& requestNum, const QString& department, const std::function<bool()>& print);
  // Asked before a previewed result goes to the printer: the claim is renewed, or
  // taken again where it lapsed. Printed or being printed at another station
  // meanwhile, the nurse is asked and it prints only when she says so; no longer
  // verified, she is told and it does not print. A failure is told: no print.
  bool reclaimBeforePrint();
  // No print button answers while a run prints.
  void setPrinting(bool printing);
  void tellSkipped(const Skipped& skipped);

  // The claim of the result being printed, while it prints.
  struct Claim {
    QString requestNum;
    QString department;
    QString key;
  };

  StationContext& context_;
  std::optional<Claim> claim_;
  bool PrintingAll = false;
  bool declined_ = false;
  bool printing_ = false;
};

}  // namespace results
