#pragma once
#include <QAnyStringView>
#include <QString>

namespace ui {

// The plain text of a value stored as rich text ("{\rtf..."): paragraphs as line
// breaks, the formatting, font and colour tables dropped, escaped characters
// decoded. Any other value comes back unchanged.
QString plainText(const QString& stored);

// False when plainText() surely gives the stored text back unchanged, told from
// its first characters without making a text of it.
bool mayBeRichText(QAnyStringView stored);

}  // namespace ui
