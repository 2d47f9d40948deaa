// The exit-list procedure: takes the window system down however the
// process ends.
#pragma once
#include "platform/api/os2_types.h"

// Destroys the main frame (with its client) if it still exists, the message
// queue and the anchor block. The termination reason is not looked at.
void exit_list_proc(ULONG reason);
