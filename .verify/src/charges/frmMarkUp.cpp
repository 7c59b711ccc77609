/*
 * Offers the mark-ups of one of two tables in a grid and leaves the picked one in MarkUpValue and
 * MarkUpOperation. Form_Load must run before each showing: it sets newModel_, shapes and fills the
 * grid to match and empties the value. cmdOption_Click reads the row back and relies on the same
 * newModel_ to know whether there is an operation column. The tick of chkMarkup opens both the
 * grid and OK. The holiday controls only switch each other; MarkUpValue takes nothing from them.
 */
#include "frmMarkUp.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace charges {

namespace {

constexpr int kTypeWidthTwips = 3800;
// ColOperation exists only when Form_Load has set four columns, so read it only while newModel_ is
// true.
enum MarkUpColumn { ColType = 1, ColValue = 2, ColOperation = 3 };

}  // namespace

frmMarkUp::frmMarkUp(StationContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), context_(context) {
  setObjectName("frmMarkUp");
  setWindowTitle("Mark-Up Entry");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(" Mark-up Type", this));
  mshFlexMarkUp = new ui::FlexGrid(this);
  mshFlexMarkUp->setObjectName("mshFlexMarkUp");
  layout->addWidget(mshFlexMarkUp);
  chkMarkup = new QCheckBox("With Additional Mark-Up?", this);
  chkMarkup->setObjectName("chkMarkup");
  layout->addWidget(chkMarkup);

  auto* holiday = new QGroupBox(this);
  auto* holidayLayout = new QVBoxLayout(holiday);
  chkHoliday = new QCheckBox("Is this Day a Holiday ?", holiday);
  chkHoliday->setObjectName("chkHoliday");
  holidayLayout->addWidget(chkHoliday);
  const char* options[] = {"30% for Scheduled", "60% for STAT"};
  for (int i = 0; i < 2; ++i) {
    opt30[i] = new QRadioButton(options[i], holiday);
    opt30[i]->setObjectName(QStringLiteral("opt30(%1)").arg(i));
    holidayLayout->addWidget(opt30[i]);
  }
  layout->addWidget(holiday);

  auto* buttons = new QHBoxLayout;
  cmdOption = new QPushButton("OK", this);
  cmdOption->setObjectName("cmdOption");
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  buttons->addStretch();
  buttons->addWidget(cmdOption);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);

  connectGuarded(cmdOption, &QPushButton::clicked, this, [this] { cmdOption_Click(); });
  connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  // toggled also fires when code changes the tick, so the setChecked calls in Form_Load and
  // cmdCancel_Click can run these handlers too.
  connectGuarded(chkMarkup, &QCheckBox::toggled, this, [this] { chkMarkup_Click(); });
  connectGuarded(chkHoliday, &QCheckBox::toggled, this, [this] { chkHoliday_Click(); });
}

// The radio buttons of one group cannot all be unselected without this.
void frmMarkUp::clearHolidayOptions(bool enabled) {
  for (QRadioButton* option : opt30) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    option->setEnabled(enabled);
  }
}

void frmMarkUp::Form_Load() {
  newModel_ = context_.Parameters.UseNewDRMarkUp();
  clearHolidayOptions(false);
  GetServerDate(context_);
  chkHoliday->setChecked(false);
  const bool sunday = context_.ServerDate.date().dayOfWeek() == Qt::Sunday;
  chkHoliday->setEnabled(!sunday);
  // On a Sunday the two rates are open without the holiday tick, which is locked so that it cannot
  // close them. This has to come after setChecked(false), whose handler closes the rates when the
  // box was still ticked.
  clearHolidayOptions(sunday);

  chkMarkup->setChecked(false);
  // Called directly because setChecked(false) signals nothing when the box is already unticked, as
  // on the first load; the grid and OK would then stay enabled.
  chkMarkup_Click();
  mshFlexMarkUp->clear();
  mshFlexMarkUp->setCols(newModel_ ? 4 : 3);
  mshFlexMarkUp->setRows(2);
  mshFlexMarkUp->setTextMatrix(0, ColType, "Mark-Up Type");
  for (int col = 0; col < mshFlexMarkUp->cols(); ++col)
    mshFlexMarkUp->setColWidth(col, col == ColType ? kTypeWidthTwips : 0);
  // The new table offers its active mark-ups; the old one has no status and offers every row.
  const db::Recordset markUps =
      newModel_
          ? context_.connection().open(
                "Select Description As [Mark-Up Type], MarkUp, Operation From STATION..tbDRMarkUp Where Status = ?",
                {"A"})
          : context_.connection().open("Select MarkupName As [Mark-Up Type], MarkUp From STATION..tbMarkUp");
  // With no mark-ups the row below the headings stays blank, and cmdOption_Click takes a blank
  // type as no mark-up.
  if (!markUps.isEmpty()) ui::fillGrid(*mshFlexMarkUp, markUps);
  MarkUpValue = {};
}

void frmMarkUp::chkMarkup_Click() {
  mshFlexMarkUp->setEnabled(chkMarkup->isChecked());
  cmdOption->setEnabled(chkMarkup->isChecked());
}

void frmMarkUp::chkHoliday_Click() { clearHolidayOptions(chkHoliday->isChecked()); }

void frmMarkUp::cmdOption_Click() {
  const int row = mshFlexMarkUp->row();
  if (chkMarkup->isChecked() && row >= mshFlexMarkUp->fixedRows() &&
      !mshFlexMarkUp->textMatrix(row, ColType).isEmpty()) {
    // A stored value that is not a number is no mark-up.
    MarkUpValue = db::Money::strict(mshFlexMarkUp->textMatrix(row, ColValue)).value_or(db::Money());
    if (newModel_) {
      const QString operation = mshFlexMarkUp->textMatrix(row, ColOperation).trimmed();
      MarkUpOperation = operation == "*" ? 1 : operation == "+" ? 2 : 0;
      // With the new table a value goes out only together with a known operation: " * " is trimmed
      // and gives 1, while "-" gives 0 and drops the value.
      if (MarkUpOperation == 0) MarkUpValue = {};
    }
  } else {
    MarkUpValue = {};
  }
  accept();
}

// Does not touch MarkUpValue: it is 0 here because Form_Load emptied it and only OK fills it.
void frmMarkUp::cmdCancel_Click() {
  chkHoliday->setChecked(false);
  clearHolidayOptions(false);
  reject();
}

}  // namespace charges
