// The end of a process that started the window system: one sequence.
#pragma once

// Arms the sequence; called once the window system has started. It runs
// when the main thread ends the process (main returns, DosExit, exit(), a
// termination signal handled by the loop), before any static is destroyed.
void process_end_arm();
