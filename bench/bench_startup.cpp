// Start-up as the user sees it: from process start to the first pixels of
// the program's first window (the product information), against an empty
// Qt window and against a Qt window with one label, each a fresh process
// under an Xvfb of our own. The first pixels are the first DAMAGE the X
// server reports for a new top-level window. The three run in turn, the
// order rotating each round; each round gives one ratio per baseline, and
// one of the label window against the empty one.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_locations.h"
#include "bench/bench_process.h"
#include "bench/bench_stats.h"
#include "bench/x_watcher.h"
#include "tests/support/private_home.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr int ROUNDS = 41;  // the medians of fewer swung by a tenth from run to run
constexpr int WAIT_LIMIT_MS = 20000;

enum Kind { OURS, EMPTY, LABEL, KINDS };

// Process start to the first pixels of its first window, in ms; < 0 when none came.
double first_frame_ms(XWatcher& x, const BenchLocations& at, Kind kind) {
  x.forget_windows();
  const std::int64_t started = monotonic_ns();
  pid_t child = kind == OURS    ? spawn(at.data, {at.program})
                : kind == EMPTY ? spawn("/", {at.baseline, "empty"})
                                : spawn("/", {at.baseline, "label"});
  const std::int64_t shown = x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS);
  end_process(child);
  x.settle(20);  // the window goes before the next one starts
  return shown == 0 ? -1 : ms_between(started, shown);
}

}  // namespace

int main() {
  BenchLocations at;
  if (!at.find("bench_startup")) return 1;
  unsetenv("QT_QPA_PLATFORM");  // a real X display, not the tests' offscreen screen
  const PrivateHome home;        // the user's kept choices change nothing here
  // An X server of the benchmark's own; -noreset, so that it survives its
  // clients coming and going. No window manager runs on it.
  XvfbServer display("1024x768x24", {"-noreset"});
  if (!display.display().empty()) setenv("DISPLAY", display.display().c_str(), 1);
  XWatcher x;
  if (display.display().empty() || !x.connect()) {
    std::fprintf(stderr, "bench_startup: no Xvfb with the DAMAGE and XTEST extensions\n");
    return 1;
  }
  for (int kind = 0; kind < KINDS; ++kind) first_frame_ms(x, at, Kind(kind));  // warm the caches
  std::vector<double> times[KINDS];
  for (int round = 0; round < ROUNDS; ++round) {
    for (int step = 0; step < KINDS; ++step) {
      const Kind kind = Kind((round + step) % KINDS);
      const double ms = first_frame_ms(x, at, kind);
      if (ms < 0) {
        std::fprintf(stderr, "bench_startup: a program showed no window\n");
        return 1;
      }
      times[kind].push_back(ms);
    }
  }
  print_pairs("first frame vs empty Qt window", times[OURS], times[EMPTY], "ms");
  print_pairs("first frame vs Qt window with a label", times[OURS], times[LABEL], "ms");
  // What one label costs a plain Qt window: the part of the first frame
  // that any Qt program showing text pays (fontconfig, the font database,
  // a font, Qt's accessibility asking for the session bus).
  print_pairs("Qt window with a label vs empty Qt window", times[LABEL], times[EMPTY], "ms");
  return 0;
}
