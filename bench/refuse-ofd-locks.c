// Loaded before the C library (LD_PRELOAD), makes every open-file-description
// lock call fail as on a file system that keeps no such locks (EINVAL); every
// other fcntl, SQLite's own locks included, goes on as it would:
//   cc -shared -fPIC -O2 -o /tmp/refuse-ofd-locks.so bench/refuse-ofd-locks.c -ldl
//   LD_PRELOAD=/tmp/refuse-ofd-locks.so build/bench/soak --stations 3 --seconds 20
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>

typedef int (*Fcntl)(int, int, ...);

static int refused(int command) {
  if (command != F_OFD_SETLK && command != F_OFD_SETLKW && command != F_OFD_GETLK) return 0;
  errno = EINVAL;
  return 1;
}

int fcntl(int file, int command, ...) {
  static Fcntl real;
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  if (refused(command)) return -1;
  if (!real) real = (Fcntl)dlsym(RTLD_NEXT, "fcntl");
  return real(file, command, argument);
}

// The same call under the name that programs built for large files use
// (on 64-bit systems the C library's two are one).
int fcntl64(int file, int command, ...) __attribute__((alias("fcntl")));
