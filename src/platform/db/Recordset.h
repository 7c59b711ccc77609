#pragma once
#include "Money.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

// One field of the current row. Null stays distinct from empty text.
class Field {
 public:
  Field(const QString& name, const QVariant& value) : name_(name), value_(value) {}
  const QString& name() const { return name_; }
  const QVariant& value() const { return value_; }
  bool isNull() const { return value_.isNull(); }
  // Text form; Null reads as empty text.
  QString toString() const { return value_.isNull() ? QString() : value_.toString(); }
  double toDouble() const { return value_.toDouble(); }
  // An amount; Null reads as 0.
  Money toMoney() const { return Money::fromVariant(value_); }
  int toInt() const { return value_.toInt(); }
  // Zero (or Null, or empty) is False, anything else True.
  bool toBool() const;
  // A date-time (a date, or a text that reads as one, also does); Null gives an invalid date-time.
  QDateTime toDateTime() const;

 private:
  QString name_;
  QVariant value_;
};

// A client-side result: every row is fetched, so RecordCount, AbsolutePosition,
// EOF and BOF are always known. Field names match without regard to case.
class Recordset {
 public:
  Recordset() = default;
  Recordset(QStringList columns, std::vector<std::vector<QVariant>> rows);

  bool eof() const { return pos_ >= rows_.size(); }
  bool bof() const { return rows_.empty() || (pos_ == 0 && atBof_); }
  bool isEmpty() const { return rows_.empty(); }
  int recordCount() const { return static_cast<int>(rows_.size()); }
  // 1-based position of the current row; 0 when at EOF.
  int absolutePosition() const { return eof() ? 0 : static_cast<int>(pos_) + 1; }
  void moveFirst();
  void moveNext();
  void movePrevious();
  void moveLast();

  int fieldCount() const { return static_cast<int>(columns_.size()); }
  const QStringList& columnNames() const { return columns_; }
  bool hasField(const QString& name) const { return indexOf(name) >= 0; }
  // Fields of the current row; reading at EOF or an unknown name throws DbError.
  Field field(const QString& name) const;
  Field field(int index) const;
  QVariant value(const QString& name) const { return field(name).value(); }
  QString text(const QString& name) const { return field(name).toString(); }
  Money money(const QString& name) const { return field(name).toMoney(); }
  Field operator[](const QString& name) const { return field(name); }

  const std::vector<std::vector<QVariant>>& rows() const { return rows_; }

 private:
  int indexOf(const QString& name) const;
  const std::vector<QVariant>& currentRow() const;

  QStringList columns_;
  std::vector<std::vector<QVariant>> rows_;
  std::size_t pos_ = 0;
  bool atBof_ = false;
};

// The records with every date-time as lists show it (toListText in DateText.h),
// for a grid filled as the records come.
Recordset withListDates(const Recordset& records);

}  // namespace db
