#pragma once
// "List of Requested Laboratory Exams": a stay's laboratory requests, and the
// request form of a picked exam's print group printed again after a second user
// has signed.
#include <QDialog>
#include <map>

class QPushButton;
struct StationContext;
namespace ui {
class FlexGrid;
}

namespace requests {

class frmReprintLabForm : public QDialog {
  Q_OBJECT

 public:
  // The patient's name for the caption, and the stay (its hospital number and
  // admission or visit number) whose requests are listed.
  frmReprintLabForm(StationContext& context, const QString& PxName, const QString& HospNum, const QString& SetIDNum,
                    QWidget* parent = nullptr);

  // Lists the stay's requests; a failure is told and the list stays empty.
  void Form_Load();
  // 0 "&Reprint" the current row's print group, 1 "&Close".
  void cmdOption_Click(int Index);

  ui::FlexGrid* mshflexLabList;
  std::map<int, QPushButton*> cmdOption;

 private:
  void FormatLabRequestGrid();
  // Rewrites the signer's work rows for the print group in one save and prints
  // the form; nothing when the group has no request.
  void ReprintLabRequestForm(const QString& userId);

  StationContext& context_;
  QString PxName;
  QString HospNum;
  QString SetIDNum;
};

}  // namespace requests
