// "Voice": whether each word is said aloud, in which installed voice and at
// which speed, with a word to try them on.
#pragma once
#include "platform/api/os2_types.h"

MRESULT voice_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

// Options > Voice...: the dialog, modal, owned by the main frame.
void run_voice_dialog();
