// The practice run: Start, the draw of the next word and the random numbers
// it takes, answer checks and counts, and the figures of Finish.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/practice_run.h"
#include "core/random.h"
#include "core/word_lists.h"
#include "core_test_support.h"

namespace {

// An arbitrary start, far enough from zero and from the largest LONG that the tests can move the
// clock both ways without wrapping.
constexpr LONG START = 1700000000;

// The flags are cleared first because new options already enable three and four letters, which
// would otherwise join the draw.
PracticeOptions only(std::initializer_list<CategoryId> ids) {
  PracticeOptions options;
  for (SHORT& flag : options.flags) flag = 0;
  for (CategoryId id : ids) options.set_flag(id, 1);
  return options;
}

// Puts a word on display without a draw, so no random number is taken. strncpy leaves no
// terminator when the word fills the space, hence the explicit one; a longer word is cut.
void set_word(const char* word) {
  std::strncpy(practiceRun.currentWord, word, CURRENT_WORD_SIZE - 1);
  practiceRun.currentWord[CURRENT_WORD_SIZE - 1] = '\0';
}

std::string word() { return practiceRun.currentWord; }

// The program's run, generator and clock as a fresh process has them.
class PracticeRunTest : public ::testing::Test {
 protected:
  // Run and generator are globals shared by the tests, so each test begins from the same state.
  // With state 1 the first numbers are 16838, 5758, 10113, 17515, 31051 and 5627, on which the
  // expected words below rest.
  void SetUp() override {
    practiceRun = PracticeRun{};
    randomState = 1;
  }
  void TearDown() override {
    practiceRun = PracticeRun{};
    randomState = 1;
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the whole test sees the
  // set time and the system clock returns afterwards.
  TestClock clock{START};
};

// ---- Start and reset ------------------------------------------------------

TEST_F(PracticeRunTest, StartZeroesCountersStampsTimeAndListsEnabledCategories) {
  practiceRun.correctCount = 4;
  practiceRun.incorrectCount = 2;
  practiceRun.lettersTotal = 19;
  set_word("shown");
  // Moved away from the fixture's time so that a stamp taken at Start can be told from an earlier
  // one.
  TestClock::now = START + 30;
  start_run(PracticeOptions{});
  EXPECT_EQ(practiceRun.correctCount, 0u);
  EXPECT_EQ(practiceRun.incorrectCount, 0u);
  EXPECT_EQ(practiceRun.lettersTotal, 0u);
  EXPECT_EQ(practiceRun.startTime, START + 30);
  EXPECT_EQ(practiceRun.enabledCount, 2);
  EXPECT_EQ(practiceRun.enabledCategories[0], CAT_LETTERS_3);
  EXPECT_EQ(practiceRun.enabledCategories[1], CAT_LETTERS_4);
  EXPECT_EQ(word(), "shown") << "the word stays until the next draw";
}

TEST_F(PracticeRunTest, ResetStampsTimeAndZeroesCountersOnly) {
  start_run(only({CAT_COLORS, CAT_DAYS}));
  set_word("blue");
  practiceRun.correctCount = 3;
  practiceRun.incorrectCount = 1;
  practiceRun.lettersTotal = 12;
  TestClock::now = START + 90;
  // Unlike start_run it takes no options, so the enabled list from the last Start must survive,
  // and the word on display with it.
  reset_run();
  EXPECT_EQ(practiceRun.startTime, START + 90);
  EXPECT_EQ(practiceRun.correctCount, 0u);
  EXPECT_EQ(practiceRun.incorrectCount, 0u);
  EXPECT_EQ(practiceRun.lettersTotal, 0u);
  EXPECT_EQ(word(), "blue");
  EXPECT_EQ(practiceRun.enabledCount, 2);
  EXPECT_EQ(practiceRun.enabledCategories[0], CAT_COLORS);
}

TEST_F(PracticeRunTest, StartWhileAWordIsShownRestartsCountersAndDrawsANewWord) {
  start_run(only({CAT_COLORS}));
  draw_word();
  record_answer(true);
  record_answer(false);
  const std::string before = word();
  // Set before start_run, so the expected word also shows that Start itself takes no random
  // number.
  randomState = 1;
  start_run(only({CAT_MONTHS}));
  EXPECT_EQ(practiceRun.correctCount, 0u);
  EXPECT_EQ(practiceRun.incorrectCount, 0u);
  EXPECT_EQ(practiceRun.lettersTotal, 0u);
  draw_word();
  EXPECT_EQ(word(), "March");  // 16838 mod 12 = 2
  EXPECT_NE(word(), before);
}

// ---- The draw --------------------------------------------------------------

TEST_F(PracticeRunTest, InitialOptionsTakeTwoNumbersADrawEvenForThreeLetters) {
  // Four words of three letters and three of four letters; the differing counts make the second
  // number's remainder depend on which category was chosen.
  TestWordStore store({{3, "catdogpigcow"}, {4, "bearwolfdeer"}});
  start_run(PracticeOptions{});
  // The first number picks among the two enabled categories and the second picks the word, so
  // "pig" is entry 2 of cat, dog, pig, cow.
  draw_word();  // 16838 even: 3 letters; 5758 mod 4 = 2
  EXPECT_EQ(word(), "pig");
  draw_word();  // 10113 odd: 4 letters; 17515 mod 3 = 1
  EXPECT_EQ(word(), "wolf");
  // The fifth number coming next proves that exactly four were used. Taking more or fewer per draw
  // would shift each later word in the sequence.
  EXPECT_EQ(random_value(), 31051) << "four numbers taken by two draws";
}

TEST_F(PracticeRunTest, OneEnabledCategoryUsesSlotZeroAndOneNumberADraw) {
  struct Case {
    CategoryId category;
    const char* expected;  // entry 16838 mod count
  };
  const Case cases[] = {
      {CAT_COLORS, "white"},         // 16838 mod 10 = 8
      {CAT_MONTHS, "March"},         // mod 12 = 2
      {CAT_DAYS, "Thursday"},        // mod 7 = 3
      {CAT_NUMBERS_TENS, "eighty"},  // mod 8 = 6
      {CAT_CAPITALS, "Edmonton"},    // mod 13 = 3
      {CAT_WATERS, "Lake Ontario"},  // mod 16 = 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    // Restarting the generator for each case keeps the expected entries independent of the order
    // of the cases.
    randomState = 1;
    start_run(only({c.category}));
    draw_word();
    EXPECT_EQ(word(), c.expected);
    // With a single category there is nothing to choose, so no number is spent on the slot and the
    // second of the sequence is next.
    EXPECT_EQ(random_value(), 5758) << "one number taken";
  }
}

TEST_F(PracticeRunTest, TheOneEntryListAlwaysYieldsItsEntryAndTakesANumber) {
  start_run(only({CAT_PERSONS}));
  for (int i = 0; i < 5; ++i) {
    const ULONG before = randomState;
    draw_word();
    EXPECT_EQ(word(), WORDS_PERSONS.entries[0]);
    // Even a choice among one entry takes a number, so the sequence advances at the same rate as
    // for longer lists.
    EXPECT_NE(randomState, before);
  }
  EXPECT_EQ(random_value(), 5627) << "the sixth number of the sequence";
}

TEST_F(PracticeRunTest, AWordLengthWithOneWordAlwaysYieldsTheFirstWord) {
  TestWordStore store({{5, "applemango"}});
  // The block really holds two words, "apple" and "mango". Cutting the count to 1 shows that the
  // draw goes by the count and not by the size of the block.
  wordStore.of_length(5).count = 1;
  start_run(only({CAT_LETTERS_5}));
  for (USHORT seed = 0; seed < 50; ++seed) {
    seed_random(seed);
    draw_word();
    EXPECT_EQ(word(), "apple");
  }
}

TEST_F(PracticeRunTest, AStoredWordIsCopiedByteForByteAndTerminated) {
  // Records have a fixed length and no separators or terminators. The space, the full stop and the
  // byte above 127 must come through unchanged.
  TestWordStore store({{3, "A b\x82t."}});  // two records: "A b" and "\x82t."
  // A long word is on display first, so a three-letter copy without its own terminator would show
  // the rest of the old word behind it.
  set_word("a much longer word on display");
  start_run(only({CAT_LETTERS_3}));
  randomState = 1;  // 16838 mod 2 = 0
  draw_word();
  EXPECT_EQ(word(), "A b");
  randomState = 2;  // 908 mod 2 = 0
  draw_word();
  EXPECT_EQ(word(), "A b");
  randomState = 1;
  // Two numbers are discarded so that the draw gets the third, 10113, whose remainder of 1 selects
  // the second record.
  random_value();
  random_value();
  draw_word();  // 10113 is odd
  EXPECT_EQ(word(), "\x82t.");
}

TEST_F(PracticeRunTest, EveryEntryOfEveryListComesUpAboutEquallyOften) {
  for (const Category& category : CATEGORY_TABLE) {
    // Categories by word length have no fixed list and take their words from the store, which is
    // empty in this test.
    if (!category.list) continue;
    SCOPED_TRACE(category.id);
    const WordList& list = *category.list;
    std::map<std::string, int> seen;
    start_run(only({category.id}));
    constexpr int PER_ENTRY = 1000;
    // The number of draws grows with the list, so 1000 hits per entry is the average for any
    // length, and more than 900 and fewer than 1100 are accepted. The generator starts from a
    // fixed state, so the result is the same on each run.
    for (int i = 0; i < list.count * PER_ENTRY; ++i) {
      draw_word();
      ++seen[word()];
    }
    // An equal number of distinct words shows both that no entry is left out and that no text
    // outside the list appears.
    ASSERT_EQ(seen.size(), list.count);
    for (USHORT i = 0; i < list.count; ++i) {
      EXPECT_GT(seen[list.entries[i]], PER_ENTRY * 9 / 10) << list.entries[i];
      EXPECT_LT(seen[list.entries[i]], PER_ENTRY * 11 / 10) << list.entries[i];
    }
  }
}

TEST_F(PracticeRunTest, EveryStoredWordCanBeDrawnTheFirstAndTheLastIncluded) {
  // Five two-letter words: ab, cd, ef, gh, ij. The first and the last are checked by name because
  // an index off by one would lose one of them.
  TestWordStore store({{2, "abcdefghij"}});
  start_run(only({CAT_LETTERS_2}));
  std::map<std::string, int> seen;
  for (int i = 0; i < 500; ++i) {
    draw_word();
    ++seen[word()];
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_GT(seen["ab"], 0);
  EXPECT_GT(seen["ij"], 0);
}

// A word file that failed to load leaves its length with no words; the draw
// then chooses among the enabled categories that hold words.
TEST_F(PracticeRunTest, EnabledCategoriesWithoutWordsAreLeftOutOfTheDraw) {
  struct Case {
    const char* name;
    std::map<int, std::string> store;
    std::initializer_list<CategoryId> enabled;
    std::vector<std::string> draws;  // from state 1: 16838, 5758, 10113, 17515, 31051, 5627
    // Shows how many numbers the draws used, which the words alone would not reveal.
    USHORT nextValue;                // the number that follows the draws
  };
  const Case cases[] = {
      // Only 4 letters hold words: one number a draw, for the word.
      {"one of two holds words", {{4, "bearwolfdeer"}}, {CAT_LETTERS_3, CAT_LETTERS_4},
       {"deer", "wolf", "bear"}, 17515},
      // 4 letters and colours hold words: slot among the two, then the word.
      {"two of three hold words", {{4, "bearwolfdeer"}}, {CAT_LETTERS_3, CAT_LETTERS_4, CAT_COLORS},
       {"wolf", "purple"}, 31051},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Destroyed at the end of each case, which empties the store again, so no words carry over to
    // the next one.
    TestWordStore store(c.store);
    randomState = 1;
    PracticeOptions options = only(c.enabled);
    start_run(options);
    for (const std::string& expected : c.draws) {
      draw_word();
      EXPECT_EQ(word(), expected);
    }
    EXPECT_EQ(random_value(), c.nextValue);
  }
}

TEST_F(PracticeRunTest, NoWordIsDrawnWhenNoEnabledCategoryHoldsWords) {
  struct Case {
    const char* name;
    std::initializer_list<CategoryId> first;   // an earlier Start
    std::initializer_list<CategoryId> second;  // the Start before the draw
  };
  const Case cases[] = {
      {"nothing enabled at the first Start", {}, {}},
      {"nothing enabled after a Start with colours", {CAT_COLORS}, {}},
      {"only word lengths whose files failed", {}, {CAT_LETTERS_3, CAT_LETTERS_9}},
      {"failed lengths after colours", {CAT_COLORS, CAT_DAYS}, {CAT_LETTERS_14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    practiceRun = PracticeRun{};
    start_run(only(c.first));
    // A rebuilt enabled list can keep old ids beyond its count, as the category tests show. The
    // earlier Start with colours makes sure the draw does not fall back on such a slot.
    start_run(only(c.second));
    // Set after both Starts so that an empty word afterwards can only come from the draw.
    set_word("stale");
    randomState = 1;
    draw_word();
    EXPECT_EQ(word(), "") << "no old word shown as if it were new";
    // Leaving without taking a number keeps the sequence in step for the next draw that does find
    // words.
    EXPECT_EQ(randomState, 1u) << "no number taken";
  }
}

// ---- Answers ---------------------------------------------------------------

TEST_F(PracticeRunTest, OnlyTheExactWordMatches) {
  struct Case {
    const char* shown;
    const char* typed;
    bool matches;
  };
  const Case cases[] = {
      {"January", "January", true},
      {"January", "january", false},   // case differs
      {"January", "JANUARY", false},
      {"January", "January ", false},  // trailing space
      {"January", " January", false},
      {"January", "Januar", false},
      {"January", "", false},
      {"Prince Edward Island", "Prince Edward Island", true},
      {"Prince Edward Island", "PrinceEdwardIsland", false},
      {"Prince Edward Island", "Prince  Edward Island", false},
      {"St. Lawrence River", "St. Lawrence River", true},
      {"St. Lawrence River", "St Lawrence River", false},
      {"St. John's", "St. John's", true},
      {"St. John's", "St. Johns", false},
      {"", "", true},
      {"", "a", false},
  };
  for (const Case& c : cases) {
    set_word(c.shown);
    EXPECT_EQ(answer_matches(c.typed), c.matches) << '"' << c.shown << "\" / \"" << c.typed << '"';
  }
}

TEST_F(PracticeRunTest, AnAcceptedAnswerCountsItsWordsCharacters) {
  struct Case {
    const char* shown;
    ULONG letters;
  };
  const Case cases[] = {
      {"red", 3},
      {"Prince Edward Island", 20},
      {"St. John's", 10},
      {"North Saskatchewan River", 24},
  };
  for (const Case& c : cases) {
    practiceRun = PracticeRun{};
    // Starting at 5 shows that the length is added to the total: "red" gives 8.
    practiceRun.lettersTotal = 5;
    set_word(c.shown);
    record_answer(true);
    EXPECT_EQ(practiceRun.correctCount, 1u) << c.shown;
    EXPECT_EQ(practiceRun.incorrectCount, 0u) << c.shown;
    // Spaces and punctuation count as letters here, so "St. John's" adds 10.
    EXPECT_EQ(practiceRun.lettersTotal, 5 + c.letters) << c.shown;
    // record_answer leaves the word alone. The order matters to the caller: drawing the next word
    // first would count that word's length instead.
    EXPECT_EQ(word(), c.shown) << "the next word is drawn by the caller";
  }
}

TEST_F(PracticeRunTest, ARejectedAnswerKeepsTheWordAndCountsOnlyTheMistake) {
  set_word("February");
  practiceRun.lettersTotal = 7;
  record_answer(false);
  record_answer(false);
  EXPECT_EQ(practiceRun.incorrectCount, 2u);
  EXPECT_EQ(practiceRun.correctCount, 0u);
  EXPECT_EQ(practiceRun.lettersTotal, 7u);
  EXPECT_EQ(word(), "February");
}

// ---- Finish ----------------------------------------------------------------

TEST_F(PracticeRunTest, FinishGivesTheFiguresAndClearsTheRun) {
  struct Case {
    const char* name;
    ULONG correct, incorrect, letters;
    LONG seconds;
    ULONG wordsPerMinute;
  };
  const Case cases[] = {
      {"worked example", 3, 1, 17, 60, 3},
      {"four letters are no word", 2, 0, 4, 1, 0},
      {"four letters over an hour", 2, 0, 4, 3600, 0},
      {"fast", 10, 0, 50, 30, 20},
      {"within the same second counts as one", 2, 0, 10, 0, 120},
      {"product wraps modulo 2^32", 1, 0, 4294967295u, 1, 858993459u * 60u},
      {"half a minute", 0, 5, 0, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestClock::now = START;
    // Stamps the start time, so it has to run before the counters are filled in and before the
    // clock moves on.
    reset_run();
    practiceRun.correctCount = c.correct;
    practiceRun.incorrectCount = c.incorrect;
    practiceRun.lettersTotal = c.letters;
    set_word("shown");
    TestClock::now = START + c.seconds;
    const std::optional<RunStatistics> statistics = finish_run();
    ASSERT_TRUE(statistics.has_value());
    EXPECT_EQ(statistics->correct, c.correct);
    EXPECT_EQ(statistics->incorrect, c.incorrect);
    EXPECT_EQ(statistics->wordsPerMinute, c.wordsPerMinute);
    EXPECT_EQ(word(), "");
    EXPECT_EQ(practiceRun.correctCount, 0u);
    EXPECT_EQ(practiceRun.incorrectCount, 0u);
    EXPECT_EQ(practiceRun.lettersTotal, 0u);
    // The old start time stays, so a new run needs start_run or reset_run to measure from the
    // right moment.
    EXPECT_EQ(practiceRun.startTime, START) << "Finish does not restamp";
  }
}

TEST_F(PracticeRunTest, FinishRightAfterFinishShowsZeros) {
  start_run(only({CAT_COLORS}));
  set_word("green");
  record_answer(true);
  TestClock::now = START + 60;
  ASSERT_TRUE(finish_run().has_value());
  TestClock::now = START + 120;
  // The first Finish cleared the letters but not the start time, so this one divides 0 by 120
  // seconds and still returns figures, all zero.
  const std::optional<RunStatistics> again = finish_run();
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->correct, 0u);
  EXPECT_EQ(again->incorrect, 0u);
  EXPECT_EQ(again->wordsPerMinute, 0u);
}

TEST_F(PracticeRunTest, AClockSetBackGivesNoFiguresAndKeepsTheCounters) {
  start_run(only({CAT_COLORS}));
  set_word("purple");
  record_answer(true);
  record_answer(false);
  TestClock::now = START - 1;
  // An end before the start gives an empty result. The word is cleared all the same, but counters
  // and start time stay, so the run's counts are not lost.
  EXPECT_FALSE(finish_run().has_value());
  EXPECT_EQ(word(), "");
  EXPECT_EQ(practiceRun.correctCount, 1u);
  EXPECT_EQ(practiceRun.incorrectCount, 1u);
  EXPECT_EQ(practiceRun.lettersTotal, 6u);
  EXPECT_EQ(practiceRun.startTime, START);
}

TEST_F(PracticeRunTest, ElapsedTimeRunsUpToTheLargestClockValue) {
  // Thirty seconds ending exactly at the largest LONG: 50 / 5 * 60 / 30 = 20. The limit itself is
  // still valid.
  TestClock::now = 2147483647 - 30;
  reset_run();
  practiceRun.lettersTotal = 50;
  TestClock::now = 2147483647;
  const std::optional<RunStatistics> statistics = finish_run();
  ASSERT_TRUE(statistics.has_value());
  EXPECT_EQ(statistics->wordsPerMinute, 20u);
}

// A clock that passed 2^31 - 1 reads negative: the end looks earlier than
// the start, as a clock set back does.
TEST_F(PracticeRunTest, AClockWrappedToNegativeGivesNoFiguresAndKeepsTheCounters) {
  constexpr LONG LAST = 2147483647;          // 2^31 - 1
  constexpr LONG WRAPPED = -2147483647 - 1;  // 2^31 as the clock reads it
  struct Case {
    const char* name;
    LONG start, end;
  };
  const Case cases[] = {
      {"one second, the last before the wrap to the first after it", LAST, WRAPPED},
      {"thirty seconds across the wrap", LAST - 10, WRAPPED + 19},
      {"an end at minus one", LAST - 47, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestClock::now = c.start;
    reset_run();
    practiceRun.correctCount = 3;
    practiceRun.incorrectCount = 2;
    practiceRun.lettersTotal = 17;
    set_word("shown");
    TestClock::now = c.end;
    EXPECT_FALSE(finish_run().has_value());
    EXPECT_EQ(word(), "");
    EXPECT_EQ(practiceRun.correctCount, 3u);
    EXPECT_EQ(practiceRun.incorrectCount, 2u);
    EXPECT_EQ(practiceRun.lettersTotal, 17u);
    EXPECT_EQ(practiceRun.startTime, c.start);
  }
}

TEST_F(PracticeRunTest, StatisticsTextHasThreeLines) {
  struct Case {
    RunStatistics statistics;
    const char* text;
  };
  const Case cases[] = {
      {{3, 1, 3}, "Words correct: 3\nWords incorrect: 1\nWords per minute: 3"},
      {{0, 0, 0}, "Words correct: 0\nWords incorrect: 0\nWords per minute: 0"},
      {{4294967295u, 4294967295u, 4294967295u},
       "Words correct: 4294967295\nWords incorrect: 4294967295\nWords per minute: 4294967295"},
  };
  for (const Case& c : cases) {
    char text[STATS_TEXT_SIZE];
    // Filling the buffer with a visible character exposes a missing terminator, which zeroed
    // memory would hide.
    std::memset(text, 'x', sizeof text);
    format_statistics(c.statistics, text);
    // The case with three ten-digit numbers is the longest text these fields can produce, so it
    // also checks that STATS_TEXT_SIZE leaves room for it and its terminator.
    EXPECT_STREQ(text, c.text);
  }
  EXPECT_STREQ(STATS_FORMAT, "Words correct: %lu\nWords incorrect: %lu\nWords per minute: %lu");
}

}  // namespace
