// What a teacher does in the end-to-end tests, by keyboard: ticks boxes in
// an option dialog, practises the expected words to the end, and what
// Finish then shows.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/word_lists.h"
#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "program_run.h"
#include "resources/ids.h"

namespace e2e {

inline std::vector<std::string> words_of(const WordList& list) {
  return std::vector<std::string>(list.entries, list.entries + list.count);
}

// Presses Tab until the control with this id has the keyboard focus; each
// key is taken from the input queue before the focus is looked at.
inline void tab_to(HWND dialog, ULONG id) {
  for (int i = 0; i < 40 && WinQueryWindowUShort(pmtest::focus_window(), QWS_ID) != id; ++i) {
    pmtest::press_key(VK_TAB);
    pmtest::process_pending();
  }
  ASSERT_EQ(WinWindowFromID(dialog, id), pmtest::focus_window()) << "no Tab reached control " << id;
}

// Tabs to each box and toggles it with the space bar.
inline void toggle(HWND dialog, const std::vector<ULONG>& boxes) {
  for (ULONG box : boxes) {
    tab_to(dialog, box);
    pmtest::press_char(' ');
  }
}

// Toggles the boxes, then leaves the dialog with the push button named
// (DID_OK or DID_CANCEL) by Tab and Enter.
inline std::function<void(HWND)> toggle_and_press(std::vector<ULONG> boxes, ULONG button) {
  return [boxes, button](HWND dialog) {
    toggle(dialog, boxes);
    tab_to(dialog, button);
    pmtest::press_key(VK_ENTER);
  };
}

// Start, the words answered as typed, then Finish a while later.
inline void answer_and_finish(Session& s, const std::vector<std::string>& words) {
  s.choose(CMD_START);
  for (const std::string& word : words) {
    s.answer_next(word);
    s.press_space();
  }
  s.advance_clock(600);  // slow enough for 0 words a minute
  s.ok_next_box();
  s.choose(CMD_FINISH);
}

// The "Student Stats" box as the transcript shows it, at 0 words a minute.
inline std::string stats_box(int correct, int incorrect) {
  return "box owner=client style=0x0030 id=0 caption=Student Stats text=Words correct: " +
         std::to_string(correct) + "\\nWords incorrect: " + std::to_string(incorrect) +
         "\\nWords per minute: 0";
}

}  // namespace e2e
