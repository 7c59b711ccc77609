#include "CatalogLines.h"

#include <algorithm>

namespace requests {

namespace {

constexpr int kDescriptionWidth = 45;
// Blanks between the longest description and the department code.
constexpr int kGap = 5;

char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }
char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

// Appends the description's first character upper case, the next 44 lower case,
// then trimmed: a leading blank keeps the first visible letter in lower case.
void appendCapitalised(QString& line, const QString& description) {
  const QStringView cut = QStringView(description).left(kDescriptionWidth);
  // Plain ASCII, which is nearly every catalogue line, is cased as it is copied;
  // other letters take Qt's full case mapping.
  for (QChar c : cut)
    if (c.unicode() > 0x7f) {
      line += (cut.left(1).toString().toUpper() + cut.mid(1).toString().toLower()).trimmed();
      return;
    }
  qsizetype begin = 0;
  qsizetype end = cut.size();
  while (begin < end && cut[begin].isSpace()) ++begin;
  while (end > begin && cut[end - 1].isSpace()) --end;
  const qsizetype at = line.size();
  line.resize(at + end - begin);
  char16_t* out = reinterpret_cast<char16_t*>(line.data()) + at;
  for (qsizetype i = begin; i < end; ++i) *out++ = i == 0 ? asciiUpper(cut[i].unicode()) : asciiLower(cut[i].unicode());
}

// A line begins with the description padded to the department code's column.
QString lineStartingWith(const QString& description, qsizetype rest) {
  QString line;
  line.reserve(kDescriptionWidth + kGap + rest);
  appendCapitalised(line, description);
  line.resize(kDescriptionWidth + kGap, u' ');
  return line;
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

QString LabCatalogItemLine(const QString& Description, const QString& SectionCode, const QString& Code) {
  // A section of three characters or more is written as stored.
  const QStringView trimmedSection = QStringView(SectionCode).trimmed();
  const QStringView section = trimmedSection.size() < kSectionWidth ? trimmedSection : QStringView(SectionCode);
  QString line =
      lineStartingWith(Description, 2 + std::max(section.size(), kSectionWidth) + std::max(Code.size(), kCodeWidth));
  line += u"LB";
  appendLeftAligned(line, section, kSectionWidth);
  appendRightAligned(line, Code, kCodeWidth);
  return line;
}

QString CatalogItemLine(const QString& Description, const QString& DeptCode, const QString& Code) {
  QString line = lineStartingWith(Description, DeptCode.size() + 1 + std::max(Code.size(), kCodeWidth));
  line += DeptCode;
  line += u' ';
  appendRightAligned(line, Code, kCodeWidth);
  return line;
}

CatalogLine LabCatalogLine(const QString& Description, const QString& SectionCode, const QString& Code) {
  return {LabCatalogItemLine(Description, SectionCode, Code), QStringLiteral("LB"), SectionCode.trimmed(),
          Code.trimmed()};
}

CatalogLine DeptCatalogLine(const QString& Description, const QString& DeptCode, const QString& Code) {
  return {CatalogItemLine(Description, DeptCode, Code), DeptCode.trimmed(), QString(), Code.trimmed()};
}

QString OtherDepartmentLine(const QString& ItemName, const QString& RevenueID) {
  return ItemName.trimmed() + QString(100, u' ') + RevenueID.trimmed();
}

QString LineDescription(const QString& line) { return line.left(kDescriptionWidth).trimmed(); }
QString OtherLineDepartment(const QString& line) { return line.right(2); }

}  // namespace requests
