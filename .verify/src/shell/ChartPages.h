#pragma once
// What the chart pages of every feature build from: a base that owns the page's
// widget until the chart hosts it, the exit button every page has, the notice
// of a page still to come, and the empty page of a tab no feature registered.
#include "ChartHost.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
struct StationContext;

// A page that builds its own widget; the chart's tab owns the widget once
// hosted, the page before that.
class ChartPageBase : public ChartPage {
 public:
  ChartPageBase(StationContext& context, ChartHost& chart, const QString& objectName);
  ~ChartPageBase() override;
  ChartPageBase(const ChartPageBase&) = delete;
  ChartPageBase& operator=(const ChartPageBase&) = delete;

  QWidget* widget() final { return page_; }

 protected:
  StationContext& context_;
  ChartHost& chart_;
  const QPointer<QWidget> page_;
};

// A button of a page that leaves the chart as the chart's own exit does.
QPushButton* ChartExitButton(ChartHost& chart, const QString& objectName, QWidget* parent,
                             const QString& caption = QStringLiteral("Exit"));

// The notice in the place of content that is still to come.
QLabel* PageNotAvailableLabel(QWidget* parent);

// The page of a tab that no feature registered: only that notice.
std::unique_ptr<ChartPage> MakeEmptyChartPage(StationContext& context, ChartHost& chart);

// What a page loads once per patient is due again when a load brings another
// patient than the one it showed. The first load keeps what was loaded before
// it: the patient list opens the chart on a tab before the header load.
class PatientChange {
 public:
  // True when the patient differs from the one of the last call (never at the first).
  bool isAnotherPatient(const ChartPatient& patient);

 private:
  QString shown_;
};
