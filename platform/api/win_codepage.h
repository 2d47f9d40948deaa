// Window services: texts from one code page to another (codepage_translate.cpp):
// the program's code page 437 and UTF-8, which text files are written in.
#pragma once
#include "platform/api/os2_types.h"

constexpr ULONG CP_437 = 437;
constexpr ULONG CP_UTF8 = 1208;

// Translates the NUL-terminated source text into dest, at most destSize
// bytes with the NUL. Into code page 437, a character it has no byte for,
// and a byte that is no well-formed UTF-8, becomes SUB (0x1A). FALSE, with
// dest holding what fitted, when the text did not fit or a code page is
// neither of the two.
BOOL WinCpTranslateString(HAB anchorBlock, ULONG cpSource, PCSZ source, ULONG cpDest, ULONG destSize, PSZ dest);
