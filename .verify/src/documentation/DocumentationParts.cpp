/*
 * Replaces apostrophes in a copy of the text, leaving the caller's as it was, and opens a report
 * before showing it.
 */
#include "DocumentationParts.h"

#include "ReportOpening.h"

namespace documentation {

QString SavedFreeText(const QString& text) {
  QString saved = text;
  return saved.replace('\'', '`');
}

void ShowChartReport(StationContext& context, const QString& fileName, const QVariantList& values,
                     const QString& caption) {
  OpenReport(context, ReportPath(fileName), values);
  ShowReport(context, caption);
}

}  // namespace documentation
