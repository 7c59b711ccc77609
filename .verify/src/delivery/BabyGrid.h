#pragma once
// The babies of a delivery record: the grid `mshflexEntry` edited in place with the
// shared entry-grid editor (`txtEntryBaby`), the sex and delivery-mode pick lists
// (`lstSex`, `lstDeliveryModes`) over their cells, the row checks before a save and
// the rows as the save stores them. A row is filled from its baby number, then its
// sex, then the rest.
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QLineEdit;
class QListWidget;
class QWidget;

namespace db {
class Connection;
}
namespace ui {
class EntryGridEditor;
class FlexGrid;
}  // namespace ui

class BabyGrid : public QObject {
  Q_OBJECT

 public:
  // Columns of the grid; column 0 is fixed and blank.
  enum Column {
    ColBabyNumber = 1,
    ColSex = 2,
    ColBabyOut = 3,
    ColPlacentOut = 5,
    ColWeight = 6,
    ColBPOfMother = 14,
    ColDeliveryMode = 15,
    ColRemarks = 16,
    ColCount = 17,
  };

  // The grid and its companions are made in `page`, beside each other.
  explicit BabyGrid(QWidget* page);
  ~BabyGrid() override;

  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntryBaby;
  QListWidget* lstSex;
  QListWidget* lstDeliveryModes;

  // The offered delivery modes, in the list's order, and the numbers of those no
  // longer offered, which a stored baby may still show.
  void LoadDeliveryModes(db::Connection& connection);
  // Empties the grid and lays it out for n babies: "Baby #1" to "Baby #n" in
  // column 1; one empty data row for n of 0 or less. The headings of the times
  // and measurements say in their tool tips that they are kept as typed.
  void SetupGrid(int babies);
  // A heading's tool tip for the typed column; empty for the others.
  static QString FreeTextTip(int col);
  // The babies stored under the delivery number; the set-up stays when none are.
  void LoadBabies(db::Connection& connection, qint32 deliveryNumber);
  // The first refusal among the rows ("Please provide baby name.", ...); none when
  // every row may be stored.
  std::optional<QString> RowRefusal() const;
  // Replaces the stored babies of the delivery number by the grid's rows that hold
  // something. Throws what the database throws.
  void SaveBabies(db::Connection& connection, const QString& idNum, const QString& refNum, qint32 deliveryNumber,
                  const QString& userId) const;
  // The mode's 1-based place in the delivery-mode list; 0 when it is none of them.
  int DeliveryModeNumber(const QString& description) const;
  // The stored number of a mode no longer offered; 0 for any other text. Only a
  // stored baby shows such a mode (the list offers none), so a save keeps it.
  int RetiredModeID(const QString& description) const;
  // Removes the current row (the only one is emptied instead).
  void DeleteRow();

  // The grid's header texts, column 0 first.
  static const QStringList& Headers();

 private:
  bool cellOpens(int row, int col) const;
  bool rowIsEmpty(int row) const;
  QString cell(int row, int col) const;

  std::unique_ptr<ui::EntryGridEditor> editor_;
  QMap<QString, int> retiredModes_;
};
