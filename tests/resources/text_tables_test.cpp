// The string table and the message catalogue as the program defines them,
// read from the program's own module: every id with its text, no other id
// with a text, and the bundles of 16 ids they are kept in.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/api/resource_formats.h"

namespace {

struct Text {
  ULONG id;
  const char* name;
  const char* text;
};

const Text STRINGS[] = {
    // id  name                   text
    {1,    "STR_PROFILE_FILTER",  "*.Prs"},
    {2,    "STR_APP_NAME",        "Tavrolt"},
    {3,    "STR_HELP_LIBRARY",    "Tavrolt.HLP"},
    {4,    "STR_OPEN_TITLE",      "Open Student Profile"},
    {5,    "STR_HELP_TITLE",      "Tavrolt Help"},
    {6,    "STR_SAVE_TITLE",      "Save Student Profile"},
    {7,    "STR_UNTITLED",        "New Student"},
    {8,    "STR_TITLE_SEPARATOR", " - "},
    {9,    "STR_OPEN_LIST_TITLE", "Open Word List"},
    {10,   "STR_SAVE_LIST_TITLE", "Save Word List"},
};

const Text MESSAGES[] = {
    // id  name                       text
    {1,    "MSG_INIT_FAILED",         "Initialization failed."},
    {2,    "MSG_MAIN_WINDOW_FAILED",  "Failed to create main window."},
    {3,    "MSG_CANNOT_OPEN_INPUT",   "Cannot open input file."},
    {4,    "MSG_CANNOT_OPEN_OUTPUT",  "Cannot open output file."},
    {10,   "MSG_HELP_LOAD_FAILED",    "Failed to load help manager."},
    {11,   "MSG_STRING_LOAD_FAILED",  "Failed to load string."},
    {13,   "MSG_HELP_DISPLAY_FAILED", "Failed to display help panel."},
    {14,   "MSG_EXIT_LIST_FAILED",    "Cannot load Exit List processor."},
    {16,   "MSG_FILE_EXISTS",         "The file exists.  Do you want to overwrite it?"},
    {19,   "MSG_FILE_INFO_ERROR",     "Error getting file information."},
    {20,   "MSG_NO_MEMORY",           "Not enough memory."},
    {21,   "MSG_READ_ERROR",          "Error reading file."},
    {22,   "MSG_NO_WORDS_CHOSEN",     "No words are chosen. Choose some under Options."},
    {32,   "MSG_ENTRY_TOO_LONG",      "Line %lu: \"%s\" is longer than 32 characters."},
    {33,   "MSG_ENTRY_NOT_SHOWN",     "Line %lu: \"%s\" has a letter Tavrolt cannot show."},
    {34,   "MSG_ENTRY_CONTROL",       "Line %lu: \"%s\" holds a control character."},
    {35,   "MSG_TOO_MANY_ENTRIES",    "Line %lu: \"%s\": a list holds 1,000 entries."},
    {36,   "MSG_LIST_NOT_KEPT",       "Your word list could not be kept."},
    {48,   "MSG_NO_VOICE",            "The words cannot be said aloud.  %s"},
    {49,   "MSG_VOICE_NOT_KEPT",      "Your voice settings could not be kept."},
};

// Every id that has a text in the bundles, with the text; an id given
// twice (two bundles with the same first id) shows as its own entry.
std::multimap<ULONG, std::string> texts_of(const TextBundle* bundles, USHORT count) {
  std::multimap<ULONG, std::string> texts;
  for (USHORT b = 0; b < count; ++b)
    for (ULONG i = 0; i < 16; ++i)
      if (const char* text = bundles[b].texts[i]; text != nullptr && text[0] != '\0')
        texts.emplace(bundles[b].firstId + i, text);
  return texts;
}

template <std::size_t N>
void expect_exactly(const std::multimap<ULONG, std::string>& got, const Text (&expected)[N]) {
  for (const Text& want : expected) {
    auto [first, last] = got.equal_range(want.id);
    ASSERT_NE(first, last) << want.id << " " << want.name << " has no text";
    EXPECT_EQ(std::distance(first, last), 1) << want.id << " " << want.name << " has more than one text";
    EXPECT_EQ(first->second, want.text) << want.id << " " << want.name;
  }
  for (const auto& [id, text] : got) {
    bool known = false;
    for (const Text& want : expected) known = known || want.id == id;
    EXPECT_TRUE(known) << "id " << id << " has a text no one asks for: \"" << text << "\"";
  }
}

std::vector<USHORT> first_ids(const TextBundle* bundles, USHORT count) {
  std::vector<USHORT> ids;
  for (USHORT b = 0; b < count; ++b) ids.push_back(bundles[b].firstId);
  return ids;
}

TEST(StringTable, EveryStringAndNoOther) {
  expect_exactly(texts_of(programModule.strings, programModule.stringBundleCount), STRINGS);
}

TEST(MessageTable, EveryMessageAndNoOther) {
  expect_exactly(texts_of(programModule.messages, programModule.messageBundleCount), MESSAGES);
}

// Ids 0 to 15 in the first bundle, 16 to 31 in the second, the teacher's
// own list's from 32 in the third, the voice's from 48 in the fourth.
TEST(MessageTable, FourBundlesOfSixteenIds) {
  EXPECT_EQ(first_ids(programModule.messages, programModule.messageBundleCount),
            (std::vector<USHORT>{0, 16, 32, 48}));
}

}  // namespace
