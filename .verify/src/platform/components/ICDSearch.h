#pragma once
#include "db/Connection.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace components {

// The diagnosis-code search (Lomarq.ICDCodeSearch).
class ICDSearch {
 public:
  virtual ~ICDSearch() = default;

  // Set once at start-up.
  db::Connection* ActiveConnection = nullptr;

  // Shows the code search; nothing comes back to the caller. Throws when the
  // component has no connection.
  void ValidateICDCode(QWidget* parent = nullptr);
};

// Looks codes up by code or by words of the description; Enter on a code says
// whether it is on file.
class ICDCodeSearchDialog : public QDialog {
  Q_OBJECT

 public:
  ICDCodeSearchDialog(db::Connection& connection, QWidget* parent = nullptr);

  QLineEdit* txtSearch;
  ui::FlexGrid* grdCodes;
  QLabel* lblResult;
  QPushButton* cmdClose;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refill();
  void validateTyped();
  void showRow(int row);

  db::Connection& connection_;
};

}  // namespace components
