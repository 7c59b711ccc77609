#pragma once
// The parts every charge window lays out alike: the department list, the grid
// with its floating editor, the posted-charges list and the package grids.
#include "ChargeSlipReport.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
struct StationContext;
struct WindowArgs;
class QLineEdit;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

namespace ui {
class FlexGrid;
}

namespace charges {

// A read-only header box named as its control.
QLineEdit* MakeHeaderBox(QWidget* parent, const char* name);
// The patient header: one labelled box per entry, four to a line.
struct HeaderBox {
  QLineEdit** box;
  const char* name;
  const char* label;
};
QGridLayout* MakeHeader(QWidget* parent, std::initializer_list<HeaderBox> boxes);
// What the chart hands a charge window when it opens it: the patient's header
// into the header boxes, each named as the chart's box, the departments
// refilled (never doubled) and the station code.
void TakeChartOpening(QWidget& window, const QList<QLineEdit*>& header, QTreeWidget& departments, QLabel& deptCode,
                      const WindowArgs& args);
// "Department Codes": the list of codes and names, and the department label under it.
QGroupBox* MakeDepartmentCodes(QWidget* parent, QTreeWidget*& list, QLabel*& deptCode);
// The entry grid and its editor in one container, so the editor can float over the grid.
QWidget* MakeEntryGrid(QWidget* parent, ui::FlexGrid*& grid, QLineEdit*& box);
// "Message": the hint of the column the editor is on.
QGroupBox* MakeMessageFrame(QWidget* parent, QLabel*& message);
// Reprint and Revoke beside the list of saved lines, shut until a line is chosen.
QVBoxLayout* MakeListOptions(QWidget* parent, std::array<QPushButton*, 2>& options);
// "List of Charges Entered" with its "No Charges Entered" line.
QGroupBox* MakePostedList(QWidget* parent, ui::FlexGrid*& list, QLabel*& message);
// Fills the posted list with the stay's lines; a refreshed list has no line selected,
// so both buttons beside it (Reprint, Revoke) are shut.
void FillPostedList(StationContext& context, ui::FlexGrid& list, QLabel& message,
                    const std::array<QPushButton*, 2>& options, const QString& hospNum, const QString& idNum);
// What a revoke does to those buttons once its gates passed: Reprint shut, Revoke
// open, however the revoke ends.
std::function<void()> RevokeButtonsOnceGatesPass(const std::array<QPushButton*, 2>& options);

// The slip header a window gives for a slip number, date, user and copy text.
using SlipValuesOf = std::function<ChargeSlipValues(const QString& slip, const QDateTime& date, const QString& userName,
                                                    const QString& userCode, const QString& copy)>;
// The patient and stay a charge window's slips name: the window's own, as it
// loaded them, never what its header boxes show.
struct SlipStay {
  QString patient;
  QString hospNum;
  QString age;
  QString sex;
  QString room;
  QString idNum;
  QString doctor;
  QString membership;
  QString accountName;
  QString admType;
};
ChargeSlipValues SlipValuesOfStay(const SlipStay& stay, const QString& slip, const QDateTime& date,
                                  const QString& userName, const QString& userCode, const QString& copy);

// Reprints the slip of the posted list's current line, dated as the line was posted.
void ReprintPostedLine(StationContext& context, ui::FlexGrid& list, const SlipValuesOf& values,
                       const ChargeSlipPrint& print, QWidget* parent);

// The hidden grids the package picker and the save work on.
void MakePackageGrids(QWidget* parent, ui::FlexGrid*& items, ui::FlexGrid*& cancelled);

}  // namespace charges
