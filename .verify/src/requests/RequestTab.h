#pragma once
// The chart's request tab: the exam lists filled from the catalogues, the order
// list, and ordering laboratory, X-ray and ultrasound exams through the
// department gate and the remarks dialog. The six department pickers are
// created hidden with the tab; each reads its catalogue when first opened
// after a set-up, as most charts never open one.
#include "ChartPages.h"
#include "Signatures.h"
#include "frmRemarks.h"
#include "frmRequestingDoctor.h"

#include <QPointer>
#include <QString>
#include <array>
#include <optional>

class QGroupBox;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace requests {

class ExamList;
struct CatalogLine;
class frmExamPicker;
struct DepartmentRow;
struct PickerDesign;

// Who sends the order list: the user who signed, the requesting doctor and,
// for STAT requests let past the cash-basis condition, the approving
// supervisor (nothing in the send asks for one yet).
struct OrderSender {
  Signature signer;
  RequestingDoctor doctor;
  std::optional<SupervisorApproval> statApproval;
};

class RequestTab : public ChartPageBase {
 public:
  RequestTab(StationContext& context, ChartHost& chart);

  // Sets the tab up (Form_Initialize), its frame laid out first.
  void chartOpened() override;
  void chartLoaded(const ChartPatient& patient) override;
  // The chart unloads the pickers with itself.
  void chartClosed() override;
  bool hasUnsentOrders() const override;
  bool sendUnsentOrders() override;
  // Switches the request lists, the search buttons and the chart's Pharmacy,
  // Central Supply and Clinical Assessment buttons by the stay's department
  // flags. A failure shows the standard error message; what was switched stays.
  void applyDepartmentClearance() override;

  // Brings the tab back to its empty state and reads every catalogue again. A
  // step that fails is skipped (and written to the diagnostic log).
  void Form_Initialize();
  // Sends the order list after the refusals, the room check, a signature and
  // the requesting doctor; failures show the standard error message.
  void cmdSave_Click();

  // A click on a line of the three chart lists (its tick already toggled).
  void lstListLaboratory_Click();
  void lstListUltra_Click();
  void lstListXray_Click();
  // Removes the order list's current row and unticks its line.
  void mshflexOrders_DblClick();
  void cmdDelete_Click();
  // The order row of CurrentExamDept and CurrentExamCode leaves the list.
  void RemoveOrderByCode();
  // True when a row holds CurrentExamDept and CurrentExamCode.
  bool IsExamInOrders() const;
  // The request entry window for one department, modal over the chart: its
  // accepted rows join the order list and its profile members the profile grid.
  void OpenRequestEntry(const QString& caption, const QString& departmentCode);

  // The Other Departments list: its gate, then the department's picker or the
  // request entry window.
  void lstListOthers_Click();
  // Puts the current Other Departments line back unticked after a refusal.
  void DeselectOtherDepartmentLine();
  // The search buttons: the department's gate, then the request entry window.
  void cmdLabMore_Click();
  void cmdUltraMore_Click();
  void cmdXrayMore_Click();

  // A click on a line of a picker's exam list (its tick already toggled).
  void pickerList_Click(frmExamPicker& picker);
  // The picker's close: its Other Departments line comes back unticked, the picker hides.
  void cmdPickerExit_Click(frmExamPicker& picker);
  // The order row whose STRING cell holds the line leaves the list.
  void RemoveOrderByLine(const QString& line);
  // True when an order row's STRING cell holds the line.
  bool IsLineInOrders(const QString& line) const;

  // The picker of that form name ("frmPTFile", ...), created hidden when
  // missing, its catalogue read when its list was emptied since.
  frmExamPicker& picker(const QString& form);
  // The open pickers' names, for what the chart unloads.
  QStringList loadedPickers() const;

  // The exam of the line clicked last: department, code and whole line.
  QString CurrentExamDept;
  QString CurrentExamCode;
  QString CurrentExamLine;
  // The price of the exam being added.
  QString ExamAmount;
  // The revenue code of the Other Departments catalogue's last row.
  QString OtherExamRevenueID;
  // The request and reference numbers of the laboratory requests of the last
  // send; both emptied as every send starts.
  QString LastRequestNum;
  QString LastReferenceNum;
  // Set by CheckPatientRoom when the patient lies in another room now.
  bool PatientRoomChanged = false;

  // The send itself, as the Save button runs it once the user signed and the
  // doctor was asked: every order row and the laboratory request form in one
  // transaction, then the form shown. True when committed; a failure is rolled
  // back and shown.
  bool SaveAndSendOrders(const OrderSender& sender);

  ExamList* lstListLaboratory;
  ExamList* lstListXray;
  ExamList* lstListUltra;
  ExamList* lstListOthers;
  QPushButton* cmdLabMore;
  QPushButton* cmdXrayMore;
  QPushButton* cmdUltraMore;
  QPushButton* cmdSave;
  QPushButton* cmdDelete;
  ui::FlexGrid* mshflexOrders;
  ui::FlexGrid* mshflexProfileList;
  QGroupBox* fraCommonExams;

 private:
  struct ListKind;
  void listClick(const ListKind& kind);
  bool refusedByChecks(const ListKind& kind, bool& membersOrdered);
  // The remarks dialog for the named exam (the laboratory exam's code, else
  // empty); nothing when it was left with Esc.
  std::optional<ExamRemarks> askRemarks(const QString& DeptID, const QString& LabExamID, const QString& ExamName);
  void priceExam(const QString& DeptCode, const QString& ExamCode);
  void pricePickerExam(const PickerDesign& design, const CatalogLine& line);
  void applyInternationalRate();
  void writeOrderRow(const ListKind& kind, const CatalogLine& line, int lineIndex, const ExamRemarks& remarks);
  // Fills the first blank row, else a new last row, from column 1 on.
  void appendOrderRow(const QStringList& cells);
  void searchClick(const DepartmentRow& row, const QString& caption);
  void applyClearance();
  void removeOrderAt(int row);
  void untickClickedLine(ExamList& list);
  ExamList* listNamed(const QString& name);

  void layOutOrders();
  void layOutProfiles();
  void emptyLists();
  void loadCatalogues();
  // The picker of that form name, created hidden when missing, its list as it stands.
  frmExamPicker& pickerWindow(const QString& form);
  // A failure leaves the list empty, to be read again at the next opening.
  void readPickerCatalogue(frmExamPicker& picker);
  void loadOtherDepartments();

  // ---- sending (RequestSend.cpp)
  // Save under the standard error guard, Save usable again afterwards; true when the list went.
  bool saveOrders();
  bool sendOrders();
  void setUpAgain();
  void CheckPatientRoom();
  void sendOrderRow(int row, bool& laboratory, const OrderSender& sender);
  void chargeLaboratory(const QString& user);
  // What the printed form's header takes from its last line.
  struct LabFormLines {
    QString Stat;
    QString SectionID;
  };
  // Writes the laboratory request form of the send, inside its transaction; none
  // when the send left no laboratory request for it.
  std::optional<LabFormLines> FillStatLabRequestForm(const OrderSender& sender);
  void PrintStatLabRequestForm(const QString& Stat, const QString& SectionID, const OrderSender& sender);
  // The pickers loaded afresh after a send: every one but the heart station's.
  void unloadPickers();

  std::array<QPointer<frmExamPicker>, 6> pickers_{};
};

}  // namespace requests
