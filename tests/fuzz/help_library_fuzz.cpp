// Fuzz target: the help library reader on any bytes, and Qt's Markdown on
// what it accepts. Whatever the reader accepts must keep the format's
// promises (numbers, levels and titles in range, one title line, Markdown
// without trailing blank lines), and writing the panels back in the format
// and reading them again must give the same panels: so every "@@" escape,
// line end and level rule is read as the format describes it, not only
// without a crash. Each accepted panel is then made into a document and
// laid out as the help window shows it, and again grown to many times its
// size and nesting where the reader still accepts that: a panel that Qt
// takes long over fails the run through libFuzzer's timeout.
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/qt/help/help_library.h"
#include "platform/qt/help/help_markdown.h"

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

constexpr qreal PANE_WIDTH = 600;  // pels, about the help window's reading pane
constexpr std::size_t REPEATED_BYTES = 12 * 1024;  // within a panel's bound

void lay_out(std::string_view markdown) {
  HelpDocument document;
  document.set_markdown(markdown);
  document.setTextWidth(PANE_WIDTH);
  check(document.documentLayout()->documentSize().height() >= 0);
}

// A panel of about REPEATED_BYTES made of the panel's Markdown: its first
// half again and again, then its second half as often, so that what the
// fuzzer opened in the first half nests many times deeper ("*a _b " and
// " b_ a*"), and lines and markup add up in one paragraph. It is laid out
// when the reader still accepts it.
void lay_out_repeated(const HelpPanel& panel) {
  const std::string& markdown = panel.markdown;
  if (markdown.empty()) return;
  const std::size_t times = REPEATED_BYTES / markdown.size() + 1;
  const std::size_t half = markdown.size() / 2;
  HelpPanel repeated{1, 1, "A", {}};
  for (std::size_t i = 0; i < times; ++i) repeated.markdown.append(markdown, 0, half);
  for (std::size_t i = 0; i < times; ++i) repeated.markdown.append(markdown, half);
  const HelpLibraryRead read = hlp_read_library(written(HelpLibrary{{repeated}}));
  if (read.error.empty()) lay_out(read.library.panels.front().markdown);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(*argc, *argv);
  return 0;
}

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
  for (const HelpPanel& panel : read.library.panels) {
    lay_out(panel.markdown);
    lay_out_repeated(panel);
  }
  return 0;
}
