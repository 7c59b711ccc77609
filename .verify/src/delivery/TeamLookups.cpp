/*
 * Fills a code box and its name label from the doctor search or the staff picker, and checks a
 * typed code against a listing. The doctor lookup and the code check share one search component,
 * so each sets SearchMode before it searches.
 */
#include "TeamLookups.h"

#include "HospitalSettings.h"
#include "RecordComponents.h"
#include "StationContext.h"
#include "components/CodeSearch.h"
#include "frmStaff.h"

#include <QLabel>
#include <QLineEdit>

bool LookUpDoctor(StationContext& context, QLineEdit* box, QLabel* name) {
  components::CodeSearch& search = CodeSearchOf(context);
  search.SearchMode = true;
  // On a failed search the box and label keep what they held.
  if (!search.SearchListing(box->text(), components::ListDoctors)) return false;
  box->setText(search.DoctorRecord.ResultCode);
  name->setText(search.DoctorRecord.LastName.trimmed() + ", " + search.DoctorRecord.FirstName.trimmed());
  return true;
}

void LookUpNurse(StationContext& context, QLineEdit* box, QLabel* name, QWidget* parent) {
  const StaffPick pick = frmStaff::Pick(context, box->text(), context.Hospital.Company, parent);
  box->setText(pick.SelectedStaffCode);
  name->setText(pick.SelectedStaffName);
}

bool IsKnownCode(StationContext& context, const QString& text, int listingKind, const QString& section) {
  components::CodeSearch& search = CodeSearchOf(context);
  search.SearchMode = false;
  // For other listing kinds OtherSectionID stays as it was.
  if (listingKind == components::ListOtherRevenue) search.OtherSectionID = section;
  return search.SearchListing(text, listingKind);
}
