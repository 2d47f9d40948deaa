// Bounds on a help panel's Markdown: see help_markup_limits.h. The counts
// are a cautious reading of Markdown, not a parser: they only need to
// reach the bound before Qt's work grows large, never to match its result.
#include "platform/qt/help/help_markup_limits.h"

#include <algorithm>

namespace {

constexpr std::string_view MARKUP = "*_~`[]<>!|\\";
constexpr std::string_view EMPHASIS = "*_~";

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void HelpMarkupLimits::end_block() {
  lines_ = markup_ = brackets_ = emphasis_ = tags_ = 0;
}

// Block quotes and list items that the line opens or continues: its
// markers ("> ", "- ", "1. "), and two columns of indentation for a level.
int HelpMarkupLimits::container_depth(std::string_view line) {
  int depth = 0;
  int columns = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    char c = line[at];
    std::size_t after = at + 1;
    if (c == ' ') ++columns;
    else if (c == '\t') columns += 4;
    else if (c == '>') ++depth;
    else if (c == '-' || c == '+' || c == '*') ++depth;
    else if (is_digit(c)) {
      while (after < line.size() && is_digit(line[after])) ++after;
      if (after == line.size() || (line[after] != '.' && line[after] != ')')) break;
      ++after;
      ++depth;
    } else break;
    const bool item = c != ' ' && c != '\t' && c != '>';
    if (item && after < line.size() && !is_blank(line[after])) {
      --depth;  // "-word" or "1.5" begins text, not an item
      break;
    }
    if (item) ++items_;
    at = after;
  }
  return depth + columns / 2;
}

void HelpMarkupLimits::take_character(std::string_view line, std::size_t at) {
  const char c = line[at];
  if (c == '[') ++brackets_;
  else if (c == ']') brackets_ = std::max(0, brackets_ - 1);
  else if (c == '<' && at + 1 < line.size() && is_letter(line[at + 1])) ++tags_;
  else if (c == '<' && at + 1 < line.size() && line[at + 1] == '/') tags_ = std::max(0, tags_ - 1);
  else if (EMPHASIS.find(c) != std::string_view::npos && (at == 0 || line[at - 1] != c)) {
    // A run of one emphasis character opens when text follows it and
    // none comes before, closes in the other case.
    std::size_t end = at;
    while (end < line.size() && line[end] == c) ++end;
    const bool textBefore = at > 0 && !is_blank(line[at - 1]);
    const bool textAfter = end < line.size() && !is_blank(line[end]);
    if (textAfter && !textBefore) ++emphasis_;
    else if (textBefore && !textAfter) emphasis_ = std::max(0, emphasis_ - 1);
  }
  deepest_ = std::max({deepest_, brackets_, emphasis_, tags_});
}

std::string HelpMarkupLimits::take_line(std::string_view line) {
  if (std::all_of(line.begin(), line.end(), is_blank)) {
    end_block();
    return {};
  }
  deepest_ = container_depth(line);
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (MARKUP.find(line[at]) == std::string_view::npos) continue;
    ++markup_;
    if (line[at] == '\\') ++at;  // an escaped character is text
    else take_character(line, at);
  }
  if (deepest_ > HELP_MAX_NESTING)
    return "markup nested deeper than " + std::to_string(HELP_MAX_NESTING) + " levels";
  if (++lines_ > HELP_MAX_BLOCK_LINES)
    return "more than " + std::to_string(HELP_MAX_BLOCK_LINES) + " lines without a blank line between them";
  if (items_ > HELP_MAX_LIST_ITEMS)
    return "more than " + std::to_string(HELP_MAX_LIST_ITEMS) + " list items";
  if (markup_ > HELP_MAX_BLOCK_MARKUP)
    return "more than " + std::to_string(HELP_MAX_BLOCK_MARKUP) + " markup characters without a blank line between them";
  return {};
}
