// Fuzz target: read_profile on any bytes, compared flag by flag with a
// reference written separately from the format's reading rules. The file
// comes from memory through the Control Program's file calls, which this
// target supplies in place of the platform's, so nothing touches the disk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/student_profile.h"
#include "platform/api/dos_api.h"
#include "tests/support/profile_file_order.h"

namespace {

// ---- The reference ----------------------------------------------------------

// The flags go in the file's order (FILE_ORDER), FILE_LINE_LENGTHS a line.

enum class Item { Value, End, NotANumber, LoneSign };

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_white(char c) { return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos; }

// The value of a decimal number as a 32-bit signed number holds it
// (saturated), then its low 16 bits as a signed 16-bit number.
SHORT as_flag(bool negative, long long magnitude) {
  const long long wide = negative ? -magnitude : magnitude;
  const auto clamped = std::int32_t(std::clamp<long long>(wide, INT32_MIN, INT32_MAX));
  return SHORT(std::uint16_t(std::uint32_t(clamped)));
}

// One "%hd" after another over the text.
struct Scanner {
  std::string_view text;
  std::size_t at = 0;

  bool at_end() const { return at >= text.size(); }

  Item next(SHORT& value) {
    while (!at_end() && is_white(text[at])) ++at;
    if (at_end()) return Item::End;
    bool sign = false, negative = false;
    if (text[at] == '+' || text[at] == '-') {
      sign = true;
      negative = text[at] == '-';
      ++at;  // consumed even when no digit follows
    }
    if (at_end() || !is_digit(text[at])) return sign ? Item::LoneSign : Item::NotANumber;
    long long magnitude = 0;  // saturates far beyond 2^31, where all clamp alike
    for (; !at_end() && is_digit(text[at]); ++at)
      magnitude = std::min(magnitude * 10 + (text[at] - '0'), 100000000000LL);
    value = as_flag(negative, magnitude);
    return Item::Value;
  }
};

// Six reads of a line's values each. A lone sign ends its line's read; the
// end of the text or a character that cannot begin a number (which stays
// unread, so every later read fails on it) ends all reading.
void reference_read(std::string_view text, PracticeOptions& options) {
  Scanner scanner{text};
  int position = 0;
  for (int length : FILE_LINE_LENGTHS) {
    for (int k = 0; k < length; ++k) {
      SHORT value = 0;
      const Item item = scanner.next(value);
      if (item == Item::End || item == Item::NotANumber) return;
      if (item == Item::LoneSign) break;
      options.set_flag(FILE_ORDER[position + k], value);
    }
    position += length;
  }
}

// ---- The profile reader over the fuzzer's bytes ----------------------------

constexpr HFILE INPUT_FILE = 1;  // the one file there is
const std::uint8_t* inputData = nullptr;
std::size_t inputSize = 0;
std::size_t inputRead = 0;  // bytes DosRead has given

}  // namespace

// The Control Program's file calls as the profile reader uses them: the
// input opens for reading, and it is read in whatever pieces are asked for.
APIRET DosOpen(PCSZ, PHFILE file, PULONG action, ULONG, ULONG, ULONG, ULONG openMode, PEAOP2) {
  if ((openMode & 0x0007) != OPEN_ACCESS_READONLY) return ERROR_ACCESS_DENIED;
  inputRead = 0;
  *file = INPUT_FILE;
  *action = FILE_EXISTED;
  return NO_ERROR;
}

APIRET DosRead(HFILE file, PVOID buffer, ULONG length, PULONG bytesRead) {
  if (file != INPUT_FILE) return ERROR_INVALID_HANDLE;
  *bytesRead = ULONG(std::min<std::size_t>(length, inputSize - inputRead));
  if (*bytesRead > 0) std::memcpy(buffer, inputData + inputRead, *bytesRead);
  inputRead += *bytesRead;
  return NO_ERROR;
}

APIRET DosClose(HFILE file) { return file == INPUT_FILE ? NO_ERROR : ERROR_INVALID_HANDLE; }

// The writer's call is never made here.
APIRET DosReplaceFile(PCSZ, const void*, ULONG) { return ERROR_ACCESS_DENIED; }

namespace {

// Distinct starting values, so that a flag wrongly left alone or wrongly
// changed shows.
PracticeOptions starting_options() {
  PracticeOptions options;
  for (int i = 0; i < CATEGORY_COUNT; ++i) options.flags[i] = SHORT(-1000 - 37 * i);
  return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  inputData = data;
  inputSize = size;

  PracticeOptions read = starting_options();
  PracticeOptions expected = starting_options();
  if (!read_profile("fuzz input", read)) {
    std::fprintf(stderr, "read_profile failed on a file that opened\n");
    std::abort();
  }
  reference_read(std::string_view(reinterpret_cast<const char*>(data), size), expected);
  for (int i = 0; i < CATEGORY_COUNT; ++i) {
    if (read.flags[i] == expected.flags[i]) continue;
    std::fprintf(stderr, "flag %d: read_profile gave %d, the format says %d\n", i, read.flags[i],
                 expected.flags[i]);
    std::abort();
  }
  return 0;
}
