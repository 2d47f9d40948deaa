// A practice run as the student has it: Start, the word, the space bar and
// the answer dialog, right and wrong answers, Esc, and Finish with its
// statistics, all through the menu and the keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "program_run.h"
#include "resources/ids.h"
#include "teacher_actions.h"

namespace {

using e2e::Outcome;
using e2e::Program;
using e2e::run_program;
using e2e::Session;
using Lines = std::vector<std::string>;

const std::vector<std::string> WORDS = e2e::expected_words(4);

Program scripted(std::function<void(Session&)> script) {
  Program program;
  program.script = std::move(script);
  return program;
}

std::string stats_box(int correct, int incorrect, int perMinute) {
  return "box owner=client style=0x0030 id=0 caption=Student Stats text=Words correct: " +
         std::to_string(correct) + "\\nWords incorrect: " + std::to_string(incorrect) +
         "\\nWords per minute: " + std::to_string(perMinute);
}

// The scripts below rely on the first two words differing: from this clock
// the program shows "cat", "bird", "cat", "bird", and each, typed as it
// comes, is right.
TEST(Practice, TheWordsAlternateFromThisClock) {
  const Lines alternating = {"cat", "bird", "cat", "bird"};
  EXPECT_EQ(WORDS, alternating) << "the tests' own draws";
  Outcome run = run_program(scripted([&alternating](Session& s) {
    s.choose(CMD_START);
    for (const std::string& word : alternating) {
      s.answer_next(word);
      s.press_space();
    }
    s.advance_clock(60);
    s.ok_next_box();
    s.choose(CMD_FINISH);
  }));
  EXPECT_EQ(run.lines({"beep", "box"}), (Lines{stats_box(4, 0, 2)})) << run.text();
}

TEST(Practice, CorrectAnswerBringsTheNextWordWithoutABeep) {
  Outcome run = run_program(scripted([](Session& s) {
    s.look();
    s.choose(CMD_START);
    s.look();
    s.answer_next(WORDS[0]);
    s.press_space();
    s.look();
  }));
  EXPECT_EQ(run.lines({"screen", "dialog 3113", "answering", "beep", "unexpected"}),
            (Lines{"screen blank", "screen picture 1", "dialog 3113", "answering over screen blank",
                   "screen picture 2", "unexpected dialogs 0"}))
      << run.text();
}

TEST(Practice, WrongAnswerBeepsBeforeTheSameWordIsShownAgain) {
  Outcome run = run_program(scripted([](Session& s) {
    s.choose(CMD_START);
    s.look();
    s.answer_next("dog");
    s.press_space();
    s.look();
  }));
  // While the beep sounds the window stays blank: no paint comes between
  // the dialog and the beep, and the first paint after it shows the word.
  Lines seen = run.lines({"screen", "dialog 3113", "answering", "beep", "paint client"});
  auto shown = std::find(seen.begin(), seen.end(), "screen picture 1");
  EXPECT_EQ(Lines(shown, seen.end()),
            (Lines{"screen picture 1", "dialog 3113", "answering over screen blank", "beep 500 500",
                   "paint client", "screen picture 1"}))
      << run.text();
}

// The word must be spelt from memory: whatever repaints the main window
// while the answer dialog is up leaves it blank, and the word comes back
// once the dialog has ended.
TEST(Practice, TheWordStaysHiddenWhileTheAnswerDialogIsUp) {
  struct Case {
    const char* name;
    std::function<void(Session&)> meanwhile;
  };
  const Case cases[] = {
      {"resized", [](Session& s) { s.resize(700, 500); }},
      {"maximised", [](Session& s) { WinSetWindowPos(s.frame(), NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE); }},
      {"invalidated", [](Session& s) { WinInvalidateRect(s.client(), nullptr, FALSE); }},
  };
  for (const Case& c : cases) {
    Outcome run = run_program(scripted([&c](Session& s) {
      s.choose(CMD_START);
      s.answer_next_after(c.meanwhile, "dog");
      s.press_space();
      s.look();
    }));
    EXPECT_EQ(run.lines({"answering", "beep", "screen"}),
              (Lines{"answering over screen blank", "beep 500 500", "screen picture 1"}))
        << c.name << "\n" << run.text();
  }
}

// A fast child types ahead: the space, the word, Enter and the next space
// in one burst, before the program has taken any of it. The letters reach
// the answer dialog, and the second space opens the dialog once more after
// the first answer has been judged (and after its beep), over a blank
// window, though the word that comes back is still to be painted.
TEST(Practice, KeysTypedAheadReachTheAnswerDialogInTheOrderTyped) {
  struct Case {
    const char* name;
    std::string burst;
    Lines expected;
  };
  const Case cases[] = {
      {"right", " " + WORDS[0] + "\n ", {"dialog 3113", "dialog 3113", "screen blank", "box correct 2 incorrect 0"}},
      {"wrong", " dog\n ", {"dialog 3113", "beep 500 500", "dialog 3113", "screen blank", "box correct 1 incorrect 1"}},
  };
  for (const Case& c : cases) {
    Outcome run = run_program(scripted([&c](Session& s) {
      s.choose(CMD_START);
      s.next_dialog([](Session&) {});  // answered by the keys typed ahead
      s.next_dialog([](Session& d) {
        d.settle();
        d.look();
        d.press_key(VK_ESC);
      });
      s.type_burst(c.burst.c_str());
      s.ok_next_box();
      s.choose(CMD_FINISH);
    }));
    Lines seen = run.lines({"dialog 3113", "beep", "screen", "box"});
    if (!seen.empty()) {
      std::string& box = seen.back();
      auto correct = box.find("Words correct: ");
      auto incorrect = box.find("Words incorrect: ");
      if (correct != std::string::npos && incorrect != std::string::npos)
        box = "box correct " + box.substr(correct + 15, 1) + " incorrect " + box.substr(incorrect + 17, 1);
    }
    EXPECT_EQ(seen, c.expected) << c.name << "\n" << run.text();
  }
}

TEST(Practice, AnAnswerMustMatchExactly) {
  struct Case {
    const char* name;
    std::string typed;
  };
  const Case cases[] = {
      {"empty", ""},
      {"capital", "Cat"},
      {"trailing space", WORDS[0] + " "},
      {"leading space", " " + WORDS[0]},
      {"longer", WORDS[0] + "s"},
  };
  for (const Case& c : cases) {
    Outcome run = run_program(scripted([&c](Session& s) {
      s.choose(CMD_START);
      s.answer_next(c.typed);
      s.press_space();
      s.ok_next_box();
      s.choose(CMD_FINISH);
    }));
    EXPECT_EQ(run.lines({"beep", "box"}), (Lines{"beep 500 500", stats_box(0, 1, 0)}))
        << c.name << "\n" << run.text();
  }
}

TEST(Practice, EscLeavesTheDialogAndCountsLikeACorrectAnswer) {
  Outcome run = run_program(scripted([](Session& s) {
    s.choose(CMD_START);
    s.look();
    s.escape_next();
    s.press_space();
    s.look();
    s.ok_next_box();
    s.choose(CMD_FINISH);
  }));
  EXPECT_EQ(run.lines({"screen", "dialog 3113", "beep", "box"}),
            (Lines{"screen picture 1", "dialog 3113", "screen picture 2", stats_box(1, 0, 0)}))
      << run.text();
}

// Five letters of correctly spelt words make one word; the minute runs from
// Start to Finish.
TEST(Practice, FinishShowsTheStatisticsAndClearsTheWindow) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;  // typed, one per space bar
    LONG seconds;                      // from Start to Finish
    std::string expected;
  };
  const Case cases[] = {
      {"one right, one wrong", {"dog", WORDS[0]}, 60, stats_box(1, 1, 0)},
      {"seven letters in a minute", {WORDS[0], WORDS[1]}, 60, stats_box(2, 0, 1)},
      {"seven letters in half a minute", {WORDS[0], WORDS[1]}, 30, stats_box(2, 0, 2)},
      {"seven letters within the second", {WORDS[0], WORDS[1]}, 0, stats_box(2, 0, 60)},
      {"nothing answered", {}, 60, stats_box(0, 0, 0)},
  };
  for (const Case& c : cases) {
    Outcome run = run_program(scripted([&c](Session& s) {
      s.choose(CMD_START);
      for (const std::string& typed : c.answers) {
        s.answer_next(typed);
        s.press_space();
      }
      s.advance_clock(c.seconds);
      s.ok_next_box();
      s.choose(CMD_FINISH);
      s.look();
    }));
    EXPECT_EQ(run.lines({"box", "screen"}), (Lines{c.expected, "screen blank"}))
        << c.name << "\n" << run.text();
  }
}

TEST(Practice, FinishRightAfterFinishShowsZeros) {
  Outcome run = run_program(scripted([](Session& s) {
    s.choose(CMD_START);
    s.answer_next(WORDS[0]);
    s.press_space();
    s.advance_clock(60);
    s.ok_next_box();
    s.choose(CMD_FINISH);
    s.advance_clock(60);
    s.ok_next_box();
    s.choose(CMD_FINISH);
  }));
  EXPECT_EQ(run.lines({"box"}), (Lines{stats_box(1, 0, 0), stats_box(0, 0, 0)})) << run.text();
}

TEST(Practice, TheSpaceBarDoesNothingWhileNoWordIsShown) {
  Outcome run = run_program(scripted([](Session& s) {
    s.press_space();
    s.look();
    s.choose(CMD_START);
    s.ok_next_box();
    s.choose(CMD_FINISH);
    s.press_space();
    s.look();
  }));
  EXPECT_EQ(run.lines({"screen", "dialog 3113", "beep", "box", "unexpected"}),
            (Lines{"screen blank", stats_box(0, 0, 0), "screen blank", "unexpected dialogs 0"}))
      << run.text();
}

// Start with every kind of words turned off: a notice says where to choose
// some, and no run starts; the space bar then opens no answer dialog.
TEST(Practice, StartWithNoWordsChosenSaysWhereToChooseThem) {
  Outcome run = run_program(scripted([](Session& s) {
    s.act_in_next(e2e::toggle_and_press({CAT_LETTERS_3, CAT_LETTERS_4}, DID_OK));  // the two on at first
    s.choose(CMD_SIZE);
    s.ok_next_box();
    s.choose(CMD_START);
    s.look();
    s.press_space();
    s.look();
  }));
  EXPECT_EQ(run.lines({"screen", "dialog 3113", "beep", "alarm", "box", "unexpected"}),
            (Lines{"box owner=client style=0x0030 id=1001 caption=- text=No words are chosen. Choose some under Options.",
                   "screen blank", "screen blank", "unexpected dialogs 0"}))
      << run.text();
}

// What the client shows, told as a person would see it: how many bands of
// ink lie one above the other with blank rows between them (the word, the
// prompt line), and whether the ink keeps off the client's edges.
std::string ink_layout(const pmtest::Pixels& pixels) {
  std::map<ULONG, int> counts;
  for (ULONG rgb : pixels.rgb) ++counts[rgb];
  ULONG background = 0;
  for (const auto& [rgb, count] : counts)
    if (count > counts[background]) background = rgb;
  int bands = 0;
  bool inBand = false, edgesClear = true;
  for (int y = 0; y < pixels.height; ++y) {
    bool inked = false;
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.at(x, y) == background) continue;
      inked = true;
      if (x == 0 || x == pixels.width - 1 || y == 0 || y == pixels.height - 1) edgesClear = false;
    }
    if (inked && !inBand) ++bands;
    inBand = inked;
  }
  return "bands " + std::to_string(bands) + (edgesClear ? ", edges clear" : ", cut at an edge");
}

// Shrunk as far as the window manager lets it, the main window still shows
// a word of 14 letters whole above the prompt line, apart from it.
TEST(Practice, TheMainWindowKeepsRoomForALongWordAndThePrompt) {
  Outcome run = run_program(scripted([](Session& s) {
    s.act_in_next(e2e::toggle_and_press({CAT_LETTERS_3, CAT_LETTERS_4, CAT_LETTERS_14}, DID_OK));
    s.choose(CMD_SIZE);
    s.choose(CMD_START);
    s.resize(78, 48);
    s.note("shrunk: " + ink_layout(pmtest::window_pixels(s.client())));
  }));
  EXPECT_EQ(run.lines({"shrunk"}), (Lines{"shrunk: bands 2, edges clear"})) << run.text();
}

TEST(Practice, OnlyAPressedSpaceBarOpensTheAnswerDialog) {
  Outcome run = run_program(scripted([](Session& s) {
    s.choose(CMD_START);
    s.look();
    s.release_space();
    s.type("cb");
    s.press_key(VK_ENTER);
    s.press_key(VK_ESC);
    s.look();
    s.answer_next(WORDS[0]);
    s.press_space(KC_SHIFT);
    s.look();
  }));
  EXPECT_EQ(run.lines({"screen", "dialog 3113", "beep", "unexpected"}),
            (Lines{"screen picture 1", "screen picture 1", "dialog 3113", "screen picture 2",
                   "unexpected dialogs 0"}))
      << run.text();
}

// When the answer dialog cannot be made, nothing was answered: nothing is
// counted and the same word comes back.
TEST(Practice, AnswerDialogThatCannotOpenCountsNothing) {
  Outcome run = run_program(scripted([](Session& s) {
    s.choose(CMD_START);
    s.look();
    s.fail("WinDlgBox", nullptr, 1);
    s.press_space();
    s.look();
    s.advance_clock(60);
    s.ok_next_box();
    s.choose(CMD_FINISH);
  }));
  EXPECT_EQ(run.lines({"screen", "dialog 3113", "beep", "box"}),
            (Lines{"screen picture 1", "screen picture 1", stats_box(0, 0, 0)}))
      << run.text();
}

// The longest words there are: the 14-letter words and the waters, whose
// first entry has 24 characters, typed whole and counted right.
TEST(Practice, LongWordsAreAnsweredWhole) {
  const std::vector<std::string> waters = e2e::words_of(WORDS_WATERS);
  const std::string longest = "North Saskatchewan River";
  ASSERT_EQ(waters.front(), longest);
  // The draws up to the first time each of the two longest has come.
  std::vector<std::string> words = e2e::expected_draws({{"multiplication"}, waters}, 60);
  auto last = std::max(std::find(words.begin(), words.end(), "multiplication"),
                       std::find(words.begin(), words.end(), longest));
  ASSERT_NE(last, words.end()) << "sixty draws without both";
  words.erase(last + 1, words.end());
  Outcome run = run_program(scripted([&words](Session& s) {
    s.act_in_next(e2e::toggle_and_press({CAT_LETTERS_3, CAT_LETTERS_4, CAT_LETTERS_14}, DID_OK));
    s.choose(CMD_SIZE);
    s.act_in_next(e2e::toggle_and_press({CAT_WATERS}, DID_OK));
    s.choose(CMD_CANADA);
    e2e::answer_and_finish(s, words);
  }));
  const Lines seen = run.lines({"beep", "box"});
  ASSERT_EQ(seen.size(), 1u) << "a beep, or no statistics\n" << run.text();
  const std::string counts = "Words correct: " + std::to_string(words.size()) + "\\nWords incorrect: 0\\n";
  EXPECT_NE(seen[0].find(counts), std::string::npos) << run.text();
}

TEST(Practice, StartDuringARunRestartsTheCountsWithANewWord) {
  Outcome run = run_program(scripted([](Session& s) {
    s.choose(CMD_START);
    s.answer_next("dog");
    s.press_space();
    s.choose(CMD_START);
    s.look();
    s.answer_next(WORDS[1]);
    s.press_space();
    s.advance_clock(60);
    s.ok_next_box();
    s.choose(CMD_FINISH);
  }));
  EXPECT_EQ(run.lines({"screen", "box"}), (Lines{"screen picture 1", stats_box(1, 0, 0)}))
      << run.text();
}

struct Measured {
  int width = 0, height = 0, em = 0;
  int word[4] = {-1, -1, -1, -1};
  int prompt[4] = {-1, -1, -1, -1};
};

Measured parse_measure(const std::string& line) {
  Measured m;
  std::sscanf(line.c_str(), "measure client=%d,%d em=%d word=%d,%d,%d,%d prompt=%d,%d,%d,%d",
              &m.width, &m.height, &m.em, &m.word[0], &m.word[1], &m.word[2], &m.word[3],
              &m.prompt[0], &m.prompt[1], &m.prompt[2], &m.prompt[3]);
  return m;
}

// The word in 30-point type in the middle of the client, the prompt at the
// bottom left on a baseline 10 pels up; the same after a resize.
TEST(Practice, TheWordIsLargeAndCentredAndThePromptAtTheBottomLeft) {
  Outcome run = run_program(scripted([](Session& s) {
    s.choose(CMD_START);
    s.measure();
    s.resize(700, 500);
    s.measure();
  }));
  Lines measures = run.lines({"measure"});
  ASSERT_EQ(measures.size(), 2u) << run.text();
  for (const std::string& line : measures) {
    Measured m = parse_measure(line);
    ASSERT_GT(m.em, 0) << line;
    int wordCentreX2 = m.word[0] + m.word[2];  // twice the centre
    int wordCentreY2 = m.word[1] + m.word[3];
    EXPECT_LE(std::abs(wordCentreX2 - (m.width - 1)), 6) << line;
    EXPECT_LE(std::abs(wordCentreY2 - (m.height - 1)), m.em * 2 / 3) << line;
    int inkHeight = m.word[3] - m.word[1] + 1;  // "cat": the t stands above the x-height
    EXPECT_GE(inkHeight, m.em * 45 / 100) << line;
    EXPECT_LE(inkHeight, m.em) << line;
    EXPECT_LE(m.prompt[0], 2) << line;          // at the left edge
    EXPECT_GE(m.prompt[1], 3) << line;          // the descenders of p stay in the window
    EXPECT_LE(m.prompt[1], 9) << line;          // and reach below the baseline at 10
    EXPECT_GE(m.prompt[3], 16) << line;         // capitals stand above it
    EXPECT_LT(m.prompt[2], m.width / 2) << line;  // one short line
  }
  EXPECT_NE(measures[0], measures[1]) << "the resize changed nothing\n" << run.text();
}

}  // namespace
