#pragma once
#include "frmUser.h"
#include "ui/EntryDialog.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

// Administration of the station's user rights: find an employee, tick the
// rights of the catalogue the employee holds, save the whole set at once.
// Ticks turned and not saved are asked about before Close, Escape or another
// pick drops them.
class frmUserRights : public ui::KeyedEntriesDialog, public UserSearchControls {
  Q_OBJECT

 public:
  explicit frmUserRights(UserSession& session, QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QCheckBox* chkSelectAll;
  // One line per catalogue right, ticked when held; the right's code is the
  // line's data (kRightCodeRole).
  QListWidget* lstRights;
  QPushButton* cmdSave;
  QPushButton* cmdClose;

  static constexpr int kRightCodeRole = Qt::UserRole;

  // The codes of the ticked lines, each after "|", in list order.
  QString RightsText() const;
  // True while the ticks differ from the picked employee's as loaded.
  bool hasUnsavedEntries() const override;

 private:
  void LoadRightsCatalogue();
  void SearchUsers();
  // The employee's stored rights text; empty without a row or a value.
  QString StoredRights(const QString& employee);
  // Ticks the lines of the codes in the rights text, and only those.
  void LoadUserRights(const QString& rights);
  void PickEmployee();
  void setAllTicks(bool ticked);
  void cmdSave_Click();

  UserSession& session_;
  // The employee whose rights are shown; the search box may hold other text.
  QString pickedEmployee_;
  // Her ticks as loaded (RightsText), to tell a turned tick from none.
  QString loadedRights_;
};
