#pragma once
// The cumulative laboratory table: one row per exam under its section's title,
// its normal values beside it, and one column per day of the stay's results.
#include <QString>

struct SharedComponents;
struct UserSession;
namespace ui {
class FlexGrid;
}

class clsLaboratoryTabularFormat {
 public:
  // The stay whose results are laid out; trimmed when used.
  QString AdmissionNumber;
  // Kept for the callers; the table does not use it.
  QString LabExamID;

  // Empties the grid, then rebuilds it: column 0 the section titles and the
  // exams' tests (" " and the name), column 1 "NORMAL VALUES", a column per day
  // ("MM/dd/yy") from the first result's day, and a hidden last column with the
  // exam's LabExamID. A row is one test of one exam: two exams with a test of
  // the same name get a row each. Several results of a row on a day share a
  // cell (", "); a section's first exam always gets its own row; a Null
  // section, exam, result or date reads as ""; days without a result are
  // hidden. Every shown column is widened to show its values whole. Without
  // results the grid is the empty table. Failures reach the caller with the
  // grid left empty.
  void Load_Results(UserSession& session, ui::FlexGrid& grid);

  // The table of a stay without results: 3 empty rows, the exam and normal
  // values columns and the hidden identifier.
  static void EmptyTable(ui::FlexGrid& grid);
};

// The program's one table, made on first use.
clsLaboratoryTabularFormat& LabTabularFormat(SharedComponents& components);
