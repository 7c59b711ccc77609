/*
 * Turns one stay and one send into the positional value list the laboratory request form is opened
 * with, so a value moved, added or left out shifts those after it. The room's accommodation is
 * read from the database on each call; the rest comes from the patient, the hospital settings and
 * the send.
 */
#include "LabRequestForm.h"

#include "ChartPatient.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "db/Connection.h"

namespace requests {

QVariantList labRequestFormValues(StationContext& context, const ChartPatient& patient,
                                  const LabRequestFormSend& send) {
  // The stay's own kind, not the patient list's option, which may show the other list by now.
  const bool inPatient = !patient.isVisit();
  QString accommodation;
  const db::Recordset room = context.connection().open(
      "SELECT a.Description FROM BUILD_FILE..tbCoRoom r JOIN BUILD_FILE..tbCoAccomodation a "
      "ON a.AccomodationID = r.AccomodationID WHERE r.RoomID = ?",
      {patient.RoomID});
  // A room without a matching row leaves the accommodation empty, and an admission then prints a
  // blank there instead of failing.
  if (!room.eof()) accommodation = room.text("Description");
  return {context.Hospital.Address1,
          context.Hospital.PhoneNum,
          patient.HospNum,
          patient.IDNum,
          patient.PatientName,
          patient.Age,
          patient.Sex,
          patient.Room,
          inPatient ? accommodation : QString("OPD/HEMODIALYSIS"),
          send.referenceNum,
          QString(),
          send.stat.trimmed() == "Y" ? "STAT" : "ROUTINE",
          patient.Status.transplantText(),
          patient.Status.dialysisText(),
          send.doctorName,
          inPatient ? "In-Patient" : "Out-Patient",
          send.userId,
          send.sectionId};
}

}  // namespace requests
