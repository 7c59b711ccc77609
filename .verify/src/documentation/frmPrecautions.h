#pragma once
// "Precautions Entry": the precautions to take for the chart's patient, read
// from the stay's history and changed there by a signed user.
#include <QDialog>
#include <QString>
#include <map>

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct StationContext;

namespace documentation {

class frmPrecautions : public QDialog {
  Q_OBJECT

 public:
  // The stay as the chart shows it: its number decides the history table.
  frmPrecautions(StationContext& context, const QString& IDNum, QWidget* parent = nullptr);

  // Reads the stay's precautions; the window opens in view mode.
  void Form_Load();
  // 0 Close; 1 Edit, or Save in edit mode.
  void cmdBtn_Click(int index);

  bool isEditing() const;

  QLabel* Image1;
  QPlainTextEdit* txtPrecautions;
  std::map<int, QPushButton*> cmdBtn;

 private:
  void save();
  void writePrecautions(const QString& text, const QString& signedBy);

  StationContext& context_;
  QString idNum_;
};

}  // namespace documentation
