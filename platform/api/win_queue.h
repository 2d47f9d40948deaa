// Window services: anchor block, message queue and loop, window classes,
// window queries, moves, texts and destruction (queue_windows.cpp).
#pragma once
#include "platform/api/os2_types.h"

// Messages.
constexpr ULONG WM_NULL = 0x0000;
constexpr ULONG WM_CREATE = 0x0001;
constexpr ULONG WM_DESTROY = 0x0002;
constexpr ULONG WM_ENABLE = 0x0004;
constexpr ULONG WM_SHOW = 0x0005;
constexpr ULONG WM_MOVE = 0x0006;
constexpr ULONG WM_SIZE = 0x0007;
constexpr ULONG WM_ACTIVATE = 0x000D;
constexpr ULONG WM_SETFOCUS = 0x000F;
constexpr ULONG WM_COMMAND = 0x0020;
constexpr ULONG WM_SYSCOMMAND = 0x0021;
constexpr ULONG WM_HELP = 0x0022;
constexpr ULONG WM_PAINT = 0x0023;
constexpr ULONG WM_CLOSE = 0x0029;
constexpr ULONG WM_QUIT = 0x002A;
constexpr ULONG WM_CONTROL = 0x0030;
constexpr ULONG WM_INITMENU = 0x0033;
constexpr ULONG WM_MENUEND = 0x0035;
constexpr ULONG WM_INITDLG = 0x003B;
constexpr ULONG WM_CHAR = 0x007A;
constexpr ULONG WM_USER = 0x1000;

// Sources of WM_COMMAND, in the low 16 bits of mp2.
constexpr USHORT CMDSRC_PUSHBUTTON = 1;
constexpr USHORT CMDSRC_MENU = 2;
constexpr USHORT CMDSRC_ACCELERATOR = 3;
constexpr USHORT CMDSRC_OTHER = 0;

// WM_CHAR: mp1 = flags (low 16 bits), repeat count (byte 3), scan code
// (byte 4); mp2 = character code in code page 437 (low 16), virtual key (high 16).
constexpr USHORT KC_CHAR = 0x0001;
constexpr USHORT KC_VIRTUALKEY = 0x0002;
constexpr USHORT KC_SCANCODE = 0x0004;
constexpr USHORT KC_SHIFT = 0x0008;
constexpr USHORT KC_CTRL = 0x0010;
constexpr USHORT KC_ALT = 0x0020;
constexpr USHORT KC_KEYUP = 0x0040;
constexpr USHORT KC_PREVDOWN = 0x0080;
constexpr USHORT KC_LONEKEY = 0x0100;

constexpr USHORT VK_BACKSPACE = 0x05;
constexpr USHORT VK_TAB = 0x06;
constexpr USHORT VK_BACKTAB = 0x07;
constexpr USHORT VK_NEWLINE = 0x08;
constexpr USHORT VK_SHIFT = 0x09;
constexpr USHORT VK_CTRL = 0x0A;
constexpr USHORT VK_ALT = 0x0B;
constexpr USHORT VK_ESC = 0x0F;
constexpr USHORT VK_SPACE = 0x10;
constexpr USHORT VK_PAGEUP = 0x11;
constexpr USHORT VK_PAGEDOWN = 0x12;
constexpr USHORT VK_END = 0x13;
constexpr USHORT VK_HOME = 0x14;
constexpr USHORT VK_LEFT = 0x15;
constexpr USHORT VK_UP = 0x16;
constexpr USHORT VK_RIGHT = 0x17;
constexpr USHORT VK_DOWN = 0x18;
constexpr USHORT VK_INSERT = 0x1A;
constexpr USHORT VK_DELETE = 0x1B;
constexpr USHORT VK_ENTER = 0x1E;
constexpr USHORT VK_F1 = 0x20;
constexpr USHORT VK_F10 = 0x29;

// Window styles.
constexpr ULONG WS_VISIBLE = 0x80000000;
constexpr ULONG WS_DISABLED = 0x40000000;
constexpr ULONG WS_CLIPCHILDREN = 0x20000000;
constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
constexpr ULONG WS_PARENTCLIP = 0x08000000;
constexpr ULONG WS_SAVEBITS = 0x04000000;
constexpr ULONG WS_SYNCPAINT = 0x02000000;
constexpr ULONG WS_MINIMIZED = 0x01000000;
constexpr ULONG WS_MAXIMIZED = 0x00800000;
constexpr ULONG WS_GROUP = 0x00010000;
constexpr ULONG WS_TABSTOP = 0x00020000;

// Class styles.
constexpr ULONG CS_MOVENOTIFY = 0x00000001;
constexpr ULONG CS_SIZEREDRAW = 0x00000004;
constexpr ULONG CS_HITTEST = 0x00000008;
constexpr ULONG CS_CLIPCHILDREN = 0x20000000;
constexpr ULONG CS_CLIPSIBLINGS = 0x10000000;
constexpr ULONG CS_SAVEBITS = 0x04000000;

// WinQueryWindow relations.
constexpr LONG QW_NEXT = 0;
constexpr LONG QW_PREV = 1;
constexpr LONG QW_TOP = 2;
constexpr LONG QW_BOTTOM = 3;
constexpr LONG QW_OWNER = 4;
constexpr LONG QW_PARENT = 5;

// WinQueryWindowUShort index.
constexpr LONG QWS_ID = -1;

// WinSetWindowPos flags.
constexpr ULONG SWP_SIZE = 0x0001;
constexpr ULONG SWP_MOVE = 0x0002;
constexpr ULONG SWP_ZORDER = 0x0004;
constexpr ULONG SWP_SHOW = 0x0008;
constexpr ULONG SWP_HIDE = 0x0010;
constexpr ULONG SWP_NOREDRAW = 0x0020;
constexpr ULONG SWP_ACTIVATE = 0x0080;
constexpr ULONG SWP_DEACTIVATE = 0x0100;
constexpr ULONG SWP_MINIMIZE = 0x0400;
constexpr ULONG SWP_MAXIMIZE = 0x0800;
constexpr ULONG SWP_RESTORE = 0x1000;

HAB WinInitialize(ULONG options);
BOOL WinTerminate(HAB anchorBlock);
// The anchor block of the calling thread; the window is not looked at.
HAB WinQueryAnchorBlock(HWND window);
HMQ WinCreateMsgQueue(HAB anchorBlock, LONG queueSize);
BOOL WinDestroyMsgQueue(HMQ queue);

// Returns queued messages first in first out; only when none is queued, a
// WM_PAINT for a window with an invalid region; only then waits for input.
// FALSE for WM_QUIT.
BOOL WinGetMsg(HAB anchorBlock, PQMSG message, HWND filter, ULONG first, ULONG last);
MRESULT WinDispatchMsg(HAB anchorBlock, PQMSG message);
BOOL WinPostMsg(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

BOOL WinRegisterClass(HAB anchorBlock, PCSZ className, PFNWP procedure, ULONG classStyle,
                      ULONG windowWords);
MRESULT WinDefWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

BOOL WinDestroyWindow(HWND window);
BOOL WinIsWindow(HAB anchorBlock, HWND window);
HWND WinQueryWindow(HWND window, LONG relation);
HWND WinWindowFromID(HWND parent, ULONG id);
USHORT WinQueryWindowUShort(HWND window, LONG index);
BOOL WinQueryWindowPos(HWND window, PSWP position);
BOOL WinSetWindowPos(HWND window, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy,
                     ULONG flags);
BOOL WinQueryWindowRect(HWND window, PRECTL rectangle);
BOOL WinShowWindow(HWND window, BOOL show);
BOOL WinEnableWindow(HWND window, BOOL enable);
BOOL WinIsWindowEnabled(HWND window);
BOOL WinIsWindowVisible(HWND window);
BOOL WinSetFocus(HWND desktop, HWND window);
HWND WinQueryFocus(HWND desktop);
HWND WinQueryActiveWindow(HWND desktop);
BOOL WinSetWindowText(HWND window, PCSZ text);
LONG WinQueryWindowText(HWND window, LONG bufferLength, PCH buffer);
// Invalidates the rectangle (the whole window when null); one WM_PAINT
// follows once the queue holds nothing else.
BOOL WinInvalidateRect(HWND window, const RECTL* rectangle, BOOL includeChildren);
