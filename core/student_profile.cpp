// Writing and reading student profile files through the Control Program's
// file calls, which open nothing but regular files and never wait.
#include "core/student_profile.h"

#include "core/safe_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/api/dos_api.h"

namespace fs = std::filesystem;

const CategoryId PROFILE_ORDER[CATEGORY_COUNT] = {
    CAT_LETTERS_2,  CAT_LETTERS_3,   CAT_LETTERS_4,     CAT_LETTERS_5,     // line 1
    CAT_LETTERS_6,  CAT_LETTERS_7,   CAT_LETTERS_8,     CAT_LETTERS_9,     // line 2
    CAT_LETTERS_10, CAT_LETTERS_11,  CAT_LETTERS_12,    CAT_LETTERS_13,    // line 3
    CAT_LETTERS_14, CAT_COLORS,      CAT_MONTHS,        CAT_PROVINCES,     // line 4
    CAT_CAPITALS,   CAT_NUMBERS_0_9, CAT_NUMBERS_10_19, CAT_NUMBERS_TENS,  // line 5
    CAT_DAYS,       CAT_PERSONS,     CAT_WATERS,                           // line 6
};

namespace {

constexpr int PROFILE_LINES = 6;
constexpr int VALUES_ON_LINE[PROFILE_LINES] = {4, 4, 4, 4, 4, 3};
constexpr int TEMPORARY_NAME_TRIES = 100;
constexpr ULONG EXISTING_ONLY = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;
constexpr ULONG NEW_ONLY = OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;
constexpr ULONG EXISTING_OR_NEW = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;
constexpr ULONG READING = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;
constexpr ULONG WRITING = OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY;

// The open file, or NULLHANDLE when it cannot be opened.
HFILE open_file(const fs::path& path, ULONG openFlags, ULONG openMode) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(path.c_str(), &file, &action, 0, FILE_NORMAL, openFlags, openMode, nullptr) != NO_ERROR)
    return NULLHANDLE;
  return file;
}

// ---- Writing -----------------------------------------------------------

std::string profile_text(const PracticeOptions& options) {
  std::string text;
  int position = 0;
  for (int line = 0; line < PROFILE_LINES; ++line) {
    for (int value = 0; value < VALUES_ON_LINE[line]; ++value) {
      if (value > 0) text += ' ';
      text += std::to_string(options.get_flag(PROFILE_ORDER[position++]));
    }
    text += "\r\n";
  }
  return text;
}

// Writes the text from where the file stands, cuts the file there and
// flushes it to the disk.
bool write_through(HFILE file, const std::string& text) {
  ULONG written = 0;
  return DosWrite(file, text.data(), ULONG(text.size()), &written) == NO_ERROR &&
         written == text.size() && DosSetFileSize(file, written) == NO_ERROR &&
         DosResetBuffer(file) == NO_ERROR;
}

// The file that is written: a symbolic link's target, so the link stays.
fs::path written_file(const char* path) {
  std::error_code error;
  fs::path target(path);
  if (fs::is_symlink(target, error)) {
    fs::path resolved = fs::weakly_canonical(target, error);
    if (!error) return resolved;
  }
  return target;
}

// Creates a file of a name that is not yet taken, beside the profile. The
// names are short, so that a profile whose own name is as long as the file
// system allows still finds one. Only a taken name moves on to the next;
// NULLHANDLE when the folder takes no new file.
HFILE create_temporary(const fs::path& target, fs::path& temporary) {
  for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
    temporary = target.parent_path() / (".tavrolt-" + std::to_string(attempt) + ".tmp");
    if (HFILE file = open_file(temporary, NEW_ONLY, WRITING)) return file;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(temporary, error))) return NULLHANDLE;
  }
  return NULLHANDLE;
}

enum class Outcome { Written, Failed, NotBeside };

// Writes the text into a new file beside the profile, which then takes the
// profile's place with its owner, group and access bits, so that a failed
// write leaves the old profile whole. NotBeside, with nothing changed, when
// the profile must be written in place instead: it has other names (hard
// links) that must see the new text too, the folder takes no new file, or
// the new file could not be given the old one's owner and group.
Outcome write_beside(const fs::path& target, const std::string& text, const FILEOWNERSHIP* old) {
  if (old != nullptr && old->linkCount > 1) return Outcome::NotBeside;
  fs::path temporary;
  HFILE file = create_temporary(target, temporary);
  if (file == NULLHANDLE) return Outcome::NotBeside;
  FILEOWNERSHIP kept = old ? *old : FILEOWNERSHIP{};
  Outcome outcome = Outcome::Written;
  if (old != nullptr && DosSetFileInfo(file, FIL_OWNERSHIP, &kept, sizeof kept) != NO_ERROR)
    outcome = Outcome::NotBeside;
  else if (!write_through(file, text))
    outcome = Outcome::Failed;
  DosClose(file);
  std::error_code error;
  if (outcome == Outcome::Written) fs::rename(temporary, target, error);
  if (outcome != Outcome::Written || error) {
    fs::remove(temporary, error);
    return outcome == Outcome::Written ? Outcome::Failed : outcome;
  }
  return Outcome::Written;
}

// Writes over the profile's own bytes: its owner, group, access bits and
// every one of its names stay as they were.
bool write_in_place(HFILE existing, const fs::path& target, const std::string& text) {
  HFILE file = existing ? existing : open_file(target, EXISTING_OR_NEW, WRITING);
  if (file == NULLHANDLE) return false;
  bool written = write_through(file, text);
  if (file != existing) DosClose(file);
  return written;
}

// ---- Reading -----------------------------------------------------------

constexpr int END = -1;

// The bytes of an open profile, read through a small buffer, with the one
// byte of look-back that reading a number needs. A failed read counts as
// the end of the file.
class ProfileBytes {
 public:
  explicit ProfileBytes(HFILE file) : file_(file) {}
  int next() {
    if (at_ == length_ && !fill()) return END;
    return static_cast<unsigned char>(buffer_[at_++]);
  }
  void put_back() { --at_; }  // only the byte next() has just given

 private:
  bool fill() {
    ULONG got = 0;
    if (DosRead(file_, buffer_, sizeof buffer_, &got) != NO_ERROR || got == 0) return false;
    length_ = got;
    at_ = 0;
    return true;
  }
  HFILE file_;
  char buffer_[512];
  ULONG length_ = 0;  // bytes in the buffer
  ULONG at_ = 0;      // the next of them
};

bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// The value as a 32-bit number would hold it, then its low 16 bits.
SHORT stored_value(bool negative, std::uint64_t magnitude) {
  constexpr std::int64_t LIMIT = 2147483648;  // 2^31
  std::int64_t value = static_cast<std::int64_t>(magnitude);
  value = negative ? -value : value;
  if (value > LIMIT - 1) value = LIMIT - 1;
  if (value < -LIMIT) value = -LIMIT;
  return static_cast<SHORT>(static_cast<USHORT>(static_cast<std::uint64_t>(value) & 0xFFFF));
}

// Skips whitespace and reads an optionally signed decimal number. On success
// the character after the digits stays unread. Fails at the end of the file,
// or at a character that cannot begin a number, which stays unread; a sign
// with no digit after it is consumed.
bool read_value(ProfileBytes& bytes, SHORT& value) {
  int c = bytes.next();
  while (is_space(c)) c = bytes.next();
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = bytes.next();
  }
  if (!is_digit(c)) {
    if (c != END) bytes.put_back();
    return false;
  }
  constexpr std::uint64_t CAP = 4294967296;  // any magnitude beyond 2^31 clamps alike
  std::uint64_t magnitude = 0;
  for (; is_digit(c); c = bytes.next()) {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > CAP) magnitude = CAP;
  }
  if (c != END) bytes.put_back();
  value = stored_value(negative, magnitude);
  return true;
}

}  // namespace

bool write_profile(const char* path, const PracticeOptions& options) {
  if (path == nullptr || *path == '\0') return false;
  return write_file_safely(path, profile_text(options));
}

bool write_file_safely(const char* path, const std::string& text) {
  if (path == nullptr || *path == '\0') return false;
  const fs::path target = written_file(path);
  std::error_code error;
  const bool exists = fs::exists(fs::status(target, error));
  // An existing profile is opened first: one the user may not write, or
  // that is no regular file, is neither replaced nor written.
  HFILE existing = exists ? open_file(target, EXISTING_ONLY, WRITING) : NULLHANDLE;
  if (exists && existing == NULLHANDLE) return false;
  FILEOWNERSHIP ownership{};
  const bool owned =
      existing && DosQueryFileInfo(existing, FIL_OWNERSHIP, &ownership, sizeof ownership) == NO_ERROR;
  Outcome outcome = write_beside(target, text, owned ? &ownership : nullptr);
  bool written = outcome == Outcome::Written ||
                 (outcome == Outcome::NotBeside && write_in_place(existing, target, text));
  if (existing) DosClose(existing);
  return written;
}

bool read_profile(const char* path, PracticeOptions& options) {
  if (path == nullptr) return false;
  HFILE file = open_file(path, EXISTING_ONLY, READING);
  if (file == NULLHANDLE) return false;
  ProfileBytes bytes(file);
  int position = 0;
  for (int line = 0; line < PROFILE_LINES; ++line) {
    const int lineEnd = position + VALUES_ON_LINE[line];
    // A failed value ends its line's read; the next line's read goes on
    // from where this one stopped.
    for (; position < lineEnd; ++position) {
      if (!read_value(bytes, *options.flag(PROFILE_ORDER[position]))) break;
    }
    position = lineEnd;
  }
  DosClose(file);
  return true;
}
