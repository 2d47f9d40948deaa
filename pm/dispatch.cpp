// The command table of the main window and the actions of the practice run.
#include "pm/dispatch.h"

#include "core/message_catalogue.h"
#include "core/my_words.h"
#include "core/practice_options.h"
#include "core/practice_run.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_queue.h"
#include "pm/help.h"
#include "pm/my_words_dialog.h"
#include "pm/option_dialogs.h"
#include "pm/product_info.h"
#include "pm/profile_commands.h"
#include "pm/say_word.h"
#include "pm/shell_state.h"
#include "pm/voice_dialog.h"
#include "resources/ids.h"

namespace {

constexpr char STATS_CAPTION[] = "Student Stats";

// Whether Start has words to draw from: a kind of words turned on, or the
// teacher's own list ticked with entries in it.
bool words_chosen() {
  CategoryId enabled[CATEGORY_COUNT];
  USHORT enabledCount = 0;
  build_enabled_list(practiceOptions, enabled, enabledCount);
  return enabledCount > 0 || (myWords.practise && !myWords.entries.empty());
}

// Start: the run begins; the first word is drawn once this has returned.
// With no words chosen there is nothing to draw: the teacher is told where
// to choose some, and no run starts.
void start_practice() {
  if (!words_chosen()) {
    show_message(shellState.clientWindow, MSG_NO_WORDS_CHOSEN, MB_OK | MB_INFORMATION, FALSE);
    return;
  }
  start_run(practiceOptions);
  prepare_voice(shellState.frameWindow);
  WinPostMsg(shellState.clientWindow, WM_COMMAND, MPFROMSHORT(CMD_NEXT_WORD), MPVOID);
}

void next_word() {
  draw_word();
  say_word_when_shown();
  WinInvalidateRect(shellState.clientWindow, nullptr, FALSE);
}

// Finish: the figures in the "Student Stats" box, then the empty window.
// With the clock set back there are no figures, and nothing is shown.
void finish_practice() {
  std::optional<RunStatistics> statistics = finish_run();
  if (!statistics) return;
  char text[STATS_TEXT_SIZE];
  format_statistics(*statistics, text);
  WinMessageBox(HWND_DESKTOP, shellState.clientWindow, text, STATS_CAPTION, 0,
                MB_OK | MB_INFORMATION);
  WinInvalidateRect(shellState.clientWindow, nullptr, FALSE);
}

void product_info() { show_product_info(); }

struct Command {
  USHORT id;
  void (*action)();
};

const Command COMMANDS[] = {
    // command id, action
    {CMD_NEW, new_profile},
    {CMD_OPEN, open_profile},
    {CMD_SAVE, save_profile},
    {CMD_SAVE_AS, save_profile_as},
    {CMD_START, start_practice},
    {CMD_NEXT_WORD, next_word},
    {CMD_FINISH, finish_practice},
    {CMD_CANADA, [] { run_option_dialog(DLG_CANADA, canada_dialog_proc); }},
    {CMD_COLORS, [] { run_option_dialog(DLG_COLORS, colors_dialog_proc); }},
    {CMD_NUMBERS, [] { run_option_dialog(DLG_NUMBERS, numbers_dialog_proc); }},
    {CMD_DATE_TIME, [] { run_option_dialog(DLG_DATE_TIME, date_time_dialog_proc); }},
    {CMD_SIZE, [] { run_option_dialog(DLG_SIZE, size_dialog_proc); }},
    {CMD_MY_WORDS, run_my_words_dialog},
    {CMD_VOICE, run_voice_dialog},
    {CMD_USING_HELP, show_using_help},
    {CMD_GENERAL_HELP, show_general_help},
    {CMD_HELP_INDEX, show_help_index},
    {CMD_PRODUCT_INFO, product_info},
};

}  // namespace

void dispatch_command(USHORT command) {
  for (const Command& row : COMMANDS) {
    if (row.id == command) {
      row.action();
      return;
    }
  }
}
