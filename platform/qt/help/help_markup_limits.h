// Bounds on a help panel's Markdown that no real panel comes near. Qt's
// Markdown import and layout take time that grows with the square of the
// nesting, and of the lines and markup of one paragraph or table, so a
// library past them is refused like any other malformed one, and any
// accepted panel shows in milliseconds. No file and no Qt: the reader and
// its fuzz target use these alone.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t HELP_PANEL_MAX_BYTES = 16 * 1024;  // a panel's Markdown
constexpr std::size_t HELP_TITLE_MAX_BYTES = 256;
constexpr int HELP_MAX_NESTING = 32;        // block quotes and lists, brackets, emphasis, tags
constexpr int HELP_MAX_BLOCK_LINES = 128;   // lines with no blank line between them
constexpr int HELP_MAX_BLOCK_MARKUP = 256;  // markup characters in those lines
constexpr int HELP_MAX_LIST_ITEMS = 128;    // in a panel: its lists may go on over blank lines

// Follows one panel's Markdown line by line.
class HelpMarkupLimits {
 public:
  // The panel's next line: "" while the panel keeps within the bounds, else
  // which one this line passes.
  std::string take_line(std::string_view line);

 private:
  void end_block();
  int container_depth(std::string_view line);
  void take_character(std::string_view line, std::size_t at);

  int lines_ = 0;     // of the block so far
  int markup_ = 0;    // markup characters in them
  int brackets_ = 0;  // open [ not yet closed
  int emphasis_ = 0;  // opening emphasis runs not yet closed
  int tags_ = 0;      // <name not yet closed by </
  int deepest_ = 0;   // the most of any of those at once
  int items_ = 0;     // list items of the panel so far
};
