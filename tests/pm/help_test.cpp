// Setting up help and the Help menu's commands, with the program's own help
// table and library: the three states init_help can leave, each failure
// with its owner, style and alarm, the instance destroyed whatever
// creation reported, the commands' requests and their refusal, and the
// panel of each dialog.
#include <gtest/gtest.h>

#include "platform/testing/testing.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "pm_test_support.h"
#include "resources/ids.h"

namespace {

// One message box as a test sees it: the window it was shown over, its text, and the alarms
// counted with it.
struct Report {
  HWND owner;
  std::string text;
  int alarms;
};

std::vector<Report> reports() {
  std::vector<Report> out;
  for (const auto& box : pmtest::effects_of(pmtest::Effect::MessageBox)) out.push_back({box.window, box.text, 0});
  // The alarms are counted as a total and given to the last box, so two boxes and one alarm read
  // as 0 and 1. The number is exact for a single box, which is why the tests first assert that
  // there is one.
  if (!out.empty()) out.back().alarms = int(pmtest::effects_of(pmtest::Effect::Alarm).size());
  return out;
}

class Help : public testing::Test {
 protected:
  void SetUp() override { pmtests::use_main_window(); }
  void TearDown() override {
    // Runs after each test, also when no instance was made or the test has already destroyed it,
    // so destroy_help has to accept a null helpInstance. The handle is cleared only afterwards.
    destroy_help();
    shellState.helpInstance = 0;
    shellState.helpAvailable = 0;
  }
};

TEST_F(Help, WithItsLibraryHelpIsAvailableForTheMainWindow) {
  init_help();
  EXPECT_EQ(shellState.helpAvailable, 1u);
  EXPECT_NE(shellState.helpInstance, NULLHANDLE);
  EXPECT_TRUE(pmtest::effects().empty());
  show_general_help();
  pmtest::HelpWindowView view = pmtest::help_window();
  EXPECT_EQ(view.title, "Tavrolt Help");
  EXPECT_EQ(view.page, PANEL_MAIN_WINDOW);
  EXPECT_EQ(view.heading, "Tavrolt") << "no panel number beside the title";
}

TEST_F(Help, EachFailureIsReportedAndLeavesItsState) {
  // A null call means that no call is made to fail and the library is missing instead. argument
  // tells apart two failures of the same call, here by string id. instanceKept and toFrame say
  // whether a help instance remains and whether the box belongs to the frame or to the client.
  struct Case {
    const char* name;
    const char* call;
    const char* argument;
    bool instanceKept;
    std::string text;
    bool toFrame;
    int alarms;
  };
  // The rows follow how far init_help gets. A string that fails to load leaves no instance and is
  // reported over the client without an alarm. From creation on, the report goes over the frame
  // with one alarm, and once creation has succeeded the instance stays although help is
  // unavailable.
  const Case cases[] = {
      {"title string", "WinLoadString", "5", false, "Failed to load string.", false, 0},
      {"library name string", "WinLoadString", "3", false, "Failed to load string.", false, 0},
      {"creation refused", "WinCreateHelpInstance", nullptr, false, "Failed to load help manager.", true, 1},
      {"association refused", "WinAssociateHelpInstance", nullptr, true, "Failed to load help manager.", true, 1},
      {"library missing", nullptr, nullptr, true, "Failed to load help manager.", true, 1},
  };
  for (const Case& c : cases) {
    pmtest::clear_effects();
    // Drops the failure set by the case before, which could otherwise stop init_help earlier than
    // this row intends.
    pmtest::clear_faults();
    pmtest::set_help_library_folders(c.call ? std::vector<std::string>{} : std::vector<std::string>{"/nonexistent"});
    if (c.call) pmtest::fail_call(c.call, c.argument);
    pmtest::answer_message_box(MBID_OK);
    init_help();
    EXPECT_EQ(shellState.helpAvailable, 0u) << c.name;
    EXPECT_EQ(shellState.helpInstance != NULLHANDLE, c.instanceKept) << c.name;
    std::vector<Report> got = reports();
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_EQ(got[0].text, c.text) << c.name;
    EXPECT_EQ(got[0].owner, c.toFrame ? shellState.frameWindow : shellState.clientWindow) << c.name;
    EXPECT_EQ(got[0].alarms, c.alarms) << c.name;
    EXPECT_EQ(pmtest::effects_of(pmtest::Effect::MessageBox)[0].style, MB_OK | MB_ERROR) << c.name;

    // The instance kept is destroyed at the end all the same.
    HWND instance = shellState.helpInstance;
    // The handle was copied first, so the check below does not depend on what destroy_help leaves
    // in shellState. A null handle passes, as there was nothing to destroy.
    destroy_help();
    EXPECT_FALSE(instance != NULLHANDLE && WinIsWindow(shellState.anchorBlock, instance)) << c.name;
    // The next case must start without a handle; a stale one would pass for an instance kept even
    // if none had been created.
    shellState.helpInstance = 0;
  }
}

// Without help the commands do nothing at all: nothing is asked of the
// help manager and nothing is shown.
TEST_F(Help, TheHelpCommandsDoNothingWhileHelpIsUnavailable) {
  for (void (*command)() : {show_using_help, show_general_help, show_help_index}) command();
  show_help_panel(PANEL_SIZE);
  // The three counts are added up, so a sum of 0 shows that none of the requests was sent.
  EXPECT_EQ(pmtest::call_count("HM_DISPLAY_HELP") + pmtest::call_count("HM_EXT_HELP") +
                pmtest::call_count("HM_HELP_INDEX"),
            0);
  EXPECT_TRUE(pmtest::effects().empty());
}

TEST_F(Help, ARefusedCommandIsReportedOverTheClientWithoutTheAlarm) {
  init_help();
  struct Case {
    const char* name;
    void (*command)();
    const char* request;
  };
  const Case cases[] = {
      {"using help", show_using_help, "HM_DISPLAY_HELP"},
      {"general help", show_general_help, "HM_EXT_HELP"},
      {"help index", show_help_index, "HM_HELP_INDEX"},
  };
  for (const Case& c : cases) {
    pmtest::clear_effects();
    // Help itself was set up without a fault; only the request that this row's command sends is
    // made to fail.
    pmtest::fail_call(c.request, nullptr, 1);
    pmtest::answer_message_box(MBID_OK);
    c.command();
    std::vector<Report> got = reports();
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_EQ(got[0].text, "Failed to display help panel.") << c.name;
    // These commands report over the client and without an alarm, unlike init_help when it cannot
    // create or associate the help instance, which uses the frame and sounds one.
    EXPECT_EQ(got[0].owner, shellState.clientWindow) << c.name;
    EXPECT_EQ(got[0].alarms, 0) << c.name;
  }
}

// The help window is looked at after each command, before the next one changes it. Going from
// "Using help" to the main window's page also shows that a window already open moves to the new
// panel.
TEST_F(Help, TheCommandsShowUsingHelpTheMainWindowAndTheIndex) {
  init_help();
  show_using_help();
  EXPECT_EQ(pmtest::help_window().heading, "Using help");
  show_general_help();
  EXPECT_EQ(pmtest::help_window().page, PANEL_MAIN_WINDOW);
  show_help_index();
  EXPECT_EQ(pmtest::help_window().sidePane, "index");
  EXPECT_TRUE(pmtest::effects().empty());
}

// The option dialogs join the program later; each dialog id already finds
// its panel in the program's library.
TEST_F(Help, EveryDialogFindsItsPanelInTheLibrary) {
  init_help();
  struct Case {
    USHORT dialogId;
    USHORT panel;
    const char* heading;
  };
  const Case cases[] = {
      {DLG_SIZE, PANEL_SIZE, "Words by Size"},          {DLG_CANADA, PANEL_CANADA, "Canada"},
      {DLG_NUMBERS, PANEL_NUMBERS, "Numbers"},          {DLG_COLORS, PANEL_COLORS, "Colors"},
      {DLG_DATE_TIME, PANEL_DATE_TIME, "Date/Time"},   {DLG_MY_WORDS, PANEL_MY_WORDS, "My words"},
      {DLG_VOICE, PANEL_VOICE, "Words said aloud"},
      {DLG_ENTRY, PANEL_DIALOG_DEFAULT, "The spelling box and product information"},
  };
  for (const Case& c : cases) {
    ULONG flags = 0;
    HWND client = 0;
    // The dialog id is given as the frame's id, which is what show_dialog_help has to go by; no
    // real dialog is needed.
    HWND dialog = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, shellState.appName, nullptr, 0, NULLHANDLE,
                                     c.dialogId, &client);
    show_dialog_help(dialog);
    EXPECT_EQ(pmtest::help_window().page, c.panel) << c.dialogId;
    // The page shows that the right number was asked for, the heading that the library holds the
    // intended text under it.
    EXPECT_EQ(pmtest::help_window().heading, c.heading) << c.dialogId;
    WinDestroyWindow(dialog);
  }
  // Covers the whole loop: a panel that could not be shown would have left a message box here.
  EXPECT_TRUE(pmtest::effects_of(pmtest::Effect::MessageBox).empty());
}

}  // namespace
