#pragma once
#include <QString>
#include <optional>

class QLockFile;

namespace components {

// Takes the lock that keeps one station program per data folder. Nothing when
// this program now holds it; otherwise what to tell the user: another program
// holds it, or the folder does not let the lock be made.
std::optional<QString> LockSingleInstance(QLockFile& lock);

}  // namespace components
