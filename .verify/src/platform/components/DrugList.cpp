/*
 * Lets the user pick one stocked item of a location from a modal list. ShowList seeds the dialog
 * with the text of the caller's box, fills it, and returns the code of the accepted row. The
 * dialog only supplies the query and the rules for picking; the list handling comes from
 * PickListDialog.
 */
#include "DrugList.h"

#include "db/LikePattern.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/PickListDialog.h"

#include <QLineEdit>
#include <stdexcept>

namespace components {

namespace {

// The items kept at one location whose code or name starts with the typed letters.
class ItemPickDialog : public ui::PickListDialog {
 public:
  // There are four widths for three headings because the grid has a narrow leading column 0; the
  // code therefore stands in column 1, where canPick and pickedCode read it.
  ItemPickDialog(db::Connection& connection, const QString& location, const QString& letters, QWidget* parent)
      : PickListDialog({.objectName = "ItemPickList",
                        .title = "Items",
                        .prompt = "Type the first letters of the item code or name:",
                        .searchText = letters,
                        .pickCaption = "OK",
                        .pickName = "cmdOK",
                        .oneCount = "1 item",
                        .manyCount = "%1 items",
                        .headings = {"Code", "Item", "On Hand"},
                        .colWidths = {120, 1200, 3600, 900},
                        .size = QSize(560, 420)},
                       parent),
        connection_(connection),
        location_(location) {}

  // An item without a status counts as active: ISNULL turns NULL into "A", as a plain comparison
  // of NULL with "I" would drop the row.
  db::Recordset findMatches(const QString& typed) override {
    const QString pattern = db::likeStartsWith(typed);
    return connection_.open(
        "SELECT m.ItemID, m.Description, s.OnHand FROM INVENTORY..tbInvOnHand s "
        "JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemID "
        "WHERE s.LocationID = ? AND ISNULL(m.Status, ?) <> ? "
        "AND (m.ItemID LIKE ? ESCAPE '\\' OR m.Description LIKE ? ESCAPE '\\') "
        "ORDER BY m.Description, m.ItemID",
        {location_.trimmed(), "A", "I", pattern, pattern});
  }

  // A row without a code cannot be picked, so an accepted pick has a code to return.
  bool canPick(int row) const override { return !grdList->textMatrix(row, 1).isEmpty(); }

  QString pickedCode() const { return pickedRow() < 0 ? QString() : grdList->textMatrix(pickedRow(), 1); }

 private:
  db::Connection& connection_;
  QString location_;
};

}  // namespace

// Without a seed box the search starts with no letters and the dialog has no parent. The location
// is only read, though it is passed by reference.
QString DrugList::ShowList(QLineEdit* seed, bool unused, QString& location) {
  Q_UNUSED(unused);
  if (!connection_) throw std::logic_error("The item list has no database connection.");
  const QString letters = seed ? seed->text().trimmed() : QString();
  ItemPickDialog list(*connection_, location, letters, seed ? seed->window() : nullptr);
  // Filled before it is shown, so the list opens already narrowed to the seed letters.
  list.refill();
  if (ui::ModalRunner::exec(list) != QDialog::Accepted) return {};
  return list.pickedCode();
}

}  // namespace components
