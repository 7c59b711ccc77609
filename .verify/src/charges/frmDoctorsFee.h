#pragma once
// The professional fees of one doctor: the caller sets DoctorCode and
// DoctorName, asks SearchRecord, shows the dialog modally and reads
// SelectedDoctorFee. A double-click or Enter on a fee picks it.
#include "db/Money.h"

#include <QDialog>
#include <optional>

class QLabel;
struct UserSession;

namespace ui {
class FlexGrid;
}

namespace charges {

class frmDoctorsFee : public QDialog {
  Q_OBJECT

 public:
  explicit frmDoctorsFee(UserSession& session, QWidget* parent = nullptr);

  QString DoctorName;
  QString DoctorCode;
  // The fee picked in this opening; nothing when the dialog closed without a pick.
  std::optional<db::Money> SelectedDoctorFee;

  // True when the doctor has an active fee above 0 on file.
  bool SearchRecord();
  // Lists the doctor's active fees by description; the pick starts empty. The
  // caller runs it before showing the dialog; database failures reach it.
  void LoadDoctorFees();

  ui::FlexGrid* mshFlexDoctorsFee;
  QLabel* lblDoctor;

 private:
  void pick();

  UserSession& session_;
};

}  // namespace charges
