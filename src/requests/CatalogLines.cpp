#include "CatalogLines.h"

#include <algorithm>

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

// Plain ASCII, which is nearly every catalogue line, is cased as it is copied:
// the first character upper case, the rest lower case, the blanks around
// trimmed. False, and nothing appended, for any other text.
template <class View>
bool appendAsciiCapitalised(QString& line, View cut) {
  for (auto c : cut)
    if (codeOf(c) > 0x7f) return false;
  qsizetype begin = 0;
  qsizetype end = cut.size();
  while (begin < end && isAsciiSpace(codeOf(cut[begin]))) ++begin;
  while (end > begin && isAsciiSpace(codeOf(cut[end - 1]))) --end;
  const qsizetype at = line.size();
  line.resize(at + end - begin);
  char16_t* out = reinterpret_cast<char16_t*>(line.data()) + at;
  for (qsizetype i = begin; i < end; ++i) {
    const auto c = char16_t(codeOf(cut[i]));
    *out++ = i == 0 ? asciiUpper(c) : asciiLower(c);
  }
  return true;
}

// Appends the description's first character upper case, the next 44 lower case,
// then trimmed: a leading blank keeps the first visible letter in lower case.
// The description may be the stored bytes themselves.
void appendCapitalised(QString& line, QAnyStringView description) {
  if (description.visit([&](auto text) { return appendAsciiCapitalised(line, text.left(kDescriptionWidth)); })) return;
  // Other letters take Qt's full case mapping.
  const QString whole = description.toString();
  const QStringView cut = QStringView(whole).left(kDescriptionWidth);
  line += (cut.left(1).toString().toUpper() + cut.mid(1).toString().toLower()).trimmed();
}

// A line begins with the description padded to the department code's column.
void startLine(QString& line, QAnyStringView description) {
  const qsizetype start = line.size();
  appendCapitalised(line, description);
  line.resize(start + kDescriptionWidth + kGap, u' ');
}

// Appends the text, then the blanks that make it width characters long.
void appendLeftAligned(QString& line, QStringView text, qsizetype width) {
  line += text;
  if (text.size() < width) line.resize(line.size() + width - text.size(), u' ');
}

// Appends the blanks that make the text width characters long, then the text.
void appendRightAligned(QString& line, QStringView text, qsizetype width) {
  if (text.size() < width) line.resize(line.size() + width - text.size(), u' ');
  line += text;
}

constexpr qsizetype kSectionWidth = 3;
constexpr qsizetype kCodeWidth = 4;

}  // namespace

void AppendLabCatalogLine(QString& line, QAnyStringView Description, QStringView SectionCode, QStringView Code) {
  // A section of three characters or more is written as stored.
  const QStringView trimmedSection = SectionCode.trimmed();
  const QStringView section = trimmedSection.size() < kSectionWidth ? trimmedSection : SectionCode;
  startLine(line, Description);
  line += u"LB";
  appendLeftAligned(line, section, kSectionWidth);
  appendRightAligned(line, Code, kCodeWidth);
}

void AppendCatalogLine(QString& line, QAnyStringView Description, QStringView DeptCode, QStringView Code) {
  startLine(line, Description);
  line += DeptCode;
  line += u' ';
  appendRightAligned(line, Code, kCodeWidth);
}

QString LabCatalogItemLine(QAnyStringView Description, QStringView SectionCode, QStringView Code) {
  QString line;
  AppendLabCatalogLine(line, Description, SectionCode, Code);
  return line;
}

QString CatalogItemLine(QAnyStringView Description, QStringView DeptCode, QStringView Code) {
  QString line;
  AppendCatalogLine(line, Description, DeptCode, Code);
  return line;
}

QString OtherDepartmentLine(const QString& ItemName, const QString& RevenueID) {
  return ItemName.trimmed() + QString(100, u' ') + RevenueID.trimmed();
}

QString LineDescription(const QString& line) { return line.left(kDescriptionWidth).trimmed(); }
QString OtherLineDepartment(const QString& line) { return line.right(2); }

}  // namespace requests
