// The user's folders: home from HOME or the password database, the XDG base
// folders with relative or empty variables ignored, and the documents folder
// from user-dirs.dirs, which is read only when it is a small regular file;
// settings files, read and replaced only as the user's own regular files.
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/dos_api.h"
#include "platform/api/dos_user_folders.h"

namespace {

namespace fs = std::filesystem;

// SetUp saves these by position and TearDown puts them back by the same index, so this order ties
// each value in saved_ to its name. A test that changes another variable must add it here, or the
// change stays for the tests that follow.
constexpr const char* VARIABLES[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

// Folds both outcomes into one string, so that a single comparison tells a path from a failure: a
// refused call gives "error " and its code. The preset "unchanged" would show up if a call
// reported success without writing a path.
std::string folder_of(ULONG which) {
  char path[4096] = "unchanged";
  APIRET rc = DosQueryUserFolder(which, path, sizeof path);
  return rc == NO_ERROR ? std::string(path) : "error " + std::to_string(rc);
}

// Asks for the effective user's entry. Without an entry the result is empty, which the caller must
// rule out before building expected paths from it.
std::string password_home() {
  struct passwd* entry = getpwuid(geteuid());
  return entry ? entry->pw_dir : "";
}

class UserFoldersTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : VARIABLES) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    // mkdtemp writes the chosen name over the six X's, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/tavrolt-folders-XXXXXX";
    home_ = mkdtemp(pattern);
    // With HOME at the new folder and both XDG variables unset, the default folders fall under
    // home_, away from the files of the user running the tests.
    setenv("HOME", home_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(VARIABLES); ++i) {
      // A variable that was unset is unset again and not set to "", since the two are different
      // states of the environment.
      if (saved_[i]) setenv(VARIABLES[i], saved_[i]->c_str(), 1);
      else unsetenv(VARIABLES[i]);
    }
    fs::remove_all(home_);
  }
  // The config folder is home_/.config here because SetUp unsets XDG_CONFIG_HOME. The temporary
  // stream is closed at the end of its statement, so the text is in the file before the caller's
  // query reads it.
  void write_user_dirs(const std::string& text) {
    fs::create_directories(home_ / ".config");
    std::ofstream(home_ / ".config/user-dirs.dirs") << text;
  }

  fs::path home_;
  // One entry for each of VARIABLES, in that order; nullopt means the variable was not set.
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(UserFoldersTest, HomeComesFromHomeElseFromThePasswordDatabase) {
  // Three of the cases build on this value; an empty one would make them expect "/.config" at the
  // root.
  ASSERT_FALSE(password_home().empty());
  struct Case {
    const char* name;
    const char* home;  // nullptr: unset
    std::string expected;
  };
  const Case cases[] = {
      {"set", "/srv/pupil", "/srv/pupil"},
      {"trailing slash", "/srv/pupil/", "/srv/pupil"},
      {"unset", nullptr, password_home()},
      {"empty", "", password_home()},
      {"relative", "pupil", password_home()},
  };
  for (const Case& c : cases) {
    if (c.home) setenv("HOME", c.home, 1);
    else unsetenv("HOME");
    EXPECT_EQ(folder_of(QUF_HOME), c.expected) << c.name;
    // Both folders are built on the cleaned home: "/srv/pupil/" has to give "/srv/pupil/.config",
    // with one slash.
    EXPECT_EQ(folder_of(QUF_CONFIG), c.expected + "/.config") << c.name;
    EXPECT_EQ(folder_of(QUF_DATA), c.expected + "/.local/share") << c.name;
  }
}

TEST_F(UserFoldersTest, RelativeOrEmptyXdgFoldersAreIgnored) {
  struct Case {
    const char* name;
    const char* variable;
    const char* value;
    ULONG folder;
    std::string expected;
  };
  const std::string home = home_.string();
  const Case cases[] = {
      {"config absolute", "XDG_CONFIG_HOME", "/etc/pupil", QUF_CONFIG, "/etc/pupil"},
      {"config relative", "XDG_CONFIG_HOME", "config", QUF_CONFIG, home + "/.config"},
      {"config dot", "XDG_CONFIG_HOME", "./config", QUF_CONFIG, home + "/.config"},
      {"config empty", "XDG_CONFIG_HOME", "", QUF_CONFIG, home + "/.config"},
      {"data absolute", "XDG_DATA_HOME", "/var/pupil/", QUF_DATA, "/var/pupil"},
      {"data relative", "XDG_DATA_HOME", "share", QUF_DATA, home + "/.local/share"},
  };
  for (const Case& c : cases) {
    setenv(c.variable, c.value, 1);
    EXPECT_EQ(folder_of(c.folder), c.expected) << c.name;
    // Each case sets one variable; clearing it lets the next case start from the defaults.
    unsetenv(c.variable);
  }
}

TEST_F(UserFoldersTest, TheDocumentsFolderIsTheAbsoluteOneUserDirsNames) {
  struct Case {
    const char* name;
    std::optional<std::string> userDirs;  // none: no file
    std::string expected;
  };
  const std::string home = home_.string();
  // "absolute" also has leading blanks and a closing slash, and both are dropped. "$HOMEWORK"
  // begins with "$HOME" but is a different name, so it must not expand to the home folder followed
  // by "WORK/x". "too large" starts with a valid line and adds 65 * 1024 = 66560 bytes, so the
  // default folder can come only from refusing the whole file.
  const Case cases[] = {
      {"no file", std::nullopt, home + "/Documents"},
      {"under home", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home + "/Dokumente"},
      {"absolute", "  XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs"},
      {"relative", "XDG_DOCUMENTS_DIR=\"Dokumente\"\n", home + "/Documents"},
      {"unquoted", "XDG_DOCUMENTS_DIR=$HOME/Dokumente\n", home + "/Documents"},
      {"another variable", "XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", home + "/Documents"},
      {"too large", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n" + std::string(65 * 1024, '#'), home + "/Documents"},
  };
  for (const Case& c : cases) {
    // Takes away the file of the case before, which would otherwise still be read by a case that
    // writes none.
    fs::remove_all(home_ / ".config");
    if (c.userDirs) write_user_dirs(*c.userDirs);
    EXPECT_EQ(folder_of(QUF_DOCUMENTS), c.expected) << c.name;
  }
}

// A FIFO in its place is never opened (it would wait for a writer for
// good); the documents folder is then the default one.
TEST_F(UserFoldersTest, AUserDirsFileThatIsAFifoIsPassedOver) {
  fs::create_directories(home_ / ".config");
  ASSERT_EQ(mkfifo((home_ / ".config/user-dirs.dirs").c_str(), 0600), 0);
  EXPECT_EQ(folder_of(QUF_DOCUMENTS), home_.string() + "/Documents");
}

TEST_F(UserFoldersTest, APathThatDoesNotFitAndBadCallsSaySo) {
  // The temporary home is 27 characters, so with its terminator it needs 28 bytes and cannot fit
  // in 8. Starting from "x" proves that the failed call itself emptied the buffer.
  char small[8] = "x";
  EXPECT_EQ(DosQueryUserFolder(QUF_HOME, small, sizeof small), ERROR_BUFFER_OVERFLOW);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(DosQueryUserFolder(99, small, sizeof small), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosQueryUserFolder(QUF_HOME, nullptr, 0), ERROR_INVALID_PARAMETER);
}

// Each kind of name a settings file can have, and what reading it gives.
TEST_F(UserFoldersTest, ASettingsFileIsReadOnlyWhenASmallRegularFile) {
  const fs::path file = home_ / "settings";
  char buffer[8] = "xxxxxxx";
  // Starts at 99 so that the 0 expected after a failure must have been written by the call.
  ULONG got = 99;
  EXPECT_EQ(DosReadSettingsFile(file.c_str(), buffer, sizeof buffer, &got), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(got, 0u);
  // Exactly as many bytes as the buffer holds. That is a success because the length comes back in
  // got and no terminator is needed, which is why the string below is built from buffer and got.
  std::ofstream(file) << "8 bytes\n";
  EXPECT_EQ(DosReadSettingsFile(file.c_str(), buffer, sizeof buffer, &got), NO_ERROR);
  EXPECT_EQ(std::string(buffer, got), "8 bytes\n");
  // One byte more than the buffer: the call fails with a count of 0 and does not hand back the
  // first 8 bytes.
  std::ofstream(file) << "9 bytes!\n";
  EXPECT_EQ(DosReadSettingsFile(file.c_str(), buffer, sizeof buffer, &got), ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(got, 0u);
  // mkfifo fails when the name already exists, so the regular file has to go first.
  fs::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(DosReadSettingsFile(file.c_str(), buffer, sizeof buffer, &got), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosReadSettingsFile(home_.c_str(), buffer, sizeof buffer, &got), ERROR_ACCESS_DENIED) << "a folder";
  EXPECT_EQ(DosReadSettingsFile(nullptr, buffer, sizeof buffer, &got), ERROR_INVALID_PARAMETER);
}

// The check handed to DosReplaceSettingsFile to recognise an old file. It goes by the length given
// and needs no terminator; contents shorter than four bytes do not match.
BOOL starts_with_ours(PCSZ bytes, ULONG length) { return std::string_view(bytes, length).starts_with("ours"); }

// Replaced when new, or when the old file reads as the caller's and is no
// larger than it allows; anything else stays as it is.
TEST_F(UserFoldersTest, ASettingsFileIsReplacedOnlyOverOneOfItsKind) {
  // None of the three folders above the file exists yet, so the first replacement has to make
  // them.
  const fs::path file = home_ / "made/for/it/settings";
  const auto replace = [&](std::string_view text, ULONG largestOld) {
    return DosReplaceSettingsFile(file.c_str(), text.data(), ULONG(text.size()), largestOld, starts_with_ours);
  };
  const auto contents = [&] {
    std::ifstream in(file);
    // Stream buffer iterators keep white space, so the comparison covers the exact bytes.
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  EXPECT_EQ(replace("ours 1", 16), NO_ERROR);
  EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all) << "folders for the user only";
  EXPECT_EQ(replace("ours 2", 16), NO_ERROR);
  EXPECT_EQ(contents(), "ours 2");
  // The old file holds "ours 2", 6 bytes. It would pass the check by its start, so the limit of 4
  // alone causes the refusal.
  EXPECT_EQ(replace("ours 3", 4), ERROR_ACCESS_DENIED) << "the old file larger than allowed";
  // At 6 bytes this is well within the limit of 16, so here the refusal comes from
  // starts_with_ours.
  std::ofstream(file) << "theirs";
  EXPECT_EQ(replace("ours 4", 16), ERROR_ACCESS_DENIED);
  EXPECT_EQ(contents(), "theirs");
  EXPECT_EQ(DosReplaceSettingsFile(file.c_str(), "ours", 4, 16, nullptr), ERROR_INVALID_PARAMETER);
}

}  // namespace
