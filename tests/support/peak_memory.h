// The most memory the test process has held so far, for tests that show a
// piece of work takes little of it.
#pragma once

#include <sys/resource.h>

namespace lumora::testing {

// The peak resident size of the process, in kilobytes.
inline long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace lumora::testing
