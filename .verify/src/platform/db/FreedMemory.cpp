#include "FreedMemory.h"

// Where the C library has them: its own header says so, as nothing included
// before it does.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace db {

void keepFreedMemoryForReuse() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  // Blocks up to 32 MB (the most glibc takes) come from the heap, and its free
  // top is handed back only past 64 MB. Setting them fixes both, where glibc
  // would start from 128 KB and hand back a list's memory as soon as it is
  // freed. The engine's sort of a long stay's lines grows its buffer to 16 MB
  // for 100,000 lines: mapped afresh, its pages were faulted in on every read.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

}  // namespace db
