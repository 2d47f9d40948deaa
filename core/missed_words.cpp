// The record of the words missed since the last Start.
#include "core/missed_words.h"

#include <algorithm>

namespace {

std::vector<std::string> missed;

}  // namespace

void clear_missed_words() { missed.clear(); }

void note_missed_word(const char* word) {
  if (word == nullptr || *word == '\0') return;
  if (std::find(missed.begin(), missed.end(), word) == missed.end()) missed.emplace_back(word);
}

const std::vector<std::string>& missed_words() { return missed; }
