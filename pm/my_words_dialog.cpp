// The "My words" dialog's procedure: the list and its tick shown, OK to
// keep them, Esc to change nothing.
#include "pm/my_words_dialog.h"

#include "platform/api/win_dialog.h"
#include "platform/api/win_queue.h"
#include "pm/center_dialog.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

MRESULT my_words_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      center_dialog(dialog);
      return MRFROMLONG(0);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
        case DID_CANCEL:  // the Esc button and the Esc key
          WinDismissDlg(dialog, 1);
          break;
      }
      return MRFROMLONG(0);
    case WM_HELP:  // the Help button and F1
      show_dialog_help(dialog);
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(dialog, msg, mp1, mp2);
  }
}

void run_my_words_dialog() {
  WinDlgBox(HWND_DESKTOP, shellState.frameWindow, my_words_dialog_proc, NULLHANDLE, DLG_MY_WORDS, nullptr);
}
