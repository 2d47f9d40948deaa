// The front end as the user meets it, measured on the real program under
// an X display (an Xvfb of our own when there is none), against a plain Qt
// program that does the same thing, each run as a fresh process,
// alternating:
//
//   - process start to the product-information dialog on the screen,
//     against process start to an empty Qt window on the screen;
//   - the space bar to the answer dialog holding the keyboard, against a
//     plain Qt window that shows a second window on the space bar;
//   - peak memory (VmHWM) of the program with its answer dialog up, against
//     the plain Qt program with its second window up.
//
// Both programs are watched from outside in the same way (xdotool), so the
// watching costs the same on both sides of each ratio.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_display.h"

namespace {

constexpr int RUNS = 8;
constexpr int WAIT_LIMIT_MS = 20000;
constexpr char BASELINE_TITLE[] = "Empty Qt window";
constexpr char BASELINE_SECOND_TITLE[] = "Second Qt window";

std::int64_t monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double ms_since(std::int64_t start) { return double(monotonic_ns() - start) / 1e6; }

// ---- The baseline program: an empty Qt window --------------------------------

class EmptyWindow : public QWidget {
 public:
  QWidget second;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Space) return;
    second.setWindowTitle(BASELINE_SECOND_TITLE);
    second.resize(240, 90);
    second.show();
    second.activateWindow();
  }
};

int run_baseline(int argc, char** argv) {
  QApplication application(argc, argv);
  EmptyWindow window;
  window.setWindowTitle(BASELINE_TITLE);
  window.resize(600, 400);
  window.show();
  window.activateWindow();
  return application.exec();
}

// ---- Watching from outside -------------------------------------------------------

// Runs a command with its output captured; the output, "" on failure.
std::string run_capture(const std::vector<std::string>& command) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  pid_t child = fork();
  if (child == 0) {
    dup2(fds[1], STDOUT_FILENO);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    close(fds[0]);
    std::vector<char*> args;
    for (const std::string& part : command) args.push_back(const_cast<char*>(part.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buffer[256];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, std::size_t(got));
  close(fds[0]);
  waitpid(child, nullptr, 0);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

std::string visible_window(const std::string& namePattern) {
  std::string ids = run_capture({"xdotool", "search", "--onlyvisible", "--name", namePattern});
  return ids.substr(0, ids.find('\n'));
}

std::string focus_window() { return run_capture({"xdotool", "getwindowfocus"}); }

// Polls until the window is on the screen; its id, "" after the limit.
std::string wait_for_window(const std::string& namePattern) {
  std::int64_t start = monotonic_ns();
  while (ms_since(start) < WAIT_LIMIT_MS) {
    std::string id = visible_window(namePattern);
    if (!id.empty()) return id;
  }
  return "";
}

bool wait_for_focus_away_from(const std::string& window) {
  std::int64_t start = monotonic_ns();
  while (ms_since(start) < WAIT_LIMIT_MS) {
    std::string focus = focus_window();
    if (!focus.empty() && focus != window) return true;
  }
  return false;
}

void press(const std::string& window, const char* key) {
  run_capture({"xdotool", "windowfocus", "--sync", window, "key", key});
}

long peak_memory_kb(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

pid_t spawn(const std::string& folder, const std::vector<std::string>& command) {
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    for (const std::string& part : command) args.push_back(const_cast<char*>(part.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return child;
}

void end(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

struct Sample {
  double startMs = -1;  // process start to the first window on the screen
  double keyMs = -1;    // the space bar to the second window holding the keyboard
  long peakKb = -1;
};

// The program: its product information, Enter, Start, then the space bar.
Sample run_program(const std::string& program, const std::string& dataFolder) {
  Sample sample;
  std::int64_t start = monotonic_ns();
  pid_t child = spawn(dataFolder, {program});
  std::string info = wait_for_window("^Product information$");
  if (!info.empty()) sample.startMs = ms_since(start);
  press(info, "Return");
  std::string main = wait_for_window("^Tavrolt - ");
  if (!info.empty() && !main.empty()) {
    press(main, "alt+s");
    usleep(300000);  // the first word is drawn
    std::int64_t pressed = monotonic_ns();
    run_capture({"xdotool", "key", "space"});
    if (wait_for_focus_away_from(main)) sample.keyMs = ms_since(pressed);
    sample.peakKb = peak_memory_kb(child);
  }
  end(child);
  return sample;
}

Sample run_baseline_program(const std::string& self) {
  Sample sample;
  std::int64_t start = monotonic_ns();
  pid_t child = spawn("/", {self, "--baseline"});
  std::string window = wait_for_window(std::string("^") + BASELINE_TITLE + "$");
  if (!window.empty()) {
    sample.startMs = ms_since(start);
    run_capture({"xdotool", "windowfocus", "--sync", window});
    std::int64_t pressed = monotonic_ns();
    run_capture({"xdotool", "key", "space"});
    if (wait_for_focus_away_from(window)) sample.keyMs = ms_since(pressed);
    sample.peakKb = peak_memory_kb(child);
  }
  end(child);
  return sample;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string own_path() {
  char path[4096];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, std::size_t(length)) : std::string();
}

std::string folder_of(const std::string& path) { return path.substr(0, path.rfind('/')); }

bool exists(const std::string& path) {
  struct stat seen {};
  return stat(path.c_str(), &seen) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--baseline") == 0) return run_baseline(1, argv);

  // build/bench/bench_front_end: the program is build/pm/tavrolt, the word
  // files are the repository's data/.
  const std::string self = own_path();
  const std::string build = folder_of(folder_of(self));
  const std::string program = build + "/pm/tavrolt";
  const char* source = std::getenv("TAVROLT_SOURCE_DIR");
  const std::string data = (source ? std::string(source) : folder_of(build)) + "/data";
  if (!exists(program) || !exists(data + "/words3.dat")) {
    std::fprintf(stderr, "bench_front_end: needs %s and the word files in %s\n", program.c_str(),
                 data.c_str());
    return 1;
  }
  unsetenv("QT_QPA_PLATFORM");  // a real X display, not the tests' offscreen screen
  BenchDisplay display;
  if (!display.open(140)) {
    std::fprintf(stderr, "bench_front_end: no X display and Xvfb could not be started\n");
    return 1;
  }

  run_program(program, data);  // warm the file cache for both
  run_baseline_program(self);
  std::vector<double> startOurs, startBase, keyOurs, keyBase, memoryOurs, memoryBase;
  for (int run = 0; run < RUNS; ++run) {
    Sample ours = run_program(program, data);
    Sample base = run_baseline_program(self);
    if (ours.startMs < 0 || ours.keyMs < 0 || ours.peakKb < 0 || base.startMs < 0 ||
        base.keyMs < 0 || base.peakKb < 0) {
      std::fprintf(stderr, "bench_front_end: a run did not reach its window\n");
      return 1;
    }
    startOurs.push_back(ours.startMs);
    startBase.push_back(base.startMs);
    keyOurs.push_back(ours.keyMs);
    keyBase.push_back(base.keyMs);
    memoryOurs.push_back(double(ours.peakKb));
    memoryBase.push_back(double(base.peakKb));
  }
  double a = median(startOurs), b = median(startBase);
  std::printf("start to product information vs empty Qt window: %.2fx (median of %d; %.1f ms vs %.1f ms)\n",
              a / b, RUNS, a, b);
  a = median(keyOurs), b = median(keyBase);
  std::printf("space bar to answer dialog vs Qt key to second window: %.2fx (median of %d; %.1f ms vs %.1f ms)\n",
              a / b, RUNS, a, b);
  a = median(memoryOurs), b = median(memoryBase);
  std::printf("peak memory with answer dialog vs empty Qt window: %.2fx (median of %d; %.0f KiB vs %.0f KiB)\n",
              a / b, RUNS, a, b);
  return 0;
}
