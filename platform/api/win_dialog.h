// Window services: dialogs built from templates, and their controls
// (dialogs_controls.cpp).
#pragma once
#include "platform/api/os2_types.h"

constexpr ULONG DID_OK = 1;
constexpr ULONG DID_CANCEL = 2;
constexpr ULONG DID_ERROR = 0xFFFF;

// Button styles and messages.
constexpr ULONG BS_PUSHBUTTON = 0x0000;
constexpr ULONG BS_CHECKBOX = 0x0001;
constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
constexpr ULONG BS_RADIOBUTTON = 0x0003;
constexpr ULONG BS_AUTORADIOBUTTON = 0x0004;
constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
constexpr ULONG BS_HELP = 0x0100;
constexpr ULONG BS_SYSCOMMAND = 0x0200;
constexpr ULONG BS_DEFAULT = 0x0400;
constexpr ULONG BS_NOPOINTERFOCUS = 0x0800;
constexpr ULONG BM_CLICK = 0x0120;
constexpr ULONG BM_QUERYCHECK = 0x0124;
constexpr ULONG BM_SETCHECK = 0x0125;

// Entry field styles and messages.
constexpr ULONG ES_LEFT = 0x0000;
constexpr ULONG ES_CENTER = 0x0001;
constexpr ULONG ES_RIGHT = 0x0002;
constexpr ULONG ES_AUTOSCROLL = 0x0004;
constexpr ULONG ES_MARGIN = 0x0008;
constexpr ULONG ES_READONLY = 0x0020;
constexpr ULONG EM_SETTEXTLIMIT = 0x0143;
constexpr LONG ENTRYFIELD_DEFAULT_LIMIT = 32;  // characters, unless limited

// Multi-line entry styles and messages (multiline_entry.cpp). Its text is
// its lines joined by line feeds; a character typed or pasted that code
// page 437 has no byte for reads back as SUB (0x1A), so that the program
// can tell it from a typed '?'.
constexpr ULONG MLS_WORDWRAP = 0x0001;
constexpr ULONG MLS_BORDER = 0x0002;
constexpr ULONG MLS_VSCROLL = 0x0004;
constexpr ULONG MLS_HSCROLL = 0x0008;
constexpr ULONG MLS_IGNORETAB = 0x0010;  // Tab moves the focus on instead of typing a tab
constexpr ULONG MLS_READONLY = 0x0020;
constexpr ULONG MLM_QUERYTEXTLENGTH = 0x01B6;  // bytes of the text, without a NUL
constexpr char MLE_NO_BYTE = '\x1A';           // SUB: a character code page 437 lacks

// Drop-down list (WC_COMBOBOX with CBS_DROPDOWNLIST, drop_down_list.cpp):
// one of its items chosen, the others shown when it opens. Items are
// cp437 texts numbered from 0 in their order.
constexpr ULONG CBS_DROPDOWNLIST = 0x0004;
constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;
constexpr ULONG LM_INSERTITEM = 0x0161;     // mp1: LIT_END; mp2: the text; returns its index
constexpr ULONG LM_SELECTITEM = 0x0164;     // mp1: the index; mp2: TRUE
constexpr ULONG LM_QUERYSELECTION = 0x0165; // returns the chosen index, LIT_NONE for none
constexpr ULONG LM_DELETEALL = 0x016E;
constexpr SHORT LIT_END = -1;
constexpr SHORT LIT_NONE = -1;

// Static styles; static text also takes the DT_* alignment flags of gpi.h.
constexpr ULONG SS_TEXT = 0x0001;
constexpr ULONG SS_GROUPBOX = 0x0002;
constexpr ULONG SS_ICON = 0x0003;

// Modal dialog from a template of module (NULLHANDLE: the program's own).
// Returns the value given to WinDismissDlg, DID_ERROR when it cannot be built.
ULONG WinDlgBox(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG dialogId,
                PVOID createParams);
BOOL WinDismissDlg(HWND dialog, ULONG result);
// Enter: WM_COMMAND of the default button; Esc: WM_COMMAND DID_CANCEL;
// F1: WM_HELP. WM_CLOSE dismisses with DID_CANCEL.
MRESULT WinDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2);
ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG bufferLength, PSZ buffer);
BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text);
