/*
 * Supplies the common parts of chart pages: the base that creates the page widget, the exit
 * button, the notice and the empty page built from it, and the check for a change of patient.
 */
#include "ChartPages.h"

#include "CommonServices.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class EmptyChartPage : public ChartPageBase {
 public:
  EmptyChartPage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "EmptyPage") {
    auto* layout = new QVBoxLayout(page_);
    layout->addWidget(PageNotAvailableLabel(page_), 1);
  }
};

}  // namespace

ChartPageBase::ChartPageBase(StationContext& context, ChartHost& chart, const QString& objectName)
    : context_(context), chart_(chart), page_(new QWidget) {
  page_->setObjectName(objectName);
}

ChartPageBase::~ChartPageBase() {
  // A widget with a parent belongs to that parent, and the QPointer is null if it has already been
  // destroyed; deleting in either case would free it twice.
  if (page_ && !page_->parent()) delete page_.data();
}

QPushButton* ChartExitButton(ChartHost& chart, const QString& objectName, QWidget* parent, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  connectGuarded(button, &QPushButton::clicked, parent, [&chart] { chart.closeChart(); });
  return button;
}

QLabel* PageNotAvailableLabel(QWidget* parent) {
  auto* label = new QLabel("This page is not available yet.", parent);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("color: #606060;");
  return label;
}

std::unique_ptr<ChartPage> MakeEmptyChartPage(StationContext& context, ChartHost& chart) {
  return std::make_unique<EmptyChartPage>(context, chart);
}

// The separator keeps "1" and "23" apart from "12" and "3". Each call replaces the remembered
// patient, so asking twice about one change gives true, then false.
bool PatientChange::isAnotherPatient(const ChartPatient& patient) {
  const QString shown = patient.HospNum.trimmed() + '|' + patient.IDNum.trimmed();
  const bool another = !shown_.isEmpty() && shown != shown_;
  shown_ = shown;
  return another;
}
