#pragma once
// "Mark-Up Entry": the additional mark-up of a procedure being priced. The
// caller shows it modally and reads MarkUpValue and MarkUpOperation after it
// closes. Which table it offers follows UseNewDRMarkUp.
#include "db/Money.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace charges {

class frmMarkUp : public QDialog {
  Q_OBJECT

 public:
  explicit frmMarkUp(StationContext& context, QWidget* parent = nullptr);

  // The picked value, 0 for no mark-up (the opening, Cancel, OK without the
  // tick, a value that is not a number or an unknown operation).
  db::Money MarkUpValue;
  // New table only: 1 for "*", 2 for "+", 0 otherwise (and then no value).
  int MarkUpOperation = 0;

  // Re-reads the server date and the list; MarkUpValue becomes 0. Database
  // failures reach the caller.
  void Form_Load();

  ui::FlexGrid* mshFlexMarkUp;
  QCheckBox* chkMarkup;
  QPushButton* cmdOption;
  QPushButton* cmdCancel;
  QCheckBox* chkHoliday;
  std::array<QRadioButton*, 2> opt30{};

 private:
  void cmdOption_Click();
  void cmdCancel_Click();
  void chkMarkup_Click();
  void chkHoliday_Click();
  void clearHolidayOptions(bool enabled);

  StationContext& context_;
  bool newModel_ = false;
};

}  // namespace charges
