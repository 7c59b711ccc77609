#pragma once
// A file or folder that no account can change while the object lives, root
// included: its immutable flag is set. Not every file system or container lets
// a test set it; ask set() and skip.
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

class Immutable {
 public:
  explicit Immutable(const QString& path) : path_(path) { set_ = flag(true); }
  ~Immutable() { lift(); }
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;

  bool set() const { return set_; }
  // Changes are allowed again from here on.
  void lift() {
    if (set_) flag(false);
    set_ = false;
  }

 private:
  bool flag(bool on) const {
    const int file = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return false;
    int flags = 0;
    bool done = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(file);
    return done;
  }

  QString path_;
  bool set_ = false;
};

}  // namespace testsupport
