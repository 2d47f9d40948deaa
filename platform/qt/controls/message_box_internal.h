// What the test seam needs from message boxes (message_box.cpp).
// platform/*.cpp only.
#pragma once
#include "platform/api/os2_types.h"

class QPushButton;

// The push button of a message box that gives this MBID_*, null when the
// window is no message box or has no such button.
QPushButton* mb_button(HWND box, ULONG mbid);
// Ends a message box with a result, as its procedure does for a button.
void mb_dismiss(HWND box, ULONG result);
