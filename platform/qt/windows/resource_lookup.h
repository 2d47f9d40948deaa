// Finding a module's resources by id: used by the window services that
// build menus, dialogs and icons and by the help manager (resources.cpp). Module NULLHANDLE is the
// program's own, programModule.
#pragma once
#include "platform/api/resource_formats.h"

const DialogTemplate* res_find_dialog(HMODULE module, ULONG id);
const MenuTemplate* res_find_menu(HMODULE module, ULONG id);
const IconResource* res_find_icon(HMODULE module, ULONG id);
const HelpTable* res_find_help_table(HMODULE module, ULONG id);
const HelpSubtable* res_find_help_subtable(HMODULE module, ULONG id);
// The text of an id in a string or message table, null when it has none.
const char* res_find_string(HMODULE module, ULONG id);
const char* res_find_message(HMODULE module, ULONG id);
