// Fuzz target: the help library reader on any bytes. Whatever it accepts
// must keep the format's promises (numbers, levels and titles in range,
// one title line, Markdown without trailing blank lines), and writing the
// panels back in the format and reading them again must give the same
// panels: so every "@@" escape, line end and level rule is read as the
// format describes it, not only without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "platform/qt/help_library.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void check_promises(const HelpLibrary& library) {
  check(!library.panels.empty());
  std::set<std::uint16_t> numbers;
  int previousLevel = 0;
  for (const HelpPanel& panel : library.panels) {
    check(panel.number >= 1);
    check(numbers.insert(panel.number).second);
    check(panel.level >= 1 && panel.level <= HELP_LIBRARY_MAX_LEVEL && panel.level <= previousLevel + 1);
    previousLevel = panel.level;
    check(!panel.title.empty() && panel.title.find('\n') == std::string::npos);
    check(panel.title.front() != ' ' && panel.title.back() != ' ' && panel.title.back() != '\t');
    const char last = panel.markdown.empty() ? 'x' : panel.markdown.back();
    check(last != '\n' && last != ' ' && last != '\t');
    check(library.find(panel.number) == &panel);
  }
}

// The panels in the format again. Every line ends with CR LF, so that a
// carriage return the reader kept at a line's end survives the reading.
std::string written(const HelpLibrary& library) {
  std::string text = "@help-library 1\r\n";
  for (const HelpPanel& panel : library.panels) {
    text += "@panel " + std::to_string(panel.number) + " " + std::to_string(panel.level) + " " + panel.title + "\r\n";
    std::string_view rest = panel.markdown;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = rest.substr(0, end);
      if (!line.empty() && line[0] == '@') text += '@';
      text.append(line);
      text += "\r\n";
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }
  return text;
}

bool same(const HelpLibrary& a, const HelpLibrary& b) {
  if (a.panels.size() != b.panels.size()) return false;
  for (std::size_t i = 0; i < a.panels.size(); ++i) {
    const HelpPanel& x = a.panels[i];
    const HelpPanel& y = b.panels[i];
    if (x.number != y.number || x.level != y.level || x.title != y.title || x.markdown != y.markdown) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const HelpLibraryRead read = hlp_read_library(bytes);
  if (!read.error.empty()) {
    check(read.library.panels.empty());
    return 0;
  }
  check_promises(read.library);
  const std::string again = written(read.library);
  if (again.size() > HELP_LIBRARY_MAX_BYTES) return 0;
  const HelpLibraryRead reread = hlp_read_library(again);
  check(reread.error.empty() && same(read.library, reread.library));
  return 0;
}
