#include "EmbeddedDatabase.h"

#include "DateText.h"
#include "DbError.h"
#include "DiagnosticLog.h"
#include "ExactNumber.h"
#include "FolderLock.h"
#include "Money.h"
#include "PrivateFiles.h"
#include "SchemaUpgrade.h"
#include "SharedKeys.h"
#include "WriterQueue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QUrl>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <thread>

namespace db {

const QStringList& databaseNames() {
  static const QStringList names{"STATION",   "PATIENT_DATA", "BUILD_FILE", "INVENTORY", "BILLING",
                                 "RADIOLOGY", "LABORATORY",   "SCHEDULE",   "MEDICARE",  "PASSWORD"};
  return names;
}

namespace {

const char* kCatalogFile = "_catalog.sqlite";

QString fileOf(const QString& folder, const QString& database) { return folder + "/" + database + ".sqlite"; }

// Opens read-write, never creates: a file that went missing is an error, not
// a new empty database.
QString existingFileUri(const QString& path) {
  return "file:" + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/")) + "?mode=rw";
}

std::map<QString, NativeProcedure>& nativeProcedures() {
  static std::map<QString, NativeProcedure> procedures;
  return procedures;
}

QString procedureKey(const QString& database, const QString& name) { return (database + "." + name).toUpper(); }

// Procedure sources travel inside the program; their file names are matched
// without regard to case, like the server's object names.
const QHash<QString, QString>& procedureSources() {
  static const QHash<QString, QString> sources = [] {
    QHash<QString, QString> found;
    QDirIterator it(":/db/procedures", {"*.sql"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QFileInfo info(path);
      found.insert(procedureKey(info.dir().dirName(), info.completeBaseName()), path);
    }
    return found;
  }();
  return sources;
}

QString readResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// ---- collation and functions that make SQLite answer like the server

int rtrimmedLength(const char* s, int n) {
  while (n > 0 && s[n - 1] == ' ') --n;
  return n;
}

QString withoutAccents(const QString& text) {
  QString letters;
  for (const QChar c : text.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) letters += c;
  return letters;
}

// The server's collation gives NUL and the other control characters (U+0000 to
// U+001F and U+007F to U+009F, but Tab and the line breaks) no weight, nor the
// format characters that show nothing: the soft hyphen (U+00AD), the marks of
// a text's direction (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to
// U+2069), those that join or part letters unseen (U+180E, U+200B to U+200D,
// U+2060, U+FEFF), the invisible operators (U+2061 to U+2064) and the old
// shaping marks (U+206A to U+206F). A name or number another program stored
// with one is still found, matched and sorted by what a nurse can type of it.
constexpr bool isWeightless(char32_t c) {
  if (c < 0xA0) return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c >= 0x7F;
  return c == 0xAD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF;
}

// A closure, not a function's address: LIKE asks it of every letter of every
// row, and only a closure is inlined into the removal.
constexpr auto isWeightlessChar = [](QChar c) { return isWeightless(c.unicode()); };

// Text past ASCII, or with characters of no weight, as the server's collation
// weighs it: accented letters by their letter first (Ñ after N, before O), then
// by the accent.
int compareWeighed(QString a, QString b) {
  for (QString* text : {&a, &b}) {
    text->removeIf(isWeightlessChar);
    while (text->endsWith(u' ')) text->chop(1);
  }
  if (const int byLetter = withoutAccents(a).compare(withoutAccents(b), Qt::CaseInsensitive)) return byLetter;
  return a.compare(b, Qt::CaseInsensitive);
}

// Whether every byte is ASCII of some weight.
bool weighedAscii(const char* text, int bytes) {
  for (int i = 0; i < bytes; ++i)
    if (const auto c = static_cast<unsigned char>(text[i]); c >= 0x80 || isWeightless(c)) return false;
  return true;
}

// A byte as compareServerText weighs it on its fast road: an ASCII letter by its
// small letter, another ASCII character of weight by itself; -1 for a byte that
// sends the rest of the text to compareWeighed (past ASCII, or of no weight).
constexpr std::array<short, 256> asciiWeights() {
  std::array<short, 256> weights{};
  for (int c = 0; c < 256; ++c)
    weights[std::size_t(c)] = c >= 0x80 || isWeightless(char32_t(c)) ? -1 : c >= 'A' && c <= 'Z' ? c + 32 : c;
  return weights;
}

constexpr std::array<short, 256> kAsciiWeights = asciiWeights();

// The weights compareServerText gives, as a file's indexes were ordered by them.
// Raise it whenever any text weighs differently, so that old files are rebuilt.
constexpr int kCollationVersion = 1;

int compareServerText(void*, int n1, const void* p1, int n2, const void* p2) {
  const auto* a = static_cast<const char*>(p1);
  const auto* b = static_cast<const char*>(p2);
  // A sort or a seek over one stay's lines mostly meets the same text on both sides.
  if (n1 == n2 && std::memcmp(a, b, std::size_t(n1)) == 0) return 0;
  n1 = rtrimmedLength(a, n1);
  n2 = rtrimmedLength(b, n2);
  const int n = std::min(n1, n2);
  // Keys under one stay share their start byte for byte: skipped as equal, ASCII
  // only, so an accented letter is never entered half-way.
  int same = 0;
  while (same < n && a[same] == b[same] && static_cast<unsigned char>(a[same]) < 0x80) ++same;
  for (int i = same; i < n; ++i) {
    const int la = kAsciiWeights[static_cast<unsigned char>(a[i])];
    const int lb = kAsciiWeights[static_cast<unsigned char>(b[i])];
    if ((la | lb) < 0) return compareWeighed(QString::fromUtf8(a + i, n1 - i), QString::fromUtf8(b + i, n2 - i));
    if (la != lb) return la - lb;
  }
  // What the longer one goes on with may weigh nothing.
  if (n1 == n2 || weighedAscii(n1 > n2 ? a + n : b + n, std::abs(n1 - n2))) return n1 - n2;
  return compareWeighed(QString::fromUtf8(a + n, n1 - n), QString::fromUtf8(b + n, n2 - n));
}

QString textArg(sqlite3_value* v) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return t ? QString::fromUtf8(t, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  sqlite3_result_text(ctx, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

EmbeddedDriver* driverOf(sqlite3_context* ctx) { return static_cast<EmbeddedDriver*>(sqlite3_user_data(ctx)); }

void fnGetDate(sqlite3_context* ctx, int, sqlite3_value**) {
  const EmbeddedDriver* d = driverOf(ctx);
  resultText(ctx, toStoredText(d ? d->now() : QDateTime::currentDateTime()));
}

// The server's clock in UTC: what no clock change moves.
void fnGetUtcDate(sqlite3_context* ctx, int, sqlite3_value**) {
  const EmbeddedDriver* d = driverOf(ctx);
  resultText(ctx, toStoredText((d ? d->now() : QDateTime::currentDateTime()).toUTC()));
}

void fnHostName(sqlite3_context* ctx, int, sqlite3_value**) {
  const EmbeddedDriver* d = driverOf(ctx);
  resultText(ctx, d ? d->hostName() : QSysInfo::machineHostName());
}

// A procedure's own refusal: the statement fails with the given text, as the
// server's RAISERROR does.
void raiseError(sqlite3_context* ctx, const QString& text) {
  if (EmbeddedDriver* d = driverOf(ctx)) d->raised(text);
  const QByteArray message = text.toUtf8();
  sqlite3_result_error(ctx, message.constData(), int(message.size()));
}

void fnRaiseError(sqlite3_context* ctx, int, sqlite3_value** argv) { raiseError(ctx, textArg(argv[0])); }

// refuse_shared_key(sought, key) over the rows a save by one key matched:
// refused in words when they hold more than one stored key (twins an earlier
// folder kept), so the save writes neither of them; Null otherwise.
struct SharedKeyMatches {
  QString sought;
  QList<StoredKey> keys;
};

void fnSharedKeyStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto** state = static_cast<SharedKeyMatches**>(sqlite3_aggregate_context(ctx, sizeof(SharedKeyMatches*)));
  if (!state) {
    sqlite3_result_error_nomem(ctx);
    return;
  }
  if (!*state) *state = new SharedKeyMatches{spelledKey(textArg(argv[0])), {}};
  (*state)->keys.append({textArg(argv[1]), QString()});
}

void fnSharedKeyFinal(sqlite3_context* ctx) {
  auto** kept = static_cast<SharedKeyMatches**>(sqlite3_aggregate_context(ctx, 0));
  const std::unique_ptr<SharedKeyMatches> matched(kept ? *kept : nullptr);
  if (!matched) {
    sqlite3_result_null(ctx);
    return;
  }
  if (const std::optional<QString> refusal = storedKeysRefusal(matched->keys, matched->sought))
    raiseError(ctx, *refusal);
  else
    sqlite3_result_null(ctx);
}

std::optional<QDateTime> dateArg(sqlite3_value* v) {
  if (sqlite3_value_type(v) == SQLITE_NULL) return std::nullopt;
  return parseDateText(textArg(v));
}

void fnDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (auto dt = dateArg(argv[0]))
    resultText(ctx, toStoredText(*dt));
  else
    sqlite3_result_null(ctx);
}

int datePart(const QString& part, const QDateTime& dt) {
  const QString p = part.toLower();
  if (p == "dw" || p == "weekday" || p == "w") return dt.date().dayOfWeek() % 7 + 1;  // Sunday is 1
  if (p == "dd" || p == "d" || p == "day") return dt.date().day();
  if (p == "mm" || p == "m" || p == "month") return dt.date().month();
  if (p == "yy" || p == "yyyy" || p == "year") return dt.date().year();
  if (p == "hh" || p == "hour") return dt.time().hour();
  if (p == "mi" || p == "n" || p == "minute") return dt.time().minute();
  if (p == "ss" || p == "s" || p == "second") return dt.time().second();
  if (p == "dy" || p == "y" || p == "dayofyear") return dt.date().dayOfYear();
  throw DbError("'" + part + "' is not a recognized datepart option.");
}

void fnDatePart(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto dt = dateArg(argv[1]);
  if (!dt) {
    sqlite3_result_null(ctx);
    return;
  }
  try {
    sqlite3_result_int(ctx, datePart(textArg(argv[0]), *dt));
  } catch (const DbError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

template <const char* Part>
void fnPartOf(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto dt = dateArg(argv[0]);
  if (!dt) {
    sqlite3_result_null(ctx);
    return;
  }
  sqlite3_result_int(ctx, datePart(Part, *dt));
}
constexpr char kDay[] = "dd";
constexpr char kMonth[] = "mm";
constexpr char kYear[] = "yyyy";

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  QString t = textArg(argv[0]);
  while (t.endsWith(' ')) t.chop(1);
  sqlite3_result_int(ctx, static_cast<int>(t.size()));
}

QString styledDate(const QDateTime& dt, int style) {
  switch (style) {
    case 1: return dt.toString("MM/dd/yy");
    case 101: return dt.toString("MM/dd/yyyy");
    case 3: return dt.toString("dd/MM/yy");
    case 103: return dt.toString("dd/MM/yyyy");
    case 8:
    case 108: return dt.toString("HH:mm:ss");
    case 110: return dt.toString("MM-dd-yyyy");
    case 111: return dt.toString("yyyy/MM/dd");
    case 112: return dt.toString("yyyyMMdd");
    case 20:
    case 120: return dt.toString("yyyy-MM-dd HH:mm:ss");
    case 21:
    case 121: return dt.toString("yyyy-MM-dd HH:mm:ss.zzz");
    case 0:
    case 100: return toServerDefaultText(dt);
    default: throw DbError(QString("%1 is not a valid style number when converting to a character string.").arg(style));
  }
}

bool isNumberValue(sqlite3_value* v) {
  return sqlite3_value_type(v) == SQLITE_INTEGER || sqlite3_value_type(v) == SQLITE_FLOAT;
}

[[noreturn]] void refuseConversion(const QString& text, const QString& type) {
  throw DbError("Conversion failed when converting the varchar value '" + text + "' to data type " + type + ".");
}

// A value as a number, as the server converts text meeting a number: whole
// texts give int, others decimal, anything else is an error.
void resultNumber(sqlite3_context* ctx, sqlite3_value* v, const QString& type = "int") {
  if (sqlite3_value_type(v) == SQLITE_INTEGER) {
    sqlite3_result_int64(ctx, sqlite3_value_int64(v));
    return;
  }
  if (sqlite3_value_type(v) == SQLITE_FLOAT) {
    sqlite3_result_double(ctx, sqlite3_value_double(v));
    return;
  }
  const QString text = textArg(v).trimmed();
  bool ok = false;
  const qlonglong whole = text.isEmpty() ? 0 : text.toLongLong(&ok);
  if (ok || text.isEmpty()) {
    sqlite3_result_int64(ctx, whole);
    return;
  }
  const double number = text.toDouble(&ok);
  if (!ok || type == "int") refuseConversion(text, type);
  sqlite3_result_double(ctx, number);
}

QDateTime dateOfValue(sqlite3_value* v) {
  static const QDateTime base = wallClock(QDate(1900, 1, 1));
  // A number is days since 1900-01-01, as on the server.
  if (isNumberValue(v)) return base.addMSecs(static_cast<qint64>(std::llround(sqlite3_value_double(v) * 86400000.0)));
  const QString text = textArg(v);
  if (text.trimmed().isEmpty()) return base;
  auto dt = parseDateText(text);
  if (!dt) throw DbError("Conversion failed when converting date and/or time from character string.");
  return *dt;
}

// ---- money and decimal as the server computes them

using tsql::ExactNumber;
using tsql::ServerType;
using NumberKind = tsql::ServerType::Kind;

// What the translator writes before an exact operation's operands: the
// operator ('c' a conversion) and both operands' types (a conversion's from and
// to), '?' where only the value tells; "|t" hands the result on to another
// exact operation as its exact text. Parsed once per statement.
struct ExactSpec {
  QChar op;
  ServerType a;
  ServerType b;
  ServerType result;  // known when both operands' types are
  bool asText = false;
};

ExactSpec parseExactSpec(const QString& text) {
  const QStringList parts = text.split('|');
  if (parts.size() < 3 || parts[0].size() != 1) throw DbError("Invalid exact operation '" + text + "'.");
  ExactSpec spec{parts[0][0], ServerType::fromSpec(parts[1]), ServerType::fromSpec(parts[2]), {}, false};
  spec.asText = parts.size() > 3 && parts[3] == "t";
  if (spec.op != u'c' && spec.a.isNumber() && spec.b.isNumber())
    spec.result = tsql::arithmeticType(spec.op, spec.a, spec.b);
  return spec;
}

// SQLite forgets a statement's auxiliary data whenever the statement is reset,
// so a statement run once per row the station saves would parse its specs every
// time; the few texts the translator writes are kept for the thread instead.
const ExactSpec& knownExactSpec(sqlite3_value* v) {
  constexpr qsizetype kMostKept = 4096;
  thread_local QHash<QByteArray, ExactSpec> known;
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
  const QByteArray key = QByteArray::fromRawData(text, sqlite3_value_bytes(v));
  if (auto it = known.constFind(key); it != known.cend()) return *it;
  ExactSpec spec = parseExactSpec(textArg(v));
  if (known.size() >= kMostKept) known.clear();
  return *known.insert(QByteArray(key.constData(), key.size()), std::move(spec));
}

const ExactSpec& exactSpecOf(sqlite3_context* ctx, sqlite3_value* v, ExactSpec& parsed) {
  if (const auto* kept = static_cast<const ExactSpec*>(sqlite3_get_auxdata(ctx, 0))) return *kept;
  parsed = knownExactSpec(v);
  sqlite3_set_auxdata(ctx, 0, new ExactSpec(parsed), [](void* p) { delete static_cast<ExactSpec*>(p); });
  return parsed;
}

// The type of a value the statement could not type.
ServerType typeOfValue(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 n = sqlite3_value_int64(v);
      return {NumberKind::Integer, n >= INT32_MIN && n <= INT32_MAX ? 10 : 19, 0};
    }
    case SQLITE_FLOAT: return {NumberKind::Float, 0, 0};
    default: return {NumberKind::Text, 0, 0};
  }
}

// A text beside a number takes the number's type.
ServerType textBeside(const ServerType& number) {
  if (number.kind == NumberKind::Decimal)
    throw DbError(
        "The embedded database does not compute a decimal with a text: the server's decimal for it is not "
        "known. Convert the text first.");
  return number.kind == NumberKind::Integer ? ServerType{NumberKind::Integer, 10, 0} : number;
}

// A stored amount's double read at its type's scale directly, when it lies on
// that scale (as every amount the driver writes does); nothing otherwise.
std::optional<ExactNumber> onScale(double value, const ServerType& type) {
  static constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
  if (!type.isExact() || type.scale > 4 || !(std::abs(value) < 1e11)) return std::nullopt;
  const double units = value * kPowers[type.scale];
  const double whole = std::nearbyint(units);
  if (std::abs(units - whole) >= 1e-3) return std::nullopt;
  return ExactNumber(static_cast<qint64>(whole), type.scale);
}

// The value as an exact number of `type`: a double is the decimal of its type's
// scale, a large whole number of an exact type its count of ten-thousandths.
ExactNumber exactOf(sqlite3_value* v, const ServerType& type) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return type.isExact() ? tsql::fromStoredInteger(sqlite3_value_int64(v)) : ExactNumber(sqlite3_value_int64(v), 0);
    case SQLITE_FLOAT: {
      if (const std::optional<ExactNumber> n = onScale(sqlite3_value_double(v), type)) return *n;
      const ExactNumber n = ExactNumber::fromDouble(sqlite3_value_double(v));
      return type.isExact() && n.scale() > type.scale ? tsql::convert(n, {NumberKind::Float, 0, 0}, type) : n;
    }
    default: {
      // Most texts here are an exact operation's own digits: read as they lie.
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
      const QLatin1StringView bytes(text, sqlite3_value_bytes(v));
      if (type.kind != NumberKind::Integer && !bytes.trimmed().isEmpty())
        if (const std::optional<ExactNumber> n = ExactNumber::fromText(bytes))
          return tsql::convert(*n, {NumberKind::Text, 0, 0}, type);
      return tsql::numberOfText(textArg(v), type, tsql::Conversion::Expression);
    }
  }
}

double floatOf(sqlite3_value* v) {
  if (sqlite3_value_type(v) != SQLITE_TEXT) return sqlite3_value_double(v);
  const QString text = textArg(v).trimmed();
  bool ok = text.isEmpty();
  const double d = ok ? 0.0 : text.toDouble(&ok);
  if (!ok) throw DbError("Error converting data type varchar to float.");
  return d;
}

// The result of an exact operation or conversion whose type is `type`: money
// and decimal in their stored form.
void resultExact(sqlite3_context* ctx, const ExactNumber& n, const ServerType& type, bool asText) {
  const tsql::StoredForm form = type.isExact() ? tsql::storedForm(n) : tsql::StoredForm::Number;
  if (asText || form == tsql::StoredForm::Text) {
    char text[ExactNumber::kMaxTextLength];
    sqlite3_result_text(ctx, text, n.writeText(text), SQLITE_TRANSIENT);
  } else if (form == tsql::StoredForm::Units) {
    sqlite3_result_int64(ctx, tsql::storedUnits(n));
  } else if (n.scale() == 0 && n.units() >= INT64_MIN && n.units() <= INT64_MAX) {
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(n.units()));
  } else {
    sqlite3_result_double(ctx, n.toDouble());
  }
}

// CAST and CONVERT of a value of type `from` (Unknown: as the value is) to a number type.
void resultConverted(sqlite3_context* ctx, sqlite3_value* v, const ServerType& declared, const ServerType& to,
                     bool asText) {
  if (to.kind == NumberKind::Float) {
    sqlite3_result_double(ctx, floatOf(v));
    return;
  }
  const int stored = sqlite3_value_type(v);
  // A text is read as the server reads one, unless it is an exact operation's own.
  if (stored == SQLITE_TEXT && !declared.isExact()) {
    resultExact(ctx, tsql::numberOfText(textArg(v), to, tsql::Conversion::Expression), to, asText);
    return;
  }
  const ServerType from = declared.isNumber() ? declared : typeOfValue(v);
  const ExactNumber n = stored == SQLITE_FLOAT ? ExactNumber::fromDouble(sqlite3_value_double(v)) : exactOf(v, from);
  resultExact(ctx, tsql::convert(n, from, to), to, asText);
}

// tsql_exact('op|a|b', a, b) and tsql_exact('c|from|to', value): money and
// decimal as the server computes and converts them.
void fnExact(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  try {
    ExactSpec parsed;
    const ExactSpec& spec = exactSpecOf(ctx, argv[0], parsed);
    for (int i = 1; i < argc; ++i)
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
      }
    if (spec.op == u'c') {
      resultConverted(ctx, argv[1], spec.a, spec.b, spec.asText);
      return;
    }
    if (argc != 3) throw DbError("An exact operation takes two values.");
    ServerType ta = spec.a.isKnown() ? spec.a : typeOfValue(argv[1]);
    ServerType tb = spec.b.isKnown() ? spec.b : typeOfValue(argv[2]);
    if (ta.kind == NumberKind::Text) ta = textBeside(tb);
    if (tb.kind == NumberKind::Text) tb = textBeside(ta);
    if (ta.kind == NumberKind::Float || tb.kind == NumberKind::Float) {
      const double x = floatOf(argv[1]);
      const double y = floatOf(argv[2]);
      if ((spec.op == u'/' || spec.op == u'%') && y == 0) throw DbError("Divide by zero error encountered.");
      if (spec.op == u'%') throw DbError("The data types float and float are incompatible in the modulo operator.");
      sqlite3_result_double(ctx, spec.op == u'+' ? x + y : spec.op == u'-' ? x - y : spec.op == u'*' ? x * y : x / y);
      return;
    }
    const ServerType result = spec.result.isKnown() ? spec.result : tsql::arithmeticType(spec.op, ta, tb);
    resultExact(ctx, tsql::compute(spec.op, exactOf(argv[1], ta), exactOf(argv[2], tb), result), result, spec.asText);
  } catch (const DbError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

// tsql_sum('type', x): SUM of money or decimal of `type`, exact over every row
// (a double would drift over many of them) in the server's type of the sum:
// money for money, decimal(38,s) for decimal(p,s). Null when no row has a value.
struct ExactSum {
  ServerType type;
  ServerType total;
  __int128 units = 0;  // at the total's scale
  bool any = false;
  __int128 limit = 0;  // the largest magnitude added here; the rest is left to compute()
};

__int128 powerOfTen(int digits) {
  __int128 p = 1;
  for (int i = 0; i < digits; ++i) p *= 10;
  return p;
}

// SQLite's aggregate memory is not aligned for a 128-bit number: it keeps a pointer.
void fnSumStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto** state = static_cast<ExactSum**>(sqlite3_aggregate_context(ctx, sizeof(ExactSum*)));
  if (!state) {
    sqlite3_result_error_nomem(ctx);
    return;
  }
  try {
    if (!*state) {
      const ServerType type = ServerType::fromSpec(textArg(argv[0]));
      const ServerType total =
          type.kind == NumberKind::Money ? type : ServerType{NumberKind::Decimal, tsql::kMaxPrecision, type.scale};
      const __int128 limit = type.kind != NumberKind::Money ? powerOfTen(tsql::kMaxPrecision) - 1
                             : type.precision == 10         ? std::numeric_limits<qint32>::max()
                                                            : std::numeric_limits<qint64>::max();
      *state = new ExactSum{type, total, 0, false, limit};
    }
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) return;
    ExactSum& sum = **state;
    const ExactNumber value = exactOf(argv[1], sum.type);
    const __int128 units =
        value.scale() <= sum.total.scale ? value.units() * powerOfTen(sum.total.scale - value.scale()) : 0;
    if (value.scale() > sum.total.scale || sum.units + units > sum.limit || sum.units + units < -sum.limit)
      sum.units = tsql::compute(u'+', ExactNumber(sum.units, sum.total.scale), value, sum.total).units();
    else
      sum.units += units;
    sum.any = true;
  } catch (const DbError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

void fnSumFinal(sqlite3_context* ctx) {
  auto** kept = static_cast<ExactSum**>(sqlite3_aggregate_context(ctx, 0));
  const std::unique_ptr<ExactSum> state(kept ? *kept : nullptr);
  if (!state || !state->any) {
    sqlite3_result_null(ctx);
    return;
  }
  resultExact(ctx, ExactNumber(state->units, state->total.scale), state->total, false);
}

// CONVERT(type, value[, style]) for the types the station converts to.
void fnConvert(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  try {
    const QString type = textArg(argv[0]).toLower().remove(' ');
    sqlite3_value* v = argv[1];
    if (sqlite3_value_type(v) == SQLITE_NULL) {
      sqlite3_result_null(ctx);
      return;
    }
    static const QRegularExpression charType(R"(^n?(var)?char(\((\d+|max)\))?$)");
    if (auto m = charType.match(type); m.hasMatch()) {
      QString text = textArg(v);
      if (argc > 2 && !isNumberValue(v)) {
        if (auto dt = parseDateText(text)) text = styledDate(*dt, sqlite3_value_int(argv[2]));
      }
      const QString length = m.captured(3);
      const int n = length.isEmpty() ? 30 : (length == "max" ? -1 : length.toInt());
      resultText(ctx, n < 0 ? text : text.left(n));
      return;
    }
    if (type.startsWith("datetime") || type == "date" || type == "smalldatetime") {
      QDateTime dt = dateOfValue(v);
      if (type == "date") dt.setTime(QTime(0, 0));
      resultText(ctx, toStoredText(dt));
      return;
    }
    const std::optional<tsql::ServerType> target = tsql::ServerType::fromName(type);
    if (!target || !target->isNumber()) throw DbError("Type " + type + " is not a defined system type.");
    resultConverted(ctx, v, {}, *target, false);
  } catch (const DbError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

// '+' whose operands' types only the values tell: Null gives Null, two texts
// join, a text beside a number is converted to a number.
void fnAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_value* a = argv[0];
  sqlite3_value* b = argv[1];
  if (sqlite3_value_type(a) == SQLITE_NULL || sqlite3_value_type(b) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  if (!isNumberValue(a) && !isNumberValue(b)) {
    resultText(ctx, textArg(a) + textArg(b));
    return;
  }
  try {
    auto number = [](sqlite3_value* v) -> QVariant {
      if (sqlite3_value_type(v) == SQLITE_INTEGER) return QVariant(static_cast<qlonglong>(sqlite3_value_int64(v)));
      if (sqlite3_value_type(v) == SQLITE_FLOAT) return QVariant(sqlite3_value_double(v));
      const QString text = textArg(v).trimmed();
      bool ok = false;
      const qlonglong whole = text.isEmpty() ? 0 : text.toLongLong(&ok);
      if (!ok && !text.isEmpty()) refuseConversion(text, "int");
      return QVariant(whole);
    };
    const QVariant x = number(a);
    const QVariant y = number(b);
    if (x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong)
      sqlite3_result_int64(ctx, x.toLongLong() + y.toLongLong());
    else
      sqlite3_result_double(ctx, x.toDouble() + y.toDouble());
  } catch (const DbError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

void fnNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  try {
    resultNumber(ctx, argv[0]);
  } catch (const DbError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

// datetime + number: the number is days, a fraction a part of a day.
void fnDateAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  try {
    const QDateTime dt = dateOfValue(argv[0]);
    const double days = sqlite3_value_double(argv[1]);
    resultText(ctx, toStoredText(dt.addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)))));
  } catch (const DbError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

// DATEADD(part, n, date): n is cut to a whole number; a month past the end of a
// shorter month lands on its last day, as on the server.
void fnDateAddPart(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[1]) == SQLITE_NULL || sqlite3_value_type(argv[2]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  try {
    const QDateTime dt = dateOfValue(argv[2]);
    const auto n = static_cast<qint64>(std::trunc(sqlite3_value_double(argv[1])));
    const QString part = textArg(argv[0]).toLower();
    QDateTime result;
    if (part == "year" || part == "yy" || part == "yyyy")
      result = dt.addYears(static_cast<int>(n));
    else if (part == "quarter" || part == "qq" || part == "q")
      result = dt.addMonths(static_cast<int>(n * 3));
    else if (part == "month" || part == "mm" || part == "m")
      result = dt.addMonths(static_cast<int>(n));
    else if (part == "day" || part == "dd" || part == "d" || part == "dayofyear" || part == "dy" || part == "y" ||
             part == "weekday" || part == "dw" || part == "w")
      result = dt.addDays(n);
    else if (part == "week" || part == "wk" || part == "ww")
      result = dt.addDays(n * 7);
    else if (part == "hour" || part == "hh")
      result = dt.addSecs(n * 3600);
    else if (part == "minute" || part == "mi" || part == "n")
      result = dt.addSecs(n * 60);
    else if (part == "second" || part == "ss" || part == "s")
      result = dt.addSecs(n);
    else if (part == "millisecond" || part == "ms")
      result = dt.addMSecs(n);
    else
      throw DbError("'" + part + "' is not a recognized dateadd option.");
    resultText(ctx, toStoredText(result));
  } catch (const DbError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

// DATEDIFF(part, start, end): the part's boundaries crossed from start to end, as
// the server counts them (DATEDIFF(year, '12/31/2025', '01/01/2026') is 1).
void fnDateDiff(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[1]) == SQLITE_NULL || sqlite3_value_type(argv[2]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  try {
    const QDateTime from = dateOfValue(argv[1]);
    const QDateTime to = dateOfValue(argv[2]);
    const QString part = textArg(argv[0]).toLower();
    const qint64 years = to.date().year() - from.date().year();
    const auto seconds = [](const QDateTime& dt) {
      return dt.date().toJulianDay() * 86400 + dt.time().msecsSinceStartOfDay() / 1000;
    };
    const auto boundaries = [&](qint64 unit) {
      return qint64(std::floor(double(seconds(to)) / double(unit))) -
             qint64(std::floor(double(seconds(from)) / double(unit)));
    };
    qint64 n = 0;
    if (part == "year" || part == "yy" || part == "yyyy")
      n = years;
    else if (part == "quarter" || part == "qq" || part == "q")
      n = years * 4 + (to.date().month() - 1) / 3 - (from.date().month() - 1) / 3;
    else if (part == "month" || part == "mm" || part == "m")
      n = years * 12 + to.date().month() - from.date().month();
    else if (part == "day" || part == "dd" || part == "d" || part == "dayofyear" || part == "dy" || part == "y")
      n = from.date().daysTo(to.date());
    else if (part == "hour" || part == "hh")
      n = boundaries(3600);
    else if (part == "minute" || part == "mi" || part == "n")
      n = boundaries(60);
    else if (part == "second" || part == "ss" || part == "s")
      n = boundaries(1);
    else
      throw DbError("'" + part + "' is not a recognized datediff option.");
    sqlite3_result_int64(ctx, n);
  } catch (const DbError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

void fnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  resultText(ctx, textArg(argv[0]).toUpper());
}

void fnLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  resultText(ctx, textArg(argv[0]).toLower());
}

// A text as the collation's earlier weights told it from another: trailing
// blanks aside, each letter by its folded case (the micro sign as the Greek
// letter, a final sigma as any), every character of no weight now counted.
void fnEarlierWeighed(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  QString text = textArg(argv[0]);
  while (text.endsWith(u' ')) text.chop(1);
  resultText(ctx, text.toCaseFolded());
}

// One letter in any case. A LIKE compares every character of every row it
// reads: two ASCII characters are compared without Qt's case table.
bool sameLetter(QChar a, QChar b) {
  if (a == b) return true;
  if ((a.unicode() | b.unicode()) >= 0x80) return a.toCaseFolded() == b.toCaseFolded();
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
  return lower(a.unicode()) == lower(b.unicode());
}

// T-SQL LIKE under the server's collation: any case of any letter, % and _,
// [abc], [a-c], [^a-c], an escape character; trailing blanks of the value ignored.
bool likeMatches(const QString& p, int pi, const QString& v, int vi, QChar escape) {
  while (pi < p.size()) {
    const QChar c = p[pi];
    if (!escape.isNull() && c == escape) {
      if (pi + 1 >= p.size() || vi >= v.size() || !sameLetter(p[pi + 1], v[vi])) return false;
      pi += 2;
      ++vi;
      continue;
    }
    if (c == '%') {
      while (pi < p.size() && p[pi] == '%') ++pi;
      if (pi == p.size()) return true;
      for (int k = vi; k <= v.size(); ++k)
        if (likeMatches(p, pi, v, k, escape)) return true;
      return false;
    }
    if (vi >= v.size()) return false;
    if (c == '_') {
      ++pi;
      ++vi;
      continue;
    }
    if (c == '[') {
      const int close = static_cast<int>(p.indexOf(']', pi + 2));
      if (close > pi) {
        int k = pi + 1;
        const bool negate = p[k] == '^' && close > k + 1;
        if (negate) ++k;
        const QChar ch = v[vi].toCaseFolded();
        bool found = false;
        for (; k < close; ++k) {
          if (k + 2 < close && p[k + 1] == '-') {
            found = found || (ch >= p[k].toCaseFolded() && ch <= p[k + 2].toCaseFolded());
            k += 2;
          } else {
            found = found || ch == p[k].toCaseFolded();
          }
        }
        if (found == negate) return false;
        pi = close + 1;
        ++vi;
        continue;
      }
    }
    if (!sameLetter(c, v[vi])) return false;
    ++pi;
    ++vi;
  }
  return vi == v.size();
}

QString weighedText(sqlite3_value* v) {
  QString text = textArg(v);
  text.removeIf(isWeightlessChar);
  return text;
}

using AsciiText = QVarLengthArray<char, 64>;

// The first `limit` characters of a UTF-8 text that carry weight, appended to
// `out`; false where a character past ASCII comes among them.
bool weighedAsciiStart(const char* text, int bytes, qsizetype limit, AsciiText& out) {
  for (int i = 0; i < bytes && out.size() < limit; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) return false;
    if (!isWeightless(c)) out.append(char(c));
  }
  return true;
}

template <typename Utf8>
bool sameServerText(const Utf8& a, const Utf8& b) {
  return compareServerText(nullptr, int(a.size()), a.constData(), int(b.size()), b.constData()) == 0;
}

// starts_with_text(value, start): the value begins with start as the server's
// LIKE start + '%' finds it, its wildcards aside: any case, control characters
// passed over. Null with either Null. It runs on every row a search reads: an
// ASCII start of an ASCII name is compared on SQLite's bytes, nothing converted.
void fnStartsWithText(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const auto* value = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int valueBytes = value ? sqlite3_value_bytes(argv[0]) : 0;
  const auto* start = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
  const int startBytes = start ? sqlite3_value_bytes(argv[1]) : 0;
  AsciiText wanted;
  AsciiText begin;
  // A start longer than the name never finds it, the name's trailing blanks not
  // counted, as LIKE 'REY %' finds neither 'REY' nor 'REY   ', though the
  // server's = pads the shorter text with blanks.
  if (weighedAsciiStart(start, startBytes, startBytes, wanted) && (wanted.isEmpty() || wanted.back() != ' ') &&
      weighedAsciiStart(value, valueBytes, wanted.size(), begin)) {
    sqlite3_result_int(ctx, begin.size() == wanted.size() && sameServerText(begin, wanted));
    return;
  }
  const QString weighedStart = weighedText(argv[1]);
  QString weighedValue = weighedText(argv[0]);
  while (weighedValue.endsWith(' ')) weighedValue.chop(1);
  sqlite3_result_int(ctx, weighedValue.size() >= weighedStart.size() &&
                              sameServerText(weighedValue.left(weighedStart.size()).toUtf8(), weighedStart.toUtf8()));
}

void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
      (argc > 2 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString pattern = weighedText(argv[0]);
  QString value = weighedText(argv[1]);
  QChar escape;
  if (argc > 2) {
    const QString e = textArg(argv[2]);
    if (e.size() != 1) {
      sqlite3_result_error(ctx, "The escape character of LIKE must be one character.", -1);
      return;
    }
    escape = e[0];
  }
  while (value.endsWith(' ') && !pattern.endsWith(' ')) value.chop(1);
  sqlite3_result_int(ctx, likeMatches(pattern, 0, value, 0, escape) ? 1 : 0);
}

// SQLite's Bloom filters (SQLITE_BloomFilter, SQLITE_BloomPulldown) weigh a
// text by its length, where the collation makes "DR78  " and "DR78" one: a join
// through an index SQLite builds for it would miss such rows.
constexpr int kLengthWeighingFilters = 0x00080000 | 0x00100000;

void registerServerBehaviour(sqlite3* db, EmbeddedDriver* driver) {
  sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, compareServerText);
  sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, db, kLengthWeighingFilters);
  struct Fn {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
  };
  const Fn functions[] = {
      {"getdate", 0, fnGetDate, false},
      {"getutcdate", 0, fnGetUtcDate, false},
      {"host_name", 0, fnHostName, false},
      {"raiserror", 1, fnRaiseError, false},
      {"tsql_date", 1, fnDate, true},
      {"datepart", 2, fnDatePart, true},
      {"day", 1, fnPartOf<kDay>, true},
      {"month", 1, fnPartOf<kMonth>, true},
      {"year", 1, fnPartOf<kYear>, true},
      {"len", 1, fnLen, true},
      {"tsql_convert", 2, fnConvert, true},
      {"tsql_convert", 3, fnConvert, true},
      {"tsql_exact", 2, fnExact, true},
      {"tsql_exact", 3, fnExact, true},
      {"tsql_add", 2, fnAdd, true},
      {"tsql_number", 1, fnNumber, true},
      {"tsql_dateadd", 2, fnDateAdd, true},
      {"dateadd", 3, fnDateAddPart, true},
      {"datediff", 3, fnDateDiff, true},
      {"upper", 1, fnUpper, true},
      {"lower", 1, fnLower, true},
      {"earlier_weighed", 1, fnEarlierWeighed, true},
      {"like", 2, fnLike, true},
      {"like", 3, fnLike, true},
      {"starts_with_text", 2, fnStartsWithText, true},
  };
  for (const Fn& f : functions)
    sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0), driver,
                               f.fn, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, "refuse_shared_key", 2, SQLITE_UTF8, driver, nullptr, fnSharedKeyStep,
                             fnSharedKeyFinal, nullptr);
  sqlite3_create_function_v2(db, "tsql_sum", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, driver, nullptr, fnSumStep,
                             fnSumFinal, nullptr);
}

void execScript(sqlite3* db, const QString& script, const QString& what) {
  char* error = nullptr;
  if (sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    throw DbError(what + ": " + message);
  }
}

// Splits a procedure's source into its statements.
QStringList splitStatements(const QString& source) {
  QStringList statements;
  QString current;
  for (const tsql::Token& t : tsql::tokenize(source)) {
    if (t.kind == tsql::TokenKind::Punct && t.text == ";") {
      if (!current.trimmed().isEmpty()) statements << current.trimmed();
      current.clear();
    } else if (t.kind != tsql::TokenKind::Comment) {
      current += t.text;
    }
  }
  if (!current.trimmed().isEmpty()) statements << current.trimmed();
  return statements;
}

}  // namespace

NativeProcedure registerNativeProcedure(const QString& database, const QString& name, NativeProcedure procedure) {
  std::map<QString, NativeProcedure>& procedures = nativeProcedures();
  const QString key = procedureKey(database, name);
  NativeProcedure replaced;
  if (const auto found = procedures.find(key); found != procedures.end()) {
    replaced = std::move(found->second);
    procedures.erase(found);
  }
  if (procedure) procedures[key] = std::move(procedure);
  return replaced;
}

namespace {

// Left in a building folder from its first moment: only a folder carrying it
// is the station's own to remove.
const char* kBuildingMarker = ".station-building";

bool isAbsentOrEmpty(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.exists()) return true;
  return info.isDir() && QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QStringList missingDatabaseFiles(const QString& folder) {
  QStringList missing;
  for (const QString& name : databaseNames())
    if (!QFileInfo(fileOf(folder, name)).isFile()) missing << QFileInfo(fileOf(folder, name)).fileName();
  return missing;
}

// A file SQLite could not make, write or open: the folder may be at fault.
bool isFileFailure(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM;
}

// A folder another account may change could have anything put in the place
// of the station's files; a file in that place that is a link or another
// account's would have the station's writes go where it leads.
void refuseWhatIsNotItsOwn(const QString& folder) {
  if (const QString why = diag::distrustOfFolder(folder); !why.isEmpty())
    throw DbError(diag::notUsedMessage("The database folder", folder, why));
  const QStringList stationFiles{"*.sqlite", "*.sqlite-journal", "*.sqlite-wal", "*.sqlite-shm",
                                 "*-mj*",    "_writers.lock"};
  for (const QString& name : QDir(folder).entryList(stationFiles, QDir::AllEntries | QDir::Hidden | QDir::System)) {
    const QString path = folder + "/" + name;
    if (const QString why = diag::notOwnFile(path); !why.isEmpty())
      throw DbError(diag::notUsedMessage("The file", path, why));
  }
}

// A building folder left by an interrupted start goes; a folder of that name
// that the station did not make stays.
void clearBuildingFolder(const QString& building) {
  if (!QFileInfo::exists(building)) return;
  if (!QFileInfo::exists(building + "/" + kBuildingMarker))
    throw DbError("The folder " + QDir::toNativeSeparators(building) +
                  " is in the way of the new database and was not made by the station. Please move it away.");
  if (!QDir(building).removeRecursively()) throw DbError(diag::cannotWriteMessage(QFileInfo(building).absolutePath()));
}

void buildDatabaseFiles(const QString& building, bool withDemoData) {
  for (const QString& name : databaseNames()) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(fileOf(building, name).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      throw DbError("Cannot create the database file for " + name + ".");
    }
    try {
      registerServerBehaviour(db, nullptr);
      execScript(db, "PRAGMA journal_mode=DELETE", name);
      execScript(db, "BEGIN", name);
      execScript(db, readResource(":/db/schema/" + name + ".sql"), "schema of " + name);
      execScript(db, QString("PRAGMA user_version = %1").arg(kCollationVersion), name);
      execScript(db, QString("PRAGMA application_id = %1").arg(schemaMark(name)), name);
      if (withDemoData) execScript(db, readResource(":/db/demo/" + name + ".sql"), "demo data of " + name);
      execScript(db, "COMMIT", name);
    } catch (...) {
      sqlite3_close(db);
      throw;
    }
    sqlite3_close(db);
  }
}

// File by file, STATION last: until every file is in, the folder holds no
// database, and a failed move takes back what it brought.
void moveIntoPlace(const QString& building, const QString& folder) {
  if (!diag::makeOwnFolder(folder)) throw DbError(diag::cannotWriteMessage(QFileInfo(folder).absolutePath()));
  QStringList names = databaseNames();
  names.move(names.indexOf("STATION"), names.size() - 1);
  QStringList moved;
  for (const QString& name : names) {
    if (!QFile::rename(fileOf(building, name), fileOf(folder, name))) {
      for (const QString& file : moved) QFile::remove(file);
      throw DbError("Cannot move the new database into " + QDir::toNativeSeparators(folder) + ".");
    }
    moved << fileOf(folder, name);
  }
}

}  // namespace

int schemaMark(const QString& database) {
  static const QHash<QString, int> marks = [] {
    QHash<QString, int> made;
    for (const QString& name : databaseNames()) {
      // FNV-1a of the schema's text: the same in every process, unlike qHash.
      quint32 hash = 2166136261u;
      for (const char c : readResource(":/db/schema/" + name + ".sql").toUtf8()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
      }
      // 0 is the mark of a file no version of the station marked.
      made.insert(name, hash == 0 ? 1 : static_cast<int>(hash));
    }
    return made;
  }();
  return marks.value(database);
}

bool createEmbeddedDatabase(const QString& target, bool withDemoData) {
  const QString folder = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
  refuseWhatIsNotItsOwn(folder);
  if (!isAbsentOrEmpty(folder)) return false;
  // The new files are built beside the folder, and it may not be there yet.
  if (const QString why = diag::distrustOfPlaceFor(folder); !why.isEmpty())
    throw DbError(diag::notUsedMessage("The database folder", folder, why));
  const QString parent = QFileInfo(folder).absolutePath();
  diag::makeOwnFolder(parent);
  // Two stations starting on a fresh machine build it once.
  QLockFile lock(folder + ".creating.lock");
  if (!lock.tryLock(120 * 1000)) {
    if (lock.error() == QLockFile::LockFailedError)
      throw DbError("Another station is still creating the database in " + QDir::toNativeSeparators(folder) + ".");
    throw DbError(diag::cannotWriteMessage(parent));
  }
  if (!isAbsentOrEmpty(folder)) return false;

  const QString building = folder + ".creating";
  clearBuildingFolder(building);
  if (!diag::makeOwnFolder(building) || !QFile(building + "/" + kBuildingMarker).open(QIODevice::WriteOnly))
    throw DbError(diag::cannotWriteMessage(parent));
  try {
    buildDatabaseFiles(building, withDemoData);
    moveIntoPlace(building, folder);
  } catch (...) {
    QDir(building).removeRecursively();
    throw;
  }
  QDir(building).removeRecursively();
  return true;
}

// ---------------------------------------------------------------- EmbeddedDriver

namespace {

std::function<void(int, WaitingFor)>& turnWaitNotice() {
  static std::function<void(int, WaitingFor)> notice;
  return notice;
}

constexpr qint64 kSecondNanoseconds = 1000LL * 1000 * 1000;

std::function<void(bool)>& upgradeNotice() {
  static std::function<void(bool)> notice;
  return notice;
}

}  // namespace

void setTurnWaitNotice(std::function<void(int seconds, WaitingFor waitingFor)> notice) {
  turnWaitNotice() = std::move(notice);
}

void setUpgradeNotice(std::function<void(bool working)> notice) { upgradeNotice() = std::move(notice); }

EmbeddedDriver::EmbeddedDriver(const QString& folder)
    : folder_(folder),
      translator_(databaseNames(), "STATION"),
      clock_([] { return QDateTime::currentDateTime(); }),
      hostName_(QSysInfo::machineHostName().toUpper()) {
  refuseWhatIsNotItsOwn(folder);
  // Opening never makes a database file: a missing one would come back empty.
  if (const QStringList missing = missingDatabaseFiles(folder); !missing.isEmpty())
    throw DbError("The database folder " + QDir::toNativeSeparators(folder) + " lacks " + missing.join(", ") + ".");
  // Every write puts its journal beside the files.
  if (!diag::canWriteIn(folder)) throw DbError(diag::cannotWriteMessage(folder));
  // SQLite follows no link in the path it is given, so it is given the real one.
  folder_ = QFileInfo(folder).canonicalFilePath();
  lock_ = std::make_unique<FolderLock>(folder_);
  writers_ = std::make_unique<WriterQueue>(folder_);
  // The catalog is the handle's own file, there so that one commit spans the
  // attached files atomically. The handle is only ever used from the thread
  // that owns the connection, so SQLite need not lock it on every call.
  // No file is opened through a link, the attached ones included.
  if (sqlite3_open_v2(
          (folder_ + "/" + kCatalogFile).toUtf8().constData(), &db_,
          SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
          nullptr) != SQLITE_OK) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_close(db_);
    db_ = nullptr;
    throw DbError("Cannot open the embedded database: " + message);
  }
  try {
    registerServerBehaviour(db_, this);
    setCommandTimeout(30);
    // The catalog holds no rows, so its page cache stays empty; its size is what
    // SQLite lets a sort hold in memory before it writes to temporary files, and a
    // long stay's list then sorts in memory rather than through the disk.
    exec("PRAGMA main.cache_size = -32768");
    for (const QString& name : databaseNames()) attachFile(name);
    loadCatalog();
    // Every file is open, so any commit a kill interrupted is rolled back: a
    // master journal none of their journals names is no longer needed.
    if (lock_->alone()) removeLeftoverMasterJournals(folder_, kCatalogFile);
    lock_->share();
    const auto upgraded = qScopeGuard([this] {
      if (upgradeTold_ && upgradeNotice()) upgradeNotice()(false);
    });
    bringSchemaUpToDate();
    reorderIndexes();
  } catch (...) {
    sqlite3_close_v2(db_);
    throw;
  }
}

// Attaches one database's file, which must be whole: a damaged file is named at
// start-up, not found half-way through a nurse's save.
void EmbeddedDriver::attachFile(const QString& name) {
  const QString path = QDir::toNativeSeparators(fileOf(folder_, name));
  try {
    runNative("ATTACH DATABASE ? AS " + name, {existingFileUri(fileOf(folder_, name))});
    if (sqlite3_db_readonly(db_, name.toUtf8().constData()) == 1)
      throw DbError("The database file " + path + " cannot be written.");
    exec(("PRAGMA " + name + ".journal_mode=DELETE").toUtf8().constData());
    // Room for a long stay's pages (taken only as pages are read): with the default
    // 2 MB each page of a list of 100,000 lines is read from the file again and
    // again, and the list grows much faster than its lines.
    exec(("PRAGMA " + name + ".cache_size = -32768").toUtf8().constData());
    const Recordset check = runNative("PRAGMA " + name + ".quick_check", {});
    const QString verdict = check.isEmpty() ? QString() : check.textAt(0, 0);
    if (verdict != "ok") throw DbError("The database file " + path + " is damaged: " + verdict, SQLITE_CORRUPT);
  } catch (const DbError& e) {
    const int code = static_cast<int>(e.nativeError() & 0xff);
    if (code == 0 || e.description().startsWith("The database file")) throw;
    // SQLite's own words for the failure, the name of the file added.
    const QString reason = QString::fromUtf8(sqlite3_errstr(static_cast<int>(e.nativeError())));
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
      throw DbError("The database file " + path + " is damaged: " + reason, e.nativeError());
    throw DbError("The database file " + path + " cannot be opened: " + reason, e.nativeError());
  }
}

namespace {

// A step of bringing the folder (as shown) up to date that failed, in words
// saying what kept it and what to do; `kept` tells what it left as it was.
DbError upgradeRefused(const QString& folder, const DbError& e, const QString& kept) {
  if (e.isLockWait())
    return DbError("The database in " + folder +
                       " was made by an earlier version of the station and must be brought up to date, but another "
                       "station kept it busy (" +
                       e.description() + "). " + kept + ". Please start the station again.",
                   e.nativeError(), DbError::Cause::LockWait);
  return DbError("The database in " + folder +
                     " was made by an earlier version of the station and cannot be brought up to date: " +
                     e.description() + ". " + kept + ". Please tell your IT department, and keep the folder as it is.",
                 e.nativeError());
}

}  // namespace

void EmbeddedDriver::tellUpgrade() {
  if (upgradeTold_) return;
  upgradeTold_ = true;
  if (upgradeNotice()) upgradeNotice()(true);
}

// A file bearing another schema's mark was made by an earlier version: it is
// compared with the current schema and gains what it lacks. A folder of the
// current version is known by its marks alone.
void EmbeddedDriver::bringSchemaUpToDate() {
  QList<std::pair<QString, int>> earlier;  // each file with the mark it bears
  for (const QString& name : databaseNames())
    if (const int mark = runNative("PRAGMA " + name + ".application_id", {}).valueAt(0, 0).toInt();
        mark != schemaMark(name))
      earlier.append({name, mark});
  if (earlier.isEmpty()) return;
  tellUpgrade();
  const QString folder = QDir::toNativeSeparators(folder_);
  // In the writers' turn: no other station is mid-save while the files change.
  try {
    beginTrans();
  } catch (const DbError& e) {
    throw upgradeRefused(folder, e, "Nothing was changed");
  }
  QStringList unknown;
  try {
    for (const auto& [name, mark] : earlier)
      if (unknown = upgradeSchemaOf(name, mark); !unknown.isEmpty()) break;
    if (unknown.isEmpty())
      commitTrans();
    else
      rollbackTrans();
  } catch (const DbError& e) {
    rollbackFailedTrans();
    throw upgradeRefused(folder, e, "Nothing in it was changed");
  }
  if (!unknown.isEmpty())
    throw DbError("The database in " + folder + " holds what this version of the station does not know (" +
                  unknown.join(", ") +
                  "): a newer version made or changed it. Nothing in it was changed. Please start the newer version "
                  "of the station, or tell your IT department.");
  schemaChanged();
}

QStringList EmbeddedDriver::upgradeSchemaOf(const QString& name, int mark) {
  // Marked first, which takes the file's write lock before its schema is read
  // (a read first would leave SQLite unable to wait for another station's save).
  runNative(QString("PRAGMA %1.application_id = %2").arg(name).arg(schemaMark(name)), {});
  sqlite3* reference = nullptr;
  sqlite3_open_v2(":memory:", &reference, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const auto closed = qScopeGuard([reference] { sqlite3_close(reference); });
  registerServerBehaviour(reference, nullptr);
  execScript(reference, readResource(":/db/schema/" + name + ".sql"), "schema of " + name);
  QStringList dropped;
  const QStringList statements = schemaUpgradeOf(db_, name, reference, &dropped);
  // A file some version marked (0 is the mark of those before the marks) with
  // columns the schema lacks was made or changed by a newer version: left as it
  // is, their values would be lost. The mark was read before the turn: a newer
  // station that marked the file since added its columns just now, empty. A
  // version that drops a column meets this with the folder of the version
  // before it, and says there what becomes of the column.
  if (mark != 0 && !dropped.isEmpty()) return dropped;
  for (const QString& statement : statements) runUpgradeStatement(name, statement);
  if (!statements.isEmpty())
    diag::log("database", "The file " + QDir::toNativeSeparators(fileOf(folder_, name)) +
                              " was brought up to date: " + statements.join("; "));
  if (!dropped.isEmpty())
    diag::log("database", "Columns this version no longer has were left out: " + dropped.join(", "));
  return {};
}

void EmbeddedDriver::runUpgradeStatement(const QString& name, const QString& statement) {
  // The rows of a table made anew, which it holds again after its key.
  static const QRegularExpression filled(R"re(^INSERT INTO "(?:[^"]|"")*"\."((?:[^"]|"")*)" \()re");
  std::optional<DbError> keyFailure;
  runNative("SAVEPOINT upgrading", {});
  try {
    runNative(statement, {});
    runNative("RELEASE upgrading", {});
    return;
  } catch (const DbError& e) {
    runNative("ROLLBACK TO upgrading", {});
    runNative("RELEASE upgrading", {});
    const bool keyFailed =
        e.nativeError() == SQLITE_CONSTRAINT_UNIQUE || e.nativeError() == SQLITE_CONSTRAINT_PRIMARYKEY;
    if (!keyFailed || !filled.match(statement).hasMatch()) throw;
    keyFailure = e;
  }
  // Rows the current weights make twins: the table is made without its keys,
  // as an opening makes a table holding twins, and holds them apart.
  const QString table = filled.match(statement).captured(1).replace("\"\"", "\"");
  QStringList unique;
  std::vector<QStringList> keys;
  for (const QStringList& index :
       rowsOf(db_, "SELECT name FROM pragma_index_list(?, ?) WHERE origin IN ('pk', 'u')", {table, name})) {
    unique << index[0];
    QStringList key;
    for (const QStringList& column :
         rowsOf(db_, "SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno", {index[0], name}))
      key << column[0];
    keys.push_back(key);
  }
  copyTableWithoutKeys(name, table, unique);
  runNative(statement, {});
  indexTwins(name, table, keys);
  // Rows whose keys no weights ever told apart are no twins: the key the
  // current schema gives them cannot be kept, and the folder is refused,
  // naming them.
  if (const QString alike = keysAlike(name, table, keys); !alike.isEmpty())
    throw DbError(keyFailure->description() + " (" + alike + ")", keyFailure->nativeError());
}

// A seek through an index ordered by other weights than the collation's own
// misses stored rows: each file whose indexes were built under other weights
// has them rebuilt, and is marked with the weights' version. Stored keys that
// the current weights make one are told at every start until they differ.
void EmbeddedDriver::reorderIndexes() {
  QStringList twins;
  for (const QString& name : databaseNames()) {
    // Each file is rebuilt in a transaction of its own, so one that fails
    // leaves those before it rebuilt; no record is changed by either.
    try {
      reorderIndexesOf(name);
      refuseSharedWritesOf(name);
    } catch (const DbError& e) {
      throw upgradeRefused(QDir::toNativeSeparators(folder_), e, "No record in it was changed");
    }
    twins << twinsIn(name);
  }
  if (twins.isEmpty()) return;
  openingNotice_ =
      "Some records in the embedded database have the same key, because characters that cannot be "
      "seen (shown here as <U+...>) no longer count in it:\n" +
      twins.join("\n") +
      "\nEach of them is kept, but a look-up by such a key is refused until one record of each pair "
      "is given a key of its own. Please tell your IT department.";
}

namespace {

// The lookup index of a table's twins, named after the table and the key's columns.
QString keyIndexName(const QString& table, const QStringList& columns) {
  return "ix" + table + "_" + columns.join("_");
}

QString quotedName(const QString& name) { return "\"" + QString(name).replace("\"", "\"\"") + "\""; }

QString quotedNames(const QStringList& names) {
  QStringList quoted;
  for (const QString& name : names) quoted << quotedName(name);
  return quoted.join(", ");
}

// The key's columns of two tables' rows compared, under the columns' own collation.
QString keyMatch(const QString& left, const QString& right, const QStringList& columns) {
  QStringList matches;
  for (const QString& column : columns)
    matches << left + "." + quotedName(column) + " = " + right + "." + quotedName(column);
  return matches.join(" AND ");
}

QString twinsTriggerName(const QString& table, const QStringList& key) {
  return "tr" + table + "_" + key.join("_") + "_Twins";
}

// The partial unique index of a table's twins leaves the later twins' row ids
// out, whatever key they come to hold, and a new row may be given the id of a
// twin taken out: triggers keep the key unique, refusing a row whose new key
// another row holds.
QStringList newTwinsRefused(const QString& name, const QString& table, const QStringList& key) {
  QStringList unchanged;
  QStringList columns;
  for (const QString& column : key) {
    unchanged << "NEW." + quotedName(column) + " IS OLD." + quotedName(column);
    columns << table + "." + column;
  }
  const QString trigger = twinsTriggerName(table, key);
  const QString held = "EXISTS (SELECT 1 FROM " + quotedName(table) + " AS s WHERE " + keyMatch("s", "NEW", key);
  const QString refusal =
      " BEGIN SELECT RAISE(ABORT, 'UNIQUE constraint failed: " + columns.join(", ").replace("'", "''") + "'); END";
  return {"CREATE TRIGGER " + name + "." + quotedName(trigger + "_Insert") + " BEFORE INSERT ON " + quotedName(table) +
              " WHEN " + held + ")" + refusal,
          "CREATE TRIGGER " + name + "." + quotedName(trigger + "_Update") + " BEFORE UPDATE OF " + quotedNames(key) +
              " ON " + quotedName(table) + " WHEN NOT (" + unchanged.join(" AND ") + ") AND " + held +
              " AND s.rowid <> OLD.rowid)" + refusal};
}

// A statement by a key finds each row that holds it, so a write by a key twins
// share would reach both: a change that leaves a twin's key as it is and a
// delete of a twin are refused in words naming both keys. Giving one of them a
// key of its own is left free, which is how the pair is parted.
QList<std::pair<QString, QString>> sharedWritesRefused(const QString& name, const QString& table,
                                                       const QStringList& key) {
  QStringList unchanged;
  QStringList sought;
  QStringList stored;
  for (const QString& column : key) {
    unchanged << "NEW." + quotedName(column) + " IS OLD." + quotedName(column);
    sought << "OLD." + quotedName(column);
    stored << "s." + quotedName(column);
  }
  const QString rows = " FROM " + quotedName(table) + " AS s WHERE " + keyMatch("s", "OLD", key);
  const QString shared = "EXISTS (SELECT 1" + rows + " AND s.rowid <> OLD.rowid)";
  const QString named = QString(name + ".." + table).replace("'", "''");
  const QString refusal = " BEGIN SELECT refuse_shared_key('The key ' || " + sought.join(" || ', ' || ") + " || ' of " +
                          named + "', " + stored.join(" || ', ' || ") + ")" + rows +
                          "; SELECT RAISE(ABORT, 'A record of " + named +
                          " holds a key another record holds; neither is changed. Please tell your IT department.'); "
                          "END";
  const QString trigger = twinsTriggerName(table, key);
  return {{trigger + "_Change", "CREATE TRIGGER IF NOT EXISTS " + name + "." + quotedName(trigger + "_Change") +
                                    " BEFORE UPDATE ON " + quotedName(table) + " WHEN " + unchanged.join(" AND ") +
                                    " AND " + shared + refusal},
          {trigger + "_Delete", "CREATE TRIGGER IF NOT EXISTS " + name + "." + quotedName(trigger + "_Delete") +
                                    " BEFORE DELETE ON " + quotedName(table) + " WHEN " + shared + refusal}};
}

}  // namespace

// Rebuilds the file's indexes ordered by the collation, each on its own, in
// one transaction. A unique index that the current weights find two stored
// keys in is not left in the old order: its uniqueness is kept for every row
// but the twins, and a lookup index in the current order finds each of them.
void EmbeddedDriver::reorderIndexesOf(const QString& name) {
  const auto rebuilt = [&] {
    return runNative("PRAGMA " + name + ".user_version", {}).valueAt(0, 0).toInt() == kCollationVersion;
  };
  const auto ordered = [&] {
    const QString schema = "'" + name + "'";
    return runNative("SELECT DISTINCT l.name, m.name, l.origin FROM " + name +
                         ".sqlite_master AS m, pragma_index_list(m.name, " + schema +
                         ") AS l, pragma_index_xinfo(l.name, " + schema +
                         ") AS x WHERE m.type = 'table' AND x.coll = 'TSQL' ORDER BY m.name, l.name",
                     {});
  };
  // Nothing is ordered by the weights, so nothing need be marked.
  if (rebuilt() || ordered().isEmpty()) return;
  tellUpgrade();
  beginTrans();
  try {
    // Read again in the turn: another station may have rebuilt the file while
    // this one waited for it, and the indexes read before may be gone. Marked
    // first, which takes the file's write lock before it is read.
    runNative(QString("PRAGMA %1.application_id = %2").arg(name).arg(schemaMark(name)), {});
    if (rebuilt()) {
      rollbackTrans();
      return;
    }
    const Recordset indexes = ordered();
    // Unique indexes that cannot be rebuilt, by table.
    std::map<QString, QStringList> twinned;
    for (int i = 0; i < indexes.recordCount(); ++i)
      if (!reindexed(name, indexes.textAt(i, 0))) twinned[indexes.textAt(i, 1)] << indexes.textAt(i, 0);
    for (const auto& [table, unique] : twinned) keepTwinsFindable(name, table, unique);
    runNative(QString("PRAGMA %1.user_version = %2").arg(name).arg(kCollationVersion), {});
    commitTrans();
  } catch (...) {
    rollbackFailedTrans();
    throw;
  }
}

// Whether the index could be rebuilt; false when two of its stored keys are now
// one and it is unique, the index then left as it was.
bool EmbeddedDriver::reindexed(const QString& name, const QString& index) {
  runNative("SAVEPOINT reorder", {});
  try {
    runNative("REINDEX " + name + "." + quotedName(index), {});
    runNative("RELEASE reorder", {});
    return true;
  } catch (const DbError& e) {
    runNative("ROLLBACK TO reorder", {});
    runNative("RELEASE reorder", {});
    if ((e.nativeError() & 0xff) != SQLITE_CONSTRAINT) throw;
    diag::log("database", "The index " + index + " of " + name +
                              " cannot be rebuilt unique under the current "
                              "collation (" +
                              e.description() + "); its twins are kept apart.");
    return false;
  }
}

// The table loses the unique indexes named, which hold stored twins, without
// losing a row: a lookup index in the current order takes each one's place, and
// a unique index over the same key covers every row but the later twins. An
// index of a table's own key goes only with its table, so that table is copied
// whole into one made without that key.
void EmbeddedDriver::keepTwinsFindable(const QString& name, const QString& table, const QStringList& unique) {
  const QString schema = "'" + name + "'";
  std::vector<QStringList> keys;
  bool ownKey = false;
  for (const QString& index : unique) {
    const Recordset columns =
        runNative("SELECT name FROM pragma_index_info(?, " + schema + ") ORDER BY seqno", {index});
    QStringList key;
    for (int i = 0; i < columns.recordCount(); ++i) key << columns.textAt(i, 0);
    keys.push_back(key);
    ownKey = ownKey || index.startsWith("sqlite_autoindex_");
  }
  if (ownKey) {
    copyTableWithoutKeys(name, table, unique);
  } else {
    for (const QString& index : unique) runNative("DROP INDEX " + name + "." + quotedName(index), {});
  }
  indexTwins(name, table, keys);
}

// Each key of the table, whose unique index is gone, gains a lookup index in the
// current order, a unique index over every row but the later twins, and the
// triggers that keep new rows and writes off the twins.
void EmbeddedDriver::indexTwins(const QString& name, const QString& table, const std::vector<QStringList>& keys) {
  const QString qualified = name + "." + quotedName(table);
  for (const QStringList& key : keys) {
    runNative("CREATE INDEX " + name + "." + quotedName(keyIndexName(table, key)) + " ON " + quotedName(table) + " (" +
                  quotedNames(key) + ")",
              {});
    // Every twin but the first of each key, sought through that index.
    const Recordset later =
        runNative("SELECT t.rowid FROM " + qualified + " AS t WHERE t.rowid > (SELECT min(s.rowid) FROM " + qualified +
                      " AS s WHERE " + keyMatch("s", "t", key) + ")",
                  {});
    QStringList rowids;
    for (int r = 0; r < later.recordCount(); ++r) rowids << later.textAt(r, 0);
    runNative("CREATE UNIQUE INDEX " + name + "." + quotedName(twinsIndexName(table, key)) + " ON " +
                  quotedName(table) + " (" + quotedNames(key) + ") WHERE rowid NOT IN (" + rowids.join(", ") + ")",
              {});
    for (const QString& trigger : newTwinsRefused(name, table, key)) runNative(trigger, {});
    for (const auto& [trigger, made] : sharedWritesRefused(name, table, key)) runNative(made, {});
  }
}

// Two rows of the table that hold one key even where the characters that show
// nothing count (as the earlier weights compared it), sought among the rows
// the current weights make one: the table and their keys, spelled as the
// twins are told; empty where there are none.
QString EmbeddedDriver::keysAlike(const QString& name, const QString& table, const std::vector<QStringList>& keys) {
  const QString qualified = name + "." + quotedName(table);
  for (const QStringList& key : keys) {
    QStringList alike;
    QStringList both;
    for (const QString& column : key) {
      alike << "earlier_weighed(s." + quotedName(column) + ") = earlier_weighed(t." + quotedName(column) +
                   ") COLLATE BINARY";
      both << "s." + quotedName(column) << "t." + quotedName(column);
    }
    const Recordset pair = runNative("SELECT " + both.join(", ") + " FROM " + qualified + " AS t JOIN " + qualified +
                                         " AS s ON " + keyMatch("s", "t", key) + " AND s.rowid < t.rowid AND " +
                                         alike.join(" AND ") + " ORDER BY s.rowid, t.rowid LIMIT 1",
                                     {});
    if (pair.isEmpty()) continue;
    QStringList first;
    QStringList second;
    for (int k = 0; k < key.size(); ++k) {
      first << spelledKey(pair.textAt(0, 2 * k));
      second << spelledKey(pair.textAt(0, 2 * k + 1));
    }
    return name + ".." + table + ": \"" + first.join(", ") + "\" and \"" + second.join(", ") + "\"";
  }
  return {};
}

// The triggers refusing a write that would reach both twins, by name, for
// each table whose twins the file keeps; a file an earlier version twinned may
// lack them.
QList<std::pair<QString, QString>> EmbeddedDriver::sharedWritesTriggersOf(const QString& name) {
  const Recordset kept = runNative(
      "SELECT tbl_name, name FROM " + name + ".sqlite_master WHERE type = 'index' AND name GLOB 'ux*_Twins'", {});
  QList<std::pair<QString, QString>> triggers;
  for (int i = 0; i < kept.recordCount(); ++i) {
    const Recordset columns =
        runNative("SELECT name FROM pragma_index_info(?, '" + name + "') ORDER BY seqno", {kept.textAt(i, 1)});
    QStringList key;
    for (int k = 0; k < columns.recordCount(); ++k) key << columns.textAt(k, 0);
    triggers << sharedWritesRefused(name, kept.textAt(i, 0), key);
  }
  return triggers;
}

// A file whose twins an earlier version kept gains the triggers that refuse a
// write reaching both twins, in the writers' turn.
void EmbeddedDriver::refuseSharedWritesOf(const QString& name) {
  const auto lacking = [&] {
    QStringList statements;
    for (const auto& [trigger, made] : sharedWritesTriggersOf(name))
      if (runNative("SELECT 1 FROM " + name + ".sqlite_master WHERE type = 'trigger' AND name = ?", {trigger})
              .isEmpty())
        statements << made;
    return statements;
  };
  if (lacking().isEmpty()) return;
  tellUpgrade();
  beginTrans();
  try {
    // Marked first, which takes the file's write lock before it is read again.
    runNative(QString("PRAGMA %1.application_id = %2").arg(name).arg(schemaMark(name)), {});
    for (const QString& statement : lacking()) runNative(statement, {});
    commitTrans();
  } catch (...) {
    rollbackFailedTrans();
    throw;
  }
}

// Copies the table, rows, row ids and other indexes, into one declared alike
// but for the unique keys its indexes `unique` hold.
void EmbeddedDriver::copyTableWithoutKeys(const QString& name, const QString& table, const QStringList& unique) {
  const QString schema = "'" + name + "'";
  const Recordset columns = runNative(
      "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?, " + schema + ") ORDER BY cid", {table});
  const Recordset constraints = runNative(
      "SELECT name, origin FROM pragma_index_list(?, " + schema + ") WHERE origin IN ('pk', 'u') ORDER BY name",
      {table});
  const QByteArray database = name.toUtf8();
  const QByteArray tableName = table.toUtf8();
  QStringList definitions;
  QStringList names;
  int keyColumns = 0;
  for (int c = 0; c < columns.recordCount(); ++c) {
    const QString column = columns.textAt(c, 0);
    const QByteArray columnName = column.toUtf8();
    const char* collation = nullptr;
    sqlite3_table_column_metadata(db_, database.constData(), tableName.constData(), columnName.constData(), nullptr,
                                  &collation, nullptr, nullptr, nullptr);
    QString definition = quotedName(column) + " " + columns.textAt(c, 1);
    if (collation && QString::fromUtf8(collation).compare("BINARY", Qt::CaseInsensitive) != 0)
      definition += " COLLATE " + QString::fromUtf8(collation);
    if (columns.valueAt(c, 2).toInt()) definition += " NOT NULL";
    if (!columns.valueAt(c, 3).isNull()) definition += " DEFAULT " + columns.textAt(c, 3);
    if (columns.valueAt(c, 4).toInt() > 0) ++keyColumns;
    definitions << definition;
    names << column;
  }
  // A key that keeps its place: an integer one is the row id itself.
  bool integerKey = keyColumns > 0;
  for (int i = 0; i < constraints.recordCount(); ++i) {
    const Recordset key =
        runNative("SELECT name FROM pragma_index_info(?, " + schema + ") ORDER BY seqno", {constraints.textAt(i, 0)});
    QStringList keyNames;
    for (int k = 0; k < key.recordCount(); ++k) keyNames << key.textAt(k, 0);
    if (constraints.textAtIs(i, 1, QLatin1StringView("pk"))) integerKey = false;
    if (unique.contains(constraints.textAt(i, 0))) continue;
    definitions << (constraints.textAtIs(i, 1, QLatin1StringView("pk")) ? "PRIMARY KEY (" : "UNIQUE (") +
                       quotedNames(keyNames) + ")";
  }
  if (integerKey) {
    QStringList key;
    for (int c = 0; c < columns.recordCount(); ++c)
      if (columns.valueAt(c, 4).toInt() > 0) key << columns.textAt(c, 0);
    definitions << "PRIMARY KEY (" + quotedNames(key) + ")";
  }
  const Recordset indexes = runNative(
      "SELECT sql FROM " + name + ".sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL", {table});
  const QString copy = table + "_copy";
  runNative("CREATE TABLE " + name + "." + quotedName(copy) + " (" + definitions.join(", ") + ")", {});
  runNative("INSERT INTO " + name + "." + quotedName(copy) + " (rowid, " + quotedNames(names) + ") SELECT rowid, " +
                quotedNames(names) + " FROM " + name + "." + quotedName(table),
            {});
  runNative("DROP TABLE " + name + "." + quotedName(table), {});
  runNative("ALTER TABLE " + name + "." + quotedName(copy) + " RENAME TO " + quotedName(table), {});
  // The index is made in the table's file: its name is given the file's.
  static const QRegularExpression created(R"(^\s*CREATE\s+(UNIQUE\s+)?INDEX\s+(IF\s+NOT\s+EXISTS\s+)?)",
                                          QRegularExpression::CaseInsensitiveOption);
  for (int i = 0; i < indexes.recordCount(); ++i) {
    QString sql = indexes.textAt(i, 0);
    const QRegularExpressionMatch match = created.match(sql);
    if (!match.hasMatch()) throw DbError("The index of " + name + ".." + table + " cannot be made again: " + sql);
    runNative(sql.insert(match.capturedEnd(), name + "."), {});
  }
}

// The pairs of stored keys that the current weights make one, as the user is
// told them: the file's tables that keep their twins, each twin's key spelled.
QStringList EmbeddedDriver::twinsIn(const QString& name) {
  const Recordset kept = runNative(
      "SELECT tbl_name, name, sql FROM " + name + ".sqlite_master WHERE type = 'index' AND name GLOB 'ux*_Twins'", {});
  QStringList told;
  static const QRegularExpression later(R"(rowid NOT IN \(([0-9, ]*)\))");
  for (int i = 0; i < kept.recordCount(); ++i) {
    const QString table = kept.textAt(i, 0);
    const QString qualified = name + "." + quotedName(table);
    const Recordset key =
        runNative("SELECT name FROM pragma_index_info(?, '" + name + "') ORDER BY seqno", {kept.textAt(i, 1)});
    QStringList keyNames;
    QStringList twinKeys;
    for (int k = 0; k < key.recordCount(); ++k) {
      keyNames << key.textAt(k, 0);
      twinKeys << "t." + quotedName(key.textAt(k, 0));
    }
    const QString rowids = later.match(kept.textAt(i, 2)).captured(1);
    if (rowids.trimmed().isEmpty()) continue;
    // Each later twin with the stored keys it shares.
    const Recordset pairs = runNative("SELECT l.rowid, t.rowid, " + twinKeys.join(", ") + " FROM " + qualified +
                                          " AS l JOIN " + qualified + " AS t ON " + keyMatch("t", "l", keyNames) +
                                          " WHERE l.rowid IN (" + rowids + ") ORDER BY l.rowid, t.rowid",
                                      {});
    QStringList group;
    for (int r = 0; r < pairs.recordCount(); ++r) {
      QStringList parts;
      for (int k = 0; k < keyNames.size(); ++k) parts << spelledKey(pairs.textAt(r, 2 + k));
      group << "\"" + parts.join(", ") + "\"";
      const bool last = r + 1 == pairs.recordCount() || pairs.textAt(r + 1, 0) != pairs.textAt(r, 0);
      if (!last) continue;
      if (group.size() > 1) told << name + ".." + table + ": " + group.join(" and ");
      group.clear();
    }
  }
  told.removeDuplicates();
  return told;
}

EmbeddedDriver::~EmbeddedDriver() {
  for (auto& [text, c] : cache_) sqlite3_finalize(c.statement);
  for (auto& [key, code] : procedureCache_)
    for (const ProcedureStatement& ps : code.statements) sqlite3_finalize(ps.statement);
  sqlite3_close_v2(db_);
}

QString EmbeddedDriver::connectionString() const { return "Embedded;Folder=" + folder_; }

void EmbeddedDriver::fail(const QString& context) const {
  QString message = QString::fromUtf8(sqlite3_errmsg(db_));
  const int code = sqlite3_extended_errcode(db_);
  // A folder that stopped taking new files fails each write for want of a
  // journal, in SQLite's words for a broken disk; the user is told what it is.
  if (isFileFailure(code) && !diag::canWriteIn(folder_)) message = diag::cannotWriteMessage(folder_);
  const bool refusal = !raised_.isEmpty() && message == raised_;
  raised_.clear();
  diag::log("database", message + " in: " + context);
  // Another station's save held the lock longer than this connection waits, or,
  // at the commit, another station's read.
  const DbError::Cause cause = (code & 0xff) != SQLITE_BUSY ? DbError::Cause::Other
                               : committing_                ? DbError::Cause::ReadWait
                                                            : DbError::Cause::LockWait;
  throw DbError(message, refusal ? kRaisedErrorNumber : code, cause);
}

void EmbeddedDriver::exec(const char* sql) {
  const int done = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  endWaitNotice();
  if (done != SQLITE_OK) fail(QString::fromUtf8(sql));
}

void EmbeddedDriver::setCommandTimeout(int seconds) {
  // 0 means wait as long as it takes, as on the server.
  lockTimeoutNanoseconds_ = (seconds <= 0 ? 24 * 3600 : qint64(seconds)) * 1000 * 1000 * 1000;
  sqlite3_busy_handler(db_, &EmbeddedDriver::waitForLock, this);
}

int EmbeddedDriver::waitForLock(void* driver, int tries) {
  auto& self = *static_cast<EmbeddedDriver*>(driver);
  // A save's waits, for its turn and for every lock after it, share one
  // time-out; a statement outside a save has its own.
  if (tries == 0 && !self.inSave()) {
    self.waitedBefore_ = self.lockTimes_.waitedNanoseconds;
    self.waitToldSeconds_ = 0;
  }
  const qint64 waited = self.lockTimes_.waitedNanoseconds - self.waitedBefore_;
  const qint64 left = self.lockTimeoutNanoseconds_ - waited;
  if (left <= 0) return 0;
  // Told as the wait for the turn is: the window is as frozen meanwhile.
  if (const int seconds = int(waited / kSecondNanoseconds); seconds > self.waitToldSeconds_)
    self.tellWait(seconds, self.waitingFor());
  QElapsedTimer slept;
  slept.start();
  std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(left, WriterQueue::lookAgainIn(tries))));
  self.lockTimes_.waitedNanoseconds += slept.nsecsElapsed();
  return 1;
}

void EmbeddedDriver::tellWait(int seconds, WaitingFor what) {
  waitToldSeconds_ = seconds;
  if (!turnWaitNotice()) return;
  waitTold_ = true;
  turnWaitNotice()(seconds, what);
}

void EmbeddedDriver::endWaitNotice() {
  waitToldSeconds_ = 0;
  if (!waitTold_) return;
  waitTold_ = false;
  if (turnWaitNotice()) turnWaitNotice()(0, WaitingFor::Saving);
}

void EmbeddedDriver::takeWriteLock() {
  QElapsedTimer waited;
  waited.start();
  waitedBefore_ = lockTimes_.waitedNanoseconds;
  waitingForTurn_ = true;
  waitToldSeconds_ = 0;
  const auto endWait = qScopeGuard([this] {
    waitingForTurn_ = false;
    endWaitNotice();
  });
  const WriterQueue::StillWaiting stillWaiting = [this](int seconds) { tellWait(seconds, WaitingFor::Saving); };
  const WriterQueue::Turn turn = writers_->enter(lockTimeoutNanoseconds_, stillWaiting);
  lockTimes_.waitedNanoseconds += waited.nsecsElapsed();
  if (turn == WriterQueue::Turn::TimedOut) {
    diag::log("database", "The stations writing before this one kept the database longer than the command timeout.");
    throw DbError("database is locked", SQLITE_BUSY, DbError::Cause::LockWait);
  }
  // The turn keeps the stations' writes apart, so each file's write lock is
  // taken only when the save first writes it: a save that writes one file then
  // commits that file alone, with no master journal and the syncs it costs.
  // Without the turn another station may write meanwhile, and a save that read
  // a file another holds for writing would fail at once (SQLite's answer to
  // two that would wait on each other): every write lock is taken at the begin,
  // waited for as long as the time-out lets.
  try {
    exec(turn == WriterQueue::Turn::Held ? "BEGIN" : "BEGIN IMMEDIATE");
  } catch (...) {
    writers_->leave();
    throw;
  }
  holdingSince_.start();
  holding_ = true;
}

Recordset EmbeddedDriver::asOwnSave(bool writes, const std::function<Recordset()>& work) {
  // Inside a save, or a read: nothing to take.
  if (!writes || inTransaction_ || holding_) return work();
  takeWriteLock();
  try {
    Recordset result = work();
    commitWrite();
    return result;
  } catch (...) {
    if (holding_) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      passTurn();
    }
    throw;
  }
}

void EmbeddedDriver::commitWrite() {
  committing_ = true;
  const auto committed = qScopeGuard([this] { committing_ = false; });
  const int done = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  endWaitNotice();
  if (done == SQLITE_OK) return passTurn();
  // A COMMIT that failed may leave the transaction open, and the turn with it,
  // until it is rolled back.
  if (sqlite3_get_autocommit(db_)) passTurn();
  fail("COMMIT");
}

void EmbeddedDriver::rollbackWrite() {
  const int done = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  endWaitNotice();
  passTurn();
  if (done != SQLITE_OK) fail("ROLLBACK");
}

void EmbeddedDriver::passTurn() {
  if (!holding_) return;
  holding_ = false;
  lockTimes_.heldNanoseconds += holdingSince_.nsecsElapsed();
  writers_->leave();
}

void EmbeddedDriver::clearStatementCache() {
  for (auto& [text, c] : cache_) sqlite3_finalize(c.statement);
  cache_.clear();
  byPlace_.clear();
  recentUse_.clear();
}

void EmbeddedDriver::loadCatalog() {
  tsql::Catalog catalog;
  tsql::ColumnOrder order;
  struct View {
    QString key;
    QString database;
    QString text;
  };
  std::vector<View> views;
  for (const QString& name : databaseNames()) {
    const Recordset columns = runNative("SELECT m.name, c.name, c.type, m.type, m.sql FROM " + name +
                                            ".sqlite_master m, pragma_table_info(m.name, ?) c "
                                            "WHERE m.type IN ('table', 'view') ORDER BY m.rowid, c.cid",
                                        {name});
    for (int row = 0; row < columns.recordCount(); ++row) {
      const QString key = name + "." + columns.textAt(row, 0).toLower();
      const QString column = columns.textAt(row, 1).toLower();
      catalog[key].insert(column, tsql::ServerType::fromDeclared(columns.textAt(row, 2)));
      order[key] << column;
      if (columns.textAtIs(row, 3, QLatin1StringView("view")) && (views.empty() || views.back().key != key))
        views.push_back({key, name, columns.textAt(row, 4)});
    }
  }
  // SQLite declares no type for a view's computed column: its text tells it, as
  // the server keeps a sum of money money. A view reads only those made before it.
  for (const View& view : views) {
    translator_.setCatalog(catalog, order);
    static const QRegularExpression select(R"(\bSELECT\b)", QRegularExpression::CaseInsensitiveOption);
    std::vector<tsql::ServerType> told;
    try {
      told = translator_.selectTypes(view.text.mid(std::max<qsizetype>(0, select.match(view.text).capturedStart())),
                                     view.database);
    } catch (const DbError&) {
      // Text the translator cannot read keeps SQLite's declared types.
    }
    const QStringList& names = order[view.key];
    for (std::size_t c = 0; c < told.size() && c < std::size_t(names.size()); ++c)
      if (told[c].isKnown()) catalog[view.key][names[qsizetype(c)]] = told[c];
  }
  translator_.setCatalog(std::move(catalog), std::move(order));
}

sqlite3_stmt* EmbeddedDriver::prepare(const QString& sqliteText) {
  sqlite3_stmt* statement = nullptr;
  const QByteArray utf8 = sqliteText.toUtf8();
  if (sqlite3_prepare_v2(db_, utf8.constData(), utf8.size(), &statement, nullptr) != SQLITE_OK) fail(sqliteText);
  return statement;
}

namespace {

// Whether the text owns its characters: a text over characters it does not own
// may see them change under it. Only owned characters have room allocated.
bool ownsCharacters(const QString& text) { return text.capacity() > 0; }

}  // namespace

EmbeddedDriver::Cached& EmbeddedDriver::prepared(const QString& sql) {
  if (auto place = byPlace_.find(sql.constData());
      place != byPlace_.end() && place->second->first.size() == sql.size() && ownsCharacters(sql)) {
    Cached& c = place->second->second;
    recentUse_.splice(recentUse_.begin(), recentUse_, c.use);
    return c;
  }
  if (auto it = cache_.find(sql); it != cache_.end()) {
    recentUse_.splice(recentUse_.begin(), recentUse_, it->second.use);
    return it->second;
  }
  Cached c;
  c.translation = translator_.translate(sql);
  c.shape.told = c.translation.resultTypes;
  if (c.translation.kind == tsql::Translation::Kind::Statement)
    c.statement = prepare(c.translation.sql);
  else
    c.procedure = procedureKey(c.translation.call.database, c.translation.call.name);
  if (cache_.size() >= kStatementCacheSize) {
    auto oldest = cache_.find(recentUse_.back());
    sqlite3_finalize(oldest->second.statement);
    byPlace_.erase(oldest->first.constData());
    cache_.erase(oldest);
    recentUse_.pop_back();
  }
  recentUse_.push_front(sql);
  c.use = recentUse_.begin();
  const auto entry = cache_.emplace(sql, std::move(c)).first;
  if (ownsCharacters(entry->first)) byPlace_.emplace(entry->first.constData(), &*entry);
  return entry->second;
}

namespace {

void bindValue(sqlite3_stmt* statement, int index, const QVariant& bound) {
  const QVariant value = Money::bindable(bound);
  if (value.isNull()) {
    sqlite3_bind_null(statement, index);
    return;
  }
  switch (value.typeId()) {
    case QMetaType::Bool: sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::Long: sqlite3_bind_int64(statement, index, value.toLongLong()); return;
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(statement, index, value.toDouble()); return;
    case QMetaType::QDateTime:
      if (!value.toDateTime().isValid()) {
        sqlite3_bind_null(statement, index);
        return;
      }
      break;
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      sqlite3_bind_blob(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
      return;
    }
    default: break;
  }
  QString text;
  if (value.typeId() == QMetaType::QDateTime)
    text = toStoredText(value.toDateTime());
  else if (value.typeId() == QMetaType::QDate)
    text = toStoredText(wallClock(value.toDate()));
  else if (value.typeId() == QMetaType::QTime)
    text = value.toTime().toString("HH:mm:ss");
  else
    text = value.toString();
  const QByteArray utf8 = text.toUtf8();
  sqlite3_bind_text(statement, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

bool declaredAs(const char* declared, std::initializer_list<const char*> prefixes) {
  for (const char* prefix : prefixes)
    if (qstrnicmp(declared, prefix, qstrlen(prefix)) == 0) return true;
  return false;
}

}  // namespace

// Money and decimal columns and expressions read back as amounts (db::Money),
// also when SQLite stored a whole one as an integer; a decimal of more than
// four places as a number; date columns and date expressions as dates.
EmbeddedDriver::ColumnKind EmbeddedDriver::columnKind(sqlite3_stmt* statement, int i,
                                                      const std::vector<tsql::ServerType>& told) {
  auto amount = [](const tsql::ServerType& t) { return t.isExact() && t.scale <= 4; };
  if (const char* declared = sqlite3_column_decltype(statement, i)) {
    if (declaredAs(declared, {"MONEY", "SMALLMONEY", "DEC", "NUMERIC"}))
      return amount(tsql::ServerType::fromDeclared(QString::fromLatin1(declared))) ? ColumnKind::Money
                                                                                   : ColumnKind::Plain;
    if (declaredAs(declared, {"DATETIME", "SMALLDATETIME"})) return ColumnKind::DateTime;
    if (qstricmp(declared, "DATE") == 0) return ColumnKind::Date;
    return ColumnKind::Plain;
  }
  const auto at = static_cast<std::size_t>(i);
  if (at < told.size() && told[at].kind == tsql::ServerType::Kind::DateTime) return ColumnKind::DateTime;
  if (at < told.size() && amount(told[at])) return ColumnKind::Money;
  return ColumnKind::Plain;
}

namespace {

// A stored amount as money: a double holds the decimal of four places nearest
// to it, which the units recover directly unless it lies near a half unit.
Money moneyOf(double value) {
  const double units = value * Money::kScale;
  const double whole = std::nearbyint(units);
  if (std::abs(units) < 1e15 && std::abs(units - whole) < 0.25) return Money::fromUnits(static_cast<qint64>(whole));
  const tsql::ExactNumber n = tsql::convert(tsql::ExactNumber::fromDouble(value), {tsql::ServerType::Kind::Float, 0, 0},
                                            {tsql::ServerType::Kind::Money, 19, 4});
  return Money::fromUnits(static_cast<qint64>(n.units()));
}

// A stored whole number of a money or decimal column: a whole amount, or from
// a hundred billion on its count of ten-thousandths.
Money moneyOfInteger(qint64 stored) {
  const tsql::ExactNumber n = tsql::fromStoredInteger(stored);
  return n.scale() == 0 ? Money::whole(stored) : Money::fromUnits(stored);
}

// Adds the statement's field i in the form the column's kind asks. Read
// through the field's value: one look-up of the column, not one per call.
template <class Kind>
void addField(Recordset::Builder& rows, sqlite3_stmt* statement, int i, Kind kind) {
  sqlite3_value* field = sqlite3_column_value(statement, i);
  switch (sqlite3_value_type(field)) {
    case SQLITE_NULL: return rows.addNull();
    case SQLITE_INTEGER:
      if (kind == Kind::Money) return rows.addMoney(moneyOfInteger(sqlite3_value_int64(field)));
      return rows.addInteger(sqlite3_value_int64(field));
    case SQLITE_FLOAT:
      if (kind == Kind::Money) return rows.addMoney(moneyOf(sqlite3_value_double(field)));
      return rows.addDouble(sqlite3_value_double(field));
    case SQLITE_BLOB:
      return rows.addBytes(static_cast<const char*>(sqlite3_value_blob(field)), sqlite3_value_bytes(field));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(field));
      const int size = sqlite3_value_bytes(field);
      if (kind == Kind::Money) {
        if (const std::optional<Money> m = Money::strict(QString::fromUtf8(text, size))) return rows.addMoney(*m);
      }
      // A date is made when it is read: many rows are fetched for a few fields.
      if (kind == Kind::DateTime || kind == Kind::Date) return rows.addStoredDate(text, size, kind == Kind::Date);
      return rows.addText(text, size);
    }
  }
}

}  // namespace

Recordset EmbeddedDriver::step(sqlite3_stmt* statement, const Params& params, int firstParam, int count, Shape* shape) {
  Recordset result;
  stepInParts(statement, params, firstParam, count, shape, 0, [&result](Recordset rows) { result = std::move(rows); });
  return result;
}

void EmbeddedDriver::stepInParts(sqlite3_stmt* statement, const Params& params, int firstParam, int count, Shape* shape,
                                 std::size_t partRows, const std::function<void(Recordset)>& part) {
  sqlite3_reset(statement);
  if (count > 0) sqlite3_clear_bindings(statement);
  for (int i = 0; i < count; ++i) {
    const int at = firstParam + i;
    bindValue(statement, i + 1, at < params.size() ? params[at] : QVariant());
  }
  const int columns = sqlite3_column_count(statement);
  Shape read;
  if (!shape) shape = &read;
  if (!shape->known) {
    for (int i = 0; i < columns; ++i) {
      shape->names << QString::fromUtf8(sqlite3_column_name(statement, i));
      shape->kinds.push_back(columnKind(statement, i, shape->told));
    }
    shape->known = true;
  }
  const std::vector<ColumnKind>& kinds = shape->kinds;
  std::optional<Recordset::Builder> rows(std::in_place, shape->names);
  bool given = false;
  // A wait for a lock inside the step was told; it is over once the step ends.
  const auto waitOver = qScopeGuard([this] { endWaitNotice(); });
  try {
    for (;;) {
      const int rc = sqlite3_step(statement);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        const QString sql = QString::fromUtf8(sqlite3_sql(statement));
        sqlite3_reset(statement);
        fail(sql);
      }
      for (int i = 0; i < columns; ++i) addField(*rows, statement, i, kinds[static_cast<std::size_t>(i)]);
      if (rows->rows() == partRows) {
        part(rows->finish());
        given = true;
        rows.emplace(shape->names);
      }
    }
  } catch (...) {
    // A part's reader that fails leaves the statement ready for its next run.
    sqlite3_reset(statement);
    throw;
  }
  sqlite3_reset(statement);
  if (!given || rows->rows() > 0) part(rows->finish());
}

Recordset EmbeddedDriver::runNative(const QString& sql, const Params& params) {
  sqlite3_stmt* statement = prepare(sql);
  try {
    Recordset result = step(statement, params, 0, sqlite3_bind_parameter_count(statement));
    sqlite3_finalize(statement);
    return result;
  } catch (...) {
    sqlite3_finalize(statement);
    throw;
  }
}

Params EmbeddedDriver::callArguments(const tsql::ProcedureCall& call, const Params& params) const {
  Params args;
  for (const tsql::CallArgument& a : call.arguments) {
    if (!a.isParameter) {
      args << a.literal;
    } else {
      if (a.parameterIndex >= params.size()) throw DbError("No value given for one or more required parameters.");
      args << params[a.parameterIndex];
    }
  }
  return args;
}

namespace {

// A bound text compared with an int key or an amount is converted to it first,
// as the server converts it (its error when the text is no such number); a
// value compared with an amount takes the amount's stored form.
Params comparedValues(const Params& params, const std::vector<tsql::ServerType>& types) {
  Params values = params;
  for (std::size_t i = 0; i < types.size() && i < std::size_t(params.size()); ++i) {
    const QVariant& value = params[qsizetype(i)];
    if (!types[i].isKnown()) continue;
    if (value.typeId() == QMetaType::QString) {
      const tsql::ExactNumber n = tsql::comparedText(value.toString(), types[i]);
      values[qsizetype(i)] = types[i].isExact() ? tsql::storedValue(n)
                             : n.scale() == 0   ? QVariant(static_cast<qlonglong>(n.units()))
                                                : QVariant(n.toDouble());
    } else if (!types[i].isExact() || value.isNull()) {
      continue;
    } else if (value.metaType() == QMetaType::fromType<Money>()) {
      values[qsizetype(i)] = tsql::storedValue({value.value<Money>().units(), 4});
    } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
      values[qsizetype(i)] = tsql::storedValue({value.toLongLong(), 0});
    } else if (value.typeId() == QMetaType::Double) {
      values[qsizetype(i)] = tsql::storedValue(tsql::ExactNumber::fromDouble(value.toDouble()));
    }
  }
  return values;
}

}  // namespace

Recordset EmbeddedDriver::runStatement(const QString& sql, const Params& params) {
  Cached& c = prepared(sql);
  const tsql::Translation& t = c.translation;
  if (params.size() != t.parameterCount)
    throw DbError(QString("The statement has %1 parameter(s) but %2 value(s) were given.")
                      .arg(t.parameterCount)
                      .arg(params.size()));
  switch (t.kind) {
    case tsql::Translation::Kind::Statement:
      return asOwnSave(!sqlite3_stmt_readonly(c.statement), [&] {
        if (!t.parameterTypes.empty())
          return step(c.statement, comparedValues(params, t.parameterTypes), 0, t.parameterCount, &c.shape);
        return step(c.statement, params, 0, t.parameterCount, &c.shape);
      });
    case tsql::Translation::Kind::Call: {
      // Copies: the procedure's own statements may push this entry out of the cache.
      const tsql::ProcedureCall call = t.call;
      const QString key = c.procedure;
      return runProcedure(key, call.database, call.name, callArguments(call, params));
    }
    case tsql::Translation::Kind::ObjectOrCall: {
      const tsql::ProcedureCall call = t.call;
      const QString key = c.procedure;
      if (nativeProcedures().count(key) || procedureSources().contains(key))
        return runProcedure(key, call.database, call.name, {});
      if (!c.statement) c.statement = prepare(t.sql);
      return asOwnSave(!sqlite3_stmt_readonly(c.statement), [&] { return step(c.statement, {}, 0, 0, &c.shape); });
    }
  }
  return {};
}

EmbeddedDriver::NamedProcedure EmbeddedDriver::namedProcedure(const QString& procedure) {
  const Cached& c = prepared(procedure);
  const tsql::Translation& t = c.translation;
  if (t.kind == tsql::Translation::Kind::Statement || !t.call.arguments.empty())
    throw DbError("'" + procedure + "' is not a procedure name.");
  // Copies: the procedure's own statements may push this entry out of the cache.
  return {c.procedure, t.call.database, t.call.name};
}

Recordset EmbeddedDriver::callProcedure(const QString& procedure, const Params& params) {
  const NamedProcedure named = namedProcedure(procedure);
  return runProcedure(named.key, named.database, named.name, params);
}

namespace {

// What the T-SQL layer refuses itself fails as SQLite reports an error of a
// statement, so every failure of this driver carries SQLite's number.
template <class Work>
Recordset withSqliteNumber(Work work) {
  try {
    return work();
  } catch (const DbError& e) {
    if (e.nativeError() != 0) throw;
    throw DbError(e.description(), SQLITE_ERROR);
  }
}

}  // namespace

Recordset EmbeddedDriver::run(const QString& sql, const Params& params) {
  return withSqliteNumber([&] { return runStatement(sql, params); });
}

Recordset EmbeddedDriver::call(const QString& procedure, const Params& params) {
  return withSqliteNumber([&] { return callProcedure(procedure, params); });
}

void EmbeddedDriver::failProcedure(const QString& procedure, const QString& message) {
  const tsql::Translation t = translator_.translate(procedure);
  const QString key = procedureKey(t.call.database, t.call.name);
  if (message.isEmpty())
    faults_.remove(key);
  else
    faults_.insert(key, message);
}

Recordset EmbeddedDriver::runProcedure(const QString& key, const QString& database, const QString& name,
                                       const Params& params) {
  if (auto fault = faults_.find(key); fault != faults_.end()) throw DbError(*fault);

  if (auto native = nativeProcedures().find(key); native != nativeProcedures().end())
    return asOwnSave(true, [&] { return atomically([&] { return native->second(*this, params); }); });
  const ProcedureCode& code = procedureCode(key, database, name);
  if (params.size() > code.parameterCount)
    throw DbError("Procedure or function " + name + " has too many arguments specified.");
  const Params arguments = procedureArguments(code, params);
  auto run = [&] {
    Recordset result;
    for (const ProcedureStatement& ps : code.statements) {
      const Params bound = boundArguments(ps, arguments);
      Recordset rows = step(ps.statement, bound, 0, static_cast<int>(bound.size()), &ps.shape);
      if (rows.fieldCount() > 0) result = std::move(rows);
    }
    return result;
  };
  // One statement is all or nothing by itself; only several that write need a savepoint.
  return asOwnSave(code.writes, [&] { return code.needsSavepoint ? atomically(run) : run(); });
}

Params EmbeddedDriver::procedureArguments(const ProcedureCode& code, const Params& params) {
  // Each argument takes its parameter's declared type before the body runs.
  Params arguments = params;
  for (std::size_t i = 0; i < code.parameters.size() && i < std::size_t(arguments.size()); ++i)
    arguments[qsizetype(i)] =
        tsql::toServerValue(arguments[qsizetype(i)], code.parameters[i], tsql::Conversion::Argument);
  return arguments;
}

Params EmbeddedDriver::boundArguments(const ProcedureStatement& statement, const Params& arguments) {
  // Arguments are numbered ?1..?N in the source; each binds by its number.
  Params bound;
  for (int index : statement.argumentIndexes) bound << (index < arguments.size() ? arguments[index] : QVariant());
  return bound;
}

void EmbeddedDriver::callInParts(const QString& procedure, const Params& params, std::size_t partRows,
                                 const std::function<void(const Recordset&)>& part) {
  withSqliteNumber([&] {
    const NamedProcedure named = namedProcedure(procedure);
    // A procedure of one statement is stepped a part at a time; any other is run whole.
    const bool stepped = !faults_.contains(named.key) && !nativeProcedures().count(named.key);
    const ProcedureCode* code = stepped ? &procedureCode(named.key, named.database, named.name) : nullptr;
    if (!code || code->statements.size() != 1) {
      part(runProcedure(named.key, named.database, named.name, params));
      return Recordset();
    }
    if (params.size() > code->parameterCount)
      throw DbError("Procedure or function " + named.name + " has too many arguments specified.");
    const ProcedureStatement& ps = code->statements.front();
    const Params bound = boundArguments(ps, procedureArguments(*code, params));
    return asOwnSave(code->writes, [&] {
      stepInParts(ps.statement, bound, 0, static_cast<int>(bound.size()), &ps.shape, std::max<std::size_t>(partRows, 1),
                  [&part](Recordset rows) { part(rows); });
      return Recordset();
    });
  });
}

Recordset EmbeddedDriver::atomically(const std::function<Recordset()>& work) {
  const QString savepoint = QString("proc_%1").arg(++savepoint_);
  exec(("SAVEPOINT " + savepoint).toUtf8().constData());
  try {
    Recordset result = work();
    exec(("RELEASE " + savepoint).toUtf8().constData());
    return result;
  } catch (...) {
    sqlite3_exec(db_, ("ROLLBACK TO " + savepoint).toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db_, ("RELEASE " + savepoint).toUtf8().constData(), nullptr, nullptr, nullptr);
    throw;
  }
}

const EmbeddedDriver::ProcedureCode& EmbeddedDriver::procedureCode(const QString& key, const QString& database,
                                                                   const QString& name) {
  if (auto it = procedureCache_.find(key); it != procedureCache_.end()) return it->second;
  auto source = procedureSources().find(key);
  if (source == procedureSources().end())
    throw DbError("Could not find stored procedure '" + database + ".." + name + "'.");
  ProcedureCode code;
  try {
    QStringList statements = splitStatements(readResource(*source));
    const QString procedure = database + ".." + name;
    if (!statements.isEmpty())
      if (auto declared = tsql::declaredParameters(statements.front(), procedure)) {
        code.parameters = std::move(*declared);
        statements.removeFirst();
      }
    code.parameterCount = static_cast<int>(code.parameters.size());
    for (const QString& text : statements) {
      const tsql::ProcedureStatementText typed = translator_.procedureStatement(text, code.parameters);
      ProcedureStatement ps;
      ps.statement = prepare(typed.sql);
      code.statements.push_back(ps);
      code.statements.back().shape.told = typed.resultTypes;
      for (int p = 1; p <= sqlite3_bind_parameter_count(ps.statement); ++p) {
        const char* pname = sqlite3_bind_parameter_name(ps.statement, p);
        const int number = pname ? QByteArray(pname + 1).toInt() : p;
        // A procedure that declares its parameters declares every one it uses
        // (numbers it skips have no name).
        if (pname && !code.parameters.empty() &&
            (number > static_cast<int>(code.parameters.size()) || !code.parameters[std::size_t(number - 1)].isKnown()))
          throw DbError(QString("Procedure %1 uses ?%2 without declaring it.").arg(procedure).arg(number));
        code.statements.back().argumentIndexes.push_back(number - 1);
        code.parameterCount = std::max(code.parameterCount, number);
      }
    }
    const auto writes = std::count_if(code.statements.begin(), code.statements.end(), [](const ProcedureStatement& ps) {
      return !sqlite3_stmt_readonly(ps.statement);
    });
    code.writes = writes > 0;
    code.needsSavepoint = code.statements.size() > 1 && code.writes;
  } catch (...) {
    for (const ProcedureStatement& ps : code.statements) sqlite3_finalize(ps.statement);
    throw;
  }
  return procedureCache_.emplace(key, std::move(code)).first->second;
}

void EmbeddedDriver::beginTrans() {
  if (inTransaction_) throw DbError("A transaction is already open on this connection.");
  takeWriteLock();
  inTransaction_ = true;
}

void EmbeddedDriver::commitTrans() {
  if (!inTransaction_) throw DbError("No transaction is active.");
  commitWrite();
  inTransaction_ = false;
}

void EmbeddedDriver::rollbackTrans() {
  if (!inTransaction_) throw DbError("No transaction is active.");
  inTransaction_ = false;
  rollbackWrite();
}

// Ends a transaction a failure left, its own failure kept for the caller to
// tell: a commit that failed (a full disk, an error writing) may have rolled
// back and passed the turn itself, and a rollback that fails too is logged.
void EmbeddedDriver::rollbackFailedTrans() {
  if (!inTransaction_) return;
  inTransaction_ = false;
  if (sqlite3_get_autocommit(db_)) return passTurn();
  try {
    rollbackWrite();
  } catch (const DbError&) {
    // Logged by the rollback; the failure that led here is the one told.
  }
}

qlonglong EmbeddedDriver::drawCounter(const QString& table, const QString& column) {
  static const QRegularExpression name(R"(^[A-Za-z_][A-Za-z0-9_]*$)");
  if (!name.match(column).hasMatch()) throw DbError("Invalid counter column '" + column + "'.");
  const tsql::Translation target = translator_.translate(table);
  if (target.kind != tsql::Translation::Kind::ObjectOrCall) throw DbError("Invalid counter table '" + table + "'.");
  const QString qualified = target.call.database + "." + target.call.name;

  const Recordset drawn = asOwnSave(true, [&] {
    runNative("UPDATE " + qualified + " SET " + column + " = IFNULL(" + column + ", 0) + 1", {});
    if (sqlite3_changes(db_) == 0) throw DbError("The counter table " + table + " has no row.");
    return runNative("SELECT " + column + " - 1 FROM " + qualified + " LIMIT 1", {});
  });
  return drawn.valueAt(0, 0).toLongLong();
}

}  // namespace db
