// The time of day as the console reports it: seconds since local midnight
// with a millisecond fraction. Read from the coarse real-time clock, which
// costs a few nanoseconds; the local time of day of the current second is
// worked out only when the second changes, so a running search can read the
// clock at every key poll.
#pragma once

#include <cstdint>

namespace lumora {

class LocalClock {
 public:
  double Now();

 private:
  int64_t second_ = -1;      // the real-time second last converted
  double secondOfDay_ = 0;  // its local time of day
  long millisecond_ = -1;   // the millisecond of the last reading
  double value_ = 0;        // and its value
};

}  // namespace lumora
