// Setting up and taking down the help instance of the main window.
#include "core/message_catalogue.h"
#include "platform/api/help_manager.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_resource.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

namespace {

constexpr LONG HELP_TEXT_SIZE = 20;  // bytes with the NUL

// HELPINIT points at these for as long as the program runs.
char helpWindowTitle[HELP_TEXT_SIZE];
char helpLibraryName[HELP_TEXT_SIZE];

bool load_help_text(ULONG id, char* buffer) {
  if (WinLoadString(shellState.anchorBlock, NULLHANDLE, id, HELP_TEXT_SIZE, buffer) != 0) return true;
  show_message(shellState.clientWindow, MSG_STRING_LOAD_FAILED, MB_OK | MB_ERROR, FALSE);
  return false;
}

void report_help_load_failure() {
  show_message(shellState.frameWindow, MSG_HELP_LOAD_FAILED, MB_OK | MB_ERROR, TRUE);
}

}  // namespace

void init_help() {
  shellState.helpAvailable = 0;
  HELPINIT helpInit = {
      .cb = sizeof(HELPINIT),
      .ulReturnCode = 0,
      .pszTutorialName = nullptr,
      .phtHelpTable = HELPTABLE_FROM_ID(HELP_TABLE_ID),
      .hmodHelpTableModule = NULLHANDLE,
      .hmodAccelActionBarModule = NULLHANDLE,
      .idAccelTable = 0,
      .idActionBar = 0,
      .pszHelpWindowTitle = helpWindowTitle,
      .fShowPanelId = 0,
      .pszHelpLibraryName = helpLibraryName,
  };
  if (!load_help_text(STR_HELP_TITLE, helpWindowTitle)) return;
  if (!load_help_text(STR_HELP_LIBRARY, helpLibraryName)) return;

  // The handle is kept even when creation reports an error, so that it is
  // destroyed at the end.
  shellState.helpInstance = WinCreateHelpInstance(shellState.anchorBlock, &helpInit);
  if (shellState.helpInstance == NULLHANDLE || helpInit.ulReturnCode != 0) {
    report_help_load_failure();
    return;
  }
  if (!WinAssociateHelpInstance(shellState.helpInstance, shellState.frameWindow)) {
    report_help_load_failure();
    return;
  }
  shellState.helpAvailable = 1;
}

void destroy_help() {
  if (shellState.helpInstance != NULLHANDLE) WinDestroyHelpInstance(shellState.helpInstance);
}
