// The front end's program-wide state.
#include "pm/shell_state.h"

ShellState shellState = {};
