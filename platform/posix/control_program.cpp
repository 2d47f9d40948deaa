// Control Program on POSIX: files (DosOpen, DosClose, DosRead, DosWrite,
// DosQueryFileInfo, DosSetFileInfo, DosSetFileSize, DosResetBuffer), memory
// (DosAllocMem, DosFreeMem) and the local date and time (DosGetDateTime).
// Beeps live in beep.cpp, the exit list and process end in exit_list.cpp,
// the safe replacement of a file's contents in file_replace.cpp.
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <map>
#include <string>

#include "platform/posix/control_program_internal.h"
#include "platform/api/dos_api.h"
#include "platform/testing/testing.h"

namespace {

// ---- Files ------------------------------------------------------------------

struct OpenFile {
  int descriptor;
  std::string path;  // as the caller named it; fault injection matches on it
};

std::map<HFILE, OpenFile> openFiles;
HFILE nextFileHandle = 1;

OpenFile* cp_file(HFILE file) {
  auto found = openFiles.find(file);
  return found == openFiles.end() ? nullptr : &found->second;
}

APIRET cp_open_error(int error) {
  switch (error) {
    case ENOENT: return ERROR_OPEN_FAILED;  // a missing file that may not be created
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ENXIO: return ERROR_ACCESS_DENIED;  // ENXIO: a FIFO or device with no one at the other end
    default: return ERROR_OPEN_FAILED;
  }
}

int cp_access_flags(ULONG openMode) {
  switch (openMode & 0x0007) {
    case OPEN_ACCESS_WRITEONLY: return O_WRONLY;
    case OPEN_ACCESS_READWRITE: return O_RDWR;
    default: return O_RDONLY;
  }
}

// Only regular files are opened. Anything else (a folder, a device, a FIFO,
// a socket) is refused before it is opened, so that opening a device has no
// effect; and again on the descriptor, which was opened without blocking,
// in case the name came to mean something else in between.
bool cp_names_other_than_a_file(PCSZ fileName) {
  struct stat status {};
  return stat(fileName, &status) == 0 && !S_ISREG(status.st_mode);
}

bool cp_is_regular(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Reads and writes on the descriptor block as usual again.
void cp_allow_blocking(int descriptor) {
  int flags = fcntl(descriptor, F_GETFL);
  if (flags >= 0) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
}

// Opens an existing file as the open flags ask: fails, opens it, or
// truncates it to initialSize.
APIRET cp_open_existing(int descriptor, ULONG openFlags, ULONG initialSize, PULONG action) {
  switch (openFlags & 0x000F) {
    case OPEN_ACTION_OPEN_IF_EXISTS: *action = FILE_EXISTED; return NO_ERROR;
    case OPEN_ACTION_REPLACE_IF_EXISTS:
      if (ftruncate(descriptor, 0) != 0 || ftruncate(descriptor, initialSize) != 0)
        return ERROR_ACCESS_DENIED;
      *action = FILE_TRUNCATED;
      return NO_ERROR;
    default: return ERROR_OPEN_FAILED;  // OPEN_ACTION_FAIL_IF_EXISTS
  }
}

// Opens or creates the file; on success the descriptor is in *descriptor.
APIRET cp_open_descriptor(PCSZ fileName, ULONG openFlags, ULONG openMode, ULONG initialSize,
                          int* descriptor, PULONG action) {
  const int access = cp_access_flags(openMode) | O_CLOEXEC | O_NOCTTY;
  const bool mayCreate = (openFlags & 0x00F0) == OPEN_ACTION_CREATE_IF_NEW;
  if (cp_names_other_than_a_file(fileName)) return ERROR_ACCESS_DENIED;
  // Two tries: a file created by someone else between our two opens is
  // then opened as an existing one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = open(fileName, access | O_NONBLOCK);
    if (fd >= 0) {
      if (!cp_is_regular(fd)) {
        close(fd);
        return ERROR_ACCESS_DENIED;
      }
      cp_allow_blocking(fd);
      APIRET rc = cp_open_existing(fd, openFlags, initialSize, action);
      if (rc != NO_ERROR) {
        close(fd);
        return rc;
      }
      *descriptor = fd;
      return NO_ERROR;
    }
    if (errno != ENOENT || !mayCreate) return cp_open_error(errno);
    fd = open(fileName, access | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
      if (initialSize > 0 && ftruncate(fd, initialSize) != 0) {
        close(fd);
        unlink(fileName);
        return ERROR_ACCESS_DENIED;
      }
      *action = FILE_CREATED;
      *descriptor = fd;
      return NO_ERROR;
    }
    if (errno != EEXIST) return cp_open_error(errno);
  }
  return ERROR_OPEN_FAILED;
}

// OS/2 file dates and times: day, month and years since 1980 in one word;
// two-second units, minutes and hours in the other.
void cp_file_date_time(time_t when, USHORT* date, USHORT* time) {
  struct tm local {};
  if (localtime_r(&when, &local) == nullptr || local.tm_year < 80) {
    *date = 0;
    *time = 0;
    return;
  }
  *date = USHORT(local.tm_mday | (local.tm_mon + 1) << 5 | (local.tm_year - 80) << 9);
  *time = USHORT(local.tm_sec / 2 | local.tm_min << 5 | local.tm_hour << 11);
}

ULONG cp_clamp_size(off_t size) {
  constexpr off_t LARGEST = std::numeric_limits<ULONG>::max();
  return size > LARGEST ? ULONG(LARGEST) : ULONG(size);
}

// ---- Memory -----------------------------------------------------------------

std::map<void*, std::size_t> allocatedBlocks;  // block -> mapped length

}  // namespace

APIRET DosOpen(PCSZ fileName, PHFILE file, PULONG action, ULONG initialSize, ULONG /*attribute*/,
               ULONG openFlags, ULONG openMode, PEAOP2 /*extendedAttributes*/) {
  if (fileName == nullptr || file == nullptr || action == nullptr) return ERROR_INVALID_PARAMETER;
  if ((openFlags & 0x00FF) == 0 || (openMode & 0x0007) > OPEN_ACCESS_READWRITE)
    return ERROR_INVALID_PARAMETER;
  *file = NULLHANDLE;
  *action = 0;
  if (pmtest::should_fail("DosOpen", fileName)) return ERROR_OPEN_FAILED;
  // Share modes have no POSIX counterpart: other processes may always
  // read and write the file meanwhile.
  int descriptor = -1;
  APIRET rc = cp_open_descriptor(fileName, openFlags, openMode, initialSize, &descriptor, action);
  if (rc != NO_ERROR) return rc;
  *file = nextFileHandle++;
  openFiles[*file] = OpenFile{descriptor, fileName};
  return NO_ERROR;
}

HFILE cp_adopt_descriptor(int descriptor, const char* path) {
  const HFILE file = nextFileHandle++;
  openFiles[file] = OpenFile{descriptor, path};
  return file;
}

int cp_descriptor(HFILE file) {
  OpenFile* open = cp_file(file);
  return open == nullptr ? -1 : open->descriptor;
}

APIRET DosClose(HFILE file) {
  OpenFile* open = cp_file(file);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  close(open->descriptor);
  openFiles.erase(file);
  return NO_ERROR;
}

// Reads until length bytes have come or the file ends. A read that has to
// wait for data waits through cp_wait, so a termination signal ends it.
APIRET DosRead(HFILE file, PVOID buffer, ULONG length, PULONG bytesRead) {
  if (bytesRead == nullptr || (buffer == nullptr && length > 0)) return ERROR_INVALID_PARAMETER;
  *bytesRead = 0;
  OpenFile* open = cp_file(file);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  if (pmtest::should_fail("DosRead", open->path.c_str())) return ERROR_READ_FAULT;
  auto* bytes = static_cast<char*>(buffer);
  while (*bytesRead < length) {
    cp_wait(open->descriptor, POLLIN, -1);
    ssize_t got = read(open->descriptor, bytes + *bytesRead, length - *bytesRead);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno == EBADF ? ERROR_ACCESS_DENIED : ERROR_READ_FAULT;
    }
    *bytesRead += ULONG(got);
  }
  return NO_ERROR;
}

APIRET DosWrite(HFILE file, const void* buffer, ULONG length, PULONG bytesWritten) {
  if (bytesWritten == nullptr || (buffer == nullptr && length > 0)) return ERROR_INVALID_PARAMETER;
  *bytesWritten = 0;
  OpenFile* open = cp_file(file);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  if (pmtest::should_fail("DosWrite", open->path.c_str())) return ERROR_WRITE_FAULT;
  const auto* bytes = static_cast<const char*>(buffer);
  while (*bytesWritten < length) {
    ssize_t put = write(open->descriptor, bytes + *bytesWritten, length - *bytesWritten);
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno == EBADF ? ERROR_ACCESS_DENIED : ERROR_WRITE_FAULT;
    }
    *bytesWritten += ULONG(put);
  }
  return NO_ERROR;
}

APIRET DosQueryFileInfo(HFILE file, ULONG level, PVOID info, ULONG infoSize) {
  OpenFile* open = cp_file(file);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  if (level != FIL_STANDARD && level != FIL_OWNERSHIP) return ERROR_INVALID_LEVEL;
  const ULONG recordSize = level == FIL_STANDARD ? sizeof(FILESTATUS3) : sizeof(FILEOWNERSHIP);
  if (info == nullptr || infoSize < recordSize) return ERROR_INVALID_PARAMETER;
  if (pmtest::should_fail("DosQueryFileInfo", open->path.c_str())) return ERROR_ACCESS_DENIED;
  struct stat status {};
  if (fstat(open->descriptor, &status) != 0) return ERROR_ACCESS_DENIED;
  if (level == FIL_OWNERSHIP) {
    *static_cast<FILEOWNERSHIP*>(info) = FILEOWNERSHIP{ULONG(status.st_uid), ULONG(status.st_gid),
                                                       ULONG(status.st_mode & 07777), ULONG(status.st_nlink)};
    return NO_ERROR;
  }
  FILESTATUS3 result{};
  cp_file_date_time(status.st_mtime, &result.fdateCreation, &result.ftimeCreation);
  cp_file_date_time(status.st_atime, &result.fdateLastAccess, &result.ftimeLastAccess);
  cp_file_date_time(status.st_mtime, &result.fdateLastWrite, &result.ftimeLastWrite);
  result.cbFile = cp_clamp_size(status.st_size);
  // Linux may report fewer allocated blocks than the length (inline data,
  // compression, delayed allocation): the allocation is never below it.
  result.cbFileAlloc = cp_clamp_size(std::max<off_t>(off_t(status.st_blocks) * 512, status.st_size));
  result.attrFile = FILE_NORMAL;
  *static_cast<FILESTATUS3*>(info) = result;
  return NO_ERROR;
}

APIRET DosSetFileInfo(HFILE file, ULONG level, PVOID info, ULONG infoSize) {
  OpenFile* open = cp_file(file);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  if (level != FIL_OWNERSHIP) return ERROR_INVALID_LEVEL;
  if (info == nullptr || infoSize < sizeof(FILEOWNERSHIP)) return ERROR_INVALID_PARAMETER;
  if (pmtest::should_fail("DosSetFileInfo", open->path.c_str())) return ERROR_ACCESS_DENIED;
  const auto& wanted = *static_cast<const FILEOWNERSHIP*>(info);
  // The owner first: a change of owner may clear the set-id bits.
  if (fchown(open->descriptor, uid_t(wanted.owner), gid_t(wanted.group)) != 0) return ERROR_ACCESS_DENIED;
  if (fchmod(open->descriptor, mode_t(wanted.permissions & 07777)) != 0) return ERROR_ACCESS_DENIED;
  return NO_ERROR;
}

APIRET DosSetFileSize(HFILE file, ULONG size) {
  OpenFile* open = cp_file(file);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  if (pmtest::should_fail("DosSetFileSize", open->path.c_str())) return ERROR_ACCESS_DENIED;
  return ftruncate(open->descriptor, off_t(size)) == 0 ? NO_ERROR : ERROR_ACCESS_DENIED;
}

APIRET DosResetBuffer(HFILE file) {
  OpenFile* open = cp_file(file);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  if (pmtest::should_fail("DosResetBuffer", open->path.c_str())) return ERROR_WRITE_FAULT;
  return fsync(open->descriptor) == 0 ? NO_ERROR : ERROR_WRITE_FAULT;
}

// Zeroed memory; PAG_COMMIT backs every page at once, otherwise pages are
// backed when first touched. A request of 0 bytes succeeds with a block of
// one page, so that an empty file loads like any other. Writable memory is
// never made executable: PAG_EXECUTE only counts as access.
APIRET DosAllocMem(PPVOID block, ULONG size, ULONG flags) {
  if (block == nullptr) return ERROR_INVALID_PARAMETER;
  *block = nullptr;
  if ((flags & (PAG_READ | PAG_WRITE | PAG_EXECUTE)) == 0) return ERROR_INVALID_PARAMETER;
  if (pmtest::active() && pmtest::should_fail("DosAllocMem", std::to_string(size).c_str()))
    return ERROR_NOT_ENOUGH_MEMORY;
  const int protection = (flags & PAG_WRITE) ? PROT_READ | PROT_WRITE : PROT_READ;
  const std::size_t length = std::max<std::size_t>(size, 1);
  const int commit = (flags & PAG_COMMIT) ? MAP_POPULATE : 0;
  void* memory = mmap(nullptr, length, protection, MAP_PRIVATE | MAP_ANONYMOUS | commit, -1, 0);
  if (memory == MAP_FAILED) return ERROR_NOT_ENOUGH_MEMORY;
  allocatedBlocks[memory] = length;
  *block = memory;
  return NO_ERROR;
}

APIRET DosFreeMem(PVOID block) {
  auto found = allocatedBlocks.find(block);
  if (found == allocatedBlocks.end()) return ERROR_INVALID_PARAMETER;
  munmap(found->first, found->second);
  allocatedBlocks.erase(found);
  return NO_ERROR;
}

// Local time through libc (clock_gettime, localtime_r), so that a pinned
// clock such as libfaketime's is what the program sees.
APIRET DosGetDateTime(PDATETIME dateTime) {
  if (dateTime == nullptr) return ERROR_INVALID_PARAMETER;
  struct timespec now {};
  struct tm local {};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0 || localtime_r(&now.tv_sec, &local) == nullptr)
    return ERROR_INVALID_PARAMETER;
  dateTime->hours = UCHAR(local.tm_hour);
  dateTime->minutes = UCHAR(local.tm_min);
  dateTime->seconds = UCHAR(local.tm_sec);
  dateTime->hundredths = UCHAR(now.tv_nsec / 10000000);
  dateTime->day = UCHAR(local.tm_mday);
  dateTime->month = UCHAR(local.tm_mon + 1);
  dateTime->year = USHORT(local.tm_year + 1900);
  dateTime->timezone = SHORT(-local.tm_gmtoff / 60);
  dateTime->weekday = UCHAR(local.tm_wday);
  return NO_ERROR;
}
