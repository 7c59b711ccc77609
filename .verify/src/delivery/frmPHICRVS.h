#pragma once
// "PHIC (RVS Code)": the modal picker of a PhilHealth RVS code. It lists the PhilHealth
// procedures whose code or description holds the search text, each with its unit;
// Enter or the search button searches again, Select (or a double-click) picks a row,
// Close returns nothing.
#include "ui/PickListDialog.h"

#include <QString>

class QToolButton;
struct UserSession;

// What the picker hands back: all three empty when it was closed.
struct RVSPick {
  QString PHICCode;
  QString PHICDescription;
  QString Unit;
};

class frmPHICRVS : public ui::PickListDialog {
  Q_OBJECT

 public:
  // The key goes into the search box and the first search runs with it.
  frmPHICRVS(UserSession& session, const QString& key, QWidget* parent = nullptr);

  // Shows the picker modally and returns the pick.
  static RVSPick Pick(UserSession& session, const QString& key, QWidget* parent);

  QLineEdit* const txtKey = txtSearch;
  ui::FlexGrid* const mshflexEntry = grdList;
  QPushButton* const cmdSelect = cmdPick;
  QPushButton* const cmdClose = cmdCancel;
  QToolButton* cmdSearch;

  // Searches with the text of the search box; a search without a match says so.
  void SearchRVSCodes();
  RVSPick picked() const;

 protected:
  db::Recordset findMatches(const QString& typed) override;
  db::Recordset shownRecords(const db::Recordset& records) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  UserSession& session_;
};
