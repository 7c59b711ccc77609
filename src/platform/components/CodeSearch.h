#pragma once
#include "db/Connection.h"
#include "ui/PickListDialog.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPushButton;

namespace components {

class CodeSearch;

// The doctor the last doctor search found or the user picked.
struct CodeSearchDoctor {
  QString ResultCode;
  QString LastName;
  QString FirstName;
  QString MiddleName;
};

// The other-revenue item (a service of one section) the last kind-21 search
// found or the user picked, with its price in each rate class.
struct CodeSearchOtherRevenue {
  QString ResultCode;
  QString OtherRevenue;
  QString SectionID;
  QString RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI;
};

// The examination the last exam search found or the user picked, with its
// price in each rate class: laboratory (kind 18), CT (14), heart station (17),
// nuclear medicine (20), physical therapy (23), respiratory therapy (25),
// ultrasound (27) and X-ray (29), each with its own name member.
struct CodeSearchExamRates {
  QString ResultCode;
  QString RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH;
};

struct CodeSearchLabExam : CodeSearchExamRates {
  QString LabExam;
  QString LabSectionID;
};

struct CodeSearchXrayExam : CodeSearchExamRates {
  QString XrayExam;
};

struct CodeSearchUltrasound : CodeSearchExamRates {
  QString UltraExam;
};

struct CodeSearchCTExam : CodeSearchExamRates {
  QString CTExam;
};

struct CodeSearchHSExam : CodeSearchExamRates {
  QString HSExam;
};

struct CodeSearchNuclearExam : CodeSearchExamRates {
  QString NuclearExam;
};

struct CodeSearchPTExam : CodeSearchExamRates {
  QString PTExam;
};

struct CodeSearchRTSExam : CodeSearchExamRates {
  QString RTSExam;
};

// The dosage the last kind-16 search found or the user picked: how often a
// medicine is given, which a charge line takes as its quantity.
struct CodeSearchDosage {
  QString ResultCode;
  QString Dosage;
  QString Frequency;
};

// The diet the last kind-6 search found or the user picked, with its remarks.
struct CodeSearchDiet {
  QString ResultCode;
  QString Diet;
  QString Remarks;
};

// The station the last kind-10 search found or the user picked.
struct CodeSearchStation {
  QString ResultCode;
  QString Station;
};

// One kind of code the search knows. A new kind is one more entry in the kind
// table (CodeSearch.cpp) and, when its callers need named fields, one more
// record member on CodeSearch filled by `keep`.
struct CodeSearchKind {
  int listingKind = 0;
  QString title;         // caption of its pick list
  QStringList headings;  // pick-list columns after the code
  // The record of one code; no row when the code is not on file.
  std::function<db::Recordset(const CodeSearch&, db::Connection&, const QString& code)> findCode;
  // Rows for the pick list whose code or name starts with the letters (all
  // when empty): the code first, then one column per heading.
  std::function<db::Recordset(const CodeSearch&, db::Connection&, const QString& letters)> findMatches;
  // Copies the current row into the kind's record; an empty result clears it.
  std::function<void(CodeSearch&, const db::Recordset&)> keep;
};

// The listing kinds callers pass to SearchListing.
enum CodeSearchListing : int {
  ListDoctors = 1,
  ListDiets = 6,
  ListStations = 10,
  ListDosages = 16,
  ListCTExams = 14,
  ListHSExams = 17,
  ListLabExams = 18,
  ListNuclearExams = 20,
  ListOtherRevenue = 21,  // the items of the section in OtherSectionID
  ListPTExams = 23,
  ListRTSExams = 25,
  ListUltrasoundExams = 27,
  ListXrayExams = 29,
};

// The code-search component: finds doctors (and, as kinds are added, other
// coded items) by code, or lets the user pick one from a list of matches.
class CodeSearch {
 public:
  CodeSearch();
  ~CodeSearch();

  // Wiring done once at start-up.
  QString MTS_Server;
  // True lets a search that finds no exact code offer the pick list.
  bool SearchMode = false;
  db::Connection* Connection = nullptr;
  QString CompanyName;
  // The section whose items a kind-21 search offers; kept until set again.
  QString OtherSectionID;
  void Initialize_Classes();

  // True when the text is a code on file, or when the user picked an item of
  // the kind from the list of matches. The kind's record then holds it.
  // Throws when the component is not wired or the kind is unknown, and refuses
  // in words a code that more than one stored code matches.
  bool SearchListing(const QString& searchText, int listingKind);

  CodeSearchDoctor DoctorRecord;
  CodeSearchOtherRevenue OtherRevenueRecord;
  CodeSearchLabExam LabExamRecord;
  CodeSearchXrayExam XrayExamRecord;
  CodeSearchUltrasound UltrasoundRecord;
  CodeSearchCTExam CTExamRecord;
  CodeSearchHSExam HSExamRecord;
  CodeSearchNuclearExam NuclearExamRecord;
  CodeSearchPTExam PTExamRecord;
  CodeSearchRTSExam RTSExamRecord;
  CodeSearchDosage DosageRecord;
  CodeSearchStation StationRecord;
  CodeSearchDiet DietRecord;

  const CodeSearchKind* kind(int listingKind) const;

 private:
  std::vector<CodeSearchKind> kinds_;
};

// The pick list: the matches of the typed letters; Enter, a double-click or OK
// picks the current row.
class CodeSearchList : public ui::PickListDialog {
  Q_OBJECT

 public:
  CodeSearchList(const CodeSearch& search, const CodeSearchKind& kind, db::Connection& connection,
                 const QString& letters, QWidget* parent = nullptr);

  QPushButton* const cmdOK = cmdPick;  // the pick button

  // The code of the picked row; empty until a pick.
  QString pickedCode() const;

 protected:
  db::Recordset findMatches(const QString& typed) override;
  // A row without a code is no pick.
  bool canPick(int row) const override;

 private:
  const CodeSearch& search_;
  const CodeSearchKind& kind_;
  db::Connection& connection_;
};

}  // namespace components
