#pragma once
// What Enter does in a medicine request line, without the grid: the item
// lookup of the code column (by generic code, item code or the pick list) with
// its request checks in order, and the dosage, quantity and STAT steps. Each
// step works on a copy of the line and says how the window goes on; a refusal
// has been shown by then.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ChartPatient.h"
#include "RequestLine.h"
#include "db/Money.h"
#include "ui/MsgBox.h"

class QWidget;
struct UserSession;
struct StationContext;

namespace pharmacy {

enum class LineStep {
  Proceed,  // store the line, then on to the next cell
  Stop,     // store the line; the editor keeps its text and stays
  Drop,     // the line is refused: the window drops it
  Reenter,  // store the line; the editor reloads the cell
};

// What Enter does in the columns of one kind of request line.
class LineSteps {
 public:
  // True when another line of the window holds the code.
  using Duplicate = std::function<bool(const QString& code)>;

  virtual ~LineSteps() = default;
  // Enter in the code column. `text` is the editor's text; after an item
  // lookup it holds the item's code.
  virtual LineStep codeEntered(QString& text, RequestLine& line, const Duplicate& duplicate) = 0;
  virtual LineStep frequencyEntered(const QString& text, RequestLine& line) = 0;
  virtual LineStep quantityEntered(const QString& text, RequestLine& line) = 0;
  virtual LineStep statEntered(const QString& text, RequestLine& line) = 0;
};

// The steps the medicine and supply lines share: the item searched at the
// window's stock location, the quantity tested against the line's own item,
// the STAT flag.
class ItemSteps : public LineSteps {
 public:
  // The pick list, seeded with the typed text: the picked code, "" for none.
  using Picker = std::function<QString(const QString& seed)>;

  LineStep frequencyEntered(const QString& text, RequestLine& line) override;
  LineStep quantityEntered(const QString& text, RequestLine& line) override;
  LineStep statEntered(const QString& text, RequestLine& line) override;

 protected:
  // location: "20" the pharmacy, "21" central supply; statRefusal: the STAT
  // column's message for a text neither Y nor N.
  ItemSteps(StationContext& context, const ChartPatient& patient, QWidget* parent, Picker pick, QString location,
            QString statRefusal);

  bool searchItem(const QString& code);
  // True when the quantity is within the stock of the line's own item, or the
  // hospital does not test stock; else the refusal is shown.
  bool withinStock(const QString& quantity, const RequestLine& line);
  // The item's price for the patient: the company price on a company account
  // when there is one, else the selling price.
  QString priceOf(const QString& code) const;
  // The line's own item's stock and name, read afresh.
  struct Stock {
    double onHand = 0;
    QString name;
  };
  virtual Stock stockOf(const RequestLine& line);
  void notify(const QString& text, ui::Icon icon) const;

  StationContext& context_;
  ChartPatient patient_;
  QWidget* parent_;
  Picker pick_;
  QString location_;
  QString statRefusal_;
};

class MedicineLookup : public ItemSteps {
 public:
  // What the nurse writes beside the dosage code, in the windows that have such a column.
  enum class Written { Dosage, Route };

  // A line whose item changes takes the new item's recorded route when the
  // window's written column is the route; a written dosage is emptied.
  MedicineLookup(StationContext& context, const ChartPatient& patient, QWidget* parent, Picker pick,
                 Written written = Written::Dosage);

  LineStep codeEntered(QString& text, RequestLine& line, const Duplicate& duplicate) override;
  // The dosage code, and its frequency as the quantity.
  LineStep frequencyEntered(const QString& text, RequestLine& line) override;

 private:
  enum class Route { A, B, C, D, E, F };
  bool byGenericRoute(Route route) const { return route == Route::A || route == Route::D; }
  bool refusedByRequests(const QString& code);
  bool refusedUnadministered(const QString& code);
  void fileProcessedMedicines();
  bool formularyRefuses(const QString& code);
  void fill(Route route, const QString& code, RequestLine& line);
  void warnIfTagged(const QString& code);
  Stock stockOf(const RequestLine& line) override;

  Written written_;
};

// The central supply's lines: a supply by code or from the item pick list.
class SupplyLookup : public ItemSteps {
 public:
  SupplyLookup(StationContext& context, const ChartPatient& patient, QWidget* parent, Picker pick);

  LineStep codeEntered(QString& text, RequestLine& line, const Duplicate& duplicate) override;
};

// The component the context holds; a failure naming it when it was not created.
template <class Component>
Component& Available(const std::unique_ptr<Component>& held, const char* what) {
  if (!held) throw std::logic_error(std::string("The ") + what + " component is not available.");
  return *held;
}

// True when the quantity is a whole number above 0 that an amount can hold;
// else shows why not.
bool AcceptsQuantity(const QString& quantity, QWidget* parent);

// A quantity typed as a fraction of two whole numbers ("1/2", "3/4"): its
// numerator and denominator; nothing for any other text.
struct Fraction {
  db::Money numerator;
  db::Money denominator;
};
std::optional<Fraction> FractionOf(const QString& quantity);
// The quantity's value times the unit price's leading number, as the amount
// text: a fraction is worth its quotient (1/3 of 3.50 is 1.1667), any other
// quantity its leading number.
QString AmountOf(const QString& quantity, const QString& unitPrice);
// The line's amount: its quantity times its unit price; the unit price while no
// quantity is keyed.
QString LineAmount(const RequestLine& line);

// The route the inventory records for the item; "" when it has none or the item
// is not on file. A database failure reaches the caller.
QString Get_Route(UserSession& session, const QString& itemId);

}  // namespace pharmacy
