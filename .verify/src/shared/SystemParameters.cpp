/*
 * Turns the parameter table of the header into searchable definitions and fills the values from
 * the active setup rows. LoadParameters finds a row's definition by setup name, and flag() and
 * text() find it by property name; the slot in the definition then picks the array element.
 */
#include "SystemParameters.h"

#include "UserSession.h"
#include "db/Connection.h"

#include <QHash>
#include <stdexcept>

// The rows are expanded once, on the first call. The vector never changes afterwards, so findBy
// may keep pointers to its elements.
const std::vector<SystemParameters::Definition>& SystemParameters::definitions() {
#define STATION_PARAMETER_FLAG(property, field, rule) \
  {#property, field, Rule::rule, QString(), static_cast<std::size_t>(FlagId::property)},
#define STATION_PARAMETER_TEXT(property, field, rule, textDefault) \
  {#property, field, Rule::rule, textDefault, static_cast<std::size_t>(TextId::property)},
  static const std::vector<Definition> table{STATION_SYSTEM_PARAMETERS(STATION_PARAMETER_FLAG, STATION_PARAMETER_TEXT)};
#undef STATION_PARAMETER_FLAG
#undef STATION_PARAMETER_TEXT
  return table;
}

namespace {

using Definition = SystemParameters::Definition;

// Looks up by setup name when byField is true, else by property name; both are case-sensitive.
// Gives nullptr for an unknown key.
const Definition* findBy(const QString& key, bool byField) {
  static const auto index = [] {
    std::pair<QHash<QString, const Definition*>, QHash<QString, const Definition*>> maps;
    for (const Definition& d : SystemParameters::definitions()) {
      maps.first.insert(d.property, &d);
      maps.second.insert(d.field, &d);
    }
    return maps;
  }();
  const auto& map = byField ? index.second : index.first;
  const auto it = map.constFind(key);
  return it == map.constEnd() ? nullptr : it.value();
}

const Definition& property(const QString& name, bool wantFlag) {
  const Definition* d = findBy(name, false);
  if (!d) throw std::invalid_argument("no system parameter named " + name.toStdString());
  // Flags and texts are numbered separately, so slot 0 is both ValidateIfORProcedure and
  // RevenueForRequestingDoctor. Without this check the wrong kind would read an unrelated value.
  if (d->isFlag() != wantFlag)
    throw std::invalid_argument("system parameter " + name.toStdString() + (wantFlag ? " is a text" : " is a flag"));
  return *d;
}

}  // namespace

bool SystemParameters::flag(const QString& name) const { return flags_[property(name, true).slot]; }

const QString& SystemParameters::text(const QString& name) const { return texts_[property(name, false).slot]; }

void SystemParameters::reset() {
  for (const Definition& d : definitions()) {
    if (d.isFlag())
      flags_[d.slot] = d.rule == Rule::OffByZero;
    else
      texts_[d.slot] = d.textDefault;
  }
}

void SystemParameters::LoadParameters(UserSession& session) {
  // Runs before the query, so a setup row removed since the last load loses its effect, and a
  // failed query leaves the defaults.
  reset();
  db::Recordset rows = session.connection().open("select * from STATION..tbNurseSetup where status = '1'");
  for (; !rows.eof(); rows.moveNext()) {
    // Setup names match exactly: "drshowcf4" or "DRShowCF4 " is no parameter.
    const Definition* d = findBy(rows.text("Field"), true);
    if (!d) continue;
    const QString value = rows.text("value");
    // A flag rule moves its flag one way only: with rows "1" and then "0" an OnByOne flag stays
    // True. For texts the last value that is not empty wins.
    switch (d->rule) {
      case Rule::OnByOne:
        if (value == "1") flags_[d->slot] = true;
        break;
      case Rule::OffByZero:
        if (value == "0") flags_[d->slot] = false;
        break;
      case Rule::AsStored:
        if (!value.isEmpty()) texts_[d->slot] = value;
        break;
      case Rule::UpperCase:
        if (!value.isEmpty()) texts_[d->slot] = value.toUpper();
        break;
    }
  }
}
