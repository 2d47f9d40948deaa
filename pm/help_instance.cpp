// Setting up and taking down the help instance.
//
// The help manager is not part of the window system yet, so no help
// instance is created: help stays unavailable, the Help submenu's help items
// are disabled, and every help request does nothing. Creating the instance
// and associating it with the main frame come with the help manager.
#include "pm/help.h"

#include "pm/shell_state.h"

void init_help() { shellState.helpAvailable = 0; }

// Nothing to release while no instance is ever created.
void destroy_help() {}
