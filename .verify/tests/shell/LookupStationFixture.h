#pragma once
// The demo station with the look-up components the program wires at start-up
// (the code search, the drug look-up and the item pick list), for the windows
// that key items: charges, assessments, pharmacy and supply requests.
#include "ChartFixture.h"
#include "components/CodeSearch.h"
#include "components/DrugList.h"
#include "components/DrugLookup.h"

#include <memory>

class LookupStationFixture : public ChartFixture {
 public:
  LookupStationFixture() : ChartFixture(true) {
    context.CodeSearch = std::make_unique<components::CodeSearch>();
    context.CodeSearch->Initialize_Classes();
    context.CodeSearch->Connection = &connection();
    context.CodeSearch->SearchMode = true;
    context.DrugLookup = std::make_unique<components::DrugLookup>();
    context.DrugLookup->InitConnect(QString(), connection());
    context.ItemPickList = std::make_unique<components::DrugList>();
    context.ItemPickList->InitConnection(QString(), connection());
  }

  // A system parameter as a window will read it when it opens.
  void setting(const QString& field, const QString& value) {
    run("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {field});
    run("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, 1)", {field, value});
  }
};
