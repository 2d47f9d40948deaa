// Online help as a teacher or child meets it: F1 wherever they are, the
// Help menu's items, the help window during a practice run, and start-up
// without a usable help library, which reports itself and leaves a program
// that practises as before.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "program_run.h"
#include "resources/ids.h"

namespace {

using e2e::Outcome;
using e2e::Program;
using e2e::run_program;
using e2e::Session;
using Lines = std::vector<std::string>;

const std::vector<std::string> WORDS = e2e::expected_words(2);
// The help manager looks for the library only in the program's folder,
// where the test puts this one.
Program with_library(const std::string& bytes) {
  Program program;
  program.files.push_back({"Tavrolt.HLP", bytes});
  program.beforeStart = [] { pmtest::set_help_library_folders({"."}); };
  return program;
}

std::string box(const char* owner, const char* text) {
  return std::string("box owner=") + owner + " style=0x0040 id=1001 caption=- text=" + text;
}

// Notes the dialog, presses F1 in it and notes the help window, then
// closes help and the dialog with Esc.
void f1_in_next_dialog(Session& s) {
  pmtest::when_modal([&s](HWND dialog) {
    s.note("dialog " + std::to_string(WinQueryWindowUShort(dialog, QWS_ID)));
    s.press_key(VK_F1);
    s.help();
    s.press_key(VK_ESC);
    s.help();
    s.press_key(VK_ESC);
  });
}

TEST(Help, F1OnTheMainWindowShowsItsExtendedHelpAndEscClosesIt) {
  Program program;
  program.script = [](Session& s) {
    s.help();
    s.press_key(VK_F1);
    s.help();
    s.press_key(VK_ESC);
    s.help();
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"help", "box", "alarm"}), (Lines{"help none", "help 2100 Tavrolt", "help hidden"}))
      << run.text();
}

// F1 while a menu item is highlighted shows that item's panel; on a
// pull-down with nothing highlighted, the pull-down's own. Items without a
// panel of their own (the five option dialogs' items) show the main
// window's; My words, below the Options separator, has its own.
TEST(Help, F1OnAHighlightedMenuItemShowsItsPanel) {
  struct Case {
    USHORT submenu;
    int downs;  // Down presses before F1: the first highlights the first item
    std::string help;
  };
  const Case cases[] = {
      {MENU_FILE, 0, "help 2210 The File menu"},
      {MENU_FILE, 1, "help 2220 New"},
      {MENU_FILE, 2, "help 2230 Open..."},
      {MENU_FILE, 3, "help 2240 Save"},
      {MENU_FILE, 4, "help 2250 Save as..."},
      {MENU_HELP, 1, "help 2920 Help index"},
      {MENU_HELP, 2, "help 2930 General help"},
      {MENU_HELP, 3, "help 2940 Using help"},
      {MENU_HELP, 4, "help 2970 Product information"},
      {MENU_OPTIONS, 1, "help 2100 Tavrolt"},
      {MENU_OPTIONS, 6, "help 5200 My words"},
  };
  Program program;
  program.script = [&cases](Session& s) {
    for (const Case& c : cases) {
      s.open_menu(c.submenu);
      for (int i = 0; i < c.downs; ++i) s.press_key(VK_DOWN);
      s.press_key(VK_F1);
      s.help();
      s.press_key(VK_ESC);
    }
  };
  Outcome run = run_program(program);
  Lines expected;
  for (const Case& c : cases) expected.push_back(c.help);
  EXPECT_EQ(run.lines({"help"}), expected) << run.text();
  EXPECT_EQ(run.lines({"box", "dialog 3", "unexpected"}), Lines{"unexpected dialogs 0"}) << run.text();
}

TEST(Help, F1InTheAnswerDialogShowsTheDialogPanelAndTheRunGoesOn) {
  Program program;
  program.script = [](Session& s) {
    s.choose(CMD_START);
    s.look();
    f1_in_next_dialog(s);
    s.press_space();
    s.look();
    s.answer_next(WORDS[1]);
    s.press_space();
    s.look();
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"dialog 3113", "help", "screen", "beep"}),
            (Lines{"screen picture 1", "dialog 3113", "help 7000 The spelling box and product information",
                   "help hidden", "screen picture 2", "dialog 3113", "screen picture 1"}))
      << run.text();
}

// F1 in each option dialog and in the two file dialogs shows that dialog's
// own panel; Esc closes help, then the dialog, which changes nothing.
TEST(Help, F1InTheOptionAndFileDialogsShowsTheirPanels) {
  const USHORT commands[] = {CMD_SIZE,  CMD_CANADA, CMD_DATE_TIME, CMD_NUMBERS,
                             CMD_COLORS, CMD_OPEN,   CMD_SAVE_AS,   CMD_MY_WORDS, CMD_VOICE};
  Program program;
  program.script = [&commands](Session& s) {
    for (USHORT command : commands) {
      f1_in_next_dialog(s);
      s.choose(command);
    }
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"help 7", "help 4", "help 5"}),
            (Lines{"help 7110 Words by Size", "help 7111 Canada", "help 7118 Date/Time", "help 7119 Numbers",
                   "help 7121 Colors", "help 4163 The Open Student Profile dialog",
                   "help 4210 The Save Student Profile dialog", "help 5200 My words", "help 5410 Words said aloud"}))
      << run.text();
  EXPECT_EQ(run.lines({"box", "unexpected"}), Lines{"unexpected dialogs 0"}) << run.text();
}

// At start-up help is not set up yet: F1 there does nothing. From the menu
// it shows the dialog panel.
TEST(Help, F1InTheProductInformationOnlyOnceHelpIsSetUp) {
  Program program;
  program.inProductInfo = [](Session& s, HWND) {
    s.press_key(VK_F1);
    s.help();
  };
  program.script = [](Session& s) {
    f1_in_next_dialog(s);
    s.choose(CMD_PRODUCT_INFO);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"dialog 1001", "help", "box"}),
            (Lines{"dialog 1001 Product information", "help none", "dialog 1001",
                   "help 7000 The spelling box and product information", "help hidden"}))
      << run.text();
}

// The box about a missing word file comes once help is set up.
TEST(Help, F1InAMessageBoxShowsThePanelOfItsOkButton) {
  Program program;
  program.files.pop_back();  // words14.dat
  program.inProductInfo = [](Session& s, HWND) {
    pmtest::when_modal([&s](HWND box) {
      s.note("box up " + pmtest::native_title(box));
      s.press_key(VK_F1);
      s.help();
      s.press_key(VK_ESC);
      pmtest::press_key(VK_ENTER);
    });
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"box", "help"}),
            (Lines{"box up Tavrolt", "help 3110 The OK button of a message",
                   "box owner=client style=0x0040 id=1001 caption=- text=Cannot open input file."}))
      << run.text();
}

TEST(Help, TheHelpMenuShowsGeneralHelpUsingHelpAndTheIndex) {
  Program program;
  program.script = [](Session& s) {
    for (USHORT id : {CMD_HELP_INDEX, CMD_GENERAL_HELP, CMD_USING_HELP}) {
      s.choose(id);
      s.item_state(id);
      s.help();
    }
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"item", "help", "box"}),
            (Lines{"item 9400 enabled", "help 2100 Tavrolt index", "item 9200 enabled", "help 2100 Tavrolt index",
                   "item 9100 enabled", "help 0 Using help index"}))
      << run.text();
}

// Every way that setting up help can fail is reported once, with its owner
// and alarm; the program then runs without help: the help items disabled,
// F1 doing nothing, and practice as before.
TEST(Help, StartUpWithoutUsableHelpReportsItAndPractisesNormally) {
  enum class Library { Own, Missing, Folder, Given };  // Given: the bytes of the case
  struct Case {
    const char* name;
    Library library;
    std::string bytes;
    const char* failingCall;  // with its argument, when a call fails
    const char* argument;
    Lines report;  // alarms and boxes
  };
  const Lines loadFailed = {"alarm 2", box("frame", "Failed to load help manager.")};
  const Lines stringFailed = {box("client", "Failed to load string.")};
  const Case cases[] = {
      {"no library", Library::Missing, "", nullptr, nullptr, loadFailed},
      {"unreadable library", Library::Folder, "", nullptr, nullptr, loadFailed},
      {"not a library", Library::Given, "{\"panels\": []}\n", nullptr, nullptr, loadFailed},
      {"malformed library", Library::Given, "@help-library 1\n@panel 2100 3 Deep\n", nullptr, nullptr, loadFailed},
      {"instance refused", Library::Own, "", "WinCreateHelpInstance", nullptr, loadFailed},
      {"association refused", Library::Own, "", "WinAssociateHelpInstance", nullptr, loadFailed},
      {"help window title", Library::Own, "", "WinLoadString", "5", stringFailed},
      {"library name", Library::Own, "", "WinLoadString", "3", stringFailed},
  };
  for (const Case& c : cases) {
    Program program;
    if (c.library == Library::Given) program.files.push_back({"Tavrolt.HLP", c.bytes});
    program.beforeStart = [&c] {
      if (c.library != Library::Own) pmtest::set_help_library_folders({"."});
      if (c.library == Library::Folder) std::filesystem::create_directory("Tavrolt.HLP");
      if (c.failingCall) pmtest::fail_call(c.failingCall, c.argument);
      pmtest::answer_message_box(MBID_OK);
    };
    program.script = [](Session& s) {
      s.choose(CMD_PRODUCT_INFO);  // opens the Help submenu first
      for (USHORT id : {CMD_HELP_INDEX, CMD_GENERAL_HELP, CMD_USING_HELP, CMD_PRODUCT_INFO}) s.item_state(id);
      s.press_key(VK_F1);
      s.choose(CMD_START);
      s.answer_next(WORDS[0]);
      s.press_space();
      s.look();
      s.help();
    };
    Outcome run = run_program(program);
    EXPECT_EQ(run.lines({"alarm", "box"}), c.report) << c.name << "\n" << run.text();
    EXPECT_EQ(run.lines({"item", "dialog 3113", "screen", "help", "beep", "program_main"}),
              (Lines{"item 9400 disabled", "item 9200 disabled", "item 9100 disabled", "item 9600 enabled",
                     "dialog 3113", "screen picture 1", "help none", "program_main returned 0"}))
        << c.name << "\n" << run.text();
  }
}

// A library that lacks a panel the program asks for: the dialogs' help
// reports it over the frame with the alarm, the Help menu's over the
// client without.
TEST(Help, APanelMissingFromTheLibraryIsReported) {
  Program program = with_library("@help-library 1\n@panel 2950 1 Keys\nSpace bar\n");
  program.script = [](Session& s) {
    s.ok_next_box();
    s.choose(CMD_GENERAL_HELP);
    s.note("answer dialog");
    pmtest::when_modal([&s](HWND) {
      s.ok_next_box();
      s.press_key(VK_F1);
      s.press_key(VK_ESC);
    });
    s.choose(CMD_START);
    s.press_space();
    s.help();
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"alarm", "box", "answer", "help"}),
            (Lines{box("client", "Failed to display help panel."), "answer dialog", "alarm 2",
                   box("frame", "Failed to display help panel."), "help none"}))
      << run.text();
}

// The help window is no modal window: a practice run goes on beside it,
// and it can be read and moved about in between.
TEST(Help, TheHelpWindowIsUsableDuringAPracticeRun) {
  Program program;
  program.script = [](Session& s) {
    s.choose(CMD_START);
    s.press_key(VK_F1);
    s.help();
    pmtest::press_help_button("Index");
    s.type("save");
    s.note("index " + std::to_string(pmtest::help_window().index.size()) + " " + pmtest::help_window().index.at(0));
    s.press_key(VK_ENTER);
    s.help();
    pmtest::press_help_button("Keys help");
    s.help();
    s.press_key(VK_LEFT, KC_ALT);
    s.press_key(VK_LEFT, KC_ALT);
    s.help();
    s.press_key(VK_RIGHT, KC_ALT);
    s.help();
    WinSetFocus(HWND_DESKTOP, s.client());  // back to the word, the help window still open
    pmtest::process_pending();
    s.answer_next(WORDS[0]);
    s.press_space();
    s.help();
    s.look();
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"help", "index", "dialog 3113", "screen", "box", "beep"}),
            (Lines{"help 2100 Tavrolt", "index 3 Save", "help 2240 Save index", "help 2950 Keys index",
                   "help 2100 Tavrolt index", "help 2240 Save index", "dialog 3113",
                   "help 2240 Save index", "screen picture 1"}))
      << run.text();
}

}  // namespace
