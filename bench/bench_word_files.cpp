// Loading the thirteen word files with load_word_files, against a plain
// read of the same files (fopen, fread of the whole file into fresh memory
// of its own, fclose), both measured in this run, a ratio per round. The
// plain read gets fresh pages from the system as the loader's blocks are,
// never memory that an earlier round left warm. Uses the shipped files in
// data/ (or $TAVROLT_SOURCE_DIR/data); where they are missing, files of
// similar sizes are made in a temporary directory.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/mman.h>

#include "bench/bench_stats.h"
#include "core/word_files.h"
#include "core/word_store.h"
#include "platform/api/dos_api.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int ROUNDS = 50;
constexpr int LOADS_PER_ROUND = 20;  // loads timed together, so that one figure is not a few microseconds

std::string word_file_name(int length) { return "words" + std::to_string(length) + ".dat"; }

bool has_all_word_files(const fs::path& dir) {
  for (int n = MIN_WORD_LENGTH; n <= MAX_WORD_LENGTH; ++n)
    if (!fs::is_regular_file(dir / word_file_name(n))) return false;
  return true;
}

// Files of the shipped files' order of size: a few thousand words of the
// middle lengths, fewer of the shortest and longest.
fs::path make_similar_files() {
  fs::path dir = fs::temp_directory_path() / "tavrolt-bench-words";
  fs::create_directories(dir);
  const int words[] = {100, 900, 3000, 5000, 7000, 8000, 8000, 7000, 5500, 4000, 2700, 1700, 1000};
  for (int n = MIN_WORD_LENGTH; n <= MAX_WORD_LENGTH; ++n) {
    std::ofstream out(dir / word_file_name(n), std::ios::binary);
    for (int i = 0; i < words[n - MIN_WORD_LENGTH]; ++i)
      for (int k = 0; k < n; ++k) out.put(char('a' + (i * 31 + k * 7) % 26));
  }
  return dir;
}

fs::path word_file_dir(bool* generated) {
  const char* source = std::getenv("TAVROLT_SOURCE_DIR");
  for (fs::path dir : {source ? fs::path(source) / "data" : fs::path(), fs::path("data"), fs::path("../data")})
    if (!dir.empty() && has_all_word_files(dir)) return fs::absolute(dir);
  *generated = true;
  return make_similar_files();
}

void free_word_store() {
  for (auto& entry : wordStore.entries) {
    if (entry.block != nullptr) DosFreeMem(entry.block);
    entry = WordStoreEntry{};
  }
}

struct Buffer {
  void* memory = nullptr;
  std::size_t size = 0;
};

// What the loader does, the plainest way: each file whole into fresh
// memory of its own size, kept like the store keeps its blocks.
std::size_t plain_read_all(std::vector<Buffer>& buffers) {
  std::size_t total = 0;
  for (int n = MIN_WORD_LENGTH; n <= MAX_WORD_LENGTH; ++n) {
    std::FILE* file = std::fopen(word_file_name(n).c_str(), "rb");
    if (file == nullptr) continue;
    Buffer& buffer = buffers[n - MIN_WORD_LENGTH];
    buffer.size = std::max<std::size_t>(std::size_t(fs::file_size(word_file_name(n))), 1);
    buffer.memory = mmap(nullptr, buffer.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    total += std::fread(buffer.memory, 1, buffer.size, file);
    std::fclose(file);
  }
  return total;
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double time_loader() {
  double total = 0;
  for (int i = 0; i < LOADS_PER_ROUND; ++i) {
    const auto start = Clock::now();
    load_word_files(HWND_DESKTOP);
    total += seconds_since(start);
    free_word_store();  // not part of the load
  }
  return total;
}

double time_plain_read(std::size_t* bytes) {
  double total = 0;
  for (int i = 0; i < LOADS_PER_ROUND; ++i) {
    std::vector<Buffer> buffers(WORD_LENGTH_COUNT);
    const auto start = Clock::now();
    *bytes = plain_read_all(buffers);
    total += seconds_since(start);
    for (const Buffer& buffer : buffers)  // outside the timing, as the store's blocks are
      if (buffer.memory != nullptr) munmap(buffer.memory, buffer.size);
  }
  return total;
}

}  // namespace

int main() {
  bool generated = false;
  const fs::path dir = word_file_dir(&generated);
  fs::current_path(dir);

  // One load to check that every file loads, and to warm the page cache.
  load_word_files(HWND_DESKTOP);
  unsigned long words = 0;
  for (const auto& entry : wordStore.entries) words += entry.count;
  free_word_store();

  std::vector<double> loader;
  std::vector<double> plain;
  std::size_t bytes = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    // Alternate which goes first, so that neither always finds a warmer cache.
    if (round % 2 == 0) {
      loader.push_back(time_loader());
      plain.push_back(time_plain_read(&bytes));
    } else {
      plain.push_back(time_plain_read(&bytes));
      loader.push_back(time_loader());
    }
  }

  for (double& seconds : loader) seconds *= 1e6 / LOADS_PER_ROUND;  // µs a load
  for (double& seconds : plain) seconds *= 1e6 / LOADS_PER_ROUND;
  print_pairs("load_word_files vs plain read", loader, plain, "µs");
  std::printf("  (%d rounds of %d loads; %zu bytes, %lu words, %s)\n", ROUNDS, LOADS_PER_ROUND, bytes,
              words, generated ? "generated files" : dir.c_str());
  if (generated) fs::remove_all(dir);
  return 0;
}
