// The answer dialog as the student meets it, on the real program under an
// Xvfb of our own: the product information is closed with Enter, Start is
// chosen with Alt+S, and once the word is shown the space bar is pressed.
// Timed from the key press (sent in-process through XTEST) to the first
// pixels of the answer dialog (its first DAMAGE), against a Qt window that
// shows a window with one line edit on the space bar. Then the peak memory
// (VmHWM) of the program with its answer dialog up, against the empty Qt
// window before the key and against it with its line edit up. Alternating
// pairs; one ratio per pair.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_display.h"
#include "bench/bench_locations.h"
#include "bench/bench_process.h"
#include "bench/bench_stats.h"
#include "bench/x_watcher.h"

namespace {

constexpr int PAIRS = 11;
constexpr int WAIT_LIMIT_MS = 20000;
constexpr int SETTLE_MS = 300;  // a window is drawn and idle before the next key

struct Sample {
  double keyMs = -1;  // space bar to the first pixels of the new window
  long idleKb = -1;  // peak memory with the first window up, before the key
  long peakKb = -1;  // and with the second window up too
};

// Space bar to the new window, then the peak memory, of a program whose
// window is up and idle.
Sample press_space(XWatcher& x, pid_t child) {
  Sample sample;
  x.settle(SETTLE_MS);
  sample.idleKb = peak_memory_kb(child);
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
  xcb_window_t main = 0;
  if (x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS) != 0) {  // the product information
    x.settle(SETTLE_MS);
    x.forget_windows();
    x.press(XWatcher::KEY_RETURN);
    if (x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS, &main) != 0) {
      x.settle(SETTLE_MS);
      x.press(XWatcher::KEY_S, true);  // Start: the first word
      if (x.wait_pixels_in(main, WAIT_LIMIT_MS) != 0) sample = press_space(x, child);
    }
  }
  end_process(child);
  return sample;
}

Sample run_baseline(XWatcher& x, const BenchLocations& at) {
  Sample sample;
  x.forget_windows();
  pid_t child = spawn("/", {at.baseline, "line-edit"});
  if (x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS) != 0) sample = press_space(x, child);
  end_process(child);
  return sample;
}

}  // namespace

int main() {
  BenchLocations at;
  if (!at.find("bench_front_end")) return 1;
  unsetenv("QT_QPA_PLATFORM");  // a real X display, not the tests' offscreen screen
  BenchDisplay display;
  XWatcher x;
  if (!display.open() || !x.connect()) {
    std::fprintf(stderr, "bench_front_end: no Xvfb with the DAMAGE and XTEST extensions\n");
    return 1;
  }
  run_program(x, at);  // warm the caches
  run_baseline(x, at);
  std::vector<double> keyOurs, keyBase, memoryOurs, memoryEmpty, memoryLineEdit;
  for (int pair = 0; pair < PAIRS; ++pair) {
    const bool oursFirst = pair % 2 == 0;
    Sample first = oursFirst ? run_program(x, at) : run_baseline(x, at);
    Sample second = oursFirst ? run_baseline(x, at) : run_program(x, at);
    const Sample& ours = oursFirst ? first : second;
    const Sample& base = oursFirst ? second : first;
    if (ours.keyMs < 0 || base.keyMs < 0 || ours.peakKb < 0 || base.idleKb < 0 || base.peakKb < 0) {
      std::fprintf(stderr, "bench_front_end: a run did not reach its second window\n");
      return 1;
    }
    keyOurs.push_back(ours.keyMs);
    keyBase.push_back(base.keyMs);
    memoryOurs.push_back(double(ours.peakKb) / 1024);
    memoryEmpty.push_back(double(base.idleKb) / 1024);
    memoryLineEdit.push_back(double(base.peakKb) / 1024);
  }
  print_pairs("space bar to answer dialog vs Qt key to line edit window", keyOurs, keyBase, "ms");
  print_pairs("peak memory with answer dialog vs empty Qt window", memoryOurs, memoryEmpty, "MiB");
  print_pairs("peak memory with answer dialog vs Qt window with line edit", memoryOurs, memoryLineEdit,
              "MiB");
  return 0;
}
