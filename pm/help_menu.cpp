// The Help submenu's items, set afresh each time that submenu opens.
#include "platform/api/win_frame.h"
#include "platform/api/win_queue.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

namespace {

// The items that need the help manager, in the order they are set.
constexpr USHORT HELP_ITEMS[] = {CMD_USING_HELP, CMD_GENERAL_HELP, CMD_HELP_INDEX};

void set_item_disabled(HWND menu, USHORT item, bool disabled) {
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(item, TRUE),
             MPFROM2SHORT(MIA_DISABLED, disabled ? MIA_DISABLED : 0));
}

}  // namespace

void update_help_menu(USHORT menuId, HWND menu) {
  if (menuId != MENU_HELP) return;
  for (USHORT item : HELP_ITEMS) set_item_disabled(menu, item, shellState.helpAvailable == 0);
}
