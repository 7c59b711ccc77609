/*
 * Shows one doctor's active fees in a grid and hands the chosen amount back as a Money value.
 * Loading clears any earlier pick and fills the grid; a double-click or Enter then reads the
 * amount back from the current row and accepts the dialog. SearchRecord filters by the same
 * conditions as the load, so the caller can ask it first and skip an empty list.
 */
#include "frmDoctorsFee.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace charges {

namespace {

constexpr int kDescriptionWidthTwips = 4000;
constexpr int kFeeWidthTwips = 1000;
// Column 0 gets no width in the load, so the two queried fields sit in columns 1 and 2, in the
// order of the select.
enum FeeColumn { ColFeeDescription = 1, ColFeeAmount = 2 };

}  // namespace

frmDoctorsFee::frmDoctorsFee(UserSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session) {
  setObjectName("frmDoctorsFee");
  setWindowTitle("Doctor's Fee");
  auto* layout = new QVBoxLayout(this);
  lblDoctor = new QLabel(this);
  lblDoctor->setObjectName("lblDoctor");
  layout->addWidget(lblDoctor);
  mshFlexDoctorsFee = new ui::FlexGrid(this);
  mshFlexDoctorsFee->setObjectName("mshFlexDoctorsFee");
  layout->addWidget(mshFlexDoctorsFee);
  auto* note = new QGroupBox("Important Message", this);
  auto* noteLayout = new QVBoxLayout(note);
  auto* text = new QLabel(
      "Double-click the list to select the professional fee of the doctor or use the arrow keys Up/Down then press "
      "the Enter Key.",
      note);
  text->setWordWrap(true);
  noteLayout->addWidget(text);
  layout->addWidget(note);
  resize(420, 320);

  connectGuarded(mshFlexDoctorsFee, &ui::FlexGrid::dblClick, this, [this] { pick(); });
  connectGuarded(mshFlexDoctorsFee, &ui::FlexGrid::keyPressed, this, [this](int key) {
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) pick();
  });
}

bool frmDoctorsFee::SearchRecord() {
  return !session_.connection()
              .open("Select 1 from BUILD_FILE..tbCoDoctorBill Where DoctorID = ? and Status = 1 and Amount > 0",
                    {DoctorCode.trimmed()})
              .isEmpty();
}

void frmDoctorsFee::LoadDoctorFees() {
  // Cleared first, so that a dialog used again and closed without a pick cannot return the
  // previous fee.
  SelectedDoctorFee.reset();
  mshFlexDoctorsFee->clear();
  mshFlexDoctorsFee->setCols(3);
  mshFlexDoctorsFee->setRows(2);
  mshFlexDoctorsFee->setColWidth(0, 0);
  mshFlexDoctorsFee->setColWidth(ColFeeDescription, kDescriptionWidthTwips);
  mshFlexDoctorsFee->setColWidth(ColFeeAmount, kFeeWidthTwips);
  const db::Recordset fees = session_.connection().open(
      "Select Description, Amount from BUILD_FILE..tbCoDoctorBill Where DoctorID = ? and Status = 1 and Amount > 0 "
      "Order By Description",
      {DoctorCode.trimmed()});
  // An empty result still leaves a blank row 1 in the grid. The disabled state is what tells pick
  // to refuse it.
  mshFlexDoctorsFee->setEnabled(!fees.isEmpty());
  if (!fees.isEmpty()) {
    ui::fillGrid(*mshFlexDoctorsFee, fees);
    // Amounts show in their shortest form, as the line will take them.
    for (int row = mshFlexDoctorsFee->fixedRows(); row < mshFlexDoctorsFee->rows(); ++row)
      mshFlexDoctorsFee->setTextMatrix(row, ColFeeAmount,
                                       db::Money::leading(mshFlexDoctorsFee->textMatrix(row, ColFeeAmount)).text());
    // Makes the first fee current, so Enter works without moving first.
    mshFlexDoctorsFee->setRow(mshFlexDoctorsFee->fixedRows());
  }
  lblDoctor->setText("List of Professional Fees of " + DoctorName);
}

void frmDoctorsFee::pick() {
  const int row = mshFlexDoctorsFee->row();
  // Ignores the heading row and a grid that holds no fees.
  if (!mshFlexDoctorsFee->isEnabled() || row < mshFlexDoctorsFee->fixedRows()) return;
  // Reads the displayed text, so the returned fee is the one the user saw.
  SelectedDoctorFee = db::Money::leading(mshFlexDoctorsFee->textMatrix(row, ColFeeAmount));
  accept();
}

}  // namespace charges
