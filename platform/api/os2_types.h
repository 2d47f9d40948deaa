// Basic types, handles and message-parameter helpers of our Presentation
// Manager API. Written from what the program needs; no Qt type appears here.
#pragma once
#include <cstdint>

using BYTE = std::uint8_t;
using UCHAR = unsigned char;
using CHAR = char;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = ULONG;
using APIRET = ULONG;
using PSZ = char*;
using PCSZ = const char*;
using PCH = char*;
using PCCH = const char*;
using PVOID = void*;
using PPVOID = void**;
using PULONG = ULONG*;
using PLONG = LONG*;
using FIXED = LONG;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Handles are small numbers handed out by the platform; 0 is no handle.
using LHANDLE = ULONG;
using HWND = LHANDLE;
using HAB = LHANDLE;
using HMQ = LHANDLE;
using HPS = LHANDLE;
using HDC = LHANDLE;
using HMODULE = LHANDLE;
using HFILE = LHANDLE;
using PHWND = HWND*;
using PHFILE = HFILE*;
constexpr LHANDLE NULLHANDLE = 0;

constexpr HWND HWND_DESKTOP = 1;
constexpr HWND HWND_OBJECT = 2;
constexpr HWND HWND_TOP = 3;
constexpr HWND HWND_BOTTOM = 4;

// Message parameters and results carry either numbers or addresses.
using MPARAM = void*;
using MRESULT = void*;
using PFNWP = MRESULT (*)(HWND, ULONG, MPARAM, MPARAM);

#define MPVOID ((MPARAM)0)
#define MPFROMP(p) ((MPARAM)(p))
#define MPFROMHWND(h) ((MPARAM)(std::uintptr_t)(ULONG)(h))
#define MPFROMLONG(l) ((MPARAM)(std::uintptr_t)(ULONG)(l))
#define MPFROMSHORT(s) ((MPARAM)(std::uintptr_t)(USHORT)(s))
#define MPFROM2SHORT(lo, hi) \
  ((MPARAM)(std::uintptr_t)((ULONG)(USHORT)(lo) | ((ULONG)(USHORT)(hi) << 16)))
#define PVOIDFROMMP(mp) ((void*)(mp))
#define HWNDFROMMP(mp) ((HWND)(std::uintptr_t)(mp))
#define LONGFROMMP(mp) ((ULONG)(std::uintptr_t)(mp))
#define SHORT1FROMMP(mp) ((USHORT)(std::uintptr_t)(mp))
#define SHORT2FROMMP(mp) ((USHORT)((std::uintptr_t)(mp) >> 16))
#define CHAR1FROMMP(mp) ((UCHAR)(std::uintptr_t)(mp))
#define CHAR3FROMMP(mp) ((UCHAR)((std::uintptr_t)(mp) >> 16))
#define CHAR4FROMMP(mp) ((UCHAR)((std::uintptr_t)(mp) >> 24))
#define MRFROMLONG(l) ((MRESULT)(std::uintptr_t)(ULONG)(l))
#define MRFROMSHORT(s) ((MRESULT)(std::uintptr_t)(USHORT)(s))
#define MRFROMP(p) ((MRESULT)(p))
#define LONGFROMMR(mr) ((ULONG)(std::uintptr_t)(mr))
#define SHORT1FROMMR(mr) ((USHORT)(std::uintptr_t)(mr))
#define MAKEFIXED(intpart, fractpart) ((FIXED)(((ULONG)(USHORT)(intpart) << 16) | (USHORT)(fractpart)))
#define FIXEDINT(fx) ((SHORT)((fx) >> 16))

struct POINTL {
  LONG x;
  LONG y;
};
using PPOINTL = POINTL*;

// Origin bottom left, y upward; xRight and yTop are exclusive.
struct RECTL {
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
};
using PRECTL = RECTL*;

struct QMSG {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
  ULONG time;   // milliseconds since the queue was created
  POINTL ptl;   // pointer position, desktop coordinates
  ULONG reserved;
};
using PQMSG = QMSG*;

// A window's position and size, in its parent's coordinates.
struct SWP {
  ULONG fl;
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  HWND hwndInsertBehind;
  HWND hwnd;
  ULONG ulReserved1;
  ULONG ulReserved2;
};
using PSWP = SWP*;

// Passed to WM_CREATE in mp2.
struct CREATESTRUCT {
  PVOID pPresParams;
  PVOID pCtlData;
  ULONG id;
  HWND hwndInsertBehind;
  HWND hwndOwner;
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  ULONG flStyle;
  PCSZ pszText;
  PCSZ pszClass;
  HWND hwndParent;
};
using PCREATESTRUCT = CREATESTRUCT*;
