// Start-up, the message loop and the end, in the order the program runs.
#include "core/clock.h"
#include "core/message_catalogue.h"
#include "core/my_words_files.h"
#include "core/voice_choice.h"
#include "core/random.h"
#include "core/word_files.h"
#include "platform/api/dos_api.h"
#include "platform/api/win_dialog.h"
#include "platform/api/win_frame.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_queue.h"
#include "platform/api/win_resource.h"
#include "pm/command_line.h"
#include "pm/exit_list.h"
#include "pm/help.h"
#include "pm/main_window.h"
#include "pm/product_info.h"
#include "pm/profile_commands.h"
#include "pm/program.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

namespace {

constexpr ULONG START_FAILED_FREQUENCY = 60;  // Hz, before any message box can be shown
constexpr ULONG START_FAILED_DURATION = 100;  // ms
constexpr ULONG EXIT_LIST_ORDER = 0;          // invocation order, in the second byte
constexpr ULONG MAIN_WINDOW_CLASS_STYLE = CS_SIZEREDRAW | CS_CLIPCHILDREN;
constexpr ULONG MAIN_FRAME_FLAGS = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER |
                                   FCF_MINBUTTON | FCF_MAXBUTTON | FCF_ICON |
                                   FCF_SHELLPOSITION | FCF_TASKLIST;

void report_start_failure(MessageId id) {
  show_message(HWND_DESKTOP, id, MB_OK | MB_ERROR, TRUE);
}

void run_message_loop() {
  QMSG message = {};
  while (WinGetMsg(shellState.anchorBlock, &message, NULLHANDLE, 0, 0))
    WinDispatchMsg(shellState.anchorBlock, &message);
}

}  // namespace

BOOL init_application() {
  if (DosExitList(EXLST_ADD | (EXIT_LIST_ORDER << 8), exit_list_proc) != NO_ERROR) {
    report_start_failure(MSG_EXIT_LIST_FAILED);
    DosExit(EXIT_PROCESS, 1);
  }
  if (WinLoadString(shellState.anchorBlock, NULLHANDLE, STR_APP_NAME, APP_NAME_SIZE,
                    shellState.appName) == 0)
    return FALSE;
  if (WinLoadString(shellState.anchorBlock, NULLHANDLE, STR_UNTITLED, UNTITLED_NAME_SIZE,
                    shellState.untitledName) == 0)
    return FALSE;
  return WinRegisterClass(shellState.anchorBlock, shellState.appName, main_window_proc,
                          MAIN_WINDOW_CLASS_STYLE, 0);
}

int program_main(int argc, const char* const* argv) {
  const CommandLine commandLine = read_command_line(argc, argv);
  if (int code = answer_command_line(commandLine); code >= 0) return code;

  seed_random(USHORT(current_time()));

  shellState.anchorBlock = WinInitialize(0);
  if (shellState.anchorBlock == NULLHANDLE) {
    DosBeep(START_FAILED_FREQUENCY, START_FAILED_DURATION);
    return 1;
  }
  shellState.messageQueue = WinCreateMsgQueue(shellState.anchorBlock, 0);
  if (shellState.messageQueue == NULLHANDLE) {
    DosBeep(START_FAILED_FREQUENCY, START_FAILED_DURATION);
    WinTerminate(shellState.anchorBlock);
    return 1;
  }

  // The product information comes first; start-up waits until it is closed.
  WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, product_info_dialog_proc, NULLHANDLE, DLG_PRODUCT_INFO,
            nullptr);

  if (!init_application()) {
    report_start_failure(MSG_INIT_FAILED);
    return 1;
  }

  ULONG frameFlags = MAIN_FRAME_FLAGS;
  shellState.frameWindow =
      WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &frameFlags, shellState.appName, nullptr,
                         WS_VISIBLE, NULLHANDLE, ID_MAIN_WINDOW, &shellState.clientWindow);
  if (shellState.frameWindow == NULLHANDLE) {
    report_start_failure(MSG_MAIN_WINDOW_FAILED);
    return 1;
  }

  init_help();  // without help the program runs on
  load_word_files(shellState.clientWindow);  // with whatever could be loaded
  load_my_words();                           // the teacher's own list, as last kept
  load_voice_choice();                       // words said aloud or not: speech loads at first use
  if (!commandLine.profile.empty()) open_profile_path(commandLine.profile.c_str());

  run_message_loop();

  destroy_help();
  // The windows and the queue are taken down by the exit-list procedure.
  return 0;
}
