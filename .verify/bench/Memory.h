#pragma once
// The process's memory as the system counts it, for the cases that say what an
// open list holds beyond the window before it.
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace bench {

// A field of /proc/self/status in MB (VmRSS: resident now, VmHWM: the peak since
// the last reset); 0 where the system does not tell.
inline double statusMB(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  double kilobytes = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, field, std::strlen(field)) == 0) {
      std::sscanf(line + std::strlen(field), "%lf", &kilobytes);
      break;
    }
  std::fclose(status);
  return kilobytes / 1024.0;
}
inline double residentMB() { return statusMB("VmRSS:"); }
inline double peakResidentMB() { return statusMB("VmHWM:"); }

// The peak starts again from the resident memory of now.
inline void resetPeakResident() {
  if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", refs);
    std::fclose(refs);
  }
}

// The heap's bytes in use in MB, mapped blocks included; 0 where the C library does not tell.
inline double heapInUseMB() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
  const struct mallinfo2 heap = mallinfo2();
  return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
#else
  return 0;
#endif
}

// The page caches of every database file open on the handle, in MB.
inline double pageCachesMB(sqlite3* handle) {
  int used = 0;
  int highest = 0;
  if (!handle || sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0) != SQLITE_OK) return 0;
  return used / (1024.0 * 1024.0);
}

// Hands the heap's freed memory back to the system, so that a list opened next
// finds none kept for reuse and its peak says what it needs on its own.
inline void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// What one opening of a list adds to the memory of the process, measured
// untimed before a case's timed runs: the freed memory the process kept is
// handed back first, so the cases run before cannot lend it theirs and every
// repetition reads alike. At the peak (peak_growth_MB) and after
// (rss_growth_MB), and the heap's bytes in use (heap_growth_MB): what the open
// list holds, with the pages the database files' caches read for it
// (cache_growth_MB), which stay for any later reader up to each file's limit.
class MemoryGrowth {
 public:
  explicit MemoryGrowth(sqlite3* handle = nullptr) : handle_(handle) {
    releaseFreedMemory();
    resident_ = residentMB();
    heap_ = heapInUseMB();
    cache_ = pageCachesMB(handle_);
    resetPeakResident();
  }
  template <class State>
  void report(State& state) const {
    state.counters["peak_growth_MB"] = peakResidentMB() - resident_;
    state.counters["rss_growth_MB"] = residentMB() - resident_;
    state.counters["heap_growth_MB"] = heapInUseMB() - heap_;
    if (handle_) state.counters["cache_growth_MB"] = pageCachesMB(handle_) - cache_;
  }

 private:
  sqlite3* handle_ = nullptr;
  double resident_ = 0;
  double heap_ = 0;
  double cache_ = 0;
};

// One untimed opening measured as above on the database `handle`, then reported on `state`.
template <class State, class Open>
void measureOpening(State& state, sqlite3* handle, const Open& open) {
  const MemoryGrowth memory(handle);
  open();
  memory.report(state);
}

}  // namespace bench
