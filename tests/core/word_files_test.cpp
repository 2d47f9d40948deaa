// load_word_files on small word files in a temporary current directory:
// what the store holds afterwards, and the one box of a failure.
#include "core/word_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <ostream>
#include <string>

#include "core/word_store.h"
#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "tests/core/message_box_support.h"

namespace {

// Failure messages name the case instead of dumping its bytes.
template <typename Case>
  requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

namespace fs = std::filesystem;
using pmtest::Effect;

// n words of the given length, each different: "aa", "ab", ...
std::string packed_words(int length, std::size_t n) {
  std::string bytes;
  for (std::size_t i = 0; i < n; ++i)
    for (int k = 0; k < length; ++k) bytes += char('a' + (i + std::size_t(k) * 7) % 26);
  return bytes;
}

// Descriptors this process has open; a file held open shows here.
int open_descriptor_count() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// Runs each test in a fresh temporary directory made current, with an
// empty word store; frees what the loader allocated.
class WordFilesTest : public RecordingTest {
 protected:
  void SetUp() override {
    RecordingTest::SetUp();
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("tavrolt-words-" + std::to_string(std::random_device{}()));
    fs::create_directory(dir_);
    fs::current_path(dir_);
    clear_store();
  }
  void TearDown() override {
    clear_store();
    fs::current_path(previous_);
    fs::remove_all(dir_);
    RecordingTest::TearDown();
  }

  static void clear_store() {
    for (auto& entry : wordStore.entries) {
      if (entry.block != nullptr) DosFreeMem(entry.block);
      entry = WordStoreEntry{};
    }
  }

  static void write_file(int length, const std::string& bytes) {
    std::ofstream("words" + std::to_string(length) + ".dat", std::ios::binary) << bytes;
  }

  // Every length with `words` words, except the lengths in `missing`.
  static void write_all(std::size_t words, std::initializer_list<int> missing = {}) {
    for (int n = MIN_WORD_LENGTH; n <= MAX_WORD_LENGTH; ++n)
      if (std::find(missing.begin(), missing.end(), n) == missing.end()) write_file(n, packed_words(n, words));
  }

  static std::string word(int length, int index) {
    const WordStoreEntry& entry = wordStore.of_length(length);
    return std::string(entry.block + std::size_t(index) * std::size_t(length), std::size_t(length));
  }

  fs::path previous_;
  fs::path dir_;
};

TEST_F(WordFilesTest, AllThirteenFilesLoadSilently) {
  write_all(3);
  const int descriptorsBefore = open_descriptor_count();
  load_word_files(test_owner_window());
  for (int n = MIN_WORD_LENGTH; n <= MAX_WORD_LENGTH; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(wordStore.of_length(n).count, 3);
    ASSERT_NE(wordStore.of_length(n).block, nullptr);
    EXPECT_EQ(std::string(wordStore.of_length(n).block, 3 * std::size_t(n)), packed_words(n, 3));
  }
  EXPECT_TRUE(pmtest::effects().empty());
  EXPECT_EQ(pmtest::unexpected_modal_count(), 0);
  EXPECT_EQ(open_descriptor_count(), descriptorsBefore);
}

// Each file costs one open, one size query, one allocation and one read.
TEST_F(WordFilesTest, OneOpenQueryAllocationAndReadPerFile) {
  write_all(4);
  load_word_files(test_owner_window());
  for (const char* call : {"DosOpen", "DosQueryFileInfo", "DosAllocMem", "DosRead"}) {
    SCOPED_TRACE(call);
    EXPECT_EQ(pmtest::call_count(call), WORD_LENGTH_COUNT);
  }
}

TEST_F(WordFilesTest, EachLengthHasABlockOfItsOwn) {
  write_all(2);
  load_word_files(test_owner_window());
  for (int n = MIN_WORD_LENGTH; n < MAX_WORD_LENGTH; ++n)
    for (int m = n + 1; m <= MAX_WORD_LENGTH; ++m)
      EXPECT_NE(wordStore.of_length(n).block, wordStore.of_length(m).block);
}

struct SizeCase {
  const char* name;
  int length;
  std::string bytes;
  USHORT count;
};

const SizeCase sizeCases[] = {
    // name, length, file contents, words
    {"LastByteOfAThousandIsNoWord", 3, packed_words(3, 333) + "z", 333},
    {"ShorterThanOneWord", 6, "abcde", 0},
    {"EmptyFile", 4, "", 0},
    {"OneWordExactly", 14, "abcdefghijklmn", 1},
    {"LargestCount", 2, packed_words(2, 65535), 65535},
    {"LargestCountWithARemainder", 5, packed_words(5, 65535) + "abcd", 65535},
    // More than a 16-bit count holds: the first 65535 words are kept.
    {"OneWordTooMany", 2, packed_words(2, 65536), 65535},
    {"FarTooMany", 3, packed_words(3, 100000), 65535},
};

class WordFileSizeTest : public WordFilesTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(WordFileSizeTest, CountsWholeWordsAndGoesOn) {
  const SizeCase& c = GetParam();
  write_all(2);
  write_file(c.length, c.bytes);
  load_word_files(test_owner_window());
  EXPECT_EQ(wordStore.of_length(c.length).count, c.count);
  if (c.count > 0) {
    EXPECT_EQ(word(c.length, c.count - 1), c.bytes.substr((c.count - 1u) * c.length, c.length));
  }
  // Loading went on: the longest length is there, and nothing was reported.
  EXPECT_EQ(wordStore.of_length(MAX_WORD_LENGTH).count, c.length == MAX_WORD_LENGTH ? c.count : 2);
  EXPECT_TRUE(pmtest::effects().empty());
}

INSTANTIATE_TEST_SUITE_P(WordFiles, WordFileSizeTest, testing::ValuesIn(sizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordFilesTest, RecordsAreUsedByteForByte) {
  write_all(1);
  const std::string records("Ab cD" "\x82t\x82 s" "12 !?" "  x  " "\0zz\0y", 25);
  write_file(5, records);
  load_word_files(test_owner_window());
  ASSERT_EQ(wordStore.of_length(5).count, 5);
  EXPECT_EQ(std::memcmp(wordStore.of_length(5).block, records.data(), records.size()), 0);
  EXPECT_EQ(word(5, 1), "\x82t\x82 s");
  EXPECT_EQ(word(5, 4), std::string("\0zz\0y", 5));
}

struct FailureCase {
  const char* name;
  int missingLength;      // the one file not written, 0 when all are there
  const char* faultCall;  // the call made to fail, null for none
  const char* faultFile;  // the file it fails for, null for every one
  int failingLength;
  const char* message;
  bool fileOpenDuringBox;  // the box comes before the file is closed
  bool blockKept;          // the failing length keeps the block allocated for it
};

const FailureCase failureCases[] = {
    // name, missing file, failing call, for file, failing length, message, open during box, block kept
    {"FirstFileMissing", 2, nullptr, nullptr, 2, "Cannot open input file.", false, false},
    {"OnlyWords9Missing", 9, nullptr, nullptr, 9, "Cannot open input file.", false, false},
    {"LastFileMissing", 14, nullptr, nullptr, 14, "Cannot open input file.", false, false},
    {"OpenFails", 0, "DosOpen", "words5.dat", 5, "Cannot open input file.", false, false},
    {"InformationQueryFails", 0, "DosQueryFileInfo", "words7.dat", 7, "Error getting file information.", true, false},
    {"AllocationFails", 0, "DosAllocMem", nullptr, 2, "Not enough memory.", true, false},
    {"ReadFails", 0, "DosRead", "words11.dat", 11, "Error reading file.", true, true},
};

class WordFileFailureTest : public WordFilesTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(WordFileFailureTest, OneBoxThenLoadingStops) {
  const FailureCase& c = GetParam();
  ASSERT_NE(test_owner_window(), NULLHANDLE);
  if (c.missingLength != 0)
    write_all(4, {c.missingLength});
  else
    write_all(4);
  if (c.faultCall != nullptr) pmtest::fail_call(c.faultCall, c.faultFile);
  const int descriptorsBefore = open_descriptor_count();
  int descriptorsDuringBox = -1;
  pmtest::when_modal([&](HWND box) {
    descriptorsDuringBox = open_descriptor_count();
    pmtest::answer_message_box(MBID_OK);
    pmtest::run_modal_action(box);
  });

  load_word_files(test_owner_window());

  auto boxes = pmtest::effects_of(Effect::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, c.message);
  EXPECT_EQ(boxes[0].window, test_owner_window());
  EXPECT_EQ(boxes[0].style, MB_OK | MB_ERROR);
  EXPECT_TRUE(pmtest::effects_of(Effect::Alarm).empty());
  EXPECT_EQ(descriptorsDuringBox, descriptorsBefore + (c.fileOpenDuringBox ? 1 : 0));
  EXPECT_EQ(open_descriptor_count(), descriptorsBefore);
  // Every length up to the failing one was opened, the longer ones never.
  EXPECT_EQ(pmtest::call_count("DosOpen"), c.failingLength - MIN_WORD_LENGTH + 1);
  for (int n = MIN_WORD_LENGTH; n <= MAX_WORD_LENGTH; ++n) {
    SCOPED_TRACE(n);
    const WordStoreEntry& entry = wordStore.of_length(n);
    if (n < c.failingLength) {
      EXPECT_EQ(entry.count, 4);
      EXPECT_EQ(word(n, 3), packed_words(n, 4).substr(3 * std::size_t(n)));
    } else {
      EXPECT_EQ(entry.count, 0);
      EXPECT_EQ(entry.block != nullptr, n == c.failingLength && c.blockKept);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WordFiles, WordFileFailureTest, testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Longer lengths are not even opened once loading has stopped: a fault set
// for a longer file is never used.
TEST_F(WordFilesTest, FilesAfterAFailureAreNotOpened) {
  write_all(1, {3});
  pmtest::fail_call("DosOpen", "words4.dat", 1);
  pmtest::answer_message_box(MBID_OK);
  load_word_files(test_owner_window());
  EXPECT_EQ(pmtest::effects_of(Effect::MessageBox).size(), 1u);
  // The unused fault still fails the next open of words4.dat.
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  EXPECT_NE(DosOpen("words4.dat", &file, &action, 0, FILE_NORMAL, 0x0001, 0x0040, nullptr), NO_ERROR);
}

}  // namespace
