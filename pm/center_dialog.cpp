// Centring a dialog over its parent window.
#include "pm/center_dialog.h"

#include "platform/api/win_queue.h"

void center_dialog(HWND dialog) {
  HWND parent = WinQueryWindow(dialog, QW_PARENT);
  SWP parentPos = {};
  SWP dialogPos = {};
  WinQueryWindowPos(parent, &parentPos);
  WinQueryWindowPos(dialog, &dialogPos);
  // 32-bit signed division truncates toward zero: -3 / 2 is -1.
  LONG x = parentPos.x + (parentPos.cx - dialogPos.cx) / 2;
  LONG y = parentPos.y + (parentPos.cy - dialogPos.cy) / 2;
  WinSetWindowPos(dialog, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
}
