// Started where there is no display at all, the window system refuses to
// initialise instead of letting Qt end the process.
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/win_queue.h"

TEST(NoDisplay, WinInitializeFailsAndTheProcessGoesOn) {
  if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "Qt already runs in this process";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    _exit(WinInitialize(0) == NULLHANDLE ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
