#pragma once
// "Post Charges": the nurse keys the charges of the chart's patient line by
// line in the entry grid (department, item, quantity, unit price) before they
// are posted. The chart fills the header and the departments it may charge.
#include "ChargeLookup.h"
#include "ChargePosting.h"
#include "ChargeSlipReport.h"
#include "ChartPatient.h"
#include "ChargeQuantityPrice.h"
#include "PatientFund.h"
#include "Signatures.h"
#include "WindowRegistry.h"
#include "db/Money.h"
#include "frmRequestingDoctor.h"
#include "ui/ChildWindows.h"

#include <QWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
struct StationContext;

namespace ui {
class EntryGridEditor;
class FlexGrid;
}  // namespace ui

namespace charges {

class frmCharge : public QWidget, public ReopenableWindow, public ui::AsksBeforeClosing {
  Q_OBJECT

 public:
  // args.patient is the chart's patient; without one the window cannot open.
  frmCharge(StationContext& context, const WindowArgs& args, QWidget* parent = nullptr);
  ~frmCharge() override;

  // The chart opens the window for its patient: header, departments, caption.
  void takeArgs(const WindowArgs& args) override;
  QString heldStay() const override;
  QString heldPatientName() const override;
  bool hasKeyedLines() const override;

  // Reloads the settings and lays out an empty grid. Database failures reach the caller.
  void Form_Load();
  // Each activation shows the charges posted to the stay.
  void Form_Activate();
  // The buttons under the grid: 0 Save, 1 View DR Packages, 2 Exit, 3 Refresh, 4 Delete, 5 Ignore All.
  void Command1_Click(int Index);
  // The buttons beside the posted list: 0 Reprint, 1 Revoke.
  void cmdOption_Click(int Index);
  void ListPostedCharges();
  // Revokes the posted list's current line.
  void mshflexList_DblClick();
  // Two rows with entries charge the same department, item and description.
  bool HasDuplicateChargeRows() const;
  void LayoutEntryGrid();
  bool IsExemptColumn(int Col) const;
  void PlaceEntryEditor(int Col, int Row);
  bool IsChargeRowComplete(int Row) const;
  void AddRowIfComplete(int Row);
  bool IsDepartmentListed(const QString& Code) const;
  void DeleteEntryRow(int Row);
  bool IsDuplicateItem(const QString& Code) const;
  bool IsPackageRow(int Row) const;
  void ColourPackageRows();
  void HidePackagePrices();
  bool HasZeroAmountRow() const;
  bool RowHasEntries(int Row) const;
  bool IsCompanyAccount(const QString& IDNum) const;
  bool IsHMOByRadiology(const QString& IDNum) const;
  // Set by the meal dialog.
  void setMealAmount(const db::Money& amount) { mealAmount_ = amount; }
  void setMealRemarks(const QString& remarks) { mealRemarks_ = remarks; }

  // The entry-row counter the save reads.
  int entryRows() const;

  // Header boxes, named as the chart's.
  QLineEdit *txtId, *txtPno, *txtPatient, *txtRoom, *txtAge, *txtSex, *txtDob, *txtStatus, *txtDateAdmitted,
      *txtDateDischarged, *txtDiagnosis, *txtAdiet, *txtBloodType, *txtDoctor1, *txtDoctor2, *txtDoctor3;
  QTreeWidget* lvwDepartments;
  QLabel* lblDeptCode;
  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  std::array<QPushButton*, 6> Command1{};
  std::array<QPushButton*, 2> cmdOption{};
  ui::FlexGrid* mshflexList;
  QLabel* txtMessage;
  QGroupBox* fraStat;
  std::array<QRadioButton*, 2> optStat{};
  QPushButton* cmdCDF;
  ui::FlexGrid* mshflexPackageItems;
  ui::FlexGrid* mshflexCancelPackageItems;
  QLabel* lblNote;

  ui::EntryGridEditor& editor() const { return *editor_; }
  const ChargeQuantityPrice& quantityPrice() const { return *quantityPrice_; }

 signals:
  // Charges were posted: the next charge-slip number moved on.
  void chargesPosted();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool askToClose() override;

 private:
  // "Are you sure to leave Post Charges?"
  bool mayLeave();
  void saveCharges();
  bool saveChecksPass();
  void postCharges(const Signature& signer);
  void printPostedSlip(const PostingResult& posted, const Signature& signer);
  ChargeSlipValues slipValues(const QString& slip, const QDateTime& date, const QString& userName,
                              const QString& userCode, const QString& copy) const;
  void viewPackages();
  void deleteCurrentRow();
  void reprintSelectedSlip();
  RequestingDoctor askRequestingDoctor();
  PostingHeader postingHeader(const RequestingDoctor& doctor) const;
  void buildWindow();
  void mshflexList_Click();
  ui::EnterResult departmentEntered(int row);
  bool priceEditable(int row) const;
  bool cellOpens(int row, int col) const;
  bool isLastEditableColumn(int row, int col) const;
  void enteringCell(int row);
  void LoadMealDoctorsFlag();
  void LoadFund();
  // A "DR" row while doctors' meals are charged: its mark-up column is its meal.
  bool carriesMeal(int row) const;
  void mealStep(int row);
  void optStat_Click(int Index);
  void cmdCDF_Click();

  StationContext& context_;
  std::unique_ptr<ui::EntryGridEditor> editor_;
  std::unique_ptr<ChargeLookup> lookup_;
  std::unique_ptr<ChargeQuantityPrice> quantityPrice_;
  // The fund figures of this window's patient, as its last load computed them.
  CdfFigures cdf_;
  bool loaded_ = false;
  // Exit asked and was answered Yes: the close asks nothing more.
  bool leaving_ = false;
  bool mealDoctors_ = false;
  db::Money mealAmount_;
  QString mealRemarks_;
  // The chart's patient as the chart handed it over: the header, the look-ups,
  // the gates, the posting and the slips are for this stay, whatever the
  // header boxes show and whatever the patient list picks meanwhile.
  ChartPatient patient_;
};

}  // namespace charges
