#pragma once
// The request entry window of the pharmacy and central supply: an entry grid of
// request lines for the chart's patient, keyed by item code or picked, checked
// as they are keyed, and sent to the nursing log book on Save. Each window of
// this kind is a RequestRules configuration of this one.
//
// Opened modally through the registry with the chart's patient (WindowArgs::patient).
#include "ui/EntryDialog.h"
#include <array>
#include <memory>

#include "ChartPatient.h"
#include "MedicineLookup.h"
#include "RequestRules.h"
#include "RequestSave.h"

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

namespace pharmacy {

class RequestEntryWindow : public ui::KeyedEntriesDialog {
  Q_OBJECT

 public:
  RequestEntryWindow(StationContext& context, const WindowArgs& args, RequestRules rules);
  ~RequestEntryWindow() override;

  // 0 Save, 1 Close, 2 Delete.
  void cmdMedOption_Click(int Index);

  const RequestRules& rules() const { return rules_; }
  ui::EntryGridEditor& editor() { return *editor_; }
  // The grid's data rows as request lines, top to bottom.
  QList<RequestLine> lines() const;
  // True when a line holds anything keyed: Close, the close box and the
  // station's exit ask first.
  bool hasUnsavedEntries() const override;

  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  QLabel* lblMessage;
  QLabel* Label1;
  std::array<QPushButton*, 3> cmdMedOption{};

 protected:
  // Save: sends the lines; the window closes when they went.
  virtual void saveLines();
  // True when every part the line needs to be sent is filled.
  bool lineComplete(const RequestLine& line) const { return save_.complete(line); }

  StationContext& context_;
  ChartPatient patient_;
  RequestRules rules_;

 private:
  void layOutGrid();
  ui::EnterResult entered(int row, LineStep (RequestEntryWindow::*step)(QString& text, RequestLine& line));
  LineStep codeStep(QString& text, RequestLine& line);
  LineStep frequencyStep(QString& text, RequestLine& line);
  LineStep quantityStep(QString& text, RequestLine& line);
  LineStep statStep(QString& text, RequestLine& line);
  void dropLine(int row);
  void deleteLine();
  void renumber();

  RequestSave save_;
  std::unique_ptr<LineSteps> steps_;
  std::unique_ptr<ui::EntryGridEditor> editor_;
};

}  // namespace pharmacy
