/*
 * Builds date and time text from number conversions that ignore the C locale.
 */
#include "startup/date_time_text.h"

#include "runtime/text.h"

namespace lv {

std::string shortDate(const DateTime& t) {
  return plainNumber(t.month) + "/" + plainNumber(t.day) + "/" + formatNumber(t.year, "0000");
}

// Hours 0 and 12 both show as 12, so 0:05:09 gives "12:05:09 AM".
std::string longTime(const DateTime& t) {
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  return plainNumber(hour12) + ":" + formatNumber(t.minute, "00") + ":" + formatNumber(t.second, "00") +
         (t.hour < 12 ? " AM" : " PM");
}

}  // namespace lv
