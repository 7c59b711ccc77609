#pragma once
// The heart-station, rehabilitation, nuclear, pulmonary and neurology lists: one
// layout each, filled from their procedures with dates as lists show them.
#include "ResultGrid.h"

namespace db {
class Connection;
}

namespace results {

// A department's list: its procedure (the stay's number its one argument) and layout.
struct DepartmentList {
  const char* procedure;
  ResultGridLayout layout;
};

// Trans. No to Cardiologist in columns 1 to 7, the reader's code in column 8.
const DepartmentList& heartList();
// Ref. No to Endorsement in columns 1 to 7.
const DepartmentList& rehabilitationList();
// Trans. No to Interpretation in columns 1 to 8.
const DepartmentList& nuclearList();
// As the nuclear list, with the pulmonary form in the hidden column 9 when asked.
const DepartmentList& pulmonaryList(bool withForm);
// Exam. No to File Number in columns 1 to 7.
const DepartmentList& neurologyList();

// Empties the grid to its layout, then fills it with the stay's rows of the list,
// one row each; with none (or a failing read) the grid keeps one empty row and is
// disabled. Returns the row count.
int loadDepartmentList(ui::FlexGrid& grid, const DepartmentList& list, db::Connection& connection,
                       const QString& IDNum);

}  // namespace results
