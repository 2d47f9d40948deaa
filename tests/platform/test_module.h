// The ids of the resources in the platform tests' own program module
// (test_module.cpp). Tests of other families add their ids here beside the
// rows they add there.
#pragma once
#include "platform/api/os2_types.h"

// Strings and messages.
constexpr ULONG TEST_STRING_SHORT = 1;       // "Tavrolt"
constexpr ULONG TEST_STRING_LONG = 2;        // "Open Student Profile", 20 characters
constexpr ULONG TEST_STRING_EMPTY = 3;       // "": counts as no text
constexpr ULONG TEST_STRING_SECOND_BUNDLE = 33;  // "Thirty-three", in the bundle from 32
constexpr ULONG TEST_STRING_NONE = 4;        // no text
constexpr ULONG TEST_MESSAGE_ERROR = 3;      // "Cannot open input file."
constexpr ULONG TEST_MESSAGE_QUESTION = 16;  // "The file exists.  Do you want to overwrite it?"
constexpr ULONG TEST_MESSAGE_NONE = 5;       // no text

// Menus, dialogs and icons.
constexpr ULONG TEST_MENU_MAIN = 1;
constexpr ULONG TEST_DIALOG_EMPTY = 100;  // a frame without controls
constexpr ULONG TEST_ICON_MAIN = 1;

// Window services: a frame's menu and two dialogs.
constexpr ULONG TEST_MENU_FRAME = 2;         // File (New, Open), Start, Finish, Help (Help index, Product information)
constexpr USHORT TEST_MENU_FILE = 1000;
constexpr USHORT TEST_CMD_NEW = 1100;
constexpr USHORT TEST_CMD_OPEN = 1200;
constexpr USHORT TEST_CMD_START = 3000;
constexpr USHORT TEST_CMD_FINISH = 3003;  // shares its mnemonic with File
constexpr USHORT TEST_MENU_HELP = 9000;
constexpr USHORT TEST_CMD_HELP_INDEX = 9400;
constexpr USHORT TEST_CMD_PRODUCT_INFO = 9600;
constexpr ULONG TEST_DIALOG_ENTRY = 110;     // no title bar: a text, an entry field, a hidden default OK
constexpr USHORT TEST_ENTRY_FIELD = 3112;
constexpr ULONG TEST_DIALOG_OPTIONS = 111;   // title bar and system menu: two check boxes, OK, Esc, Help
constexpr USHORT TEST_CHECK_FIRST = 11;
constexpr USHORT TEST_CHECK_SECOND = 12;
constexpr ULONG TEST_DIALOG_LIST = 112;      // title bar and system menu: a multi-line entry, a check box, default OK
constexpr USHORT TEST_LIST = 13;
constexpr USHORT TEST_LIST_CHECK = 14;
constexpr USHORT TEST_HELP_BUTTON = 3;
constexpr ULONG TEST_DIALOG_LETTERS = 113;   // a text and an entry field in a face with ligatures, OK
constexpr ULONG TEST_DIALOG_NARROW = 115;    // title bar, a title far wider than its frame, OK
constexpr USHORT TEST_LETTERS_TEXT = 3120;
constexpr USHORT TEST_CONTROL_NONE = 999;    // an id neither dialog has
constexpr ULONG TEST_DIALOG_CHOICE = 114;    // a drop-down list, OK (the default) and Esc
constexpr USHORT TEST_DROP_DOWN = 21;

// The help manager: a help table with rows for the test frame (menu
// TEST_MENU_FRAME, so window id 2) and for window 1001 (message boxes).
constexpr USHORT TEST_HELP_TABLE = 50;
constexpr USHORT TEST_HELP_SUBTABLE_FRAME = 51;
constexpr USHORT TEST_HELP_SUBTABLE_BOX = 52;
constexpr USHORT TEST_HELP_TABLE_NONE = 59;      // no such table
constexpr USHORT TEST_PANEL_FRAME = 200;         // the frame's extended help
constexpr USHORT TEST_PANEL_FILE_MENU = 210;
constexpr USHORT TEST_PANEL_NEW = 220;
constexpr USHORT TEST_PANEL_BOX = 310;           // a message box's extended help
constexpr USHORT TEST_PANEL_BOX_OK = 311;
constexpr USHORT TEST_BOX_ID = 1001;
