/*
 * Builds the clinical summary tab and decides when its loader runs. A chart load for another
 * patient only raises a flag; the next visit to the tab calls the loader and lowers it again.
 */
#include "SummaryPage.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace documentation {

SummaryPage::SummaryPage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "SummaryPage") {
  auto* layout = new QVBoxLayout(page_);
  rtbClinical = new QTextEdit(page_);
  rtbClinical->setObjectName("rtbClinical");
  rtbClinical->setReadOnly(true);
  rtbClinical->setVisible(false);
  layout->addWidget(rtbClinical, 1);
  layout->addWidget(PageNotAvailableLabel(page_), 1);
  cmdClinical[1] = ChartExitButton(chart_, "cmdClinical(1)", page_);
  layout->addWidget(cmdClinical[1], 0, Qt::AlignRight);
}

void SummaryPage::tabSelected() {
  if (!SummaryPending) return;
  LoadClinicalSummaryTab();
  // Cleared after the load, so a load that throws leaves the summary due at the next visit.
  SummaryPending = false;
}

void SummaryPage::chartLoaded(const ChartPatient& patient) {
  if (patientChange_.isAnotherPatient(patient)) SummaryPending = true;
}

}  // namespace documentation
