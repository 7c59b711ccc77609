/*
 * Answers the stock and credit-memo questions of the station through the session's database
 * connection, and checks typed quantities as plain text without touching the database. Each
 * database function fetches the connection at its own call, so it fails with an exception when
 * nobody is logged in. HasNotAdministeredMeds and IsPNFDrug turn such a failure into a message and
 * False; the other database functions let it reach their caller.
 */
#include "StockLookups.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "db/Connection.h"
#include "ui/MsgBox.h"

namespace {

// A varchar(n) parameter holds at most n characters.
QVariant varchar(const QString& text, int size) { return QVariant(text.left(size)); }

}  // namespace

// The arguments are matched to the procedure by position, and each is cut to 10 characters first,
// so the line erased is the one that AppendCreditMemo stored under equally cut texts.
void EraseCreditMemo(UserSession& session, const QString& ID, const QString& IdNum, const QString& RefNum) {
  session.connection().call("INVENTORY..Pharma_EraseCM", {varchar(ID, 10), varchar(IdNum, 10), varchar(RefNum, 10)});
}

bool CreditMemoExists(UserSession& session, const QString& CreditMemoNum) {
  const db::Recordset r = session.connection().open(
      "Select IdNum from INVENTORY..tbInvStockCard Where CreditMemoNum = ?", {CreditMemoNum.trimmed()});
  return r.recordCount() > 0;
}

// The order here is the procedure's own: the patient number comes last, not second as in
// EraseCreditMemo. Quantity and amount travel as Money parameters and are not cut.
void AppendCreditMemo(UserSession& session, const QString& UserID, const QString& RefNum, const QString& Description,
                      db::Money Quantity, db::Money Amount, const QString& ChargeSlip, int QtyIssued,
                      const QString& IdNum) {
  session.connection().call("INVENTORY..Pharma_AppendCM",
                            {varchar(UserID, 10), varchar(RefNum, 10), varchar(Description, 90), Quantity.param(),
                             Amount.param(), varchar(ChargeSlip, 10), QVariant(qint32(QtyIssued)), varchar(IdNum, 10)});
}

// Compares with the plain characters 0 to 9 instead of QChar::isDigit, which would also accept
// digits of other scripts. A sign, blank or period gives False.
bool IsAllDigits(const QString& Text) {
  for (const QChar c : Text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

std::optional<QString> QuantityColumnRefusal(const QString& Text) {
  // Ten whole digits and two decimals; a third decimal of 5 rounds up past them.
  static const db::Money kPastTheColumn = db::Money::leading(QStringLiteral("9999999999.995"));
  // Only the number at the start of the text is judged here.
  const db::Money quantity = db::Money::leading(Text);
  // The negated test applies the same limit below zero. 9999999999.99 fits, while 9999999999.995
  // and -9999999999.995 are refused because they would round to eleven whole digits.
  if (!db::Money::tooLong(Text) && quantity < kPastTheColumn && -quantity < kPastTheColumn) return std::nullopt;
  return QStringLiteral("Quantity should be less than 10,000,000,000!");
}

// Walks the text by hand: optional sign, whole digits, period, decimals. The scan ends at the
// first character that does not fit, so "12abc" is not refused here.
std::optional<QString> QuantityDecimalsRefusal(const QString& Text) {
  const QString text = Text.trimmed();
  const auto digitAt = [&](qsizetype at) { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
  qsizetype at = 0;
  if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) ++at;
  while (digitAt(at)) ++at;
  if (at >= text.size() || text[at] != u'.') return std::nullopt;
  ++at;
  // Zeros past the second decimal change nothing and pass: "1.250" is accepted, "1.255" is refused
  // at its third decimal.
  for (int decimal = 1; digitAt(at); ++at, ++decimal)
    if (decimal > 2 && text[at] != u'0') return QStringLiteral("Quantity should have no more than 2 decimals (0.01)!");
  return std::nullopt;
}

bool HasNotAdministeredMeds(UserSession& session, const QString& IDNum, const QString& ItemID, int Kind) {
  try {
    const db::Recordset r =
        session.connection().call("STATION..Check_NotAdministeredMeds", {IDNum, ItemID, QString::number(Kind)});
    // No row counts as nothing outstanding.
    return !r.eof() && r.field("Unused").toDouble() > 0;
  } catch (const std::exception& e) {
    ui::MsgBox::show(ErrorDescriptionAndNumber(e), ui::Buttons::Ok, ui::Icon::Critical, "Warning");
    return false;
  }
}

qint64 GetDrugOnHand(UserSession& session, const QString& LocationID, const QString& ItemID) {
  const db::Recordset r = session.connection().call("INVENTORY..Drug_Invent", {LocationID, ItemID});
  if (r.eof()) return 0;
  // Rounds to the nearest whole unit, halves away from zero: 2.5 gives 3.
  return std::llround(r.field("OnHand").toDouble());
}

bool IsPNFDrug(UserSession& session, const QString& ItemID) {
  try {
    // The presence of a row is the whole answer; no column is read.
    return !session.connection().call("Station..CheckIfPNF", {ItemID}).eof();
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e));
    return false;
  }
}

std::optional<db::Money> GetCompanyPrice(UserSession& session, const QString& ItemID, const QString& LocationID) {
  const db::Recordset r =
      session.connection().call("Inventory..sp_Get_CompanyPrice", {ItemID.trimmed(), LocationID.trimmed()});
  // No row stays distinct from a stored price of 0, which is returned as a price.
  if (r.eof()) return std::nullopt;
  return r.money("CompanyPrice");
}
