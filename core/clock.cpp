// Local calendar time in whole seconds, from the Control Program's date and time.
#include "core/clock.h"

#include <cstdint>

namespace {

// Days from 1970-01-01 to the given date of the proleptic Gregorian
// calendar: the year is counted from March, so the leap day ends it.
std::int64_t days_from_civil(std::int64_t year, std::int64_t month, std::int64_t day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;  // 0 to 399
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

ClockSource clockSource = system_clock_now;

LONG current_time() { return clockSource(); }

LONG seconds_since_1970(const DATETIME& dateTime) {
  const std::int64_t days = days_from_civil(dateTime.year, dateTime.month, dateTime.day);
  const std::int64_t seconds =
      days * 86400 + dateTime.hours * 3600 + dateTime.minutes * 60 + dateTime.seconds;
  return static_cast<LONG>(static_cast<ULONG>(seconds));  // modulo 2^32
}

LONG system_clock_now() {
  DATETIME now{};
  if (DosGetDateTime(&now) != NO_ERROR) return 0;
  return seconds_since_1970(now);
}
