// The main client window's procedure: routes each message of the main
// window to the part of the front end that handles it.
#pragma once
#include "platform/api/os2_types.h"

MRESULT main_window_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
