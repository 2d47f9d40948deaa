// The Control Program's files, memory, date and time and beeps, on a
// temporary directory of real files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/api/dos_api.h"
#include "platform/testing/testing.h"
#include "tests/support/bound_socket.h"

namespace {

// Failure messages name the case instead of dumping its bytes.
template <typename Case>
  requires requires(const Case& c) { c.name; }
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case structs. The constraint leaves parameters without a name member, such as plain ULONG sizes,
// to the default printer.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

namespace fs = std::filesystem;

// Each of these four pairs joins one action for a missing file with one for an existing file; the
// tests choose behaviour by pair.
constexpr ULONG OPEN_EXISTING = OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;
constexpr ULONG OPEN_OR_CREATE = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;
constexpr ULONG REPLACE_OR_CREATE = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS;
constexpr ULONG CREATE_ONLY = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS;
constexpr ULONG READ_ONLY = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;
constexpr ULONG READ_WRITE = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READWRITE;
constexpr ULONG WRITE_ONLY = OPEN_SHARE_DENYWRITE | OPEN_ACCESS_WRITEONLY;

// Gives each test a fresh directory. Handles opened through open() are remembered and closed at
// the end, so a test may stop at a failed assertion without cleaning up.
class ControlProgramFiles : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tavrolt-cp-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // array and dir_ is set after the call.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Runs after failed tests too. The results are not checked, because this is clean-up and not
    // what is being tested.
    for (HFILE file : opened_) DosClose(file);
    fs::remove_all(dir_);
    // Tests on this fixture that call fail_call leave the reset to this line, so that a forced
    // failure does not carry over into the next test.
    pmtest::reset();
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // The temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before the path is handed back.
  std::string make_file(const std::string& name, const std::string& contents) {
    std::ofstream(path(name), std::ios::binary) << contents;
    return path(name);
  }

  // A file that cannot be opened reads as an empty string, the same as an empty file; use
  // fs::exists where the difference matters.
  std::string contents_of(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Takes a name relative to the test directory and remembers the handle on success alone, so
  // TearDown never closes the value of a refused open.
  APIRET open(const std::string& name, ULONG flags, ULONG mode, HFILE* file, ULONG* action,
              ULONG initialSize = 0) {
    APIRET rc = DosOpen(path(name).c_str(), file, action, initialSize, FILE_NORMAL, flags, mode, nullptr);
    if (rc == NO_ERROR) opened_.push_back(*file);
    return rc;
  }

  // Uses EXPECT because GoogleTest's ASSERT macros return without a value and cannot be used in a
  // function that returns one. A failed open is therefore reported here and the test goes on with
  // whatever handle it has.
  HFILE open_existing(const std::string& name) {
    HFILE file = NULLHANDLE;
    ULONG action = 0;
    EXPECT_EQ(open(name, OPEN_EXISTING, READ_ONLY, &file, &action), NO_ERROR);
    return file;
  }

  // Also takes the handle off the list, as TearDown would otherwise close it a second time. Tests
  // that close a handle early should come through here.
  void close(HFILE file) {
    EXPECT_EQ(DosClose(file), NO_ERROR);
    std::erase(opened_, file);
  }

  fs::path dir_;
  std::vector<HFILE> opened_;
};

// ---- DosOpen ------------------------------------------------------------------

struct OpenCase {
  const char* name;
  bool fileExists;  // "old contents" before the call
  ULONG flags;
  ULONG mode;
  bool opens;
  // Compared only when opens is true; the rows that are refused hold 0 as a filler.
  ULONG action;          // when it opens
  const char* contents;  // the file afterwards; null: no file
};

const OpenCase openCases[] = {
    // name, file exists, open flags, open mode, opens, action, contents afterwards
    {"ExistingOpened", true, OPEN_EXISTING, READ_ONLY, true, FILE_EXISTED, "old contents"},
    {"MissingWithFailIfNew", false, OPEN_EXISTING, READ_ONLY, false, 0, nullptr},
    {"MissingCreated", false, OPEN_OR_CREATE, READ_WRITE, true, FILE_CREATED, ""},
    {"ExistingKeptByOpenOrCreate", true, OPEN_OR_CREATE, READ_WRITE, true, FILE_EXISTED, "old contents"},
    {"ExistingTruncated", true, REPLACE_OR_CREATE, WRITE_ONLY, true, FILE_TRUNCATED, ""},
    {"MissingCreatedByReplace", false, REPLACE_OR_CREATE, WRITE_ONLY, true, FILE_CREATED, ""},
    {"ExistingRefusedByCreateOnly", true, CREATE_ONLY, READ_WRITE, false, 0, "old contents"},
    {"MissingCreatedByCreateOnly", false, CREATE_ONLY, READ_WRITE, true, FILE_CREATED, ""},
};

// ControlProgramFiles already brings in testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second testing::Test base.
class DosOpenTest : public ControlProgramFiles, public testing::WithParamInterface<OpenCase> {};

TEST_P(DosOpenTest, ActsOnTheOpenFlags) {
  const OpenCase& c = GetParam();
  if (c.fileExists) make_file("f.txt", "old contents");
  // Start values that match no expected result: an action that DosOpen left unwritten would fail
  // the comparison below.
  HFILE file = 12345;
  ULONG action = 12345;
  APIRET rc = open("f.txt", c.flags, c.mode, &file, &action);
  if (c.opens) {
    EXPECT_EQ(rc, NO_ERROR);
    EXPECT_NE(file, NULLHANDLE);
    EXPECT_EQ(action, c.action);
  } else {
    EXPECT_NE(rc, NO_ERROR);
  }
  // Checked after refusals as well: CREATE_ONLY on an existing file must leave "old contents" in
  // place, and OPEN_EXISTING on a missing one must not create it.
  if (c.contents == nullptr)
    EXPECT_FALSE(fs::exists(path("f.txt")));
  else
    EXPECT_EQ(contents_of("f.txt"), c.contents);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(ControlProgram, DosOpenTest, testing::ValuesIn(openCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlProgramFiles, OpenGivesEachFileItsOwnHandle) {
  make_file("a", "A");
  make_file("b", "B");
  HFILE a = open_existing("a");
  HFILE b = open_existing("b");
  EXPECT_NE(a, b);
  char byte = 0;
  ULONG got = 0;
  // Reads through the second handle while the first is still open; 'B' shows that each number
  // leads to its own file and not merely that the numbers differ.
  ASSERT_EQ(DosRead(b, &byte, 1, &got), NO_ERROR);
  EXPECT_EQ(byte, 'B');
}

TEST_F(ControlProgramFiles, OpenRefusesADirectory) {
  fs::create_directory(path("sub"));
  HFILE file = 0;
  ULONG action = 0;
  EXPECT_NE(open("sub", OPEN_EXISTING, READ_ONLY, &file, &action), NO_ERROR);
}

// Nothing but a regular file is opened, and nothing waits: a FIFO with no
// writer would block an ordinary open for reading, one with no reader an
// open for writing. The alarm ends the test program if an open hangs.
TEST_F(ControlProgramFiles, OpenRefusesAtOnceWhatIsNoRegularFile) {
  // Mode 0600 lets the owner read and write, so a refusal comes from the kind of file and not from
  // its permissions.
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  fs::create_symlink(path("fifo"), path("link-to-fifo"));
  BoundSocket server(path("socket"));
  ASSERT_TRUE(server.bound());
  // Holds whole paths, since /dev/null and the directory itself are not names inside the test
  // directory. That is also why the loop calls DosOpen directly instead of open().
  struct Case {
    const char* name;
    std::string path;
    ULONG flags;
    ULONG mode;
  };
  const Case cases[] = {
      {"FIFO read", path("fifo"), OPEN_EXISTING, READ_ONLY},
      {"FIFO write", path("fifo"), OPEN_OR_CREATE, WRITE_ONLY},
      {"FIFO truncated", path("fifo"), REPLACE_OR_CREATE, WRITE_ONLY},
      {"link to a FIFO", path("link-to-fifo"), OPEN_EXISTING, READ_ONLY},
      {"socket", path("socket"), OPEN_OR_CREATE, READ_WRITE},
      {"character device", "/dev/null", OPEN_OR_CREATE, WRITE_ONLY},
      {"folder for writing", dir_.string(), OPEN_OR_CREATE, WRITE_ONLY},
  };
  alarm(10);
  for (const Case& c : cases) {
    HFILE file = 0;
    ULONG action = 0;
    // EXPECT lets the remaining kinds be tried after a failure and makes sure that the alarm is
    // cancelled below.
    EXPECT_EQ(DosOpen(c.path.c_str(), &file, &action, 0, FILE_NORMAL, c.flags, c.mode, nullptr),
              ERROR_ACCESS_DENIED)
        << c.name;
    EXPECT_EQ(file, NULLHANDLE) << c.name;
  }
  // Without this the pending alarm would end the test program during some later test.
  alarm(0);
  // The REPLACE_OR_CREATE case must not have put a regular file in place of the FIFO.
  EXPECT_TRUE(fs::is_fifo(path("fifo")));
}

TEST_F(ControlProgramFiles, OpenGoesThroughASymbolicLinkToAFile) {
  make_file("real", "through the link");
  fs::create_symlink(path("real"), path("link"));
  char buffer[32] = {};
  ULONG got = 0;
  // The link's text is 16 bytes and the buffer 32, so got gives the true length and the comparison
  // does not depend on a terminator.
  ASSERT_EQ(DosRead(open_existing("link"), buffer, sizeof buffer, &got), NO_ERROR);
  EXPECT_EQ(std::string(buffer, got), "through the link");
}

TEST_F(ControlProgramFiles, OpenInAMissingDirectoryFails) {
  HFILE file = 0;
  ULONG action = 0;
  // The flags allow creating the file, but that does not extend to creating the directory it would
  // be in.
  EXPECT_NE(open("nowhere/f.txt", OPEN_OR_CREATE, READ_WRITE, &file, &action), NO_ERROR);
}

TEST_F(ControlProgramFiles, CreationTakesTheInitialSize) {
  HFILE file = 0;
  ULONG action = 0;
  ASSERT_EQ(open("sized", OPEN_OR_CREATE, READ_WRITE, &file, &action, 100), NO_ERROR);
  // The size is already visible in the file system while the handle is open and before anything is
  // written.
  EXPECT_EQ(fs::file_size(path("sized")), 100u);
}

TEST_F(ControlProgramFiles, OpenFailsOnDemandForTheNamedFileOnly) {
  make_file("words9.dat", "abcdefghi");
  make_file("words8.dat", "abcdefgh");
  // The failure is armed with the bare file name although DosOpen is given the full path. Both
  // files exist, so the armed failure is the one reason for the first open to be refused.
  pmtest::fail_call("DosOpen", "words9.dat");
  HFILE file = 0;
  ULONG action = 0;
  EXPECT_NE(open("words9.dat", OPEN_EXISTING, READ_ONLY, &file, &action), NO_ERROR);
  EXPECT_EQ(open("words8.dat", OPEN_EXISTING, READ_ONLY, &file, &action), NO_ERROR);
}

// ---- DosRead, DosWrite, DosClose ------------------------------------------------

struct ReadCase {
  const char* name;
  std::string contents;
  ULONG request;
  // The smaller of the file's length and the request: 10 bytes with 4096 asked for give 10, and
  // with 4 asked for give 4.
  ULONG expectedBytes;
};

// The last row holds 200000 + 3 = 200003 bytes; its "end" marks the tail, so a read that stopped
// early or lost the last piece would show.
const ReadCase readCases[] = {
    // name, file contents, bytes asked for, bytes read
    {"WholeFileExactly", "0123456789", 10, 10},
    {"RequestLongerThanFile", "0123456789", 4096, 10},
    {"RequestShorterThanFile", "0123456789", 4, 4},
    {"EmptyFile", "", 4096, 0},
    {"NothingAskedFor", "0123456789", 0, 0},
    {"LargeFile", std::string(200000, 'x') + "end", 300000, 200003},
};

class DosReadTest : public ControlProgramFiles, public testing::WithParamInterface<ReadCase> {};

TEST_P(DosReadTest, ReadsUntilTheLengthOrTheEndOfTheFile) {
  const ReadCase& c = GetParam();
  make_file("f", c.contents);
  HFILE file = open_existing("f");
  // One byte more than the request, so that buffer[bytesRead] exists even when the request is
  // filled (request 10, index 10) and data() points at something when nothing is asked for.
  std::vector<char> buffer(c.request + 1, '#');
  ULONG bytesRead = 12345;
  ASSERT_EQ(DosRead(file, buffer.data(), c.request, &bytesRead), NO_ERROR);
  EXPECT_EQ(bytesRead, c.expectedBytes);
  EXPECT_EQ(std::string(buffer.data(), bytesRead), c.contents.substr(0, c.expectedBytes));
  // The byte just past the reported count must be untouched: with 4 of 10 bytes read, buffer[4] is
  // still '#'.
  EXPECT_EQ(buffer[bytesRead], '#');
}

INSTANTIATE_TEST_SUITE_P(ControlProgram, DosReadTest, testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first read takes "abcd", the second asks for 8 and gets the 2 that are left, and the third
// gets 0. Reaching the end is a success with a count of 0, not an error.
TEST_F(ControlProgramFiles, ReadsGoOnWhereTheLastEnded) {
  make_file("f", "abcdef");
  HFILE file = open_existing("f");
  char buffer[8] = {};
  ULONG got = 0;
  ASSERT_EQ(DosRead(file, buffer, 4, &got), NO_ERROR);
  ASSERT_EQ(DosRead(file, buffer, 8, &got), NO_ERROR);
  EXPECT_EQ(std::string(buffer, got), "ef");
  ASSERT_EQ(DosRead(file, buffer, 8, &got), NO_ERROR);
  EXPECT_EQ(got, 0u);
}

TEST_F(ControlProgramFiles, WrittenBytesReachTheFile) {
  HFILE file = 0;
  ULONG action = 0;
  ASSERT_EQ(open("out", REPLACE_OR_CREATE, WRITE_ONLY, &file, &action), NO_ERROR);
  ULONG written = 0;
  // Two lines of 7 bytes each, newline included, make the 14; the terminating null is not written.
  ASSERT_EQ(DosWrite(file, "3117 1\n3118 0\n", 14, &written), NO_ERROR);
  EXPECT_EQ(written, 14u);
  close(file);
  EXPECT_EQ(contents_of("out"), "3117 1\n3118 0\n");
}

TEST_F(ControlProgramFiles, WritingAReadOnlyHandleFails) {
  make_file("f", "abc");
  HFILE file = open_existing("f");
  // Starts at 99 so that the 0 expected below has to come from the failing DosWrite itself.
  ULONG written = 99;
  EXPECT_NE(DosWrite(file, "xyz", 3, &written), NO_ERROR);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(contents_of("f"), "abc");
}

TEST_F(ControlProgramFiles, ReadFailsOnDemandForTheNamedFileOnly) {
  make_file("words9.dat", "abcdefghi");
  make_file("words8.dat", "abcdefgh");
  pmtest::fail_call("DosRead", "words9.dat");
  char buffer[16];
  ULONG got = 99;
  // open_existing expects success although a failure is armed for this file: the failure belongs
  // to DosRead alone and leaves DosOpen working.
  EXPECT_NE(DosRead(open_existing("words9.dat"), buffer, 16, &got), NO_ERROR);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(DosRead(open_existing("words8.dat"), buffer, 16, &got), NO_ERROR);
  EXPECT_EQ(got, 8u);
}

// Every call that takes the old handle has to report ERROR_INVALID_HANDLE, a second DosClose
// included. No file is opened in between, so the number cannot have been given out again.
TEST_F(ControlProgramFiles, AClosedHandleIsNoLongerValid) {
  make_file("f", "abc");
  HFILE file = open_existing("f");
  close(file);
  char buffer[4];
  ULONG got = 0;
  FILESTATUS3 status{};
  EXPECT_EQ(DosRead(file, buffer, 4, &got), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosWrite(file, "x", 1, &got), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosQueryFileInfo(file, FIL_STANDARD, &status, sizeof status), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosClose(file), ERROR_INVALID_HANDLE);
}

// ---- DosQueryFileInfo -------------------------------------------------------------

class FileSizeTest : public ControlProgramFiles, public testing::WithParamInterface<ULONG> {};

TEST_P(FileSizeTest, ReportsTheLengthAndAnAllocationNeverBelowIt) {
  make_file("f", std::string(GetParam(), 'w'));
  FILESTATUS3 status{};
  ASSERT_EQ(DosQueryFileInfo(open_existing("f"), FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(status.cbFile, GetParam());
  EXPECT_GE(status.cbFileAlloc, status.cbFile);
}

// Covers the empty file, lengths that are not whole blocks, exactly 4096, and 70001, which does
// not fit in 16 bits.
INSTANTIATE_TEST_SUITE_P(ControlProgram, FileSizeTest, testing::Values(0u, 1u, 5u, 1000u, 4096u, 70001u));

// A sparse file has far fewer allocated blocks than its length.
TEST_F(ControlProgramFiles, SparseFileAllocationIsNotBelowItsLength) {
  make_file("sparse", "");
  // Lengthens the file to 1048576 bytes without writing any data, which is what leaves it sparse
  // where the file system supports that.
  fs::resize_file(path("sparse"), 1 << 20);
  FILESTATUS3 status{};
  ASSERT_EQ(DosQueryFileInfo(open_existing("sparse"), FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(status.cbFile, 1u << 20);
  EXPECT_GE(status.cbFileAlloc, 1u << 20);
}

TEST_F(ControlProgramFiles, LastWriteIsInLocalDateAndTimeWords) {
  make_file("f", "x");
  struct tm when {};
  // struct tm counts years from 1900 and months from 0, so March 2021 is 121 and 2.
  when.tm_year = 2021 - 1900;
  when.tm_mon = 3 - 1;
  when.tm_mday = 4;
  when.tm_hour = 5;
  when.tm_min = 6;
  // An even number, because the time word holds seconds in steps of two and an odd one could not
  // be stored exactly.
  when.tm_sec = 8;
  // Lets mktime work out whether daylight saving time applies in whatever zone the test runs.
  when.tm_isdst = -1;
  // The first entry is the last access and the second the last write. Both are the same moment,
  // which the comparison of the two dates below relies on.
  const struct timespec times[2] = {{mktime(&when), 0}, {mktime(&when), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path("f").c_str(), times, 0), 0);
  FILESTATUS3 status{};
  ASSERT_EQ(DosQueryFileInfo(open_existing("f"), FIL_STANDARD, &status, sizeof status), NO_ERROR);
  // Day in the low 5 bits, month in the next 4, years since 1980 above them: 4 + 96 + 41 * 512 =
  // 21092.
  EXPECT_EQ(status.fdateLastWrite, 4 | 3 << 5 | (2021 - 1980) << 9);
  // Half the seconds in the low 5 bits, minutes in the next 6, hours above them: 4 + 192 + 5 *
  // 2048 = 10436.
  EXPECT_EQ(status.ftimeLastWrite, 8 / 2 | 6 << 5 | 5 << 11);
  EXPECT_EQ(status.fdateLastAccess, status.fdateLastWrite);
}

TEST_F(ControlProgramFiles, QueryRefusesOtherLevelsAndShortRecords) {
  make_file("f", "abc");
  HFILE file = open_existing("f");
  FILESTATUS3 status{};
  EXPECT_EQ(DosQueryFileInfo(file, 2, &status, sizeof status), ERROR_INVALID_LEVEL);
  // A record one byte too short has to be refused, since filling it would write past the size the
  // caller gave.
  EXPECT_NE(DosQueryFileInfo(file, FIL_STANDARD, &status, sizeof status - 1), NO_ERROR);
}

TEST_F(ControlProgramFiles, QueryFailsOnDemandForTheNamedFileOnly) {
  make_file("words9.dat", "abcdefghi");
  make_file("words8.dat", "abcdefgh");
  pmtest::fail_call("DosQueryFileInfo", "words9.dat");
  FILESTATUS3 status{};
  EXPECT_NE(DosQueryFileInfo(open_existing("words9.dat"), FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(DosQueryFileInfo(open_existing("words8.dat"), FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(status.cbFile, 8u);
}

TEST_F(ControlProgramFiles, OwnershipTellsOwnerGroupAccessAndNames) {
  make_file("f", "abc");
  // Replacing the permissions sets exactly 0640, whatever the umask made of the file when it was
  // created.
  fs::permissions(path("f"), fs::perms(0640), fs::perm_options::replace);
  HFILE file = open_existing("f");
  FILEOWNERSHIP ownership{};
  ASSERT_EQ(DosQueryFileInfo(file, FIL_OWNERSHIP, &ownership, sizeof ownership), NO_ERROR);
  struct stat status {};
  ASSERT_EQ(stat(path("f").c_str(), &status), 0);
  EXPECT_EQ(ownership.owner, status.st_uid);
  EXPECT_EQ(ownership.group, status.st_gid);
  EXPECT_EQ(ownership.permissions, 0640u);
  EXPECT_EQ(ownership.linkCount, 1u);
  // The link is added while the handle is open, so the count of 2 shows that each query asks the
  // file system anew.
  fs::create_hard_link(path("f"), path("second name"));
  ASSERT_EQ(DosQueryFileInfo(file, FIL_OWNERSHIP, &ownership, sizeof ownership), NO_ERROR);
  EXPECT_EQ(ownership.linkCount, 2u);
  EXPECT_NE(DosQueryFileInfo(file, FIL_OWNERSHIP, &ownership, sizeof ownership - 1), NO_ERROR);
}

// First sets the user's own ids with new permissions, then someone else's ids, where the outcome
// depends on who runs the test.
TEST_F(ControlProgramFiles, SettingOwnershipKeepsOrRefusesAsTheUserMay) {
  make_file("f", "abc");
  HFILE file = 0;
  ULONG action = 0;
  ASSERT_EQ(open("f", OPEN_EXISTING, READ_WRITE, &file, &action), NO_ERROR);
  FILEOWNERSHIP mine{ULONG(getuid()), ULONG(getgid()), 0604, 0};
  ASSERT_EQ(DosSetFileInfo(file, FIL_OWNERSHIP, &mine, sizeof mine), NO_ERROR);
  EXPECT_EQ(fs::status(path("f")).permissions(), fs::perms(0604));

  // Someone else's: only the superuser may give a file away.
  FILEOWNERSHIP theirs{ULONG(getuid()) + 4321, ULONG(getgid()) + 4321, 0600, 0};
  struct stat status {};
  // The effective user decides what the system allows, so both outcomes are covered whether or not
  // the tests run as root.
  if (geteuid() == 0) {
    ASSERT_EQ(DosSetFileInfo(file, FIL_OWNERSHIP, &theirs, sizeof theirs), NO_ERROR);
    ASSERT_EQ(stat(path("f").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, theirs.owner);
    EXPECT_EQ(status.st_gid, theirs.group);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
  } else {
    EXPECT_EQ(DosSetFileInfo(file, FIL_OWNERSHIP, &theirs, sizeof theirs), ERROR_ACCESS_DENIED);
    // A refusal must be complete: the record also asked for 0600, and the earlier 0604 has to
    // remain.
    EXPECT_EQ(fs::status(path("f")).permissions(), fs::perms(0604));
  }
  EXPECT_EQ(DosSetFileInfo(file, FIL_STANDARD, &mine, sizeof mine), ERROR_INVALID_LEVEL);
  pmtest::fail_call("DosSetFileInfo", "f");
  // The same record was accepted at the start of the test, so this refusal comes from the armed
  // failure.
  EXPECT_EQ(DosSetFileInfo(file, FIL_OWNERSHIP, &mine, sizeof mine), ERROR_ACCESS_DENIED);
}

TEST_F(ControlProgramFiles, FileSizeIsSetAndDataFlushed) {
  make_file("f", "0123456789");
  HFILE file = 0;
  ULONG action = 0;
  ASSERT_EQ(open("f", OPEN_EXISTING, READ_WRITE, &file, &action), NO_ERROR);
  ASSERT_EQ(DosSetFileSize(file, 4), NO_ERROR);
  EXPECT_EQ(contents_of("f"), "0123");
  ASSERT_EQ(DosSetFileSize(file, 6), NO_ERROR);
  // Growing fills with zero bytes and does not bring back the "45" cut off before. The explicit
  // length 6 is needed because the string would otherwise end at the first null.
  EXPECT_EQ(contents_of("f"), std::string("0123\0\0", 6));
  EXPECT_EQ(DosResetBuffer(file), NO_ERROR);
  pmtest::fail_call("DosResetBuffer", "f");
  EXPECT_EQ(DosResetBuffer(file), ERROR_WRITE_FAULT);
  close(file);
  EXPECT_EQ(DosResetBuffer(file), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosSetFileSize(file, 0), ERROR_INVALID_HANDLE);
}

// ---- DosAllocMem, DosFreeMem --------------------------------------------------------

constexpr ULONG WORD_BLOCK_FLAGS = PAG_READ | PAG_WRITE | PAG_EXECUTE | PAG_COMMIT | OBJ_TILE;

class AllocSizeTest : public testing::TestWithParam<ULONG> {};

TEST_P(AllocSizeTest, GivesZeroedWritableMemory) {
  const ULONG size = GetParam();
  PVOID block = nullptr;
  ASSERT_EQ(DosAllocMem(&block, size, WORD_BLOCK_FLAGS), NO_ERROR);
  // Holds for 0 bytes too: the caller gets a real address that it can later free.
  ASSERT_NE(block, nullptr);
  auto* bytes = static_cast<unsigned char*>(block);
  // ASSERT stops at the first byte that is not zero, instead of reporting up to a million of them.
  for (ULONG i = 0; i < size; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
  // With size 0 there is no byte to write, and size - 1 would wrap round to the largest ULONG.
  if (size > 0) {
    std::memset(bytes, 0xA5, size);
    EXPECT_EQ(bytes[size - 1], 0xA5);
  }
  EXPECT_EQ(DosFreeMem(block), NO_ERROR);
}

// 0 bytes: a valid block, so that an empty word file loads with no words.
INSTANTIATE_TEST_SUITE_P(ControlProgram, AllocSizeTest, testing::Values(0u, 1u, 24u, 4096u, 4097u, 1u << 20));

// Both blocks are empty and alive at the same time; they still need different addresses, or
// freeing one could not be told from freeing the other.
TEST(ControlProgramMemory, BlocksAreDistinct) {
  PVOID a = nullptr;
  PVOID b = nullptr;
  ASSERT_EQ(DosAllocMem(&a, 0, WORD_BLOCK_FLAGS), NO_ERROR);
  ASSERT_EQ(DosAllocMem(&b, 0, WORD_BLOCK_FLAGS), NO_ERROR);
  EXPECT_NE(a, b);
  DosFreeMem(a);
  DosFreeMem(b);
}

TEST(ControlProgramMemory, AllocationWithoutAnyAccessIsRefused) {
  PVOID block = nullptr;
  // PAG_COMMIT alone names neither read, write nor execute access.
  EXPECT_NE(DosAllocMem(&block, 100, PAG_COMMIT), NO_ERROR);
  EXPECT_EQ(block, nullptr);
}

// A stack address was never allocated, and the second free passes an address that is no longer
// valid. Both must come back as errors rather than bring the program down.
TEST(ControlProgramMemory, FreeingUnknownOrFreedMemoryFails) {
  int local = 0;
  EXPECT_NE(DosFreeMem(&local), NO_ERROR);
  PVOID block = nullptr;
  ASSERT_EQ(DosAllocMem(&block, 10, WORD_BLOCK_FLAGS), NO_ERROR);
  EXPECT_EQ(DosFreeMem(block), NO_ERROR);
  EXPECT_NE(DosFreeMem(block), NO_ERROR);
}

TEST(ControlProgramMemory, AllocationFailsOnDemand) {
  // No name and a count of 1: the next allocation fails, whatever its size, and the one after it
  // succeeds.
  pmtest::fail_call("DosAllocMem", nullptr, 1);
  PVOID block = nullptr;
  EXPECT_EQ(DosAllocMem(&block, 100, WORD_BLOCK_FLAGS), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(DosAllocMem(&block, 100, WORD_BLOCK_FLAGS), NO_ERROR);
  DosFreeMem(block);
  // These tests have no fixture to reset for them, so each one that arms a failure clears it
  // itself.
  pmtest::reset();
}

TEST(ControlProgramMemory, AllocationFailsOnDemandForOneSize) {
  // For DosAllocMem the name to match is the requested size in decimal: 4096 fails while 100 goes
  // through.
  pmtest::fail_call("DosAllocMem", "4096");
  PVOID block = nullptr;
  EXPECT_NE(DosAllocMem(&block, 4096, WORD_BLOCK_FLAGS), NO_ERROR);
  EXPECT_EQ(DosAllocMem(&block, 100, WORD_BLOCK_FLAGS), NO_ERROR);
  DosFreeMem(block);
  pmtest::reset();
}

// ---- DosGetDateTime -----------------------------------------------------------------

// Sets the time zone for one test.
class TimeZone {
 public:
  // Copies the old value into a string before setenv, because the pointer from getenv may not
  // outlast that call. tzset then makes the C library take up the new zone.
  explicit TimeZone(const char* zone) {
    const char* old = getenv("TZ");
    hadZone_ = old != nullptr;
    if (hadZone_) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  // Puts the old value back, or removes TZ if it was not set before; an unset TZ and an empty one
  // do not mean the same.
  ~TimeZone() {
    if (hadZone_)
      setenv("TZ", saved_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool hadZone_;
  std::string saved_;
};

struct ZoneCase {
  const char* name;
  const char* zone;
  int offsetMinutes;  // east of UTC
};

// The sign in a POSIX TZ string counts westward, opposite to offsetMinutes: "XYZ-3" is 3 hours
// east, +180, and "XYZ+5:30" is west, -330.
const ZoneCase zoneCases[] = {
    // name, TZ, offset east of UTC in minutes
    {"Utc", "UTC0", 0},
    {"ThreeHoursEast", "XYZ-3", 180},
    {"FiveHoursThirtyWest", "XYZ+5:30", -330},
};

class DateTimeTest : public testing::TestWithParam<ZoneCase> {};

TEST_P(DateTimeTest, GivesTheLocalDateAndTime) {
  TimeZone zone(GetParam().zone);
  DATETIME now{};
  // The same clock as DosGetDateTime: time() reads a coarser one that can
  // lag behind it across a second boundary.
  const auto realtime_seconds = [] {
    struct timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec;
  };
  // The clock is read on both sides of the call, so the result must lie between the two readings
  // and the test still holds when a second passes in between.
  time_t before = realtime_seconds();
  ASSERT_EQ(DosGetDateTime(&now), NO_ERROR);
  time_t after = realtime_seconds();
  // The timezone field counts minutes west of UTC, so 180 minutes east is reported as -180.
  EXPECT_EQ(now.timezone, -GetParam().offsetMinutes);
  // The moment the fields name, read as UTC and shifted back by the zone.
  struct tm fields {};
  fields.tm_year = now.year - 1900;
  fields.tm_mon = now.month - 1;
  fields.tm_mday = now.day;
  fields.tm_hour = now.hours;
  fields.tm_min = now.minutes;
  fields.tm_sec = now.seconds;
  // At 12:00 UTC in "XYZ-3" the fields say 15:00; timegm takes that as UTC, and subtracting 180 *
  // 60 seconds gives 12:00 again.
  const time_t moment = timegm(&fields) - GetParam().offsetMinutes * 60;
  EXPECT_GE(moment, before);
  EXPECT_LE(moment, after);
  // timegm filled in tm_wday from the date, so this comparison has to come after it.
  EXPECT_EQ(now.weekday, fields.tm_wday);
  EXPECT_LT(now.hundredths, 100);
}

INSTANTIATE_TEST_SUITE_P(ControlProgram, DateTimeTest, testing::ValuesIn(zoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- DosBeep --------------------------------------------------------------------

TEST(ControlProgramBeep, InTestModeTheToneIsRecordedNotPlayed) {
  pmtest::start_recording();
  EXPECT_EQ(DosBeep(60, 100), NO_ERROR);
  // The long duration is recorded as given: 30000 is expected back below.
  EXPECT_EQ(DosBeep(440, 30000), NO_ERROR);
  auto beeps = pmtest::effects_of(pmtest::Effect::Beep);
  ASSERT_EQ(beeps.size(), 2u);
  EXPECT_EQ(beeps[0].frequency, 60u);
  EXPECT_EQ(beeps[0].duration, 100u);
  EXPECT_EQ(beeps[1].frequency, 440u);
  EXPECT_EQ(beeps[1].duration, 30000u);
  pmtest::reset();
}

// With a sound device the tone is played through it. ALSA's default device
// is a file here, which then holds what was played: the duration's worth
// of 16-bit samples at 44100 a second, crossing zero twice a cycle.
TEST(ControlProgramBeep, TheToneIsPlayedThroughTheDefaultDevice) {
  char pattern[] = "/tmp/tavrolt-beep-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;
  const fs::path played = folder / "tone.raw";
  // The "!" replaces ALSA's own default device instead of merging with it. The null slave discards
  // the sound, so the test needs no sound card.
  std::ofstream(folder / "asound.conf") << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \""
                                        << played.string() << "\"\n  format raw\n}\n";
  setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
  EXPECT_EQ(DosBeep(440, 500), NO_ERROR);
  unsetenv("ALSA_CONFIG_PATH");
  std::ifstream in(played, std::ios::binary);
  // Room for one sample more than the 22050 expected, so that a tone that is too long is noticed
  // as well as one that is too short.
  std::vector<short> samples(44100 / 2 + 1);
  in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(short)));
  EXPECT_EQ(in.gcount(), std::streamsize(44100 / 2 * sizeof(short))) << "half a second of samples";
  samples.resize(std::size_t(in.gcount()) / sizeof(short));
  int crossings = 0;
  // Counts neighbouring samples of different sign, with zero taken as positive.
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  // 440 cycles a second for half a second are 220 cycles with two crossings each, hence 440; the
  // tolerance of 4 allows for the tone's start and end.
  EXPECT_NEAR(crossings, 440, 4) << "440 cycles a second for half a second";
  fs::remove_all(folder);
}

}  // namespace
