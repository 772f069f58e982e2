#include "console/local_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace lumora {
namespace {

// Seconds since local midnight by the C library, whole seconds.
double LibraryTimeOfDay() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

// The distance of two times of day, across midnight.
double Apart(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 86400.0 - d);
}

TEST(LocalClock, ReadsTheLocalTimeOfDay) {
  LocalClock clock;
  const double before = LibraryTimeOfDay();
  const double now = clock.Now();
  EXPECT_GE(now, 0.0);
  EXPECT_LT(now, 86400.0);
  // Coarse clocks, whole library seconds: a couple of seconds at most.
  EXPECT_LT(Apart(now, before), 2.5);
}

TEST(LocalClock, NeverRunsBackwardsWithinADayAndKeepsMilliseconds) {
  LocalClock clock;
  double last = clock.Now();
  for (int i = 0; i < 200000; ++i) {
    const double now = clock.Now();
    if (now < last) {
      // Only midnight may take the clock back.
      EXPECT_GT(last - now, 86000.0) << "at reading " << i;
    }
    // A whole number of milliseconds.
    EXPECT_NEAR(now * 1000.0, std::round(now * 1000.0), 1e-3);
    last = now;
  }
}

TEST(LocalClock, SameReadingSameTime) {
  LocalClock clock;
  const int64_t reading = LocalClock::CoarseNs();
  EXPECT_EQ(clock.At(reading), clock.At(reading));
}

}  // namespace
}  // namespace lumora
