#pragma once
// "Receivable Update": late charges for a discharged stay. The patient is
// picked in the window's own search and held apart from the patient list's
// patient; the lines are keyed on the charge entry grid.
#include "ChargePosting.h"
#include "ChargeSlipReport.h"
#include "KeyedLines.h"
#include "ReceivablePatient.h"
#include "ReceivableRows.h"
#include "Signatures.h"
#include "ui/ChildWindows.h"
#include "ui/EntryGridEditor.h"

#include <QWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct StationContext;

namespace ui {
class FlexGrid;
}  // namespace ui

namespace charges {

class ChargeLookup;
class ChargeQuantityPrice;
class frmSearchRecievable;

class frmRecievable : public QWidget, public KeyedLinesHolder, public ui::AsksBeforeClosing {
  Q_OBJECT

 public:
  explicit frmRecievable(StationContext& context, QWidget* parent = nullptr);
  ~frmRecievable() override;

  // Resets the patient values, the editor and the grid, and fills the departments.
  void Form_Load();
  // The buttons under the grid: 0 Save, 1 View DR Packages, 2 Exit, 3 Search Patient, 4 Delete, 5 Refresh.
  void Command1_Click(int Index);
  // The opening's patient search: run only while no patient is loaded.
  void searchWhenNoPatient();
  // Fills the header from a pick; Save opens only when both numbers were found.
  void LoadReceivablePatient(const ReceivablePick& pick);
  // The loaded stay and its lines: a pick of another stay is refused while lines are keyed.
  QString heldStay() const override { return header_.txtId; }
  QString heldPatientName() const override { return header_.txtPatient; }
  bool hasKeyedLines() const override;
  void mshflexList_Click();
  // Refresh, and after a posting: the late charges posted to the loaded stay.
  void ListPostedCharges();
  // Reprint: the slip of the list's current line.
  void ReprintSelectedSlip();
  // Revoke, and a double-click on the list: takes back the list's current line.
  void RevokeSelectedLine();
  // The save's tests on the grid.
  bool HasDuplicateReceivableRows() const;
  bool HasZeroAmountRow() const;
  bool HasPackageRow() const;
  // The exempt columns after a department is confirmed.
  static QList<int> DepartmentExemptColumns(const QString& dept, bool allowEditAmount);

  // What the later save reads.
  const ReceivablePick& pick() const { return pick_; }
  const ReceivableHeader& header() const { return header_; }

  QLineEdit *txtPatient, *txtPno, *txtId, *txtRoom, *txtAge, *txtSex, *txtDob, *txtStatus, *txtBloodType, *txtAdiet,
      *txtDateAdmitted, *txtDateDischarged, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtDiagnosis;
  QTreeWidget* lvwDepartments;
  QLabel* lblMessage;
  QLabel* lblDeptCode;
  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  ui::FlexGrid* mshflexList;
  QLabel* txtMessage;
  std::array<QPushButton*, 2> cmdOption{};
  std::array<QPushButton*, 6> Command1{};
  ui::FlexGrid* mshflexPackageItems;
  ui::FlexGrid* mshflexCancelPackageItems;
  QLabel* lblNote;

  ui::EntryGridEditor& editor() const { return *editor_; }
  const ReceivableRows& rows() const { return *rows_; }

 signals:
  // Late charges were posted: the next charge-slip number moved on.
  void chargesPosted();

 protected:
  // Lines keyed and not posted are not dropped unasked.
  void closeEvent(QCloseEvent* event) override;
  bool askToClose() override;

 private:
  void saveLateCharges();
  void postLateCharges(const Signature& signer);
  PostingHeader postingHeader() const;
  ChargeSlipValues slipValues(const QString& slip, const QDateTime& date, const QString& userName,
                              const QString& userCode, const QString& copy) const;
  void viewPackages();
  void deleteCurrentRow();
  void buildWindow();
  void layoutEntryGrid();
  void searchPatient();
  ui::EnterResult departmentEntered(int row);
  bool cellOpens(int row, int col) const;
  bool isLastEditableColumn(int col) const;

  StationContext& context_;
  std::unique_ptr<ReceivableRows> rows_;
  std::unique_ptr<ui::EntryGridEditor> editor_;
  std::unique_ptr<ChargeLookup> lookup_;
  std::unique_ptr<ChargeQuantityPrice> quantityPrice_;
  // Made at the first search and kept: its option, texts and list wait for the next.
  std::unique_ptr<frmSearchRecievable> search_;
  ReceivablePick pick_;
  ReceivableHeader header_;
};

}  // namespace charges
