// The built-in word lists: every entry in its stored order, and the look-up.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "core/word_lists.h"

namespace {

struct ListCase {
  CategoryId id;
  std::vector<std::string> entries;
};

// Nine of the ten built-in lists; CAT_PERSONS is checked by its shape in a test of its own.
// Entries are compared index by index, so a reordered or inserted entry in the program's list has
// to be matched here.
const ListCase LISTS[] = {
    {CAT_PROVINCES,
     {"British Columbia", "Alberta", "Saskatchewan", "Manitoba", "Ontario", "Quebec",
      "Newfoundland", "Nova Scotia", "New Brunswick", "Prince Edward Island", "Yukon",
      "Northwest Territories"}},
    {CAT_COLORS,
     {"red", "orange", "yellow", "green", "blue", "purple", "gray", "brown", "white", "black"}},
    {CAT_MONTHS,
     {"January", "February", "March", "April", "May", "June", "July", "August", "September",
      "October", "November", "December"}},
    {CAT_DAYS, {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}},
    {CAT_NUMBERS_0_9,
     {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}},
    {CAT_NUMBERS_10_19,
     {"ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
      "eighteen", "nineteen"}},
    {CAT_NUMBERS_TENS,
     {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"}},
    {CAT_CAPITALS,
     {"Whitehorse", "Yellowknife", "Victoria", "Edmonton", "Regina", "Winnipeg", "Toronto",
      "Ottawa", "Quebec City", "Fredericton", "Halifax", "Charlottetown", "St. John's"}},
    {CAT_WATERS,
     {"North Saskatchewan River", "Lake Winnipeg", "Lake Superior", "Lake Michigan",
      "Lake Huron", "Lake Erie", "Lake Ontario", "St. Lawrence River", "Hudson Bay",
      "James Bay", "Baffin Bay", "Great Bear Lake", "Great Slave Lake", "Lake Athabasca",
      "Mackenzie River", "Beaufort Sea"}},
};

TEST(WordLists, EachListHoldsExactlyItsEntriesInOrder) {
  for (const ListCase& expected : LISTS) {
    SCOPED_TRACE(expected.id);
    const WordList* list = find_word_list(expected.id);
    ASSERT_NE(list, nullptr);
    // Asserted before the loop, which indexes both sides up to list->count. The entries are
    // compared as text, since one side is a std::string.
    ASSERT_EQ(list->count, expected.entries.size());
    for (USHORT i = 0; i < list->count; ++i) EXPECT_EQ(list->entries[i], expected.entries[i]);
  }
}

TEST(WordLists, TheTensTeachForty) {
  const WordList* tens = find_word_list(CAT_NUMBERS_TENS);
  ASSERT_NE(tens, nullptr);
  EXPECT_EQ(tens->count, 8);
  // Index 2 comes after twenty and thirty. Comparing the text guards against the common
  // misspelling with a u.
  EXPECT_STREQ(tens->entries[2], "forty");
}

TEST(WordLists, ThePersonsListHoldsOneNameOfThirteenCharacters) {
  const WordList* persons = find_word_list(CAT_PERSONS);
  ASSERT_NE(persons, nullptr);
  ASSERT_EQ(persons->count, 1);
  const std::string name = persons->entries[0];
  EXPECT_EQ(name.size(), 13u);
  // Thirteen characters with a single space that is at neither end make two words of twelve
  // characters together. Searching again from space + 1 would find a second space.
  const auto space = name.find(' ');
  ASSERT_NE(space, std::string::npos);
  EXPECT_EQ(name.find(' ', space + 1), std::string::npos) << "one space only";
  EXPECT_GT(space, 0u);
  EXPECT_LT(space, name.size() - 1);
  // The cast matters where char is signed: isupper is undefined for negative values other than
  // EOF.
  EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
  EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[space + 1])));
}

TEST(WordLists, EveryEntryIsPrintableAndFitsTheWordBuffer) {
  for (const Category& category : CATEGORY_TABLE) {
    if (!category.list) continue;
    for (USHORT i = 0; i < category.list->count; ++i) {
      const char* entry = category.list->entries[i];
      SCOPED_TRACE(entry);
      // The bounds are met by entries in the lists above: "red" has 3 characters, and "North
      // Saskatchewan River" has 5 + 1 + 12 + 1 + 5 = 24.
      EXPECT_GE(std::strlen(entry), 3u);
      EXPECT_LE(std::strlen(entry), 24u);
      for (const char* c = entry; *c; ++c) {
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(*c)) || *c == ' ' || *c == '.' ||
                    *c == '\'');
      }
    }
  }
}

TEST(WordLists, TenCategoriesHaveABuiltInList) {
  int builtIn = 0;
  // Asks find_word_list by id instead of reading category.list, so a list that the look-up fails
  // to find lowers the count.
  for (const Category& category : CATEGORY_TABLE) builtIn += find_word_list(category.id) ? 1 : 0;
  EXPECT_EQ(builtIn, 10);
}

TEST(WordLists, WordLengthsAndUnknownIdsHaveNoList) {
  for (CategoryId id : {3117, 3118, 3127, 3129, 3130, 3128, 0, 205, 404}) {
    // Null is the ordinary answer for an id without a list, so a caller has to test the result
    // before using it.
    EXPECT_EQ(find_word_list(CategoryId(id)), nullptr) << id;
  }
}

}  // namespace
