#pragma once
#include <QString>
#include <optional>

#include "db/Money.h"

struct UserSession;

// Empties the credit-memo print lines of (ID, IdNum, RefNum) through the
// typed procedure INVENTORY..Pharma_EraseCM.
void EraseCreditMemo(UserSession& session, const QString& ID, const QString& IdNum, const QString& RefNum);

// True when a stock-card line carries the credit-memo number (blanks around it ignored).
bool CreditMemoExists(UserSession& session, const QString& CreditMemoNum);

// Adds one credit-memo print line through the typed procedure
// INVENTORY..Pharma_AppendCM; texts are cut to their declared sizes (the
// description to its first 90 characters).
void AppendCreditMemo(UserSession& session, const QString& UserID, const QString& RefNum, const QString& Description,
                      db::Money Quantity, db::Money Amount, const QString& ChargeSlip, int QtyIssued,
                      const QString& IdNum);

// True when every character is a digit 0 to 9 (also for "").
bool IsAllDigits(const QString& Text);

// Every table keeps a line's quantity as DECIMAL(12,2): the refusal of a typed
// quantity too large for it, none when the quantity fits. Every window that
// keys quantities asks this before it takes one.
std::optional<QString> QuantityColumnRefusal(const QString& Text);
// The refusal of a typed quantity finer than the column's cent, none when its
// leading number has no digit other than 0 past the second decimal. A window
// whose money follows the typed quantity asks it, so that what is charged or
// credited is worked on the quantity the column keeps.
std::optional<QString> QuantityDecimalsRefusal(const QString& Text);

// True when medicines requested earlier for the patient are not yet
// administered. A failure shows its description (title "Warning") and gives False.
bool HasNotAdministeredMeds(UserSession& session, const QString& IDNum, const QString& ItemID, int Kind);

// The stock on hand of the item at the location, 0 when it has no stock row.
qint64 GetDrugOnHand(UserSession& session, const QString& LocationID, const QString& ItemID);

// True when the drug is on the national formulary. A failure shows the
// standard error message and gives False.
bool IsPNFDrug(UserSession& session, const QString& ItemID);

// What a company-account patient pays for the item at the stock location; none
// when no company price is set, so the item keeps its selling price.
std::optional<db::Money> GetCompanyPrice(UserSession& session, const QString& ItemID, const QString& LocationID);
