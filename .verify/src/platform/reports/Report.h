#pragma once
// An opened report: its file, the hospital texts, the database logon and the
// current values of its parameter fields and of its subreports' fields.
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

#include "reports/ReportDefinition.h"

namespace reports {

// The logon every table of a report is given; the queries themselves run on
// the station's connection, so this is kept for what the caller asked.
struct Logon {
  QString server;
  QString database;
  QString user;
  QString password;
};

// Converts a value to a parameter's type as the engine accepts it; throws
// ReportError naming the parameter when it cannot. Null stays Null.
QVariant convertParameterValue(const QVariant& value, const ParameterField& field);

// The current values of one report part's parameter fields.
class PartValues {
 public:
  PartValues() = default;
  // Element k of `values` is the value of field k; fewer values leave the later
  // fields without a value, extra values are ignored.
  void assign(const ReportPart* part, const QVariantList& values);
  // No value when the caller gave none for that field.
  std::optional<QVariant> value(int index) const;
  const QVariantList& given() const { return given_; }

 private:
  QVariantList given_;
  std::vector<std::optional<QVariant>> converted_;
};

// Rows the caller gives a query of the report instead of letting it run.
struct QueryRows {
  QStringList columns;
  std::vector<std::vector<QVariant>> rows;
};

class Report {
 public:
  // Reads the report file (see ReportDefinition::load). Throws ReportError.
  static std::shared_ptr<Report> open(const QString& path);
  // A report that is only recorded, never read or drawn (the test seam).
  static std::shared_ptr<Report> recordOnly(const QString& path);

  const QString& path() const { return path_; }
  // Null for a recorded report.
  const ReportDefinition* definition() const { return definition_.get(); }

  void setHospitalTexts(const QString& name, const QString& address);
  const QString& hospitalName() const { return hospitalName_; }
  const QString& hospitalAddress() const { return hospitalAddress_; }

  void setLogon(const Logon& logon) { logon_ = logon; }
  const Logon& logon() const { return logon_; }

  // Positional values of the report's own parameter fields. Throws ReportError
  // for a value its field does not accept.
  void setParameterValues(const QVariantList& values);
  const PartValues& values() const { return main_; }

  // Values of the named subreport's fields, from element 0. Throws ReportError
  // when the report has no such subreport.
  void setSubreportValues(const QString& name, const QVariantList& values);
  // The values of a subreport; empty when none were given.
  PartValues subreportValues(const QString& name) const;
  // The main report's query of that name (empty: its detail query) reads
  // these rows instead of running its statement.
  void giveRows(const QString& queryName, QueryRows rows);
  // Null when the caller gave none.
  const QueryRows* givenRows(const QString& queryName) const;
  const QMap<QString, QueryRows>& allGivenRows() const { return givenRows_; }

  // Every subreport filled, in call order, with the values as given.
  const QList<QPair<QString, QVariantList>>& subreportCalls() const { return subreportCalls_; }

 private:
  Report(QString path, std::shared_ptr<const ReportDefinition> definition);

  QString path_;
  std::shared_ptr<const ReportDefinition> definition_;
  QString hospitalName_;
  QString hospitalAddress_;
  Logon logon_;
  PartValues main_;
  QMap<QString, PartValues> subreports_;  // by upper-case name
  QList<QPair<QString, QVariantList>> subreportCalls_;
  QMap<QString, QueryRows> givenRows_;  // by upper-case name
};

}  // namespace reports
