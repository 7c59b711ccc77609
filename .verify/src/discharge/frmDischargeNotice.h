#pragma once
// "Discharge Notice": the delivery room's discharge notices, open and cleared. The
// dialog hands back the notice picked with "&Select" as the values it holds when
// it closes: Valid (True only then) and IDNum (that row's admission number).
#include <QDialog>
#include <QIcon>

class QLabel;
class QPushButton;
class QTreeWidget;
struct UserSession;

namespace discharge {

class frmDischargeNotice : public QDialog {
  Q_OBJECT

 public:
  explicit frmDischargeNotice(UserSession& session, QWidget* parent = nullptr);

  // Empties the pick and lists the notices; a failure shows the standard error
  // message and leaves the list empty.
  void Form_Load();
  void cmdSelect_Click();
  void cmdClose_Click();

  // The two status icons, "open" (not cleared) and "clear".
  static QIcon statusIcon(const QString& key);

  QTreeWidget* lvwRequest;
  QLabel* imgOpen;
  QLabel* imgClear;
  QPushButton* cmdSelect;
  QPushButton* cmdClose;

 private:
  void setPick(const QString& IDNum, bool valid);

  UserSession& session_;
};

}  // namespace discharge
