// Writing and reading student profile files through the Control Program's
// file calls, which open nothing but regular files and never wait; a
// profile is written through DosReplaceFile, never torn.
#include "core/student_profile.h"

#include <cstdint>
#include <string>

#include "platform/api/dos_api.h"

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
constexpr ULONG EXISTING_ONLY = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;
constexpr ULONG READING = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;

// The open file, or NULLHANDLE when it cannot be opened.
HFILE open_file(const char* path, ULONG openFlags, ULONG openMode) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(path, &file, &action, 0, FILE_NORMAL, openFlags, openMode, nullptr) != NO_ERROR)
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
  const std::string text = profile_text(options);
  return DosReplaceFile(path, text.data(), ULONG(text.size())) == NO_ERROR;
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
