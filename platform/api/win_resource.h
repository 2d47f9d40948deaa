// Window services: texts from the string and message tables of a module
// (resources.cpp). Module NULLHANDLE is the program's own.
#pragma once
#include "platform/api/os2_types.h"

// Both copy the text, cut to bufferLength - 1 bytes, with a terminating
// zero, and return its length; 0 when the id has no text.
LONG WinLoadString(HAB anchorBlock, HMODULE module, ULONG id, LONG bufferLength, PSZ buffer);
LONG WinLoadMessage(HAB anchorBlock, HMODULE module, ULONG id, LONG bufferLength, PSZ buffer);
