#pragma once
// The return window of a demo stay, with the components the station wires at
// start-up, and helpers that pick and key as the nurse does. The demo stay
// 2612003 has cefazolin (PH00125, 2 vials at 180, slip C1041D), oxytocin
// (PH00210, 3 at 85, C1042D) and gloves (CS00310, 6 at 30, C1042D, 2 of them
// returned on CM0000123); the credit-memo counter stands at CM0000124, which
// 2612002's return already took.
#include "../charges/ChargeFixture.h"
#include "components/IssuedMedicines.h"
#include "frmReturn.h"
#include "frmSupervisorAccessCode.h"
#include "ui/PickListDialog.h"

class ReturnFixture : public ChargeStationFixture {
 public:
  ReturnFixture() {
    context.IssuedMedicines = std::make_unique<components::IssuedMedicines>();
    context.IssuedMedicines->InitConnection(QString(), connection());
  }

  returns::frmReturn& open(bool supplies = false, const QString& hospNum = "0041203",
                           const QString& idNum = "2612003") {
    window.reset(new returns::frmReturn(context, LoadChartPatient(context, hospNum, idNum), supplies, idNum, 1));
    window->show();
    return *window;
  }

  ui::FlexGrid& grid() { return *window->flexMSEntry; }
  QString cell(int row, int col) { return grid().textMatrix(row, col); }

  // The next issued-items list picks the line of the item and slip; an empty
  // item closes it without a pick. Hands back what the list offered.
  std::shared_ptr<QStringList> pickNext(const QString& item, const QString& slip = QString()) {
    auto offered = std::make_shared<QStringList>();
    testsupport::onDialog("IssuedMedicinesList", [=](QDialog& d) {
      auto& list = dynamic_cast<ui::PickListDialog&>(d);
      int wanted = -1;
      for (int row = 1; row < list.grdList->rows(); ++row) {
        const QString code = list.grdList->textMatrix(row, 2);
        if (code.isEmpty()) continue;
        *offered << list.grdList->textMatrix(row, 1) + " " + code;
        if (wanted < 0 && !item.isEmpty() && code == item &&
            (slip.isEmpty() || list.grdList->textMatrix(row, 1) == slip))
          wanted = row;
      }
      if (wanted < 0) {
        d.reject();
        return d.result();
      }
      list.grdList->setRow(wanted);
      QTest::keyClick(list.grdList, Qt::Key_Return);
      return d.result();
    });
    return offered;
  }

  // Enter in the cell, typing the text first (the code cell takes no typing).
  void key(int row, int col, const QString& text = QString()) {
    grid().setRow(row);
    grid().setCol(col);
    window->txtEntry->selectAll();
    if (!text.isEmpty()) QTest::keyClicks(window->txtEntry, text);
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
  }

  // Picks the item of the slip into the row and keys the quantity returned.
  void line(int row, const QString& item, const QString& slip, const QString& quantity) {
    pickNext(item, slip);
    key(row, returns::frmReturn::ColCode);
    key(row, returns::frmReturn::ColReturned, quantity);
  }

  // Signs the return as the nurse, and approves it as the supervisor (the demo
  // hospital asks one for every cancellation).
  void signReturn(const QString& id = "DR02", const QString& code = "NURSE2", const QString& reason = "WRONG ENTRY") {
    signCancellation(id, code, reason);
    ApproveAsSupervisor();
  }

  std::unique_ptr<returns::frmReturn> window;
};
