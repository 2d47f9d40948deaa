// The option dialogs' procedures: flags that a profile brought in, what OK
// and Esc store, the Canada dialog's flag without a box, and help.
#include <gtest/gtest.h>

#include "core/practice_options.h"
#include "help_stand_in.h"
#include "platform/testing/testing.h"
#include "pm/option_dialogs.h"
#include "pm/shell_state.h"
#include "pm_test_support.h"
#include "resources/ids.h"

namespace {

class OptionDialogs : public testing::Test {
 protected:
  void SetUp() override {
    pmtests::use_main_window();
    saved = practiceOptions;
  }
  void TearDown() override { practiceOptions = saved; }

  // Runs the dialog; action acts in it once it is up.
  static void run(USHORT dialogId, PFNWP procedure, std::function<void(HWND)> action) {
    pmtest::when_modal(std::move(action));
    run_option_dialog(dialogId, procedure);
  }
  static bool checked(HWND dialog, ULONG id) {
    return LONGFROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
  }

  PracticeOptions saved;
};

// A profile can hold any 16-bit value; every non-zero one shows checked,
// and OK then stores 0 or 1 for each box, touched or not.
TEST_F(OptionDialogs, AnyNonZeroFlagShowsCheckedAndOkStoresZeroOrOne) {
  practiceOptions.set_flag(CAT_NUMBERS_0_9, 2);
  practiceOptions.set_flag(CAT_NUMBERS_10_19, -1);
  practiceOptions.set_flag(CAT_NUMBERS_TENS, 0);
  std::vector<bool> shown;
  run(DLG_NUMBERS, numbers_dialog_proc, [&](HWND dialog) {
    for (ULONG id : {CAT_NUMBERS_0_9, CAT_NUMBERS_10_19, CAT_NUMBERS_TENS}) shown.push_back(checked(dialog, id));
    pmtest::click_control(dialog, DID_OK);
  });
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(practiceOptions.get_flag(CAT_NUMBERS_0_9), 1);
  EXPECT_EQ(practiceOptions.get_flag(CAT_NUMBERS_10_19), 1);
  EXPECT_EQ(practiceOptions.get_flag(CAT_NUMBERS_TENS), 0);
}

// The persons' category has no box: OK in the Canada dialog always clears
// it, Esc keeps it; the other dialogs never touch it.
TEST_F(OptionDialogs, CanadaOkClearsThePersonsFlagAndEscKeepsIt) {
  struct Case {
    const char* name;
    USHORT dialogId;
    PFNWP procedure;
    ULONG button;
    SHORT persons;  // the flag afterwards
  };
  const Case cases[] = {
      {"Canada OK", DLG_CANADA, canada_dialog_proc, DID_OK, 0},
      {"Canada Esc", DLG_CANADA, canada_dialog_proc, DID_CANCEL, 1},
      {"Colors OK", DLG_COLORS, colors_dialog_proc, DID_OK, 1},
  };
  for (const Case& c : cases) {
    practiceOptions.set_flag(CAT_PERSONS, 1);
    run(c.dialogId, c.procedure, [&c](HWND dialog) { pmtest::click_control(dialog, c.button); });
    EXPECT_EQ(practiceOptions.get_flag(CAT_PERSONS), c.persons) << c.name;
  }
}

// The Help button and F1 ask for the dialog's own panel; neither ends it.
TEST_F(OptionDialogs, HelpButtonAndF1ShowTheDialogsPanel) {
  pmtests::HelpStandIn help;
  struct Case {
    USHORT dialogId;
    PFNWP procedure;
    USHORT panel;
  };
  const Case cases[] = {
      {DLG_SIZE, size_dialog_proc, PANEL_SIZE},
      {DLG_CANADA, canada_dialog_proc, PANEL_CANADA},
      {DLG_DATE_TIME, date_time_dialog_proc, PANEL_DATE_TIME},
      {DLG_NUMBERS, numbers_dialog_proc, PANEL_NUMBERS},
      {DLG_COLORS, colors_dialog_proc, PANEL_COLORS},
  };
  std::vector<USHORT> expected;
  for (const Case& c : cases) {
    run(c.dialogId, c.procedure, [](HWND dialog) {
      pmtest::click_control(dialog, 3);
      pmtest::press_key(VK_F1);
      pmtest::process_pending();
      pmtest::click_control(dialog, DID_CANCEL);
    });
    expected.insert(expected.end(), {c.panel, c.panel});
  }
  EXPECT_EQ(help.panels(), expected);
}

}  // namespace
