// The exit list: procedures run once, in their order, at every end of the
// process. Each case ends a child process and looks at what it printed and
// its exit code.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/posix/control_program_internal.h"
#include "platform/api/dos_api.h"
#include "platform/testing/testing.h"

namespace {

// Failure messages name the case instead of dumping its bytes.
template <typename Case>
  requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Each case runs in a fresh copy of this test program, started for that one
// test: no state of other tests (a window system, registered procedures)
// reaches it. The copy prints what it has to say on descriptor 3.
constexpr const char* CHILD_MARK = "TAVROLT_EXIT_LIST_CHILD";
constexpr int CHILD_OUTPUT_FD = 3;
constexpr int BODY_RETURNED = 99;  // the child's code when its ending did not end it

bool in_child() { return std::getenv(CHILD_MARK) != nullptr; }

void say(const std::string& text) {
  [[maybe_unused]] ssize_t n = write(CHILD_OUTPUT_FD, text.data(), text.size());
}

void say_reason(const char* name, ULONG reason) {
  say(std::string(name) + " " + std::to_string(reason) + "\n");
}

void procedure_a(ULONG reason) {
  say_reason("a", reason);
  DosExitList(EXLST_EXIT, nullptr);
}
void procedure_b(ULONG reason) {
  say_reason("b", reason);
  DosExitList(EXLST_EXIT, nullptr);
}
// Returns without saying that it is done: the list goes on all the same.
void procedure_c(ULONG reason) { say_reason("c", reason); }
// Touches no window: registered to run on any thread.
void procedure_w(ULONG reason) { say_reason("w", reason); }

// A static made after the registration, as the window system makes many of
// its own on first use: the list must run while it still exists.
bool lateStaticDestroyed = false;
struct LateStatic {
  ~LateStatic() { lateStaticDestroyed = true; }
};
void make_late_static() {
  static LateStatic late;
  static_cast<void>(&late);
}
void procedure_late(ULONG) { say(lateStaticDestroyed ? "late static gone\n" : "late static alive\n"); }

struct ChildEnd {
  std::string output;
  int exitCode;  // -1 when a signal killed it
};

[[noreturn]] void exec_child(int outputFd) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  dup2(outputFd, CHILD_OUTPUT_FD);
  int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, STDOUT_FILENO);
  setenv(CHILD_MARK, "1", 1);
  execl("/proc/self/exe", "platform_tests", filter.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

// In the parent: runs the current test again in a child and collects its
// output and exit code. In the child: runs body, which should end it.
ChildEnd run_child(const std::function<void()>& body) {
  if (in_child()) {
    body();
    say("body returned\n");
    std::fflush(nullptr);
    _exit(BODY_RETURNED);
  }
  ChildEnd end{"", -1};
  int out[2];
  if (pipe(out) != 0) return end;
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    exec_child(out[1]);
  }
  close(out[1]);
  char buffer[4096];
  ssize_t got;
  while ((got = read(out[0], buffer, sizeof buffer)) > 0) end.output.append(buffer, std::size_t(got));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
  return end;
}

void register_a() {
  if (DosExitList(EXLST_ADD, procedure_a) != NO_ERROR) say("add failed\n");
}

// What the message loop does: waits for the signal pipe and hands over.
void watch_signal_pipe() {
  pollfd watched{cp_signal_pipe_fd(), POLLIN, 0};
  if (watched.fd < 0) {
    say("no pipe\n");
    return;
  }
  if (poll(&watched, 1, 10000) == 1) cp_handle_pending_signal();
}

void end_by_signal(int signalNumber) {
  register_a();
  kill(getpid(), signalNumber);
  say("signal noted\n");
  watch_signal_pipe();
}

// A signal from another thread while the main thread is inside a call
// that blocks: the call is ended, not waited out.
void end_by_signal_during(int signalNumber, const std::function<void()>& blockingCall) {
  register_a();
  std::thread([signalNumber] {
    usleep(100000);
    kill(getpid(), signalNumber);
  }).detach();
  blockingCall();
  say("call returned\n");
}

// The main thread held in a call that never looks at the signal pipe (a
// long layout, a blocked open): the process ends all the same, and of the
// list only what may run on another thread runs. The alarm ends a child
// that would hang, with no exit code.
void end_by_signal_while_held(int signalNumber) {
  alarm(30);
  DosExitList(EXLST_ADD | 0x0200 | EXLST_ANY_THREAD, procedure_w);
  register_a();
  DosExitList(EXLST_ADD | 0x0100 | EXLST_ANY_THREAD, procedure_c);
  kill(getpid(), signalNumber);
  for (;;) sleep(60);
}

// A read that waits for data that never comes.
void wait_on_silent_pipe() {
  int fds[2];
  if (pipe(fds) != 0) return;
  cp_wait(fds[0], POLLIN, -1);
}

struct EndingCase {
  const char* name;
  std::function<void()> body;
  int exitCode;
  const char* output;
};

const EndingCase endingCases[] = {
    // name, what the child does, its exit code, what it printed
    {"Exit", [] { register_a(); std::exit(3); }, 3, "a 0\n"},
    {"DosExit", [] { register_a(); DosExit(EXIT_PROCESS, 1); }, 1, "a 0\n"},
    {"DosExitWithCodeZero", [] { register_a(); DosExit(EXIT_PROCESS, 0); }, 0, "a 0\n"},
    // The procedure runs from the loop, after the handler has returned.
    {"SigTerm", [] { end_by_signal(SIGTERM); }, 128 + SIGTERM, "signal noted\na 3\n"},
    {"SigInt", [] { end_by_signal(SIGINT); }, 128 + SIGINT, "signal noted\na 3\n"},
    {"SigHup", [] { end_by_signal(SIGHUP); }, 128 + SIGHUP, "signal noted\na 3\n"},
    // Blocking calls: a long tone (played, or waited out with no sound
    // device) and a read that waits; the timed wait ends at its time.
    {"SigTermDuringBeep", [] { end_by_signal_during(SIGTERM, [] { DosBeep(440, 20000); }); },
     128 + SIGTERM, "a 3\n"},
    {"SigIntDuringBlockingRead", [] { end_by_signal_during(SIGINT, wait_on_silent_pipe); },
     128 + SIGINT, "a 3\n"},
    // The main thread never comes back: the window-free procedures run, in their order.
    {"SigTermWhileTheMainThreadIsHeld", [] { end_by_signal_while_held(SIGTERM); }, 128 + SIGTERM,
     "c 3\nw 3\n"},
    {"SigHupWhileTheMainThreadIsHeld", [] { end_by_signal_while_held(SIGHUP); }, 128 + SIGHUP,
     "c 3\nw 3\n"},
    // Back in its loop within the grace time, the main thread runs the whole list.
    {"AnyThreadProcedureRunsFromTheLoopToo",
     [] { DosExitList(EXLST_ADD | EXLST_ANY_THREAD, procedure_w); end_by_signal(SIGINT); }, 128 + SIGINT,
     "signal noted\nw 3\na 3\n"},
    {"TimedWaitEndsAtItsTime", [] { register_a(); say(cp_wait(-1, 0, 20) ? "ready\n" : "timed out\n"); std::exit(0); },
     0, "timed out\na 0\n"},
    {"NoProcedureRegistered", [] { std::exit(4); }, 4, ""},
};

class ExitListEndingTest : public testing::TestWithParam<EndingCase> {};

TEST_P(ExitListEndingTest, RunsTheProcedureOnce) {
  ChildEnd end = run_child(GetParam().body);
  EXPECT_EQ(end.exitCode, GetParam().exitCode);
  EXPECT_EQ(end.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(ExitList, ExitListEndingTest, testing::ValuesIn(endingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct OrderCase {
  const char* name;
  std::function<void()> registrations;
  const char* output;
};

const OrderCase orderCases[] = {
    // name, registrations, the order the procedures ran in
    {"LowerOrderFirst",
     [] {
       DosExitList(EXLST_ADD | 0x0300, procedure_c);
       DosExitList(EXLST_ADD | 0x0100, procedure_a);
       DosExitList(EXLST_ADD | 0x0200, procedure_b);
     },
     "a 0\nb 0\nc 0\n"},
    {"EqualOrdersInRegistrationOrder",
     [] {
       DosExitList(EXLST_ADD, procedure_b);
       DosExitList(EXLST_ADD, procedure_a);
     },
     "b 0\na 0\n"},
    {"RemovedProcedureDoesNotRun",
     [] {
       DosExitList(EXLST_ADD, procedure_a);
       DosExitList(EXLST_ADD, procedure_b);
       DosExitList(EXLST_REMOVE, procedure_a);
     },
     "b 0\n"},
    {"AddedTwiceRunsOnceAtItsLatestOrder",
     [] {
       DosExitList(EXLST_ADD | 0x0100, procedure_a);
       DosExitList(EXLST_ADD | 0x0200, procedure_b);
       DosExitList(EXLST_ADD | 0x0300, procedure_a);
     },
     "b 0\na 0\n"},
};

class ExitListOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(ExitListOrderTest, RunsTheProceduresInOrder) {
  ChildEnd end = run_child([] {
    GetParam().registrations();
    std::exit(0);
  });
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(end.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(ExitList, ExitListOrderTest, testing::ValuesIn(orderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExitList, SignalPipeExistsOnceAProcedureIsRegistered) {
  ChildEnd end = run_child([] {
    say(cp_signal_pipe_fd() < 0 ? "before: none\n" : "before: pipe\n");
    register_a();
    say(cp_signal_pipe_fd() < 0 ? "after: none\n" : "after: pipe\n");
    std::exit(0);
  });
  EXPECT_EQ(end.output, "before: none\nafter: pipe\na 0\n");
}

TEST(ExitList, RegistrationFailsOnDemandAndNothingRuns) {
  ChildEnd end = run_child([] {
    pmtest::fail_call("DosExitList");
    register_a();
    std::exit(2);
  });
  EXPECT_EQ(end.exitCode, 2);
  EXPECT_EQ(end.output, "add failed\n");
}

TEST(ExitList, PipeWithNothingPendingDoesNotEndTheProcess) {
  ChildEnd end = run_child([] {
    register_a();
    cp_handle_pending_signal();
    say("still running\n");
    std::exit(0);
  });
  EXPECT_EQ(end.output, "still running\na 0\n");
}

TEST(ExitList, DoneAndRemoveOutsideTheListAreRefused) {
  ChildEnd end = run_child([] {
    say(DosExitList(EXLST_EXIT, nullptr) != NO_ERROR ? "exit refused\n" : "exit accepted\n");
    say(DosExitList(EXLST_REMOVE, procedure_a) != NO_ERROR ? "remove refused\n" : "remove accepted\n");
    say(DosExitList(EXLST_ADD, nullptr) != NO_ERROR ? "null refused\n" : "null accepted\n");
    std::exit(0);
  });
  EXPECT_EQ(end.output, "exit refused\nremove refused\nnull refused\n");
}

TEST(ExitList, RunsBeforeStaticsMadeAfterTheRegistrationAreDestroyed) {
  ChildEnd end = run_child([] {
    DosExitList(EXLST_ADD, procedure_late);
    make_late_static();
    std::exit(0);
  });
  EXPECT_EQ(end.output, "late static alive\n");
}

// The child's main returns after this test has passed there.
TEST(ExitList, RunsOnceWhenMainReturns) {
  if (in_child()) {
    ASSERT_EQ(DosExitList(EXLST_ADD, procedure_a), NO_ERROR);
    return;
  }
  ChildEnd end = run_child([] {});
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(end.output, "a 0\n");
}

}  // namespace
