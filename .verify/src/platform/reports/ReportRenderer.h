#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>

namespace db {
class Connection;
}

namespace reports {

class Report;
class RenderedReport;

// Runs the report's queries (and its subreports') on `connection` with their
// current parameter values and lays out the pages. Throws ReportError for a
// report that cannot be drawn; a failing query passes its db::DbError on.
std::shared_ptr<const RenderedReport> renderReport(const Report& report, db::Connection& connection,
                                                   const QDateTime& printDate = QDateTime::currentDateTime());

// A value as a report prints it. Formats: a number pattern such as "#,##0.00"
// or "0"; otherwise a date pattern ("MM/dd/yyyy hh:mm AP") applied to dates
// and to text that reads as a date. Null prints as nothing.
QString formatValue(const QVariant& value, const QString& format);

}  // namespace reports
