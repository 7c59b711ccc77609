#include "FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace db {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Blocks up to 4 MB come from the heap, and its free top is handed back
  // only past 16 MB. Setting them fixes both, where glibc would start from
  // 128 KB and hand back a list's memory as soon as it is freed.
  mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
#endif
}

}  // namespace db
