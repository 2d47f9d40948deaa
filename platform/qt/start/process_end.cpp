// The end of a process that started the window system, in order:
//   1. the exit list runs, while every window and Qt are whole;
//   2. the window table stops deleting widgets: a window destroyed after
//      this (by the exit list run from the atexit fallback) only leaves
//      the table, its widget left to the ending process;
//   3. the session bus's thread is joined, before Qt's statics go;
// then the statics are destroyed, Qt's among them.
// exit() destroys the main thread's thread-local objects before it runs any
// atexit handler or static destructor; the sequence runs from the
// destructor of one such object. The exit list runs at most once, so the
// Control Program's own trigger for processes without windows changes
// nothing once the sequence has run it.
#include "platform/qt/start/process_end.h"

#include "platform/posix/control_program_internal.h"
#include "platform/qt/start/display_start.h"
#include "platform/qt/windows/window_internal.h"

namespace {

void process_end() {
  cp_run_exit_list();
  win_process_ending();
  display_end();
}

struct ProcessEnd {
  ~ProcessEnd() { process_end(); }
};

}  // namespace

void process_end_arm() {
  thread_local ProcessEnd end;
  static_cast<void>(&end);
}
