/*
 * Checks that a request number or a charge slip was set, then hands the report file, the nine
 * values and the print choice to the presenter and passes its answer back.
 */
#include "LabViewer.h"

#include "db/DbError.h"

namespace components {

bool LabViewer::Show_Results() {
  if (RequestNum.trimmed().isEmpty() && CSNumber.trimmed().isEmpty())
    throw db::DbError("No laboratory request or charge slip was given to the result viewer.");
  if (!presenter_) throw db::DbError("The laboratory result viewer cannot show reports.");
  // The one not asked for goes as Null, which matches no result.
  const QString request = RequestNum.trimmed();
  // A request number wins over a slip: request "12" with slip "C5" sends "12" and Null.
  const QVariant slip = request.isEmpty() ? QVariant(CSNumber.trimmed()) : QVariant();
  return presenter_(kReportFile,
                    {request.isEmpty() ? QVariant() : QVariant(request), slip, IDNumber.trimmed(), HospitalNumber,
                     PatientName, Age, Sex, RoomNumber, UserID},
                    QStringLiteral("Laboratory Result"), ViewMode == 1, BeforePrint);
}

}  // namespace components
