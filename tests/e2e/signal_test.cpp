// A termination signal ends the program wherever it is: idle in its loop,
// or waiting in a modal window. The process ends with 128 + the signal's
// number, after the exit list has taken the window system down.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include "platform/testing/testing.h"
#include "program_run.h"
#include "resources/ids.h"

namespace {

using e2e::Outcome;
using e2e::Program;
using e2e::Session;
using Lines = std::vector<std::string>;

// The signal comes once the modal window has been shown and its loop runs.
void signal_in_next_modal(int signalNumber) {
  pmtest::when_modal([signalNumber](HWND) { raise(signalNumber); });
}

TEST(Signals, EndTheProgramThroughTheExitListWhereverItWaits) {
  struct Case {
    const char* name;
    int signalNumber;
    std::function<void(Session&)> script;
  };
  const Case cases[] = {
      // name,                    signal,  what the program is doing when it comes
      {"idle main window",        SIGHUP,  [](Session&) { raise(SIGHUP); }},
      {"answer dialog",           SIGTERM, [](Session& s) {
                                             s.choose(CMD_START);
                                             signal_in_next_modal(SIGTERM);
                                             s.press_space();
                                           }},
      {"student stats box",       SIGINT,  [](Session& s) {
                                             s.choose(CMD_START);
                                             signal_in_next_modal(SIGINT);
                                             s.choose(CMD_FINISH);
                                           }},
  };
  for (const Case& c : cases) {
    Program program;
    program.script = c.script;
    Outcome run = e2e::run_program(program);
    EXPECT_EQ(run.signal, 0) << c.name << "\n" << run.text();
    EXPECT_EQ(run.exitCode, 128 + c.signalNumber) << c.name << "\n" << run.text();
    EXPECT_EQ(run.lines({"program_main", "after exit"}),
              Lines{"after exit: anchor block ended"})
        << c.name << "\n" << run.text();
  }
}

// The main thread held where it never looks at its queue, as in a long
// layout or an open that blocks: the signal still ends the program, with
// the same code, once the main thread's grace time has passed.
TEST(Signals, EndTheProgramWhileTheMainThreadIsHeld) {
  Program program;
  program.script = [](Session&) {
    raise(SIGTERM);
    for (;;) sleep(60);
  };
  Outcome run = e2e::run_program(program);
  EXPECT_EQ(run.signal, 0) << run.text();
  EXPECT_EQ(run.exitCode, 128 + SIGTERM) << run.text();
}

}  // namespace
