/*
 * Works out what a patient's bill comes to after the CDF and shows it. ComputeCDF reads the stay's
 * transactions, the fund total and the used amount; FundFigures puts each transaction on a line
 * through ClassifyTransaction and adds the lines up; frmCdfViewing shows the resulting five
 * figures. The arithmetic needs no database, so it can be run on rows from elsewhere.
 */
#include "PatientFund.h"

#include "UserSession.h"
#include "db/Connection.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

namespace charges {

using db::Money;

namespace {

// The lines a code counts on by itself.
const std::map<QString, CdfLine>& namedCodes() {
  // Keys are in the form NormalizeCode gives, upper case and trimmed. The pharmacy and supply
  // codes and "SS" are not here, because ClassifyTransaction settles them before it looks in this
  // map.
  static const std::map<QString, CdfLine> codes{
      {"X1", CdfLine::X1}, {"RA", CdfLine::X1}, {"X4", CdfLine::X4}, {"OR", CdfLine::X4}, {"OS", CdfLine::X4},
      {"RM", CdfLine::X4}, {"X5", CdfLine::X5}, {"X6", CdfLine::X6}, {"X7", CdfLine::X7}, {"DI", CdfLine::X7},
      {"KS", CdfLine::X7}, {"X8", CdfLine::X8}, {"XR", CdfLine::X8}, {"US", CdfLine::X8}, {"CT", CdfLine::X8},
      {"X9", CdfLine::X9}, {"NU", CdfLine::X9}, {"Y1", CdfLine::Y1}, {"LB", CdfLine::Y1}, {"Y2", CdfLine::Y2},
      {"PT", CdfLine::Y2}, {"Y3", CdfLine::Y3}, {"NE", CdfLine::Y3}, {"Y4", CdfLine::Y4}, {"EL", CdfLine::Y4},
      {"HS", CdfLine::Y4}, {"Y5", CdfLine::Y5}, {"PA", CdfLine::Y5}, {"Y6", CdfLine::Y6}, {"PN", CdfLine::Y6},
      {"MD", CdfLine::MD}, {"Z1", CdfLine::Z1}, {"Z2", CdfLine::Z2}, {"Z3", CdfLine::Z3}, {"Z4", CdfLine::Z4},
      {"Z5", CdfLine::Z5}, {"PY", CdfLine::Z5}, {"Z6", CdfLine::Z6}, {"CD", CdfLine::Z6}, {"Z7", CdfLine::Z7},
      {"PP", CdfLine::Z7}, {"Z8", CdfLine::Z8}, {"QF", CdfLine::Z8}, {"CP", CdfLine::CP}};
  return codes;
}

const QStringList kPharmacyCodes{"X2", "PH", "PC"};
const QStringList kSupplyCodes{"X3", "CS", "CC", "NS"};

// None means two things to the caller: under code "SS" the row is left out of the figures, while
// for a code not in the map the next test is tried.
CdfLine byItem(const QString& item) {
  if (item == "SS1") return CdfLine::Z1;
  if (item == "SS2") return CdfLine::Z2;
  if (item == "SS3") return CdfLine::Z3;
  if (item == "SS4") return CdfLine::Z4;
  return CdfLine::None;
}

// Locations are compared as text, so "093" is not "93". An empty or unlisted location stays on X2.
CdfLine pharmacyLine(const QString& location) {
  if (location == "103") return CdfLine::X4;
  if (location == "93" || location == "109" || location == "110") return CdfLine::X8;
  if (location == "113") return CdfLine::Y5;
  if (location == "114") return CdfLine::Other;
  return CdfLine::X2;
}

// The same scheme as pharmacyLine with its own locations; an empty or unlisted one stays on X3.
CdfLine supplyLine(const QString& location) {
  if (location == "100" || location == "36") return CdfLine::X4;
  if (location == "41") return CdfLine::X7;
  if (location == "30" || location == "26" || location == "43") return CdfLine::X8;
  if (location == "31") return CdfLine::Y5;
  if (location == "22") return CdfLine::Other;
  return CdfLine::X3;
}

CdfTransaction transactionOf(const db::Recordset& r) {
  CdfTransaction t;
  t.RevenueID = r.text("RevenueID");
  t.ItemID = r.text("ItemID");
  t.DrCr = r.text("DrCr");
  t.LGRP = r.text("LGRP");
  t.LocationID = r.text("LocationID");
  t.hemorequest = r.value("hemorequest");
  t.Amount = r.money("Amount");
  return t;
}

}  // namespace

// This is a range test on the order of the enum: a line declared between Z1 and CP counts as a
// deduction, so a new charge line must stay outside that range.
bool IsDeductionLine(CdfLine line) { return line >= CdfLine::Z1 && line <= CdfLine::CP; }

QString NormalizeCode(const QString& code) { return code.toUpper().trimmed(); }

// The first match wins, so the order of the tests is the rule: the revenue code goes before the
// item, the item before DrCr, and DrCr before LGRP. A row that matches nothing is Other, which
// still counts as a charge.
CdfLine ClassifyTransaction(const CdfTransaction& row) {
  const QString code = NormalizeCode(row.RevenueID);
  const QString location = NormalizeCode(row.LocationID);
  const QString item = NormalizeCode(row.ItemID);
  if (kPharmacyCodes.contains(code)) return pharmacyLine(location);
  if (kSupplyCodes.contains(code)) {
    // A hemorequest of 1 outranks the location: a "CS" row at location 100 goes to X7 instead of
    // X4.
    if (Money::fromVariant(row.hemorequest) == Money::whole(1)) return CdfLine::X7;
    return supplyLine(location);
  }
  if (code == "SS") return byItem(item);
  const auto named = namedCodes().find(code);
  if (named != namedCodes().end()) return named->second;
  if (byItem(item) != CdfLine::None) return byItem(item);
  if (NormalizeCode(row.DrCr) == "P") return CdfLine::MD;
  if (NormalizeCode(row.LGRP) == "D") return CdfLine::Z6;
  return CdfLine::Other;
}

// Example: charges 10,000, deductions -2,000 of which CP is -500, fund 3,000, utilized 100.
// HospBill is 8,000, PaidCDF -600, CDFBalance 2,400 and NetHospBill 8,000 - 3,000 + 600 = 5,600.
CdfFigures FundFigures(const std::vector<CdfTransaction>& rows, Money totalCDF, Money utilized) {
  Money charges;
  Money deductions;
  Money cp;
  for (const CdfTransaction& row : rows) {
    const CdfLine line = ClassifyTransaction(row);
    if (line == CdfLine::None) continue;
    if (IsDeductionLine(line))
      deductions += row.Amount;
    else
      charges += row.Amount;
    // A CP amount is already in the deductions; it is summed again here because PaidCDF needs it
    // on its own.
    if (line == CdfLine::CP) cp += row.Amount;
  }
  CdfFigures f;
  // The bill is the charges less the size of the deductions, whatever their sign.
  f.HospBill = deductions >= Money() ? charges - deductions : charges + deductions;
  f.TotalCDF = totalCDF;
  // The used amount takes the sign of the fund line.
  if (utilized > Money()) cp = cp < Money() ? cp - utilized : cp + utilized;
  f.PaidCDF = cp;
  // The fund line is a credit on the bill (negative) or a plain amount; either
  // way what was paid lowers the balance, which never rises above the fund.
  f.CDFBalance = f.TotalCDF - (f.PaidCDF < Money() ? -f.PaidCDF : f.PaidCDF);
  f.NetHospBill = f.HospBill - f.TotalCDF - f.PaidCDF;
  return f;
}

// The figures are filled in whatever the result. True means the patient has fund rows and a
// balance other than zero, so an overdrawn fund also gives true.
bool ComputeCDF(UserSession& session, const QString& IDNum, const QString& HospNum, CdfFigures& figures) {
  db::Connection& connection = session.connection();
  // An IDNum ending in a capital B is read through the consolidated procedure, which takes its two
  // arguments in the opposite order.
  const bool visit = IDNum.endsWith(u'B');
  db::Recordset bills =
      visit ? connection.call("billing..sp_billing_search_for_patient_transactions_Kidney_Consolidated", {"", IDNum})
            : connection.call("billing..sp_billing_search_for_patient_transactions_Kidney", {IDNum, ""});
  std::vector<CdfTransaction> rows;
  for (; !bills.eof(); bills.moveNext()) rows.push_back(transactionOf(bills));

  // A sum without grouping returns one row even when nothing matches, so the count is what tells a
  // patient without a fund from a fund that adds up to zero.
  const db::Recordset fund = connection.open(
      "Select sum(amount) as amount, count(*) as fundrows from Billing..tbParsCDFTransaction where "
      "hospnum = ?",
      {HospNum});
  const bool hasFund = fund.field("fundrows").toInt() > 0;
  const Money total = hasFund ? fund.money("amount") : Money();

  const db::Recordset used = connection.call("Billing..sp_Pars_Get_UtilizedCDF", {HospNum});
  // A missing row is a failure of the billing side, not "nothing used".
  const Money utilized = used.money("Amount");

  figures = FundFigures(rows, total, utilized);
  return hasFund && !figures.CDFBalance.isZero();
}

// Negative amounts are shown in parentheses instead of with a minus: -50 gives "(50.00)".
QString CdfAmountText(Money value) {
  const QString text = (value < Money() ? -value : value).fixed(2, u',');
  return value < Money() ? "(" + text + ")" : text;
}

frmCdfViewing::frmCdfViewing(const CdfFigures& figures, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmCdfViewing");
  setWindowTitle("CDF");
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("CDF Details", this);
  heading->setStyleSheet("font-weight: bold;");
  layout->addWidget(heading);
  auto* fields = new QGridLayout;
  // Each entry holds the address of a member pointer, so the loop both creates the box and stores
  // it in the dialog's own field.
  const struct {
    QLineEdit** box;
    const char* name;
    const char* label;
    Money value;
  } boxes[] = {{&txtHospBill, "txtHospBill", "Hospital Bill :", figures.HospBill},
               {&txtTotalCDF, "txtTotalCDF", "Total CDF :", figures.TotalCDF},
               {&txtPaidCDF, "txtPaidCDF", "Utilized CDF :", figures.PaidCDF},
               {&txtCDFBalance, "txtCDFBalance", "CDF Balance :", figures.CDFBalance},
               {&txtNetHospBill, "txtNetHospBill", "Net Hospital Bill After CDF :", figures.NetHospBill}};
  int row = 0;
  for (const auto& b : boxes) {
    *b.box = new QLineEdit(CdfAmountText(b.value), this);
    (*b.box)->setObjectName(b.name);
    (*b.box)->setReadOnly(true);
    (*b.box)->setAlignment(Qt::AlignRight);
    fields->addWidget(new QLabel(b.label, this), row, 0);
    // The row number moves on only here, after the label has used it, which keeps label and box
    // side by side.
    fields->addWidget(*b.box, row++, 1);
  }
  layout->addLayout(fields);
  cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace charges
