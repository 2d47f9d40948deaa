// The help library reader: bytes in, panels or the first fault out. The
// format is described in help_library.h.
#include "platform/qt/help/help_library.h"

#include <charconv>
#include <set>

#include "platform/qt/help/help_markup_limits.h"

namespace {

// Checks the whole input first (size, NUL bytes, UTF-8), then walks it once, line by line, through
// string views that share the caller's buffer. Each "@panel" line closes the panel before it and
// appends a new one; other lines go to the last panel in the vector, so that last element is the
// reader's current state. Helpers report a fault as a non-empty string, and the first one ends the
// read with an empty library. Text is copied only when it is stored in a panel or quoted in an
// error.
constexpr std::string_view FIRST_LINE = "@help-library 1";
constexpr std::string_view FORMAT_DIRECTIVE = "@help-library";
constexpr std::string_view PANEL_DIRECTIVE = "@panel";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";  // some editors start UTF-8 with it

struct Utf8Lead {
  unsigned char first;  // lead bytes first .. last
  unsigned char last;
  std::size_t extra;    // continuation bytes that follow
  unsigned minimum;     // smallest code that needs them all
};
// C0 and C1 have no row because they could only begin overlong two-byte forms; F5 and above would
// pass U+10FFFF.
constexpr Utf8Lead UTF8_LEADS[] = {
    // first  last  extra  minimum
    {0xC2,    0xDF, 1,     0x80},
    {0xE0,    0xEF, 2,     0x800},
    {0xF0,    0xF4, 3,     0x10000},
};

// Whether bytes are UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool hlp_is_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    const Utf8Lead* lead = nullptr;
    for (const Utf8Lead& candidate : UTF8_LEADS)
      if (byte >= candidate.first && byte <= candidate.last) lead = &candidate;
    // A sequence needs extra + 1 bytes, so one cut off by the end of the input fails here, before
    // bytes[i + k] could read past it.
    if (lead == nullptr || bytes.size() - i <= lead->extra) return false;
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation
    // bytes. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    unsigned code = byte & (0x3F >> lead->extra);
    for (std::size_t k = 1; k <= lead->extra; ++k) {
      auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The minimum catches the overlong forms the table lets in: E0 80 80 decodes to 0, below
    // 0x800.
    if (code < lead->minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += lead->extra + 1;
  }
  return true;
}

// The next line without its end (LF or CR LF); false after the last one.
bool hlp_next_line(std::string_view& rest, std::string_view& line) {
  // Text that ends with LF yields no extra empty line after it: "a\n" is one line, "a\n\n" two.
  if (rest.empty()) return false;
  std::size_t end = rest.find('\n');
  line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// The next word of a directive, and what follows it without leading spaces.
std::string_view hlp_take_word(std::string_view& rest) {
  // Only spaces separate words; a tab stays part of the word.
  std::size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  std::size_t end = rest.find(' ');
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  std::size_t next = rest.find_first_not_of(' ');
  rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
  return word;
}

// Takes plain decimal digits that fill the whole word, so "12a" and "+5" fail. Five characters are
// enough for 65535 and cannot overflow a long. On false, value may already have been changed.
bool hlp_number(std::string_view word, long low, long high, long& value) {
  if (word.empty() || word.size() > 5) return false;
  auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
  return fault == std::errc() && end == word.data() + word.size() && value >= low && value <= high;
}

std::string hlp_at(std::size_t lineNumber, const std::string& what) {
  return "line " + std::to_string(lineNumber) + ": " + what;
}

// Trims the end of the last panel's text; a panel of nothing but blank lines becomes empty.
void hlp_end_panel(HelpLibrary& library) {
  if (library.panels.empty()) return;
  std::string& text = library.panels.back().markdown;
  std::size_t last = text.find_last_not_of("\n \t");
  text.erase(last == std::string::npos ? 0 : last + 1);
}

// A "@panel" line: adds the panel, or tells what is wrong with it.
std::string hlp_add_panel(std::string_view arguments, std::set<long>& numbers, HelpLibrary& library) {
  long number = 0;
  long level = 0;
  std::string_view numberWord = hlp_take_word(arguments);
  std::string_view levelWord = hlp_take_word(arguments);
  // For an empty or blank title find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves
  // an empty title for the check below.
  arguments = arguments.substr(0, arguments.find_last_not_of(" \t") + 1);  // the title
  if (!hlp_number(numberWord, 1, 65535, number) || !hlp_number(levelWord, 1, HELP_LIBRARY_MAX_LEVEL, level) ||
      arguments.empty())
    return "a panel needs a number from 1 to 65535, a level from 1 to 6 and a title";
  if (arguments.size() > HELP_TITLE_MAX_BYTES)
    return "a title of more than " + std::to_string(HELP_TITLE_MAX_BYTES) + " bytes";
  if (!numbers.insert(number).second) return "panel " + std::to_string(number) + " comes twice";
  // Counting "no panel yet" as level 0 makes the one-deeper rule also force the first panel to
  // level 1. After level 2, level 3 passes, 4 fails, and going back to 1 is allowed.
  int previous = library.panels.empty() ? 0 : library.panels.back().level;
  if (level > previous + 1)
    return library.panels.empty() ? std::string("the first panel must be at level 1")
                                  : "level " + std::to_string(level) + " after level " + std::to_string(previous) +
                                        ": a panel goes at most one level deeper than the one before";
  // Must come before push_back, while the finished panel is still the last one.
  hlp_end_panel(library);
  library.panels.push_back(HelpPanel{std::uint16_t(number), int(level), std::string(arguments), {}});
  return {};
}

// The first line: the format and a version this reader knows.
std::string hlp_check_first_line(std::string_view line) {
  if (line == FIRST_LINE) return {};
  // The space is part of the match, so "@help-library 2" is reported as an unknown version but
  // "@help-library2" as no help library.
  if (line.substr(0, FORMAT_DIRECTIVE.size() + 1) == std::string(FORMAT_DIRECTIVE) + " ")
    return hlp_at(1, "version " + std::string(line.substr(FORMAT_DIRECTIVE.size() + 1)) + " of the format is not known");
  return "not a help library: the first line is not \"" + std::string(FIRST_LINE) + "\"";
}

}  // namespace

// The pointer points into panels and holds only while that vector is unchanged; nullptr when no
// panel has the number.
const HelpPanel* HelpLibrary::find(std::uint16_t number) const {
  for (const HelpPanel& panel : panels)
    if (panel.number == number) return &panel;
  return nullptr;
}

HelpLibraryRead hlp_read_library(std::string_view bytes) {
  HelpLibraryRead read;
  // Drops the panels read so far, so a failed read never hands out part of a library.
  auto fail = [&read](std::string error) {
    read.library = {};
    read.error = std::move(error);
    return read;
  };
  if (bytes.size() > HELP_LIBRARY_MAX_BYTES) return fail("larger than 4 MiB: not a help library");
  // NUL is valid UTF-8 and would pass the next check, so it is refused separately.
  if (bytes.find('\0') != std::string_view::npos) return fail("not a help library: it holds a NUL byte");
  if (!hlp_is_utf8(bytes)) return fail("not a help library: it is not UTF-8 text");

  std::string_view rest = bytes;
  if (rest.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) rest.remove_prefix(BYTE_ORDER_MARK.size());
  std::string_view line;
  if (!hlp_next_line(rest, line)) return fail("not a help library: the file is empty");
  if (std::string error = hlp_check_first_line(line); !error.empty()) return fail(error);

  std::set<long> numbers;
  HelpMarkupLimits limits;  // of the panel being read
  for (std::size_t lineNumber = 2; hlp_next_line(rest, line); ++lineNumber) {
    // A lone "@" counts as a directive too, and fails as an unknown one.
    bool directive = !line.empty() && line[0] == '@' && (line.size() < 2 || line[1] != '@');
    if (directive) {
      std::string_view arguments = line;
      std::string_view name = hlp_take_word(arguments);
      if (name != PANEL_DIRECTIVE) return fail(hlp_at(lineNumber, "unknown directive " + std::string(name)));
      if (std::string error = hlp_add_panel(arguments, numbers, read.library); !error.empty())
        return fail(hlp_at(lineNumber, error));
      // Each panel starts with fresh limits; otherwise the markup of earlier panels would count
      // against it.
      limits = {};
      continue;
    }
    // Blank lines may stand between the first line and the first panel.
    if (read.library.panels.empty()) {
      if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
      return fail(hlp_at(lineNumber, "text before the first panel"));
    }
    // Done before the limits see the line, so they judge the text that is stored.
    if (line.size() >= 2 && line[0] == '@') line.remove_prefix(1);  // "@@" stands for "@"
    if (std::string error = limits.take_line(line); !error.empty()) return fail(hlp_at(lineNumber, error));
    std::string& text = read.library.panels.back().markdown;
    text.append(line);
    text.push_back('\n');
    // Measured before trimming, so trailing blank lines count towards the limit.
    if (text.size() > HELP_PANEL_MAX_BYTES)
      return fail(hlp_at(lineNumber, "a panel of more than " + std::to_string(HELP_PANEL_MAX_BYTES / 1024) + " KiB"));
  }
  if (read.library.panels.empty()) return fail("the library holds no panel");
  // No directive follows the last panel to end it, so it is trimmed here.
  hlp_end_panel(read.library);
  return read;
}
