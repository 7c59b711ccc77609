/*
 * Prints a report on the default printer, or writes it as a PDF when there is none or the program
 * runs in test mode. The returned path tells the caller which happened: empty after printing,
 * otherwise the PDF's place in the print-output folder under the data folder. The PDF's name is
 * settled and its file created before the report is exported into it.
 */
#include "reports/DirectPrint.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <fcntl.h>
#include <unistd.h>

#include "db/DiagnosticLog.h"
#include "db/PrivateFiles.h"
#include "reports/RenderedReport.h"
#include "reports/ReportError.h"
#include "ui/TestMode.h"

namespace reports {

QString printOutputFolder() {
  const QString folder = diag::dataFolder() + "/print-output";
  diag::makeOwnFolder(folder);
  return folder;
}

QString printDirectly(const RenderedReport& report) {
  const QPrinterInfo printer = ui::testMode() ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
  if (!printer.isNull()) {
    QPrinter device(printer, QPrinter::HighResolution);
    device.setDocName(report.name);
    report.print(device);
    return {};
  }
  QString base = QFileInfo(report.name).completeBaseName();
  if (base.isEmpty()) base = QStringLiteral("report");
  base += QDateTime::currentDateTime().toString("-yyyyMMdd-HHmmss");
  const QDir folder(printOutputFolder());
  QString path = folder.filePath(base + ".pdf");
  // exists() follows links and so misses a dangling one, hence isSymLink(). A name taken within
  // the same second is numbered: Bill-20240305-140709.pdf, then Bill-20240305-140709-2.pdf.
  for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
    path = folder.filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(n));
  // Made new here, so that the pages never go through a link to another file.
  QString problem;
  const int made = diag::openOwnFile(path, O_WRONLY | O_CREAT | O_EXCL, problem);
  if (made < 0) throw ReportError(problem);
  ::close(made);
  report.exportPdf(path);
  const QString why = ui::testMode() ? QStringLiteral("Test mode") : QStringLiteral("No printer is installed");
  diag::log("printDirectly", why + "; " + report.name + " was printed to " + QDir::toNativeSeparators(path));
  return path;
}

}  // namespace reports
