// The category table, flag access by category id and the enabled list.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/practice_options.h"
#include "core/word_lists.h"

namespace {

// One expected category, written out by hand so the program's table is checked against independent
// values. A row has either a word length with a null list, meaning its words come from the word
// store, or length 0 with a fixed list.
struct TableRow {
  CategoryId id;
  USHORT wordLength;
  const WordList* list;
};

// Row order matters: the table test compares position by position, and the enabled-list tests
// expect ids in this same order. The ids are neither sorted nor without gaps: 12 letters is 3127
// and 13 letters is 3129, so an id cannot be computed from the word length by one fixed offset.
const TableRow EXPECTED_TABLE[CATEGORY_COUNT] = {
    {3117, 2, nullptr},  {3118, 3, nullptr},  {3119, 4, nullptr},  {3120, 5, nullptr},
    {3121, 6, nullptr},  {3122, 7, nullptr},  {3123, 8, nullptr},  {3124, 9, nullptr},
    {3125, 10, nullptr}, {3126, 11, nullptr}, {3127, 12, nullptr}, {3129, 13, nullptr},
    {3130, 14, nullptr}, {204, 0, &WORDS_PROVINCES}, {501, 0, &WORDS_COLORS},
    {103, 0, &WORDS_MONTHS}, {301, 0, &WORDS_DAYS}, {401, 0, &WORDS_NUMBERS_0_9},
    {402, 0, &WORDS_NUMBERS_10_19}, {403, 0, &WORDS_NUMBERS_TENS}, {203, 0, &WORDS_CAPITALS},
    {201, 0, &WORDS_WATERS}, {202, 0, &WORDS_PERSONS},
};

// Copies only the first count slots, so a comparison ignores whatever lies beyond them. The count
// must not exceed CATEGORY_COUNT.
std::vector<CategoryId> listed(const CategoryId (&list)[CATEGORY_COUNT], USHORT count) {
  return std::vector<CategoryId>(list, list + count);
}

// Overwrites the initial flags too, since a new PracticeOptions already has three and four letters
// enabled.
PracticeOptions all_flags(SHORT value) {
  PracticeOptions options;
  for (SHORT& flag : options.flags) flag = value;
  return options;
}

TEST(CategoryTable, HoldsTheCategoriesInPositionOrderWithTheirSources) {
  for (int position = 0; position < CATEGORY_COUNT; ++position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(CATEGORY_TABLE[position].id, EXPECTED_TABLE[position].id);
    EXPECT_EQ(CATEGORY_TABLE[position].wordLength, EXPECTED_TABLE[position].wordLength);
    EXPECT_EQ(CATEGORY_TABLE[position].list, EXPECTED_TABLE[position].list);
  }
}

TEST(CategoryTable, NamedConstantsAreTheFixedIds) {
  const std::pair<CategoryId, CategoryId> cases[] = {
      {CAT_LETTERS_2, 3117},    {CAT_LETTERS_11, 3126},    {CAT_LETTERS_12, 3127},
      {CAT_LETTERS_13, 3129},   {CAT_LETTERS_14, 3130},    {CAT_PROVINCES, 204},
      {CAT_COLORS, 501},        {CAT_MONTHS, 103},         {CAT_DAYS, 301},
      {CAT_NUMBERS_0_9, 401},   {CAT_NUMBERS_10_19, 402},  {CAT_NUMBERS_TENS, 403},
      {CAT_CAPITALS, 203},      {CAT_WATERS, 201},         {CAT_PERSONS, 202},
  };
  for (auto [constant, id] : cases) EXPECT_EQ(constant, id);
}

TEST(CategoryTable, FindsEveryCategoryByItsId) {
  for (const TableRow& row : EXPECTED_TABLE) {
    const Category* category = find_category(row.id);
    // Stops the test on a null result, because the next line dereferences the pointer.
    ASSERT_NE(category, nullptr) << row.id;
    EXPECT_EQ(category->id, row.id);
  }
}

TEST(CategoryTable, IdsThatAreNoCategoryAreNotFound) {
  // These are mostly near misses: 3116 and 3131 lie just outside the letter ids, 3128 is the gap
  // within them, and 205 follows the last id of its group.
  for (CategoryId id : {0, 3116, 3128, 3131, 200, 205, 500, 3113, 65535}) {
    EXPECT_EQ(find_category(CategoryId(id)), nullptr) << id;
    EXPECT_EQ(category_position(CategoryId(id)), -1) << id;
  }
}

TEST(PracticeOptions, InitiallyOnlyThreeAndFourLetterWordsAreEnabled) {
  const PracticeOptions fresh;
  // Checks the program's own options as well as a new object, so a test that changed the global
  // and left it changed would make this one fail. as_const gives both pointers the same type,
  // which the braced list needs.
  for (const PracticeOptions* options : {&std::as_const(practiceOptions), &fresh}) {
    for (const TableRow& row : EXPECTED_TABLE) {
      const SHORT expected = row.id == CAT_LETTERS_3 || row.id == CAT_LETTERS_4 ? 1 : 0;
      EXPECT_EQ(options->get_flag(row.id), expected) << row.id;
    }
  }
}

TEST(PracticeOptions, EachFlagIsReadAndWrittenByItsOwnId) {
  for (const TableRow& row : EXPECTED_TABLE) {
    PracticeOptions options = all_flags(0);
    // The value 7 rather than 1 shows that a flag keeps the number it was given and is not reduced
    // to 0 or 1.
    ASSERT_TRUE(options.set_flag(row.id, 7));
    // Reading back all the categories after one write catches two ids that share a flag, or a
    // write that lands on a neighbour.
    for (const TableRow& other : EXPECTED_TABLE) {
      const SHORT expected = other.id == row.id ? 7 : 0;
      EXPECT_EQ(options.get_flag(other.id), expected) << row.id << " " << other.id;
    }
    *options.flag(row.id) = -3;
    // The write through the pointer must be visible to get_flag, so flag() has to give access to
    // the stored value and not to a copy.
    EXPECT_EQ(options.get_flag(row.id), -3);
  }
}

TEST(PracticeOptions, AnIdThatIsNoCategoryHasNoFlag) {
  for (CategoryId id : {0, 3128, 3131, 205}) {
    // Starting from 5 makes the 0 returned for an unknown id distinct from any stored flag, and
    // would expose a refused write that still changed something.
    PracticeOptions options = all_flags(5);
    EXPECT_EQ(options.flag(CategoryId(id)), nullptr);
    EXPECT_EQ(std::as_const(options).flag(CategoryId(id)), nullptr);
    EXPECT_FALSE(options.set_flag(CategoryId(id), 9));
    EXPECT_EQ(options.get_flag(CategoryId(id)), 0);
    for (SHORT flag : options.flags) EXPECT_EQ(flag, 5);
  }
}

TEST(EnabledList, InitialOptionsListThreeAndFourLetterWords) {
  CategoryId list[CATEGORY_COUNT] = {};
  // The count starts at a wrong value to show that the build sets it and does not add to it.
  USHORT count = 99;
  build_enabled_list(PracticeOptions{}, list, count);
  EXPECT_EQ(listed(list, count), (std::vector<CategoryId>{3118, 3119}));
}

TEST(EnabledList, AnyNonZeroValueEnablesEveryCategoryInTableOrder) {
  // Negative values and both ends of the SHORT range count as enabled, so the test for a flag is
  // "not zero" and not "greater than zero" or "equal to 1".
  for (SHORT value : {1, -1, 2, 32767, -32768}) {
    CategoryId list[CATEGORY_COUNT] = {};
    USHORT count = 0;
    build_enabled_list(all_flags(value), list, count);
    ASSERT_EQ(count, CATEGORY_COUNT) << value;
    for (int slot = 0; slot < CATEGORY_COUNT; ++slot) {
      EXPECT_EQ(list[slot], EXPECTED_TABLE[slot].id);
    }
    EXPECT_EQ(list[0], 3117);
    EXPECT_EQ(list[22], 202);
  }
}

TEST(EnabledList, FollowsTableOrderWhateverOrderTheFlagsWereSet) {
  PracticeOptions options = all_flags(0);
  options.set_flag(CAT_PERSONS, 1);
  options.set_flag(CAT_COLORS, 2);
  options.set_flag(CAT_LETTERS_14, -1);
  options.set_flag(CAT_PROVINCES, 1);
  CategoryId list[CATEGORY_COUNT] = {};
  USHORT count = 0;
  build_enabled_list(options, list, count);
  // The flags were set as 202, 501, 3130, 204, yet the list comes out in table order.
  EXPECT_EQ(listed(list, count), (std::vector<CategoryId>{3130, 204, 501, 202}));
}

TEST(EnabledList, SlotsAtAndBeyondTheCountKeepEarlierValues) {
  CategoryId list[CATEGORY_COUNT] = {};
  USHORT count = 0;
  build_enabled_list(all_flags(0), list, count);
  EXPECT_EQ(count, 0);
  for (CategoryId slot : list) EXPECT_EQ(slot, 0);

  // Fills all 23 slots, so the shorter build that follows has old values to leave behind.
  build_enabled_list(all_flags(1), list, count);
  PracticeOptions two = all_flags(0);
  two.set_flag(CAT_DAYS, 1);
  two.set_flag(CAT_WATERS, 1);
  build_enabled_list(two, list, count);
  EXPECT_EQ(listed(list, count), (std::vector<CategoryId>{301, 201}));
  // Only slots 0 and 1 were rewritten; slot 2 still holds 3119 from the full build. Readers must
  // therefore stop at the count, as an old id looks just like a current one.
  for (int slot = 2; slot < CATEGORY_COUNT; ++slot) EXPECT_EQ(list[slot], EXPECTED_TABLE[slot].id);

  build_enabled_list(all_flags(0), list, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(list[0], 301);
  EXPECT_EQ(list[1], 201);
}

TEST(EnabledList, BuildingTwiceGivesTheSameList) {
  PracticeOptions options = all_flags(0);
  options.set_flag(CAT_LETTERS_5, 1);
  options.set_flag(CAT_MONTHS, 1);
  CategoryId list[CATEGORY_COUNT] = {};
  USHORT count = 0;
  build_enabled_list(options, list, count);
  const std::vector<CategoryId> first = listed(list, count);
  build_enabled_list(options, list, count);
  EXPECT_EQ(listed(list, count), first);
  EXPECT_EQ(first, (std::vector<CategoryId>{3120, 103}));
}

}  // namespace
