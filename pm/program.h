// The program's start, message loop and end.
#pragma once
#include "platform/api/os2_types.h"

// Starts the program, runs it until the main window is closed and returns
// the exit code: 0 after a normal end, 1 after a failed start. The command
// line is read first: --help and --version end with 0, and a command line
// that cannot be used with 2, before any window shows.
int program_main(int argc, const char* const* argv);

// Registers the exit-list procedure, loads the program and untitled names
// and registers the main window's class. FALSE when a name or the class
// fails; does not return when the exit-list procedure cannot be registered.
BOOL init_application();
