/*
 * Shows one row of the patient list in a small fixed-size modal window. Show builds the dialog on
 * the stack, lets Form_Load fill the labels and then runs it. For an inpatient the room is looked
 * up through the patient search shared by the station, whose current admission is put back
 * afterwards.
 */
#include "frmInfo.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "db/DateText.h"
#include "frmSearch.h"
#include "ui/ModalRunner.h"
#include "ui/Twips.h"
#include "components/PatientSearch.h"

#include <QLabel>

frmInfo::frmInfo(StationContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName("frmInfo");
  setWindowTitle("Patient Information");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(ui::twipsToPixels(6480), ui::twipsToPixels(3075));

  auto* band = new QLabel(this);
  band->setAutoFillBackground(true);
  band->setStyleSheet("background: rgb(0, 0, 192);");
  ui::placeTwips(band, 0, 0, 6480, 555);
  // The name label is a child of the band, so its position counts from the band's corner.
  lblPatient = new QLabel(band);
  lblPatient->setObjectName("lblPatient");
  lblPatient->setAlignment(Qt::AlignCenter);
  lblPatient->setStyleSheet("color: rgb(128, 255, 255); font: bold 12pt 'Courier New';");
  ui::placeTwips(lblPatient, 0, 0, 6480, 555);

  const char* captions[] = {"Hospital Number", "Admission Number", "Admission Date ", "Room Number"};
  for (int i = 0; i < 4; ++i) {
    // Rows are 555 twips apart, so the third one (i = 2) starts at 735 + 1110 = 1845.
    const int top = 735 + i * 555;
    lblHopital[i] = new QLabel(captions[i], this);
    lblHopital[i]->setObjectName(QStringLiteral("lblHopital(%1)").arg(i));
    lblHopital[i]->setStyleSheet("font: 12pt 'Arial';");
    ui::placeTwips(lblHopital[i], 240, top, 2520, 375);
    lblInfo[i] = new QLabel(this);
    lblInfo[i]->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
    lblInfo[i]->setFrameShape(QFrame::Box);
    lblInfo[i]->setStyleSheet("font: bold 9.75pt 'Arial'; padding-left: 4px;");
    ui::placeTwips(lblInfo[i], 2880, top, 3360, 375);
  }
}

void frmInfo::Show(StationContext& context, const std::optional<ListedPatient>& row, QWidget* parent) {
  frmInfo window(context, parent);
  // Without a row the empty window is shown. With one, it is shown only if the guarded load
  // succeeds.
  if (!row || RunGuarded(parent, [&window, &row] { window.Form_Load(*row); })) ui::ModalRunner::exec(window);
}

void frmInfo::Form_Load(const ListedPatient& row) {
  lblInfo[0]->setText(row.HospNum);
  lblInfo[1]->setText(row.IDNum);
  lblPatient->setText(row.Name);
  const auto admitted = db::parseDateText(row.Admitted);
  lblInfo[2]->setText(admitted ? db::toUsDateTimeText(*admitted) : QString());

  if (!row.InPatient) {
    lblInfo[3]->setText("ER/OPD");
    return;
  }
  // The room of this row's own admission, whoever asked the patient search
  // last; the admission it holds for the other windows is given back.
  components::PatientSearch& search = *context_.PatientSearch;
  // This has to be a copy: a reference would change along with the record when the next line loads
  // this row's admission.
  const components::AdmissionRecord held = search.Admission;
  const bool found = search.ValidateAdmission(row.IDNum);
  lblInfo[3]->setText(found ? search.Admission.Room.Text() : QString());
  search.Admission = held;
}
