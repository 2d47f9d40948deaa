// Control Program, our own call: DosReplaceFile, which gives a regular file
// new contents so that the file is at every moment either all old or all
// new. The new contents go into a new file in the same folder, unnamed
// (O_TMPFILE) until it is complete and flushed, then linked under a name
// of our own pattern and renamed over the file in one step. Where the file
// system has no unnamed files, the new file gets a random name that no
// other file holds (O_EXCL). The new file takes the old one's owner, group,
// access bits and extended attributes (access control lists first). Leftovers of our pattern that a killed save
// left behind are removed once they are clearly stale. The file is written
// in place instead, when a new file could not stand for it: it has other
// names (hard links), its owner, group or one of its extended attributes
// cannot be given to a new file, or the folder takes no new file.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/posix/control_program_internal.h"
#include "platform/api/dos_api.h"
#include "platform/testing/testing.h"

namespace fs = std::filesystem;

namespace {

constexpr char TEMPORARY_PREFIX[] = ".tavrolt-";
constexpr char TEMPORARY_SUFFIX[] = ".tmp";
constexpr std::size_t RANDOM_LETTERS = 12;  // 62^12 names: a taken one is only ever a leftover
constexpr int TEMPORARY_NAME_TRIES = 100;
constexpr auto LEFTOVER_AGE = std::chrono::minutes(1);  // no save of ours takes that long
constexpr ULONG EXISTING_ONLY = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;
constexpr ULONG EXISTING_OR_NEW = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;
constexpr ULONG WRITING = OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY;

enum class Outcome { Written, Failed, NotBeside };

// The new file while it is written: a handle of ours, and its name in the
// folder once it has one.
struct Replacement {
  HFILE file = NULLHANDLE;
  std::string folder;
  std::string name;  // empty while the file is unnamed
};

HFILE fr_open(const std::string& path, ULONG openFlags) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(path.c_str(), &file, &action, 0, FILE_NORMAL, openFlags, WRITING, nullptr) != NO_ERROR)
    return NULLHANDLE;
  return file;
}

std::string fr_folder(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// The file that is written: where a symbolic link leads, through any
// chain of links, so that the links stay; a link that leads nowhere yet
// names the file to create. A loop of links is left as it is (opening
// it then fails).
std::string fr_written_file(const char* path) {
  constexpr int LINK_HOPS = 40;  // as the kernel follows
  fs::path file(path);
  for (int hop = 0; hop < LINK_HOPS; ++hop) {
    std::error_code error;
    const fs::path leadsTo = fs::read_symlink(file, error);
    if (error) break;  // no link: this is the file
    file = leadsTo.is_absolute() ? leadsTo : file.parent_path() / leadsTo;
  }
  return file.string();
}

// Writes the bytes from where the file stands, cuts the file there and
// flushes it to the disk.
bool fr_write_through(HFILE file, const void* bytes, ULONG length) {
  ULONG written = 0;
  return DosWrite(file, bytes, length, &written) == NO_ERROR && written == length &&
         DosSetFileSize(file, written) == NO_ERROR && DosResetBuffer(file) == NO_ERROR;
}

// ---- Names of our own pattern --------------------------------------------

std::string fr_random_name() {
  static constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof LETTERS - 2);
  std::string name = TEMPORARY_PREFIX;
  for (std::size_t i = 0; i < RANDOM_LETTERS; ++i) name += LETTERS[pick(generator)];
  return name + TEMPORARY_SUFFIX;
}

// ".tavrolt-" letters or digits ".tmp": our names, and those of earlier
// versions (".tavrolt-7.tmp").
bool fr_is_our_name(const std::string& name) {
  const std::size_t prefix = sizeof TEMPORARY_PREFIX - 1;
  const std::size_t suffix = sizeof TEMPORARY_SUFFIX - 1;
  if (name.size() <= prefix + suffix || name.size() > prefix + suffix + 32) return false;
  if (name.compare(0, prefix, TEMPORARY_PREFIX) != 0) return false;
  if (name.compare(name.size() - suffix, suffix, TEMPORARY_SUFFIX) != 0) return false;
  for (std::size_t i = prefix; i < name.size() - suffix; ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Removes what killed saves left in the folder: regular files of our
// pattern, our user's, untouched for longer than any save takes. Another
// user's file, a link or a file that a save may still be writing stays.
void fr_remove_leftovers(const std::string& folder) {
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;
  DIR* entries = fdopendir(folderFd);
  if (entries == nullptr) {
    close(folderFd);
    return;
  }
  const auto stale = std::chrono::system_clock::now() - LEFTOVER_AGE;
  while (const dirent* entry = readdir(entries)) {
    if (!fr_is_our_name(entry->d_name)) continue;
    struct stat status {};
    if (fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const auto modified = std::chrono::system_clock::from_time_t(status.st_mtime);
    if (S_ISREG(status.st_mode) && status.st_uid == geteuid() && modified < stale)
      unlinkat(folderFd, entry->d_name, 0);
  }
  closedir(entries);
}

// ---- Extended attributes ---------------------------------------------------

// The access control lists go first: the other attributes are then set
// under the access the old file gave.
constexpr const char* ACL_ATTRIBUTES[] = {"system.posix_acl_access", "system.posix_acl_default"};

bool fr_is_acl(const std::string& name) {
  return std::find(std::begin(ACL_ATTRIBUTES), std::end(ACL_ATTRIBUTES), name) != std::end(ACL_ATTRIBUTES);
}

// The names of the file's extended attributes, access control lists first;
// none where the file system has no extended attributes. False when they
// cannot be listed.
bool fr_attribute_names(int fd, std::vector<std::string>& names) {
  names.clear();
  for (;;) {
    const ssize_t size = flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP;
    std::string list(std::size_t(size), '\0');
    const ssize_t got = flistxattr(fd, list.data(), list.size());
    if (got < 0 && errno == ERANGE) continue;  // the list grew meanwhile
    if (got < 0) return false;
    for (std::size_t at = 0; at < std::size_t(got); at = list.find('\0', at) + 1)
      names.emplace_back(list.c_str() + at);
    std::stable_partition(names.begin(), names.end(), fr_is_acl);
    return true;
  }
}

bool fr_attribute_value(int fd, const std::string& name, std::string& value) {
  for (;;) {
    const ssize_t size = fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.assign(std::size_t(size), '\0');
    const ssize_t got = fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) return false;
    value.resize(std::size_t(got));
    return true;
  }
}

// Gives the new file the old one's extended attributes, and only those
// (the folder's default access control list may have given it others).
// False when one cannot be kept, as for an attribute that only the
// superuser may set.
bool fr_copy_attributes(int from, int to) {
  std::vector<std::string> kept, given;
  if (!fr_attribute_names(from, kept) || !fr_attribute_names(to, given)) return false;
  for (const std::string& name : given) {
    if (std::find(kept.begin(), kept.end(), name) == kept.end() && fremovexattr(to, name.c_str()) != 0)
      return false;
  }
  std::string value;
  for (const std::string& name : kept) {
    if (!fr_attribute_value(from, name, value) || pmtest::should_fail("fsetxattr", name.c_str()) ||
        fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0)
      return false;
  }
  return true;
}

// ---- The new file --------------------------------------------------------

// A file system without unnamed files says so in one of these ways.
bool fr_no_unnamed_files(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Creates the new file in the folder: unnamed where the file system allows,
// else under a random name of our pattern that no file holds. False when
// the folder takes no new file.
bool fr_create(const std::string& folder, Replacement& replacement) {
  if (pmtest::should_fail("open_temporary", folder.c_str())) return false;
  replacement.folder = folder;
  constexpr int ACCESS = O_WRONLY | O_CLOEXEC | O_NOCTTY;
  int fd = pmtest::should_fail("O_TMPFILE", folder.c_str()) ? (errno = EOPNOTSUPP, -1)
                                                             : open(folder.c_str(), ACCESS | O_TMPFILE, 0666);
  if (fd >= 0) {
    replacement.file = cp_adopt_descriptor(fd, (folder + "/" + TEMPORARY_PREFIX).c_str());
    return true;
  }
  if (!fr_no_unnamed_files(errno)) return false;
  for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
    const std::string name = fr_random_name();
    fd = open((folder + "/" + name).c_str(), ACCESS | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      replacement.name = name;
      replacement.file = cp_adopt_descriptor(fd, (folder + "/" + name).c_str());
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Gives the unnamed file a name of our pattern that no file holds.
bool fr_name(Replacement& replacement) {
  if (!replacement.name.empty()) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(cp_descriptor(replacement.file));
  for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
    const std::string name = fr_random_name();
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, (replacement.folder + "/" + name).c_str(),
               AT_SYMLINK_FOLLOW) == 0) {
      replacement.name = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Makes the folder's new entry lasting, as the file's flush made its bytes.
void fr_flush_folder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes the bytes into a new file beside the target, which then takes the
// target's place with its owner, group, access bits and extended
// attributes, so that a failed
// write leaves the old file whole. NotBeside, with nothing changed, when the
// target must be written in place instead.
Outcome fr_write_beside(const std::string& target, const void* bytes, ULONG length, HFILE existing,
                        const FILEOWNERSHIP* old) {
  if (old != nullptr && old->linkCount > 1) return Outcome::NotBeside;
  const std::string folder = fr_folder(target);
  fr_remove_leftovers(folder);
  Replacement replacement;
  if (!fr_create(folder, replacement)) return Outcome::NotBeside;
  FILEOWNERSHIP kept = old ? *old : FILEOWNERSHIP{};
  Outcome outcome = Outcome::Written;
  if (old != nullptr &&
      (DosSetFileInfo(replacement.file, FIL_OWNERSHIP, &kept, sizeof kept) != NO_ERROR ||
       !fr_copy_attributes(cp_descriptor(existing), cp_descriptor(replacement.file))))
    outcome = Outcome::NotBeside;
  else if (!fr_write_through(replacement.file, bytes, length))
    outcome = Outcome::Failed;
  else if (!fr_name(replacement))
    outcome = Outcome::NotBeside;
  DosClose(replacement.file);
  if (replacement.name.empty()) return outcome;
  const std::string named = folder + "/" + replacement.name;
  if (outcome == Outcome::Written && rename(named.c_str(), target.c_str()) == 0) {
    fr_flush_folder(folder);
    return Outcome::Written;
  }
  unlink(named.c_str());
  return outcome == Outcome::Written ? Outcome::Failed : outcome;
}

// Writes over the file's own bytes: its owner, group, access bits and
// every one of its names stay as they were.
APIRET fr_write_in_place(HFILE existing, const std::string& target, const void* bytes, ULONG length) {
  HFILE file = existing ? existing : fr_open(target, EXISTING_OR_NEW);
  if (file == NULLHANDLE) return ERROR_ACCESS_DENIED;
  const bool written = fr_write_through(file, bytes, length);
  if (file != existing) DosClose(file);
  return written ? NO_ERROR : ERROR_WRITE_FAULT;
}

}  // namespace

APIRET DosReplaceFile(PCSZ fileName, const void* bytes, ULONG length) {
  if (fileName == nullptr || *fileName == '\0' || (bytes == nullptr && length > 0))
    return ERROR_INVALID_PARAMETER;
  const std::string target = fr_written_file(fileName);
  struct stat status {};
  const bool exists = lstat(target.c_str(), &status) == 0;
  // An existing file is opened first: one the user may not write, or that
  // is no regular file, is neither replaced nor written.
  HFILE existing = exists ? fr_open(target, EXISTING_ONLY) : NULLHANDLE;
  if (exists && existing == NULLHANDLE) return ERROR_ACCESS_DENIED;
  FILEOWNERSHIP ownership{};
  const bool owned =
      existing && DosQueryFileInfo(existing, FIL_OWNERSHIP, &ownership, sizeof ownership) == NO_ERROR;
  const Outcome outcome =
      existing && !owned ? Outcome::NotBeside
                         : fr_write_beside(target, bytes, length, existing, owned ? &ownership : nullptr);
  APIRET rc = outcome == Outcome::Written  ? NO_ERROR
              : outcome == Outcome::Failed ? ERROR_WRITE_FAULT
                                           : fr_write_in_place(existing, target, bytes, length);
  if (existing) DosClose(existing);
  return rc;
}
