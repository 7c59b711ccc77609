/*
 * Holds what a caller supplies for a report: parameter values for the main report and its
 * subreports, hospital texts and ready-made rows. With a definition loaded, values are converted
 * to their fields' declared types as they are set, and an unsuitable value or an unknown subreport
 * or query name raises ReportError at once. Without a definition nothing is checked or converted.
 * Subreport and query names match in any case, through upper-case keys.
 */
#include "reports/Report.h"

#include <QDate>
#include <QDateTime>

#include "db/DateText.h"
#include "reports/ReportError.h"

namespace reports {

namespace {

QString typeName(ParameterType type) {
  switch (type) {
    case ParameterType::Text: return "text";
    case ParameterType::Number: return "number";
    case ParameterType::Date: return "date";
    case ParameterType::DateTime: return "date-time";
    case ParameterType::Boolean: return "boolean";
  }
  return {};
}

[[noreturn]] void refuse(const QVariant& value, const ParameterField& field) {
  throw ReportError(QStringLiteral("The value \"%1\" is not a valid %2 for the parameter field %3.")
                        .arg(value.toString(), typeName(field.type), field.name));
}

// Only dates, date-times and text can become a date; a number gives nullopt, which the callers
// turn into a refusal.
std::optional<QDateTime> asDateTime(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QDate:
      return value.toDate().isValid() ? std::optional(db::wallClock(value.toDate())) : std::nullopt;
    case QMetaType::QDateTime: return value.toDateTime().isValid() ? std::optional(value.toDateTime()) : std::nullopt;
    case QMetaType::QString: return db::parseDateText(value.toString());
    default: return std::nullopt;
  }
}

}  // namespace

// A null QVariant as the result means "given, but no value". A string passes the first test even
// when null, so that a text field still gets text, if empty.
QVariant convertParameterValue(const QVariant& value, const ParameterField& field) {
  if (value.isNull() && value.typeId() != QMetaType::QString) return QVariant();
  // Blank text stands for no value in a number, date or flag field.
  if (field.type != ParameterType::Text && value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty())
    return QVariant();
  switch (field.type) {
    case ParameterType::Text:
      if (value.typeId() == QMetaType::QDate) return value.toDate().toString("MM/dd/yyyy");
      if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      return value.toString();
    case ParameterType::Number: {
      bool ok = false;
      const double n =
          value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
      if (!ok || value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) refuse(value, field);
      return n;
    }
    case ParameterType::Date: {
      const auto dt = asDateTime(value);
      if (!dt) refuse(value, field);
      return dt->date();
    }
    case ParameterType::DateTime: {
      const auto dt = asDateTime(value);
      if (!dt) refuse(value, field);
      return *dt;
    }
    case ParameterType::Boolean: {
      if (value.typeId() == QMetaType::Bool) return value.toBool();
      // Text must be one of the listed words, while a number is true unless zero: the number 2
      // gives true, the text "2" is refused.
      if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed().toLower();
        if (t == "true" || t == "1" || t == "yes" || t == "-1") return true;
        if (t == "false" || t == "0" || t == "no") return false;
        refuse(value, field);
      }
      bool ok = false;
      const double n = value.toDouble(&ok);
      if (!ok) refuse(value, field);
      return n != 0;
    }
  }
  return value;
}

// Values are matched to fields by position. With three fields and two values the third stays
// nullopt; values beyond the last field are kept in given_ alone. Conversion fills a local vector
// first, so a refused value leaves converted_ as it was.
void PartValues::assign(const ReportPart* part, const QVariantList& values) {
  given_ = values;
  if (!part) return;
  std::vector<std::optional<QVariant>> converted(static_cast<std::size_t>(part->parameters.size()));
  for (int k = 0; k < part->parameters.size() && k < values.size(); ++k)
    converted[static_cast<std::size_t>(k)] = convertParameterValue(values[k], part->parameters[k]);
  converted_ = std::move(converted);
}

// nullopt means no value was given at this position, unlike a null QVariant, which was given
// blank.
std::optional<QVariant> PartValues::value(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= converted_.size()) return std::nullopt;
  return converted_[static_cast<std::size_t>(index)];
}

Report::Report(QString path, std::shared_ptr<const ReportDefinition> definition)
    : path_(std::move(path)), definition_(std::move(definition)) {}

std::shared_ptr<Report> Report::open(const QString& path) {
  return std::shared_ptr<Report>(new Report(path, ReportDefinition::load(path)));
}

std::shared_ptr<Report> Report::recordOnly(const QString& path) {
  return std::shared_ptr<Report>(new Report(path, nullptr));
}

void Report::setHospitalTexts(const QString& name, const QString& address) {
  hospitalName_ = name;
  hospitalAddress_ = address;
}

void Report::setParameterValues(const QVariantList& values) {
  main_.assign(definition_ ? &definition_->main : nullptr, values);
}

void Report::setSubreportValues(const QString& name, const QVariantList& values) {
  const ReportPart* part = nullptr;
  if (definition_) {
    part = definition_->subreport(name);
    if (!part) throw ReportError("The report " + definition_->source + " has no subreport named " + name + ".");
  }
  // Converted before anything is stored, so a refused value leaves both members untouched. A
  // second call for the same name replaces the values, while subreportCalls_ keeps both calls in
  // order.
  PartValues v;
  v.assign(part, values);
  subreports_[name.toUpper()] = v;
  subreportCalls_.append({name, values});
}

void Report::giveRows(const QString& queryName, QueryRows rows) {
  if (definition_) {
    const ReportPart& main = definition_->main;
    // An empty name stands for the detail query and is known only if the main report has one.
    // Subreports' queries are not looked at.
    bool known = queryName.isEmpty() ? main.detailQuery.has_value() : false;
    for (const Query& q : main.lookups) known = known || q.name.compare(queryName, Qt::CaseInsensitive) == 0;
    if (!known) throw ReportError("The report " + definition_->source + " has no query named '" + queryName + "'.");
  }
  givenRows_[queryName.toUpper()] = std::move(rows);
}

// Null when no rows were given under this name. The pointer leads into givenRows_, so it must not
// be kept across a later giveRows().
const QueryRows* Report::givenRows(const QString& queryName) const {
  const auto it = givenRows_.constFind(queryName.toUpper());
  return it == givenRows_.constEnd() ? nullptr : &*it;
}

// A name never set gives an empty PartValues, not an error.
PartValues Report::subreportValues(const QString& name) const { return subreports_.value(name.toUpper()); }

}  // namespace reports
