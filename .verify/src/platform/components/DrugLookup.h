#pragma once
#include "ConnectedComponent.h"
#include "db/Money.h"

#include "db/Recordset.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace components {

// The stock and prices of the current item at the searched location.
struct DrugInvent {
  double StockOnHand = 0;
  db::Money SellingPriceIn;
  db::Money SellingPriceOut;
};

class DrugRecord;

// The generic names of the medicines. A search by generic code makes the generic
// the drug lookup's current record: its name, and as stock the pharmacy's stock
// of all the generic's items.
class GenericRecord {
 public:
  explicit GenericRecord(DrugRecord& drug) : drug_(drug) {}
  // True when the text is a generic's code.
  bool Search(const QString& code);

  QString GenericName;
  QString ClassificationName;

 private:
  DrugRecord& drug_;
};

// The drug or supply master: SearchDrug makes one item current; it stays
// current until the next search (a failed search leaves no item).
class DrugRecord {
 public:
  DrugRecord() : Generic(*this) {}
  DrugRecord(const DrugRecord&) = delete;
  DrugRecord& operator=(const DrugRecord&) = delete;

  // True when the code is an item on file; its stock is that of the location.
  // The admission number is taken for room-class pricing; the stand-in prices
  // every patient alike.
  bool SearchDrug(const QString& code, QString& location, const std::optional<QString>& admission = std::nullopt);

  // Adds one issue to the stock card and its line to the stay's daily bill, in
  // the caller's transaction. 26 values by position (28 for a return), Null for
  // one not passed: 1 hospital number, 2 admission or visit number, 3 item,
  // 4 date, 5 charge slip, 6 quantity, 8 amount, 9 user, 10 dosage, 12 stock
  // location, 14 room, 16 revenue ("CS" or "PH"), 22 patient type ("O" a
  // visit), 25 the credit-memo number of a return (negative quantity and
  // amount; refused beyond what the slip still has issued); the others are kept
  // by the server's component only. The line carries no package.
  void AppendStockCard(const QVariantList& values);

  // What of the item is still issued to the stay over all its slips; 0 when none.
  db::Money QuantityIssued(const QString& IDNum, const QString& code) const;

  // The stay's posted medicines (ListPostedDrugs) or supplies (ListPostedCSR),
  // oldest first, one stock-card line each in 14 columns: 0 date, 1 reference
  // (the credit-memo number of a return, else the charge slip), 2 issued by,
  // 3 name, 4 code, 5 "Issued", "Returned" or "Adjusted" (a revoke's
  // reversal), 6 quantity and 7 amount as positive figures, 8 charge slip,
  // 9 location, 10 station, 11 encoder, 12 line number, 13 remarks. The second
  // argument is kept for the callers' sake and changes nothing.
  db::Recordset ListPostedDrugs(const QString& IDNum, int unused) const;
  db::Recordset ListPostedCSR(const QString& IDNum, int unused) const;

  // The station the issued lines are filed under.
  QString StationID;

  QString DrugCode;
  QString DrugName;
  QString Description;
  bool Status = false;  // True for an inactive item
  DrugInvent Invent;
  GenericRecord Generic;

 private:
  friend class DrugLookup;
  friend class GenericRecord;
  void clear();
  db::Recordset listPosted(const QString& IDNum, bool supplies) const;
  db::Connection* connection_ = nullptr;
};

// The drug lookup (Brisq.clsDrug).
class DrugLookup : public ConnectedComponent {
 public:
  virtual bool InitConnect(const QString& ConnectionString, db::Connection& connection) {
    Drug.connection_ = &connection;
    return attach(ConnectionString, connection);
  }

  DrugRecord Drug;
};

}  // namespace components
