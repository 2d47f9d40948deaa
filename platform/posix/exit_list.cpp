// Control Program: the exit list (DosExitList) and process end (DosExit).
// Registered procedures run once, from the main thread, at every end of the
// process: return from main and exit(), DosExit, and the termination
// signals SIGTERM, SIGINT and SIGHUP. A signal handler only writes the
// signal's number to a self-pipe; the message loop watches the pipe
// (cp_signal_pipe_fd) and calls cp_handle_pending_signal, which runs the
// list and ends the process with 128 + the signal number. Blocking calls
// of the Control Program (a beep, a read) wait through cp_wait, which
// watches the pipe too. A watchdog thread, told by a second pipe, ends the
// process if the main thread has not done so within a grace time (held in
// a long call): it runs only the procedures registered with
// EXLST_ANY_THREAD, never window code, and ends with the same code.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/posix/control_program_internal.h"
#include "platform/api/dos_api.h"
#include "platform/testing/testing.h"

namespace {

struct ExitProcedure {
  PFNEXITLIST routine;
  ULONG order;     // lower runs first; equal orders run in registration order
  bool anyThread;  // EXLST_ANY_THREAD: touches no window, may run on the watchdog
};

constexpr auto SIGNAL_GRACE = std::chrono::seconds(2);  // the main thread's time to end after a signal

// The list and its lock are never destroyed: the watchdog may still take
// from the list while the main thread's exit() destroys the statics.
std::vector<ExitProcedure>& exitProcedures = *new std::vector<ExitProcedure>;
std::mutex& exitProceduresLock = *new std::mutex;
bool exitHooksInstalled = false;
std::atomic<bool> exitListRunning = false;
std::atomic<bool> exitListDone = false;
int signalPipe[2] = {-1, -1};    // read end, write end: watched by the loop
int watchdogPipe[2] = {-1, -1};  // read end, write end: watched by the watchdog
constexpr int TERMINATION_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

// Runs in the signal handler: async-signal-safe calls only.
void exl_note_signal(int signalNumber) {
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] ssize_t ignored = write(signalPipe[1], &byte, 1);
  ignored = write(watchdogPipe[1], &byte, 1);
  errno = savedErrno;
}

// Takes the next procedure to run off the list, sorted by order at the
// first take; with anyThreadOnly the next that may run on any thread.
// Null when none is left.
PFNEXITLIST exl_take_next(bool anyThreadOnly) {
  std::lock_guard lock(exitProceduresLock);
  std::stable_sort(exitProcedures.begin(), exitProcedures.end(),
                   [](const ExitProcedure& a, const ExitProcedure& b) { return a.order < b.order; });
  auto next = std::find_if(exitProcedures.begin(), exitProcedures.end(),
                           [anyThreadOnly](const ExitProcedure& p) { return p.anyThread || !anyThreadOnly; });
  if (next == exitProcedures.end()) return nullptr;
  PFNEXITLIST routine = next->routine;
  exitProcedures.erase(next);
  return routine;
}

// Each procedure is taken off the list before it is called, so none runs
// twice even if it ends the process itself.
void exl_run(ULONG reason) {
  if (exitListDone.exchange(true)) return;
  exitListRunning = true;
  while (PFNEXITLIST routine = exl_take_next(false)) routine(reason);
  exitListRunning = false;
  std::fflush(nullptr);
}

// The watchdog: waits for the first signal, gives the main thread the
// grace time to end the process through the whole list, then runs what of
// the list may run here and ends the process itself. Signals are blocked
// on this thread, so their handler runs on another one.
void exl_watch(int readEnd) {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  unsigned char signalNumber = 0;
  pollfd watched{readEnd, POLLIN, 0};
  while (poll(&watched, 1, -1) != 1 || read(readEnd, &signalNumber, 1) != 1) {
  }
  std::this_thread::sleep_for(SIGNAL_GRACE);
  exitListDone = true;
  exitListRunning = true;
  while (PFNEXITLIST routine = exl_take_next(true)) routine(TC_KILLPROCESS);
  std::fflush(nullptr);
  _exit(128 + signalNumber);
}

void exl_at_exit() { exl_run(TC_EXIT); }

// exit() destroys the calling thread's thread-local objects before it runs
// any atexit handler or static destructor. Qt makes many of its statics on
// first use, after our registration, and they go before an atexit handler
// of ours would run; so the list runs from the destructor of a thread-local
// object of the main thread, while the window system is still whole.
struct ExitListTrigger {
  ~ExitListTrigger() { exl_run(TC_EXIT); }
};

void exl_arm_thread_exit() {
  thread_local ExitListTrigger trigger;
  static_cast<void>(&trigger);
}

bool exl_make_pipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) return true;
  ends[0] = ends[1] = -1;
  return false;
}

void exl_close_pipe(int ends[2]) {
  close(ends[0]);
  close(ends[1]);
  ends[0] = ends[1] = -1;
}

// The watchdog sleeps in poll until a signal comes; it is never joined,
// as the process ends while it waits.
bool exl_start_watchdog() {
  if (!exl_make_pipe(watchdogPipe)) return false;
  try {
    std::thread(exl_watch, watchdogPipe[0]).detach();
  } catch (const std::system_error&) {
    exl_close_pipe(watchdogPipe);
    return false;
  }
  return true;
}

// Hooked at the first registration, on the main thread. atexit stays as
// the fallback for an exit() from another thread.
bool exl_install_hooks() {
  if (exitHooksInstalled) return true;
  if (!exl_make_pipe(signalPipe)) return false;
  if (std::atexit(exl_at_exit) != 0 || !exl_start_watchdog()) {
    exl_close_pipe(signalPipe);
    return false;
  }
  exl_arm_thread_exit();
  struct sigaction action {};
  action.sa_handler = exl_note_signal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : TERMINATION_SIGNALS) sigaction(signalNumber, &action, nullptr);
  exitHooksInstalled = true;
  return true;
}

APIRET exl_add(PFNEXITLIST routine, ULONG order, bool anyThread) {
  if (routine == nullptr || exitListRunning) return ERROR_INVALID_PARAMETER;
  if (!exl_install_hooks()) return ERROR_NOT_ENOUGH_MEMORY;
  std::lock_guard lock(exitProceduresLock);
  auto found = std::find_if(exitProcedures.begin(), exitProcedures.end(),
                            [routine](const ExitProcedure& p) { return p.routine == routine; });
  if (found != exitProcedures.end())
    *found = {routine, order, anyThread};
  else
    exitProcedures.push_back({routine, order, anyThread});
  return NO_ERROR;
}

APIRET exl_remove(PFNEXITLIST routine) {
  std::lock_guard lock(exitProceduresLock);
  auto found = std::find_if(exitProcedures.begin(), exitProcedures.end(),
                            [routine](const ExitProcedure& p) { return p.routine == routine; });
  if (found == exitProcedures.end()) return ERROR_INVALID_PARAMETER;
  exitProcedures.erase(found);
  return NO_ERROR;
}

}  // namespace

APIRET DosExitList(ULONG orderCode, PFNEXITLIST routine) {
  if (pmtest::should_fail("DosExitList")) return ERROR_INVALID_PARAMETER;
  switch (orderCode & 0xFF) {
    case EXLST_ADD: return exl_add(routine, (orderCode >> 8) & 0xFF, (orderCode & EXLST_ANY_THREAD) != 0);
    case EXLST_REMOVE: return exl_remove(routine);
    // A procedure is done; the list goes on with the next one once it returns.
    case EXLST_EXIT: return exitListRunning ? NO_ERROR : ERROR_INVALID_PARAMETER;
    default: return ERROR_INVALID_PARAMETER;
  }
}

// The program has one thread, so ending its thread ends the process too.
void DosExit(ULONG /*action*/, ULONG result) {
  if (exitListRunning) {
    // Called from an exit-list procedure: exit() may not be entered twice.
    std::fflush(nullptr);
    _exit(int(result));
  }
  exl_run(TC_EXIT);
  std::exit(int(result));
}

void cp_run_exit_list() { exl_run(TC_EXIT); }

int cp_signal_pipe_fd() { return signalPipe[0]; }

void cp_handle_pending_signal() {
  unsigned char signalNumber = 0;
  if (signalPipe[0] < 0 || read(signalPipe[0], &signalNumber, 1) != 1) return;
  if (exitListRunning) return;  // the process is ending already
  exl_run(TC_KILLPROCESS);
  std::exit(128 + signalNumber);
}

bool cp_wait(int fd, short events, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  pollfd watched[2] = {{fd, events, 0}, {signalPipe[0], POLLIN, 0}};
  for (;;) {
    int left = -1;
    if (timeoutMs >= 0) {
      auto rest = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      left = int(std::max<decltype(rest)>(rest, 0));
    }
    watched[0].revents = watched[1].revents = 0;
    int ready = poll(watched, 2, left);
    if (ready < 0 && errno != EINTR) return false;
    if (watched[1].revents != 0) cp_handle_pending_signal();  // ends the process
    if (watched[0].revents != 0) return true;
    if (ready == 0 && left >= 0) return false;
  }
}
