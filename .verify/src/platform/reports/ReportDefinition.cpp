/*
 * Turns the text of a report file into a ReportDefinition. Loading finds and decodes the file, and
 * a Parser then goes through it once: a bracketed header closes the section before it and opens
 * the next, and other lines go to the open section. Order matters, because parameters and named
 * queries must stand before the references that use them, and after a subreport's header the
 * sections belong to that subreport. Conditions are the exception and are checked at the end. The
 * first error ends the work with a ReportError.
 */
#include "reports/ReportDefinition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <algorithm>

#include "reports/ReportError.h"

namespace reports {

namespace {

// Names are matched without regard to case but stored as spelled here: {#pagenumber} becomes
// PageNumber.
const QStringList kSpecials{"HospitalName", "HospitalAddress", "PageNumber", "PageCount",
                            "PrintDate",    "RecordCount",     "Count"};

// Holds the state of one pass over one text. It writes into the caller's definition, which must
// outlive it, and is meant for a single run, as the sections seen are not reset at its start.
class Parser {
 public:
  Parser(QString source, ReportDefinition& def) : source_(std::move(source)), def_(def) {}

  void run(const QString& text) {
    // The pair is replaced first; otherwise a Windows line end would count as two lines and the
    // line numbers in messages would be wrong.
    const QStringList lines = QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    for (int i = 0; i < lines.size(); ++i) {
      lineNo_ = i + 1;
      const QString& raw = lines[i];
      const QString trimmed = raw.trimmed();
      // This comes before the query test, so a line starting with # is left out of SQL text too.
      if (trimmed.startsWith('#')) continue;
      static const QRegularExpression header(R"(^\[\s*([^\]]+?)\s*\]$)");
      // A line that is wholly in brackets is a header even inside a query, which is how a query
      // ends.
      if (const auto m = header.match(trimmed); m.hasMatch()) {
        finishSection();
        startSection(m.captured(1));
        continue;
      }
      if (section_ == Section::Query) {
        // Query lines are kept raw, with their indentation and blank lines; other sections get
        // trimmed lines and no empty ones.
        queryText_ += raw + '\n';
        continue;
      }
      if (trimmed.isEmpty()) continue;
      handleLine(trimmed);
    }
    lineNo_ = lines.size();
    // The last section has no header after it to close it.
    finishSection();
    validateConditions(def_.main);
    for (ReportPart& sub : def_.subreports) validateConditions(sub);
  }

 private:
  enum class Section {
    None,
    Report,
    Parameters,
    Query,
    Title,
    PageHeader,
    Columns,
    Detail,
    Group,
    Chart,
    Footer,
    PageFooter
  };

  // Reports the current lineNo_, so a caller that means an earlier line sets that first.
  [[noreturn]] void fail(const QString& what) const {
    throw ReportError(QStringLiteral("%1, line %2: %3").arg(source_).arg(lineNo_).arg(what));
  }

  // The part that sections now fill: the latest subreport once there is one. There is no way back
  // to the main report after that.
  ReportPart& part() { return def_.subreports.isEmpty() ? def_.main : def_.subreports.last(); }

  void startSection(const QString& title) {
    const QString lower = title.simplified().toLower();
    // Taken from the title and not from its lower-case copy, so that the name keeps its spelling:
    // "Query  LabTests" gives LabTests.
    const QString rest = title.simplified().section(' ', 1);
    if (lower.startsWith("subreport ")) {
      if (rest.isEmpty()) fail("a subreport needs a name");
      if (def_.subreport(rest)) fail("subreport " + rest + " appears twice");
      ReportPart sub;
      sub.name = rest;
      def_.subreports.append(sub);
      // A new part may have its own title, detail and so on, so the check for repeated sections
      // starts afresh.
      seen_.clear();
      section_ = Section::None;
      return;
    }
    if (lower.startsWith("query ")) {
      // Compares with the queries already closed; run() has finished the previous section by now,
      // so the one just before is among them.
      if (part().lookup(rest)) fail("query " + rest + " appears twice");
      section_ = Section::Query;
      queryName_ = rest;
      queryText_.clear();
      return;
    }
    static const QMap<QString, Section> names{{"report", Section::Report},
                                              {"parameters", Section::Parameters},
                                              {"query", Section::Query},
                                              {"title", Section::Title},
                                              {"page header", Section::PageHeader},
                                              {"columns", Section::Columns},
                                              {"detail", Section::Detail},
                                              {"group", Section::Group},
                                              {"chart", Section::Chart},
                                              {"footer", Section::Footer},
                                              {"page footer", Section::PageFooter}};
    if (!names.contains(lower)) fail("unknown section [" + title + "]");
    section_ = names.value(lower);
    const bool inSubreport = !def_.subreports.isEmpty();
    if (inSubreport &&
        (section_ == Section::Report || section_ == Section::PageHeader || section_ == Section::PageFooter))
      fail("[" + lower + "] belongs to the main report, before any subreport");
    // Groups may repeat, and each header appends one in file order. Any other section in this
    // table may come once per part.
    if (section_ != Section::Group) {
      if (seen_.contains(lower)) fail("section [" + lower + "] appears twice");
      seen_.insert(lower);
    }
    if (section_ == Section::Query) {
      queryName_.clear();
      queryText_.clear();
    }
    if (section_ == Section::Group) {
      part().groups.append(Group{});
      // Kept for finishSection, which notices a missing setting only after the whole section has
      // been read.
      groupLine_ = lineNo_;
    }
    if (section_ == Section::Chart) {
      part().chart = Chart{};
      groupLine_ = lineNo_;
    }
  }

  // Must run before startSection: a new subreport changes what part() returns, and the section's
  // query or group would then be looked for in the wrong part.
  void finishSection() {
    if (section_ == Section::Query) {
      if (queryText_.trimmed().isEmpty())
        fail((queryName_.isEmpty() ? QStringLiteral("[query]") : "[query " + queryName_ + "]") + " is empty");
      // The parameters a query names must be declared by now, so [parameters] has to stand before
      // it.
      Query q = compileQuery(queryName_, queryText_.trimmed());
      if (queryName_.isEmpty())
        part().detailQuery = q;
      else
        part().lookups.append(q);
    }
    if (section_ == Section::Group && part().groups.last().by.isEmpty()) {
      // Points the message at the section's header instead of the line where its end was noticed.
      lineNo_ = groupLine_;
      fail("a [group] needs by = <field>");
    }
    if (section_ == Section::Chart && (part().chart->x.isEmpty() || part().chart->y.isEmpty())) {
      lineNo_ = groupLine_;
      fail("a [chart] needs x = <field> and y = <field>");
    }
    section_ = Section::None;
  }

  // Sends a trimmed, non-empty line to the open section. Query lines do not come this way, because
  // run() gathers them itself.
  void handleLine(const QString& line) {
    switch (section_) {
      case Section::None: fail("text outside any section");
      case Section::Report: return reportSetting(line);
      case Section::Parameters: return parameterLine(line);
      case Section::Title: part().title.append(bandLine(line)); return;
      case Section::PageHeader: def_.pageHeader.append(bandLine(line)); return;
      case Section::PageFooter: def_.pageFooter.append(bandLine(line)); return;
      case Section::Detail: part().detail.append(bandLine(line)); return;
      case Section::Footer: part().footer.append(bandLine(line)); return;
      case Section::Columns: part().columns.append(column(line)); return;
      case Section::Group: return groupLine(line);
      case Section::Chart: return chartLine(line);
      case Section::Query: return;
    }
  }

  std::pair<QString, QString> keyValue(const QString& line) {
    // Splits at the first '=', so the value may contain more: "header = when=Total | Sum" gives
    // the key header and the value "when=Total | Sum". An empty value is left for the caller to
    // judge.
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0) fail("expected name = value");
    return {line.left(eq).trimmed(), line.mid(eq + 1).trimmed()};
  }

  void reportSetting(const QString& line) {
    const auto [key, value] = keyValue(line);
    const QString k = key.toLower();
    if (k == "paper") {
      // Groups 2 and 4 are just the fractions, so width and height are groups 1 and 3: "8.5 x 11"
      // gives 8.5 and 11.
      static const QRegularExpression inches(R"(^(\d+(\.\d+)?)\s*x\s*(\d+(\.\d+)?)$)");
      const QString v = value.toLower();
      if (v == "letter")
        def_.pageSize = QPageSize(QPageSize::Letter);
      else if (v == "a4")
        def_.pageSize = QPageSize(QPageSize::A4);
      else if (v == "legal")
        def_.pageSize = QPageSize(QPageSize::Legal);
      else if (const auto m = inches.match(v); m.hasMatch())
        def_.pageSize = QPageSize(QSizeF(m.captured(1).toDouble(), m.captured(3).toDouble()), QPageSize::Inch);
      else
        fail("unknown paper " + value + " (letter, a4, legal or <width>x<height> in inches)");
    } else if (k == "orientation") {
      if (value.compare("portrait", Qt::CaseInsensitive) == 0)
        def_.orientation = QPageLayout::Portrait;
      else if (value.compare("landscape", Qt::CaseInsensitive) == 0)
        def_.orientation = QPageLayout::Landscape;
      else
        fail("orientation is portrait or landscape");
    } else if (k == "font") {
      if (value.isEmpty()) fail("font needs a family name");
      def_.fontFamily = value;
    } else if (k == "size") {
      def_.fontSize = positiveNumber(value, "size");
    } else if (k == "margin") {
      def_.margin = positiveNumber(value, "margin");
    } else {
      fail("unknown report setting " + key);
    }
  }

  // Reads a number with a decimal point whatever the locale, and refuses zero, negative values and
  // text.
  double positiveNumber(const QString& value, const QString& what) {
    bool ok = false;
    const double n = value.toDouble(&ok);
    if (!ok || n <= 0) fail(what + " must be a positive number");
    return n;
  }

  void parameterLine(const QString& line) {
    const auto [name, type] = keyValue(line);
    static const QRegularExpression identifier(R"(^[A-Za-z_][A-Za-z0-9_]*$)");
    // A plain name cannot contain the signs that references give a meaning to, such as ':' and
    // '}'.
    if (!identifier.match(name).hasMatch()) fail("parameter name " + name + " is not a plain name");
    if (part().parameterIndex(name) >= 0) fail("parameter " + name + " appears twice");
    static const QMap<QString, ParameterType> types{
        {"text", ParameterType::Text}, {"string", ParameterType::Text},       {"number", ParameterType::Number},
        {"date", ParameterType::Date}, {"datetime", ParameterType::DateTime}, {"boolean", ParameterType::Boolean}};
    if (!types.contains(type.toLower())) fail("unknown parameter type " + type);
    // The order of declaration is the parameter's index, which compiled queries store; moving a
    // line in the file changes which positional value it gets.
    part().parameters.append(ParameterField{name, types.value(type.toLower())});
  }

  void groupLine(const QString& line) {
    const auto [key, value] = keyValue(line);
    // Settings go to the group that the latest header appended. A repeated header or footer adds a
    // line, while a repeated by replaces the field.
    Group& group = part().groups.last();
    const QString k = key.toLower();
    if (k == "by") {
      if (value.isEmpty()) fail("by needs a field name");
      group.by = value;
    } else if (k == "header") {
      group.header.append(bandLine(value));
    } else if (k == "footer") {
      group.footer.append(bandLine(value));
    } else {
      fail("unknown group setting " + key + " (by, header, footer)");
    }
  }

  void chartLine(const QString& line) {
    const auto [key, value] = keyValue(line);
    // Opening the section created the chart, so the optional has a value here.
    Chart& chart = *part().chart;
    const QString k = key.toLower();
    if (value.isEmpty()) fail(key + " needs a value");
    if (k == "x")
      chart.x = value;
    else if (k == "y")
      chart.y = value;
    else if (k == "series")
      chart.series = value;
    else if (k == "height")
      chart.height = positiveNumber(value, "height");
    else
      fail("unknown chart setting " + key + " (x, y, series, height)");
  }

  // Reads the style words in front of a cell's '|'.
  void styleWords(const QString& words, TextStyle& style, bool& rule, std::optional<Condition>& when) {
    // Words are split at blanks, so when= and size= take their value without one. A bare number is
    // a size: "9" means the same as "size=9", but "0" is an unknown style. Where words conflict,
    // the later one wins; what is not mentioned keeps the caller's value.
    for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
      const QString w = word.toLower();
      if (w == "left")
        style.align = Qt::AlignLeft;
      else if (w == "center" || w == "centre")
        style.align = Qt::AlignHCenter;
      else if (w == "right")
        style.align = Qt::AlignRight;
      else if (w == "bold")
        style.bold = true;
      else if (w == "italic")
        style.italic = true;
      else if (w == "underline")
        style.underline = true;
      else if (w == "rule")
        rule = true;
      else if (w.startsWith("when="))
        when = condition(word.mid(5));
      else if (w.startsWith("size="))
        style.size = positiveNumber(w.mid(5), "size");
      else if (bool ok = false; w.toDouble(&ok) > 0 && ok)
        style.size = w.toDouble();
      else
        fail("unknown style " + word);
    }
  }

  Condition condition(QString text) {
    Condition c;
    // The '!' must come before the '?': "!?Urgent" is the parameter Urgent, negated. In "?!Urgent"
    // the name would be "!Urgent", which no parameter can have.
    if (text.startsWith('!')) {
      c.negate = true;
      text.remove(0, 1);
    }
    if (text.startsWith('?')) {
      c.parameter = true;
      text.remove(0, 1);
    }
    if (text.isEmpty()) fail("when= needs a name");
    c.name = text;
    return c;
  }

  // Splits a line into cells at "||" and each cell at its first '|' into style words and text.
  // "bold | Total || right 10 | {Amount}" gives a bold cell with the text Total and a
  // right-aligned one of size 10 showing the field Amount.
  BandLine bandLine(const QString& line) {
    BandLine band;
    band.sourceLine = lineNo_;
    const QStringList cells = line.split("||");
    for (const QString& cellText : cells) {
      LineCell cell;
      QString text = cellText.trimmed();
      // Without a bar the whole cell is text. Text that contains a bar itself needs one in front:
      // "| a|b" has no style and reads "a|b".
      const qsizetype bar = text.indexOf('|');
      if (bar >= 0) {
        // Alignment and font belong to the cell, but rule and condition to the whole line, so one
        // cell's when= decides for all of them.
        styleWords(text.left(bar), cell.style, band.rule, band.when);
        text = text.mid(bar + 1).trimmed();
      }
      cell.text = parseTemplate(text);
      band.cells.append(cell);
    }
    return band;
  }

  Column column(const QString& line) {
    const QStringList parts = line.split('|');
    if (parts.size() < 2 || parts.size() > 4) fail("a column is: heading | field | width | options");
    Column c;
    c.heading = parts[0].trimmed();
    const QString field = parts[1].trimmed();
    if (field.isEmpty()) fail("a column needs a field");
    // A bare field may carry a format: "Amount:0.00" is read as "{Amount:0.00}". With a brace in
    // it, the text is taken as a template as it stands.
    c.value = field.contains('{') ? parseTemplate(field) : parseTemplate("{" + field + "}");
    // A blank width keeps the column's default, so options can be given without one.
    if (parts.size() > 2 && !parts[2].trimmed().isEmpty()) c.width = positiveNumber(parts[2].trimmed(), "width");
    if (parts.size() > 3) {
      bool rule = false;
      styleWords(parts[3], c.style, rule, c.when);
      if (rule) fail("a column cannot be a rule");
    }
    return c;
  }

  // Cuts text into literal parts and references. "Total: {Amount} {{x}}" becomes the literal
  // "Total: ", the field Amount and the literal " {x}". A single '}' outside a reference stays as
  // text, and empty text gives no parts.
  Template parseTemplate(const QString& text) {
    Template t;
    QString literal;
    auto flush = [&] {
      if (literal.isEmpty()) return;
      TemplatePart p;
      p.text = literal;
      t.parts.append(p);
      literal.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
        literal += '{';
        ++i;
      } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
        literal += '}';
        ++i;
      } else if (c == '{') {
        const qsizetype close = text.indexOf('}', i + 1);
        if (close < 0) fail("'{' without '}'");
        // The text gathered so far goes in before the reference, which keeps the parts in reading
        // order.
        flush();
        t.parts.append(reference(text.mid(i + 1, close - i - 1)));
        // The loop's own step then moves past the closing brace.
        i = close;
      } else {
        literal += c;
      }
    }
    flush();
    return t;
  }

  TemplatePart reference(const QString& inside) {
    TemplatePart p;
    QString name = inside;
    // Tested before the plain '#', which would otherwise take "#Sum:Amount" for a special field
    // named Sum.
    if (name.startsWith("#Sum:", Qt::CaseInsensitive)) {
      p.kind = TemplatePart::Kind::Sum;
      name = name.mid(5);
    } else if (name.startsWith('#')) {
      p.kind = TemplatePart::Kind::Special;
      name = name.mid(1);
    } else if (name.startsWith('?')) {
      p.kind = TemplatePart::Kind::Parameter;
      name = name.mid(1);
    } else {
      p.kind = TemplatePart::Kind::Field;
    }
    // The first colon ends the name, so a format may have colons of its own: {Admitted:hh:mm} has
    // the format "hh:mm". A sum's own colon is already gone here.
    const qsizetype colon = name.indexOf(':');
    if (colon >= 0) {
      p.format = name.mid(colon + 1);
      name = name.left(colon);
    }
    name = name.trimmed();
    if (name.isEmpty()) fail("empty reference {" + inside + "}");
    // The format has been cut off by now, so a dot in it does not make a lookup. {Lab.Result:0.0}
    // reads Result from the query Lab.
    if (p.kind == TemplatePart::Kind::Field && name.contains('.')) {
      p.kind = TemplatePart::Kind::Lookup;
      p.query = name.section('.', 0, 0);
      name = name.section('.', 1);
      // Searches the current part alone: a subreport cannot use the main report's named queries,
      // nor a query that comes later in the file.
      if (!part().lookup(p.query)) fail("no [query " + p.query + "] before {" + inside + "}");
    }
    if (p.kind == TemplatePart::Kind::Special) {
      const auto found = std::find_if(kSpecials.begin(), kSpecials.end(),
                                      [&](const QString& s) { return s.compare(name, Qt::CaseInsensitive) == 0; });
      if (found == kSpecials.end()) fail("unknown special field {#" + name + "}");
      name = *found;
    }
    if (p.kind == TemplatePart::Kind::Parameter && part().parameterIndex(name) < 0)
      fail("{?" + name + "} is not a parameter of this report");
    p.text = name;
    return p;
  }

  // {?Name} outside string literals becomes a bound marker.
  Query compileQuery(const QString& name, const QString& sql) {
    // Replaces each parameter with '?' and notes its index in the same order. With Id as the first
    // parameter, "a = {?Id} or b = {?Id}" becomes "a = ? or b = ?" with the indexes 0, 0, one for
    // each marker.
    Query q;
    q.name = name;
    bool inString = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
      const QChar c = sql[i];
      // A doubled quote inside a string flips this twice and so leaves it unchanged. A parameter
      // written between quotes stays plain text.
      if (c == '\'') inString = !inString;
      if (!inString && c == '{' && i + 1 < sql.size() && sql[i + 1] == '?') {
        const qsizetype close = sql.indexOf('}', i);
        if (close < 0) fail("'{?' without '}' in query");
        const QString param = sql.mid(i + 2, close - i - 2).trimmed();
        const int index = part().parameterIndex(param);
        if (index < 0) fail("{?" + param + "} in the query is not a parameter of this report");
        q.sql += '?';
        q.parameterIndexes.append(index);
        i = close;
        continue;
      }
      q.sql += c;
    }
    return q;
  }

  // Runs after the whole text is read, so a condition may name a parameter that is declared
  // further down. Field names in conditions are not checked.
  void validateConditions(const ReportPart& p) {
    auto check = [&](const std::optional<Condition>& c) {
      if (c && c->parameter && p.parameterIndex(c->name) < 0)
        throw ReportError(source_ + ": when=?" + c->name + " is not a parameter of " +
                          (p.name.isEmpty() ? QStringLiteral("the report") : p.name));
    };
    auto lines = [&](const QList<BandLine>& band) {
      for (const BandLine& l : band) check(l.when);
    };
    lines(p.title);
    lines(p.detail);
    lines(p.footer);
    for (const Group& g : p.groups) {
      lines(g.header);
      lines(g.footer);
    }
    for (const Column& c : p.columns) check(c.when);
    // The main report is the part without a name; page headers and footers are kept outside the
    // parts and are checked with its parameters.
    if (p.name.isEmpty()) {
      lines(def_.pageHeader);
      lines(def_.pageFooter);
    }
  }

  QString source_;
  ReportDefinition& def_;
  int lineNo_ = 0;
  // Line of the latest [group] or [chart] header; one field serves both, as only one section is
  // open at a time.
  int groupLine_ = 0;
  Section section_ = Section::None;
  // Lower-case titles of the sections already opened in the current part.
  QSet<QString> seen_;
  // Empty while the part's detail query is read, otherwise the name of a lookup query.
  QString queryName_;
  QString queryText_;
};

}  // namespace

// The position from 0, or -1 when there is none. Case is ignored, which is also why two parameters
// may not differ in case alone.
int ReportPart::parameterIndex(const QString& name) const {
  for (int i = 0; i < parameters.size(); ++i)
    if (parameters[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Points into the list, so the result must not be kept while queries are still being added.
const Query* ReportPart::lookup(const QString& name) const {
  for (const Query& q : lookups)
    if (q.name.compare(name, Qt::CaseInsensitive) == 0) return &q;
  return nullptr;
}

const ReportPart* ReportDefinition::subreport(const QString& name) const {
  for (const ReportPart& p : subreports)
    if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

// Tries the path as given, then looks in its folder for the same file name in another case. The
// folders themselves must match as the file system wants them; an empty text means not found.
QString ReportDefinition::resolveFile(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile()) return info.absoluteFilePath();
  const QDir dir = info.absoluteDir();
  if (!dir.exists()) return {};
  for (const QString& entry : dir.entryList(QDir::Files))
    if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0) return dir.absoluteFilePath(entry);
  return {};
}

std::shared_ptr<const ReportDefinition> ReportDefinition::load(const QString& path) {
  const QString file = resolveFile(path);
  if (file.isEmpty()) throw ReportError("The report file " + QDir::toNativeSeparators(path) + " was not found.");
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly))
    throw ReportError("The report file " + QDir::toNativeSeparators(file) + " cannot be read: " + f.errorString());
  // Messages name the file as it is spelled on the disk, without its folder.
  return parse(QString::fromUtf8(f.readAll()), QFileInfo(file).fileName());
}

// The definition is handed out as const once the parser has finished; when that throws, the caller
// gets no half-filled one.
std::shared_ptr<const ReportDefinition> ReportDefinition::parse(const QString& text, const QString& source) {
  auto def = std::make_shared<ReportDefinition>();
  def->source = source;
  Parser(source, *def).run(text);
  return def;
}

}  // namespace reports
