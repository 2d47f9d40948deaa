// Compiled as the front end is: the platform's API, the practice core and
// the resource ids are all it needs, and all of them are in reach.
#include "core/practice_run.h"
#include "platform/api/os2.h"
#include "resources/ids.h"

int layer_check() { return WinIsWindow(NULLHANDLE, HWND_DESKTOP) ? CMD_START : 0; }
