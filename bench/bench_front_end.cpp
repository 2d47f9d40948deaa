// The answer dialog as the student meets it, on the real program under an
// Xvfb of our own: the product information is closed with Enter, Start is
// chosen with Alt+S, and once the word is shown the space bar is pressed.
// Timed from the key press (sent in-process through XTEST) to the first
// pixels of the answer dialog (its first DAMAGE), against a Qt window with
// a label that shows a window with one line edit on the space bar. Then the
// peak memory (VmHWM) of the program with its answer dialog up, against an
// empty Qt window and against the Qt window with its line edit up. The
// three run in turn, the order rotating each round; one ratio per round.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_locations.h"
#include "bench/bench_process.h"
#include "bench/bench_stats.h"
#include "bench/program_steps.h"
#include "bench/x_watcher.h"
#include "tests/support/private_home.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr int ROUNDS = 21;
constexpr int WAIT_LIMIT_MS = 20000;
constexpr int SETTLE_MS = 300;  // a window is drawn and idle before the next key

enum Kind { OURS, LINE_EDIT, EMPTY, KINDS };

struct Sample {
  double keyMs = -1;  // space bar to the first pixels of the new window
  long peakKb = -1;   // peak memory with the new window up (the empty window: with its window up)
};

// Space bar to the new window, then the peak memory, of a program whose
// window is up and idle.
Sample press_space(XWatcher& x, pid_t child) {
  Sample sample;
  x.settle(SETTLE_MS);
  x.forget_windows();
  const std::int64_t pressed = x.press(XWatcher::KEY_SPACE);
  const std::int64_t shown = x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS);
  if (shown != 0) sample.keyMs = ms_between(pressed, shown);
  x.settle(SETTLE_MS);
  sample.peakKb = peak_memory_kb(child);
  return sample;
}

Sample run_program(XWatcher& x, const BenchLocations& at) {
  Sample sample;
  x.forget_windows();
  pid_t child = spawn(at.data, {at.program});
  if (xcb_window_t main = past_product_information(x, WAIT_LIMIT_MS, SETTLE_MS); main != 0) {
    x.press(XWatcher::KEY_S, true);  // Start: the first word
    if (x.wait_pixels_in(main, WAIT_LIMIT_MS) != 0) sample = press_space(x, child);
  }
  end_process(child);
  return sample;
}

Sample run_line_edit(XWatcher& x, const BenchLocations& at) {
  Sample sample;
  x.forget_windows();
  pid_t child = spawn("/", {at.baseline, "line-edit"});
  if (x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS) != 0) sample = press_space(x, child);
  end_process(child);
  return sample;
}

// The empty Qt window's peak memory once it is up and idle.
Sample run_empty(XWatcher& x, const BenchLocations& at) {
  Sample sample;
  x.forget_windows();
  pid_t child = spawn("/", {at.baseline, "empty"});
  if (x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS) != 0) {
    x.settle(SETTLE_MS);
    sample.peakKb = peak_memory_kb(child);
  }
  end_process(child);
  return sample;
}

Sample run(XWatcher& x, const BenchLocations& at, Kind kind) {
  return kind == OURS ? run_program(x, at) : kind == LINE_EDIT ? run_line_edit(x, at) : run_empty(x, at);
}

}  // namespace

int main() {
  BenchLocations at;
  if (!at.find("bench_front_end")) return 1;
  unsetenv("QT_QPA_PLATFORM");  // a real X display, not the tests' offscreen screen
  const PrivateHome home;        // the user's kept choices change nothing here
  // An X server of the benchmark's own; -noreset, so that it survives its
  // clients coming and going. No window manager runs on it.
  XvfbServer display("1024x768x24", {"-noreset"});
  if (!display.display().empty()) setenv("DISPLAY", display.display().c_str(), 1);
  XWatcher x;
  if (display.display().empty() || !x.connect()) {
    std::fprintf(stderr, "bench_front_end: no Xvfb with the DAMAGE and XTEST extensions\n");
    return 1;
  }
  for (int kind = 0; kind < KINDS; ++kind) run(x, at, Kind(kind));  // warm the caches
  std::vector<double> keyMs[KINDS], memoryMiB[KINDS];
  for (int round = 0; round < ROUNDS; ++round) {
    for (int step = 0; step < KINDS; ++step) {
      const Kind kind = Kind((round + step) % KINDS);
      const Sample sample = run(x, at, kind);
      if (sample.peakKb < 0 || (kind != EMPTY && sample.keyMs < 0)) {
        std::fprintf(stderr, "bench_front_end: a run did not reach its last window\n");
        return 1;
      }
      keyMs[kind].push_back(sample.keyMs);
      memoryMiB[kind].push_back(double(sample.peakKb) / 1024);
    }
  }
  print_pairs("space bar to answer dialog vs Qt key to line edit window", keyMs[OURS], keyMs[LINE_EDIT], "ms");
  print_pairs("peak memory with answer dialog vs empty Qt window", memoryMiB[OURS], memoryMiB[EMPTY], "MiB");
  print_pairs("peak memory with answer dialog vs Qt window with line edit", memoryMiB[OURS],
              memoryMiB[LINE_EDIT], "MiB");
  return 0;
}
