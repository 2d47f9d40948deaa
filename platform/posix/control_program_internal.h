// What the window system and the Control Program's own blocking calls need
// from the exit list: termination signals arrive through a self-pipe that
// the message loop and every blocking wait watch, so that the process ends
// from the main thread and no window code ever runs inside a signal handler
// (nor on the watchdog that ends it when the main thread is held).
#pragma once
#include "platform/api/os2_types.h"

// Readable when SIGTERM, SIGINT or SIGHUP has come; -1 before any exit-list
// procedure is registered.
int cp_signal_pipe_fd();
// Runs the exit list for a normal end (TC_EXIT), unless it has run.
void cp_run_exit_list();
// Called by the loop when the pipe is readable: runs the exit list and ends
// the process with 128 + the signal number.
void cp_handle_pending_signal();
// Waits until fd is ready for events (POLLIN, POLLOUT) or timeoutMs have
// passed (< 0: no limit; fd < 0: only the time). A termination signal that
// comes meanwhile, or came before, ends the process from here. True when
// fd is ready, false when the time ran out.
bool cp_wait(int fd, short events, int timeoutMs);

// Files for the Control Program's own calls (file_replace.cpp): a
// descriptor opened there gets a handle as DosOpen's would, closed by
// DosClose; path names it for fault injection.
HFILE cp_adopt_descriptor(int descriptor, const char* path);
// The descriptor behind an open handle; -1 for none.
int cp_descriptor(HFILE file);
