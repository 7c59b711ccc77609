#pragma once
#include "db/Connection.h"
#include "ui/PickListDialog.h"

#include <QString>

class QPushButton;
class QWidget;

namespace components {

// The relative value scale server: List() lets the user pick a code from the
// scale (MEDICARE..tbMedRVS) and keeps the pick in RVSCode, RVSDescription
// (the scale's own wording) and RVSPoints (its unit). Each List() starts empty,
// so closing the list without a pick leaves all three empty.
class RVSList {
 public:
  explicit RVSList(db::Connection& connection);

  void List(QWidget* parent = nullptr);

  const QString& RVSCode() const { return code_; }
  const QString& RVSDescription() const { return description_; }
  const QString& RVSPoints() const { return points_; }

 private:
  db::Connection& connection_;
  QString code_;
  QString description_;
  QString points_;
};

// The pick list: codes or descriptions containing the typed text; Enter, a
// double-click or Select picks the current row.
class RVSListDialog : public ui::PickListDialog {
  Q_OBJECT

 public:
  explicit RVSListDialog(db::Connection& connection, QWidget* parent = nullptr);

  QPushButton* const cmdSelect = cmdPick;  // the pick button

 protected:
  db::Recordset findMatches(const QString& typed) override;

 private:
  db::Connection& connection_;
};

}  // namespace components
