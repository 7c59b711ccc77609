#include "CatalogLines.h"

#include <algorithm>
#include <initializer_list>

namespace requests {

namespace {

constexpr int kDescriptionWidth = 45;
// Blanks between the longest description and the department code.
constexpr int kGap = 5;

char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }
char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

unsigned codeOf(char c) { return uchar(c); }
unsigned codeOf(QChar c) { return c.unicode(); }
unsigned codeOf(QLatin1Char c) { return c.unicode(); }
bool isAsciiSpace(unsigned c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Plain ASCII, which is nearly every catalogue line, is cased as it is written
// out: the first character upper case, the rest lower case, the blanks around
// trimmed. False, and nothing written, for any other text.
template <class View>
bool writeAsciiCapitalised(char16_t* out, View cut) {
  for (auto c : cut)
    if (codeOf(c) > 0x7f) return false;
  qsizetype begin = 0;
  qsizetype end = cut.size();
  while (begin < end && isAsciiSpace(codeOf(cut[begin]))) ++begin;
  while (end > begin && isAsciiSpace(codeOf(cut[end - 1]))) --end;
  for (qsizetype i = begin; i < end; ++i) {
    const auto c = char16_t(codeOf(cut[i]));
    *out++ = i == 0 ? asciiUpper(c) : asciiLower(c);
  }
  return true;
}

// A line begins with the description padded to the department code's column:
// its first character upper case, the next 44 lower case, then trimmed (a
// leading blank keeps the first visible letter in lower case). The description
// may be the stored bytes themselves.
void startLine(QString& line, QAnyStringView description) {
  const qsizetype start = line.size();
  line.resize(start + kDescriptionWidth + kGap, u' ');
  char16_t* out = reinterpret_cast<char16_t*>(line.data()) + start;
  if (description.visit([&](auto text) { return writeAsciiCapitalised(out, text.left(kDescriptionWidth)); })) return;
  // Other letters take Qt's full case mapping.
  const QString whole = description.toString();
  const QStringView cut = QStringView(whole).left(kDescriptionWidth);
  line.resize(start);
  line += (cut.left(1).toString().toUpper() + cut.mid(1).toString().toLower()).trimmed();
  line.resize(start + kDescriptionWidth + kGap, u' ');
}

// A text in a field of at least its width, blanks after it, or before it when
// aligned right.
struct Field {
  QStringView text;
  qsizetype width;
  bool right = false;
};

// Appends the fields, the line grown once for them all.
void appendFields(QString& line, std::initializer_list<Field> fields) {
  qsizetype size = 0;
  for (const Field& field : fields) size += std::max(field.text.size(), field.width);
  const qsizetype at = line.size();
  line.resize(at + size, u' ');
  char16_t* out = reinterpret_cast<char16_t*>(line.data()) + at;
  for (const Field& field : fields) {
    const qsizetype blanks = std::max<qsizetype>(field.width - field.text.size(), 0);
    std::copy_n(field.text.utf16(), field.text.size(), out + (field.right ? blanks : 0));
    out += field.text.size() + blanks;
  }
}

constexpr qsizetype kSectionWidth = 3;
constexpr qsizetype kCodeWidth = 4;

}  // namespace

void AppendLabCatalogLine(QString& line, QAnyStringView Description, QStringView SectionCode, QStringView Code) {
  // A section of three characters or more is written as stored.
  const QStringView trimmedSection = SectionCode.trimmed();
  const QStringView section = trimmedSection.size() < kSectionWidth ? trimmedSection : SectionCode;
  startLine(line, Description);
  appendFields(line, {{u"LB", 2}, {section, kSectionWidth}, {Code, kCodeWidth, true}});
}

void AppendCatalogLine(QString& line, QAnyStringView Description, QStringView DeptCode, QStringView Code) {
  startLine(line, Description);
  appendFields(line, {{DeptCode, 0}, {u" ", 1}, {Code, kCodeWidth, true}});
}

QString OtherDepartmentLine(const QString& ItemName, const QString& RevenueID) {
  return ItemName.trimmed() + QString(100, u' ') + RevenueID.trimmed();
}

QString LineDescription(const QString& line) { return line.left(kDescriptionWidth).trimmed(); }
QString OtherLineDepartment(const QString& line) { return line.right(2); }

}  // namespace requests
