#pragma once
// What sets one request entry window apart from the others: its name and
// caption, its grid's columns and their editor rules, the department it
// requests from, and its save's and form's wording. The windows are these
// configurations of one entry window.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "RequestLine.h"
#include "ValidationLoop.h"

class QLineEdit;
class QWidget;
struct ChartPatient;
struct StationContext;

namespace pharmacy {

class LineSteps;

struct RequestRules {
  QString windowName;  // the registered name, e.g. "frmPHEntry"
  QString caption;
  RequestColumns columns;
  QString format;          // the grid's format string
  QList<int> widths;       // twips, by column
  QList<int> maxLengths;   // the editor's length limit by column, 0 = none
  QString revenue;         // "PH" or "CS"
  QString departmentName;  // in the cleared message: "Pharmacy"
  QString noLinesMessage;  // Save with an empty first line
  bool frequencyRequired = true;
  ValidationWording wording;  // the retry question when nobody signs
  QString failurePrefix;      // the save's error message, before the description
  ui::Icon failureIcon = ui::Icon::Information;
  QString failureTitle = QStringLiteral("Notification");
  QString formCaption;  // the request form's window caption
  QString note;         // the fixed note under the grid
  QString loadHint;     // the hint the window opens with
  // Hints by column role; the other columns leave the hint as it stands.
  QString codeHint;
  QString frequencyHint;
  QString quantityHint;
  QString remarksHint;
  QString statHint;
  // The columns the editor passes over from the start, and after the first lookup.
  QList<int> exemptAtLoad;
  QList<int> exemptAfterLookup;
  // Where the first lookup's exemption outlives the window (the same for every
  // opening until the program ends): set by that lookup. Null: each window
  // starts from exemptAtLoad.
  std::shared_ptr<bool> lookupSeen;
  // A line without an item opens only its code cell; false lets the box open
  // on every cell of such a line.
  bool cellsWaitForItem = true;
  // The titles of the Delete button's refusal and question.
  QString deleteRefusalTitle = QStringLiteral("Notification");
  QString deleteQuestionTitle = QStringLiteral("Confirmation");
  // F3 runs Delete, question first; false: F3 clears or removes the line at once.
  bool f3RunsDelete = true;
  // F3 on the first line empties its cells up to this column; -1: every column.
  int firstLineClearedTo = -1;
  // A failure while a key is handled: this text and the description; the
  // standard error message when empty.
  QString keyFailurePrefix;
  // What Enter does in the window's lines; the pick list is seeded from the box.
  std::function<std::unique_ptr<LineSteps>(StationContext&, const ChartPatient&, QLineEdit* box, QWidget* parent)>
      steps;
};

// The pharmacy request entry window.
RequestRules PharmacyRequestRules();
// The pharmacy window with a Dosage column the nurse writes beside the dosage code.
RequestRules PharmacyDosageRequestRules();
// The pharmacy window with a Route column the nurse writes beside the dosage code.
RequestRules PharmacyRouteRequestRules();
// The central-supply request entry window.
RequestRules SupplyRequestRules();

}  // namespace pharmacy
