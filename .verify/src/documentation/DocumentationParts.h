#pragma once
// What the documentation tabs and dialogs share: free text as it is saved,
// and a report of the chart's stay opened in its own viewer.
#include <QString>
#include <QVariantList>

struct StationContext;

namespace documentation {

// A free text as the nursing records keep it: every apostrophe a backquote.
QString SavedFreeText(const QString& text);

// Opens the report file of the Reports folder with its values and shows it in
// a viewer titled caption. Failures reach the caller.
void ShowChartReport(StationContext& context, const QString& fileName, const QVariantList& values,
                     const QString& caption);

}  // namespace documentation
