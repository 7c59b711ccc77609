#pragma once
// The departments of the Other Departments list, by the code at the end of a
// line: six open their exam picker, the rest the request entry window.
#include "DepartmentGate.h"

#include <QString>

namespace requests {

struct OtherDepartment {
  // The department's code, the last two characters of its line.
  QString DeptCode;
  // The picker's form name ("frmCTfile", ...); empty when the request entry
  // window takes the department's requests.
  QString Picker;
  // The request entry window's caption.
  QString EntryCaption;
  // The department as the gate words it: its cleared text, and for a picker
  // department the admission flag and the cash-basis texts.
  DepartmentRow Row;
};

// The department of an Other Departments line. A code outside the table is
// named by the line's name part (the item name and its 100 blanks).
OtherDepartment OtherDepartmentOf(const QString& line);

}  // namespace requests
