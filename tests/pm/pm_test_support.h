// The window system for the front end's tests: started once per test
// program on Qt's offscreen platform, in the test seam's recording mode,
// and the program's main window, made once as start-up makes it.
#pragma once
#include <functional>

#include "platform/api/os2.h"

namespace pmtests {

// The anchor block and queue, with effects recorded and faults cleared.
void use_window_system();

// The main window with its menu, as start-up creates it; shellState holds
// its handles and the program's names. No effect is recorded yet on return.
void use_main_window();

// Runs a dialog of the program's own resources modally under a test's
// procedure; whatever the procedure does not handle goes to WinDefDlgProc.
// Returns WinDlgBox's result.
ULONG run_dialog(USHORT dialogId, std::function<void(HWND dialog)> onInit, HWND owner = HWND_DESKTOP);

}  // namespace pmtests
