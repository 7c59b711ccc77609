#pragma once
#include <QString>
#include <QtGlobal>

class QTextCursor;
class QTextEdit;

// A fixed-width column of the clinical summary: the trimmed text followed by
// blanks up to Width characters. A text whose trimmed length reaches Width comes
// back unchanged (neither trimmed nor cut). Any Mode other than 1 gives "".
QString PadLeft(const QString& Text, int Width, int Mode);

// Writes one run of the clinical summary into the rich-text box: the current
// selection takes the font name, colour, size and bold, then is replaced by
// itself followed by Text (or Text followed by it when Prepend). With nothing
// selected this inserts Text at the caret and leaves the caret after it.
// Color is a 32-bit colour value with red in the low byte (0xFF0000 is blue).
void AppendClinicalText(QTextEdit& rtbClinical, const QString& Text, int FontSize, const QString& FontName,
                        quint32 Color, bool Bold, bool Prepend = false);
// The same run written at a cursor of the caller's, which a long document keeps
// for all its runs instead of moving the box's caret after each one.
void AppendClinicalText(QTextCursor& cursor, const QString& Text, int FontSize, const QString& FontName, quint32 Color,
                        bool Bold, bool Prepend = false);
