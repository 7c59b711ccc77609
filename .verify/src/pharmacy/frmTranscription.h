#pragma once
// The pharmacy transcription notes: medication orders typed for the pharmacy
// for the chart's patient and saved under one AS number. A configuration of
// the request entry window with the stay's header, the note's number and the
// list of the stay's transcription lines.
#include <QList>
#include <memory>

#include "RequestEntryWindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pharmacy {

// The window's rules; `lookupSeen` keeps the first lookup's exemption for
// every later opening.
RequestRules TranscriptionRules(std::shared_ptr<bool> lookupSeen = std::make_shared<bool>(false));

class frmTranscription : public RequestEntryWindow {
  Q_OBJECT

 public:
  frmTranscription(StationContext& context, const WindowArgs& args, RequestRules rules = TranscriptionRules());

  // The stay the note is written for, read afresh when the window opened.
  const ChartPatient& stay() const { return stay_; }

  QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtPno, *txtId, *txtDateAdmitted, *txtAccount, *txtDiagnosis,
      *txtRoom, *txtStatus, *txtSex, *txtAge;
  QLineEdit* txtAssessment;
  QPushButton* cmdListTranscription;
  QPlainTextEdit* txtOrders;

 protected:
  void saveLines() override;

 private:
  void buildHeader();
  void placeControls();

  ChartPatient stay_;
};

}  // namespace pharmacy
