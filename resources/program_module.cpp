// The program's own module: what the platform reads when a call names
// module NULLHANDLE.
#include "resources/tables.h"

const ProgramModule programModule = {
    .name = "Tavrolt",
    .desktopEntry = "org.tavrolt.Tavrolt",
    .strings = stringTable,
    .stringBundleCount = stringTableBundleCount,
    .messages = messageTable,
    .messageBundleCount = messageTableBundleCount,
    .menus = menuTable,
    .menuCount = menuTableCount,
    .dialogs = dialogTable,
    .dialogCount = dialogTableCount,
    .icons = iconTable,
    .iconCount = iconTableCount,
    .helpTables = helpTables,
    .helpTableCount = helpTableCount,
    .helpSubtables = helpSubtables,
    .helpSubtableCount = helpSubtableCount,
};
