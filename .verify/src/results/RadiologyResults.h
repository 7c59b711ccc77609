#pragma once
// The X-ray, ultrasound and CT results: one design, a configuration per kind,
// and the print of one result through the user's print row.
#include "ResultGrid.h"

#include <QString>
#include <QVariantList>
#include <array>

struct ChartPatient;
struct ReportOptions;
struct StationContext;
class QWidget;
namespace db {
class Recordset;
}

namespace results {

struct RadiologyKind {
  int tab;                        // the page of the result tab strip
  const char* name;               // "Xray", "Ultra", "CT": mshflex<name>, txt<name>Interp
  const char* buttons;            // the page's button array
  const char* exitCaption;        // its Exit button's caption
  const char* resultsKind;        // of NurseResults.GetResults
  int printKind;                  // of sp_Nurse_Get_RadiologyResults
  const char* interpretationSql;  // the interpretation of a request number
  // The caption labels of lblXrayInfo (trans. no., trans. date, result date, exam
  // name, no. of films, doctor); each value label stands 6 above (X-ray) or below.
  std::array<int, 6> captionLabels;
  int valueOffset;
  const char* doctorCaption;
  const char* sectionTitle;  // the print's value 1
  const char* viewerCaption;
  bool viewDisabledAfterPrint;
};

extern const RadiologyKind kXrayKind;
extern const RadiologyKind kUltrasoundKind;
extern const RadiologyKind kCTKind;

// The three radiology grids' layout: Trans. No to Interpretation in columns 1 to 8.
const ResultGridLayout& radiologyGridLayout();

// A radiology result as a list row gives it.
struct RadiologyRow {
  QString transNo;
  QString examName;
  QString transDate;
  QString readBy;  // the reader's name as printed
  QString findings;
};

// The form a result prints on: the kind of its print data (1 X-ray, 2 CT, 3
// ultrasound), the section title (report value 1) and the caption.
struct RadiologyPrintForm {
  int printKind;
  QString sectionTitle;
  QString caption;
};

// The chart's print of a kind: its own section title and viewer caption.
RadiologyPrintForm chartPrintForm(const RadiologyKind& kind);

// The 24 values of the print row (RADIOLOGY..SPRADIO_ResultPrint) from the
// patient, the list row and the result's print data (its first row): the
// patient's values as they stand, the X-ray number twice, the reader's code
// trimmed, a Null field as "", and the interpretation as plain text.
QVariantList radiologyPrintValues(const ChartPatient& patient, const RadiologyRow& row, const db::Recordset& printData,
                                  const QString& userCode);

enum class RadiologyPrint { Printed, NoPrintData, Failed };

// Inside the caller's save: reads the row's print data and replaces the user's
// print row of the stay with it. False when the result has no print data.
bool writeRadiologyPrintRow(StationContext& context, const RadiologyPrintForm& form, const ChartPatient& patient,
                            const RadiologyRow& row);
// RadioResult.Rpt on the user's print row of the stay, brought to the user as asked.
void showRadiologyPrint(StationContext& context, const RadiologyPrintForm& form, const QString& IDNum,
                        const ReportOptions& options);

// Prints the row's result: its print row written in one save, then the report
// brought to the user as asked. A failed save is told there.
RadiologyPrint printRadiologyResult(StationContext& context, const RadiologyPrintForm& form,
                                    const ChartPatient& patient, const RadiologyRow& row, const ReportOptions& options,
                                    QWidget* parent);

}  // namespace results
