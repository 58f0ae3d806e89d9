#pragma once
#include <cstdint>
#include <string>

namespace lv {

// A local date and time, to the second.
struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

// Wall-clock time; injectable so tests fix dates and times.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime now() const override;
};

// Seconds since midnight, as a day timer reads.
double secondsSinceMidnight(const DateTime& t);

}  // namespace lv
