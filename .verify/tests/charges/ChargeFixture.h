#pragma once
// The post-charges window of a demo patient, with the look-up components the
// station wires at start-up, and helpers that key a cell as the nurse does.
#include "../shell/LookupStationFixture.h"
#include "RateLookups.h"
#include "TestUi.h"
#include "frmCharge.h"
#include "frmDoctorsFee.h"
#include "frmPSIReading.h"
#include "frmRequestingDoctor.h"
#include "frmSupervisorAccessCode.h"
#include "frmTransaction_UserValidation.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Types the readings into the PSI dialog when it opens and leaves it by Save or Close.
inline void readings(const QString& tank, const QString& initial, const QString& last, bool save) {
  testsupport::onDialog("frmPSIReading", [=](QDialog& d) {
    auto& dialog = static_cast<charges::frmPSIReading&>(d);
    QTest::keyClicks(dialog.txtTank, tank);
    QTest::keyClick(dialog.txtTank, Qt::Key_Return);
    if (!dialog.txtInitialReading->isReadOnly()) QTest::keyClicks(dialog.txtInitialReading, initial);
    QTest::keyClicks(dialog.txtLastReading, last);
    if (save)
      dialog.Save();
    else
      dialog.CloseWithoutReadings();
    return dialog.result();
  });
}

// A grid line: cells from column 1 on (department, item, description,
// quantity, unit price, amount), then any other cells by column.
struct Line {
  QString dept, code, description, quantity, price, amount;
  QMap<int, QString> more;
};

inline const Line kCefazolin{"PH",
                             "PH00125",
                             "CEFAZOLIN 1 G VIAL",
                             "2",
                             "180",
                             "360",
                             {{charges::ColLocation, "20"}, {charges::ColDosage, "7"}}};
inline const Line kOxygen{"OX",
                          "X001",
                          "OXYGEN PER HOUR",
                          "3",
                          "250",
                          "750",
                          {{charges::ColARCode, "4100-OX"},
                           {charges::ColPSIMark, "1"},
                           {charges::ColPSIInitial, "2000"},
                           {charges::ColPSILast, "1500.5"},
                           {charges::ColTank, "T-07"}}};
inline const Line kRoomFee{"DR", "D002", "DELIVERY ROOM FEE", "1", "4000", "4000", {{charges::ColARCode, "4100-DR"}}};

// The lines in rows 1 on, with the empty row after them.
inline void PutLines(ui::FlexGrid& g, const QList<Line>& lines) {
  g.setRows(static_cast<int>(lines.size()) + 2);
  for (int i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    const int row = i + 1;
    const QStringList cells{l.dept, l.code, l.description, l.quantity, l.price, l.amount};
    for (int c = 0; c < cells.size(); ++c) g.setTextMatrix(row, charges::ColDept + c, cells[c]);
    for (auto it = l.more.cbegin(); it != l.more.cend(); ++it) g.setTextMatrix(row, it.key(), *it);
  }
}

// Signs the cancellation dialog of a revoke when it opens.
inline void signCancellation(const QString& id, const QString& code, const QString& reason) {
  testsupport::onDialog("frmTransaction_UserValidation", [=](QDialog& d) {
    auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
    v.txtUserID->setText(id);
    v.txtAccessCode->setText(code);
    v.txtRemarks->setPlainText(reason);
    v.cmdOK->click();
    return d.result();
  });
}

// Moves the editor's grid to the cell, types the text into the editor and presses Enter.
inline void KeyCell(ui::EntryGridEditor& editor, int row, int col, const QString& text) {
  editor.grid()->setRow(row);
  editor.grid()->setCol(col);
  editor.EnterCell();
  editor.box()->selectAll();
  QTest::keyClicks(editor.box(), text);
  QTest::keyClick(editor.box(), Qt::Key_Return);
}

// The fee dialog picks the row of that description, or closes without a pick.
inline void PickDoctorsFee(const QString& description) {
  testsupport::onDialog("frmDoctorsFee", [description](QDialog& d) {
    auto& fees = dynamic_cast<charges::frmDoctorsFee&>(d);
    ui::FlexGrid& grid = *fees.mshFlexDoctorsFee;
    const int row = grid.findRow(1, description);
    if (row < 0) {
      d.reject();
      return d.result();
    }
    grid.setRow(row);
    QTest::keyClick(&grid, Qt::Key_Return);
    return d.result();
  });
}

// The dosage search lists the dosages; the one of that code is picked.
inline void PickDosage(const QString& code) {
  testsupport::onDialog("CodeSearchList", [code](QDialog& d) {
    auto* grid = d.findChild<ui::FlexGrid*>();
    grid->setRow(grid->findRow(1, code));
    QTest::keyClick(grid, Qt::Key_Return);
    return d.result();
  });
}

// The requesting doctor picked as the nurse does: the code and OK.
inline void PickRequestingDoctor(const QString& code = "1001") {
  testsupport::onDialog("frmRequestingDoctor", [code](QDialog& d) {
    auto& doctor = dynamic_cast<frmRequestingDoctor&>(d);
    doctor.txtRequestingDoctor[1]->setText(code);
    doctor.cmdOption->click();
    return d.result();
  });
}

// The post-charges window as the chart opens it for the stay.
inline std::unique_ptr<charges::frmCharge> OpenChargeWindow(StationContext& context, const QString& hospNum,
                                                            const QString& idNum) {
  WindowArgs args;
  args.caption = "POST CHARGES";
  args.patient = LoadChartPatient(context, hospNum, idNum);
  args.values = {{"lvwDepartments", ChargingDepartments(context)}, {"lblDeptCode", "DR"}};
  auto window = std::make_unique<charges::frmCharge>(context, args);
  window->resize(1000, 700);
  window->show();
  return window;
}

// The next supervisor dialog approves as the supervisor signing.
inline void ApproveAsSupervisor(const QString& id = "DR04", const QString& code = "SUPER4") {
  testsupport::onDialog("frmSupervisorAccessCode", [id, code](QDialog& d) {
    auto& s = dynamic_cast<frmSupervisorAccessCode&>(d);
    s.txtUserID->setText(id);
    s.txtAccessCode->setText(code);
    s.cmdOption[0]->click();
    return d.result();
  });
}

// Revokes the posted list's line as the nurse does: a click, Yes to the
// question, her signature (and the supervisor's where the hospital asks for
// one), a double-click.
inline void RevokeListedLine(charges::frmCharge& w, int row, const QString& id = "DR01", const QString& code = "NURSE1",
                             bool supervisor = false) {
  w.mshflexList->setRow(row);
  emit w.mshflexList->click();
  ui::MsgBox::queueAnswer(ui::Answer::Yes);
  signCancellation(id, code, "WRONG ENTRY");
  if (supervisor) ApproveAsSupervisor();
  emit w.mshflexList->dblClick();
}

// The demo station with the look-up components it wires at start-up, for
// every window that keys charges (post charges, the assessments).
class ChargeStationFixture : public LookupStationFixture {
 public:
  ChargeStationFixture() {
    // The dosage and formulary steps have tests of their own.
    setting("DRShowDosagePostMedicines", "0");
  }

  // A hospital setting.
  void hospital(const QString& column, const QVariant& value) {
    run("UPDATE PATIENT_DATA..tbHospitalInfo SET " + column + " = ?", {value});
  }

  // The rows of a query, fields joined by "|", rows by line breaks.
  QString rows(const QString& sql, const db::Params& params = {}) {
    const db::Recordset r = connection().open(sql, params);
    QStringList out;
    for (const auto& row : r.rows()) {
      QStringList fields;
      for (const QVariant& v : row) fields << v.toString();
      out << fields.join('|');
    }
    return out.join('\n');
  }
};

class ChargeFixture : public ChargeStationFixture {
 public:
  // The window as the chart opens it for the stay.
  charges::frmCharge& open(const QString& hospNum, const QString& idNum) {
    window = OpenChargeWindow(context, hospNum, idNum);
    return *window;
  }

  ui::FlexGrid& grid() { return *window->mshflexEntry; }
  QString cell(int row, int col) { return grid().textMatrix(row, col); }

  // Moves to the cell, types the text into the editor and presses Enter.
  void key(int row, int col, const QString& text) { KeyCell(window->editor(), row, col, text); }

  std::unique_ptr<charges::frmCharge> window;
};
