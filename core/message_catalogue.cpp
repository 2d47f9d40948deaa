// show_message: fetches a catalogue text and shows it in a message box.
#include "core/message_catalogue.h"

#include "platform/api/win_msgbox.h"
#include "platform/api/win_queue.h"
#include "platform/api/win_resource.h"

namespace {

constexpr LONG MESSAGE_BUFFER_SIZE = 50;  // bytes with the NUL: texts of at most 49 characters

}  // namespace

ULONG show_message(HWND owner, MessageId id, ULONG style, BOOL alarm) {
  char text[MESSAGE_BUFFER_SIZE];
  const HAB anchorBlock = WinQueryAnchorBlock(HWND_DESKTOP);
  if (WinLoadMessage(anchorBlock, NULLHANDLE, id, MESSAGE_BUFFER_SIZE, text) == 0) {
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    return MBID_ERROR;
  }
  if (alarm) WinAlarm(HWND_DESKTOP, WA_ERROR);
  return WinMessageBox(HWND_DESKTOP, owner, text, nullptr, MESSAGE_BOX_ID, style);
}
