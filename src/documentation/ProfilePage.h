#pragma once
// The chart's "Patient Pro&File" tab: the patient's allergies, the admission's
// past, family and personal history and physical examination, and the
// admitting information. Edit unlocks the texts, Save signs and writes the two
// profile records and the admission's history in one transaction.
#include "ChartPages.h"
#include "KeyedPage.h"

#include <QObject>
#include <QStringList>
#include <map>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace documentation {

// One group of check boxes and the list its ticks travel in.
struct ProfileGroup {
  QStringList codes;  // the code of each box, by index
  int places;         // the length of the code list
};

extern const ProfileGroup kAllergies;
extern const ProfileGroup kPastHistory;
extern const ProfileGroup kFamilyHistory;
extern const ProfileGroup kPersonalHistory;

// The code list of the ticked boxes, lowest index first, "" in every place left.
QStringList TickedCodes(const ProfileGroup& group, const std::vector<bool>& ticked);
// Which boxes the codes tick; a code the group does not know ticks nothing.
std::vector<bool> TicksOfCodes(const ProfileGroup& group, const QStringList& codes);

class ProfilePage : public QObject, public ChartPageBase, public KeyedPage {
  Q_OBJECT

 public:
  ProfilePage(StationContext& context, ChartHost& chart);

  // Right 11 (update patient profile); without it the user is told.
  bool maySelect() override;
  // Loads the profile, unless it holds entries keyed and not saved; a failure
  // shows the standard error message.
  void tabSelected() override;
  // The admitting information of the patient the chart loaded.
  void chartLoaded(const ChartPatient& patient) override;
  // A text changed after Edit unlocked it, or a tick changed while the profile
  // is open for saving, and not saved.
  bool hasUnsavedEntries() const override;

  // Reads the patient's allergies and the admission's profile and history.
  virtual void LoadPatientProfile();
  void cmdUpdate_Click();
  void cmdSaveprofile_Click();
  void cmdViewSummary_Click();

  QTabWidget* tabPatientProfile;
  QLineEdit* txtMannerOfAdmission;
  QPlainTextEdit* txtADMDiagnosis;
  QPlainTextEdit* txtChiefComplaints;
  QPlainTextEdit* txtImpression;
  QPlainTextEdit* txtBriefHistory;
  QPlainTextEdit* txtAllergyOthers;
  QPlainTextEdit* txtFMOthers;
  std::map<int, QCheckBox*> chkAllergy;
  std::map<int, QCheckBox*> chkPH;
  std::map<int, QCheckBox*> chkFH;
  std::map<int, QCheckBox*> chkPSH;
  QPlainTextEdit* txtSkin;
  QPlainTextEdit* txtHeadNeck;
  QPlainTextEdit* txtThorax;
  QPlainTextEdit* txtAbdomen;
  QPlainTextEdit* txtExtremeties;
  QPlainTextEdit* txtLympNodes;
  QPlainTextEdit* txtGenitalia;
  QPlainTextEdit* txtRectal;
  QPlainTextEdit* txtNeurological;
  QPlainTextEdit* txtOtherPE;
  QPushButton* cmdProfileRefresh;
  QPushButton* cmdUpdate;
  QPushButton* cmdSaveprofile;
  QPushButton* cmdEXitProfile;
  QPushButton* cmdViewSummary;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildAdmittingPage();
  QWidget* buildExaminationPage();
  // The texts Edit opens and a save closes, the admitting two aside.
  std::vector<QPlainTextEdit*> profileTexts() const;
  std::vector<QPlainTextEdit*> examinationTexts() const;
  void clearProfile();
  void loadAllergies();
  void loadNurseProfile();
  void loadHistory();
  void writeProfile(const QString& signer);
  void lockTexts();
  void focusFirstOpenBox();
  // A tick past the group's limit is taken back with the message.
  void limitTicks(const std::map<int, QCheckBox*>& boxes, QCheckBox* clicked, int limit, const QString& message);
  // Whether the admission's history record is read and written: not for a visit.
  bool keepsHistory() const;
  // Every group's ticks, in one list.
  std::vector<bool> allTicks() const;

  PatientChange patientChange_;
  // The ticks as the profile was last read.
  std::vector<bool> loadedTicks_;
};

}  // namespace documentation
