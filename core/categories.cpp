// The category table and the look-ups by id.
#include "core/categories.h"

#include "core/word_lists.h"

// Resolves a category id by scanning one constant table from the top; find_category goes through
// category_position, so both accept the same ids. Each row has one word source: a non-zero length
// with a null list, or length 0 with a list. A row's index is its position, so moving a row
// changes what category_position returns.
const Category CATEGORY_TABLE[CATEGORY_COUNT] = {
    // id                 length  built-in list
    {CAT_LETTERS_2,       2,      nullptr},
    {CAT_LETTERS_3,       3,      nullptr},
    {CAT_LETTERS_4,       4,      nullptr},
    {CAT_LETTERS_5,       5,      nullptr},
    {CAT_LETTERS_6,       6,      nullptr},
    {CAT_LETTERS_7,       7,      nullptr},
    {CAT_LETTERS_8,       8,      nullptr},
    {CAT_LETTERS_9,       9,      nullptr},
    {CAT_LETTERS_10,      10,     nullptr},
    {CAT_LETTERS_11,      11,     nullptr},
    {CAT_LETTERS_12,      12,     nullptr},
    {CAT_LETTERS_13,      13,     nullptr},
    {CAT_LETTERS_14,      14,     nullptr},
    {CAT_PROVINCES,       0,      &WORDS_PROVINCES},
    {CAT_COLORS,          0,      &WORDS_COLORS},
    {CAT_MONTHS,          0,      &WORDS_MONTHS},
    {CAT_DAYS,            0,      &WORDS_DAYS},
    {CAT_NUMBERS_0_9,     0,      &WORDS_NUMBERS_0_9},
    {CAT_NUMBERS_10_19,   0,      &WORDS_NUMBERS_10_19},
    {CAT_NUMBERS_TENS,    0,      &WORDS_NUMBERS_TENS},
    {CAT_CAPITALS,        0,      &WORDS_CAPITALS},
    {CAT_WATERS,          0,      &WORDS_WATERS},
    {CAT_PERSONS,         0,      &WORDS_PERSONS},
};

int category_position(CategoryId id) {
  for (int position = 0; position < CATEGORY_COUNT; ++position) {
    // The first match wins, so a repeated id would hide the later row; CAT_PROVINCES, after
    // thirteen length rows, gives 13.
    if (CATEGORY_TABLE[position].id == id) return position;
  }
  return -1;
}

const Category* find_category(CategoryId id) {
  int position = category_position(id);
  // Position 0 is a real row, CAT_LETTERS_2, so only a negative value means not found. The pointer
  // refers to static storage and must not be freed.
  return position < 0 ? nullptr : &CATEGORY_TABLE[position];
}
