// Command dispatch: ids without an action change nothing the user could
// see or the run could count.
#include <gtest/gtest.h>

#include <cstring>

#include "core/practice_run.h"
#include "platform/testing/testing.h"
#include "pm/dispatch.h"
#include "pm/shell_state.h"
#include "pm_test_support.h"
#include "resources/ids.h"

namespace {

TEST(Dispatch, IdsWithoutAnActionDoNothing) {
  pmtests::use_main_window();
  const USHORT ids[] = {0, 1, MENU_FILE, MENU_OPTIONS, MENU_HELP, 3008, 9601, 0xFFFF};
  for (USHORT id : ids) {
    std::strcpy(practiceRun.currentWord, "cat");
    practiceRun.correctCount = 2;
    practiceRun.incorrectCount = 1;
    practiceRun.lettersTotal = 7;
    const PracticeRun before = practiceRun;
    pmtest::process_pending();
    pmtest::clear_effects();

    dispatch_command(id);
    pmtest::process_pending();

    EXPECT_EQ(std::memcmp(&practiceRun, &before, sizeof before), 0) << id << ": the run changed";
    EXPECT_TRUE(pmtest::effects().empty()) << id << ": something was painted, shown or sounded";
    EXPECT_EQ(pmtest::unexpected_modal_count(), 0) << id << ": a dialog opened";
  }
  practiceRun = PracticeRun{};
}

// The contrast: a command with an action shows its effect in the same view.
TEST(Dispatch, NextWordRepaintsTheWindow) {
  pmtests::use_main_window();
  start_run(practiceOptions);
  pmtest::process_pending();
  pmtest::clear_effects();
  dispatch_command(CMD_NEXT_WORD);
  pmtest::process_pending();
  EXPECT_EQ(pmtest::effects_of(pmtest::Effect::Paint).size(), 1u);
  practiceRun = PracticeRun{};
}

}  // namespace
