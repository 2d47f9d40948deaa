// Helpers for the practice-core tests: a clock the test sets, and word
// blocks the test owns, put into the program's word store for one test.
#pragma once
#include <map>
#include <string>

#include "core/clock.h"
#include "core/word_store.h"

// While one exists, current_time() reads `now`.
class TestClock {
 public:
  explicit TestClock(LONG start) : saved_(clockSource) {
    now = start;
    clockSource = [] { return now; };
  }
  ~TestClock() { clockSource = saved_; }
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  static inline LONG now = 0;

 private:
  ClockSource saved_;
};

// Fills the word store with the given packed words, by length; every entry
// is empty again when it goes.
class TestWordStore {
 public:
  explicit TestWordStore(std::map<int, std::string> wordsByLength)
      : blocks_(std::move(wordsByLength)) {
    for (auto& [length, block] : blocks_) {
      wordStore.of_length(length).block = block.data();
      wordStore.of_length(length).count = static_cast<USHORT>(block.size() / length);
    }
  }
  ~TestWordStore() {
    for (auto& entry : wordStore.entries) entry = WordStoreEntry{};
  }
  TestWordStore(const TestWordStore&) = delete;
  TestWordStore& operator=(const TestWordStore&) = delete;

 private:
  std::map<int, std::string> blocks_;
};
