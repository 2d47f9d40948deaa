// The words of the word-length categories: one entry for each length from
// 2 to 14 letters, filled at start-up by load_word_files from the word files.
#pragma once
#include "platform/api/os2_types.h"

constexpr int MIN_WORD_LENGTH = 2;
constexpr int MAX_WORD_LENGTH = 14;
constexpr int WORD_LENGTH_COUNT = MAX_WORD_LENGTH - MIN_WORD_LENGTH + 1;  // 13

struct WordStoreEntry {
  char* block = nullptr;  // the file's bytes exactly as read, packed records, not terminated
  USHORT count = 0;       // whole words in the block; 0 where the file was not loaded
};

struct WordStore {
  WordStoreEntry entries[WORD_LENGTH_COUNT];  // index: length - MIN_WORD_LENGTH

  WordStoreEntry& of_length(int length) { return entries[length - MIN_WORD_LENGTH]; }
  const WordStoreEntry& of_length(int length) const { return entries[length - MIN_WORD_LENGTH]; }
};

// The program's one store. It owns the blocks, which live until the process ends.
extern WordStore wordStore;
