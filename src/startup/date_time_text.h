#pragma once
// The date and time as the station writes them into reports and logs: the
// short date (month/day/year, no leading zeros) and the time on the 12-hour
// clock with seconds, e.g. "12/17/2026" and "11:09:07 AM".
#include <string>

#include "platform/clock.h"

namespace lv {

std::string shortDate(const DateTime& t);
std::string longTime(const DateTime& t);

}  // namespace lv
