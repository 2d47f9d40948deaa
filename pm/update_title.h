// The main window's title: the program name, a separator, and the current
// student profile's path or, while none is current, the untitled name.
#pragma once
#include "platform/api/os2_types.h"

constexpr LONG PROFILE_PATH_SIZE = 260;  // bytes with the NUL
constexpr LONG TITLE_SIZE = 324;         // bytes with the NUL
constexpr LONG TITLE_SEPARATOR_SIZE = 4;  // bytes with the NUL

// The fully qualified path of the current student profile; empty while no
// profile file is current (which is so from start-up).
extern char CurrentProfilePath[PROFILE_PATH_SIZE];

// Sets the text of the frame's title bar.
void update_title(HWND frame);
