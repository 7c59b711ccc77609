/*
 * Works out the unit price of a package line as text and replaces a package's stored item list.
 * The price is a long division on whole numbers, so no binary rounding gets into the digits.
 */
#include "PackageModel.h"

#include "UserSession.h"
#include "components/CurrentUser.h"
#include "db/Money.h"

namespace charges {

namespace {

constexpr int kSignificantDigits = 15;

// The exact quotient of two whole numbers (numerator >= 0, denominator > 0) as
// decimal text of at most 15 significant digits, the last rounded half up.
QString quotientText(qint64 numerator, qint64 denominator) {
  QString intPart = QString::number(numerator / denominator);
  qint64 rest = numerator % denominator;
  QString decimals;
  // A lone "0" before the point is not a significant digit, so 1 over 3 still gets 15 decimals.
  int significant = intPart == "0" ? 0 : int(intPart.size());
  while (rest != 0 && significant < kSignificantDigits) {
    rest *= 10;
    const int digit = int(rest / denominator);
    rest %= denominator;
    decimals += QChar(u'0' + digit);
    // Zeros before the first non-zero digit are written but not counted: 1 over 300 keeps its two
    // leading decimal zeros and 15 threes.
    if (significant > 0 || digit != 0) ++significant;
  }
  QString digits = intPart + decimals;
  // The next digit decides the rounding: 200 over 3 stops at 66.6666666666666 with a 6 to follow,
  // so the last digit becomes 7.
  if (rest != 0 && rest * 10 / denominator >= 5) {
    int i = int(digits.size()) - 1;
    for (; i >= 0 && digits[i] == u'9'; --i) digits[i] = u'0';
    if (i < 0)
      digits.prepend(u'1');
    else
      digits[i] = QChar(digits[i].unicode() + 1);
  }
  // A carry can lengthen the whole part but never the decimals, so the point is placed by counting
  // back from the end.
  const qsizetype intLength = digits.size() - decimals.size();
  intPart = digits.left(intLength);
  decimals = digits.mid(intLength);
  while (decimals.endsWith(u'0')) decimals.chop(1);
  return decimals.isEmpty() ? intPart : intPart + u'.' + decimals;
}

}  // namespace

std::optional<QString> PackageUnitPrice(const QString& amount, const QString& quantity) {
  const db::Money divisor = db::Money::leading(quantity);
  if (divisor <= db::Money()) return std::nullopt;
  const qint64 dividend = db::Money::leading(amount).units();
  // Both amounts are in the same Money units, so the scale cancels out. The division takes sizes
  // only; the sign is put back afterwards.
  const QString text = quotientText(dividend < 0 ? -dividend : dividend, divisor.units());
  return dividend < 0 && text != "0" ? u'-' + text : text;
}

void SavePackageItems(UserSession& session, const QString& packageID, const QString& packageDescription,
                      const QList<PackageItemRow>& rows) {
  db::Connection& connection = session.connection();
  db::Transaction transaction(connection);
  // Marking must come before the new rows are recorded, or it would mark them too. With no rows,
  // the package is left without current items.
  connection.execute(" Update Build_file..tbCoPackageItems  Set RecordStatus='I'  Where PackageID = ?;",
                     {packageID.trimmed()});
  for (const PackageItemRow& row : rows)
    connection.call("Build_File..sp_Save_Package_Items",
                    {row.itemCode.trimmed(), row.description.trimmed(), row.quantity.trimmed(),
                     row.department.trimmed(), QStringLiteral("DR"), packageID.trimmed(), packageDescription.trimmed(),
                     row.locationID.trimmed(), row.inventoryKind.trimmed(), session.CurrentUser->EmployeeCode()});
  transaction.commit();
}

}  // namespace charges
