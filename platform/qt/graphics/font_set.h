// The fonts the program can use: fontconfig's configuration and font set,
// made once at start-up.
#pragma once

#include <string>

// The families that stand for "Tms Rmn", best first: Times-metric serifs
// that the setup installs.
inline constexpr const char* TMS_RMN_STAND_INS[] = {
    "Nimbus Roman",        // fonts-urw-base35
    "Nimbus Roman No9 L",  // the older name of the same font
    "Liberation Serif",    // fonts-liberation
};

// The name Qt's theme gives the application font where the desktop names
// none.
inline constexpr char QT_SANS_SERIF[] = "Sans Serif";

// Reads fontconfig's configuration and font caches and makes them current,
// leaving out Type 1 fonts when a "Tms Rmn" stand-in remains without them.
// Safe to call on a thread of its own before Qt starts.
void font_set_start();

// The family of the installed font that fontconfig gives for "Sans Serif",
// found by font_set_start; empty before it, or when no font matches.
const std::string& font_set_sans_serif_family();
