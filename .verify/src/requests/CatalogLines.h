#pragma once
// The fixed-width lines of the exam lists: description in 1-50, department code
// at 51-52, then the laboratory section (53-55) and the code right-aligned in
// four characters. A list line carries its department, section and code beside
// its text, so a code of any length is ordered as itself.
#include <QAnyStringView>
#include <QString>

namespace requests {

// One line of an exam list: the text as laid out and what it stands for, trimmed.
struct CatalogLine {
  QString text;
  QString department;
  QString section;  // laboratory lines only
  QString code;
};

// A line of the laboratory list, or of any other department's list ("XR", "US",
// "PT", "CT", "PA", "AU", "HS", "NU"), laid out at the end of `text` (a
// catalogue's lines one after another). A description may be given as the
// catalogue's stored bytes.
void AppendLabCatalogLine(QString& text, QAnyStringView Description, QStringView SectionCode, QStringView Code);
void AppendCatalogLine(QString& text, QAnyStringView Description, QStringView DeptCode, QStringView Code);
// A line of the Other Departments list: the name, 100 blanks, the revenue code.
QString OtherDepartmentLine(const QString& ItemName, const QString& RevenueID);

// The description of a catalogue line, trimmed.
QString LineDescription(const QString& line);
// The department (revenue) code of an Other Departments line: its last two characters.
QString OtherLineDepartment(const QString& line);

}  // namespace requests
