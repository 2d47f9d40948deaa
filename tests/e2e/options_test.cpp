// The option dialogs as the teacher uses them: opened from the Options
// menu, boxes toggled by keyboard, OK and Esc, and then the words that
// Start draws.
#include <gtest/gtest.h>

#include "teacher_actions.h"

namespace {

using namespace e2e;  // the harness and the teacher's actions
using Lines = std::vector<std::string>;

const std::vector<std::string> THREE = {"cat"};
const std::vector<std::string> FOUR = {"bird"};

// The ids of the checked boxes among these, as "checked 3118 3119".
std::string checked(HWND dialog, std::initializer_list<ULONG> ids) {
  std::string line = "checked";
  for (ULONG id : ids)
    if (LONGFROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, MPVOID, MPVOID)) != 0)
      line += " " + std::to_string(id);
  return line;
}

// Each dialog from its menu item, owned by the frame, showing the start-up
// choice: only the 3- and 4-letter words. Esc leaves each.
TEST(Options, EachDialogShowsTheStartUpChoice) {
  struct Case {
    USHORT command;
    std::initializer_list<ULONG> boxes;
  };
  static const Case cases[] = {
      {CMD_SIZE, {CAT_LETTERS_2, CAT_LETTERS_3, CAT_LETTERS_4, CAT_LETTERS_5, CAT_LETTERS_6, CAT_LETTERS_7,
                  CAT_LETTERS_8, CAT_LETTERS_9, CAT_LETTERS_10, CAT_LETTERS_11, CAT_LETTERS_12, CAT_LETTERS_13,
                  CAT_LETTERS_14}},
      {CMD_CANADA, {CAT_PROVINCES, CAT_CAPITALS, CAT_WATERS}},
      {CMD_NUMBERS, {CAT_NUMBERS_0_9, CAT_NUMBERS_10_19, CAT_NUMBERS_TENS}},
      {CMD_COLORS, {CAT_COLORS}},
      {CMD_DATE_TIME, {CAT_MONTHS, CAT_DAYS}},
  };
  Program program;
  program.script = [](Session& s) {
    for (const Case& c : cases) {
      s.act_in_next([&s, &c](HWND dialog) {
        pmtest::WindowFunctions f = pmtest::window_functions(dialog);
        s.note(std::string("owner ") + (WinQueryWindow(dialog, QW_OWNER) == s.frame() ? "frame" : "other") +
               (f.move ? " move" : "") + (f.close ? " close" : "") + (f.resize ? " resize" : ""));
        s.note(checked(dialog, c.boxes));
        pmtest::press_key(VK_ESC);
      });
      s.choose(c.command);
    }
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"dialog 3115", "dialog 200", "dialog 300", "dialog 400", "dialog 500", "owner",
                       "checked", "unexpected"}),
            (Lines{"dialog 3115 Words by Size", "owner frame move", "checked 3118 3119",
                   "dialog 200 Canada", "owner frame move close", "checked",
                   "dialog 400 Numbers", "owner frame move close", "checked",
                   "dialog 500 Colors", "owner frame move close", "checked",
                   "dialog 300 Date/Time", "owner frame move close", "checked",
                   "unexpected dialogs 0"}))
      << run.text();
}

// With the 3- and 4-letter words turned off and Colors on, every word
// drawn is a colour.
TEST(Options, OnlyColorsGivesColourWords) {
  const auto colours = e2e::expected_draws({words_of(WORDS_COLORS)}, 3);
  Program program;
  program.script = [&colours](Session& s) {
    s.act_in_next(toggle_and_press({CAT_LETTERS_3, CAT_LETTERS_4}, DID_OK));
    s.choose(CMD_SIZE);
    s.act_in_next(toggle_and_press({CAT_COLORS}, DID_OK));
    s.choose(CMD_COLORS);
    answer_and_finish(s, colours);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"dialog 3", "dialog 5", "beep", "box"}),
            (Lines{"dialog 3115 Words by Size", "dialog 500 Colors", "dialog 3113", "dialog 3113",
                   "dialog 3113", stats_box(3, 0)}))
      << run.text();
}

// OK stores every box of its dialog; the other dialogs' flags stay.
TEST(Options, OkAddsTheChosenCategoriesToTheOthers) {
  const auto words = e2e::expected_draws({THREE, FOUR, words_of(WORDS_MONTHS), words_of(WORDS_DAYS)}, 4);
  Program program;
  program.script = [&words](Session& s) {
    s.act_in_next(toggle_and_press({CAT_MONTHS, CAT_DAYS}, DID_OK));
    s.choose(CMD_DATE_TIME);
    answer_and_finish(s, words);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"beep", "box"}), Lines{stats_box(4, 0)}) << run.text();
}

// Toggled boxes count for nothing after the Esc key or the Esc button.
TEST(Options, EscapeLeavesEveryFlagAsItWas) {
  for (bool escKey : {true, false}) {
    Program program;
    program.script = [escKey](Session& s) {
      s.act_in_next([escKey](HWND dialog) {
        if (escKey) {
          toggle(dialog, {CAT_LETTERS_3, CAT_LETTERS_4, CAT_LETTERS_5});
          pmtest::press_key(VK_ESC);
        } else {
          toggle_and_press({CAT_LETTERS_3, CAT_LETTERS_4, CAT_LETTERS_5}, DID_CANCEL)(dialog);
        }
      });
      s.choose(CMD_SIZE);
      s.act_in_next([&s](HWND dialog) {
        s.note(checked(dialog, {CAT_LETTERS_3, CAT_LETTERS_4, CAT_LETTERS_5}));
        pmtest::press_key(VK_ESC);
      });
      s.choose(CMD_SIZE);
      answer_and_finish(s, e2e::expected_words(2));
    };
    Outcome run = run_program(program);
    EXPECT_EQ(run.lines({"checked", "beep", "box"}), (Lines{"checked 3118 3119", stats_box(2, 0)}))
        << (escKey ? "Esc key" : "Esc button") << "\n" << run.text();
  }
}

// A change made during a run takes effect only from the next Start.
TEST(Options, AChangeDuringARunWaitsForTheNextStart) {
  const auto before = e2e::expected_words(2);
  // The first run drew three words (the third after the second answer), two
  // numbers each.
  const auto after = e2e::expected_draws({words_of(WORDS_NUMBERS_0_9)}, 1, 6);
  Program program;
  program.script = [&](Session& s) {
    s.choose(CMD_START);
    s.answer_next(before[0]);
    s.press_space();
    s.act_in_next(toggle_and_press({CAT_LETTERS_3, CAT_LETTERS_4}, DID_OK));
    s.choose(CMD_SIZE);
    s.act_in_next(toggle_and_press({CAT_NUMBERS_0_9}, DID_OK));
    s.choose(CMD_NUMBERS);
    s.answer_next(before[1]);
    s.press_space();
    s.advance_clock(600);
    s.ok_next_box();
    s.choose(CMD_FINISH);
    answer_and_finish(s, after);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"beep", "box"}), (Lines{stats_box(2, 0), stats_box(1, 0)})) << run.text();
}

}  // namespace
