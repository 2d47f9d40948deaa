// The ten built-in word lists and their look-up by category id.
#pragma once
#include "core/categories.h"

struct WordList {
  const char* const* entries;  // NUL-terminated texts of 3 to 24 characters
  USHORT count;                // entries that can be drawn
};

extern const WordList WORDS_PROVINCES;
extern const WordList WORDS_COLORS;
extern const WordList WORDS_MONTHS;
extern const WordList WORDS_DAYS;
extern const WordList WORDS_NUMBERS_0_9;
extern const WordList WORDS_NUMBERS_10_19;
extern const WordList WORDS_NUMBERS_TENS;
extern const WordList WORDS_CAPITALS;
extern const WordList WORDS_WATERS;
extern const WordList WORDS_PERSONS;

// The list of a built-in category; nullptr for a word-length category and
// for an id that is no category.
const WordList* find_word_list(CategoryId id);
