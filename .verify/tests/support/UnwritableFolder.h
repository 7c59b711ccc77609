#pragma once
// A folder the station cannot make files in: either a path under a plain file,
// or a read-only folder. A user such as root writes into read-only folders
// anyway; ask ignoresReadOnly() and skip. The write right comes back when the
// object goes, so the temporary folder can be removed.
#include <QDir>
#include <QFile>
#include <QString>

namespace testsupport {

class UnwritableFolder {
 public:
  // `base` is a writable scratch folder; `fill` puts files into the read-only
  // folder before its write right is taken.
  template <class Fill>
  UnwritableFolder(const QString& base, bool readOnly, Fill fill) : readOnly_(readOnly) {
    if (readOnly_) {
      path_ = base + "/data";
      QDir().mkpath(path_);
      fill(path_);
      QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    } else {
      QFile plain(base + "/plain");
      plain.open(QIODevice::WriteOnly);
      path_ = plain.fileName() + "/data";
    }
  }
  UnwritableFolder(const QString& base, bool readOnly) : UnwritableFolder(base, readOnly, [](const QString&) {}) {}
  ~UnwritableFolder() {
    if (readOnly_) QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  const QString& path() const { return path_; }
  // The nearest folder that exists: the one the station is refused in.
  QString refusingFolder() const { return readOnly_ ? path_ : QFileInfo(path_).absolutePath(); }
  bool ignoresReadOnly() const {
    if (!readOnly_) return false;
    QFile probe(path_ + "/probe");
    const bool written = probe.open(QIODevice::WriteOnly);
    if (written) probe.remove();
    return written;
  }

 private:
  bool readOnly_;
  QString path_;
};

}  // namespace testsupport
