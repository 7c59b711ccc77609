#pragma once
#include <QString>

namespace diag {

// Failures that the station deliberately does not show the user go here
// instead of vanishing: a line in the diagnostic log file and on stderr.
void log(const QString& where, const QString& what);

// The folder beside the user's data that holds the log, print output and the
// login's settings file.
QString dataFolder();
QString logFilePath();
QString loginFilePath();

// What the user is told when a folder the station keeps its data in refuses
// new files.
QString cannotWriteMessage(const QString& folder);
// True when a new file can be made in the folder (tried, not guessed).
bool canWriteIn(const QString& folder);

}  // namespace diag
