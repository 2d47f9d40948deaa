// The tables that make up the program's own module. Each is defined in a
// file of its own in resources/; program_module.cpp gathers them.
#pragma once
#include "platform/api/resource_formats.h"

extern const TextBundle stringTable[];
extern const USHORT stringTableBundleCount;
extern const TextBundle messageTable[];
extern const USHORT messageTableBundleCount;
extern const MenuTemplate menuTable[];
extern const USHORT menuTableCount;
extern const DialogTemplate dialogTable[];
extern const USHORT dialogTableCount;
extern const IconResource iconTable[];
extern const USHORT iconTableCount;
extern const HelpTable helpTables[];
extern const USHORT helpTableCount;
extern const HelpSubtable helpSubtables[];
extern const USHORT helpSubtableCount;
