// Reading the small files the user keeps: see regular_files.h.
#include "platform/posix/regular_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

}  // namespace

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
