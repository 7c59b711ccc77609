#pragma once
#include <QString>

namespace ui {

// The plain text of a value stored as rich text ("{\rtf..."): paragraphs as line
// breaks, the formatting, font and colour tables dropped, escaped characters
// decoded. Any other value comes back unchanged.
QString plainText(const QString& stored);

}  // namespace ui
