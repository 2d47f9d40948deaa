// Started on a display that is missing, cannot be reached or has too few
// colours, the window system refuses to initialise, with one line on
// stderr that says why, instead of letting Qt end the process.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/api/win_queue.h"
#include "tests/support/xvfb_server.h"

namespace {

struct Start {
  int exitCode = -1;  // 0: WinInitialize failed, 1: it succeeded, -1: the child was killed
  int signal = 0;
  std::string stderrText;
};

// WinInitialize in a child process with DISPLAY set to display (unset when
// null) and no platform asked for.
Start initialize_with_display(const char* display) {
  Start start;
  int err[2];
  if (pipe(err) != 0) return start;
  pid_t child = fork();
  if (child == 0) {
    dup2(err[1], STDERR_FILENO);
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    if (display != nullptr) setenv("DISPLAY", display, 1);
    _exit(WinInitialize(0) == NULLHANDLE ? 0 : 1);
  }
  close(err[1]);
  char buffer[1024];
  for (ssize_t got; (got = read(err[0], buffer, sizeof buffer)) > 0;)
    start.stderrText.append(buffer, std::size_t(got));
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) start.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) start.signal = WTERMSIG(status);
  return start;
}

class DisplayStart : public testing::Test {
 protected:
  void SetUp() override {
    if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "Qt already runs in this process";
  }
};

TEST_F(DisplayStart, UnusableDisplaysAreRefusedWithAReason) {
  XvfbServer eightBit("640x480x8");
  ASSERT_FALSE(eightBit.display().empty()) << "Xvfb could not be started";
  struct Case {
    const char* name;
    const char* display;
    const char* reason;  // what the one line on stderr says
  };
  const Case cases[] = {
      // name,                display,                    reason
      {"no display",          nullptr,                    "no display to show windows on"},
      {"nobody listening",    ":999",                     "cannot reach the display \":999\""},
      {"not a display name",  "bad name",                 "cannot reach the display \"bad name\""},
      {"8-bit screen",        eightBit.display().c_str(), "the screen has 8-bit colour"},
  };
  for (const Case& c : cases) {
    Start start = initialize_with_display(c.display);
    EXPECT_EQ(start.signal, 0) << c.name;
    EXPECT_EQ(start.exitCode, 0) << c.name << ": WinInitialize did not fail";
    EXPECT_NE(start.stderrText.find(c.reason), std::string::npos) << c.name << ": " << start.stderrText;
    EXPECT_EQ(std::count(start.stderrText.begin(), start.stderrText.end(), '\n'), 1)
        << c.name << ": " << start.stderrText;
  }
}

TEST_F(DisplayStart, TrueColourDisplayStarts) {
  XvfbServer screen("640x480x24");
  ASSERT_FALSE(screen.display().empty()) << "Xvfb could not be started";
  Start start = initialize_with_display(screen.display().c_str());
  EXPECT_EQ(start.exitCode, 1) << start.stderrText;
}

}  // namespace
