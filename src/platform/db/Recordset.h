#pragma once
#include "Money.h"

#include <QAnyStringView>
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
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
  QString toString() const;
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
// Values are kept compactly, a column at a time (texts as their bytes, numbers
// as numbers); the typed value of a field is made when it is read.
class Recordset {
 public:
  class Builder;

  Recordset() = default;
  Recordset(QStringList columns, std::vector<std::vector<QVariant>> rows);

  bool eof() const { return pos_ >= rowCount(); }
  bool bof() const { return rowCount() == 0 || (pos_ == 0 && atBof_); }
  bool isEmpty() const { return rowCount() == 0; }
  int recordCount() const { return static_cast<int>(rowCount()); }
  // 1-based position of the current row; 0 when at EOF.
  int absolutePosition() const { return eof() ? 0 : static_cast<int>(pos_) + 1; }
  void moveFirst();
  void moveNext();
  void movePrevious();
  void moveLast();

  int fieldCount() const { return static_cast<int>(columns_.size()); }
  const QStringList& columnNames() const { return columns_; }
  bool hasField(const QString& name) const { return indexOf(name) >= 0; }
  // The named field's index, for reading it by place (valueAt, textAt); -1 when none.
  int indexOf(const QString& name) const;
  // Fields of the current row; reading at EOF or an unknown name throws DbError.
  Field field(const QString& name) const;
  Field field(int index) const;
  QVariant value(const QString& name) const;
  QString text(const QString& name) const;
  Money money(const QString& name) const { return Money::fromVariant(value(name)); }
  Field operator[](const QString& name) const { return field(name); }

  // The value of field `col` in record `row` (both from 0), whatever the current
  // row; out of range throws DbError.
  QVariant valueAt(int row, int col) const;
  // Its text form, Null as empty text.
  QString textAt(int row, int col) const;
  // Its text form as a view: of the stored bytes when the engine gave the field
  // as text, else of the text made into `made` (a long list builds its lines
  // without a text per field). The view lasts as long as the recordset and `made`.
  QAnyStringView textViewAt(int row, int col, QString& made) const;
  // Its text as lists show it, toListText(valueAt(row, col)) (DateText.h); a
  // date column's stored text is formatted as it stands, with no date-time made.
  QString listTextAt(int row, int col) const;
  // The day of its date-time as Field::toDateTime() reads it, none for Null or a
  // text that is no date; a date column's stored text gives its day with no
  // date-time made (a long list placing its results by day).
  QDate dayAt(int row, int col) const;
  // The day and time of day of a date column's stored text as valueAt reads it
  // (a date alone at midnight), with no date-time made; none for any other field,
  // or a text not in the stored form or on a day the local clock changes.
  std::optional<std::pair<QDate, QTime>> storedDayAndTimeAt(int row, int col) const;
  // The list text of its date-time `minutes` later on the wall clock, the nights the
  // clocks change too; empty for Null or a text that is no date.
  QString listTextLaterAt(int row, int col, int minutes) const;
  // Whether its text form is exactly the ASCII text, read without making it
  // (a filter that tests a short code of every record).
  bool textAtIs(int row, int col, QLatin1StringView ascii) const;
  // Whether it holds the very value stored in field `otherCol` of record
  // `otherRow` of `other`, as stored (same form, same bytes or number), read
  // without making either; false says nothing of their values when the two are
  // stored in other forms (a pairing's quick check before a typed comparison).
  bool storedAlikeAt(int row, int col, const Recordset& other, int otherRow, int otherCol) const;

  // Every record's values, made on the call.
  std::vector<std::vector<QVariant>> rows() const;

  // Whether the other holds the same records: the same field names, and every
  // field stored alike (a text byte for byte, Null as Null). Records holding
  // made date-times or other made values are never taken as alike.
  bool sameRecords(const Recordset& other) const;
  // The records (from 0, in order) not stored alike (as sameRecords has it) in the
  // other's record of the same place; none when the field names or the record
  // counts differ.
  std::optional<std::vector<int>> changedRecords(const Recordset& other) const;

 private:
  class Column;
  std::size_t rowCount() const { return rows_; }
  void checkCurrent() const;
  // The named field's index, the current row checked.
  std::size_t currentIndex(const QString& name) const;
  const Column& column(int col) const;
  // The column of a record's field; out of range throws DbError.
  const Column& cell(int row, int col) const;
  friend Recordset withListDates(const Recordset& records);

  // The records with field `col` taken from the one field of `values`, which holds
  // as many records; no value is copied. Throws DbError when they do not match.
  Recordset withField(const Recordset& records, int col, const Recordset& values);

  // The same records under other field names, one for each field.
  Recordset renamed(const Recordset& records, QStringList names);
  friend Recordset withField(const Recordset& records, int col, const Recordset& values, int from);
  friend Recordset renamed(const Recordset& records, QStringList names);

  using Block = std::vector<Column>;

  QStringList columns_;
  // The blocks the columns lie in, shared between copies: one as read, and one
  // more for the columns a copy changed (each replaced whole). One count per
  // block, not per column: a wide record is copied and freed at the cost of a
  // narrow one.
  std::vector<std::shared_ptr<const Block>> blocks_;
  std::vector<const Column*> values_;
  std::size_t rows_ = 0;
  std::size_t pos_ = 0;
  bool atBof_ = false;
};

// Builds a recordset a field at a time, row after row, each field given in the
// form its engine read it.
class Recordset::Builder {
 public:
  explicit Builder(QStringList columns);
  ~Builder();
  // Room for `rows` rows, when the caller knows how many come: a long list then
  // grows no column as it is built.
  void reserve(std::size_t rows);
  // The rows whole so far.
  std::size_t rows() const { return rows_; }
  void addNull();
  void addInteger(qint64 value);
  void addDouble(double value);
  void addMoney(Money value);
  void addText(const char* utf8, int size);
  void addBytes(const char* bytes, int size);
  // A date column's stored text: a date-time (or a date) when read, the text
  // itself when it reads as none.
  void addStoredDate(const char* utf8, int size, bool dateOnly);
  // Any other value; a date-time, an amount, a number or Null goes into its compact form.
  void add(const QVariant& value);
  // A text the caller made, kept as it is: no value is wrapped around it.
  void addString(QString text);
  // A record's field as text, as addString(records.textAt(row, col)) adds it; a
  // field the engine gave as text is copied as stored, with no text made for it.
  void addTextOf(const Recordset& records, int row, int col);
  // A record's field as the other recordset holds it, Null as Null: no value is made.
  void addCopyOf(const Recordset& records, int row, int col);
  // As addString(records.listTextLaterAt(row, col, minutes)); a stored date's text
  // is written as stored text, with no string made.
  void addListTextLaterOf(const Recordset& records, int row, int col, int minutes);
  Recordset finish();

 private:
  Column& next();

  QStringList columns_;
  std::shared_ptr<Block> block_;
  std::size_t at_ = 0;    // the column the next field goes to
  std::size_t rows_ = 0;  // rows whole so far
};

// The records with every date-time as lists show it (toListText in DateText.h),
// for a grid filled as the records come.
Recordset withListDates(const Recordset& records);

// The records with field `col` taken from field `from` of `values`, which holds
// as many records; a `col` past the last field adds it after them, under its
// name there. No value is copied. Throws DbError when they do not match.
Recordset withField(const Recordset& records, int col, const Recordset& values, int from = 0);

// The same records under other field names, one for each field.
Recordset renamed(const Recordset& records, QStringList names);

}  // namespace db
