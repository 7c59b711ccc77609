/*
 * Runs a modal pick list over the relative value scale and keeps the chosen row's cells as text.
 * The dialog lives for one List call: it is filled before it is shown, and the picked row is
 * copied out of its grid before it goes out of scope. The dialog adds its own query and column
 * layout to the shared pick list.
 */
#include "RVSList.h"

#include "db/DiagnosticLog.h"
#include "db/LikePattern.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"

namespace components {

namespace {
// Data starts at column 1: colWidths below has four entries for three headings, the first being
// the narrow leading column.
constexpr int kCodeCol = 1;
constexpr int kDescriptionCol = 2;
constexpr int kPointsCol = 3;
}  // namespace

RVSList::RVSList(db::Connection& connection) : connection_(connection) {}

void RVSList::List(QWidget* parent) {
  code_.clear();
  description_.clear();
  points_.clear();
  RVSListDialog list(connection_, parent);
  list.refill();
  // Leaving here keeps the texts cleared above, so a cancelled list cannot hand back the previous
  // pick.
  if (ui::ModalRunner::exec(list) != QDialog::Accepted || list.pickedRow() < 0) return;
  code_ = list.grdList->textMatrix(list.pickedRow(), kCodeCol);
  description_ = list.grdList->textMatrix(list.pickedRow(), kDescriptionCol);
  points_ = list.grdList->textMatrix(list.pickedRow(), kPointsCol);
}

RVSListDialog::RVSListDialog(db::Connection& connection, QWidget* parent)
    : PickListDialog({.objectName = "RVSListDialog",
                      .title = "Relative Value Scale",
                      .prompt = "Type part of the code or the description:",
                      .pickCaption = "Select",
                      .pickName = "cmdSelect",
                      .oneCount = "1 code",
                      .manyCount = "%1 codes",
                      .headings = {"RVS Code", "Description", "Points"},
                      .colWidths = {120, 1100, 5600, 900},
                      .size = QSize(640, 440)},
                     parent),
      connection_(connection) {
  grdList->setColAlignment(kPointsCol, Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &PickListDialog::refillFailed, this, [](const QString& what) { diag::log("RVSListDialog", what); });
}

db::Recordset RVSListDialog::findMatches(const QString& typed) {
  // The typed text is bound twice, once for each LIKE.
  return connection_.open(
      "SELECT node_key, ISNULL(Description,'') AS Description, Unit FROM MEDICARE..tbMedRVS "
      "WHERE node_key LIKE ? ESCAPE '\\' OR Description LIKE ? ESCAPE '\\' ORDER BY node_key",
      {db::likeContains(typed), db::likeContains(typed)});
}

}  // namespace components
