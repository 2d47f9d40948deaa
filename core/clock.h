// The program's clock: *now* is the local date and time as whole seconds
// since 1970-01-01 00:00:00 of local time (no time zone is applied), a
// 32-bit signed count. Only differences of two such values and the low 16
// bits of one are used. The source is plain state that a test can replace.
#pragma once
#include "platform/api/dos_api.h"

using ClockSource = LONG (*)();

// Where current_time reads the time; system_clock_now unless a test set it.
extern ClockSource clockSource;

// Now, from the source above.
LONG current_time();

// Now, from the system's local date and time (DosGetDateTime); 0 if the
// system cannot tell the time.
LONG system_clock_now();

// The seconds since 1970-01-01 00:00:00 of the given date and time, taken
// modulo 2^32 as a signed count (dates before 1970 are negative).
LONG seconds_since_1970(const DATETIME& dateTime);
