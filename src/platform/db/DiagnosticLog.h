#pragma once
#include <QString>

namespace diag {

// Failures that the station deliberately does not show the user go here
// instead of vanishing: a line in the diagnostic log file and on stderr.
void log(const QString& where, const QString& what);

// The folder beside the user's data that holds the log and print output.
QString dataFolder();
QString logFilePath();

}  // namespace diag
