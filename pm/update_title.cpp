// The main window's title and the current profile path it names.
#include "pm/update_title.h"

#include <cstring>

#include "platform/api/win_frame.h"
#include "platform/api/win_queue.h"
#include "platform/api/win_resource.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

char CurrentProfilePath[PROFILE_PATH_SIZE] = {};

namespace {

// Appends text to the buffer, cut so that the buffer keeps its NUL.
void append_cut(char (&title)[TITLE_SIZE], const char* text) {
  std::size_t used = std::strlen(title);
  std::size_t room = sizeof title - 1 - used;
  std::strncat(title, text, room);
}

}  // namespace

void update_title(HWND frame) {
  char title[TITLE_SIZE] = {};
  char separator[TITLE_SEPARATOR_SIZE] = {};
  // A string that cannot be loaded leaves its part of the title empty.
  WinLoadString(shellState.anchorBlock, NULLHANDLE, STR_APP_NAME, APP_NAME_SIZE, title);
  WinLoadString(shellState.anchorBlock, NULLHANDLE, STR_TITLE_SEPARATOR, TITLE_SEPARATOR_SIZE,
                separator);
  append_cut(title, separator);
  append_cut(title, CurrentProfilePath[0] != '\0' ? CurrentProfilePath : shellState.untitledName);
  WinSetWindowText(WinWindowFromID(frame, FID_TITLEBAR), title);
}
