// Centring a dialog over its parent, done first thing by every dialog of
// the program when it is initialised.
#pragma once
#include "platform/api/os2_types.h"

// Moves the dialog, without resizing it, so that it sits in the middle of
// its parent window (not its owner). An odd difference is halved toward
// zero; a dialog larger than its parent gets a negative offset.
void center_dialog(HWND dialog);
