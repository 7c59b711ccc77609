/*
 * Describes the result lists of five departments as data and loads any of them through one
 * function. Each accessor pairs a stored procedure with a layout: the header text, the column
 * widths and a map from the procedure's field names to grid columns. loadDepartmentList runs the
 * procedure for a stay and leaves the filling to loadResultGrid. The lists are built at first use
 * and shared by reference from then on.
 */
#include "DepartmentResults.h"

#include "db/Connection.h"
#include "ui/FlexGrid.h"

namespace results {

namespace {

// Bars part the columns and "<" aligns to the left. The blank before the first bar is column 0, so
// Trans. No is column 1, where the widths also start.
const char* const kReaderFormat =
    " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname |<DR. "
    "Firstname |<DR. Middlename |<Interpretation";

// Shared by the nuclear and pulmonary lists, so a changed field name or column affects both.
std::vector<std::pair<QString, int>> readerColumns() {
  return {{"TRANS. NO.", 1},   {"EXAM. NAME", 2},    {"TRANS. DATE", 3},    {"RESULT DATE", 4},
          {"DR. LASTNAME", 5}, {"DR. FIRSTNAME", 6}, {"Dr. MiddleName", 7}, {"Interpretation", 8}};
}

}  // namespace

// Captions and field names are independent: the column headed "Trans. No" is filled from "Request
// No.". The last bar of the header opens an eighth column without a caption, which takes ReaderID.
const DepartmentList& heartList() {
  static const DepartmentList list{
      "STATION..Nurse_GetHrt",
      {" |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<FORM |<ATTN. DOCTOR      "
       "       |<CARDIOLOGIST             |",
       {1000, 3000, 2000, 2000, 1000, 4000, 4000},
       ui::GridColumnMap::named({{"Request No.", 1},
                                 {"EXAMINATION NAME", 2},
                                 {"TRANS. DATE", 3},
                                 {"RESULT DATE", 4},
                                 {"Form", 5},
                                 {"ATTN. DOCTOR", 6},
                                 {"CARDIOLOGIST", 7},
                                 {"ReaderID", 8}})}};
  return list;
}

const DepartmentList& rehabilitationList() {
  static const DepartmentList list{
      "STATION..Nurse_GetPT",
      {" |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT ",
       {1000, 1000, 2500, 1200, 2000, 2000, 2000},
       ui::GridColumnMap::named({{"REF. NO", 1},
                                 {"REQ. NO", 2},
                                 {"EXAM. NAME", 3},
                                 {"RESULT DATE", 4},
                                 {"Result", 5},
                                 {"INITIALEVALUATION", 6},
                                 {"Endorsement", 7}})}};
  return list;
}

const DepartmentList& nuclearList() {
  static const DepartmentList list{
      "STATION..Nurse_GetNuclear",
      {kReaderFormat, {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500}, ui::GridColumnMap::named(readerColumns())}};
  return list;
}

const DepartmentList& pulmonaryList(bool withForm) {
  auto make = [](bool form) {
    std::vector<std::pair<QString, int>> columns = readerColumns();
    // Without this entry the form type is not mapped to any grid column.
    if (form) columns.emplace_back("FormType", 9);
    // The ninth width, -1, is for column 9, which kReaderFormat gives no caption; it is the same
    // in both variants.
    return DepartmentList{"STATION..Nurse_GetPulmo",
                          {kReaderFormat,
                           {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500, -1},
                           ui::GridColumnMap::named(std::move(columns))}};
  };
  // Two statics are needed, since a single one would keep the layout of whichever call came first.
  static const DepartmentList with = make(true);
  static const DepartmentList without = make(false);
  return withForm ? with : without;
}

// Seven captions, seven widths and seven mapped fields line up on columns 1 to 7; a new column
// needs an entry in all three.
const DepartmentList& neurologyList() {
  static const DepartmentList list{
      "STATION..Nurse_GetNeuro",
      {" |<Exam. No  |<Exam. Name               |<Trans. Date        |<Charge Slip|<Request No.|<Section|<File Number",
       {1000, 3000, 2000, 1000, 1000, 1000, 1000},
       ui::GridColumnMap::named({{"Code", 1},
                                 {"Description", 2},
                                 {"Request Date/Time", 3},
                                 {"Charge Slip", 4},
                                 {"Request No.", 5},
                                 {"Section", 6},
                                 {"File Number", 7}})}};
  return list;
}

int loadDepartmentList(ui::FlexGrid& grid, const DepartmentList& list, db::Connection& connection,
                       const QString& IDNum) {
  // The read is passed as a function, so it runs inside loadResultGrid, after the grid is emptied,
  // and a failure there still leaves a laid-out grid.
  return loadResultGrid(grid, list.layout, [&] { return db::withListDates(connection.call(list.procedure, {IDNum})); });
}

}  // namespace results
