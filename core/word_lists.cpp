// The built-in word lists. Every entry is shown and compared exactly as it
// stands here: capitals, spaces and punctuation are part of the word.
#include "core/word_lists.h"

#include <iterator>

namespace {

// A draw picks an entry by its index, here 0 to 11, so changing the order changes which word a
// given random number yields.
constexpr const char* PROVINCES[] = {
    "British Columbia", "Alberta", "Saskatchewan", "Manitoba", "Ontario", "Quebec",
    "Newfoundland", "Nova Scotia", "New Brunswick", "Prince Edward Island", "Yukon",
    "Northwest Territories",
};

constexpr const char* COLORS[] = {
    "red", "orange", "yellow", "green", "blue", "purple", "gray", "brown", "white", "black",
};

constexpr const char* MONTHS[] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

constexpr const char* DAYS[] = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
};

// Each word stands at the index equal to its number, though the draw does not depend on that.
constexpr const char* NUMBERS_0_9[] = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
};

constexpr const char* NUMBERS_10_19[] = {
    "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
};

// A spelling program teaches "forty", never the common misspelling.
constexpr const char* NUMBERS_TENS[] = {
    "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety",
};

// "St. John's" uses the ASCII apostrophe.
constexpr const char* CAPITALS[] = {
    "Whitehorse", "Yellowknife", "Victoria",    "Edmonton", "Regina",
    "Winnipeg",   "Toronto",     "Ottawa",      "Quebec City", "Fredericton",
    "Halifax",    "Charlottetown", "St. John's",
};

// "North Saskatchewan River" is the longest built-in entry: 24 characters, 25 bytes with the NUL.
// copy_word copies entries with strcpy and no length check, so every entry must fit the 52 bytes
// of currentWord.
constexpr const char* WATERS[] = {
    "North Saskatchewan River", "Lake Winnipeg", "Lake Superior",   "Lake Michigan",
    "Lake Huron",               "Lake Erie",     "Lake Ontario",    "St. Lawrence River",
    "Hudson Bay",               "James Bay",     "Baffin Bay",      "Great Bear Lake",
    "Great Slave Lake",         "Lake Athabasca", "Mackenzie River", "Beaufort Sea",
};

// A made-up given name and surname: 13 characters with the space.
constexpr const char* PERSONS[] = {
    "Tessa Quorvik",
};

}  // namespace

// The array decays to a pointer and loses its length, so the count is stored beside it. std::size
// takes it from the array, so an added entry can be drawn without further change. The braces
// reject at compile time a count that does not fit in USHORT.
const WordList WORDS_PROVINCES = {PROVINCES, std::size(PROVINCES)};
const WordList WORDS_COLORS = {COLORS, std::size(COLORS)};
const WordList WORDS_MONTHS = {MONTHS, std::size(MONTHS)};
const WordList WORDS_DAYS = {DAYS, std::size(DAYS)};
const WordList WORDS_NUMBERS_0_9 = {NUMBERS_0_9, std::size(NUMBERS_0_9)};
const WordList WORDS_NUMBERS_10_19 = {NUMBERS_10_19, std::size(NUMBERS_10_19)};
const WordList WORDS_NUMBERS_TENS = {NUMBERS_TENS, std::size(NUMBERS_TENS)};
const WordList WORDS_CAPITALS = {CAPITALS, std::size(CAPITALS)};
const WordList WORDS_WATERS = {WATERS, std::size(WATERS)};
// With a count of 1 the draw asks for the range 0 to 0: any random value modulo 1 is 0, so the
// same entry comes up each time, yet one random number is still taken.
const WordList WORDS_PERSONS = {PERSONS, std::size(PERSONS)};

const WordList* find_word_list(CategoryId id) {
  const Category* category = find_category(id);
  // Both null results look alike here; a caller that must tell an unknown id from a word-length
  // category has to ask find_category itself.
  return category ? category->list : nullptr;
}
