// The product-information dialog and the trimming of its system menu.
#include "pm/product_info.h"

#include "platform/api/win_dialog.h"
#include "platform/api/win_frame.h"
#include "platform/api/win_queue.h"
#include "pm/center_dialog.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

// Runs the product-information box modally: show_product_info returns once a command dismisses it,
// and the procedure centres the dialog and trims its system menu at WM_INITDLG, leaving unhandled
// messages to the default procedure.
MRESULT product_info_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      center_dialog(dialog);
      trim_system_menu(dialog);
      return MRFROMLONG(0);
    case WM_COMMAND:  // OK, Enter and Esc alike
      WinDismissDlg(dialog, TRUE);
      return MRFROMLONG(0);
    case WM_HELP:
      show_dialog_help(dialog);
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(dialog, msg, mp1, mp2);
  }
}

void trim_system_menu(HWND dialog) {
  HWND systemMenu = WinWindowFromID(dialog, FID_SYSMENU);
  MENUITEM item = {};
  // The commands sit in the submenu of the SC_SYSMENU item, so its window handle is fetched first.
  WinSendMsg(systemMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&item));
  HWND pullDown = item.hwndSubMenu;

  // The count is read once; a deleted item's successor moves into its place.
  USHORT count = SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMCOUNT, MPVOID, MPVOID));
  SHORT position = 0;
  // Only a kept item advances the position: with Size, Move, Close, Size is deleted at 0, then
  // Move is kept at 0 and Close at 1.
  for (USHORT i = 0; i < count; ++i) {
    USHORT id = SHORT1FROMMR(WinSendMsg(pullDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), MPVOID));
    if (id == SC_MOVE || id == SC_CLOSE)
      ++position;
    else
      WinSendMsg(pullDown, MM_DELETEITEM, MPFROM2SHORT(id, TRUE), MPVOID);
  }
}

ULONG show_product_info() {
  // Every command dismisses with TRUE, so the result cannot tell OK from Esc.
  return WinDlgBox(HWND_DESKTOP, shellState.clientWindow, product_info_dialog_proc, NULLHANDLE,
                   DLG_PRODUCT_INFO, nullptr);
}
