// The help library reader: panels with their numbers, levels, titles and
// Markdown from well-formed libraries, and the first fault of every kind of
// malformed one, never a partial library.
#include <gtest/gtest.h>

#include "platform/qt/help/help_library.h"

namespace {

// The input mixes CRLF and LF line ends, a blank line after the header, spare spaces around the
// level and the title, and a last line with no end at all. None of these may reach a title or a
// body. Number 65535 is the highest allowed, and levels 1, 2 and 3 each go one step deeper.
TEST(HelpLibrary, ReadsPanelsInOrderWithTheirLevelsTitlesAndMarkdown) {
  HelpLibraryRead read = hlp_read_library(
      "@help-library 1\r\n"
      "\n"
      "@panel 2100 1 The main window\r\n"
      "Some *text*.\r\n"
      "@@home is written with an at sign\n"
      "\n"
      "\n"
      "@panel 2210  2  The File menu \n"
      "@panel 65535 3 Deep\n"
      "Last line without its end");
  ASSERT_EQ(read.error, "");
  const auto& panels = read.library.panels;
  ASSERT_EQ(panels.size(), 3u);
  EXPECT_EQ(panels[0].number, 2100);
  EXPECT_EQ(panels[0].level, 1);
  EXPECT_EQ(panels[0].title, "The main window");
  // The blank lines before the next panel are dropped, the carriage returns are gone, and "@@" at
  // the start of a line comes out as one "@". That is how a body line can begin with the sign
  // without being taken for a directive.
  EXPECT_EQ(panels[0].markdown, "Some *text*.\n@home is written with an at sign");
  EXPECT_EQ(panels[1].number, 2210);
  EXPECT_EQ(panels[1].level, 2);
  EXPECT_EQ(panels[1].title, "The File menu");
  EXPECT_EQ(panels[1].markdown, "");
  EXPECT_EQ(panels[2].markdown, "Last line without its end");
  // The lookup hands out the address of the element inside the library, not a copy. The comparison
  // works because panels is a reference into the same read result.
  EXPECT_EQ(read.library.find(2210), &panels[1]);
  EXPECT_EQ(read.library.find(2211), nullptr);
}

TEST(HelpLibrary, AcceptsAByteOrderMarkAndUtf8Text) {
  // The text holds sequences of two, three and four bytes. A hex escape in a literal takes in
  // every hex digit that follows it, so the character after each one here must not be 0-9 or a-f.
  HelpLibraryRead read = hlp_read_library("\xEF\xBB\xBF@help-library 1\n@panel 1 1 Caf\xC3\xA9\nna\xC3\xAFve \xE2\x82\xAC \xF0\x9F\x98\x80\n");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.library.panels.at(0).title, "Caf\xC3\xA9");
}

TEST(HelpLibrary, RefusesMalformedLibrariesWithTheirFirstFault) {
  struct Case {
    const char* name;
    std::string bytes;
    // Compared as a whole, so a change to the wording of a message has to be made here too.
    std::string error;
  };
  const std::string head = "@help-library 1\n";
  // The NUL byte is built with a count because a plain literal would end at it. The overlong case
  // writes "/" in two bytes, and the surrogate case encodes U+D800. The last case also breaks the
  // bound on a single panel, yet must be refused for the size of the whole file.
  const Case cases[] = {
      {"empty", "", "not a help library: the file is empty"},
      {"another file", "#include <stdio.h>\n", "not a help library: the first line is not \"@help-library 1\""},
      {"a later version", "@help-library 2\n@panel 1 1 A\n", "line 1: version 2 of the format is not known"},
      {"no panel", head + "\n\n", "the library holds no panel"},
      {"text first", head + "Hello\n@panel 1 1 A\n", "line 2: text before the first panel"},
      {"unknown directive", head + "@panel 1 1 A\n@image x.png\n", "line 3: unknown directive @image"},
      {"number missing", head + "@panel\n", "line 2: a panel needs a number from 1 to 65535, a level from 1 to 6 and a title"},
      {"number zero", head + "@panel 0 1 A\n", "line 2: a panel needs a number from 1 to 65535, a level from 1 to 6 and a title"},
      {"number too large", head + "@panel 65536 1 A\n", "line 2: a panel needs a number from 1 to 65535, a level from 1 to 6 and a title"},
      {"number with sign", head + "@panel +5 1 A\n", "line 2: a panel needs a number from 1 to 65535, a level from 1 to 6 and a title"},
      {"level seven", head + "@panel 5 7 A\n", "line 2: a panel needs a number from 1 to 65535, a level from 1 to 6 and a title"},
      {"no title", head + "@panel 5 1\n", "line 2: a panel needs a number from 1 to 65535, a level from 1 to 6 and a title"},
      {"twice", head + "@panel 5 1 A\n@panel 5 1 B\n", "line 3: panel 5 comes twice"},
      {"first deeper", head + "@panel 5 2 A\n", "line 2: the first panel must be at level 1"},
      {"two deeper", head + "@panel 5 1 A\n@panel 6 3 B\n",
       "line 3: level 3 after level 1: a panel goes at most one level deeper than the one before"},
      {"a NUL byte", head + "@panel 5 1 A\n" + std::string(1, '\0') + "\n", "not a help library: it holds a NUL byte"},
      {"Latin-1", head + "@panel 5 1 Caf\xE9\n", "not a help library: it is not UTF-8 text"},
      {"cut sequence", head + "@panel 5 1 A\n\xE2\x82", "not a help library: it is not UTF-8 text"},
      {"overlong", head + "@panel 5 1 A\n\xC0\xAF\n", "not a help library: it is not UTF-8 text"},
      {"surrogate", head + "@panel 5 1 A\n\xED\xA0\x80\n", "not a help library: it is not UTF-8 text"},
      {"too large", head + "@panel 5 1 A\n" + std::string(HELP_LIBRARY_MAX_BYTES, 'x'), "larger than 4 MiB: not a help library"},
  };
  for (const Case& c : cases) {
    HelpLibraryRead read = hlp_read_library(c.bytes);
    EXPECT_EQ(read.error, c.error) << c.name;
    // Several cases hold a good panel before the fault, such as the first panel 5 in "twice", and
    // even that one must not be handed out.
    EXPECT_TRUE(read.library.panels.empty()) << c.name;
  }
}

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Lines of a list, each item one level deeper than the one before.
std::string nested_list(int levels) {
  std::string text;
  // Item i is indented by 2 * i spaces, which puts it under the text of the item before and so
  // inside it. The text grows with the square of the levels: 40 levels take 1840 bytes.
  for (int i = 0; i < levels; ++i) text += std::string(std::size_t(2 * i), ' ') + "- item\n";
  return text;
}

// Markdown whose nesting or markup Qt takes a long time over (growing with
// the square of it) is refused with where it passes the bound; the same
// shapes within the bounds are read.
TEST(HelpLibrary, RefusesPanelsNestedOrMarkedUpBeyondTheBounds) {
  struct Case {
    const char* name;
    std::string markdown;
    std::string error;  // "" when the panel is read
  };
  const std::string nested = "line 3: markup nested deeper than 32 levels";
  const std::string lines = "more than 128 lines without a blank line between them";
  const std::string markup = "line 3: more than 256 markup characters without a blank line between them";
  const Case cases[] = {
      {"emphasis", repeated("*a _b ", 10000) + "x" + repeated(" b_ a*", 10000), nested},
      {"emphasis, 32 levels", repeated("*a _b ", 16) + "x" + repeated(" b_ a*", 16), ""},
      {"emphasis across lines", repeated("*a\n", 40), "line 35: markup nested deeper than 32 levels"},
      {"alternating emphasis", repeated("*_", 20000) + "x" + repeated("_*", 20000), markup},
      {"brackets", std::string(500000, '['), nested},
      {"brackets, 32 levels", std::string(32, '[') + "x" + std::string(32, ']'), ""},
      {"tags", repeated("<div>", 200000), nested},
      {"tags, closed", repeated("<b>x</b> ", 20), ""},
      {"block quotes", std::string(33, '>') + " x", nested},
      {"block quotes, 32 levels", std::string(32, '>') + " x", ""},
      {"list items on a line", repeated("- ", 33) + "x", nested},
      {"numbered items on a line", repeated("1. ", 33) + "x", nested},
      {"indented lists", nested_list(40), "line 35: markup nested deeper than 32 levels"},
      {"indented lists, 16 levels", nested_list(16), ""},
      {"a long paragraph", repeated("word\n", 129), "line 131: " + lines},
      {"long paragraphs", repeated(repeated("word\n", 128) + "\n", 3), ""},
      {"a long table", "a | b\n--|--\n" + repeated("x | y\n", 200), "line 131: " + lines},
      {"many spans", repeated("*a* ", 130), markup},
      {"many spans, in paragraphs", repeated(repeated("*a* ", 64) + "\n\n", 10), ""},
      {"a long list", repeated("- item\n\n", 129), "line 259: more than 128 list items"},
      {"long lists", repeated("- item\n", 64) + "\nText.\n\n" + repeated("1. item\n", 64), ""},
      {"code spans of many lengths", [] {
         std::string text;
         // Runs of 1 to 22 backticks add up to 253 and the 23rd brings them to 276, so the bound
         // of 256 is passed early in the line.
         for (std::size_t n = 1; n <= 1000; ++n) text += std::string(n, '`') + "a";
         return text;
       }(), "line 3: more than 256"},
      {"escaped markup", repeated("\\[", 127), ""},
      {"a large panel", repeated("Some words in a paragraph.\n\n", 650), "a panel of more than 16 KiB"},
  };
  for (const Case& c : cases) {
    // The second panel shows that reading goes on properly after the Markdown under test, which is
    // why a good case must give two panels.
    HelpLibraryRead read = hlp_read_library("@help-library 1\n@panel 5 1 A\n" + c.markdown + "\n@panel 6 1 B\nNext.\n");
    // An empty expectation needs its own branch: searching for "" succeeds in any message, so the
    // test below would accept every error.
    if (c.error.empty()) {
      EXPECT_EQ(read.error, "") << c.name;
      EXPECT_EQ(read.library.panels.size(), 2u) << c.name;
    } else {
      EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
      EXPECT_TRUE(read.library.panels.empty()) << c.name;
    }
  }
  // The bound on titles counts bytes, and 257 one-byte letters are the shortest title that passes
  // it.
  HelpLibraryRead titled = hlp_read_library("@help-library 1\n@panel 5 1 " + std::string(257, 'T') + "\nText.\n");
  EXPECT_EQ(titled.error, "line 2: a title of more than 256 bytes");
}

// Going back up the contents by any number of levels is how books go.
TEST(HelpLibrary, LevelsMayClimbBackByAnyNumber) {
  // The step from level 3 to level 1 is the one tested. The limit of one level at a time holds
  // only on the way down.
  HelpLibraryRead read = hlp_read_library("@help-library 1\n@panel 1 1 A\n@panel 2 2 B\n@panel 3 3 C\n@panel 4 1 D\n");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.library.panels.size(), 4u);
}

}  // namespace
