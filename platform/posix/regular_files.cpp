// Reading and replacing the small files the user keeps: see regular_files.h.
#include "platform/posix/regular_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/api/dos_api.h"

namespace {

FileRead cp_kind_of(const struct stat& status, std::size_t maxBytes) {
  if (!S_ISREG(status.st_mode)) return FileRead::NotAFile;
  return std::size_t(status.st_size) > maxBytes ? FileRead::TooLarge : FileRead::Read;
}

// Reads to the end, one byte beyond maxBytes at most, so that a file grown
// since it was measured is still told apart.
FileRead cp_read_all(int descriptor, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  char buffer[8192];
  for (;;) {
    ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FileRead::Failed;
    if (got == 0) return FileRead::Read;
    bytes.append(buffer, std::size_t(got));
    if (bytes.size() > maxBytes) return FileRead::TooLarge;
  }
}

std::string cp_folder_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder and those above it that are missing, for the user only.
bool cp_make_folders(const std::string& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
  if (errno != ENOENT || folder == "/" || folder == ".") return false;
  if (!cp_make_folders(cp_folder_of(folder))) return false;
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// The file that is to be replaced: path itself when it names nothing or a
// regular file, a symbolic link's target when that is one; "" when there
// is nothing that may be replaced. A replaced file must be the user's own,
// have no other name (a hard link to the user's notes would be written in
// place) and read as isOwn says.
std::string cp_replaced_file(const std::string& path, std::size_t maxBytes, const IsOwnFile& isOwn) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT ? path : std::string();
  std::string target = path;
  if (S_ISLNK(status.st_mode)) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) return {};
    target = resolved;
  }
  std::string bytes;
  if (cp_read_regular_file(target, maxBytes, bytes) != FileRead::Read || !isOwn(bytes)) return {};
  if (stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
      status.st_nlink != 1)
    return {};
  return target;
}

}  // namespace

bool cp_replace_regular_file(const std::string& path, std::string_view bytes, std::size_t maxBytes,
                             const IsOwnFile& isOwn) {
  const std::string target = cp_replaced_file(path, maxBytes, isOwn);
  if (target.empty() || !cp_make_folders(cp_folder_of(target))) return false;
  return DosReplaceFile(target.c_str(), bytes.data(), ULONG(bytes.size())) == NO_ERROR;
}

FileRead cp_read_regular_file(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
  if (FileRead kind = cp_kind_of(status, maxBytes); kind != FileRead::Read) return kind;
  int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
  FileRead result = fstat(descriptor, &status) == 0 ? cp_kind_of(status, maxBytes) : FileRead::Failed;
  if (result == FileRead::Read) result = cp_read_all(descriptor, maxBytes, bytes);
  close(descriptor);
  if (result != FileRead::Read) bytes.clear();
  return result;
}
