// The 23 word categories: their ids (CAT_*, in resources/ids.h, since they
// are also the ids of the check boxes that enable them) and the constant
// table, in the order Start lists them, that says where each category's
// words come from.
#pragma once
#include "platform/api/os2_types.h"
#include "resources/ids.h"  // the category ids CAT_*, which are also check-box ids

using CategoryId = USHORT;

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
