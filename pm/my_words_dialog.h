// "My words": the teacher's own word list, whether it is practised, and the
// words missed since the last Start.
#pragma once
#include "platform/api/os2_types.h"

MRESULT my_words_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

// Options > My words...: the dialog, modal, owned by the main frame.
void run_my_words_dialog();
