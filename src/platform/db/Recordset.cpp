#include "Recordset.h"

#include "DbError.h"
#include "DateText.h"

namespace db {

bool Field::toBool() const {
  if (value_.isNull()) return false;
  if (value_.typeId() == QMetaType::QString) {
    const QString t = value_.toString().trimmed();
    if (t.isEmpty()) return false;
    if (t.compare("true", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("false", Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d != 0.0 : true;
  }
  return value_.toDouble() != 0.0;
}

QDateTime Field::toDateTime() const {
  if (value_.isNull()) return {};
  if (value_.typeId() == QMetaType::QDateTime) return value_.toDateTime();
  if (value_.typeId() == QMetaType::QDate) return value_.toDate().startOfDay();
  return parseDateText(value_.toString()).value_or(QDateTime());
}

Recordset::Recordset(QStringList columns, std::vector<std::vector<QVariant>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {}

void Recordset::moveFirst() {
  pos_ = 0;
  atBof_ = false;
}
void Recordset::moveNext() {
  if (pos_ < rows_.size()) ++pos_;
  atBof_ = false;
}
void Recordset::movePrevious() {
  if (pos_ == 0) {
    atBof_ = true;
    return;
  }
  --pos_;
}
void Recordset::moveLast() {
  pos_ = rows_.empty() ? 0 : rows_.size() - 1;
  atBof_ = false;
}

int Recordset::indexOf(const QString& name) const {
  // Lengths first: a wide row is searched by name for every field read.
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].size() == name.size() && columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

const std::vector<QVariant>& Recordset::currentRow() const {
  if (eof()) throw DbError("Either BOF or EOF is True, or the current record has been deleted.");
  return rows_[pos_];
}

Field Recordset::field(const QString& name) const {
  const int i = indexOf(name);
  if (i < 0) throw DbError(QString("Item cannot be found in the collection (field %1).").arg(name));
  return Field(columns_[i], currentRow()[static_cast<std::size_t>(i)]);
}

Field Recordset::field(int index) const {
  if (index < 0 || index >= columns_.size())
    throw DbError(QString("Item cannot be found in the collection (field %1).").arg(index));
  return Field(columns_[index], currentRow()[static_cast<std::size_t>(index)]);
}

Recordset withListDates(const Recordset& records) {
  std::vector<std::vector<QVariant>> rows = records.rows();
  for (std::vector<QVariant>& row : rows)
    for (QVariant& value : row)
      if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) value = toListText(value);
  return Recordset(records.columnNames(), std::move(rows));
}

}  // namespace db
