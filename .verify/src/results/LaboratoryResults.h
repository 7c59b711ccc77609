#pragma once
// The laboratory list: its layout and its rows' section colours.
#include "ResultGrid.h"

#include <QColor>
#include <optional>

namespace results {

// Request No., Result Date/Time, Exam. Code, Exam. Name, Section Name and
// Reference (the charge slip) in columns 1 to 6.
const ResultGridLayout& laboratoryGridLayout();

// Empties the list, then fills it with the records read, each row in its
// section's colour; a failing read leaves it empty.
void loadLaboratoryList(ui::FlexGrid& list, const ResultRead& read);

// The colour of a list row of the section, by its trimmed name compared exactly;
// none for a section outside the laboratory's colour table.
std::optional<QColor> laboratorySectionColour(const QString& section);

}  // namespace results
