// The student profile: a small text file holding the 23 option flags, six
// lines of signed decimal numbers in the profile's own category order.
#pragma once
#include "core/practice_options.h"

// The categories in the order the profile holds their flags: four a line
// on lines 1 to 5, three on line 6. This order is the file's own.
extern const CategoryId PROFILE_ORDER[CATEGORY_COUNT];

// Writes the flags as six lines ending in CR LF. Only a regular file (or a
// symbolic link to one, written through to its target) is written. The text
// goes to a new file beside the profile, which then replaces the profile
// with its owner, group, access bits and extended attributes (access control
// lists among them), so that a failed write leaves the old profile as it
// was. The profile is written in place instead when it has other names (hard
// links), when its folder takes no new file, or when the new file cannot be
// given its owner, group or extended attributes. False when the profile could
// not be written (no such folder, a folder or device of that name, a profile
// the user may not write, a failed write).
bool write_profile(const char* path, const PracticeOptions& options);

// Reads up to 23 values into the flags in profile order, skipping any
// whitespace between them. A failed value ends its line's read: the flags
// from there to the line's end keep their values. At the end of the file, or
// at text that cannot begin a number (which stays unread), every later flag
// keeps its value. A sign with no digit after it is consumed, so reading goes
// on with the next line's flags.
// False, and the options untouched, only when the file cannot be opened,
// which is so for anything but a regular file.
bool read_profile(const char* path, PracticeOptions& options);
