/*
 * Converts readings of the coarse monotonic clock into the local time of day in seconds, with a
 * millisecond fraction. It caches at three levels: a repeated reading returns the last value, the
 * real-time offset is fetched again only when the monotonic second changes, and localtime_r runs
 * only when the real second changes.
 */
#include "console/local_clock.h"

#include <ctime>

namespace lumora {

namespace {

constexpr int64_t NsPerSecond = 1'000'000'000;
constexpr int64_t NsPerMillisecond = 1'000'000;

int64_t Ns(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * NsPerSecond + t.tv_nsec; }

}  // namespace

int64_t LocalClock::CoarseNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return Ns(now);
}

double LocalClock::SteadySeconds() {
  return static_cast<double>(CoarseNs()) / static_cast<double>(NsPerSecond);
}

double LocalClock::At(int64_t coarseNs) {
  // The coarse clock moves once a tick: most readings are the last one.
  if (coarseNs == lastReading_) return value_;
  lastReading_ = coarseNs;
  const int64_t monotonicSecond = coarseNs / NsPerSecond;
  if (monotonicSecond != syncedSecond_) {
    timespec real{};
    clock_gettime(CLOCK_REALTIME_COARSE, &real);
    // Adding this offset to later readings of the same second gives real time without another
    // clock call.
    offset_ = Ns(real) - coarseNs;
    syncedSecond_ = monotonicSecond;
  }
  const int64_t realNs = coarseNs + offset_;
  const int64_t millisecond = realNs / NsPerMillisecond;
  if (millisecond == millisecond_) return value_;
  const int64_t second = millisecond / 1000;
  if (second != second_) {
    // Local time of day, daylight saving included, once per second.
    const time_t whole = static_cast<time_t>(second);
    tm local{};
    localtime_r(&whole, &local);
    second_ = second;
    secondOfDay_ = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  }
  millisecond_ = millisecond;
  // For example, second of day 45296 and a leftover of 789 ms give 45296.789.
  value_ = secondOfDay_ + static_cast<double>(millisecond - second * 1000) / 1000.0;
  return value_;
}

}  // namespace lumora
