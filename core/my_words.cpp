// The rules of the teacher's own list and its part in a practice run.
#include "core/my_words.h"

#include <algorithm>
#include <set>

#include "platform/api/win_dialog.h"

// Turns the teacher's text into a checked list and gives each run its own copy. check_list trims
// each line, has fault_of judge it and stops at the first bad entry. take_my_words_into_run copies
// the ticked list into runWords, which both accessors read, so later edits to myWords leave the
// run alone.
MyWords myWords;

namespace {

std::vector<std::string> runWords;  // the list as Start took it

std::string trimmed(const std::string& line) {
  std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::size_t last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

EntryFault fault_of(const std::string& entry) {
  // Tested before the control characters, since SUB is below 0x20 and would otherwise be reported
  // as Control.
  if (entry.find(MLE_NO_BYTE) != std::string::npos) return EntryFault::NotShown;
  bool control = std::any_of(entry.begin(), entry.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
  if (control) return EntryFault::Control;
  if (entry.size() > MY_WORD_MAX_LENGTH) return EntryFault::TooLong;
  return EntryFault::None;
}

}  // namespace

ListCheck check_list(const std::string& text) {
  ListCheck check;
  std::set<std::string> seen;
  ULONG line = 0;
  // With <=, the piece after a final line feed is read too: "a\n" gives "a", then an empty line,
  // and start = 3 ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ++line;
    start = end + 1;
    std::string entry = trimmed(raw);
    // Skipped ahead of the count test, so a repeat after 1000 entries is no fault.
    if (entry.empty() || seen.contains(entry)) continue;
    EntryFault fault = fault_of(entry);
    if (fault == EntryFault::None && check.entries.size() == MY_WORDS_MAX_COUNT) fault = EntryFault::TooMany;
    if (fault != EntryFault::None) {
      check.fault = fault;
      check.line = line;
      check.entry = entry;
      check.entries.clear();
      return check;
    }
    seen.insert(entry);
    check.entries.push_back(entry);
  }
  return check;
}

std::string list_text(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + '\n';
  return text;
}

void take_my_words_into_run() {
  runWords = myWords.practise ? myWords.entries : std::vector<std::string>{};
}

USHORT my_words_in_run() { return static_cast<USHORT>(runWords.size()); }

// The index is unchecked and must be below my_words_in_run().
const std::string& my_word_in_run(USHORT index) { return runWords[index]; }
