/*
 * Asks which of two stock groups to report on and opens the stock report for it. The constructor
 * lays out a pair of radio buttons and a pair of push buttons, and both push buttons run
 * cmdBtn_Click with their index. That method either closes the dialog or turns the chosen option
 * into the report's parameter.
 */
#include "frmStockMonitoring.h"

#include "CommonServices.h"
#include "ReportOpening.h"
#include "ui/MsgBox.h"
#include "ui/OptionGroup.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace pharmacy {

frmStockMonitoring::frmStockMonitoring(StationContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context) {
  setObjectName("frmStockMonitoring");
  setWindowTitle("Stock Monitoring");
  setFixedSize(ui::twipsToPixels(3600), ui::twipsToPixels(2100));

  Label1 = new QLabel("Revenue Selection", this);
  Label1->setObjectName("Label1");
  ui::placeTwips(Label1, 240, 120, 3000, 255);
  auto* medicines = new QRadioButton("Station Medicines", this);
  medicines->setObjectName("optLocations(0)");
  ui::placeTwips(medicines, 360, 480, 2880, 315);
  auto* supplies = new QRadioButton("Station Supplies", this);
  supplies->setObjectName("optLocations(1)");
  ui::placeTwips(supplies, 360, 840, 2880, 315);
  optLocations = new ui::OptionGroup({medicines, supplies}, this);

  const QString captions[] = {"&View", "&Close"};
  for (int i = 0; i < 2; ++i) {
    cmdBtn[i] = new QPushButton(captions[i], this);
    cmdBtn[i]->setObjectName(QStringLiteral("cmdBtn(%1)").arg(i));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could press one of
    // them.
    cmdBtn[i]->setAutoDefault(false);
    ui::placeTwips(cmdBtn[i], 360 + i * 1500, 1320, 1380, 435);
    connectGuarded(cmdBtn[i], &QPushButton::clicked, this, [this, i] { cmdBtn_Click(i); });
  }
}

void frmStockMonitoring::cmdBtn_Click(int Index) {
  if (Index != 0) {
    close();
    return;
  }
  // A negative index is taken as no choice made; the dialog then stays open so that one can be
  // made.
  const int chosen = optLocations->selected();
  if (chosen < 0) {
    ui::MsgBox::show("Please select revenue to view stock monitoring.", ui::Buttons::Ok, ui::Icon::Information,
                     "Notification", this);
    return;
  }
  // The option's position picks the code, 0 giving DF and 1 giving VS, so the group's order must
  // match this line.
  OpenReport(context_, ReportPath("StockMonitoring.RPT"), {chosen == 0 ? "DF" : "VS"});
  ShowReport(context_, "Stocks Monitoring", ReportOptions().asMedicationSheet());
  close();
}

}  // namespace pharmacy
