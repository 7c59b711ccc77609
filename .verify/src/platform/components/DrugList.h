#pragma once
#include "ConnectedComponent.h"

#include <QString>
#include <optional>

class QLineEdit;

namespace components {

// The drug and item pick lists (Tannor.clsListDrugs, and Welkit.clsListGeneric,
// the same list by generic name). The global DrugList is the generic one when
// the hospital setting Bygeneric is on; ItemPickList is always the plain one.
class DrugList : public ConnectedComponent {
 public:
  explicit DrugList(bool byGeneric = false) : byGeneric_(byGeneric) {}

  bool byGeneric() const { return byGeneric_; }

  virtual bool InitConnection(const QString& ConnectionString, db::Connection& connection) {
    return attach(ConnectionString, connection);
  }
  // True lists medicines, False supplies; unset until wiring sets it.
  std::optional<bool> DrugsORCSR;

  // Lets the user pick an item of the location, starting from the box's text;
  // returns its code, "" when nothing was picked. The second argument is kept
  // for the callers' sake and changes nothing. Throws when not connected.
  QString ShowList(QLineEdit* seed, bool unused, QString& location);

 private:
  bool byGeneric_;
};

}  // namespace components
