#pragma once
// The look-ups behind the team boxes of the record windows: Enter in a doctor box
// asks the doctor search (which may offer its list), Enter in a nurse box opens the
// staff picker with the typed text.
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
struct StationContext;

// A doctor found or picked: the code into the box, "LAST, FIRST" into the label;
// true. False leaves both as they are.
bool LookUpDoctor(StationContext& context, QLineEdit* box, QLabel* name);
// The staff picker's pick into the box and the label; a picker closed without a
// pick empties both.
void LookUpNurse(StationContext& context, QLineEdit* box, QLabel* name, QWidget* parent);
// "LAST, FIRST" of the employee a stored code names, "" for none; a code that
// more than one stored employee ID matches is refused in words naming them.
QString NurseName(StationContext& context, const QString& code);
// Whether the code search finds the text as it stands, without offering a list.
bool IsKnownCode(StationContext& context, const QString& text, int listingKind, const QString& section = QString());
