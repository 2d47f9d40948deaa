// The main client window's answers to the window system and the help
// manager, and the title it sets for itself.
#include <gtest/gtest.h>

#include <cstring>

#include "core/practice_run.h"
#include "platform/testing/testing.h"
#include "pm/shell_state.h"
#include "pm/update_title.h"
#include "pm_test_support.h"
#include "resources/ids.h"

namespace {

// The help manager asks the frame it is associated with, which hands the
// question to its client; the answer is the keys-help panel 2950.
TEST(MainWindow, AnswersTheKeysHelpQuestionWithItsPanel) {
  pmtests::use_main_window();
  for (HWND asked : {shellState.frameWindow, shellState.clientWindow})
    EXPECT_EQ(LONGFROMMR(WinSendMsg(asked, HM_QUERY_KEYS_HELP, MPVOID, MPVOID)), 2950u)
        << (asked == shellState.frameWindow ? "frame" : "client");
}

TEST(MainWindow, SwallowsEveryKeyStroke) {
  pmtests::use_main_window();
  struct Case {
    const char* name;
    USHORT flags;
    USHORT character;
  };
  // The last case carries a space in the character field but lacks KC_CHAR, so that field does not
  // count as a character.
  const Case cases[] = {
      {"a letter", KC_CHAR, 'a'},
      {"a space released", KC_CHAR | KC_KEYUP, ' '},
      {"a space without a character", KC_VIRTUALKEY, ' '},
  };
  // A current word makes the run look under way, so the keys are not ignored merely for want of a
  // word.
  std::strcpy(practiceRun.currentWord, "cat");
  for (const Case& c : cases) {
    MRESULT result = WinSendMsg(shellState.clientWindow, WM_CHAR, MPFROM2SHORT(c.flags, 0),
                                MPFROM2SHORT(c.character, 0));
    EXPECT_EQ(LONGFROMMR(result), 0u) << c.name;
    EXPECT_EQ(pmtest::unexpected_modal_count(), 0) << c.name << ": a dialog opened";
  }
  // practiceRun is global, so the word must not reach the next test.
  practiceRun = PracticeRun{};
}

TEST(UpdateTitle, NamesTheProgramAndTheProfileOrTheNewStudent) {
  pmtests::use_main_window();
  struct Case {
    const char* name;
    const char* profile;
    const char* expected;
  };
  const Case cases[] = {
      {"no profile", "", "Tavrolt - New Student"},
      {"a profile", "/home/anna/class/Anna.Prs", "Tavrolt - /home/anna/class/Anna.Prs"},
  };
  for (const Case& c : cases) {
    std::strcpy(CurrentProfilePath, c.profile);
    update_title(shellState.frameWindow);
    // Pending messages are processed before the native title is read, so the comparison sees the
    // updated one.
    pmtest::process_pending();
    EXPECT_EQ(pmtest::native_title(shellState.frameWindow), c.expected) << c.name;
  }
  // The path is emptied before the title is set again; in the other order the window would keep
  // the last profile's name.
  CurrentProfilePath[0] = '\0';
  update_title(shellState.frameWindow);
}

TEST(UpdateTitle, KeepsTheLongestPathWhole) {
  pmtests::use_main_window();
  // The slash and ".Prs" take 5 characters, so PROFILE_PATH_SIZE - 6 letters bring the total to
  // one below the size: 254 + 5 = 259 for a size of 260. The last byte is left for the terminating
  // null.
  std::string path = "/" + std::string(PROFILE_PATH_SIZE - 6, 'p') + ".Prs";  // 259 characters
  // Checked before the copy, because strcpy does not look at the size of its target.
  ASSERT_EQ(path.size(), std::size_t(PROFILE_PATH_SIZE - 1));
  std::strcpy(CurrentProfilePath, path.c_str());
  update_title(shellState.frameWindow);
  pmtest::process_pending();
  // The prefix adds 10 characters, so the whole title is 269 long and a title buffer of the path's
  // size would cut it.
  EXPECT_EQ(pmtest::native_title(shellState.frameWindow), "Tavrolt - " + path);
  CurrentProfilePath[0] = '\0';
  update_title(shellState.frameWindow);
}

}  // namespace
