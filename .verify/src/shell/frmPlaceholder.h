#pragma once
#include "WindowRegistry.h"

#include <QDialog>
#include <QVariantMap>

class QLabel;
class QMdiArea;
class QPushButton;

// Stands in for a window that is not built yet: it carries the window's name
// (as its object name) and caption and says it is not available yet. What the
// caller hands the window before showing it is kept as dynamic properties. It
// holds the stay it was handed and nothing keyed, as the window it stands in for
// would answer the chart.
class frmPlaceholder : public QDialog, public ReopenableWindow {
  Q_OBJECT

 public:
  frmPlaceholder(const QString& windowName, const QString& caption, QWidget* parent = nullptr);

  // Keeps what the opener hands over as dynamic properties: the named values
  // and, from the chart, its header values under the header boxes' names.
  void takeArgs(const WindowArgs& args) override;
  QString heldStay() const override;
  QString heldPatientName() const override;
  bool hasKeyedLines() const override { return false; }

  QLabel* lblMessage;
  QPushButton* cmdClose;

  // Shows the stand-in modally, the values set first; returns, when it closes,
  // the values it holds then (what a caller reads back from the real window).
  static QVariantMap ShowModal(const QString& windowName, const QString& caption, QWidget* parent,
                               const QVariantMap& values = {});
  // Opens the stand-in as a child window of the area, or brings the open one of
  // that name forward (each window has one instance).
  static frmPlaceholder* ShowChild(QMdiArea& area, const QString& windowName, const QString& caption);
};
