// The five option dialogs, where the teacher chooses the kinds of words:
// each shows the flags of its categories as check boxes, OK stores the
// boxes back into the flags, Esc leaves every flag as it was.
#pragma once
#include "platform/api/os2_types.h"

MRESULT size_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT canada_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT date_time_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT numbers_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT colors_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

// Runs an option dialog of the program's resources modally, owned by the
// main frame; returns once it is dismissed.
void run_option_dialog(USHORT dialogId, PFNWP procedure);
