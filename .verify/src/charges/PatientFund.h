#pragma once
// The patient fund (CDF): what the stay's billing lines come to, the fund
// granted to the hospital number, what of it is used and what is left. The
// figures belong to the window that computed them; the viewer shows the set it
// is handed.
#include "db/Money.h"

#include <QDialog>
#include <QString>
#include <QVariant>
#include <vector>

class QLineEdit;
class QPushButton;
struct UserSession;

namespace charges {

// The lines of the fund statement: seventeen charges, nine deductions, and
// None for a line that counts nowhere.
enum class CdfLine {
  X1,
  X2,
  X3,
  X4,
  X5,
  X6,
  X7,
  X8,
  X9,
  Y1,
  Y2,
  Y3,
  Y4,
  Y5,
  Y6,
  MD,
  Other,
  Z1,
  Z2,
  Z3,
  Z4,
  Z5,
  Z6,
  Z7,
  Z8,
  CP,
  None
};

bool IsDeductionLine(CdfLine line);

// One billing line as the transaction statements return it.
struct CdfTransaction {
  QString RevenueID;
  QString ItemID;
  QString DrCr;
  QString LGRP;
  QString LocationID;
  QVariant hemorequest;
  db::Money Amount;
};

struct CdfFigures {
  db::Money HospBill;
  db::Money TotalCDF;
  db::Money PaidCDF;
  db::Money CDFBalance;
  db::Money NetHospBill;
};

// Upper case, blanks around removed: how every code is compared.
QString NormalizeCode(const QString& code);
// The statement line a billing line counts on.
CdfLine ClassifyTransaction(const CdfTransaction& row);
// The five figures from the billing lines, the fund's total and the amount used.
CdfFigures FundFigures(const std::vector<CdfTransaction>& rows, db::Money totalCDF, db::Money utilized);

// Reads the stay's billing lines and the hospital number's fund into figures.
// True when the patient has a fund and its balance is not 0. Database failures
// reach the caller, figures untouched.
bool ComputeCDF(UserSession& session, const QString& IDNum, const QString& HospNum, CdfFigures& figures);

// Two decimals, thousands grouped, a negative value in parentheses.
QString CdfAmountText(db::Money value);

// "CDF": the five figures it was handed, read-only.
class frmCdfViewing : public QDialog {
  Q_OBJECT

 public:
  explicit frmCdfViewing(const CdfFigures& figures, QWidget* parent = nullptr);

  QLineEdit* txtHospBill;
  QLineEdit* txtTotalCDF;
  QLineEdit* txtPaidCDF;
  QLineEdit* txtCDFBalance;
  QLineEdit* txtNetHospBill;
  QPushButton* cmdClose;
};

}  // namespace charges
