#include "ReturnPosting.h"

#include "ChargePosting.h"
#include "CommonServices.h"
#include "StationContext.h"
#include "SlipLines.h"
#include "StockLookups.h"
#include "components/DrugLookup.h"
#include "db/Connection.h"

#include <algorithm>

namespace returns {

using db::Money;

namespace {

Money positive(Money value) { return value < Money() ? -value : value; }

// The line's parts, once it is within what its slip still has out. The item's
// lines of the slip stay locked to the end of the post, so a return or revoke
// from another station waits and then counts this one.
std::vector<TakenPart> checkedParts(db::Connection& connection, const ReturnMode& mode, const ReturnStay& stay,
                                    const ReturnLine& line) {
  LockSlipItem(connection, stay.idNum, line.slip, line.item, stay.patientType == "O");
  if (line.returned <= Money()) throw ReturnExceedsIssue();
  std::vector<TakenPart> parts = ReturnParts(connection, mode, stay.idNum, line.slip, line.item, line.returned);
  if (parts.empty()) throw ReturnExceedsIssue();
  return parts;
}

// Every line's quantity as its columns keep it, whoever built the lines.
void refuseUnkeptQuantities(const std::vector<ReturnLine>& lines) {
  for (const ReturnLine& line : lines) {
    const QString quantity = line.returned.text();
    std::optional<QString> refusal = QuantityColumnRefusal(quantity);
    if (!refusal) refusal = QuantityDecimalsRefusal(quantity);
    if (refusal) throw ReturnRefused(refusal->toStdString());
  }
}

// The letters a memo's print line keeps of its description.
constexpr qsizetype kMemoDescription = 90;

// A memo's print line names the location its units go back to, so that the
// department takes them back where the station counted them: "STERILE GLOVES
// SIZE 7 (to CENTRAL SUPPLY)", a location without a name by its code. The item
// keeps at least half the line: a long location name is cut before it. A part
// whose issue named no location says none.
QString describedAt(db::Connection& connection, const QString& description, const QString& location) {
  const QString item = description.trimmed();
  if (location.trimmed().isEmpty()) return item;
  const db::Recordset r =
      connection.open("Select Isnull(Location, '') As Location From INVENTORY..tbInvLocation Where LocationID = ?",
                      {location.trimmed()});
  QString name = r.eof() ? QString() : r.text("Location").trimmed();
  if (name.isEmpty()) name = location.trimmed();
  const QString around = QStringLiteral(" (to )");
  const qsizetype roomForName = kMemoDescription - around.size() - std::min(item.size(), kMemoDescription / 2);
  const QString where = " (to " + name.left(roomForName).trimmed() + ")";
  return item.left(kMemoDescription - where.size()) + where;
}

// A memo's line on the stock card: where its units went back.
struct MemoCardLine {
  QString item, slip, location;
  Money quantity, amount;
  bool printed = false;
};

// The memo's lines on the stock card, in the order they were written.
std::vector<MemoCardLine> memoCardLines(db::Connection& connection, const QString& idNum, const QString& memo) {
  db::Recordset r = connection.open(
      "Select ItemID, RefNum, LocationID, Quantity, Amount From INVENTORY..tbInvStockcard Where IDNum = ? and "
      "CreditMemoNum = ? Order By SequenceNumber",
      {idNum.trimmed(), memo.trimmed()});
  std::vector<MemoCardLine> lines;
  for (; !r.eof(); r.moveNext())
    lines.push_back({r.text("ItemID").trimmed(), r.text("RefNum").trimmed(), r.text("LocationID"), r.money("Quantity"),
                     r.money("Amount")});
  return lines;
}

// The location of the memo's first card line not printed yet of the item on the
// slip, of that quantity and amount: two parts of equal figures name each its own.
QString printedLocation(std::vector<MemoCardLine>& lines, const QString& item, const QString& slip, Money quantity,
                        Money amount) {
  for (MemoCardLine& line : lines)
    if (!line.printed && line.quantity == quantity && line.amount == amount &&
        line.item.compare(item.trimmed(), Qt::CaseInsensitive) == 0 &&
        line.slip.compare(slip.trimmed(), Qt::CaseInsensitive) == 0) {
      line.printed = true;
      return line.location;
    }
  return {};
}

}  // namespace

QString CreditMemoNumber(qlonglong counter) { return "CM" + QString::number(counter).rightJustified(7, '0'); }

NumberSeries CreditMemoSeries(UserSession& session) {
  return {"INVENTORY..tbInvCMCounter", "CreditMemo", CreditMemoNumber,
          [&session](const QString& number) { return CreditMemoExists(session, number); }, "credit-memo"};
}

QString NextCreditMemo(UserSession& session) {
  return PeekUnusedNumber(session.connection(), CreditMemoSeries(session));
}

Money ActualAmount(db::Connection& connection, const ReturnMode& mode, const QString& idNum, const QString& slip,
                   const QString& item) {
  const std::vector<StockIssue> issues = StockIssuesOf(connection, idNum, slip, mode.billedDepartment(), item);
  const auto open = std::find_if(issues.crbegin(), issues.crend(),
                                 [](const StockIssue& issue) { return issue.leftQuantity > Money(); });
  return open == issues.crend() ? Money() : open->unitPrice;
}

std::vector<TakenPart> ReturnParts(db::Connection& connection, const ReturnMode& mode, const QString& idNum,
                                   const QString& slip, const QString& item, Money returned) {
  return TakeBack(StockIssuesOf(connection, idNum, slip, mode.billedDepartment(), item), returned);
}

Money CreditOf(const std::vector<TakenPart>& parts) {
  Money credit;
  for (const TakenPart& part : parts) credit += part.amount;
  return credit;
}

QString ReturnSigners::remarks() const { return approval ? approval->remarks.trimmed() : signature.reason.trimmed(); }

QString ReturnSigners::encoderName() const { return approval ? approval->supervisorName : signature.userName; }

QString PostReturnLines(StationContext& context, const ReturnMode& mode, const ReturnStay& stay,
                        const std::vector<ReturnLine>& lines, const ReturnSigners& signers) {
  db::Connection& connection = context.connection();
  const bool direct = !context.Parameters.NoDirectReturnSupplies();
  const QString user = signers.signature.userId;
  const QString remarks = signers.remarks();
  refuseUnkeptQuantities(lines);
  const QString memo = DrawUnusedNumber(connection, CreditMemoSeries(context));
  EraseCreditMemo(context, user, stay.idNum, memo);
  for (const ReturnLine& line : lines) {
    const std::vector<TakenPart> parts = checkedParts(connection, mode, stay, line);
    const Money credit = CreditOf(parts);
    if (direct) {
      GetServerDate(context);
      // Each part goes back to its own issue's location at that issue's price.
      for (const TakenPart& part : parts)
        charges::AppendStockCardEntry(
            context, {stay.hospNum, stay.idNum, line.item, line.slip, -part.quantity, -part.amount, QString(),
                      part.issue.location, stay.room, stay.patientType, "C", user, memo});
      connection.execute(
          "Update STATION..tbNurseLogBook Set StationID = ? Where IDNum = ? and RevenueID = ? and ItemID = ? and "
          "ReferenceNum = ?",
          {context.StationCode.trimmed(), stay.idNum.trimmed(), mode.revenue(), line.item.trimmed(),
           line.slip.trimmed()});
    }
    connection.call("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile",
                    {stay.hospNum, stay.idNum, mode.revenue(), line.item, line.issued.param(), line.returned.param(),
                     credit.param(), line.slip, memo, QString(), user, context.StationCode});
    if (direct)
      connection.call("STATION..sp_Nurse_Append_tbBillAdjustInfo",
                      {stay.idNum, mode.revenue(), line.item, credit.param(),
                       signers.approval ? signers.approval->supervisorId : QString(), line.returned.param(), memo,
                       remarks, signers.signature.reason.trimmed()});
    for (const TakenPart& part : parts)
      AppendCreditMemo(context, user, memo, describedAt(connection, line.description, part.issue.location),
                       part.quantity, part.amount, line.slip, 0, stay.idNum);
  }
  if (direct && !remarks.isEmpty())
    connection.execute("Update INVENTORY..tbInvStockcard Set Remarks = ? Where CreditMemoNum = ?", {remarks, memo});
  return memo;
}

std::optional<CreditMemoPeople> RebuildCreditMemoPrint(StationContext& context, const ReturnMode& mode,
                                                       const QString& userId, const QString& idNum,
                                                       const QString& creditMemo) {
  db::Connection& connection = context.connection();
  db::Recordset lines = connection.call("INVENTORY..Pharma_GetCMPrint", {idNum.trimmed(), creditMemo.trimmed()});
  if (lines.eof()) return std::nullopt;
  const CreditMemoPeople people{lines.text("DispenserName").trimmed(), lines.text("Encoder").trimmed()};
  EraseCreditMemo(context, userId, idNum, creditMemo);
  components::DrugRecord& drug = context.DrugLookup->Drug;
  std::vector<MemoCardLine> card = memoCardLines(connection, idNum, creditMemo);
  for (; !lines.eof(); lines.moveNext()) {
    const QString location = printedLocation(card, lines.text("ItemID"), lines.text("RefNum"), lines.money("Quantity"),
                                             lines.money("Amount"));
    QString department = mode.department();
    if (!drug.SearchDrug(lines.text("ItemID"), department)) continue;
    AppendCreditMemo(context, userId, creditMemo,
                     describedAt(connection, drug.DrugName.trimmed() + " " + drug.Description.trimmed(), location),
                     positive(lines.money("Quantity")), positive(lines.money("Amount")), lines.text("RefNum"), 0,
                     idNum);
  }
  return people;
}

QString CreditMemoRemarks(db::Connection& connection, const QString& creditMemo) {
  const db::Recordset r = connection.open(
      "Select Isnull(Remarks,'') As Remarks From BILLING..tbBillAdjustInfo Where RequestNum = ?", {creditMemo});
  return r.eof() ? QString() : r.text("Remarks");
}

namespace {

// Whether the kind reads as the capitals once made capitals; a kind of ASCII
// letters (any the station writes) is compared without making them, a line at a time.
bool kindIs(const QString& kind, QLatin1StringView capitals) {
  if (std::all_of(kind.cbegin(), kind.cend(), [](QChar c) { return c.unicode() < 0x80; }))
    return kind.compare(capitals, Qt::CaseInsensitive) == 0;
  return kind.toUpper() == capitals;
}

}  // namespace

void AddPostedLine(PostedTotals& totals, const QString& kind, const QString& amount) {
  const Money value = Money::leading(QString(amount).remove(',').trimmed());
  const QString k = kind.trimmed();
  if (kindIs(k, QLatin1StringView("ISSUED")))
    totals.posted += value;
  else if (kindIs(k, QLatin1StringView("ADJUSTED")))
    totals.adjusted += value;
  else
    totals.returned += value;
}

}  // namespace returns
