// The main window's menu, resource 1: the action bar File, Options, Start,
// Finish, Help and the items of its three submenus. Texts in code page 437;
// a tilde marks the mnemonic letter.
#include "platform/api/win_frame.h"
#include "resources/ids.h"
#include "resources/tables.h"

namespace {

constexpr USHORT SUBMENU = MIS_TEXT | MIS_SUBMENU;

const MenuItemTemplate mainMenuItems[] = {
    // level, style, attribute, id, text
    {0, SUBMENU, 0, MENU_FILE, "~File"},
    {1, MIS_TEXT, 0, CMD_NEW, "~New"},
    {1, MIS_TEXT, 0, CMD_OPEN, "~Open..."},
    {1, MIS_SEPARATOR, 0, 0, nullptr},
    {1, MIS_TEXT, 0, CMD_SAVE, "~Save"},
    {1, MIS_TEXT, 0, CMD_SAVE_AS, "Save ~as..."},
    {0, SUBMENU, 0, MENU_OPTIONS, "~Options"},
    {1, MIS_TEXT, 0, CMD_SIZE, "~Size..."},
    {1, MIS_TEXT, 0, CMD_CANADA, "~Canada..."},
    {1, MIS_TEXT, 0, CMD_NUMBERS, "~Numbers..."},
    {1, MIS_TEXT, 0, CMD_COLORS, "C~olors..."},
    {1, MIS_TEXT, 0, CMD_DATE_TIME, "~Date/Time..."},
    {1, MIS_SEPARATOR, 0, 0, nullptr},  // the options that go beyond the five dialogs
    {1, MIS_TEXT, 0, CMD_MY_WORDS, "My ~words..."},
    {1, MIS_TEXT, 0, CMD_VOICE, "~Voice..."},
    {0, MIS_TEXT, 0, CMD_START, "~Start"},
    {0, MIS_TEXT, 0, CMD_FINISH, "~Finish"},
    {0, SUBMENU, 0, MENU_HELP, "~Help"},
    {1, MIS_TEXT, 0, CMD_HELP_INDEX, "Help ~index"},
    {1, MIS_TEXT, 0, CMD_GENERAL_HELP, "~General help"},
    {1, MIS_TEXT, 0, CMD_USING_HELP, "~Using help"},
    {1, MIS_SEPARATOR, 0, 0, nullptr},
    {1, MIS_TEXT, 0, CMD_PRODUCT_INFO, "~Product information"},
};

}  // namespace

const MenuTemplate menuTable[] = {
    // id, code page, items, item count
    {ID_MAIN_WINDOW, 437, mainMenuItems, sizeof mainMenuItems / sizeof mainMenuItems[0]},
};
const USHORT menuTableCount = sizeof menuTable / sizeof menuTable[0];
