// The help manager (help_manager.cpp): help instances that show panels of a
// help library in a help window, found for a window and its items through
// the help table of the application's module.
#pragma once
#include "platform/api/os2_types.h"

// Messages to a help instance.
constexpr ULONG HM_DISPLAY_HELP = 0x0222;    // mp1 panel, mp2 HM_RESOURCEID; (0, 0): how to use help
constexpr ULONG HM_EXT_HELP = 0x0223;        // the active window's extended-help panel
constexpr ULONG HM_HELP_INDEX = 0x0240;      // the help window on its index
constexpr ULONG HM_HELP_CONTENTS = 0x0241;   // the help window on its contents
constexpr ULONG HM_KEYS_HELP = 0x0242;       // the panel that HM_QUERY_KEYS_HELP names
constexpr ULONG HM_DISMISS_WINDOW = 0x0243;  // hides the help window
// Sent by the help manager to the associated window when the reader asks
// for keys help; the answer is the keys-help panel, 0 for none.
constexpr ULONG HM_QUERY_KEYS_HELP = 0x0230;

constexpr ULONG HM_RESOURCEID = 0;  // HM_DISPLAY_HELP: mp1 is a panel number
constexpr ULONG HM_PANELNAME = 1;   // HM_DISPLAY_HELP: mp1 names a panel (not supported)

// Results of the requests and of creation: 0 is success.
constexpr ULONG HMERR_BAD_HELPINIT = 0x0101;        // no record, or cb too small
constexpr ULONG HMERR_NO_HELP_TABLE = 0x0102;       // the help table is not in the module
constexpr ULONG HMERR_NO_LIBRARY = 0x0103;          // neither beside the program nor installed
constexpr ULONG HMERR_LIBRARY_UNREADABLE = 0x0104;
constexpr ULONG HMERR_LIBRARY_INVALID = 0x0105;     // not a help library, or malformed
constexpr ULONG HMERR_NO_PANEL = 0x0106;            // the library has no such panel
constexpr ULONG HMERR_NO_WINDOW = 0x0107;           // no associated window to give help for
constexpr ULONG HMERR_NO_HELP_WINDOW = 0x0108;      // the help window cannot be shown
constexpr ULONG HMERR_UNSUPPORTED = 0x0109;

// The help table of a module named by resource id: the id in the low 16
// bits, 0xFFFF in the high 16 bits.
constexpr ULONG HELPTABLE_FROM_ID(USHORT id) { return 0xFFFF0000UL | id; }

// What WinCreateHelpInstance is given. Texts in code page 437.
struct HELPINIT {
  ULONG cb;                        // sizeof(HELPINIT)
  ULONG ulReturnCode;              // out: 0, or the HMERR_* that creation met
  PCSZ pszTutorialName;            // null: no tutorial
  ULONG phtHelpTable;              // HELPTABLE_FROM_ID(id)
  HMODULE hmodHelpTableModule;     // NULLHANDLE: the program's own module
  HMODULE hmodAccelActionBarModule;
  ULONG idAccelTable;              // 0: none
  ULONG idActionBar;               // 0: none
  PCSZ pszHelpWindowTitle;
  ULONG fShowPanelId;              // non-zero: panel numbers shown beside their titles
  PCSZ pszHelpLibraryName;         // a file name, looked for beside the program, then
                                   // in the installed data folder; or an absolute path
};
using PHELPINIT = HELPINIT*;

// Creates a help instance. Null when the record or anchor block is not
// usable; otherwise the instance, with ulReturnCode non-zero when its help
// table or library could not be loaded (the instance then shows nothing,
// but is still destroyed with WinDestroyHelpInstance).
HWND WinCreateHelpInstance(HAB anchorBlock, PHELPINIT helpInit);
// Serves a frame and the windows it owns (its dialogs and message boxes)
// with the instance; instance NULLHANDLE ends the association.
BOOL WinAssociateHelpInstance(HWND helpInstance, HWND window);
// Closes the instance's help window and releases the instance.
BOOL WinDestroyHelpInstance(HWND helpInstance);
