// The teacher's own word list ("My words"): the rules an entry must keep,
// the list and its tick as the program holds them, and the list's part in
// the draw. Texts are code page 437 bytes, as everywhere in the program.
#pragma once
#include <string>
#include <vector>

#include "platform/api/os2_types.h"

constexpr std::size_t MY_WORD_MAX_LENGTH = 32;  // characters: what the answer field takes
constexpr std::size_t MY_WORDS_MAX_COUNT = 1000;

// Why an entry is refused.
enum class EntryFault {
  None,
  TooLong,      // more than MY_WORD_MAX_LENGTH characters
  NotShown,     // a character code page 437 has no byte for (SUB, 0x1A)
  Control,      // another control character: tab, escape ...
  TooMany,      // the entry past the MY_WORDS_MAX_COUNT that a list holds
};

// A text checked as a list: its entries, or the first entry that breaks a
// rule, with its line in the text (from 1) and why.
struct ListCheck {
  std::vector<std::string> entries;  // in order, trimmed, without empty lines or duplicates
  EntryFault fault = EntryFault::None;
  ULONG line = 0;                    // the bad entry's line
  std::string entry;                 // the bad entry, trimmed
};

// Splits the text at line feeds (a carriage return before one is dropped),
// drops the spaces at each line's ends, empty lines and repeated entries,
// and checks each entry in order.
ListCheck check_list(const std::string& text);

// The entries one a line, each line ending in a line feed.
std::string list_text(const std::vector<std::string>& entries);

// The list and its tick, as the teacher last kept them.
struct MyWords {
  std::vector<std::string> entries;  // checked by check_list
  bool practise = false;             // "Practise my words" is ticked
};
extern MyWords myWords;

// At Start: the list joins the run as one more category, after the enabled
// ones, when it is ticked and holds entries; otherwise the run draws as if
// the list did not exist. Later changes to the list count from the next Start.
void take_my_words_into_run();
// The entries the run draws from (none when the list is not in the run).
USHORT my_words_in_run();
const std::string& my_word_in_run(USHORT index);
