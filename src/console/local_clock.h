// The time of day as the console reports it: seconds since local midnight
// with a millisecond fraction. Read from the coarse monotonic clock, which
// costs a few nanoseconds, and turned into the time of day through the
// offset of the real-time clock, taken again once a second (so a change of
// the system time shows within a second); the local time of day of the
// current second is worked out only when the second changes. A running
// search can read the clock at every key poll, and the terminal paces its
// frames and key polls by the same reading.
#pragma once

#include <cstdint>

namespace lumora {

class LocalClock {
 public:
  // The coarse monotonic clock in nanoseconds.
  static int64_t CoarseNs();
  // The same clock in seconds.
  static double SteadySeconds();

  double Now() { return At(CoarseNs()); }
  // The time of day at a reading of CoarseNs.
  double At(int64_t coarseNs);

 private:
  int64_t lastReading_ = INT64_MIN;   // the reading At was last given
  int64_t syncedSecond_ = INT64_MIN;  // monotonic second of the last offset
  int64_t offset_ = 0;                // real time minus monotonic time
  int64_t second_ = -1;               // the real-time second last converted
  double secondOfDay_ = 0;            // its local time of day
  int64_t millisecond_ = -1;          // the real-time millisecond last read
  double value_ = 0;                  // and its value
};

}  // namespace lumora
