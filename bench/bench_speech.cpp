// The word said aloud, on the real program under an Xvfb of our own, with
// "Say each word aloud" kept on in a home of the run's own and ALSA's
// default device a named pipe that this program reads: the product
// information is closed with Enter, Start is chosen with Alt+S, and the
// time from the first pixels drawn in the main window after it (the word)
// to the first samples of the word reaching the sound device is measured,
// on the first Start of a run, when the speech library is loaded too. A
// figure, not a ratio: the speech has no counterpart in a plain Qt window.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_locations.h"
#include "bench/bench_process.h"
#include "bench/bench_stats.h"
#include "bench/x_watcher.h"
#include "tests/support/xvfb_server.h"

namespace {

namespace fs = std::filesystem;

constexpr int ROUNDS = 15;
constexpr int WAIT_LIMIT_MS = 20000;
constexpr int SETTLE_MS = 300;
constexpr int SOUND_LIMIT_MS = 5000;

// Reads the pipe the sound device writes into, on a thread of its own,
// and keeps the moment the first bytes came after it was armed.
class SoundPipe {
 public:
  explicit SoundPipe(const fs::path& path) {
    mkfifo(path.c_str(), 0600);
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);  // open while every writer comes and goes
    reader_ = std::jthread([this](std::stop_token stop) { read_until(stop); });
  }
  ~SoundPipe() {
    reader_.request_stop();
    reader_.join();
    close(fd_);
  }
  bool ok() const { return fd_ >= 0; }
  void arm() {
    firstSound_ = 0;
    armed_ = true;
  }
  // The moment the first bytes came since arm(), 0 if none within the limit.
  std::int64_t wait_first_sound(int limitMs) {
    const std::int64_t deadline = monotonic_ns() + std::int64_t(limitMs) * 1000000;
    while (firstSound_ == 0 && monotonic_ns() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    armed_ = false;
    return firstSound_;
  }

 private:
  void read_until(std::stop_token stop) {
    char buffer[65536];
    while (!stop.stop_requested()) {
      pollfd watched{fd_, POLLIN, 0};
      if (poll(&watched, 1, 5) <= 0) continue;
      const ssize_t got = read(fd_, buffer, sizeof buffer);
      if (got > 0 && armed_ && firstSound_ == 0) firstSound_ = monotonic_ns();
      if (got <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // no writer now
    }
  }
  int fd_ = -1;
  std::atomic<bool> armed_ = false;
  std::atomic<std::int64_t> firstSound_ = 0;
  std::jthread reader_;
};

// Word's first pixels to its first sound, in ms; < 0 when a step failed.
double run_once(XWatcher& x, SoundPipe& sound, const BenchLocations& at) {
  double ms = -1;
  x.forget_windows();
  pid_t child = spawn(at.data, {at.program});
  xcb_window_t main = 0;
  if (x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS) != 0) {  // the product information
    x.settle(SETTLE_MS);
    x.forget_windows();
    x.press(XWatcher::KEY_RETURN);
    if (x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS, &main) != 0) {
      x.settle(SETTLE_MS);
      sound.arm();
      x.press(XWatcher::KEY_S, true);  // Start: the first word, said
      const std::int64_t shown = x.wait_pixels_in(main, WAIT_LIMIT_MS);
      const std::int64_t heard = sound.wait_first_sound(SOUND_LIMIT_MS);
      if (shown != 0 && heard != 0) ms = ms_between(shown, heard);
    }
  }
  end_process(child);
  return ms;
}

}  // namespace

int main() {
  BenchLocations at;
  if (!at.find("bench_speech")) return 1;
  unsetenv("QT_QPA_PLATFORM");
  char pattern[] = "/tmp/tavrolt-bench-speech-XXXXXX";
  const fs::path folder = mkdtemp(pattern);
  const fs::path home = folder / "home";
  fs::create_directories(home / ".local/share/Tavrolt");
  std::ofstream(home / ".local/share/Tavrolt/voice") << "1\ngmw/en\nnormal\n";
  std::ofstream(folder / "asound.conf") << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \""
                                        << (folder / "sound").string() << "\"\n  format raw\n}\n";
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
  int status = 0;
  {
    SoundPipe sound(folder / "sound");
    // An X server of the benchmark's own; -noreset, so that it survives its
    // clients coming and going. No window manager runs on it.
    XvfbServer display("1024x768x24", {"-noreset"});
    if (!display.display().empty()) setenv("DISPLAY", display.display().c_str(), 1);
    XWatcher x;
    if (!sound.ok() || display.display().empty() || !x.connect()) {
      std::fprintf(stderr, "bench_speech: no sound pipe, or no Xvfb with the DAMAGE and XTEST extensions\n");
      status = 1;
    } else {
      run_once(x, sound, at);  // warm the caches
      std::vector<double> delays;
      for (int round = 0; round < ROUNDS && status == 0; ++round) {
        const double ms = run_once(x, sound, at);
        if (ms < 0) {
          std::fprintf(stderr, "bench_speech: a run showed no word or played no sound\n");
          status = 1;
        }
        delays.push_back(ms);
      }
      if (status == 0) {
        const Spread s = spread_of(delays);
        std::printf("word's first pixels to its first sound, speech library loaded at this Start: %.1f ms "
                    "(min %.1f, max %.1f; %zu runs; within 150 ms: %s)\n",
                    s.median, s.min, s.max, delays.size(), s.max <= 150 ? "every run" : "not every run");
      }
    }
  }
  fs::remove_all(folder);
  return status;
}
