#pragma once
// "DR Staff": the modal picker of the delivery room's staff (home department "82").
// Typing a last name, or its beginning, narrows the list at every keystroke; Enter or
// a double-click on a name picks it, and the picker closes; Exit closes it without a
// pick. The pick is handed back as the employee's code and display name.
#include "ui/PickListDialog.h"

#include <QString>

class QLabel;
class QToolButton;
struct UserSession;

// What the staff picker hands back: both empty when nobody was picked.
struct StaffPick {
  QString SelectedStaffCode;
  QString SelectedStaffName;
};

class frmStaff : public ui::PickListDialog {
  Q_OBJECT

 public:
  // The search key goes into the search box and the list starts with its matches;
  // the heading is the caller's (the hospital name).
  frmStaff(UserSession& session, const QString& searchKey, const QString& heading, QWidget* parent = nullptr);

  // Shows the picker modally and returns the pick.
  static StaffPick Pick(UserSession& session, const QString& searchKey, const QString& heading, QWidget* parent);

  QLineEdit* const Text1 = txtSearch;
  ui::FlexGrid* const MSHFlexGrid1 = grdList;
  QPushButton* const cmdExit = cmdCancel;
  QToolButton* cmdConnect;
  QLabel* lblHead;
  QLabel* lblTitle;
  QLabel* lblHelpTip;

  // Code (grid column 1) and display name (column 2) of the row picked.
  StaffPick picked() const;
  // The grid's columns laid out for its width.
  void LayoutGrid();

 protected:
  db::Recordset findMatches(const QString& typed) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void closeWhenEmpty();

  UserSession& session_;
};
