#pragma once
// The chart with its request tab, and the tab's controls by name.
#include "../shell/ChartFixture.h"
#include "ExamList.h"
#include "RequestTab.h"
#include "Requests.h"
#include "WindowRegistry.h"
#include "frmRemarks.h"
#include "frmRequestingDoctor.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class RequestFixture : public ChartFixture {
 public:
  explicit RequestFixture(bool demo = true, const QString& rights = QString()) : ChartFixture(demo, rights) {}

  // Opens the chart of the stay and answers for its request tab.
  requests::RequestTab& open(const QString& hospNum, const QString& idNum) {
    return page<requests::RequestTab>(openChart(hospNum, idNum), TabRequests);
  }

  // The index of the list's line whose exam code is `code`; fails the test when none.
  static int lineOf(const requests::ExamList& list, const QString& code) {
    for (int i = 0; i < list.count(); ++i)
      if (list.line(i).text.right(4).trimmed() == code) return i;
    qFatal("no line of code %s", qPrintable(code));
  }

  // The index of the Other Departments line of the department code; fails the test when none.
  static int otherLine(const requests::ExamList& list, const QString& code) {
    for (int i = 0; i < list.count(); ++i)
      if (list.line(i).text.right(2) == code) return i;
    qFatal("no Other Departments line of %s", qPrintable(code));
  }

  // Clicks the exam's line and returns its index.
  static int click(requests::ExamList& list, const QString& code) {
    const int index = lineOf(list, code);
    list.clickLine(index);
    return index;
  }

  // Answers the next remarks dialog with Enter, after `fill` has set it up. The
  // demo hospital wants a reason for radiology exams: one is given.
  static void acceptRemarks(std::function<void(requests::frmRemarks&)> fill = {}) {
    testsupport::onDialog("frmRemarks", [fill](QDialog& d) {
      auto& remarks = dynamic_cast<requests::frmRemarks&>(d);
      remarks.txtReason->setPlainText("FOR EVALUATION");
      if (fill) fill(remarks);
      remarks.Command1->click();
      return d.result();
    });
  }

  // DR01 signs the next send and the attending doctor is taken as the requesting doctor.
  static void signAndPickDoctor() {
    answerValidation(true);
    testsupport::onDialog("frmRequestingDoctor", [](QDialog& d) {
      dynamic_cast<frmRequestingDoctor&>(d).cmdOption->click();
      return d.result();
    });
  }

  static QStringList column(const ui::FlexGrid& grid, int col) {
    QStringList cells;
    for (int r = 1; r < grid.rows(); ++r) cells << grid.textMatrix(r, col);
    return cells;
  }
};

// Columns of the tab's request grid.
constexpr int kDept = 1, kCode = 2, kQty = 4, kAmount = 5, kStat = 7, kList = 9, kString = 10, kIndex = 11,
              kSpecimen = 12, kPortable = 16;

// Columns 1 to 17 of a request grid row.
inline QStringList orderRow(const ui::FlexGrid& orders, int row) {
  QStringList cells;
  for (int col = 1; col <= 17; ++col) cells << orders.textMatrix(row, col);
  return cells;
}

// How a department gate's message ends when the patient is already cleared.
inline const QString kFurther =
    "If you have requests to make, notify the Billing staff immediately for further instructions.";
