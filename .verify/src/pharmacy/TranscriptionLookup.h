#pragma once
// What Enter does in a transcription line: the pharmacy only reads the note, so
// an item is taken as it is on file (by generic code first where the hospital
// lists drugs by generic name), with no stock, formulary or request check; the
// dosage gives the quantity; the amount follows a keyed quantity.
#include <functional>

#include "MedicineLookup.h"

class QWidget;
struct StationContext;

namespace pharmacy {

class TranscriptionLookup : public LineSteps {
 public:
  // The drug pick list for the typed letters: the picked code, "" for none.
  using Picker = std::function<QString(const QString& seed)>;

  TranscriptionLookup(StationContext& context, QWidget* parent, Picker pick);

  LineStep codeEntered(QString& text, RequestLine& line, const Duplicate& duplicate) override;
  // The dosage code, and its frequency as the quantity; the amount stays.
  LineStep frequencyEntered(const QString& text, RequestLine& line) override;
  // Any number above 0, or a fraction of whole numbers kept as typed; the
  // amount is the unit price times its value.
  LineStep quantityEntered(const QString& text, RequestLine& line) override;
  LineStep statEntered(const QString& text, RequestLine& line) override;

 private:
  // A plain box: no icon, the program's title.
  void tell(const QString& text) const;

  StationContext& context_;
  QWidget* parent_;
  Picker pick_;
};

}  // namespace pharmacy
