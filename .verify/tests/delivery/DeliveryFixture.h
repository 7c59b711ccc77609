#pragma once
// The demo hospital, logged in, with the components the record windows use and the
// delivery windows registered; answers for the signature and the staff picker.
#include "../shell/ChartFixture.h"
#include "WindowRegistry.h"
#include "frmChart.h"
#include "frmDelivery.h"
#include "frmTransaction_UserValidation.h"
#include "components/CodeSearch.h"

#include <QLabel>
#include <QTest>
#include <memory>

class DeliveryFixture : public ChartFixture {
 public:
  DeliveryFixture() : ChartFixture(true) {
    context.CodeSearch = std::make_unique<components::CodeSearch>();
    context.CodeSearch->SearchMode = true;
    context.CodeSearch->Initialize_Classes();
    context.CodeSearch->Connection = &context.connection();
  }

  // The caesarean of 2612003 (slip C1043D, procedure O001) and its stored record 1.
  static DeliveryKeys caesarean() {
    return {.PatientIDNum = "2612003",
            .PatientHospNum = "0041203",
            .ProcedureID = "O001",
            .RefNum = "C1043D",
            .BirthDate = "11/05/1991",
            .CurrentRecordNum = "1",
            .Age = "35"};
  }
  // The normal delivery of 2612005 (slip C1040D) and its stored record 2, whose baby
  // came by forceps extraction, a mode no longer offered.
  static DeliveryKeys forceps() {
    return {.PatientIDNum = "2612005",
            .PatientHospNum = "0041205",
            .ProcedureID = "D001",
            .RefNum = "C1040D",
            .BirthDate = "09/17/1989",
            .CurrentRecordNum = "2",
            .Age = "37"};
  }
  // The delivery of 2612007 posted on slip C1038D, without a record yet.
  static DeliveryKeys unrecorded() {
    return {.PatientIDNum = "2612007",
            .PatientHospNum = "0041207",
            .ProcedureID = "D001",
            .RefNum = "C1038D",
            .BirthDate = "",
            .CurrentRecordNum = "0",
            .Age = "35"};
  }

  // The record window as the launcher opens it, the mother of the age.
  std::unique_ptr<frmDelivery> open(DeliveryKeys keys, const QString& age = "35") {
    keys.Age = age;
    auto window = std::make_unique<frmDelivery>(context, keys);
    window->Form_Load();
    return window;
  }

  // The operation chart of the stay's posted operation, opened and shown.
  std::unique_ptr<frmChart> openChart(const ChartKeys& keys) {
    auto window = std::make_unique<frmChart>(context, keys);
    if (!window->Form_Load()) qFatal("the chart did not open");
    window->show();
    return window;
  }
  // The dilatation and curettage of 2612009 (slip C1045D): no chart is stored for it.
  std::unique_ptr<frmChart> openCurettage() {
    return openChart({.HospNum = "0041209",
                      .IDNum = "2612009",
                      .ProcedureID = "O002",
                      .ProcedureName = "DILATATION AND CURETTAGE",
                      .RefNum = "C1045D",
                      .CurrentRecordNum = "0"});
  }
  // The caesarean of 2612003 (slip C1043D) with its stored chart 4.
  std::unique_ptr<frmChart> openCaesarean() {
    return openChart({.HospNum = "0041203",
                      .IDNum = "2612003",
                      .ProcedureID = "O001",
                      .ProcedureName = "LOW SEGMENT CAESAREAN SECTION",
                      .RefNum = "C1043D",
                      .CurrentRecordNum = "4"});
  }

  int count(const QString& sql, const db::Params& params = {}) {
    return connection().open(sql, params).field(0).toInt();
  }
};
