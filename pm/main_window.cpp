// The main client window's procedure.
#include "pm/main_window.h"

#include "core/practice_run.h"
#include "platform/api/help_manager.h"
#include "platform/api/win_queue.h"
#include "pm/dispatch.h"
#include "pm/help.h"
#include "pm/update_title.h"
#include "pm/word_display.h"
#include "resources/ids.h"

namespace {

// The frame is not stored yet while its client is created, so the title is
// set on the parent named in the creation data.
MRESULT on_create(MPARAM mp2) {
  reset_run();
  update_title(static_cast<PCREATESTRUCT>(PVOIDFROMMP(mp2))->hwndParent);
  return MRFROMLONG(0);
}

}  // namespace

MRESULT main_window_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      return on_create(mp2);
    case WM_COMMAND:
      dispatch_command(SHORT1FROMMP(mp1));
      return MRFROMLONG(0);
    case WM_PAINT:
      paint_word(window);
      return MRFROMLONG(0);
    case WM_INITMENU:
      update_help_menu(SHORT1FROMMP(mp1), HWNDFROMMP(mp2));
      return MRFROMLONG(0);
    case WM_CHAR:  // every key stroke ends here; only the space bar acts
      ask_for_answer(window, mp1, mp2);
      return MRFROMLONG(0);
    case HM_QUERY_KEYS_HELP:
      return MRFROMSHORT(PANEL_KEYS_HELP);
    case WM_QUERYTRACKINFO:
      return limit_frame_size(window, static_cast<PTRACKINFO>(PVOIDFROMMP(mp2)));
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}
