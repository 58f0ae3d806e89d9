/*
 * Splits system time into local calendar fields and converts clock times to seconds.
 */
#include "platform/clock.h"

#include <ctime>

namespace lv {

// tm counts years from 1900 and months from 0, hence both offsets.
DateTime SystemClock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The date is ignored: 01:02:03 gives 3723.
double secondsSinceMidnight(const DateTime& t) { return t.hour * 3600.0 + t.minute * 60.0 + t.second; }

}  // namespace lv
