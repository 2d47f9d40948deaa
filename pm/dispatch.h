// Command dispatch: every WM_COMMAND of the main client, from the menu or
// posted by the program itself, runs the action of its id.
#pragma once
#include "platform/api/os2_types.h"

// Runs the action of the command; an id without one does nothing.
void dispatch_command(USHORT command);
