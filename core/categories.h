// The 23 word categories: their ids (also the ids of the check boxes that
// enable them) and the constant table, in the order Start lists them, that
// says where each category's words come from.
#pragma once
#include "platform/os2_types.h"

using CategoryId = USHORT;

// Words of one length, taken from the word store. 3128 is no category.
constexpr CategoryId CAT_LETTERS_2 = 3117;
constexpr CategoryId CAT_LETTERS_3 = 3118;
constexpr CategoryId CAT_LETTERS_4 = 3119;
constexpr CategoryId CAT_LETTERS_5 = 3120;
constexpr CategoryId CAT_LETTERS_6 = 3121;
constexpr CategoryId CAT_LETTERS_7 = 3122;
constexpr CategoryId CAT_LETTERS_8 = 3123;
constexpr CategoryId CAT_LETTERS_9 = 3124;
constexpr CategoryId CAT_LETTERS_10 = 3125;
constexpr CategoryId CAT_LETTERS_11 = 3126;
constexpr CategoryId CAT_LETTERS_12 = 3127;
constexpr CategoryId CAT_LETTERS_13 = 3129;
constexpr CategoryId CAT_LETTERS_14 = 3130;

// Built-in word lists.
constexpr CategoryId CAT_MONTHS = 103;
constexpr CategoryId CAT_WATERS = 201;
constexpr CategoryId CAT_PERSONS = 202;  // no check box: only a profile can enable it
constexpr CategoryId CAT_CAPITALS = 203;
constexpr CategoryId CAT_PROVINCES = 204;
constexpr CategoryId CAT_DAYS = 301;
constexpr CategoryId CAT_NUMBERS_0_9 = 401;
constexpr CategoryId CAT_NUMBERS_10_19 = 402;
constexpr CategoryId CAT_NUMBERS_TENS = 403;
constexpr CategoryId CAT_COLORS = 501;

constexpr USHORT CATEGORY_COUNT = 23;

struct WordList;

struct Category {
  CategoryId id;
  USHORT wordLength;     // 2 to 14 for a word-length category; 0 for a built-in list
  const WordList* list;  // the built-in list; nullptr for a word-length category
};

// The categories in position order: word lengths 2 to 14, then provinces,
// colours, months, days, numbers 0-9, 10-19, tens, capitals, waters, persons.
extern const Category CATEGORY_TABLE[CATEGORY_COUNT];

// The table row of a category, or nullptr for an id that is no category.
const Category* find_category(CategoryId id);

// The category's place in CATEGORY_TABLE (0 to 22), or -1 for no category.
int category_position(CategoryId id);
