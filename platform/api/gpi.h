// Painting and graphics: presentation spaces over a client window's canvas,
// fills, text, logical fonts, character box and device capabilities
// (graphics.cpp). Coordinates: origin bottom left, y upward, in pels.
#pragma once
#include "platform/api/os2_types.h"

constexpr LONG GPI_ERROR = 0;
constexpr LONG GPI_OK = 1;

// Colour indexes; system colours are negative.
constexpr LONG CLR_ERROR = -255;
constexpr LONG CLR_DEFAULT = -3;
constexpr LONG CLR_WHITE = -2;
constexpr LONG CLR_BLACK = -1;
constexpr LONG CLR_BACKGROUND = 0;
constexpr LONG CLR_BLUE = 1;
constexpr LONG CLR_RED = 2;
constexpr LONG CLR_PINK = 3;
constexpr LONG CLR_GREEN = 4;
constexpr LONG CLR_CYAN = 5;
constexpr LONG CLR_YELLOW = 6;
constexpr LONG CLR_NEUTRAL = 7;
constexpr LONG CLR_DARKGRAY = 8;
constexpr LONG CLR_PALEGRAY = 15;
constexpr LONG SYSCLR_WINDOWTEXT = -40;
constexpr LONG SYSCLR_WINDOW = -23;
constexpr LONG SYSCLR_DIALOGBACKGROUND = -16;

// Presentation parameters.
constexpr ULONG PP_FOREGROUNDCOLOR = 1;
constexpr ULONG PP_BACKGROUNDCOLOR = 3;
constexpr ULONG PP_FONTNAMESIZE = 15;

// WinDrawText and static-text alignment.
constexpr ULONG DT_LEFT = 0x0000;
constexpr ULONG DT_QUERYEXTENT = 0x0002;
constexpr ULONG DT_CENTER = 0x0100;
constexpr ULONG DT_RIGHT = 0x0200;
constexpr ULONG DT_TOP = 0x0000;
constexpr ULONG DT_VCENTER = 0x0400;
constexpr ULONG DT_BOTTOM = 0x0800;
constexpr ULONG DT_MNEMONIC = 0x2000;
constexpr ULONG DT_WORDBREAK = 0x4000;
constexpr ULONG DT_ERASERECT = 0x8000;

// Logical fonts.
constexpr USHORT FATTR_FONTUSE_NOMIX = 0x0002;
constexpr USHORT FATTR_FONTUSE_OUTLINE = 0x0004;
constexpr USHORT FATTR_FONTUSE_TRANSFORMABLE = 0x0008;
constexpr LONG FACESIZE = 32;
constexpr LONG LCID_DEFAULT = 0;
constexpr LONG FONT_DEFAULT = 1;
constexpr LONG FONT_MATCH = 2;

struct FATTRS {
  USHORT usRecordLength;
  USHORT fsSelection;
  LONG lMatch;
  char szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;
  LONG lMaxBaselineExt;
  LONG lAveCharWidth;
  USHORT fsType;
  USHORT fsFontUse;
};
static_assert(sizeof(FATTRS) == 56);
using PFATTRS = FATTRS*;

struct SIZEF {
  FIXED cx;
  FIXED cy;
};
using PSIZEF = SIZEF*;

using STR8 = char[8];
using PSTR8 = char*;

// Device capabilities.
constexpr LONG CAPS_WIDTH = 5;
constexpr LONG CAPS_HEIGHT = 4;
constexpr LONG CAPS_HORIZONTAL_RESOLUTION = 8;  // pels per metre
constexpr LONG CAPS_VERTICAL_RESOLUTION = 9;    // pels per metre

// Coordinate spaces for GpiConvert.
constexpr LONG CVTC_WORLD = 1;
constexpr LONG CVTC_MODEL = 2;
constexpr LONG CVTC_DEFAULTPAGE = 3;
constexpr LONG CVTC_PAGE = 4;
constexpr LONG CVTC_DEVICE = 5;

// Paints the client's canvas, which keeps what is drawn until it is drawn
// over; WinEndPaint shows it.
HPS WinBeginPaint(HWND window, HPS ps, PRECTL updateRectangle);
BOOL WinEndPaint(HPS ps);
HPS WinGetPS(HWND window);
BOOL WinReleasePS(HPS ps);
BOOL WinFillRect(HPS ps, const RECTL* rectangle, LONG color);
// Draws one line of text (length -1: up to its NUL) aligned in rectangle.
LONG WinDrawText(HPS ps, LONG length, PCCH text, PRECTL rectangle, LONG foreground,
                 LONG background, ULONG flags);
LONG GpiCharStringAt(HPS ps, const POINTL* start, LONG length, PCCH text);
LONG GpiCreateLogFont(HPS ps, const char* name, LONG lcid, const FATTRS* attributes);
BOOL GpiDeleteSetId(HPS ps, LONG lcid);
BOOL GpiSetCharSet(HPS ps, LONG lcid);
BOOL GpiSetCharBox(HPS ps, const SIZEF* box);
BOOL GpiSetColor(HPS ps, LONG color);
ULONG GpiQueryCp(HPS ps);
HDC GpiQueryDevice(HPS ps);
BOOL GpiConvert(HPS ps, LONG source, LONG target, LONG count, PPOINTL points);
BOOL DevQueryCaps(HDC device, LONG first, LONG count, PLONG values);
