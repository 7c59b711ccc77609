#include "UserRights.h"

#include "UserSession.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "db/SharedKeys.h"
#include "ui/MsgBox.h"

bool RequireRight(UserSession& session, const QString& RightCode, const QString& Refusal, QWidget* parent) {
  if (HasUserRight(session, RightCode)) return true;
  ui::MsgBox::show(Refusal, ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
  return false;
}

bool HasUserRight(UserSession& session, const QString& RightCode, const QString& EmployeeID) {
  // The charge-slip setting is signed for by a second user: nobody signed, nobody holds it.
  if (RightCode.trimmed() == UserRight::ChargeSlipSetting && EmployeeID.trimmed().isEmpty()) return false;
  const QString employee =
      EmployeeID.trimmed().isEmpty() ? session.CurrentUser->EmployeeCode().trimmed() : EmployeeID.trimmed();
  const db::Recordset r = session.connection().open(
      "SELECT EmployeeID, EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee});
  // Rows of two employees whose IDs differ only by a mark grant neither one's rights.
  db::refuseManyKeys(r, "EmployeeID", "The employee ID " + employee);
  const QString rights = r.eof() ? QString() : r.text("EmployeeRights");
  if (rights.size() <= 1) return false;

  // Every code is preceded by "|"; what stands before the first "|" is no right,
  // and codes are whole texts, so "10" never holds "1".
  const QStringList elements = rights.split('|');
  const QString wanted = RightCode.trimmed();
  if (wanted.isEmpty()) return false;  // an empty element between two "|" is no right
  for (qsizetype i = 1; i < elements.size(); ++i)
    if (elements[i].trimmed() == wanted) return true;
  return false;
}
