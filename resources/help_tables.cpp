// The program's help table 1000 and its subtables: for the main window and
// for window 1001 (every message box, and the product information), the
// panel of each menu item or button and the window's extended-help panel.
#include "platform/api/win_dialog.h"
#include "resources/ids.h"
#include "resources/tables.h"

namespace {

const HelpTableEntry mainHelpTableEntries[] = {
    // window id, subtable, extended-help panel
    {ID_MAIN_WINDOW, HELP_SUBTABLE_MAIN_WINDOW, PANEL_MAIN_WINDOW},
    {MESSAGE_BOX_ID, HELP_SUBTABLE_WINDOW_1001, PANEL_MESSAGES},
};

// The Options submenu and its five option dialogs' items, Start and Finish
// have no rows; the items below the Options separator have theirs.
const HelpSubtableEntry mainWindowItems[] = {
    // item id, panel
    {MENU_FILE, PANEL_FILE_MENU},
    {CMD_NEW, PANEL_NEW},
    {CMD_OPEN, PANEL_OPEN},
    {CMD_SAVE, PANEL_SAVE},
    {CMD_SAVE_AS, PANEL_SAVE_AS},
    {CMD_MY_WORDS, PANEL_MY_WORDS},
    {CMD_VOICE, PANEL_VOICE},
    {MENU_HELP, PANEL_HELP_MENU},
    {CMD_HELP_INDEX, PANEL_HELP_INDEX},
    {CMD_GENERAL_HELP, PANEL_GENERAL_HELP},
    {CMD_USING_HELP, PANEL_USING_HELP},
    {CMD_PRODUCT_INFO, PANEL_PRODUCT_INFO},
};

const HelpSubtableEntry window1001Items[] = {
    // item id, panel
    {DID_OK, PANEL_MESSAGE_OK},
};

constexpr USHORT count_of(const auto& array) { return USHORT(sizeof array / sizeof array[0]); }

}  // namespace

const HelpTable helpTables[] = {
    // id, rows, row count
    {HELP_TABLE_ID, mainHelpTableEntries, count_of(mainHelpTableEntries)},
};
const USHORT helpTableCount = count_of(helpTables);

const HelpSubtable helpSubtables[] = {
    // id, rows, row count
    {HELP_SUBTABLE_MAIN_WINDOW, mainWindowItems, count_of(mainWindowItems)},
    {HELP_SUBTABLE_WINDOW_1001, window1001Items, count_of(window1001Items)},
};
const USHORT helpSubtableCount = count_of(helpSubtables);
