/*
 * Works out what a stay still has issued, per charge slip and item, and lets the user pick one
 * such line. StillIssued does the netting in a single query; the dialog then filters the lines it
 * was given in memory, without going back to the database. The pick returns the item code and
 * leaves the slip and the open quantity in Chargeslip and IssuedQuantity, which are valid only
 * until the next pick.
 */
#include "IssuedMedicines.h"

#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/PickListDialog.h"

#include <stdexcept>

namespace components {

using db::Money;

// Adds up the stock-card lines, where returns are negative, and takes off credit memos that have
// no stock-card line yet. With 10 issued on a slip, 3 returned on the card and 2 on such a memo, 5
// remain. An empty item or slip sets no limit on that field.
std::vector<IssuedLine> StillIssued(db::Connection& connection, const QString& IDNum, bool medicines,
                                    const QString& item, const QString& slip) {
  const QString stay = IDNum.trimmed();
  const QString itemId = item.trimmed();
  const QString slipNumber = slip.trimmed();
  // A return carrying a credit memo and a charge slip is counted under that slip, so that it
  // lowers the original issue. NOT EXISTS drops a memo once the card holds its return; otherwise
  // it would be deducted twice. HAVING leaves out what has been returned in full. Memo rows have a
  // NULL sequence, which MIN skips, so lines are ordered by their first stock-card entry.
  const db::Recordset r = connection.open(
      "SELECT u.RefNum, u.ItemID, MAX(u.Description) AS Description, SUM(u.Quantity) AS Issued, "
      "SUM(u.Amount) AS Charged "
      "FROM (SELECT s.Slip AS RefNum, s.ItemID, ISNULL(m.Description, s.Description) AS Description, s.Quantity, "
      "s.Amount, s.SequenceNumber AS Sequence "
      "FROM (SELECT *, CASE WHEN ISNULL(CreditMemoNum, '') <> '' AND ISNULL(ChargeSlip, '') <> '' THEN ChargeSlip "
      "ELSE RefNum END AS Slip FROM INVENTORY..tbInvStockcard WHERE IDNum = ?) s "
      "JOIN INVENTORY..tbInvLocation l ON l.LocationID = s.LocationID "
      "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemID "
      "WHERE CASE WHEN l.InventoryType = 'C' THEN 1 ELSE 0 END = ? AND (? = '' OR s.ItemID = ?) AND (? "
      "= '' OR s.Slip = ?) "
      "UNION ALL "
      "SELECT RTRIM(c.ChargeSlip), RTRIM(c.ItemID), NULL, -c.QtyReturned, -c.Amount, NULL "
      "FROM STATION..tbNurseCMCommunication c "
      "WHERE c.IDNum = ? AND c.RevenueID = ? AND (? = '' OR c.ItemID = ?) AND (? = '' OR c.ChargeSlip = ?) "
      "AND NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockcard r WHERE r.IDNum = c.IDNum AND r.ItemID = c.ItemID AND "
      "r.CreditMemoNum = c.CreditMemoNum AND CASE WHEN ISNULL(r.ChargeSlip, '') <> '' THEN r.ChargeSlip ELSE r.RefNum "
      "END = c.ChargeSlip)) u "
      "GROUP BY u.RefNum, u.ItemID HAVING SUM(u.Quantity) > 0 ORDER BY MIN(u.Sequence)",
      {stay, medicines ? 0 : 1, itemId, itemId, slipNumber, slipNumber, stay, medicines ? "PC" : "CC", itemId, itemId,
       slipNumber, slipNumber});
  // The fields are filled by position, so the select list and the order of IssuedLine's members
  // must change together.
  std::vector<IssuedLine> lines;
  for (const auto& row : r.rows())
    lines.push_back({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), Money::fromVariant(row.at(3)),
                     Money::fromVariant(row.at(4))});
  return lines;
}

namespace {

class IssuedPickDialog : public ui::PickListDialog {
 public:
  // The five widths for four headings include the grid's leading column 0, so the slip is in
  // column 1 and the code in column 2.
  IssuedPickDialog(std::vector<IssuedLine> lines, const QString& title, QWidget* parent)
      : PickListDialog({.objectName = "IssuedMedicinesList",
                        .title = title,
                        .prompt = "Type the first letters of the item code or name:",
                        .pickCaption = "OK",
                        .pickName = "cmdOK",
                        .oneCount = "1 issued item",
                        .manyCount = "%1 issued items",
                        .headings = {"Charge Slip", "Code", "Item", "Issued"},
                        .colWidths = {120, 1100, 1100, 3600, 800},
                        .size = QSize(620, 420)},
                       parent),
        lines_(std::move(lines)) {}

  // With nothing typed every line is listed; otherwise the code or the description must start with
  // the letters, in either case. The values follow the order of the headings.
  db::Recordset findMatches(const QString& typed) override {
    std::vector<std::vector<QVariant>> rows;
    for (const IssuedLine& line : lines_)
      if (typed.isEmpty() || line.item.startsWith(typed, Qt::CaseInsensitive) ||
          line.description.startsWith(typed, Qt::CaseInsensitive))
        rows.push_back({line.slip, line.item, line.description, line.issued.text()});
    return db::Recordset({"ChargeSlip", "ItemID", "Description", "Issued"}, std::move(rows));
  }

  bool canPick(int row) const override { return !grdList->textMatrix(row, 2).isEmpty(); }

  // The picked issue; none before a pick.
  const IssuedLine* picked() const {
    // The row number cannot index lines_, because typing may have hidden some lines. Slip and item
    // together find the line again; the query groups by both, so the pair occurs once.
    if (pickedRow() < 0) return nullptr;
    const QString slip = grdList->textMatrix(pickedRow(), 1);
    const QString item = grdList->textMatrix(pickedRow(), 2);
    for (const IssuedLine& line : lines_)
      if (line.slip == slip && line.item == item) return &line;
    return nullptr;
  }

 private:
  // picked returns a pointer into this vector, so the result must be copied before the dialog goes
  // away, as pick does.
  std::vector<IssuedLine> lines_;
};

}  // namespace

// Both results are cleared before the list opens, so a cancelled pick returns an empty code and
// leaves no slip or quantity from an earlier one.
QString IssuedMedicines::pick(const QString& IDNum, const QString& slip, const QString& title, QWidget* parent) {
  if (!connection_) throw std::logic_error("The issued-items list has no database connection.");
  Chargeslip.clear();
  IssuedQuantity = Money();
  IssuedPickDialog list(StillIssued(*connection_, IDNum, DrugsORCSR, QString(), slip), title, parent);
  list.refill();
  if (ui::ModalRunner::exec(list) != QDialog::Accepted) return {};
  const IssuedLine* line = list.picked();
  if (!line) return {};
  Chargeslip = line->slip;
  IssuedQuantity = line->issued;
  return line->item;
}

// The empty slip makes the list cover all charge slips of the stay.
QString IssuedMedicines::ListIssuedbyDrugs(const QString& IDNum, const QString& title, QWidget* parent) {
  return pick(IDNum, QString(), title, parent);
}

// The title follows DrugsORCSR, the same flag that pick uses to choose between medicines and
// supplies.
QString IssuedMedicines::ShowList(const QString& IDNum, const QString& slip, QWidget* parent) {
  return pick(IDNum, slip, DrugsORCSR ? "List of Issued Medicines" : "List of Issued Supplies", parent);
}

}  // namespace components
