// The clock: local date and time as whole seconds since 1970, and the
// source that tests replace.
#include <gtest/gtest.h>

#include "core/clock.h"
#include "core_test_support.h"

namespace {

// Builds a date whose remaining fields, such as the time zone and hundredths, are zero. The time
// defaults to midnight.
DATETIME at(USHORT year, UCHAR month, UCHAR day, UCHAR hours = 0, UCHAR minutes = 0,
            UCHAR seconds = 0) {
  DATETIME dateTime{};
  dateTime.year = year;
  dateTime.month = month;
  dateTime.day = day;
  dateTime.hours = hours;
  dateTime.minutes = minutes;
  dateTime.seconds = seconds;
  return dateTime;
}

TEST(Clock, CountsLocalSecondsSince1970) {
  struct Case {
    const char* name;
    DATETIME dateTime;
    LONG expected;
  };
  const Case cases[] = {
      {"epoch", at(1970, 1, 1), 0},
      {"a day and a second", at(1970, 1, 2, 0, 0, 1), 86401},
      {"leap day", at(2000, 2, 29, 12, 0, 0), 951825600},
      {"after a leap day", at(2000, 3, 1), 951868800},
      {"end of a year", at(2024, 12, 31, 23, 59, 59), 1735689599},
      {"last 32-bit second", at(2038, 1, 19, 3, 14, 7), 2147483647},
      {"wraps past 32 bits", at(2038, 1, 19, 3, 14, 8), -2147483647 - 1},
      {"second before 1970", at(1969, 12, 31, 23, 59, 59), -1},
      {"no leap day in 2100", at(2100, 3, 1), -187424896},
  };
  for (const Case& c : cases) EXPECT_EQ(seconds_since_1970(c.dateTime), c.expected) << c.name;
}

TEST(Clock, TimeZoneAndHundredthsDoNotCount) {
  DATETIME dateTime = at(2024, 6, 1, 8, 30, 0);
  const LONG plain = seconds_since_1970(dateTime);
  dateTime.timezone = -120;
  dateTime.hundredths = 99;
  dateTime.weekday = 6;
  EXPECT_EQ(seconds_since_1970(dateTime), plain);
}

TEST(Clock, SystemClockReadsTheLocalDateAndTime) {
  DATETIME before{};
  DATETIME after{};
  ASSERT_EQ(DosGetDateTime(&before), NO_ERROR);
  const LONG now = system_clock_now();
  ASSERT_EQ(DosGetDateTime(&after), NO_ERROR);
  // The clock cannot be compared with one exact value, as a second may pass between calls. Reading
  // the date before and after gives bounds that hold even then.
  EXPECT_GE(now, seconds_since_1970(before));
  EXPECT_LE(now, seconds_since_1970(after));
}

TEST(Clock, CurrentTimeFollowsTheSourceATestSets) {
  {
    TestClock clock(1000);
    EXPECT_EQ(current_time(), 1000);
    TestClock::now = -5;
    EXPECT_EQ(current_time(), -5);
  }
  // The inner block has ended, so the TestClock destructor must have put the system clock back for
  // the tests that follow.
  EXPECT_EQ(clockSource, &system_clock_now);
}

}  // namespace
