// The kept Voice choice: written and read back, and a file edited by hand
// or cut short read as far as it makes sense, the rest left at its default.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/voice_choice.h"
#include "platform/api/speech.h"
#include "tests/support/fifo_reader_watch.h"

namespace {

namespace fs = std::filesystem;

// A data folder of the test's own.
class VoiceChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tavrolt-voice-XXXXXX";
    folder_ = mkdtemp(pattern);
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    fs::remove_all(folder_);
    voiceChoice = {};
  }
  fs::path kept() const { return folder_ / "Tavrolt" / "voice"; }
  void write_kept(const std::string& text) const {
    fs::create_directories(kept().parent_path());
    std::ofstream(kept(), std::ios::binary) << text;
  }
  std::string read_kept() const {
    std::ifstream in(kept(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path folder_;
};

TEST_F(VoiceChoiceTest, KeptAndReadBack) {
  voiceChoice = {true, "roa/fr", SPK_SPEED_SLOW};
  ASSERT_TRUE(store_voice_choice());
  EXPECT_EQ(read_kept(), "1\nroa/fr\nslow\n");
  voiceChoice = {};
  load_voice_choice();
  EXPECT_TRUE(voiceChoice.sayWords);
  EXPECT_EQ(voiceChoice.voiceId, "roa/fr");
  EXPECT_EQ(voiceChoice.speed, SPK_SPEED_SLOW);
}

TEST_F(VoiceChoiceTest, AFileThatMakesNoSenseLeavesTheDefaults) {
  struct Case {
    const char* name;
    std::string file;
    bool sayWords;
    const char* voiceId;
    ULONG speed;
  } const cases[] = {
      {"missing", "", false, "", SPK_SPEED_NORMAL},
      {"off", "0\ngmw/en\nnormal\n", false, "gmw/en", SPK_SPEED_NORMAL},
      {"cut after the tick", "1\n", true, "", SPK_SPEED_NORMAL},
      {"no line feed at the end", "1\ngmw/en-US\nslow", true, "gmw/en-US", SPK_SPEED_SLOW},
      {"a speed of no name", "1\ngmw/en\nfast\n", true, "gmw/en", SPK_SPEED_NORMAL},
      {"a tick of another kind", "yes\ngmw/en\nslow\n", false, "gmw/en", SPK_SPEED_SLOW},
      {"a control character in the voice", "1\ngmw/\x1b[2J\nslow\n", true, "", SPK_SPEED_SLOW},
      {"a voice too long for its field", "1\n" + std::string(SPK_MAXNAME, 'a') + "\nnormal\n", true, "",
       SPK_SPEED_NORMAL},
      {"a line far too long", std::string(100000, '1') + "\ngmw/en\nslow\n", false, "", SPK_SPEED_NORMAL},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_ / "Tavrolt");
    if (!c.file.empty()) write_kept(c.file);
    voiceChoice = {true, "left over", SPK_SPEED_SLOW};
    load_voice_choice();
    EXPECT_EQ(voiceChoice.sayWords, c.sayWords) << c.name;
    EXPECT_EQ(voiceChoice.voiceId, c.voiceId) << c.name;
    EXPECT_EQ(voiceChoice.speed, c.speed) << c.name;
  }
}

// A FIFO in place of the file is never opened (start-up would wait on it
// for good): the defaults hold, nothing is kept, and the FIFO stays.
TEST_F(VoiceChoiceTest, AFifoInPlaceOfTheFileIsNeverOpenedAndStays) {
  fs::create_directories(kept().parent_path());
  ASSERT_EQ(mkfifo(kept().c_str(), 0600), 0);
  FifoReaderWatch watch(kept());
  voiceChoice = {true, "left over", SPK_SPEED_SLOW};
  load_voice_choice();
  EXPECT_FALSE(voiceChoice.sayWords);
  EXPECT_EQ(voiceChoice.voiceId, "");
  EXPECT_FALSE(store_voice_choice());
  EXPECT_FALSE(watch.opened());
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(kept())));
}

// A file far larger than any choice, whatever its first lines, is not read
// (nor held in memory) and is left as it is.
TEST_F(VoiceChoiceTest, AFileTooLargeIsIgnoredAndLeftAlone) {
  const std::string large = "1\ngmw/en\nslow\n" + std::string(1024 * 1024, '\n');
  write_kept(large);
  load_voice_choice();
  EXPECT_FALSE(voiceChoice.sayWords);
  EXPECT_EQ(voiceChoice.voiceId, "");
  EXPECT_EQ(voiceChoice.speed, SPK_SPEED_NORMAL);
  voiceChoice = {true, "roa/fr", SPK_SPEED_NORMAL};
  EXPECT_FALSE(store_voice_choice());
  EXPECT_EQ(read_kept(), large);
}

// A link to a user's notes is not written through; a link to a choice of
// ours kept elsewhere is, and stays a link.
TEST_F(VoiceChoiceTest, OnlyALinkToAChoiceOfOurOwnIsWrittenThrough) {
  const fs::path notes = folder_ / "notes.txt";
  const std::string text = "Monday: spelling.\nTuesday: reading.\nWednesday: sums.\nThursday: the trip.\n";
  std::ofstream(notes) << text;
  fs::create_directories(kept().parent_path());
  fs::create_symlink(notes, kept());
  voiceChoice = {true, "roa/fr", SPK_SPEED_NORMAL};
  EXPECT_FALSE(store_voice_choice());
  std::ifstream in(notes);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), text);
  fs::remove(kept());
  const fs::path elsewhere = folder_ / "dotfiles-voice";
  std::ofstream(elsewhere) << "0\ngmw/en\nnormal\n";
  fs::create_symlink(elsewhere, kept());
  EXPECT_TRUE(store_voice_choice());
  EXPECT_EQ(read_kept(), "1\nroa/fr\nnormal\n");
  EXPECT_TRUE(fs::is_symlink(kept()));
}

// A data folder that cannot be made (a file stands where it should be):
// nothing is kept, and that is said.
TEST_F(VoiceChoiceTest, AChoiceThatCannotBeWrittenIsReported) {
  std::ofstream(folder_ / "not-a-folder") << "x";
  setenv("XDG_DATA_HOME", (folder_ / "not-a-folder").c_str(), 1);
  voiceChoice = {true, "gmw/en", SPK_SPEED_NORMAL};
  EXPECT_FALSE(store_voice_choice());
}

}  // namespace
