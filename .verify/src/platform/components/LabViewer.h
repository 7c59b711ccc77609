#pragma once
#include <QString>
#include <QVariantList>
#include <functional>

namespace db {
class Connection;
}

namespace components {

// The laboratory result viewer (Quorbel.Labresultviewer). The caller sets the
// properties by name, then Show_Results shows the results of the request in
// RequestNum or, when it is empty, of the requests on the charge slip CSNumber,
// of the stay IDNumber. It receives the connection with each use, not at start-up.
class LabViewer {
 public:
  virtual ~LabViewer() = default;

  QString RequestNum;
  bool AutoPrint = false;
  QString CSNumber;
  short ViewMode = 0;  // 1 prints at once, 0 shows the results
  db::Connection* sqlconnection = nullptr;
  QString HospitalNumber;
  QString IDNumber;
  QString RoomNumber;
  QString PatientName;
  QString Age;
  QString Sex;
  QString Status;
  QString UserID;
  QString StationID;
  // Asked before results the viewer shows go to a printer at the user's word:
  // false keeps them from the printer. None: they print.
  using PrintCheck = std::function<bool()>;
  PrintCheck BeforePrint;

  // How a report reaches the user: the station opens the file of the Reports
  // folder with the values and shows it, or prints it at once; true when it
  // was printed. A shown report asks the check before it goes to a printer.
  using ReportPresenter = std::function<bool(const QString& reportFile, const QVariantList& values,
                                             const QString& caption, bool print, const PrintCheck& check)>;
  void setReportPresenter(ReportPresenter presenter) { presenter_ = std::move(presenter); }

  // The result report, values by position: request number, charge slip (Null
  // when a request is given), stay,
  // hospital number, patient name, age, sex, room, user. Without a request
  // number and a charge slip, or without a way to show reports, it is an error.
  // Answers whether the results were printed: at once (ViewMode 1), or by the
  // user from a viewer that waited for its close; false for a viewer left open.
  virtual bool Show_Results();

  static constexpr const char* kReportFile = "LaboratoryResult.rpt";

 private:
  ReportPresenter presenter_;
};

}  // namespace components
