// Where a helper thread runs.
#pragma once

// Keeps the calling thread off one CPU (as sched_getcpu numbers it), so
// that it does not take turns on it with the thread that runs there. A
// thread allowed no other CPU stays where it may run.
void keep_off_cpu(int cpu);
