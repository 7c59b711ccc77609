#pragma once
// The delivery room's packages as the picker and the package window share them:
// the package group, the unit price of a package line and the saving of a
// package's item list.
#include <QList>
#include <QString>
#include <optional>

struct UserSession;

namespace charges {

// The packages of the delivery room (the group the package procedures take).
constexpr int kDeliveryRoomPackages = 2;

// A package line's unit price: its amount over its quantity (leading numbers,
// so "1,500.00" reads as 1), as text with up to 15 significant digits and no
// trailing zeros (100 over 3 gives "33.3333333333333"). Nothing when the
// quantity is not above 0.
std::optional<QString> PackageUnitPrice(const QString& amount, const QString& quantity);

// One keyed item of a package.
struct PackageItemRow {
  QString department;
  QString itemCode;
  QString description;
  QString quantity;
  QString locationID;
  QString inventoryKind;
};

// Replaces the package's current items by these rows in one transaction: the
// stored items are marked 'I', then each row is recorded again. On a failure
// nothing changes and the failure reaches the caller.
void SavePackageItems(UserSession& session, const QString& packageID, const QString& packageDescription,
                      const QList<PackageItemRow>& rows);

}  // namespace charges
