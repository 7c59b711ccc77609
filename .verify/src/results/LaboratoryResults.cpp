/*
 * Fills the laboratory grid and tints its rows by section. The shared loader lays the grid out and
 * writes the records, then each row's section name is looked up in a fixed colour table; a name
 * not found there leaves the row's colour alone.
 */
#include "LaboratoryResults.h"

#include "ui/FlexGrid.h"

#include <QScopeGuard>

namespace results {

namespace {
// Must stay the column that laboratoryGridLayout gives SectionName, or rows are coloured by some
// other text.
constexpr int kSectionColumn = 5;
}

const ResultGridLayout& laboratoryGridLayout() {
  static const ResultGridLayout layout{
      " |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               |<Section Name             "
      "|<Reference",
      {1000, 2000, 1000, 4000, 2000, 1000},
      ui::GridColumnMap::named({{"RequestNum", 1},
                                {"Resultdate", 2},
                                {"LabExamID", 3},
                                {"LabExam", 4},
                                {"SectionName", 5},
                                {"Reference", 6}})};
  return layout;
}

void loadLaboratoryList(ui::FlexGrid& list, const ResultRead& read) {
  list.setUpdatesEnabled(false);
  // Turns repainting on again however the function ends, also when a failing read throws out of
  // loadResultGrid.
  const auto redraw = qScopeGuard([&list] { list.setUpdatesEnabled(true); });
  loadResultGrid(list, laboratoryGridLayout(), read);
  // Starts below the header at row 0. Without records the blank row has no section name and so
  // gets no colour.
  for (int row = 1; row < list.rows(); ++row)
    if (const auto colour = laboratorySectionColour(list.textMatrix(row, kSectionColumn)))
      list.setRowBackColor(row, *colour);
}

std::optional<QColor> laboratorySectionColour(const QString& section) {
  struct SectionColour {
    const char* section;
    QColor colour;
  };
  static const SectionColour kColours[] = {
      {"BLOOD CHEMISTRY", QColor(255, 192, 192)}, {"HEMATOLOGY", QColor(255, 128, 128)},
      {"SEROLOGY", QColor(255, 128, 0)},          {"HISTOPATHOLOGY", QColor(255, 255, 128)},
      {"MICBIOLOGY", QColor(128, 255, 128)},      {"BLOOD BANK", QColor(128, 255, 255)},
      {"VIROLOGY", QColor(128, 128, 255)},        {"CLINICAL MICROSCOPY", QColor(255, 128, 255)}};
  // Only outer blanks are forgiven: " HEMATOLOGY " finds its colour, "Hematology" does not.
  const QString name = section.trimmed();
  for (const SectionColour& colour : kColours)
    if (name == QLatin1String(colour.section)) return colour.colour;
  return std::nullopt;
}

}  // namespace results
