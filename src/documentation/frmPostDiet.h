#pragma once
// "Post New Diet": the diet of the chart's admission, picked from the diet
// catalogue with its remarks and an extra meal, saved by a signed user
// together with its station-log line.
#include "ui/EntryDialog.h"

#include <QString>
#include <map>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct ChartPatient;
struct StationContext;

namespace documentation {

class frmPostDiet : public ui::KeyedEntriesDialog {
  Q_OBJECT

 public:
  frmPostDiet(StationContext& context, const ChartPatient& patient, QWidget* parent = nullptr);

  // Shows the stay's diet as it stands, its code and remarks.
  void Form_Load();
  // Lets the user pick a diet whose code or name starts with the text.
  void searchDiet(const QString& text);
  // 0 Save, 1 Close.
  void Command1_Click(int index);
  // A diet typed or picked, remarks changed or the extra meal ticked: Close and
  // Escape ask before they drop it.
  bool hasUnsavedEntries() const override;

  QLineEdit* txtOldDiet;
  QLineEdit* txtNewDiet;
  QPushButton* cmdSearchDiet;
  QPlainTextEdit* txtRemarks;
  QCheckBox* chkExtraMeal;
  QLineEdit* txtDietCode;
  std::map<int, QPushButton*> Command1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void save();

  StationContext& context_;
  const QString idNum_;
  const QString hospNum_;
  QString oldDietRemarks_;
  // The name of the diet last picked: what the log line names as the new diet.
  QString pickedDiet_;
};

}  // namespace documentation
