// The help library format, read from its bytes alone: no file and no Qt,
// so that the reader can be tested and fuzzed by itself.
//
//   @help-library 1
//   @panel 2100 1 The main window
//   Markdown of the panel ...
//   @panel 2210 2 The File menu
//   ...
//
// UTF-8 text (a byte-order mark is allowed); lines end with LF or CR LF. The first line names the format
// and its version. A line that starts with "@" is a directive; "@panel"
// starts a panel with its number (1 to 65535), its level in the contents
// (1 to 6, at most one deeper than the panel before, the first at 1) and
// its title. The lines up to the next panel are its Markdown; a Markdown
// line that starts with "@" is written "@@". Links to other panels are
// written panel:NUMBER. A panel keeps within bounds on its size, nesting
// and markup that no real panel comes near (help_markup_limits.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t HELP_LIBRARY_MAX_BYTES = 4 * 1024 * 1024;
constexpr int HELP_LIBRARY_MAX_LEVEL = 6;

struct HelpPanel {
  std::uint16_t number;  // 1 to 65535
  int level;             // depth in the contents, from 1
  std::string title;     // UTF-8, one line
  std::string markdown;  // UTF-8, without trailing blank lines
};

struct HelpLibrary {
  std::vector<HelpPanel> panels;  // in library order, which is the contents' order
  const HelpPanel* find(std::uint16_t number) const;
};

struct HelpLibraryRead {
  HelpLibrary library;  // empty unless error is
  std::string error;    // empty when the bytes were a help library; else what is wrong, and where
};

HelpLibraryRead hlp_read_library(std::string_view bytes);
