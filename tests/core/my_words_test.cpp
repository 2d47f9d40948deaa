// The teacher's own list: the rules an entry keeps, the list's part in the
// draw, the record of words missed, and the list kept in the user's data
// folder and in list files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/missed_words.h"
#include "core/my_words.h"
#include "core/my_words_files.h"
#include "core/practice_run.h"
#include "core/random.h"
#include "core_test_support.h"
#include "tests/support/fifo_reader_watch.h"

namespace {

using Entries = std::vector<std::string>;

// ---- The rules -----------------------------------------------------------------

TEST(MyWordsRules, TrimmedWithoutEmptyLinesOrRepeats) {
  struct Case {
    const char* name;
    std::string text;
    Entries entries;
  };
  const Case cases[] = {
      {"nothing", "", {}},
      {"only blank lines", "\n  \n\n", {}},
      {"spaces at the ends", "  apple \n banana", {"apple", "banana"}},
      {"inner spaces stay", "Hudson  Bay", {"Hudson  Bay"}},
      {"repeats after trimming", "apple\n apple\nApple", {"apple", "Apple"}},
      {"CR LF line ends", "one\r\ntwo\r\n", {"one", "two"}},
      {"32 characters", std::string(32, 'a'), {std::string(32, 'a')}},
      {"code page letters", "caf\x82\n\x87" "a", {"caf\x82", "\x87" "a"}},
  };
  for (const Case& c : cases) {
    ListCheck check = check_list(c.text);
    EXPECT_EQ(check.fault, EntryFault::None) << c.name;
    EXPECT_EQ(check.entries, c.entries) << c.name;
  }
}

TEST(MyWordsRules, TheFirstBadEntryIsNamedWithItsLine) {
  std::string thousand;
  for (int i = 0; i < 1000; ++i) thousand += "w" + std::to_string(i) + "\n";
  struct Case {
    const char* name;
    std::string text;
    EntryFault fault;
    ULONG line;
    std::string entry;
  };
  const Case cases[] = {
      {"33 characters", "ok\n\n " + std::string(33, 'b') + " ", EntryFault::TooLong, 3, std::string(33, 'b')},
      {"no byte for it", "smile \x1A", EntryFault::NotShown, 1, "smile \x1A"},
      {"a tab", "a\tb\n" + std::string(40, 'c'), EntryFault::Control, 1, "a\tb"},
      {"a delete", "x\x7Fy", EntryFault::Control, 1, "x\x7Fy"},
      {"the 1,001st entry", thousand + "w0\nlast", EntryFault::TooMany, 1002, "last"},
  };
  for (const Case& c : cases) {
    ListCheck check = check_list(c.text);
    EXPECT_EQ(check.fault, c.fault) << c.name;
    EXPECT_EQ(check.line, c.line) << c.name;
    EXPECT_EQ(check.entry, c.entry) << c.name;
    EXPECT_TRUE(check.entries.empty()) << c.name;
  }
  EXPECT_EQ(check_list(thousand).entries.size(), 1000u) << "1,000 entries are fine";
}

// ---- The draw --------------------------------------------------------------------

class MyWordsDraw : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    practiceRun = PracticeRun{};
    randomState = 1;
    myWords = MyWords{};
    take_my_words_into_run();
    clear_missed_words();
  }
  // The words of six draws from the options, from a fresh generator.
  static Entries draws(const PracticeOptions& options) {
    randomState = 1;
    start_run(options);
    Entries words;
    for (int i = 0; i < 6; ++i) {
      draw_word();
      words.push_back(practiceRun.currentWord);
    }
    return words;
  }
  TestClock clock{1700000000};
  TestWordStore store{{{3, "catdogpig"}, {4, "birdfish"}}};
};

TEST_F(MyWordsDraw, UntickedOrEmptyTheDrawIsTheUsualOne) {
  const Entries usual = draws(PracticeOptions{});
  const ULONG usualState = randomState;
  myWords = {{"apple", "banana"}, false};
  EXPECT_EQ(draws(PracticeOptions{}), usual) << "unticked";
  EXPECT_EQ(randomState, usualState);
  myWords = {{}, true};
  EXPECT_EQ(draws(PracticeOptions{}), usual) << "ticked, empty";
  EXPECT_EQ(randomState, usualState);
}

// Ticked, the list is one more slot after the enabled categories; alone,
// it takes no number for the slot.
TEST_F(MyWordsDraw, TickedTheListIsOneMoreCategoryAtTheEnd) {
  myWords = {{"apple", "banana", "cherry"}, true};
  PracticeOptions none;
  for (SHORT& flag : none.flags) flag = 0;
  start_run(none);
  randomState = 1;
  Entries expected;
  for (int i = 0; i < 5; ++i) expected.push_back(myWords.entries[random_value() % 3]);
  randomState = 1;
  Entries got;
  for (int i = 0; i < 5; ++i) {
    draw_word();
    got.push_back(practiceRun.currentWord);
  }
  EXPECT_EQ(got, expected) << "alone: one number a draw, for the entry";

  randomState = 1;
  start_run(PracticeOptions{});  // 3- and 4-letter words, then the list
  expected.clear();
  const Entries slots[] = {{"cat", "dog", "pig"}, {"bird", "fish"}, myWords.entries};
  for (int i = 0; i < 6; ++i) {
    const Entries& category = slots[random_value() % 3];
    expected.push_back(category[random_value() % category.size()]);
  }
  randomState = 1;
  got.clear();
  for (int i = 0; i < 6; ++i) {
    draw_word();
    got.push_back(practiceRun.currentWord);
  }
  EXPECT_EQ(got, expected);
}

// Start takes the list as it is then: later changes wait for the next Start.
TEST_F(MyWordsDraw, ChangesCountFromTheNextStart) {
  myWords = {{"apple"}, true};
  PracticeOptions none;
  for (SHORT& flag : none.flags) flag = 0;
  start_run(none);
  myWords = {{"zebra"}, false};
  draw_word();
  EXPECT_STREQ(practiceRun.currentWord, "apple");
  start_run(none);
  draw_word();
  EXPECT_STREQ(practiceRun.currentWord, "") << "nothing enabled, the list unticked";
}

// ---- The words missed ---------------------------------------------------------------

TEST_F(MyWordsDraw, TheWordsMissedSinceStartEachOnceInOrder) {
  start_run(PracticeOptions{});
  for (const char* word : {"cat", "bird", "cat", "fish"}) {
    std::strcpy(practiceRun.currentWord, word);
    record_answer(false);
  }
  std::strcpy(practiceRun.currentWord, "dog");
  record_answer(true);
  EXPECT_EQ(missed_words(), (Entries{"cat", "bird", "fish"}));
  EXPECT_EQ(practiceRun.incorrectCount, 4u) << "every wrong answer still counts";
  start_run(PracticeOptions{});
  EXPECT_TRUE(missed_words().empty());
}

// ---- Files ---------------------------------------------------------------------------

// The user's data folder, of the test's own.
class MyWordsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tavrolt-words-XXXXXX";
    folder_ = mkdtemp(pattern);
    setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    myWords = MyWords{};
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(folder_);
    myWords = MyWords{};
  }
  static std::string bytes_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  std::filesystem::path folder_;
};

TEST_F(MyWordsFiles, KeptAsUtf8AndReadBack) {
  myWords = {{"caf\x82", "Hudson Bay"}, true};
  ASSERT_TRUE(store_my_words());
  EXPECT_EQ(bytes_of(folder_ / "data/Tavrolt/my-words.txt"), "caf\xC3\xA9\nHudson Bay\n");
  EXPECT_EQ(bytes_of(folder_ / "data/Tavrolt/practise-my-words"), "1\n");
  myWords = MyWords{};
  load_my_words();
  EXPECT_EQ(myWords.entries, (Entries{"caf\x82", "Hudson Bay"}));
  EXPECT_TRUE(myWords.practise);
}

// A kept list edited by hand keeps its good lines; none kept, none shown.
TEST_F(MyWordsFiles, AKeptListLeavesOutLinesThatBreakARule) {
  load_my_words();
  EXPECT_TRUE(myWords.entries.empty());
  EXPECT_FALSE(myWords.practise);
  std::filesystem::create_directories(folder_ / "data/Tavrolt");
  std::ofstream(folder_ / "data/Tavrolt/my-words.txt", std::ios::binary)
      << "\xEF\xBB\xBFone\n" << std::string(40, 'x') << "\nsmile \xF0\x9F\x98\x80\ntwo\none\n";
  load_my_words();
  EXPECT_EQ(myWords.entries, (Entries{"one", "two"}));
}

TEST_F(MyWordsFiles, ListFilesBothWays) {
  const std::string path = (folder_ / "week.txt").string();
  ASSERT_TRUE(write_list_file(path.c_str(), {"na\xA4" "a", "two"}));
  EXPECT_EQ(bytes_of(path), "na\xC3\xB1" "a\ntwo\n");
  std::string text;
  ASSERT_TRUE(read_list_file(path.c_str(), text));
  EXPECT_EQ(text, "na\xA4" "a\ntwo\n");
  std::ofstream(path, std::ios::binary) << "bad \xFF byte\r\n";
  ASSERT_TRUE(read_list_file(path.c_str(), text));
  EXPECT_EQ(text, "bad \x1A byte\r\n") << "a byte that is no UTF-8 is a character with no byte";
  EXPECT_FALSE(read_list_file((folder_ / "none.txt").c_str(), text));
  std::ofstream(path, std::ios::binary) << std::string(200 * 1024, 'a');
  EXPECT_FALSE(read_list_file(path.c_str(), text)) << "larger than any list";
  remember_list_folder(path.c_str());
  EXPECT_EQ(list_folder(), folder_.string());
}

// A FIFO in place of a kept file is never opened (start-up and the list
// dialogs would wait on it for good): it counts as missing, cannot be kept,
// and stays.
TEST_F(MyWordsFiles, AFifoInPlaceOfAKeptFileIsNeverOpenedAndStays) {
  for (const char* name : {"my-words.txt", "practise-my-words", "list-folder"}) {
    const std::filesystem::path file = folder_ / "data/Tavrolt" / name;
    std::filesystem::remove_all(folder_ / "data");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    FifoReaderWatch watch(file);
    load_my_words();
    EXPECT_EQ(list_folder(), "") << name;
    myWords = {{"one"}, true};
    EXPECT_EQ(store_my_words(), std::strcmp(name, "list-folder") == 0) << name << ": the list and tick are kept";
    remember_list_folder((folder_ / "week.txt").c_str());
    EXPECT_FALSE(watch.opened()) << name;
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(file))) << name;
  }
}

// A kept file that is a symbolic link to a user's notes, or another name
// (hard link) of them, is not written through or in place; the notes and
// the link stay, and the list is reported as not kept.
TEST_F(MyWordsFiles, ALinkToAFileNotOfOurOwnIsNotWrittenThrough) {
  const std::filesystem::path kept = folder_ / "data/Tavrolt/my-words.txt";
  const std::filesystem::path notes = folder_ / "notes.txt";
  const std::string text = "Spelling test on Friday\nAsk Sam's mother about the school trip.\n";
  for (bool hard : {false, true}) {
    std::filesystem::remove_all(folder_ / "data");
    std::filesystem::create_directories(kept.parent_path());
    std::ofstream(notes, std::ios::binary) << text;
    if (hard) std::filesystem::create_hard_link(notes, kept); else std::filesystem::create_symlink(notes, kept);
    myWords = {{"one"}, false};
    EXPECT_FALSE(store_my_words()) << hard;
    EXPECT_EQ(bytes_of(notes), text) << hard;
    EXPECT_EQ(std::filesystem::is_symlink(kept), !hard);
  }
  // Nor is a file named for the tick or the folder that holds other text.
  for (const char* name : {"practise-my-words", "list-folder"}) {
    std::filesystem::remove_all(folder_ / "data");
    std::filesystem::create_directories(kept.parent_path());
    std::ofstream(notes, std::ios::binary) << text;
    std::filesystem::create_symlink(notes, folder_ / "data/Tavrolt" / name);
    myWords = {{"one"}, false};
    store_my_words();
    remember_list_folder((folder_ / "week.txt").c_str());
    EXPECT_EQ(bytes_of(notes), text) << name;
  }
}

// A link to a list of ours kept elsewhere (with the user's other settings)
// is read and written through, and stays a link; so is a file edited by
// hand whose lines keep the rules.
TEST_F(MyWordsFiles, ALinkToAListOfOurOwnIsWrittenThrough) {
  const std::filesystem::path kept = folder_ / "data/Tavrolt/my-words.txt";
  const std::filesystem::path elsewhere = folder_ / "dotfiles/my-words.txt";
  std::filesystem::create_directories(elsewhere.parent_path());
  std::filesystem::create_directories(kept.parent_path());
  std::ofstream(elsewhere, std::ios::binary) << "\xEF\xBB\xBFone\r\n  two \n\n";
  std::filesystem::create_symlink(elsewhere, kept);
  load_my_words();
  EXPECT_EQ(myWords.entries, (Entries{"one", "two"}));
  myWords.entries.push_back("three");
  EXPECT_TRUE(store_my_words());
  EXPECT_EQ(bytes_of(elsewhere), "one\ntwo\nthree\n");
  EXPECT_TRUE(std::filesystem::is_symlink(kept));
}

// A kept list larger than any list (a file that grew by mistake) is not
// read, and left as it is.
TEST_F(MyWordsFiles, AKeptListTooLargeIsIgnoredAndLeftAlone) {
  const std::filesystem::path kept = folder_ / "data/Tavrolt/my-words.txt";
  std::filesystem::create_directories(kept.parent_path());
  const std::string large = "one\n" + std::string(200 * 1024, '\n');
  std::ofstream(kept, std::ios::binary) << large;
  load_my_words();
  EXPECT_TRUE(myWords.entries.empty());
  myWords = {{"two"}, false};
  EXPECT_FALSE(store_my_words());
  EXPECT_EQ(bytes_of(kept), large);
}

// The largest list there can be (1,000 entries of 32 characters, nearly
// all of three bytes in UTF-8) is kept, replaced and read back whole.
TEST_F(MyWordsFiles, TheLargestListIsKeptAndReadBack) {
  Entries entries;
  for (int n = 0; n < 1000; ++n) {
    const std::string number = std::to_string(1000 + n).substr(1);
    entries.push_back(std::string(29, '\xC4') + number);  // ─: three bytes
  }
  myWords = {entries, true};
  ASSERT_TRUE(store_my_words());
  ASSERT_TRUE(store_my_words()) << "and replaced again";
  myWords = MyWords{};
  load_my_words();
  EXPECT_EQ(myWords.entries, entries);
}

// Without an absolute XDG_DATA_HOME the folder is ~/.local/share.
TEST_F(MyWordsFiles, ARelativeXdgDataHomeCountsForNothing) {
  const char* savedHome = std::getenv("HOME");
  const std::string home = savedHome ? savedHome : "";
  setenv("HOME", folder_.c_str(), 1);
  setenv("XDG_DATA_HOME", "relative/data", 1);
  myWords = {{"one"}, false};
  EXPECT_TRUE(store_my_words());
  EXPECT_EQ(bytes_of(folder_ / ".local/share/Tavrolt/my-words.txt"), "one\n");
  if (savedHome) setenv("HOME", home.c_str(), 1); else unsetenv("HOME");
}

}  // namespace
