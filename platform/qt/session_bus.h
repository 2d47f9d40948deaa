// Whether the session bus can be reached at all, asked before Qt asks.
#pragma once

// Where libdbus looks for dbus-launch before the PATH.
inline constexpr char SESSION_BUS_LAUNCHER_FOLDER[] = "/usr/bin";

// Whether libdbus can find a session bus or start one: an address named
// in DBUS_SESSION_BUS_ADDRESS, the user's bus in the runtime folder, or a
// dbus-launch to start one, in launcherFolder or on the PATH.
bool session_bus_reachable(const char* launcherFolder);

// Where no session bus can be found or started, libdbus still forks the
// whole process to run a dbus-launch that is not there, and every other
// thread's allocations wait while the fork copies the process. Naming the
// bus "disabled:" there makes asking for it fail at once. Changes the
// environment: call it before any thread starts.
void session_bus_disable_where_unreachable(const char* launcherFolder);
