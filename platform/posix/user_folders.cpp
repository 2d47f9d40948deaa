// The user's own folders (DosQueryUserFolder): home from $HOME, else from
// the password database, and the XDG base folders, where a variable that is
// unset, empty or relative is ignored, as the XDG base-directory rules say.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/dos_api.h"
#include "platform/api/dos_user_folders.h"
#include "platform/posix/regular_files.h"

namespace {

constexpr std::size_t USER_DIRS_MAX_BYTES = 64 * 1024;
constexpr std::string_view DOCUMENTS_KEY = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view HOME_PREFIX = "$HOME";

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string without_trailing_slashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The home of the user the program runs as, from the password database.
std::string password_database_home() {
  long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  return is_absolute(found->pw_dir) ? without_trailing_slashes(found->pw_dir) : std::string();
}

std::string home_folder() {
  const char* home = std::getenv("HOME");
  return is_absolute(home) ? without_trailing_slashes(home) : password_database_home();
}

// An XDG base folder: the variable when it names an absolute path, else
// the fallback under the home.
std::string base_folder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  if (is_absolute(value)) return without_trailing_slashes(value);
  std::string home = home_folder();
  return home.empty() ? home : home + underHome;
}

// XDG_DOCUMENTS_DIR="$HOME/Documents" or ="/absolute/path" in the config
// folder's user-dirs.dirs, as xdg-user-dirs writes it; anything else, and
// a file that cannot be read as a small regular file, is ignored.
std::string documents_folder() {
  const std::string home = home_folder();
  if (home.empty()) return home;
  std::string fallback = home + "/Documents";
  std::string config = base_folder("XDG_CONFIG_HOME", "/.config");
  std::string text;
  if (cp_read_regular_file(config + "/user-dirs.dirs", USER_DIRS_MAX_BYTES, text) != FileRead::Read) return fallback;
  std::string_view rest = text;
  std::string found;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.substr(0, DOCUMENTS_KEY.size()) != DOCUMENTS_KEY) continue;
    std::string_view value = line.substr(DOCUMENTS_KEY.size());
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    if (value.substr(0, HOME_PREFIX.size()) == HOME_PREFIX &&
        (value.size() == HOME_PREFIX.size() || value[HOME_PREFIX.size()] == '/'))
      found = home + std::string(value.substr(HOME_PREFIX.size()));
    else if (!value.empty() && value.front() == '/')
      found = std::string(value);
  }
  return found.empty() ? fallback : without_trailing_slashes(found);
}

}  // namespace

APIRET DosQueryUserFolder(ULONG folder, PSZ buffer, ULONG bufferLength) {
  if (buffer == nullptr || bufferLength == 0) return ERROR_INVALID_PARAMETER;
  std::string path;
  switch (folder) {
    case QUF_HOME: path = home_folder(); break;
    case QUF_CONFIG: path = base_folder("XDG_CONFIG_HOME", "/.config"); break;
    case QUF_DATA: path = base_folder("XDG_DATA_HOME", "/.local/share"); break;
    case QUF_DOCUMENTS: path = documents_folder(); break;
    default: return ERROR_INVALID_PARAMETER;
  }
  buffer[0] = '\0';
  if (path.empty()) return ERROR_PATH_NOT_FOUND;
  if (path.size() >= bufferLength) return ERROR_BUFFER_OVERFLOW;
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return NO_ERROR;
}
