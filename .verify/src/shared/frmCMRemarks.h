#pragma once
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
struct UserSession;

namespace ui {
class FlexGrid;
}

// The pick list of the standard credit-memo and cancellation remarks.
class frmCMRemarks : public QDialog {
  Q_OBJECT

 public:
  explicit frmCMRemarks(UserSession& session, QWidget* parent = nullptr);

  QLabel* lblTitle;
  ui::FlexGrid* mshFlexCMRemarks;
  QGroupBox* fraMessage;
  QLabel* lblMessage;
  QToolButton* imgLegend;

  // The remark picked in this showing; empty when the picker was left without
  // a pick, so an earlier remark is never offered again by mistake.
  const QString& SelectedRemarks() const { return selectedRemarks_; }

  void LoadCMRemarks();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void mshFlexCMRemarks_DblClick();

  UserSession& session_;
  QString selectedRemarks_;
};

// The reasons box after a remark was picked: unchanged when it already holds
// the trimmed remark (an empty one counts as held), else the remark appended,
// after ", " when the box holds more than blanks.
QString AppendCMRemark(const QString& remarks, const QString& picked);

// "Search CM Remarks" of the validation dialogs: shows the picker and appends
// the remark picked to the box.
void SearchCMRemarks(UserSession& session, QPlainTextEdit& box, QWidget* parent);
