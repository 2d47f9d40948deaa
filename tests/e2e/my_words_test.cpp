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

// Tabs to a push button and presses it with Enter. (Its Alt mnemonic clicks
// it a moment later, from a timer of Qt's that the tests do not wait for.)
void press_button(HWND dialog, ULONG id) {
  tab_to(dialog, id);
  pmtest::press_key(VK_ENTER);
  pmtest::process_pending();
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

// A list kept but unticked, or ticked and then unticked, leaves the draw
// exactly as it is without the list: the same words for the pinned clock.
TEST(MyWords, UntickedTheDrawIsTheUsualOne) {
  for (bool tickedFirst : {false, true}) {
    Program program;
    program.script = [tickedFirst](Session& s) {
      s.act_in_next(type_list_and_ok(WEEK, tickedFirst));
      s.choose(CMD_MY_WORDS);
      if (tickedFirst) {
        s.act_in_next([](HWND dialog) {
          toggle(dialog, {ID_PRACTISE_MY_WORDS});
          pmtest::press_key(VK_ENTER);
        });
        s.choose(CMD_MY_WORDS);
      }
      answer_and_finish(s, expected_words(4));
      s.note_file(KEPT_TICK);
    };
    Outcome run = run_program(program);
    EXPECT_EQ(run.lines({"beep", "box", "file"}), (Lines{stats_box(4, 0), "file " + KEPT_TICK + ": 0\\n"}))
        << (tickedFirst ? "ticked, then unticked" : "never ticked") << "\n" << run.text();
  }
}

// Ticked, the list is one more category after the enabled ones: with the
// 3- and 4-letter words, the slot's number picks one of three.
TEST(MyWords, TickedTheListJoinsTheEnabledCategories) {
  const auto words = expected_draws({{"cat"}, {"bird"}, WEEK}, 6);
  Program program;
  program.script = [&words](Session& s) {
    s.act_in_next(type_list_and_ok(WEEK, true));
    s.choose(CMD_MY_WORDS);
    answer_and_finish(s, words);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"beep", "box"}), Lines{stats_box(6, 0)}) << run.text();
  int fromList = 0;
  for (const std::string& word : words) fromList += word != "cat" && word != "bird";
  EXPECT_GT(fromList, 0) << "the case shows the list in the draw";
}

// An entry that breaks a rule is named with its line and why; the dialog
// stays open with the text as typed, and nothing is kept. Typed: an entry
// too long; from a list file: a character the code page lacks, a control
// character, and the 1,001st entry.
TEST(MyWords, AListWithABadEntryIsRefusedAndNothingKept) {
  std::string thousandAndOne;
  for (int i = 1; i <= 1001; ++i) thousandAndOne += "word" + std::to_string(i) + "\n";
  struct Case {
    const char* name;
    std::string typed;      // typed into the list, or
    std::string fileBytes;  // opened from a list file
    std::string message;
  };
  const Case cases[] = {
      {"too long", "ok\nsupercalifragilisticexpialidocious!", "",
       "Line 2: \"supercalifragilisticexpialidocious!\" is longer than 32 characters."},
      {"an emoji", "", "caf\xC3\xA9\nsmile \xF0\x9F\x98\x80\n",
       "Line 2: \"smile ?\" has a letter Tavrolt cannot show."},
      {"a tab", "", "one\ttwo\n", "Line 1: \"one?two\" holds a control character."},
      {"1,001 entries", "", thousandAndOne, "Line 1001: \"word1001\": a list holds 1,000 entries."},
  };
  for (const Case& c : cases) {
    Program program;
    program.beforeStart = [&c] {
      if (!c.fileBytes.empty()) std::ofstream("bad.txt", std::ios::binary) << c.fileBytes;
    };
    program.script = [&c](Session& s) {
      s.act_in_next([&s, &c](HWND dialog) {
        if (!c.fileBytes.empty()) {
          s.file_dialog_next(s.folder() + "/bad.txt");
          press_button(dialog, ID_OPEN_LIST);
        } else {
          std::string typed = c.typed;
          for (std::size_t at; (at = typed.find('\n')) != std::string::npos;) {
            pmtest::type_text(typed.substr(0, at).c_str());
            pmtest::press_key(VK_NEWLINE);
            typed.erase(0, at + 1);
          }
          pmtest::type_text(typed.c_str());
        }
        pmtest::process_pending();
        s.ok_next_box();
        enter_outside_the_list(dialog);
        pmtest::process_pending();
        s.note(std::string("still open ") + (pmtest::is_shown(dialog) ? "yes" : "no"));
        std::string shown = pmtest::control_text(dialog, ID_MY_WORDS_LIST);
        const std::string& expected = c.typed.empty() ? c.fileBytes : c.typed;
        s.note(std::string("as typed ") + (shown.starts_with(expected.substr(0, 3)) ? "yes" : "no"));
        pmtest::press_key(VK_ESC);
      });
      s.choose(CMD_MY_WORDS);
      s.note_file(KEPT_LIST);
    };
    Outcome run = run_program(program);
    const Lines boxes = run.lines({"box"});
    ASSERT_EQ(boxes.size(), 1u) << c.name << "\n" << run.text();
    const std::string box = boxes.front();
    EXPECT_TRUE(box.starts_with("box owner=window ")) << c.name << ": owned by the dialog\n" << box;
    EXPECT_TRUE(box.ends_with(" style=0x0040 id=1001 caption=- text=" + c.message)) << c.name << "\n" << box;
    EXPECT_EQ(run.lines({"still", "as typed", "file home"}),
              (Lines{"still open yes", "as typed yes", "file " + KEPT_LIST + " missing"}))
        << c.name << "\n" << run.text();
  }
}

// Save list writes the list as UTF-8 text, ".txt" added to a name without
// an extension; Open list brings it back in a later dialog, whose file
// dialog starts in the folder the list was saved in.
TEST(MyWords, SaveListAndOpenListRoundTrip) {
  Program program;
  program.script = [](Session& s) {
    s.act_in_next([&s](HWND dialog) {
      type_lines({"caf\x82", "Hudson Bay"});  // "café" in the program's code page
      pmtest::process_pending();
      s.file_dialog_next(s.folder() + "/week1");
      press_button(dialog, ID_SAVE_LIST);
      pmtest::press_key(VK_ESC);
    });
    s.choose(CMD_MY_WORDS);
    s.note_file("week1.txt");
    s.note_file(KEPT_LIST);
    s.act_in_next([&s](HWND dialog) {
      note_list(s, dialog);
      s.file_dialog_next("week1.txt");
      press_button(dialog, ID_OPEN_LIST);
      note_list(s, dialog);
      enter_outside_the_list(dialog);
    });
    s.choose(CMD_MY_WORDS);
    s.note_file(KEPT_LIST);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"file", "list", "box"}),
            (Lines{"file dialog 5008 title=Save Word List ok=Save Word List folder=./home/Documents name= "
                   "filter=*.txt help",
                   "file week1.txt: caf\xC3\xA9\\nHudson Bay\\n", "file " + KEPT_LIST + " missing",
                   "list  unticked",
                   "file dialog 5007 title=Open Word List ok=Open Word List folder=. name= filter=*.txt help",
                   "list caf\xC3\xA9|Hudson Bay| unticked",
                   "file " + KEPT_LIST + ": caf\xC3\xA9\\nHudson Bay\\n"}))
      << run.text();
}

// The words answered wrong since the last Start, each once in the order
// first missed, are added after the list's own entries, without one the
// list holds already; the Student Stats box counts as before. After the
// next Start there are none to add.
TEST(MyWords, TheWordsMissedAreAddedToTheList) {
  const auto words = expected_words(3);
  Lines missed = {words[0]};
  if (words[1] != words[0]) missed.push_back(words[1]);
  Program program;
  program.script = [&words](Session& s) {
    s.choose(CMD_START);
    for (const std::string& answer : {std::string("x"), std::string("y"), words[0], std::string("z"), words[1]}) {
      s.answer_next(answer);
      s.press_space();
    }
    s.act_in_next([&s, &words](HWND dialog) {
      type_lines({"apple", words[0]});
      pmtest::process_pending();
      press_button(dialog, ID_ADD_MISSED);
      note_list(s, dialog);
      enter_outside_the_list(dialog);
    });
    s.choose(CMD_MY_WORDS);
    s.advance_clock(600);
    s.ok_next_box();
    s.choose(CMD_FINISH);
    s.choose(CMD_START);
    s.act_in_next([&s](HWND dialog) {
      press_button(dialog, ID_ADD_MISSED);
      note_list(s, dialog);
      pmtest::press_key(VK_ESC);
    });
    s.choose(CMD_MY_WORDS);
  };
  Outcome run = run_program(program);
  std::string list = "list apple|" + words[0] + "|";
  for (std::size_t i = 1; i < missed.size(); ++i) list += missed[i] + "|";
  EXPECT_EQ(run.lines({"list", "box"}),
            (Lines{list + " unticked", stats_box(2, 3), "list apple|" + words[0] + "|" +
                                                           (missed.size() > 1 ? missed[1] + "|" : "") + " unticked"}))
      << run.text();
}

// Esc, key or button, keeps the list and the tick as they were.
TEST(MyWords, EscChangesNothing) {
  for (bool escKey : {true, false}) {
    Program program;
    program.script = [escKey](Session& s) {
      s.act_in_next(type_list_and_ok({"one"}, true));
      s.choose(CMD_MY_WORDS);
      s.act_in_next([escKey](HWND dialog) {
        type_lines({"", "two"});
        pmtest::process_pending();
        toggle(dialog, {ID_PRACTISE_MY_WORDS});
        if (escKey) {
          pmtest::press_key(VK_ESC);
        } else {
          press_button(dialog, DID_CANCEL);
        }
      });
      s.choose(CMD_MY_WORDS);
      s.act_in_next(note_list_and_escape(s));
      s.choose(CMD_MY_WORDS);
      s.note_file(KEPT_LIST);
    };
    Outcome run = run_program(program);
    EXPECT_EQ(run.lines({"list", "file"}), (Lines{"list one| ticked", "file " + KEPT_LIST + ": one\\n"}))
        << (escKey ? "Esc key" : "Esc button") << "\n" << run.text();
  }
}

// A list that cannot be kept (the data folder's Tavrolt is a file, or
// my-words.txt a link to the teacher's notes) is reported; the dialog
// closes, this run practises it all the same, and the notes stay.
TEST(MyWords, AListThatCannotBeKeptIsReportedAndPractisedAllTheSame) {
  const std::string notes = "Spelling test on Friday, words 1 to 20.\nAsk Sam's mother about the school trip.\n";
  const struct Case {
    const char* name;
    std::function<void()> make;
    const char* notesAfter;  // as the transcript shows home/notes.txt
  } cases[] = {
      {"Tavrolt a file",
       [] {
         std::filesystem::create_directories("home/.local/share");
         std::ofstream("home/.local/share/Tavrolt") << "not a folder";
       },
       "file home/notes.txt missing"},
      {"my-words.txt a link to notes",
       [&notes] {
         std::filesystem::create_directories("home/.local/share/Tavrolt");
         std::ofstream("home/notes.txt") << notes;
         std::filesystem::create_symlink("../../../notes.txt", KEPT_LIST);
       },
       "file home/notes.txt: Spelling test on Friday, words 1 to 20.\\nAsk Sam's mother about the school trip.\\n"},
  };
  const auto words = expected_draws({{"one"}}, 2);
  for (const Case& c : cases) {
    Program program;
    program.beforeStart = c.make;
    program.script = [&words](Session& s) {
      turn_off_three_and_four(s);
      s.act_in_next([&s](HWND dialog) {
        type_lines({"one"});
        pmtest::process_pending();
        toggle(dialog, {ID_PRACTISE_MY_WORDS});
        s.ok_next_box();
        enter_outside_the_list(dialog);
      });
      s.choose(CMD_MY_WORDS);
      answer_and_finish(s, words);
      s.note_file("home/notes.txt");
    };
    Outcome run = run_program(program);
    const Lines boxes = run.lines({"box"});
    ASSERT_EQ(boxes.size(), 2u) << c.name << "\n" << run.text();
    EXPECT_TRUE(boxes[0].ends_with(" style=0x0040 id=1001 caption=- text=Your word list could not be kept."))
        << c.name << ": " << boxes[0];
    EXPECT_EQ(boxes[1], stats_box(2, 0)) << c.name;
    EXPECT_EQ(run.lines({"file home/notes.txt"}), Lines{c.notesAfter}) << c.name;
  }
}

}  // namespace
