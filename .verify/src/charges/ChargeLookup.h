#pragma once
// Enter in the code column of a charge entry grid: the item of the row's
// department (a medicine or supply, a doctor, or a service of the department's
// section) is looked up, checked and priced for the window's patient. Written
// once for every entry grid that charges; what differs between them is the
// grid's ChargeVariant.
#include "ui/EntryGridEditor.h"
#include "ui/MsgBox.h"

#include <QString>
#include <functional>

class QWidget;
struct StationContext;

namespace charges {

// Columns of the charge entry grids; the receivable grid shares the first 19.
enum ChargeColumn : int {
  ColNumber = 0,
  ColDept = 1,
  ColCode = 2,
  ColDescription = 3,
  ColQuantity = 4,
  ColUnitPrice = 5,
  ColAmount = 6,
  ColLocation = 7,    // stock location of a medicine or supply
  ColARCode = 8,      // receivable code
  ColORSection = 9,   // operating-room section of a "DR" service
  ColListPrice = 10,  // the unit price as the look-up priced it
  ColPSIMark = 11,
  ColPSIInitial = 12,
  ColPSILast = 13,
  ColTank = 14,
  ColPackage = 15,  // package ID: a package row
  ColMarkUp = 16,   // old-table mark-up percentage, or a "DR" row's meal amount
  ColMealRemarks = 17,
  ColDosage = 18,
  ChargeColumnCount = 22
};

// What one entry grid brings to the shared look-up: its patient, its own grid
// tests and the texts that differ between the grids.
struct ChargeVariant {
  // The window's own patient, read afresh at each Enter: its admission or
  // visit number and room as its header shows them.
  std::function<QString()> idNum;
  std::function<QString()> room;
  // The department is one the window may charge.
  std::function<bool(const QString& dept)> isDepartmentListed;
  // Another row of the grid charges the same item of the same department.
  std::function<bool(const QString& code)> isDuplicateItem;
  // The patient's account is a company's (account number other than the hospital number).
  std::function<bool(const QString& idNum)> isCompanyAccount;
  // The radiology HMO check gives class "P".
  std::function<bool(const QString& idNum)> isHMOByRadiology;
  QString duplicateService = "Can't charge the same service.";
  QString duplicateTypedItem = "Can't charge the same Medicine/Supply.";
  QString duplicatePickedItem = "Can't charge the same medicine/supply.";
  QString pickedItemNotFound = "Item code does not exist.";
  QString noRateForClass = "No rate set for room class ";
  // Whether an item already posted today is asked about again.
  bool askPostedToday = true;
  // The pick-list path also refuses an inactive item, and searches an empty pick.
  bool pickListChecksInactive = false;
  bool pickListSearchesEmpty = false;
  // The formulary check runs before the duplicate test.
  bool formularyBeforeDuplicate = false;
  // The receivable department and section of the AR code of medicine and supply lines.
  QString medicineARDepartment = "DR";
  QString medicineARSection = "1";
  // Doctors are charged only under "MD", always through the fee dialog.
  bool doctorsOnlyMD = false;
  // "DR" services carry their operating-room section.
  bool writesORSection = true;
  // A service's rate class is the visit's or the room's classification
  // (no special-patient class), and its quantity is set to 1 after pricing.
  bool rateClassFromStay = false;

  // What the assessment grids do differently.
  QString typedItemNotFound = "Code does not exist.";
  QString inactiveItem = "Record is inactive. Please check build file of items.";
  // The not-found and duplicate refusals are plain boxes, without icon or title.
  bool plainRefusals = false;
  // "SN" is a doctors' department too.
  bool doctorsUnderSN = true;
  // A doctor's line is priced "0", its price left to the nurse.
  bool doctorsUnpriced = false;
  // A fee dialog closed without a pick prices the line 0 (the zero-price check follows).
  bool unpickedFeeIsZero = false;
  // A medicine keyed with no stock on hand is refused.
  bool checksStock = true;
  // A typed item code is refused when its record is inactive.
  bool checksInactive = true;
  // Codes ending "P" are packages, priced at this rate class (the window's
  // patient's); unset: packages are priced as items.
  std::function<QString()> packageRateClass;
  // The national formulary check and the dosage step of the post-charges grid.
  bool checksFormulary = true;
  bool asksDosage = true;
  // The receivable code and stock location go into the hidden columns.
  bool writesLineCodes = true;
  // Medicines at the out-patient price, and codes ending "P" as packages at rateClass.
  bool outPatientPrices = false;
  // At the ZORPA site the pharmacy sells at the out-patient price to everyone.
  bool pharmacyOutAtZorpa = false;
  // A service's rate is the record's column of the stay's letter (A to H),
  // or of this fixed letter; no HMO, ER or international rate, and a letter
  // without a column leaves the price as it was.
  bool plainRateLetters = false;
  QString fixedRateClass;
  // Procedures: the RUV rate replaces the list rate; only "DR" procedures take a mark-up.
  bool appliesRUV = true;
  bool markUpOnlyDR = false;
  // The mark-up dialog opens whatever IsShowMarkUp says, and its percentage
  // is not kept in the row.
  bool markUpAlwaysAsked = false;
  bool recordsMarkUp = true;
  // The row's mark-up column holds its doctors' meal, which only the nurse's
  // confirmation sets: no percentage is recorded there.
  std::function<bool(int row)> holdsMeal;
  // The amount of a service or doctor's line is left to the quantity step.
  bool leavesAmount = false;
  // A line priced 0 is refused while amounts are hidden.
  bool checksZeroPrice = true;

  // The late-charge grid of a discharged stay.
  static ChargeVariant Receivable();
  // The cash assessment grid of the chart's patient.
  static ChargeVariant CashAssessment();
  // The walk-in assessment grid: a typed name, no stay.
  static ChargeVariant WalkIn();
  // The clinical-department grid's stock items and doctors; its services and
  // exams are the window's own, and so is its zero-price check.
  static ChargeVariant Clinical();
};

// Runs the look-up of the row's Enter; when it fails, the row and the editor
// are put back as they were and the standard error is shown, and the key stops.
ui::EnterResult GuardedLookUp(ui::EntryGridEditor& editor, int row, QWidget* window,
                              const std::function<ui::EnterResult()>& lookUp);

class ChargeLookup {
 public:
  ChargeLookup(StationContext& context, ui::EntryGridEditor& editor, ChargeVariant variant, QWidget* window);

  // Enter in the code column of the row: Proceed when the line was filled and
  // priced (or the department is not one to look up in), Stop when a look-up
  // found nothing, a check refused the item, or the line was refused and
  // cleared. A failing look-up shows the standard error and leaves the row as
  // it was.
  ui::EnterResult LookUpItem(int row);

  // "I" for an admission, "O" for a visit (a number ending in "B").
  static QString PatientTypeOf(const QString& idNum);

 private:
  ui::EnterResult lookUp(int row);
  ui::EnterResult doctorLine(int row);
  ui::EnterResult serviceLine(int row, const QString& dept);
  // A stock department's item, looked up at the department's stock location.
  ui::EnterResult medicineLine(int row, const QString& dept, QString location);
  ui::EnterResult dosageStep(int row, const QString& dept);
  ui::EnterResult finalStep(int row, const QString& dept);

  bool priceDoctor(int row);
  void priceService(int row, const QString& dept);
  void priceMedicine(int row, const QString& dept, const QString& location);
  // The amount, AR code and list price; a stock item (a location given) also its location.
  void completeLine(int row, const QString& dept, const QString& location);
  ui::EnterResult refuseAndClear(int row, int fromCol);
  // Quantity x unit price as the row shows them.
  QString amountAsShown(int row) const;
  void clearPrice(int row);

  QString cell(int row, int col) const;
  void setCell(int row, int col, const QString& text);
  void notify(const QString& text, ui::Icon icon) const;
  // A refusal the variant may show as a plain box.
  void refuse(const QString& text, ui::Icon icon) const;
  QString serviceRateClass(const QString& id) const;
  void markUp(int row);
  bool isVisit() const;

  StationContext& context_;
  ui::EntryGridEditor& editor_;
  ChargeVariant variant_;
  QWidget* window_;
};

}  // namespace charges
