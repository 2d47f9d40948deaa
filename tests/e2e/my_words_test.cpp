// The teacher's own word list as a teacher uses it, by keyboard: typed in
// the My words dialog, kept, practised from Start, refused when an entry
// breaks a rule, kept in list files, and the words missed added to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "teacher_actions.h"

namespace {

using namespace e2e;  // the harness and the teacher's actions
using Lines = std::vector<std::string>;

const std::string KEPT_LIST = "home/.local/share/Tavrolt/my-words.txt";
const std::string KEPT_TICK = "home/.local/share/Tavrolt/practise-my-words";

// Types each line into the list, Enter after every one but the last.
void type_lines(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) pmtest::press_key(VK_NEWLINE);
    pmtest::type_text(lines[i].c_str());
  }
}

// Leaves the list with Tab and presses Enter: OK, the default button.
void enter_outside_the_list(HWND dialog) {
  tab_to(dialog, ID_PRACTISE_MY_WORDS);
  pmtest::press_key(VK_ENTER);
}

// In the My words dialog: types the lines into the list, where the focus
// starts, toggles "Practise my words" (Tab, space) when asked to, and
// presses Enter outside the list.
std::function<void(HWND)> type_list_and_ok(std::vector<std::string> lines, bool toggleTick) {
  return [lines, toggleTick](HWND dialog) {
    type_lines(lines);
    pmtest::process_pending();
    if (toggleTick) toggle(dialog, {ID_PRACTISE_MY_WORDS});
    enter_outside_the_list(dialog);
  };
}

// Notes what the dialog shows: "list a|b|c ticked" or "... unticked".
void note_list(Session& s, HWND dialog) {
  std::string text = pmtest::control_text(dialog, ID_MY_WORDS_LIST);
  for (char& c : text)
    if (c == '\n') c = '|';
  bool ticked = LONGFROMMR(WinSendDlgItemMsg(dialog, ID_PRACTISE_MY_WORDS, BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
  s.note("list " + text + (ticked ? " ticked" : " unticked"));
}

std::function<void(HWND)> note_list_and_escape(Session& s) {
  return [&s](HWND dialog) {
    note_list(s, dialog);
    pmtest::press_key(VK_ESC);
  };
}

void turn_off_three_and_four(Session& s) {
  s.act_in_next(toggle_and_press({CAT_LETTERS_3, CAT_LETTERS_4}, DID_OK));
  s.choose(CMD_SIZE);
}

const std::vector<std::string> WEEK = {"apple", "banana", "cherry pie"};

// Typed with spaces at the ends, an empty line and a repeat, the list is
// kept as its three entries; with nothing else chosen, every word Start
// draws is one of them, and a typed answer is judged as usual.
TEST(MyWords, ATypedListIsWhatStartDraws) {
  const auto words = expected_draws({WEEK}, 4);  // one category: no number for the slot
  Program program;
  program.script = [&words](Session& s) {
    turn_off_three_and_four(s);
    s.act_in_next(type_list_and_ok({"  apple", "banana  ", "", "apple", "cherry pie"}, true));
    s.choose(CMD_MY_WORDS);
    s.choose(CMD_START);
    s.answer_next(words[0]);
    s.press_space();
    s.answer_next("wrong");  // beeps, and the same word comes again
    s.press_space();
    for (std::size_t i = 1; i < words.size(); ++i) {
      s.answer_next(words[i]);
      s.press_space();
    }
    s.advance_clock(600);
    s.ok_next_box();
    s.choose(CMD_FINISH);
    s.note_file(KEPT_LIST);
    s.note_file(KEPT_TICK);
    s.act_in_next(note_list_and_escape(s));
    s.choose(CMD_MY_WORDS);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"dialog 5000", "beep", "box", "file", "list"}),
            (Lines{"dialog 5000 My words", "beep 500 500", stats_box(4, 1),
                   "file " + KEPT_LIST + ": apple\\nbanana\\ncherry pie\\n", "file " + KEPT_TICK + ": 1\\n",
                   "dialog 5000 My words", "list apple|banana|cherry pie| ticked"}))
      << run.text();
  for (const std::string& word : words)
    EXPECT_NE(std::find(WEEK.begin(), WEEK.end(), word), WEEK.end()) << word;
}

}  // namespace
