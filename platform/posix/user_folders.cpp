// The user's data folder by the XDG base directory rules: only absolute
// paths count, since a relative one would name a different folder from
// each current directory.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/api/dos_api.h"
#include "platform/api/user_folders.h"

namespace {

// The variable's value when it is an absolute path, else "".
std::string absolute_variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

}  // namespace

APIRET DosQueryUserDataFolder(PSZ buffer, ULONG bufferSize) {
  if (buffer == nullptr || bufferSize == 0) return ERROR_INVALID_PARAMETER;
  buffer[0] = '\0';
  std::string folder = absolute_variable("XDG_DATA_HOME");
  if (folder.empty()) {
    const std::string home = absolute_variable("HOME");
    if (home.empty()) return ERROR_PATH_NOT_FOUND;
    folder = home + (home.back() == '/' ? "" : "/") + ".local/share";
  }
  if (folder.size() >= bufferSize) return ERROR_BUFFER_OVERFLOW;
  std::memcpy(buffer, folder.c_str(), folder.size() + 1);
  return NO_ERROR;
}
