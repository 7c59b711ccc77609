#pragma once
#include "ConnectedComponent.h"
#include "db/Money.h"

#include <QString>
#include <vector>

class QWidget;

namespace components {

// One issue of an item to a stay under a charge slip, with what is still
// issued of it (the issue less its returns and what a revoke reversed) and
// what the stay is still charged for that.
struct IssuedLine {
  QString slip;
  QString item;
  QString description;
  db::Money issued;
  db::Money charged;
};

// The issue lines of the stay still issued (more than 0 left), oldest first.
// Medicines are the issues from a pharmacy location, supplies those from a
// central-supply one; an item or a slip given narrows the lines to it. A return
// counts under the slip it takes back from its stock-card line, or while the
// department has not yet taken it back on the stock card, from the credit-memo
// line sent to it; a take-back ends only the waiting line of its own slip, as one
// memo may return the item from several slips. One count for the return window,
// its post and the revoke.
std::vector<IssuedLine> StillIssued(db::Connection& connection, const QString& IDNum, bool medicines,
                                    const QString& item = {}, const QString& slip = {});

// The list of medicines and supplies issued to a patient (Crayle.clsIssuedMedicines).
class IssuedMedicines : public ConnectedComponent {
 public:
  virtual bool InitConnection(const QString& ConnectionString, db::Connection& connection) {
    return attach(ConnectionString, connection);
  }

  // True lists medicines, False supplies.
  bool DrugsORCSR = true;

  // Lets the user pick one of the stay's issued items; returns its code, ""
  // when nothing was picked. After a pick Chargeslip and IssuedQuantity
  // describe the picked issue; otherwise they are empty.
  QString ListIssuedbyDrugs(const QString& IDNum, const QString& title, QWidget* parent);
  // The same for the items issued on one charge slip.
  QString ShowList(const QString& IDNum, const QString& slip, QWidget* parent);

  QString Chargeslip;
  db::Money IssuedQuantity;

 private:
  QString pick(const QString& IDNum, const QString& slip, const QString& title, QWidget* parent);
};

}  // namespace components
