// The words answered wrong since the last Start: each once, in the order
// they were first missed, so that they can be practised again.
#pragma once
#include <string>
#include <vector>

// Start begins a new record.
void clear_missed_words();
// A rejected answer to the word; a word already missed is not added again.
void note_missed_word(const char* word);
const std::vector<std::string>& missed_words();
