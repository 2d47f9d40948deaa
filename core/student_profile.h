// The student profile: a small text file holding the 23 option flags, six
// lines of signed decimal numbers in the profile's own category order.
#pragma once
#include <cstdio>

#include "core/practice_options.h"

// The categories in the order the profile holds their flags: four a line
// on lines 1 to 5, three on line 6. This order is the file's own.
extern const CategoryId PROFILE_ORDER[CATEGORY_COUNT];

// How profile files are opened; std::fopen unless a test replaced it.
using ProfileFileOpener = std::FILE* (*)(const char* path, const char* mode);
extern ProfileFileOpener profileFileOpener;

// Writes the flags as six lines ending in CR LF. The text goes to a new file
// beside the profile, which then replaces the profile only when it is
// complete and keeps the old profile's permissions. False when the profile
// could not be written (no such folder, a folder of that name, a profile the
// user may not write, a failed write); the old profile is then left as it was.
bool write_profile(const char* path, const PracticeOptions& options);

// Reads up to 23 values into the flags in profile order, skipping any
// whitespace between them. A failed value ends its line's read: the flags
// from there to the line's end keep their values. At the end of the file, or
// at text that cannot begin a number (which stays unread), every later flag
// keeps its value. A sign with no digit after it is consumed, so reading goes
// on with the next line's flags.
// False, and the options untouched, only when the file cannot be opened.
bool read_profile(const char* path, PracticeOptions& options);
