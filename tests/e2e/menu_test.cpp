// The main window's menu as the user finds it: the product information
// from the Help menu, and the help items while help is unavailable.
#include <gtest/gtest.h>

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

// Notes the dialog and what its window manager may do, then presses Enter.
void note_and_enter_next(Session& s) {
  pmtest::when_modal([&s](HWND dialog) {
    pmtest::WindowFunctions f = pmtest::window_functions(dialog);
    s.note("dialog " + std::to_string(WinQueryWindowUShort(dialog, QWS_ID)) + " " +
           pmtest::native_title(dialog) + " owner " +
           (WinQueryWindow(dialog, QW_OWNER) == s.client() ? "client" : "other") +
           (f.move ? " move" : "") + (f.close ? " close" : "") + (f.resize ? " resize" : "") +
           (f.minimize ? " minimize" : "") + (f.maximize ? " maximize" : ""));
    pmtest::press_key(VK_ENTER);
  });
}

TEST(Menu, ProductInformationFromTheHelpMenuLeavesTheRunAsItWas) {
  Program program;
  program.script = [](Session& s) {
    s.choose(CMD_START);
    s.look();
    note_and_enter_next(s);
    s.choose(CMD_PRODUCT_INFO);
    s.look();
    s.answer_next(WORDS[0]);
    s.press_space();
    s.advance_clock(60);
    s.ok_next_box();
    s.choose(CMD_FINISH);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"dialog 1001", "screen", "box"}),
            (Lines{"dialog 1001 Product information", "screen picture 1",
                   "dialog 1001 Product information owner client move close", "screen picture 1",
                   "box owner=client style=0x0030 id=0 caption=Student Stats text=Words correct: 1"
                   "\\nWords incorrect: 0\\nWords per minute: 0"}))
      << run.text();
}

// Without its help library help is not available, so opening the Help
// submenu disables its three help items; Product information stays
// enabled, and other submenus are left alone.
TEST(Menu, HelpItemsAreDisabledOnceTheHelpMenuOpensWithoutHelp) {
  Program program;
  program.beforeStart = [] {
    pmtest::set_help_library_folders({"."});  // the program's folder holds no library
    pmtest::answer_message_box(MBID_OK);       // "Failed to load help manager."
  };
  program.script = [](Session& s) {
    for (USHORT id : {CMD_HELP_INDEX, CMD_GENERAL_HELP, CMD_USING_HELP, CMD_PRODUCT_INFO}) s.item_state(id);
    s.choose(CMD_NEW);  // opens File only
    s.item_state(CMD_USING_HELP);
    note_and_enter_next(s);
    s.choose(CMD_PRODUCT_INFO);  // opens Help
    for (USHORT id : {CMD_HELP_INDEX, CMD_GENERAL_HELP, CMD_USING_HELP, CMD_PRODUCT_INFO}) s.item_state(id);
    s.item_state(CMD_NEW);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"item"}),
            (Lines{"item 9400 enabled", "item 9200 enabled", "item 9100 enabled", "item 9600 enabled",
                   "item 9100 enabled",
                   "item 9400 disabled", "item 9200 disabled", "item 9100 disabled", "item 9600 enabled",
                   "item 1100 enabled"}))
      << run.text();
}

// By keyboard alone: F10 highlights File, Right moves over Options and
// Start to Finish, which Enter chooses.
TEST(Menu, F10AndTheArrowKeysReachFinish) {
  Program program;
  program.script = [](Session& s) {
    s.choose(CMD_START);
    s.ok_next_box();
    for (USHORT key : {VK_F10, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_NEWLINE}) s.press_key(key);
    s.look();
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"box", "screen"}),
            (Lines{"box owner=client style=0x0030 id=0 caption=Student Stats text=Words correct: 0"
                   "\\nWords incorrect: 0\\nWords per minute: 0",
                   "screen blank"}))
      << run.text();
}

}  // namespace
