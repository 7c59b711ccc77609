#pragma once
// The request entry window: the exams of one department keyed by code or by
// the first letters of the name into an entry grid, each looked up, checked,
// given its remarks and priced as it is keyed. Accept hands the keyed rows
// back as order rows, with the members of the keyed laboratory profiles.
//
// Opened modally through the registry ("frmRequest") with the chart's patient,
// the caption and these values; it hands back the values below when it closes.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <memory>
#include <optional>

#include "ChartPatient.h"

class QLabel;
class QLineEdit;
class QPushButton;
struct StationContext;
struct WindowArgs;

namespace ui {
class EntryGridEditor;
class FlexGrid;
enum class EnterResult;
}  // namespace ui

namespace requests {

namespace RequestEntry {
// In: the department code ("LB", "XR", "US" or an Other Departments code).
inline const QString Department = QStringLiteral("Department");
// In: the chart's order rows, each [DEPT, CODE].
inline const QString Orders = QStringLiteral("Orders");
// In: the chart's profile rows, each [ExamID, ExamName, ProfileID, ProfileName].
inline const QString ChartProfiles = QStringLiteral("ChartProfiles");
// Out, after Accept: the keyed rows as order-list columns 1 to 17.
inline const QString AcceptedOrders = QStringLiteral("AcceptedOrders");
// Out, after Accept: the members of the keyed profiles, as profile rows.
inline const QString ProfileMembers = QStringLiteral("ProfileMembers");
// Out, however the window closed: codes of the chart's laboratory orders that
// a keyed profile took over; they leave the order list.
inline const QString DroppedOrders = QStringLiteral("DroppedOrders");
}  // namespace RequestEntry

class frmRequest : public QDialog {
  Q_OBJECT
  // The department code the opener set; the window's rules read it trimmed.
  Q_PROPERTY(QString Department READ Department WRITE setDepartment)

 public:
  // args.patient is the chart's patient; args.values carry the department and
  // the chart's order list and profile rows.
  frmRequest(StationContext& context, const WindowArgs& args);
  ~frmRequest() override;

  QString Department() const { return department_; }
  void setDepartment(const QString& code);

  // True when the chart's order list holds the exam for this department.
  bool Check_Code_Exist(const QString& code) const;
  // 0 Accept, 1 Exit, 2 Delete.
  void cmdOption_Click(int Index);
  // The window's profile members as the rows Accept hands to the chart.
  QVariantList CopyProfileListToChart() const;

  ui::EntryGridEditor& editor() { return *editor_; }

  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  QLabel* lblMessage;
  std::array<QPushButton*, 3> cmdOption{};
  QLineEdit* txtDept;
  ui::FlexGrid* mshflexProfileList;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Exam;
  void layOutEntryGrid();
  void setActivationExemptColumns();
  ui::EnterResult codeEntered(int row);
  ui::EnterResult lookUp(int row);
  ui::EnterResult quantityEntered(int row);
  Exam search(const QString& typed, const QString& dept);
  std::optional<QString> price(const Exam& exam) const;
  bool refusedByChecks(int row, const QString& dept);
  bool refusedByProfiles(int row);
  bool askRemarks(int row, const QString& dept);
  void applyQuantityRule(int row, const QString& dept);
  double maxQuantity(const QString& dept, const QString& code);
  void clearCells(int row, int from, int to);
  void dropOrphanProfiles();
  void markRemarked(int row, bool remarked);
  bool remarked(int row) const;
  void accept() override;
  void deleteRow();
  void handBackDropped();

  StationContext& context_;
  ChartPatient patient_;
  QString department_;
  std::unique_ptr<ui::EntryGridEditor> editor_;
  // Read-only copies of the chart's order list (DEPT, CODE) and profile rows.
  ui::FlexGrid* chartOrders_;
  ui::FlexGrid* chartProfiles_;
  QStringList dropped_;
  // The chart window the remarks dialog marks; a hidden stand-in without one.
  QWidget* chart_;
};

}  // namespace requests
