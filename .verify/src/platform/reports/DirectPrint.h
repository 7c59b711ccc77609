#pragma once
#include <QString>

namespace reports {

class RenderedReport;

// Prints the whole report once, without a dialog, on the default printer.
// Where no printer is installed (and always in UI test mode, so that tests
// never reach a real printer) the pages go to a PDF file in
// printOutputFolder() instead; the diagnostic log says where. Returns that
// file, or an empty text when a printer took the job. Throws ReportError.
QString printDirectly(const RenderedReport& report);

// "<data folder>/print-output", created when missing.
QString printOutputFolder();

}  // namespace reports
