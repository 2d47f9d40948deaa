// Where the program's dialogs come up: each centred on the screen, owned
// by the window it belongs to, which cannot be used while the dialog is up.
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

// Zero is ruled out before each comparison because s.frame() is 0 while there is no main window; a
// dialog without an owner then reads "window 0" rather than passing for the client's or frame's.
std::string owner_name(const Session& s, HWND owner) {
  if (owner == HWND_DESKTOP) return "desktop";
  if (owner != 0 && owner == s.client()) return "client";
  if (owner != 0 && owner == s.frame()) return "frame";
  return "window " + std::to_string(owner);
}

// "placed 3113 owner client centred, main window disabled": the dialog by its id.
void note_placement(Session& s, HWND dialog) {
  SWP screen{}, box{};
  WinQueryWindowPos(HWND_DESKTOP, &screen);
  WinQueryWindowPos(dialog, &box);
  // Half the space left over, in whole pels: a screen 1024 wide and a box 301 wide leave 723, so x
  // must be 361. The match is exact, and a dialog one pel off is noted with both positions.
  const LONG centredX = (screen.cx - box.cx) / 2;
  const LONG centredY = (screen.cy - box.cy) / 2;
  std::string where = box.x == centredX && box.y == centredY
                          ? "centred"
                          : "at " + std::to_string(box.x) + "," + std::to_string(box.y) + " not " +
                                std::to_string(centredX) + "," + std::to_string(centredY);
  // The frame is tested for 0 first, since the product information shown at start-up comes before
  // any main window whose state could be asked.
  std::string mainWindow = s.frame() == 0                    ? "no main window"
                           : WinIsWindowEnabled(s.frame())   ? "main window usable"
                                                             : "main window disabled";
  s.note("placed " + std::to_string(WinQueryWindowUShort(dialog, QWS_ID)) + " owner " +
         owner_name(s, WinQueryWindow(dialog, QW_OWNER)) + " " + where + ", " + mainWindow);
}

TEST(DialogPlacement, EveryDialogIsCentredAndKeepsItsOwnerWaiting) {
  Program program;
  program.inProductInfo = [](Session& s, HWND dialog) { note_placement(s, dialog); };
  program.script = [](Session& s) {
    for (USHORT command : {CMD_PRODUCT_INFO, CMD_SIZE, CMD_CANADA, CMD_NUMBERS, CMD_COLORS, CMD_DATE_TIME}) {
      // The handler is set before the menu command, because the dialog takes over as soon as the
      // command opens it. Esc then closes it, so the next command finds the main window usable
      // again.
      s.act_in_next([&s](HWND dialog) {
        note_placement(s, dialog);
        pmtest::press_key(VK_ESC);
      });
      s.choose(command);
    }
    s.choose(CMD_START);
    s.act_in_next([&s](HWND dialog) {
      note_placement(s, dialog);
      pmtest::press_key(VK_ESC);
    });
    s.press_space();
  };
  Outcome run = run_program(program);
  // Lines are compared in order: the start-up dialog, the six menu commands as listed in the loop,
  // then the answer dialog that the space bar opens during a run.
  EXPECT_EQ(run.lines({"placed", "unexpected"}),
            (Lines{"placed 1001 owner desktop centred, no main window",
                   "placed 1001 owner client centred, main window disabled",
                   "placed 3115 owner frame centred, main window disabled",
                   "placed 200 owner frame centred, main window disabled",
                   "placed 400 owner frame centred, main window disabled",
                   "placed 500 owner frame centred, main window disabled",
                   "placed 300 owner frame centred, main window disabled",
                   "placed 3113 owner client centred, main window disabled",
                   "unexpected dialogs 0"}))
      << run.text();
}

}  // namespace
