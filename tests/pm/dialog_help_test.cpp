// Help for the program's dialogs: the panel each dialog asks for, nothing
// while help is unavailable, and the report when a panel cannot be shown.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/testing.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "pm_test_support.h"
#include "resources/ids.h"

namespace {

constexpr char HELP_STAND_IN[] = "TestHelpInstance";

// Kept outside the fixture because a window procedure is a plain function that cannot reach the
// fixture's members. SetUp clears both this and helpAnswer before each test.
std::vector<USHORT> panelsAsked;
ULONG helpAnswer = 0;

// Stands in for the help manager: notes each panel asked for.
MRESULT help_stand_in_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == HM_DISPLAY_HELP) {
    // The panel number travels in the low 16 bits of mp1.
    panelsAsked.push_back(SHORT1FROMMP(mp1));
    return MRFROMLONG(helpAnswer);
  }
  return WinDefWindowProc(window, msg, mp1, mp2);
}

// A window with the given window id, as every dialog of that id has.
HWND window_with_id(ULONG id) {
  // No frame controls are asked for, so the id serves as the window's id without a menu being
  // loaded for it. The frame is returned, and the caller destroys it.
  ULONG flags = 0;
  HWND client = 0;
  return WinCreateStdWindow(HWND_DESKTOP, 0, &flags, HELP_STAND_IN, nullptr, 0, NULLHANDLE, id, &client);
}

class DialogHelp : public testing::Test {
 protected:
  void SetUp() override {
    pmtests::use_main_window();
    WinRegisterClass(shellState.anchorBlock, HELP_STAND_IN, help_stand_in_proc, 0, 0);
    ULONG flags = 0;
    // The client's handle goes straight into shellState.helpInstance, so requests sent to the help
    // instance arrive in help_stand_in_proc. helpAvailable is left for each test to set.
    WinCreateStdWindow(HWND_DESKTOP, 0, &flags, HELP_STAND_IN, nullptr, 0, NULLHANDLE, 0,
                       &shellState.helpInstance);
    panelsAsked.clear();
    helpAnswer = 0;
  }
  void TearDown() override {
    // helpInstance holds the client, so its parent, the frame, is destroyed and takes the client
    // with it. This has to come before the handle is cleared.
    WinDestroyWindow(WinQueryWindow(shellState.helpInstance, QW_PARENT));
    shellState.helpInstance = 0;
    shellState.helpAvailable = 0;
  }
};

TEST_F(DialogHelp, EachDialogAsksForItsOwnPanelOrTheDefault) {
  shellState.helpAvailable = 1;
  struct Case {
    const char* name;
    ULONG dialogId;
    USHORT panel;
  };
  const Case cases[] = {
      {"Canada", DLG_CANADA, PANEL_CANADA},
      {"date and time", DLG_DATE_TIME, PANEL_DATE_TIME},
      {"numbers", DLG_NUMBERS, PANEL_NUMBERS},
      {"colours", DLG_COLORS, PANEL_COLORS},
      {"size", DLG_SIZE, PANEL_SIZE},
      {"my words", DLG_MY_WORDS, PANEL_MY_WORDS},
      {"voice", DLG_VOICE, PANEL_VOICE},
      {"answer entry", DLG_ENTRY, PANEL_DIALOG_DEFAULT},
      {"product information", DLG_PRODUCT_INFO, PANEL_DIALOG_DEFAULT},
      {"any other", 4242, PANEL_DIALOG_DEFAULT},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the comparison proves exactly one request and not merely that
    // the panel was among those asked for.
    panelsAsked.clear();
    HWND dialog = window_with_id(c.dialogId);
    show_dialog_help(dialog);
    EXPECT_EQ(panelsAsked, std::vector<USHORT>{c.panel}) << c.name;
    WinDestroyWindow(dialog);
  }
  EXPECT_TRUE(pmtest::effects_of(pmtest::Effect::MessageBox).empty());
}

TEST_F(DialogHelp, NothingHappensWhileHelpIsUnavailable) {
  shellState.helpAvailable = 0;
  // DLG_SIZE has a panel of its own, so an empty list can only come from helpAvailable being 0.
  HWND dialog = window_with_id(DLG_SIZE);
  show_dialog_help(dialog);
  WinDestroyWindow(dialog);
  EXPECT_TRUE(panelsAsked.empty());
  EXPECT_TRUE(pmtest::effects().empty());
}

TEST_F(DialogHelp, APanelThatCannotBeShownIsReportedWithTheAlarm) {
  shellState.helpAvailable = 1;
  helpAnswer = 1;
  // The answer is set up before the call because the message box is modal and has to be closed
  // while show_help_panel is still running.
  pmtest::answer_message_box(MBID_OK);
  show_help_panel(PANEL_SIZE);
  auto alarms = pmtest::effects_of(pmtest::Effect::Alarm);
  auto boxes = pmtest::effects_of(pmtest::Effect::MessageBox);
  ASSERT_EQ(alarms.size(), 1u);
  EXPECT_EQ(alarms[0].alarmType, WA_ERROR);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Failed to display help panel.");
  EXPECT_EQ(boxes[0].window, shellState.frameWindow);
  EXPECT_EQ(boxes[0].style, MB_OK | MB_ERROR);
}

}  // namespace
