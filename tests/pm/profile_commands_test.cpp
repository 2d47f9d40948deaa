// The profile commands' file dialogs as the program fills them, and their
// Help: the Help button and F1 ask for the Open and Save as panels, and
// do nothing while help is unavailable.
#include <gtest/gtest.h>

#include <filesystem>

#include "help_stand_in.h"
#include "platform/testing/testing.h"
#include "pm/profile_commands.h"
#include "pm/update_title.h"
#include "pm_test_support.h"
#include "resources/ids.h"
#include "tests/support/private_home.h"

namespace {

const PrivateHome home;

class ProfileDialogs : public testing::Test {
 protected:
  void SetUp() override {
    pmtests::use_main_window();
    CurrentProfilePath[0] = '\0';
  }
};

// Asks for help both ways, notes what the dialog shows, and cancels.
pmtest::ModalAction ask_help_and_cancel(pmtest::FileDialogView& seen) {
  return [&seen](HWND dialog) {
    seen = pmtest::file_dialog_view(dialog);
    pmtest::file_dialog_click(dialog, pmtest::FileDialogButton::Help);
    pmtest::press_key(VK_F1);
    pmtest::process_pending();
    pmtest::press_key(VK_ESC);
  };
}

TEST_F(ProfileDialogs, HelpInTheOpenAndSaveAsDialogsShowsTheirPanels) {
  pmtests::HelpStandIn help;
  pmtest::FileDialogView open, save;
  pmtest::when_modal(ask_help_and_cancel(open));
  open_profile();
  pmtest::when_modal(ask_help_and_cancel(save));
  save_profile_as();
  EXPECT_EQ(help.panels(), (std::vector<USHORT>{PANEL_OPEN_PROFILE, PANEL_OPEN_PROFILE, PANEL_SAVE_PROFILE,
                                                PANEL_SAVE_PROFILE}));
  EXPECT_EQ(open.title, "Open Student Profile");
  EXPECT_EQ(open.okText, "Open Student Profile");
  EXPECT_EQ(open.filter, "*.Prs");
  EXPECT_EQ(save.title, "Save Student Profile");
  EXPECT_EQ(save.okText, "Save Student Profile");
  EXPECT_EQ(save.filter, "*.prS");
  EXPECT_TRUE(open.helpButton && save.helpButton);
  EXPECT_TRUE(pmtest::effects_of(pmtest::Effect::MessageBox).empty());
}

TEST_F(ProfileDialogs, WithoutHelpTheHelpKeysDoNothing) {
  pmtest::FileDialogView seen;
  pmtest::when_modal(ask_help_and_cancel(seen));
  open_profile();
  EXPECT_TRUE(pmtest::effects().empty());
  EXPECT_EQ(pmtest::unexpected_modal_count(), 0);
}

}  // namespace
