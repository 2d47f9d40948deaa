// Writing and reading student profile files.
#include "core/student_profile.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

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

std::FILE* open_file(const char* path, const char* mode) { return std::fopen(path, mode); }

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

// Creates a file of a name that is not yet taken, in the profile's folder.
// "x" refuses a name that exists (a symbolic link included), so only that
// refusal moves on to the next name; any other failure ends the attempt.
std::FILE* create_temporary(const fs::path& target, fs::path& temporary) {
  for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
    temporary = target;
    temporary += ".tmp" + std::to_string(attempt);
    errno = 0;
    if (std::FILE* file = profileFileOpener(temporary.c_str(), "wbx")) return file;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

bool write_and_close(std::FILE* file, const std::string& text) {
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  written = std::fflush(file) == 0 && written;
  return std::fclose(file) == 0 && written;
}

// The file that is to be replaced: a symbolic link's target, so the link stays.
fs::path replaced_file(const char* path) {
  std::error_code error;
  fs::path target(path);
  if (fs::is_symlink(target, error)) {
    fs::path resolved = fs::weakly_canonical(target, error);
    if (!error) return resolved;
  }
  return target;
}

// A profile the user may not write (read-only) is not replaced either. Open
// for appending changes nothing in the file but fails where writing would.
bool may_write(const fs::path& target) {
  std::FILE* file = profileFileOpener(target.c_str(), "ab");
  if (!file) return false;
  std::fclose(file);
  return true;
}

bool replace_with(const fs::path& temporary, const fs::path& target) {
  std::error_code error;
  const fs::file_status old = fs::status(target, error);
  if (fs::exists(old)) {
    fs::permissions(temporary, old.permissions(), fs::perm_options::replace, error);
    if (error) return false;
  }
  fs::rename(temporary, target, error);
  return !error;
}

// ---- Reading -----------------------------------------------------------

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
bool read_value(std::FILE* file, SHORT& value) {
  int c = std::getc(file);
  while (is_space(c)) c = std::getc(file);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::getc(file);
  }
  if (!is_digit(c)) {
    if (c != EOF) std::ungetc(c, file);
    return false;
  }
  constexpr std::uint64_t CAP = 4294967296;  // any magnitude beyond 2^31 clamps alike
  std::uint64_t magnitude = 0;
  for (; is_digit(c); c = std::getc(file)) {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > CAP) magnitude = CAP;
  }
  if (c != EOF) std::ungetc(c, file);
  value = stored_value(negative, magnitude);
  return true;
}

}  // namespace

ProfileFileOpener profileFileOpener = open_file;

bool write_profile(const char* path, const PracticeOptions& options) {
  if (path == nullptr || *path == '\0') return false;
  const fs::path target = replaced_file(path);
  std::error_code error;
  if (fs::is_directory(target, error)) return false;
  if (fs::exists(target, error) && !may_write(target)) return false;

  fs::path temporary;
  std::FILE* file = create_temporary(target, temporary);
  if (!file) return false;
  if (write_and_close(file, profile_text(options)) && replace_with(temporary, target)) return true;
  fs::remove(temporary, error);
  return false;
}

bool read_profile(const char* path, PracticeOptions& options) {
  std::error_code error;
  if (path == nullptr || fs::is_directory(path, error)) return false;
  std::FILE* file = profileFileOpener(path, "r");
  if (!file) return false;
  int position = 0;
  for (int line = 0; line < PROFILE_LINES; ++line) {
    const int lineEnd = position + VALUES_ON_LINE[line];
    // A failed value ends its line's read; the next line's read goes on
    // from where this one stopped.
    for (; position < lineEnd; ++position) {
      if (!read_value(file, *options.flag(PROFILE_ORDER[position]))) break;
    }
    position = lineEnd;
  }
  std::fclose(file);
  return true;
}
