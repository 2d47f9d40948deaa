// The Help menu's commands: Using help, General help and Help index.
#include "core/message_catalogue.h"
#include "platform/api/help_manager.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_queue.h"
#include "pm/help.h"
#include "pm/shell_state.h"

namespace {

// A request the help manager refuses is reported over the client, without
// the alarm.
void send_help_request(ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (shellState.helpAvailable == 0) return;
  MRESULT result = WinSendMsg(shellState.helpInstance, msg, mp1, mp2);
  if (LONGFROMMR(result) != 0)
    show_message(shellState.clientWindow, MSG_HELP_DISPLAY_FAILED, MB_OK | MB_ERROR, FALSE);
}

}  // namespace

// The help manager's own page on how to use help.
void show_using_help() { send_help_request(HM_DISPLAY_HELP, MPVOID, MPVOID); }

// The extended-help panel of the active window, the main window's 2100.
void show_general_help() { send_help_request(HM_EXT_HELP, MPVOID, MPVOID); }

// The help window on its index.
void show_help_index() { send_help_request(HM_HELP_INDEX, MPVOID, MPVOID); }
