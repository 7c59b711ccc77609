#include "SingleInstance.h"

#include "db/DiagnosticLog.h"

#include <QFileInfo>
#include <QLockFile>

namespace components {

std::optional<QString> LockSingleInstance(QLockFile& lock) {
  // Only a live process holds it: a lock left by a crash is taken over.
  lock.setStaleLockTime(0);
  if (lock.tryLock(0)) return std::nullopt;
  if (lock.error() == QLockFile::LockFailedError) return QStringLiteral("Program is already loaded.");
  return diag::cannotWriteMessage(QFileInfo(lock.fileName()).absolutePath());
}

}  // namespace components
