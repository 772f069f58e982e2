#include "console/local_clock.h"

#include <ctime>

namespace lumora {

double LocalClock::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  const long millisecond = now.tv_nsec / 1'000'000;
  if (now.tv_sec == second_ && millisecond == millisecond_) return value_;
  if (now.tv_sec != second_) {
    // Local time of day, daylight saving included, once per second.
    tm local{};
    localtime_r(&now.tv_sec, &local);
    second_ = now.tv_sec;
    secondOfDay_ = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  }
  millisecond_ = millisecond;
  value_ = secondOfDay_ + static_cast<double>(millisecond) / 1000.0;
  return value_;
}

}  // namespace lumora
