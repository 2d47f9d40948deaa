// The state of a practice run and its operations: Start, drawing the next
// word, checking and counting an answer, and the figures shown at Finish.
// The front end posts, beeps and redraws around these calls.
#pragma once
#include <optional>

#include "core/practice_options.h"

constexpr int CURRENT_WORD_SIZE = 52;  // bytes with the NUL
constexpr int STATS_TEXT_SIZE = 100;   // bytes with the NUL; the longest text needs 83

struct PracticeRun {
  CategoryId enabledCategories[CATEGORY_COUNT] = {};  // enabled at the last Start, table order
  USHORT enabledCount = 0;                            // valid entries of enabledCategories
  char currentWord[CURRENT_WORD_SIZE] = {};           // the word on display; empty: none
  ULONG correctCount = 0;                             // answers accepted since the last reset
  ULONG incorrectCount = 0;                           // answers rejected since the last reset
  ULONG lettersTotal = 0;                             // characters of the accepted words
  LONG startTime = 0;                                 // seconds, time of the last reset
};

// What Finish shows.
struct RunStatistics {
  ULONG correct;
  ULONG incorrect;
  ULONG wordsPerMinute;  // five letters of accepted words count as one word
};

// The program's one run, from start to end of the process.
extern PracticeRun practiceRun;

// Line feeds separate the lines; the numbers are correct, incorrect, per minute.
inline constexpr char STATS_FORMAT[] =
    "Words correct: %lu\nWords incorrect: %lu\nWords per minute: %lu";

// Restamps the start time and zeroes the counters; the word and the enabled
// list stay.
void reset_run();

// Zeroes the counters, restamps the start time and rebuilds the enabled list
// from the options; takes the teacher's own list in when it is ticked, and
// begins a new record of missed words. The word on display stays until the
// next draw.
void start_run(const PracticeOptions& options);

// Draws the next word into currentWord from the enabled categories that hold
// words: one random number for the slot when more than one such category is
// enabled, then one for the word. With none that holds a word, no number is
// taken and currentWord becomes empty, so no old word is shown as a new one.
void draw_word();

// True when the typed text is exactly currentWord: same length, characters,
// case, spaces and punctuation.
bool answer_matches(const char* typed);

// Counts an answer: an accepted one adds one correct answer and the word's
// length to the letters; a rejected one adds one incorrect answer and
// notes the word as missed.
void record_answer(bool accepted);

// Clears the word and returns the run's figures, then zeroes the counters.
// No figures, and the counters kept, when the clock reads earlier than the
// start time. A finish within the second of the start counts as one second.
std::optional<RunStatistics> finish_run();

// The statistics text by STATS_FORMAT.
void format_statistics(const RunStatistics& statistics, char (&text)[STATS_TEXT_SIZE]);
