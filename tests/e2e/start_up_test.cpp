// Start-up and shutdown of the whole program: the order in which its
// windows come, the title, the exit code, and every start-up failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "program_run.h"
#include "resources/ids.h"

namespace {

using e2e::Outcome;
using e2e::Program;
using e2e::run_program;
using Lines = std::vector<std::string>;

TEST(StartUp, ProductInformationFirstThenTheTitledMainWindow) {
  Outcome run = run_program(Program{});
  EXPECT_EQ(run.lines({"dialog", "functions", "main window", "title", "close", "program_main"}),
            (Lines{"dialog 1001 Product information", "functions move close", "main window none",
                   "title Tavrolt - New Student", "close", "program_main returned 0"}))
      << run.text();
  EXPECT_EQ(run.lines({"box", "beep", "alarm", "unexpected"}), Lines{"unexpected dialogs 0"})
      << run.text();
}

TEST(StartUp, ClosingTheMainWindowEndsWithZeroAndTakesTheWindowSystemDown) {
  Outcome run = run_program(Program{});
  EXPECT_EQ(run.exitCode, 0) << run.text();
  EXPECT_EQ(run.lines({"program_main", "after exit"}),
            (Lines{"program_main returned 0", "after exit: anchor block ended"}))
      << run.text();
}

TEST(StartUp, MissingWordFileIsReportedOverTheMainWindowAndTheProgramRunsOn) {
  Program program;
  program.files.pop_back();  // words14.dat
  program.beforeStart = [] { pmtest::answer_message_box(MBID_OK); };
  program.script = [](e2e::Session& s) {
    s.choose(CMD_START);
    s.look();
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"box", "title", "screen", "program_main"}),
            (Lines{"box owner=client style=0x0040 id=1001 caption=- text=Cannot open input file.",
                   "title Tavrolt - New Student", "screen picture 1", "program_main returned 0"}))
      << run.text();
}

// A word file that is a FIFO with no writer would hold an ordinary open for
// ever; it is refused at once, like a missing one.
TEST(StartUp, AWordFileThatIsNoRegularFileIsReportedWithoutWaiting) {
  Program program;
  program.files.pop_back();
  program.beforeStart = [] {
    mkfifo("words14.dat", 0600);
    pmtest::answer_message_box(MBID_OK);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"box", "title", "program_main"}),
            (Lines{"box owner=client style=0x0040 id=1001 caption=- text=Cannot open input file.",
                   "title Tavrolt - New Student", "program_main returned 0"}))
      << run.text();
}

// The files kept for the user in the data folder, as FIFOs with no writer,
// would hold start-up for ever; they are passed over as if missing.
TEST(StartUp, KeptFilesThatAreFifosArePassedOverWithoutWaiting) {
  Program program;
  program.beforeStart = [] {
    const std::filesystem::path folder = "home/.local/share/Tavrolt";
    std::filesystem::create_directories(folder);
    for (const char* name : {"my-words.txt", "practise-my-words", "list-folder", "voice"})
      mkfifo((folder / name).c_str(), 0600);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"main window", "title", "program_main"}),
            (Lines{"main window none", "title Tavrolt - New Student", "program_main returned 0"}))
      << run.text();
}

// A failed start ends with code 1; the first two failures can only beep,
// the later ones show their message, each owned by the desktop, after the
// error alarm.
TEST(StartUp, EveryFailureBeforeTheLoopEndsWithCodeOne) {
  struct Case {
    const char* name;
    const char* call;
    const char* argument;
    Lines expected;  // dialogs, alarms, boxes, beeps and the end
  };
  const std::string box = "box owner=desktop style=0x0040 id=1001 caption=- text=";
  const std::string productInfo = "dialog 1001 Product information";
  const Case cases[] = {
      {"anchor block", "WinInitialize", nullptr, {"beep 60 100", "program_main returned 1"}},
      {"message queue", "WinCreateMsgQueue", nullptr,
       {"beep 60 100", "program_main returned 1", "after exit: anchor block ended"}},
      {"exit list", "DosExitList", nullptr,
       {productInfo, "alarm 2", box + "Cannot load Exit List processor.",
        "after exit: anchor block alive"}},
      {"program name", "WinLoadString", "2",
       {productInfo, "alarm 2", box + "Initialization failed.", "program_main returned 1",
        "after exit: anchor block ended"}},
      {"untitled name", "WinLoadString", "7",
       {productInfo, "alarm 2", box + "Initialization failed.", "program_main returned 1",
        "after exit: anchor block ended"}},
      {"window class", "WinRegisterClass", nullptr,
       {productInfo, "alarm 2", box + "Initialization failed.", "program_main returned 1",
        "after exit: anchor block ended"}},
      {"main window", "WinCreateStdWindow", nullptr,
       {productInfo, "alarm 2", box + "Failed to create main window.", "program_main returned 1",
        "after exit: anchor block ended"}},
  };
  for (const Case& c : cases) {
    Program program;
    program.drive = false;
    program.beforeStart = [&c] {
      pmtest::fail_call(c.call, c.argument);
      pmtest::answer_message_box(MBID_OK);
    };
    Outcome run = run_program(program);
    EXPECT_EQ(run.exitCode, 1) << c.name << "\n" << run.text();
    EXPECT_EQ(run.lines({"dialog", "alarm", "box", "beep", "program_main", "after exit"}), c.expected)
        << c.name << "\n" << run.text();
  }
}

// A display that cannot be reached fails like no window system at all.
TEST(StartUp, UnreachableDisplayBeepsAndEndsWithCodeOne) {
  Program program;
  program.drive = false;
  program.answerProductInfo = false;
  program.beforeStart = [] {
    unsetenv("QT_QPA_PLATFORM");
    setenv("DISPLAY", ":999", 1);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.signal, 0) << run.text();
  EXPECT_EQ(run.exitCode, 1) << run.text();
  EXPECT_EQ(run.lines({"dialog", "box", "beep", "program_main"}),
            (Lines{"beep 60 100", "program_main returned 1"}))
      << run.text();
}

}  // namespace
