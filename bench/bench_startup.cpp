// Start-up cost of our window system: the time from process start to the
// first frame on screen for a program on our API (a frame whose client
// paints a word) against an empty Qt window, each run as a fresh child
// process, alternating, under the current X display (an Xvfb of our own
// when there is none). Prints the ratio of the medians.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_display.h"
#include "platform/os2.h"
#include "platform/resource_formats.h"

// Names the program's module so that the linker takes it from the
// resources library; the window system looks it up by that name.
extern const ProgramModule* const benchProgramModule;
const ProgramModule* const benchProgramModule = &programModule;

namespace {

constexpr int RUNS = 20;
constexpr ULONG WM_CHECK_SHOWN = WM_USER + 1;

std::int64_t monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The child hands the moment of its first frame to the parent and ends.
[[noreturn]] void report_first_frame(int fd) {
  std::int64_t shown = monotonic_ns();
  if (write(fd, &shown, sizeof shown) != sizeof shown) _exit(2);
  _exit(0);
}

bool any_window_exposed() {
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (window->isVisible() && window->isExposed()) return true;
  return false;
}

// ---- Mode "ours": a program on our window system ---------------------------

int reportFd = -1;
bool painted = false;

MRESULT client_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT: {
      RECTL client{};
      HPS ps = WinBeginPaint(window, NULLHANDLE, &client);
      WinFillRect(ps, &client, SYSCLR_WINDOW);
      WinDrawText(ps, -1, "Tavrolt", &client, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
      WinEndPaint(ps);
      painted = true;
      WinPostMsg(window, WM_CHECK_SHOWN, MPVOID, MPVOID);
      return nullptr;
    }
    case WM_CHECK_SHOWN:  // the next turn of the loop has flushed the paint
      if (any_window_exposed()) report_first_frame(reportFd);
      WinPostMsg(window, WM_CHECK_SHOWN, MPVOID, MPVOID);
      return nullptr;
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}

int run_ours() {
  HAB anchor = WinInitialize(0);
  HMQ queue = WinCreateMsgQueue(anchor, 0);
  if (anchor == NULLHANDLE || queue == NULLHANDLE) return 3;
  if (!WinRegisterClass(anchor, "BenchClient", client_proc, CS_SIZEREDRAW, 0)) return 3;
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_SHELLPOSITION | FCF_TASKLIST;
  HWND client = NULLHANDLE;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "BenchClient", "Bench", 0,
                                  NULLHANDLE, 0, &client);
  if (frame == NULLHANDLE) return 3;
  QMSG message;
  while (WinGetMsg(anchor, &message, NULLHANDLE, 0, 0)) WinDispatchMsg(anchor, &message);
  return 4;  // the loop ended without a frame
}

// ---- Mode "baseline": an empty Qt window -----------------------------------

class EmptyWindow : public QWidget {
 public:
  bool paintedOnce = false;

 protected:
  void paintEvent(QPaintEvent*) override { paintedOnce = true; }
};

int run_baseline(int argc, char** argv) {
  QApplication application(argc, argv);
  EmptyWindow window;
  window.resize(400, 300);
  window.show();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (window.paintedOnce && any_window_exposed()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);  // as the loop above: one more turn
      report_first_frame(reportFd);
    }
  }
}

// ---- The parent: the runs and the ratio -------------------------

// One child from fork to its first frame, in milliseconds; < 0 on failure.
double time_child(const char* self, const char* mode) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::string fd = std::to_string(fds[1]);
  std::int64_t started = monotonic_ns();
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);  // Qt's start-up notes are no part of the result
    dup2(null, STDERR_FILENO);
    execl(self, self, "--child", mode, fd.c_str(), (char*)nullptr);
    _exit(127);
  }
  close(fds[1]);
  std::int64_t shown = 0;
  ssize_t got = read(fds[0], &shown, sizeof shown);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got != sizeof shown) return -1;
  return double(shown - started) / 1e6;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
    reportFd = std::atoi(argv[3]);
    return std::strcmp(argv[2], "ours") == 0 ? run_ours() : run_baseline(1, argv);
  }
  unsetenv("QT_QPA_PLATFORM");  // a real X display, not the tests' offscreen screen
  BenchDisplay display;
  if (!display.open(90)) {
    std::fprintf(stderr, "bench_startup: no X display and Xvfb could not be started\n");
    return 1;
  }
  std::string self = "/proc/self/exe";
  char path[4096];
  ssize_t length = readlink(self.c_str(), path, sizeof path - 1);
  if (length > 0) self.assign(path, std::size_t(length));

  time_child(self.c_str(), "ours");  // warm the file cache for both
  time_child(self.c_str(), "baseline");
  std::vector<double> ours, baseline;
  for (int run = 0; run < RUNS; ++run) {
    double a = time_child(self.c_str(), "ours");
    double b = time_child(self.c_str(), "baseline");
    if (a < 0 || b < 0) {
      std::fprintf(stderr, "bench_startup: a child gave no first frame\n");
      return 1;
    }
    ours.push_back(a);
    baseline.push_back(b);
  }
  double oursMedian = median(ours), baselineMedian = median(baseline);
  std::printf("start to first frame: ours vs empty Qt window: %.2fx (median of %d; %.1f ms vs %.1f ms)\n",
              oursMedian / baselineMedian, RUNS, oursMedian, baselineMedian);
  return 0;
}
