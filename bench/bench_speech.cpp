// The word said aloud, on the real program under an Xvfb of our own, with
// "Say each word aloud" kept on in a home of the run's own and ALSA's
// default device a named pipe that this program reads: the product
// information is closed with Enter, Start is chosen with Alt+S, and the
// time from the first pixels drawn in the main window after it (the word)
// to the first samples of the word reaching the sound device is measured,
// on the first Start of a run, when the speech library is loaded too (the
// first pixels may be the menu bar's answer to Alt rather than the word's,
// so the time from the key itself is given as well, an upper bound): a
// figure, not a ratio, for the speech has no counterpart in a plain Qt
// window. Then, while the word is still being said, the space bar is
// pressed and timed to the answer dialog's first pixels, against the same
// with the words not said, the two kinds of run taking turns.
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
#include "bench/program_steps.h"
#include "bench/x_watcher.h"
#include "tests/support/xvfb_server.h"

namespace {

namespace fs = std::filesystem;

constexpr int ROUNDS = 15;
constexpr int WAIT_LIMIT_MS = 20000;
constexpr int SETTLE_MS = 300;
constexpr int SOUND_LIMIT_MS = 5000;

// Reads the pipe the sound device writes into, on a thread of its own, as
// fast as a sound card plays (espeak-ng's 22050 16-bit samples a second)
// through a pipe holding about 90 ms, so that the program's writes block
// as on a real device; keeps the moment the first bytes came after it was
// armed.
class SoundPipe {
 public:
  explicit SoundPipe(const fs::path& path) {
    mkfifo(path.c_str(), 0600);
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);  // open while every writer comes and goes
    if (fd_ >= 0) fcntl(fd_, F_SETPIPE_SZ, PIPE_BYTES);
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
  static constexpr int PIPE_BYTES = 4096;
  static constexpr std::size_t BYTES_A_TURN = 22050 * 2 / 50;  // 20 ms of sound
  static constexpr auto TURN = std::chrono::milliseconds(20);

  void read_until(std::stop_token stop) {
    char buffer[BYTES_A_TURN];
    auto nextTurn = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
      pollfd watched{fd_, POLLIN, 0};
      if (poll(&watched, 1, 5) <= 0) continue;
      std::this_thread::sleep_until(nextTurn);
      const ssize_t got = read(fd_, buffer, sizeof buffer);
      if (got > 0 && armed_ && firstSound_ == 0) firstSound_ = monotonic_ns();
      if (got <= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // no writer now
        nextTurn = std::chrono::steady_clock::now();
      } else {
        nextTurn = std::max(nextTurn + TURN, std::chrono::steady_clock::now() - TURN);
      }
    }
  }
  int fd_ = -1;
  std::atomic<bool> armed_ = false;
  std::atomic<std::int64_t> firstSound_ = 0;
  std::jthread reader_;
};

struct Sample {
  double soundMs = -1;  // the word's first pixels to its first sound; not measured with the words not said
  double spaceMs = -1;  // the space bar to the answer dialog's first pixels
  double startMs = -1;  // Alt+S (Start) to the word's first sound
};

constexpr int SPACE_AFTER_SOUND_MS = 100;  // the word still being said: a word lasts 300 ms or more

void keep_choice(const fs::path& home, bool sayWords) {
  std::ofstream(home / ".local/share/Tavrolt/voice") << (sayWords ? "1" : "0") << "\ngmw/en\nnormal\n";
}

Sample run_once(XWatcher& x, SoundPipe& sound, const BenchLocations& at, bool sayWords) {
  Sample sample;
  x.forget_windows();
  pid_t child = spawn(at.data, {at.program});
  if (xcb_window_t main = past_product_information(x, WAIT_LIMIT_MS, SETTLE_MS); main != 0) {
    sound.arm();
    const std::int64_t started = x.press(XWatcher::KEY_S, true);  // Start: the first word, said
    const std::int64_t shown = x.wait_pixels_in(main, WAIT_LIMIT_MS);
    if (sayWords) {
      const std::int64_t heard = sound.wait_first_sound(SOUND_LIMIT_MS);
      if (shown != 0 && heard != 0) sample.soundMs = ms_between(shown, heard);
      if (heard != 0) sample.startMs = ms_between(started, heard);
    }
    x.settle(SPACE_AFTER_SOUND_MS);
    x.forget_windows();
    const std::int64_t pressed = x.press(XWatcher::KEY_SPACE);
    const std::int64_t dialog = x.wait_first_pixels_of_new_window(WAIT_LIMIT_MS);
    if (shown != 0 && dialog != 0) sample.spaceMs = ms_between(pressed, dialog);
  }
  end_process(child);
  return sample;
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
  std::ofstream(folder / "asound.conf") << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \""
                                        << (folder / "sound").string() << "\"\n  format raw\n}\n";
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
  // The sound client below the speech library keeps its runtime folder in
  // XDG_RUNTIME_DIR; without one it would leave a new folder in /tmp.
  fs::create_directory(folder / "run");
  fs::permissions(folder / "run", fs::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 0);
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
      for (bool sayWords : {true, false}) {  // warm the caches
        keep_choice(home, sayWords);
        run_once(x, sound, at, sayWords);
      }
      std::vector<double> delays, spaceSaid, spaceSilent, starts;
      for (int round = 0; round < ROUNDS && status == 0; ++round) {
        for (int step = 0; step < 2 && status == 0; ++step) {
          const bool sayWords = (round + step) % 2 == 0;
          keep_choice(home, sayWords);
          const Sample sample = run_once(x, sound, at, sayWords);
          if (sample.spaceMs < 0 || (sayWords && sample.soundMs < 0)) {
            std::fprintf(stderr, "bench_speech: a run showed no word, played no sound or showed no dialog\n");
            status = 1;
          }
          if (sayWords) delays.push_back(sample.soundMs);
          if (sayWords) starts.push_back(sample.startMs);
          (sayWords ? spaceSaid : spaceSilent).push_back(sample.spaceMs);
        }
      }
      if (status == 0) {
        const Spread s = spread_of(delays);
        std::printf("word's first pixels to its first sound, speech library loaded at this Start: %.1f ms "
                    "(min %.1f, max %.1f; %zu runs; within 150 ms: %s)\n",
                    s.median, s.min, s.max, delays.size(), s.max <= 150 ? "every run" : "not every run");
        print_pairs("space bar to answer dialog during the word vs with the words not said", spaceSaid,
                    spaceSilent, "ms");
        const Spread t = spread_of(starts);
        std::printf("Alt+S (Start) to the word's first sound, all of Start included: %.1f ms (min %.1f, max %.1f)\n",
                    t.median, t.min, t.max);
      }
    }
  }
  fs::remove_all(folder);
  return status;
}
