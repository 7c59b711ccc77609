#pragma once
// Opening, filling, printing and showing the station's report files.
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <functional>

struct StationContext;
namespace db {
class Recordset;
}

// "<program folder>/Reports/<fileName>".
QString ReportPath(const QString& fileName);

// Opens the report file into ctx.CurrentReport, puts the hospital name and
// address in it, gives it the current user's logon and fills its parameter
// fields by position: fewer values leave the later fields without a value,
// extra values are ignored. Catches nothing: a missing or unreadable file or
// a value its field does not accept is an error for the caller.
void OpenReport(StationContext& ctx, const QString& reportFileFullPath, const QVariantList& parameters);

// Gives the named query of ctx.CurrentReport (empty: its detail query) the
// rows the caller already read, so the report prints exactly those.
void GiveReportRows(StationContext& ctx, const QString& queryName, const db::Recordset& rows);

// Fills the named subreport of ctx.CurrentReport the same way, from element 0
// (the hospital texts are the main report's only).
void OpenSubreport(StationContext& ctx, const QString& subreportName, const QVariantList& parameters);

// How ShowReport brings a report to the user; by default in a viewer without
// its group tree. Named so that a call reads what it asks:
// ShowReport(ctx, caption, ReportOptions().withGroupTree()).
struct ReportOptions {
  bool groupTree = false;        // the viewer shows the report's group tree
  bool printDirectly = false;    // printed at once, no viewer
  bool medicationSheet = false;  // in the modal medication-sheet viewer
  // Asked before the modal viewer's report goes to a printer; false keeps it
  // from the printer. Not asked by a viewer beside the other windows, which
  // outlives the call.
  std::function<bool()> printCheck;

  ReportOptions& withGroupTree(bool on = true) {
    groupTree = on;
    return *this;
  }
  ReportOptions& printedDirectly(bool on = true) {
    printDirectly = on;
    return *this;
  }
  ReportOptions& asMedicationSheet(bool on = true) {
    medicationSheet = on;
    return *this;
  }
  ReportOptions& checkedBeforePrint(std::function<bool()> check) {
    printCheck = std::move(check);
    return *this;
  }
};

// Prints ctx.CurrentReport at once without a dialog and clears the slot, or
// shows it in a new viewer: frmReportMedicationsheet modally (returns when it
// is closed), else frmReportViewer beside the other windows (returns at once).
// True when the report was printed: directly, or from the modal viewer before
// it closed; a viewer beside the other windows is still open and answers false.
bool ShowReport(StationContext& ctx, const QString& caption, const ReportOptions& options = {});

// The laboratory result viewer's reports open and show as every report does;
// shown from a modal window (which would hide a viewer beside the others) the
// viewer is modal too, and the viewer answers whether the results were printed.
void ConnectLabViewer(StationContext& ctx);

// The two report texts: the hospital name (Company), then its address (Address1).
struct HospitalTextPair {
  QString name;
  QString address;
};
HospitalTextPair HospitalTexts(StationContext& ctx);

// ---- recording seam for tests

// What one ShowReport was asked to bring to the user.
struct ShownReport {
  QString file;  // the full path given to OpenReport
  QVariantList parameters;
  QList<QPair<QString, QVariantList>> subreports;  // OpenSubreport calls, in order
  QMap<QString, QList<QVariantList>> givenRows;    // GiveReportRows, by upper-case query name
  QString caption;
  bool groupTree = false;
  bool printDirectly = false;
  bool medicationSheet = false;
  bool printEnabled = true;  // what the viewer's print button would be

  QString fileName() const;  // the file's name without its folder
};

// While recording, OpenReport and OpenSubreport keep the file and the values
// without reading the file, and ShowReport records what it was asked instead
// of printing or showing a window (clearing CurrentReport where printing or a
// closed modal viewer would). Switching either way starts an empty record.
void setReportRecording(bool on);
bool reportRecording();
QList<ShownReport> shownReports();

// Recording for the scope of one test.
class ReportRecording {
 public:
  ReportRecording() { setReportRecording(true); }
  ~ReportRecording() { setReportRecording(false); }
  ReportRecording(const ReportRecording&) = delete;
  ReportRecording& operator=(const ReportRecording&) = delete;
};
