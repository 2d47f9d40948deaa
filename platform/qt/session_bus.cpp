// The session bus's address as libdbus looks for it, in its order.
#include "platform/qt/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr char ADDRESS_VARIABLE[] = "DBUS_SESSION_BUS_ADDRESS";
constexpr char NO_BUS[] = "disabled:";
constexpr char LAUNCHER[] = "dbus-launch";
// Where a program is looked for when PATH is unset, as execvp does.
constexpr char DEFAULT_PATH[] = "/bin:/usr/bin";

bool exists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0;
}

bool launcher_in(std::string_view folder) {
  // An empty entry of the PATH is the current folder.
  std::string launcher = folder.empty() ? std::string(".") : std::string(folder);
  launcher += '/';
  launcher += LAUNCHER;
  return access(launcher.c_str(), X_OK) == 0;
}

bool launcher_on_path() {
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : DEFAULT_PATH;
  for (;;) {
    const std::size_t colon = folders.find(':');
    if (launcher_in(folders.substr(0, colon))) return true;
    if (colon == std::string_view::npos) return false;
    folders.remove_prefix(colon + 1);
  }
}

}  // namespace

bool session_bus_reachable(const char* launcherFolder) {
  if (std::getenv(ADDRESS_VARIABLE) != nullptr) return true;
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeFolder != nullptr && *runtimeFolder != '\0' && exists(std::string(runtimeFolder) + "/bus"))
    return true;
  return launcher_in(launcherFolder) || launcher_on_path();
}

void session_bus_disable_where_unreachable(const char* launcherFolder) {
  if (!session_bus_reachable(launcherFolder)) setenv(ADDRESS_VARIABLE, NO_BUS, 0);
}
