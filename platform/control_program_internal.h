// What the window system needs from the Control Program implementation:
// termination signals arrive through a self-pipe that the message loop
// watches, so that the process ends from the main thread and no window code
// ever runs inside a signal handler.
#pragma once

// Readable when SIGTERM, SIGINT or SIGHUP has come; -1 before any exit-list
// procedure is registered.
int cp_signal_pipe_fd();
// Called by the loop when the pipe is readable: runs the exit list and ends
// the process with 128 + the signal number.
void cp_handle_pending_signal();
