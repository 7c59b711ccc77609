#pragma once
// "Mother in Labor": when one mother's labour started and, once ticked, when it
// ended. Each save adds her new current row and marks the older ones as previous.
// A change keyed and not saved is asked about before Close or Escape drops it.
#include "ui/EntryDialog.h"

#include <QMap>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

class QCheckBox;
class QLabel;
struct StationContext;
namespace ui {
class DateTimePicker;
class LabelButton;
}  // namespace ui

class frmLabor : public ui::KeyedEntriesDialog {
  Q_OBJECT

 public:
  // The admission whose labour the window shows and saves, and the heading
  // ("Mother in Labor - " and her name).
  frmLabor(StationContext& context, const QString& IDNum, const QString& heading, QWidget* parent = nullptr);

  // Reads the server clock and the mother's current labour row into the pickers.
  void Form_Load();
  // Whether the admission has any labour row, current or previous; an error shows
  // the standard error and answers false.
  bool CheckPreviousLaborDate(const QString& IDNum);
  void Save();
  // A date, time or the tick other than the window read, entered or only typed.
  bool hasUnsavedEntries() const override;

  std::array<ui::DateTimePicker*, 4> DTPicker1{};  // start date, start time, end date, end time
  QCheckBox* chkEnded;
  QMap<int, QLabel*> lblHeading;  // 0 heading, 1 and 4 captions, 2 Save and 3 Close
  ui::LabelButton* cmdSave;
  ui::LabelButton* cmdClose;

 private:
  void GetCurrentLaborData();
  void applyEnded();
  void setEarliestEnd();
  std::optional<bool> hasLaborRow(const QString& IDNum);
  bool endsAfterStart() const;
  QVariantList keyedState() const;
  void writeLabor(bool previous, const QString& signedBy);

  StationContext& context_;
  QString idNum_;
  // What the window read: none before Form_Load.
  std::optional<QVariantList> loadedState_;
};
