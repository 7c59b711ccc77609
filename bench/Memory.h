#pragma once
// The process's memory as the system counts it, for the cases that say what an
// open list holds beyond the window before it.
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

// What a case's runs added to the memory of the process, from its start: at the
// peak (peak_growth_MB), after (rss_growth_MB), both counting freed memory kept
// for reuse, and the heap's bytes in use (heap_growth_MB).
class MemoryGrowth {
 public:
  MemoryGrowth() : resident_(residentMB()), heap_(heapInUseMB()) { resetPeakResident(); }
  template <class State>
  void report(State& state) const {
    state.counters["peak_growth_MB"] = peakResidentMB() - resident_;
    state.counters["rss_growth_MB"] = residentMB() - resident_;
    state.counters["heap_growth_MB"] = heapInUseMB() - heap_;
  }

 private:
  double resident_;
  double heap_;
};

}  // namespace bench
