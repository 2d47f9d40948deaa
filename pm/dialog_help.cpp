// Help for the program's dialogs: each dialog's panel by its window id, and
// showing a panel through the help instance.
#include "platform/api/help_manager.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_queue.h"
#include "core/message_catalogue.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

namespace {

struct DialogPanel {
  SHORT dialogId;
  USHORT panel;
};

const DialogPanel DIALOG_PANELS[] = {
    // dialog window id, panel
    {DLG_CANADA, PANEL_CANADA},
    {DLG_DATE_TIME, PANEL_DATE_TIME},
    {DLG_NUMBERS, PANEL_NUMBERS},
    {DLG_COLORS, PANEL_COLORS},
    {DLG_SIZE, PANEL_SIZE},
    {DLG_MY_WORDS, PANEL_MY_WORDS},
    {DLG_VOICE, PANEL_VOICE},
};

USHORT panel_of_dialog(SHORT dialogId) {
  for (const DialogPanel& row : DIALOG_PANELS)
    if (row.dialogId == dialogId) return row.panel;
  return PANEL_DIALOG_DEFAULT;  // the answer entry and the product information among others
}

}  // namespace

void show_help_panel(USHORT panel) {
  if (shellState.helpAvailable == 0) return;
  MRESULT result = WinSendMsg(shellState.helpInstance, HM_DISPLAY_HELP, MPFROMSHORT(panel),
                              MPFROMSHORT(HM_RESOURCEID));
  if (LONGFROMMR(result) != 0)
    show_message(shellState.frameWindow, MSG_HELP_DISPLAY_FAILED, MB_OK | MB_ERROR, TRUE);
}

void show_dialog_help(HWND dialog) {
  show_help_panel(panel_of_dialog(SHORT(WinQueryWindowUShort(dialog, QWS_ID))));
}
