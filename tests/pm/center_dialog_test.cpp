// Centring a dialog over its parent: the halving of the difference, odd
// and negative differences included, and the parent rather than the owner.
#include <gtest/gtest.h>

#include "pm/center_dialog.h"
#include "pm/shell_state.h"
#include "pm_test_support.h"
#include "resources/ids.h"

namespace {

SWP position_of(HWND window) {
  SWP swp = {};
  WinQueryWindowPos(window, &swp);
  return swp;
}

TEST(CenterDialog, HalvesTheDifferenceTowardZero) {
  pmtests::use_window_system();
  const SWP desktop = position_of(HWND_DESKTOP);
  struct Case {
    const char* name;
    LONG difference;  // the parent's size less the dialog's, both ways
    LONG expected;    // the dialog's offset from the parent's corner
  };
  const Case cases[] = {
      {"even", 200, 100},
      {"odd", 201, 100},
      {"same size", 0, 0},
      {"one larger", -1, 0},
      {"three larger", -3, -1},
      {"four larger", -4, -2},
  };
  for (const Case& c : cases) {
    SWP after = {};
    pmtests::run_dialog(DLG_ENTRY, [&](HWND dialog) {
      WinSetWindowPos(dialog, NULLHANDLE, 0, 0, desktop.cx - c.difference, desktop.cy - c.difference,
                      SWP_SIZE);
      center_dialog(dialog);
      after = position_of(dialog);
    });
    EXPECT_EQ(after.x, desktop.x + c.expected) << c.name;
    EXPECT_EQ(after.y, desktop.y + c.expected) << c.name;
    EXPECT_EQ(after.cx, desktop.cx - c.difference) << c.name << ": the size stays";
  }
}

TEST(CenterDialog, CentresOverTheParentWhateverTheOwner) {
  pmtests::use_main_window();
  WinSetWindowPos(shellState.frameWindow, NULLHANDLE, 10, 20, 300, 200, SWP_MOVE | SWP_SIZE);
  const SWP desktop = position_of(HWND_DESKTOP);
  SWP dialogPos = {};
  pmtests::run_dialog(DLG_PRODUCT_INFO, [&](HWND dialog) {
    center_dialog(dialog);
    dialogPos = position_of(dialog);
  }, shellState.clientWindow);
  EXPECT_EQ(dialogPos.x, desktop.x + (desktop.cx - dialogPos.cx) / 2);
  EXPECT_EQ(dialogPos.y, desktop.y + (desktop.cy - dialogPos.cy) / 2);
}

}  // namespace
