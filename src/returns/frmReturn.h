#pragma once
// "Post Returned Medicines" / "Post Returned Supplies": the nurse picks items
// issued to the chart's stay, keys what comes back, and posts the lines as one
// credit memo with its slip.
#include "ChartPatient.h"
#include "ReturnPosting.h"

#include "ui/EntryDialog.h"
#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct StationContext;

namespace ui {
class EntryGridEditor;
class FlexGrid;
}  // namespace ui

namespace returns {

class frmReturn : public ui::KeyedEntriesDialog {
  Q_OBJECT

 public:
  // The grid's columns.
  enum Column {
    ColSlip = 0,
    ColCode = 1,
    ColDescription = 2,
    ColIssued = 3,
    ColReturned = 4,
    ColStock = 5,
    ColAmount = 6,
    ColRemarks = 7,
    ColUnitAmount = 10,
    ColCount = 12,
  };
  static constexpr int kDataRows = 30;

  // The pharmacy menu's values: isCSRMode, PatientID (the chart's stay) and
  // ReturnOrAdjustment; the chart's patient for the header and the gates.
  frmReturn(StationContext& context, const ChartPatient& patient, bool isCSRMode, const QString& PatientID,
            int ReturnOrAdjustment, QWidget* parent = nullptr);
  ~frmReturn() override;

  // Loads the header and empties the grid; run on opening and after each post.
  void Form_Load();
  // The pick of an issued item for the current row. Enter on a code the row
  // already holds keeps the row's issue without a list; the "..." button
  // always shows it (showList).
  bool PickItem(bool showList = false);
  void cmdClearRow_Click();
  void cmdPost_Click();
  void cmdPosted_Click();
  // A line holds anything keyed: closing, and the station's exit, ask first.
  bool hasUnsavedEntries() const override;

  int ReturnOrAdjustment() const { return returnOrAdjustment_; }
  bool IsRowComplete(int row) const;
  bool IsRowEmpty(int row) const;
  bool HasCompleteRows() const;
  // The sum of the amounts, "0.00" when none.
  QString TotalAmount() const;
  // The first row holding the item on the slip, 0 when none.
  int FindReturnLine(const QString& code, const QString& slip) const;

  std::array<QLabel*, 10> lblPatInfo{};
  ui::FlexGrid* flexMSEntry;
  QLineEdit* txtEntry;
  QToolButton* cmdEntry;
  QToolButton* cmdUp;
  QToolButton* cmdDown;
  QPushButton* cmdPost;
  QPushButton* cmdClearRow;
  QPushButton* cmdPosted;
  QPushButton* cmdClose;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layOutGrid();
  void setUpEditor();
  void placeSideControls();
  void leaveByEscape();
  bool quantityEntered(int row);
  void step(int delta);
  void refreshButtons();
  void showTotal();
  void clearRow(int row, int fromColumn = ColSlip);
  QString cell(int row, int col) const;
  // The credit memo the next post takes; empty, with the reason logged, when it cannot be drawn.
  QString nextCreditMemo();
  std::vector<ReturnLine> completeLines() const;
  // The row question before the post; false when the nurse goes back to key a quantity.
  bool mayPostWithIncompleteRows();
  void printSlip(const QString& memo, const ReturnSigners& signers);
  ReturnStay stay() const;

  StationContext& context_;
  ChartPatient patient_;
  ReturnMode mode_;
  QString patientId_;
  int returnOrAdjustment_;  // always 1 (post returned items) from the menu
  bool loaded_ = false;
  std::unique_ptr<ui::EntryGridEditor> editor_;
};

}  // namespace returns
