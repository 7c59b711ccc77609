#pragma once
// "Mark Up Settings": lists, searches, adds and edits the delivery room's
// mark-ups (value, "*" or "+", active or not) that the mark-up picker offers.
#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct UserSession;

namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
class OptionGroup;
}  // namespace ui

namespace charges {

class frmMarkupSettings : public QDialog {
  Q_OBJECT

 public:
  explicit frmMarkupSettings(UserSession& session, QWidget* parent = nullptr);
  ~frmMarkupSettings() override;

  // (Re)fills the list with every mark-up; an empty table leaves it as it was.
  void load_Normalvalues();
  // Lists the mark-ups whose description starts with the search text.
  void SearchMarkups();
  // Shows the list's current mark-up in the entry fields.
  void ShowCurrentMarkup();
  void cmdAdd_Click();
  void cmdEdit_Click();
  void cmdSave_Click();

  QLineEdit* txtSearch;
  QToolButton* cmdSearch;
  ui::FlexGrid* grdListing;
  QLineEdit* txtCode;
  QLineEdit* txtDesc;
  QLineEdit* txtMarkup;
  QCheckBox* chkActive;
  std::array<QRadioButton*, 2> optMarkup{};
  QPushButton* cmdAdd;
  QPushButton* cmdEdit;
  QPushButton* cmdSave;
  QPushButton* cmdExit;

 private:
  void layoutList(int fields);
  void showList(const db::Recordset& rows);
  void setEditing(bool editing);

  UserSession& session_;
  ui::OptionGroup* operation_;
};

}  // namespace charges
