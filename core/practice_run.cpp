// The practice run: counters, the draw of the next word, answer checks and
// the words-per-minute figure.
#include "core/practice_run.h"

#include <cstdio>
#include <cstring>

#include "core/clock.h"
#include "core/missed_words.h"
#include "core/my_words.h"
#include "core/random.h"
#include "core/word_lists.h"
#include "core/word_store.h"

PracticeRun practiceRun;

namespace {

// How many words the category can give: a built-in list's count, the loaded
// count of a word length, 0 for an id that is no category.
USHORT words_in_category(CategoryId id) {
  if (id == CAT_MY_WORDS) return my_words_in_run();
  const Category* category = find_category(id);
  if (!category) return 0;
  if (category->list) return category->list->count;
  return wordStore.of_length(category->wordLength).count;
}

void copy_word(CategoryId id, USHORT index) {
  if (id == CAT_MY_WORDS) {
    const std::string& word = my_word_in_run(index);  // at most 32 characters
    std::memcpy(practiceRun.currentWord, word.c_str(), word.size() + 1);
    return;
  }
  const Category* category = find_category(id);
  if (category->list) {
    std::strcpy(practiceRun.currentWord, category->list->entries[index]);
    return;
  }
  const int length = category->wordLength;
  std::memcpy(practiceRun.currentWord, wordStore.of_length(length).block + index * length,
              length);
  practiceRun.currentWord[length] = '\0';
}

void zero_counters() {
  practiceRun.correctCount = 0;
  practiceRun.incorrectCount = 0;
  practiceRun.lettersTotal = 0;
}

}  // namespace

void reset_run() {
  practiceRun.startTime = current_time();
  zero_counters();
}

void start_run(const PracticeOptions& options) {
  zero_counters();
  practiceRun.startTime = current_time();
  build_enabled_list(options, practiceRun.enabledCategories, practiceRun.enabledCount);
  take_my_words_into_run();
  clear_missed_words();
}

void draw_word() {
  // Only categories that hold words take part, so a missing word file never
  // leads to a draw from nothing. When all of them hold words this is the
  // whole enabled list, and the numbers taken are one for the slot (when
  // more than one is enabled) and one for the word. The teacher's own list,
  // when Start took it in, is one more category after the enabled ones.
  CategoryId candidates[CATEGORY_COUNT + 1];
  USHORT candidateCount = 0;
  for (USHORT slot = 0; slot < practiceRun.enabledCount; ++slot) {
    const CategoryId id = practiceRun.enabledCategories[slot];
    if (words_in_category(id) > 0) candidates[candidateCount++] = id;
  }
  if (words_in_category(CAT_MY_WORDS) > 0) candidates[candidateCount++] = CAT_MY_WORDS;
  if (candidateCount == 0) {
    practiceRun.currentWord[0] = '\0';
    return;
  }
  const USHORT slot =
      candidateCount > 1 ? random_in_range(0, static_cast<USHORT>(candidateCount - 1)) : 0;
  const CategoryId category = candidates[slot];
  const USHORT index = random_in_range(0, static_cast<USHORT>(words_in_category(category) - 1));
  copy_word(category, index);
}

bool answer_matches(const char* typed) { return std::strcmp(typed, practiceRun.currentWord) == 0; }

void record_answer(bool accepted) {
  if (accepted) {
    practiceRun.lettersTotal += static_cast<ULONG>(std::strlen(practiceRun.currentWord));
    practiceRun.correctCount += 1;
  } else {
    practiceRun.incorrectCount += 1;
    note_missed_word(practiceRun.currentWord);
  }
}

std::optional<RunStatistics> finish_run() {
  const LONG endTime = current_time();
  practiceRun.currentWord[0] = '\0';
  if (endTime < practiceRun.startTime) return std::nullopt;

  ULONG elapsed = static_cast<ULONG>(endTime) - static_cast<ULONG>(practiceRun.startTime);
  if (elapsed == 0) elapsed = 1;  // a finish within the second of the start
  const ULONG wordsPerMinute = (practiceRun.lettersTotal / 5) * 60 / elapsed;

  RunStatistics statistics{practiceRun.correctCount, practiceRun.incorrectCount, wordsPerMinute};
  zero_counters();
  return statistics;
}

void format_statistics(const RunStatistics& statistics, char (&text)[STATS_TEXT_SIZE]) {
  std::snprintf(text, sizeof text, STATS_FORMAT, static_cast<unsigned long>(statistics.correct),
                static_cast<unsigned long>(statistics.incorrect),
                static_cast<unsigned long>(statistics.wordsPerMinute));
}
