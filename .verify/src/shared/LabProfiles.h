#pragma once
#include <QString>

struct UserSession;
namespace ui {
class FlexGrid;
class TickList;
}  // namespace ui

// A laboratory profile stands for a group of member exams. Beside its order
// list a window keeps a profile grid listing the members of every ordered
// profile, one row each: 1 member exam ID, 2 member name, 3 profile ID,
// 4 profile name. An empty profile grid has its header and one blank row.

// Lays the grid out empty: its header and widths, one blank row.
void LayOutProfileGrid(ui::FlexGrid& ProfileGrid);

// Appends the profile's members to the grid (filling the blank row first).
// False, with the grid untouched, when the code is not a profile.
bool LoadProfileExams(UserSession& session, const QString& ProfileID, ui::FlexGrid& ProfileGrid);

// True, after one warning naming the first match in order-row order, when an
// order row's code (column CodeColumn) is a member listed in the profile grid.
// On the chart's order list (CodeColumn 2) only laboratory ("LB") rows count,
// here and in RemoveProfileExamsFromOrders.
bool CheckOrderListAgainstProfile(const ui::FlexGrid& ProfileGrid, const ui::FlexGrid& OrderGrid, int CodeColumn);

// Removes every order row whose code is a listed member; the only order row is
// blanked instead. With CodeColumn 2 (the chart's order list) a removed row
// that came from the chart's laboratory list (its index in column 11) gives
// that list its line (column 10) back; LabList is that list, or null.
void RemoveProfileExamsFromOrders(const ui::FlexGrid& ProfileGrid, ui::FlexGrid& OrderGrid, int CodeColumn,
                                  ui::TickList* LabList = nullptr);

// True, after a warning, when the exam is a member listed in the profile grid.
bool IsExamInProfile(const QString& ExamID, const ui::FlexGrid& ProfileGrid);

// Drops the grid rows of that profile (column 3); the only row is blanked.
void RemoveExamFromGrid(const QString& ProfileID, ui::FlexGrid& ProfileGrid);
