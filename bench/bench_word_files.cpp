// Loading the thirteen word files with load_word_files, against a plain
// read of the same files (fopen, fread of the whole file into a buffer of
// its own, fclose), both measured in this run. Uses the shipped files in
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

#include "core/word_files.h"
#include "core/word_store.h"
#include "platform/dos_api.h"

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

// What the loader does, the plainest way: each file whole into a buffer of
// its own size, kept like the store keeps its blocks.
std::size_t plain_read_all(std::vector<std::vector<char>>& buffers) {
  std::size_t total = 0;
  for (int n = MIN_WORD_LENGTH; n <= MAX_WORD_LENGTH; ++n) {
    std::FILE* file = std::fopen(word_file_name(n).c_str(), "rb");
    if (file == nullptr) continue;
    std::vector<char>& buffer = buffers[n - MIN_WORD_LENGTH];
    buffer.resize(std::size_t(fs::file_size(word_file_name(n))));
    total += std::fread(buffer.data(), 1, buffer.size(), file);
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
    std::vector<std::vector<char>> buffers(WORD_LENGTH_COUNT);
    const auto start = Clock::now();
    *bytes = plain_read_all(buffers);
    total += seconds_since(start);
  }  // the buffers go outside the timing, as the store's blocks do
  return total;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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

  std::printf("load_word_files vs plain read: %.2fx (median of %d rounds of %d loads; %zu bytes, %lu words, %s)\n",
              median(loader) / median(plain), ROUNDS, LOADS_PER_ROUND, bytes, words,
              generated ? "generated files" : dir.c_str());
  if (generated) fs::remove_all(dir);
  return 0;
}
