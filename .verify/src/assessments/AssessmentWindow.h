#pragma once
// What the assessment windows lay out alike: the departments and the message
// beside the entry grid, the list of saved lines with Reprint and Revoke, the
// note and the command buttons.
#include "AssessmentList.h"
#include "AssessmentSave.h"
#include "ui/ChildWindows.h"

#include <QWidget>
#include <array>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace assessments {

class AssessmentGrid;

class AssessmentWindow : public QWidget, public ui::AsksBeforeClosing {
  Q_OBJECT

 public:
  QLabel* lblMessage = nullptr;
  ui::FlexGrid* mshflexEntry = nullptr;
  QLineEdit* txtEntry = nullptr;
  // The saved lines, in the frame captioned in the window's words.
  QGroupBox* fraList = nullptr;
  ui::FlexGrid* mshflexList = nullptr;
  QLabel* txtMessage = nullptr;
  QLabel* lblNote = nullptr;
  // 0 Save, 1 Ignore, 2 Exit, 3 Refresh, 4 Delete.
  std::array<QPushButton*, 5> Command1{};
  // 0 Reprint, 1 Revoke: shut until a saved line is chosen.
  std::array<QPushButton*, 2> cmdOption{};

 public:
  void Command1_Click(int Index);
  // Reads the saved lines of the window's stay into the list.
  void LoadAssessmentStatusList();
  void mshflexList_Click();
  // Revokes the list's current line.
  void mshflexList_DblClick();
  // 0 reprints the current line, any other index revokes it.
  void cmdOption_Click(int Index);

 signals:
  // A save or a revoke changed the stay's assessment lines.
  void assessmentsChanged();

 protected:
  AssessmentWindow(StationContext& context, QWidget* parent) : QWidget(parent), context_(context) {}
  // Wires the buttons and the list once the entry grid exists.
  void connectCommands();
  // Exit and the frame's close button ask before keyed lines are dropped.
  void closeEvent(QCloseEvent* event) override;
  bool askToClose() override;

  virtual AssessmentGrid& grid() const = 0;
  virtual const AssessmentSaveForm& saveForm() const = 0;
  virtual const AssessmentListForm& listForm() const = 0;
  // Who the lines are for; the walk-in also hands its typed name.
  virtual AssessedParty party() const = 0;
  virtual QString customerName() const { return QString(); }
  // The status result of the window's stay.
  virtual db::Recordset readStatus() = 0;
  // The window's reset after a save: one empty row and its load.
  virtual void resetAfterSave() = 0;
  virtual void printSaved(const SavedAssessment& saved, const AssessmentSigning& signing,
                          const AssessedParty& party) = 0;
  virtual void reprint(const AssessmentLine& line, const Signature& signer) = 0;
  virtual void focusCustomerName() {}

  StationContext& context_;

  // The departments part and the message frame beside the entry grid.
  void layOutEntry(QVBoxLayout* layout, QWidget* departments);
  // The saved lines with the option buttons (and the extra button under them),
  // the note and the command buttons, captioned in the window's words.
  void layOutLower(QVBoxLayout* layout, const std::array<const char*, 5>& captions, QPushButton* extra = nullptr);

 private:
  void SaveAssessment();
  void ignoreAll();
  void refused(const SaveRefusal& refusal);
};

}  // namespace assessments
