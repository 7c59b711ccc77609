#pragma once
// Enter in the code column of the clinical-department grid. Stock items and
// doctors go through the charge grids' shared look-up (ChargeVariant::Clinical);
// services and exams are this grid's own: a service of the department's
// section first, then the department's exam list, each priced at the clinical
// rate letter, then the remarks (and a laboratory line's specimen) are asked.
// Every line found ends in the zero-price check, which blanks a line priced 0.
#include "ChargeLookup.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class QWidget;
struct StationContext;

namespace components {
class CodeSearch;
}

namespace assessments {

// What the exam search found, whatever the department's record.
struct FoundExam {
  QString code;
  QString name;
  std::array<QString, 8> rates;  // RateA to RateH
};

// One exam department of the clinical grid: the code-search kind of its list
// and its site rules at BELKO.
struct ClinicalExamDepartment {
  QString dept;
  int kind = 0;
  std::function<FoundExam(const components::CodeSearch&)> found;
  bool rateBForInPatients = false;  // BELKO in-patients pay RateB whatever the letter
  bool letterByRoom = false;        // BELKO in-patients take the room's class as their letter
  bool portableMachine = false;     // asks for the portable machine, + 100
};

// The exam department of the code, or none.
const ClinicalExamDepartment* ClinicalExamDepartmentOf(const QString& dept);

// The letter of the rate member that prices a service or exam for the stay:
// visits "G" at ZORPA, else "A"; admissions the room's class when the
// parameters (or BELKO's CT and heart station) say so, else the clinical rate.
QString ClinicalRateLetter(StationContext& context, const QString& idNum, const QString& room, const QString& dept);

// The line's remarks and specimen, as the remarks dialog hands them back.
struct ClinicalRemarks {
  QString remarks;
  QString specimenID;
};

class ClinicalLookup {
 public:
  struct Patient {
    std::function<QString()> idNum;
    std::function<QString()> room;
  };

  ClinicalLookup(StationContext& context, ui::EntryGridEditor& editor, charges::ChargeLookup& stockAndDoctors,
                 Patient patient, std::function<bool(const QString& dept)> isDepartmentListed,
                 std::function<bool(const QString& code)> isDuplicateItem, QWidget* window);

  // Proceed when the line was filled and priced (or the department is not one
  // to look up in); Stop after a refusal or a search that found nothing. A
  // failing look-up shows the standard error and leaves the row as it was.
  ui::EnterResult LookUpItem(int row);

 private:
  ui::EnterResult lookUp(int row);
  std::optional<ui::EnterResult> serviceLine(int row, const QString& letter);
  ui::EnterResult examLine(int row, const ClinicalExamDepartment& exam, const QString& letter);
  ui::EnterResult drugLine(int row, const QString& dept);
  ui::EnterResult completeLine(int row);
  ui::EnterResult zeroPriceCheck(int row);
  void priceAt(int row, const std::array<QString, 8>& rates, const QString& letter);
  bool refuseDuplicate(const QString& text);
  void notify(const QString& text, ui::Icon icon) const;
  QString cell(int row, int col) const;
  void setCell(int row, int col, const QString& text);

  StationContext& context_;
  ui::EntryGridEditor& editor_;
  charges::ChargeLookup& stockAndDoctors_;
  Patient patient_;
  std::function<bool(const QString&)> isDepartmentListed_;
  std::function<bool(const QString&)> isDuplicateItem_;
  QWidget* window_;
};

}  // namespace assessments
