// Student profile files: the bytes written, the reading rules, a write that
// fails leaving the old profile as it was, profiles written in place, and
// names that are no regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <fcntl.h>
#include <ctime>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iostream>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/student_profile.h"
#include "platform/testing/testing.h"
#include "tests/support/bound_socket.h"
#include "tests/support/profile_file_order.h"

namespace {

namespace fs = std::filesystem;

// What a default-made PracticeOptions is written as: one space between values, CR LF after each
// line, and a 1 only for CAT_LETTERS_3 and CAT_LETTERS_4.
const std::string INITIAL_FILE =
    "0 1 1 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0\r\n";
// Each value is its own position, 1 to 23, so two flags that change places show up as two wrong
// numbers.
const std::string COUNTING_FILE =
    "1 2 3 4\r\n5 6 7 8\r\n9 10 11 12\r\n13 14 15 16\r\n17 18 19 20\r\n21 22 23\r\n";

using FileValues = std::vector<SHORT>;  // the flags in file order

// Goes by FILE_ORDER, not by category id, so index i of the result is value i + 1 of the file and
// can be compared directly with it.
FileValues file_values(const PracticeOptions& options) {
  FileValues values;
  for (CategoryId id : FILE_ORDER) values.push_back(options.get_flag(id));
  return values;
}

// The inverse of file_values. It sets each flag, so none of the defaults survive, and it indexes
// without a check, so values must hold at least CATEGORY_COUNT elements.
PracticeOptions from_file_values(const FileValues& values) {
  PracticeOptions options;
  for (int i = 0; i < CATEGORY_COUNT; ++i) options.set_flag(FILE_ORDER[i], values[i]);
  return options;
}

FileValues counting() {
  FileValues values;
  for (SHORT v = 1; v <= CATEGORY_COUNT; ++v) values.push_back(v);
  return values;
}

// Gives a uniform background: after a read, a flag that still has this value was not changed by
// the file.
FileValues all(SHORT value) { return FileValues(CATEGORY_COUNT, value); }

// The first n values of `front`, the rest from `back`.
FileValues first_then(const FileValues& front, int n, const FileValues& back) {
  // Starting from a copy of back gives the result its full length. Only the first n elements of
  // front are read, so front may be as short as n, as in first_then({-1}, 1, ...).
  FileValues values = back;
  for (int i = 0; i < n; ++i) values[i] = front[i];
  return values;
}

// Binary mode keeps CR LF as it is in the file. A file that cannot be opened yields an empty
// string, so a missing file and an empty one look alike here.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and a
// test's next line can rely on its bytes. Old contents are dropped.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so sorting is what lets tests compare the result with a fixed
  // list. Hidden names are included, so a leftover temporary file would show.
  std::sort(names.begin(), names.end());
  return names;
}

// A folder of the test's own, removed with everything in it afterwards.
class StudentProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    folder = fs::temp_directory_path() /
             ("tavrolt-profile-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    pmtest::reset();
    std::error_code error;
    fs::remove_all(folder, error);
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }

  fs::path folder;
};

// The file's identity: a profile written in place keeps it, a replaced one
// gets a new one.
ino_t inode_of(const std::string& path) {
  // The word struct is needed because a function is also called stat. The call follows symbolic
  // links, and 0 stands for a failed look-up.
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// ---- Writing ---------------------------------------------------------------

TEST_F(StudentProfileTest, WritesSixLinesInTheFilesOrder) {
  struct Case {
    const char* name;
    FileValues values;
    std::string bytes;
  };
  const Case cases[] = {
      {"initial options", file_values(PracticeOptions{}), INITIAL_FILE},
      {"each flag in its place", counting(), COUNTING_FILE},
      {"minus one widens its line",
       first_then({-1}, 1, file_values(PracticeOptions{})),
       "-1 1 1 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0\r\n"},
      {"the 16-bit extremes", first_then({32767, -32768}, 2, all(0)),
       "32767 -32768 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = path("student.Prs");
    ASSERT_TRUE(write_profile(file.c_str(), from_file_values(c.values)));
    EXPECT_EQ(read_bytes(file), c.bytes);
  }
  const std::string file = path("student.Prs");
  ASSERT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
  // 23 one-digit values, 17 spaces (three on each of five lines, two on the last) and six CR LF
  // pairs: 23 + 17 + 12 = 52.
  EXPECT_EQ(fs::file_size(file), 52u);
}

TEST_F(StudentProfileTest, TheFilesOrderIsTheProfileOrder) {
  // Holds the program's order against this test's own copy. A write followed by a read would pass
  // with any order, as both directions would change together, yet profiles already on disk would
  // then load into the wrong categories.
  for (int i = 0; i < CATEGORY_COUNT; ++i) EXPECT_EQ(PROFILE_ORDER[i], FILE_ORDER[i]) << i;
}

TEST_F(StudentProfileTest, WritingTwiceGivesTheSameBytesAndLeavesNoTraceOfALongerFile) {
  const std::string file = path("student.Prs");
  // 512 bytes, far more than the 52 written, so a tail left from the old file would show in the
  // comparison below.
  write_bytes(file, std::string(500, '9') + "\r\nold text\r\n");
  ASSERT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
  const std::string first = read_bytes(file);
  ASSERT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
  EXPECT_EQ(read_bytes(file), first);
  EXPECT_EQ(first, INITIAL_FILE);
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"student.Prs"});
}

TEST_F(StudentProfileTest, WhatIsWrittenReadsBackExactly) {
  const FileValues values = {-32768, -1, 0, 1, 2, 32767, 100, -100, 7, 0, 0, 1,
                             3,      4,  5, 6, 7, 8,     9,   10,   -2, 1, 1};
  const std::string file = path("round.prS");
  ASSERT_TRUE(write_profile(file.c_str(), from_file_values(values)));
  // 42 occurs nowhere in values, so a flag that the reader skipped could not pass for a correct
  // one.
  PracticeOptions read = from_file_values(all(42));
  ASSERT_TRUE(read_profile(file.c_str(), read));
  EXPECT_EQ(file_values(read), values);
}

TEST_F(StudentProfileTest, ASuccessfulWriteKeepsTheOldFilesPermissions) {
  for (fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
    const std::string file = path("kept.Prs");
    write_bytes(file, "old");
    // Sets the mode exactly, whatever the umask. A umask of 022 would cut 0664 to 0644 on a newly
    // made file, so a replacement that merely took the default mode would fail the check below.
    fs::permissions(file, mode, fs::perm_options::replace);
    ASSERT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
    EXPECT_EQ(fs::status(file).permissions(), mode);
    EXPECT_EQ(read_bytes(file), INITIAL_FILE);
    fs::remove(file);
  }
}

TEST_F(StudentProfileTest, ANewProfileIsCreated) {
  const std::string file = path("new.Prs");
  ASSERT_TRUE(write_profile(file.c_str(), from_file_values(counting())));
  EXPECT_EQ(read_bytes(file), COUNTING_FILE);
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"new.Prs"});
}

// A profile saved under a symbolic link is written where the link leads,
// through a chain of links too, and the links stay; a link that leads
// nowhere yet leads to the profile that the save creates.
TEST_F(StudentProfileTest, WritingThroughASymbolicLinkWritesWhereItLeads) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, where it leads
    const char* target;
    bool targetExists;
  };
  const Case cases[] = {
      {"to a profile", {{"link.Prs", "real.Prs"}}, "real.Prs", true},
      {"to no file yet", {{"link.Prs", "real.Prs"}}, "real.Prs", false},
      {"into another folder, no file yet", {{"link.Prs", "class/real.Prs"}}, "class/real.Prs", false},
      {"to a link to no file yet", {{"link.Prs", "middle.Prs"}, {"middle.Prs", "real.Prs"}}, "real.Prs",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directory(folder / "class");
    if (c.targetExists) write_bytes(path(c.target), "old");
    for (const auto& [name, leadsTo] : c.links) fs::create_symlink(leadsTo, path(name));
    ASSERT_TRUE(write_profile(path("link.Prs").c_str(), PracticeOptions{}));
    for (const auto& [name, leadsTo] : c.links) {
      EXPECT_TRUE(fs::is_symlink(path(name))) << name;
      EXPECT_EQ(fs::read_symlink(path(name)), leadsTo) << name;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path(c.target))));
    EXPECT_EQ(read_bytes(path(c.target)), INITIAL_FILE);
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

// Links that lead to one another in a loop name no file: nothing is written.
TEST_F(StudentProfileTest, ALoopOfLinksIsNotWritten) {
  fs::create_symlink("b.Prs", path("a.Prs"));
  fs::create_symlink("a.Prs", path("b.Prs"));
  EXPECT_FALSE(write_profile(path("a.Prs").c_str(), PracticeOptions{}));
  EXPECT_EQ(fs::read_symlink(path("a.Prs")), "b.Prs");
  EXPECT_EQ(fs::read_symlink(path("b.Prs")), "a.Prs");
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"a.Prs", "b.Prs"}));
}

TEST_F(StudentProfileTest, ATakenTemporaryNameIsPassedOverAndLeftAsItWas) {
  const std::string file = path("student.Prs");
  write_bytes(file, "old");
  // Occupies a name the writer would use for its temporary file. Opening it for overwriting would
  // destroy these bytes, so the writer has to move on to another name.
  write_bytes(path(".tavrolt-0.tmp"), "someone else's");
  ASSERT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
  EXPECT_EQ(read_bytes(file), INITIAL_FILE);
  EXPECT_EQ(read_bytes(path(".tavrolt-0.tmp")), "someone else's");
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{".tavrolt-0.tmp", "student.Prs"}));
}

// Sets a file's (or a link's own) modification time that many seconds back.
void age(const fs::path& path, int seconds) {
  struct timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Killed saves leave files of the temporary pattern behind, some empty:
// however many there are, the next save still replaces the profile in one
// step (a new file, not the old one written over), and those a killed save
// left more than a minute ago are removed. Fresh ones may belong to a save
// still running, and anything not of the pattern, not a regular file or not
// the user's own stays; with or without unnamed files in the file system.
TEST_F(StudentProfileTest, LeftoversOfKilledSavesNeverStopTheProfileBeingReplaced) {
  struct Case {
    const char* name;
    int leftoverAge;        // seconds
    bool unnamedFiles;      // the file system has O_TMPFILE
    bool leftoversRemoved;
  };
  const Case cases[] = {
      {"stale leftovers", 120, true, true},
      {"stale leftovers, named temporary files", 120, false, true},
      {"fresh leftovers", 0, true, false},
      {"fresh leftovers, named temporary files", 0, false, false},
  };
  const std::vector<std::string> notOurs = {".tavrolt-0.tmp.bak", ".tavrolt-.tmp", "notes.tmp",
                                            ".tavrolt-a b.tmp", ".tavrolt-9.tmp.d"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> leftovers = {".tavrolt-Zx81abCD09qe.tmp"};
    for (int n = 0; n < 100; ++n) leftovers.push_back(".tavrolt-" + std::to_string(n) + ".tmp");
    for (const std::string& name : leftovers) write_bytes(path(name), name.size() % 2 ? "" : "0 1 1");
    for (const std::string& name : notOurs) write_bytes(path(name), "kept");
    fs::create_directory(path(".tavrolt-1dir.tmp"));
    fs::create_symlink(path("notes.tmp"), path(".tavrolt-7link.tmp"));
    // Only the superuser can make a file that belongs to someone else.
    const bool theirs = geteuid() == 0;
    if (theirs) {
      write_bytes(path(".tavrolt-theirs.tmp"), "");
      ASSERT_EQ(chown(path(".tavrolt-theirs.tmp").c_str(), 4321, 4321), 0);
    }
    for (const auto& entry : fs::directory_iterator(folder)) age(entry.path(), c.leftoverAge + 3600);
    for (const std::string& name : leftovers) age(path(name), c.leftoverAge);
    const std::string file = path("student.Prs");
    write_bytes(file, COUNTING_FILE);
    const ino_t before = inode_of(file);
    if (!c.unnamedFiles) pmtest::fail_call("O_TMPFILE");
    ASSERT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
    pmtest::clear_faults();
    EXPECT_NE(inode_of(file), before);
    EXPECT_EQ(read_bytes(file), INITIAL_FILE);
    std::vector<std::string> expected = {"student.Prs", ".tavrolt-1dir.tmp", ".tavrolt-7link.tmp"};
    expected.insert(expected.end(), notOurs.begin(), notOurs.end());
    if (theirs) expected.push_back(".tavrolt-theirs.tmp");
    if (!c.leftoversRemoved) expected.insert(expected.end(), leftovers.begin(), leftovers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names_in(folder), expected);
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

TEST_F(StudentProfileTest, AProfileInAMissingFolderIsNotWritten) {
  const std::string file = (folder / "missing" / "student.Prs").string();
  EXPECT_FALSE(write_profile(file.c_str(), PracticeOptions{}));
  EXPECT_FALSE(fs::exists(folder / "missing"));
  EXPECT_TRUE(names_in(folder).empty());
}

TEST_F(StudentProfileTest, AFolderInThePlaceOfTheProfileIsNotReplaced) {
  const fs::path taken = folder / "student.Prs";
  fs::create_directory(taken);
  write_bytes(taken / "inside", "kept");
  EXPECT_FALSE(write_profile(taken.string().c_str(), PracticeOptions{}));
  EXPECT_TRUE(fs::is_directory(taken));
  EXPECT_EQ(read_bytes(taken / "inside"), "kept");
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"student.Prs"});
}

TEST_F(StudentProfileTest, AnEmptyPathIsNotWritten) {
  EXPECT_FALSE(write_profile("", PracticeOptions{}));
}

// A write that fails, as on a full disk, reports it and leaves the old
// profile, its bytes and its mode as they were, and no other file behind.
TEST_F(StudentProfileTest, AFailedWriteLeavesTheOldProfileAsItWas) {
  struct Case {
    const char* name;
    const char* call;
    const char* argument;  // the file name the call fails for
  };
  // The last case makes the open of the profile itself fail. Renaming a new file over an old one
  // needs write permission on the folder only, so without that open a write-protected profile
  // could be replaced.
  const Case cases[] = {
      {"the write fails", "DosWrite", nullptr},
      {"the flush to the disk fails", "DosResetBuffer", nullptr},
      {"a profile the user may not write", "DosOpen", "student.Prs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = path("student.Prs");
    write_bytes(file, COUNTING_FILE);
    fs::permissions(file, fs::perms(0640), fs::perm_options::replace);
    pmtest::fail_call(c.call, c.argument);
    EXPECT_FALSE(write_profile(file.c_str(), PracticeOptions{}));
    pmtest::clear_faults();
    EXPECT_EQ(read_bytes(file), COUNTING_FILE);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"student.Prs"});
  }
}

// Where the profile cannot be replaced by a new file, it is written over in
// place: the same file, with its mode, under every one of its names.
TEST_F(StudentProfileTest, AProfileThatCannotBeReplacedIsWrittenInPlace) {
  struct Case {
    const char* name;
    const char* call;      // made to fail, if any
    const char* argument;
    bool secondName;       // a hard link to the profile
  };
  const Case cases[] = {
      {"a folder that takes no new file", "open_temporary", nullptr, false},
      {"owner and group cannot be kept", "DosSetFileInfo", nullptr, false},
      {"other names of the same file", nullptr, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = path("shared.Prs");
    write_bytes(file, COUNTING_FILE + "a longer old profile\r\n");
    fs::permissions(file, fs::perms(0660), fs::perm_options::replace);
    if (c.secondName) fs::create_hard_link(file, path("other name.Prs"));
    const ino_t before = inode_of(file);
    if (c.call) pmtest::fail_call(c.call, c.argument);
    EXPECT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
    pmtest::clear_faults();
    EXPECT_EQ(read_bytes(file), INITIAL_FILE);
    EXPECT_EQ(inode_of(file), before);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0660));
    if (c.secondName) {
      EXPECT_EQ(read_bytes(path("other name.Prs")), INITIAL_FILE);
      EXPECT_EQ(fs::hard_link_count(file), 2u);
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
}

// Only the superuser can make a file that belongs to someone else, so only
// then can the test give the profile another owner.
TEST_F(StudentProfileTest, AReplacedProfileKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "needs the superuser to own a file for someone else";
  const std::string file = path("theirs.Prs");
  write_bytes(file, COUNTING_FILE);
  // Plain numbers need no accounts behind them, and the two differ so that swapping owner and
  // group would fail.
  ASSERT_EQ(chown(file.c_str(), 4321, 4322), 0);
  ASSERT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 4321u);
  EXPECT_EQ(status.st_gid, 4322u);
  EXPECT_EQ(read_bytes(file), INITIAL_FILE);
}

// An access control list in the kernel's form: a version, then entries of
// tag, permissions and id; here the owner may read and write, user 4321 and
// the group may read.
std::string acl_letting_a_user_read() {
  struct Entry {
    uint16_t tag, permissions;
    uint32_t id;
  };
  constexpr uint32_t NO_ID = 0xFFFFFFFF;
  const Entry entries[] = {{0x01, 6, NO_ID}, {0x02, 4, 4321}, {0x04, 4, NO_ID}, {0x10, 4, NO_ID}, {0x20, 0, NO_ID}};
  const uint32_t version = 2;
  std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
  bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return bytes;
}

std::string attribute_of(const std::string& path, const char* name) {
  char value[256];
  const ssize_t size = getxattr(path.c_str(), name, value, sizeof value);
  return size < 0 ? "(none)" : std::string(value, std::size_t(size));
}

// Extended attributes, a class folder's access control list among them,
// stay with a replaced profile. One that cannot be given to a new file
// keeps the profile where it is: written in place, every attribute kept.
// A file system without such attributes skips its case.
TEST_F(StudentProfileTest, AReplacedProfileKeepsItsExtendedAttributes) {
  struct Case {
    const char* name;
    const char* attribute;
    std::string value;
    bool replaced;  // false: the attribute cannot be set on a new file
  };
  const Case cases[] = {
      {"a user attribute", "user.class", "4b", true},
      {"an access control list", "system.posix_acl_access", acl_letting_a_user_read(), true},
      {"an attribute a new file cannot take", "user.class", "4b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = path("shared.Prs");
    write_bytes(file, COUNTING_FILE);
    fs::permissions(file, fs::perms(0640), fs::perm_options::replace);
    if (setxattr(file.c_str(), c.attribute, c.value.data(), c.value.size(), 0) != 0) {
      ASSERT_EQ(errno, ENOTSUP) << "setting " << c.attribute;
      std::cout << "skipped: the temporary folder takes no " << c.attribute << "\n";
      continue;
    }
    const std::string before = attribute_of(file, c.attribute);
    const ino_t inode = inode_of(file);
    if (!c.replaced) pmtest::fail_call("fsetxattr", c.attribute);
    ASSERT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
    pmtest::clear_faults();
    EXPECT_EQ(read_bytes(file), INITIAL_FILE);
    EXPECT_EQ(inode_of(file) != inode, c.replaced);
    EXPECT_EQ(attribute_of(file, c.attribute), before);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"shared.Prs"});
    fs::remove(file);
  }
}

// A folder whose default access control list would give every new file
// one: a profile that had none is not given one by being saved.
TEST_F(StudentProfileTest, AReplacedProfileTakesNoAttributeFromItsFolder) {
  const std::string file = path("student.Prs");
  write_bytes(file, COUNTING_FILE);
  fs::permissions(file, fs::perms(0600), fs::perm_options::replace);
  const std::string acl = acl_letting_a_user_read();
  if (setxattr(folder.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) != 0) {
    ASSERT_EQ(errno, ENOTSUP);
    GTEST_SKIP() << "the temporary folder takes no access control list";
  }
  const ino_t inode = inode_of(file);
  ASSERT_TRUE(write_profile(file.c_str(), PracticeOptions{}));
  EXPECT_NE(inode_of(file), inode);
  EXPECT_EQ(attribute_of(file, "system.posix_acl_access"), "(none)");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
}

// A name as long as the file system allows leaves no room for a longer
// temporary name beside it.
TEST_F(StudentProfileTest, AProfileWithTheLongestNameIsWritten) {
  // Where names may have 255 bytes, 251 leaves room for exactly four more and 255 for none. For
  // 251, the name is 247 times the letter n and then ".Prs".
  for (std::size_t length : {251u, 255u}) {
    const std::string name = std::string(length - 4, 'n') + ".Prs";
    ASSERT_TRUE(write_profile(path(name).c_str(), from_file_values(counting()))) << length;
    EXPECT_EQ(read_bytes(path(name)), COUNTING_FILE) << length;
    ASSERT_TRUE(write_profile(path(name).c_str(), PracticeOptions{})) << length;
    EXPECT_EQ(read_bytes(path(name)), INITIAL_FILE) << length;
    EXPECT_EQ(names_in(folder), std::vector<std::string>{name}) << length;
    fs::remove(path(name));
  }
}

// A FIFO, a socket or a device is neither read nor written, and nothing
// waits for a FIFO's other end (the alarm ends a test that would hang).
TEST_F(StudentProfileTest, ANameThatIsNoRegularFileIsNeitherReadNorWritten) {
  ASSERT_EQ(mkfifo(path("fifo.Prs").c_str(), 0600), 0);
  fs::create_symlink(path("fifo.Prs"), path("link.Prs"));
  BoundSocket server(path("socket.Prs"));
  ASSERT_TRUE(server.bound());
  std::vector<std::string> names = {"fifo.Prs", "link.Prs", "socket.Prs"};
  // A device node of the test's own, like /dev/null: only the superuser can make one.
  if (mknod(path("device.Prs").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) names.push_back("device.Prs");
  alarm(10);
  for (const std::string& name : names) {
    PracticeOptions options = from_file_values(counting());
    EXPECT_FALSE(read_profile(path(name).c_str(), options)) << name;
    EXPECT_EQ(file_values(options), counting()) << name;
    EXPECT_FALSE(write_profile(path(name).c_str(), PracticeOptions{})) << name;
  }
  alarm(0);
  EXPECT_TRUE(fs::is_fifo(path("fifo.Prs")));
  EXPECT_TRUE(fs::is_socket(path("socket.Prs")));
  if (names.size() == 4) {
    EXPECT_TRUE(fs::is_character_file(path("device.Prs")));
  }
  EXPECT_TRUE(fs::is_symlink(path("link.Prs")));
}

// ---- Reading ---------------------------------------------------------------

TEST_F(StudentProfileTest, ReadsValuesByTheReadingRules) {
  const FileValues before = all(7);
  const FileValues count = counting();
  std::string oneLine;
  for (int v = 1; v <= CATEGORY_COUNT; ++v) oneLine += (v > 1 ? " " : "") + std::to_string(v);

  struct Case {
    const char* name;
    std::string bytes;
    FileValues expected;
  };
  // Values are taken in groups of four, wherever the text breaks its lines. A letter or a full
  // stop is not consumed, so nothing after it is read and the remaining flags stay. A sign without
  // a digit is consumed: it ends its own group, and the next group reads on behind it. In "1 2 - 4
  // 5 6 7 8 9" flags three and four stay 7 and the 4 becomes the fifth flag. In "1 -x 3 4 5" the
  // sign is gone, but the x then stops the rest.
  const Case cases[] = {
      {"six lines", COUNTING_FILE, count},
      {"initial options", INITIAL_FILE, file_values(PracticeOptions{})},
      {"all on one line", oneLine, count},
      {"line feeds alone", "1 2 3 4\n5 6 7 8\n9 10 11 12\n13 14 15 16\n17 18 19 20\n21 22 23\n",
       count},
      {"any whitespace, any layout", " \t1\v2\f3\r4\n\n5 6\r\n7 8 9 10 11 12 13 14 15 16 17 18 19 "
       "20 21 22\n\n\n   23", count},
      {"empty file", "", before},
      {"whitespace only", " \r\n\t ", before},
      {"only the first line", "1 2 3 4\r\n", first_then(count, 4, before)},
      {"cut short inside a line", "1 2 3 4\r\n5 6", first_then(count, 6, before)},
      {"third value a letter", "1 2 x 4\r\n5 6 7 8\r\n", first_then(count, 2, before)},
      {"a full stop", "1.5 2 3 4\r\n5 6 7 8\r\n", first_then(count, 1, before)},
      {"a byte beyond ASCII", "1 2 3 4 5 \xff 7", first_then(count, 5, before)},
      {"values after the 23rd", COUNTING_FILE + "24 25 26\r\n", count},
      {"text after the 23rd", COUNTING_FILE + "Student: Sam\r\n", count},
      {"a sign right after a digit", "1-1+2 3", first_then({1, -1, 2, 3}, 4, before)},
      {"plus sign and leading zeros", "+5 007 -0 -012", first_then({5, 7, 0, -12}, 4, before)},
      {"a lone sign: the line's other flags stay, the next line goes on after it",
       "1 2 - 4 5 6 7 8 9", {1, 2, 7, 7, 4, 5, 6, 7, 8, 9, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
      {"a sign on the last line", COUNTING_FILE.substr(0, COUNTING_FILE.size() - 4) + "-",
       first_then(count, 22, before)},
      {"a sign before a letter", "1 -x 3 4 5", first_then(count, 1, before)},
      {"a sign at the end of the file", "1 2 3 4 5 +", first_then(count, 5, before)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = path("read.Prs");
    write_bytes(file, c.bytes);
    PracticeOptions options = from_file_values(before);
    // True even for an empty or malformed file: the result tells that the file could be opened,
    // not that it held values.
    EXPECT_TRUE(read_profile(file.c_str(), options));
    EXPECT_EQ(file_values(options), c.expected);
  }
}

TEST_F(StudentProfileTest, NumbersAreClampedTo32BitsThenKeptAs16) {
  struct Case {
    const char* text;
    SHORT stored;
  };
  // Keeping the low 16 bits turns 40000 into 40000 - 65536 = -25536. Numbers above 2147483647
  // first become that limit, whose low 16 bits are all ones, hence -1; numbers below -2147483648
  // become that limit, whose low 16 bits are all zeros.
  const Case cases[] = {
      {"2", 2},
      {"65537", 1},
      {"40000", -25536},
      {"32768", -32768},
      {"-32769", 32767},
      {"-65537", -1},
      {"2147483647", -1},
      {"2147483648", -1},
      {"99999999999999999999999999", -1},
      {"-2147483648", 0},
      {"-2147483649", 0},
      {"-99999999999999999999999999", 0},
      {"0000000000000000000000000003", 3},
  };
  for (const Case& c : cases) {
    const std::string file = path("number.Prs");
    // The 9 behind the number shows that the reader takes in all of its digits, even past the
    // limit, and goes on with the next value.
    write_bytes(file, std::string(c.text) + " 9");
    PracticeOptions options = from_file_values(all(7));
    ASSERT_TRUE(read_profile(file.c_str(), options));
    EXPECT_EQ(options.get_flag(CAT_LETTERS_2), c.stored) << c.text;
    EXPECT_EQ(options.get_flag(CAT_LETTERS_3), 9) << c.text;
  }
}

TEST_F(StudentProfileTest, AStoredTwoStillEnablesItsCategory) {
  const std::string file = path("two.Prs");
  // Only four values; the other 19 flags are zero from the starting options. Testing a flag for 1
  // instead of for non-zero would leave the list empty here.
  write_bytes(file, "2 0 0 0");
  PracticeOptions options = from_file_values(all(0));
  ASSERT_TRUE(read_profile(file.c_str(), options));
  CategoryId list[CATEGORY_COUNT] = {};
  USHORT count = 0;
  build_enabled_list(options, list, count);
  EXPECT_EQ(options.get_flag(CAT_LETTERS_2), 2);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(list[0], CAT_LETTERS_2);
}

TEST_F(StudentProfileTest, AReadThatFailsEndsTheFile) {
  const std::string file = path("unreadable.Prs");
  write_bytes(file, COUNTING_FILE);
  pmtest::fail_call("DosRead", "unreadable.Prs");
  PracticeOptions options = from_file_values(all(7));
  // A failing read counts as the end of the file, so the call still reports success, and the first
  // value, 1 in the file, does not replace the 7.
  EXPECT_TRUE(read_profile(file.c_str(), options));
  EXPECT_EQ(file_values(options), all(7));
}

TEST_F(StudentProfileTest, AFileThatCannotBeOpenedIsNotRead) {
  struct Case {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      {"missing file", path("absent.Prs")},
      {"missing folder", (folder / "absent" / "student.Prs").string()},
      {"a folder", folder.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PracticeOptions options = from_file_values(counting());
    // Unlike a failing read, a failed open is reported, and the options passed in keep the values
    // they had.
    EXPECT_FALSE(read_profile(c.path.c_str(), options));
    EXPECT_EQ(file_values(options), counting());
  }
}

}  // namespace
