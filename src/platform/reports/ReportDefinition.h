#pragma once
// A report file as read from disk: parameters, queries and layout. The format
// is described in README.md beside this file.
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace reports {

enum class ParameterType { Text, Number, Date, DateTime, Boolean };

struct ParameterField {
  QString name;
  ParameterType type = ParameterType::Text;
};

// One piece of a template: literal text or a {reference}.
struct TemplatePart {
  enum class Kind {
    Literal,    // text as written
    Field,      // {Field}: a column of the current detail row
    Parameter,  // {?Name}
    Lookup,     // {Query.Field}: first row of a named query
    Special,    // {#Name}: hospital texts, page numbers, print date, counts
    Sum,        // {#Sum:Field}
  };
  Kind kind = Kind::Literal;
  QString text;    // literal text, or the referenced name
  QString query;   // Lookup: the query's name
  QString format;  // optional display format
};

struct Template {
  QList<TemplatePart> parts;
  bool isEmpty() const { return parts.isEmpty(); }
};

// A condition from when=NAME: a parameter (?Name) or a row field, true when set
// and not zero, false, or empty; '!' in front negates it. when=#MorePages, in
// the page footer only, holds on every page but the last.
struct Condition {
  bool negate = false;
  bool parameter = false;
  bool morePages = false;
  QString name;
};

struct TextStyle {
  Qt::Alignment align = Qt::AlignLeft;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  double size = 0;  // points; 0 = the report's size
};

struct LineCell {
  TextStyle style;
  Template text;
};

// A line of a band: one or more cells sharing the width equally. A rule line
// draws a horizontal line instead of text.
struct BandLine {
  QList<LineCell> cells;
  bool rule = false;
  std::optional<Condition> when;
  int sourceLine = 0;
};

struct Column {
  QString heading;
  Template value;
  double width = 1;  // relative to the other columns
  TextStyle style;
  std::optional<Condition> when;
};

struct Group {
  QString by;  // the detail field whose change starts a new group
  QList<BandLine> header;
  QList<BandLine> footer;
};

// A line chart of the detail rows: y against x (a date or a number; the row's
// position when neither), one line per value of the series field.
struct Chart {
  QString x;
  QString y;
  QString series;       // empty: one line
  double height = 180;  // points
};

// A statement with its {?Name} references turned into bound '?' markers.
struct Query {
  QString name;                 // empty for the detail query
  QString sql;                  // T-SQL with '?' markers
  QList<int> parameterIndexes;  // the parameter field bound to each marker, in order
};

// The report itself or one of its subreports: what it asks for, what it reads
// and how its rows are laid out.
struct ReportPart {
  QString name;  // empty for the main report
  QList<ParameterField> parameters;
  std::optional<Query> detailQuery;  // none: no detail rows
  QList<Query> lookups;              // named queries, first row only
  QList<BandLine> title;
  QList<Column> columns;
  QList<BandLine> detail;
  QList<Group> groups;         // outermost first
  std::optional<Chart> chart;  // after the detail rows, before the footer
  QList<BandLine> footer;

  int parameterIndex(const QString& name) const;   // -1 when absent; ignores case
  const Query* lookup(const QString& name) const;  // ignores case
};

class ReportDefinition {
 public:
  // Reads a report file. A name that is not found as written is looked up
  // without regard to case in its folder, as the station's file names differ
  // in case from one caller to another. Throws ReportError.
  static std::shared_ptr<const ReportDefinition> load(const QString& path);
  // Reads report text; `source` names it in error messages. Throws ReportError.
  static std::shared_ptr<const ReportDefinition> parse(const QString& text, const QString& source);
  // The existing file for `path`, matched without regard to case; empty when none.
  static QString resolveFile(const QString& path);

  QString source;
  QPageSize pageSize = QPageSize(QPageSize::Letter);
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QString fontFamily = QStringLiteral("DejaVu Sans");
  double fontSize = 9;  // points
  double margin = 36;   // points, every side
  ReportPart main;
  QList<BandLine> pageHeader;
  QList<BandLine> pageFooter;
  QList<ReportPart> subreports;  // in file order

  const ReportPart* subreport(const QString& name) const;  // ignores case
};

}  // namespace reports
