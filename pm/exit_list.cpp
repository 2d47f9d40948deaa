// The exit-list procedure, registered at start-up.
#include "pm/exit_list.h"

#include "platform/api/dos_api.h"
#include "platform/api/win_queue.h"
#include "pm/shell_state.h"

void exit_list_proc(ULONG) {
  // After a failed creation the frame is 0 and there is nothing to destroy.
  if (WinIsWindow(shellState.anchorBlock, shellState.frameWindow))
    WinDestroyWindow(shellState.frameWindow);
  WinDestroyMsgQueue(shellState.messageQueue);
  WinTerminate(shellState.anchorBlock);
  DosExitList(EXLST_EXIT, nullptr);
}
