// The platform tests' own program module: platform_tests does not link the
// program's resources, so calls that name module NULLHANDLE read these
// tables. Each family's tests add the rows they need; ids in test_module.h.
#include "tests/platform/test_module.h"

#include <cstddef>

#include "platform/api/os2.h"
#include "platform/api/resource_formats.h"

namespace {

template <typename Row, std::size_t N>
constexpr USHORT rows(const Row (&)[N]) {
  return USHORT(N);
}

const TextBundle testStrings[] = {
    // first id, texts of ids firstId + 0 .. firstId + 15 (null: no text)
    {0, {nullptr, "Tavrolt", "Open Student Profile", ""}},
    {32, {nullptr, "Thirty-three"}},
};

const TextBundle testMessages[] = {
    // first id, texts of ids firstId + 0 .. firstId + 15 (null: no text)
    {0, {nullptr, nullptr, nullptr, "Cannot open input file."}},
    {16, {"The file exists.  Do you want to overwrite it?"}},
};

const MenuItemTemplate testMainMenuItems[] = {
    // level, style, attribute, id, text
    {0, 0, 0, 1100, "~New"},
};

const MenuItemTemplate testFrameMenuItems[] = {
    // level, style, attribute, id, text
    {0, MIS_TEXT | MIS_SUBMENU, 0, TEST_MENU_FILE, "~File"},
    {1, MIS_TEXT, 0, TEST_CMD_NEW, "~New"},
    {1, MIS_SEPARATOR, 0, 0, nullptr},
    {1, MIS_TEXT, 0, TEST_CMD_OPEN, "~Open..."},
    {0, MIS_TEXT, 0, TEST_CMD_START, "~Start"},
    {0, MIS_TEXT, 0, TEST_CMD_FINISH, "~Finish"},
    {0, MIS_TEXT | MIS_SUBMENU, 0, TEST_MENU_HELP, "~Help"},
    {1, MIS_TEXT, 0, TEST_CMD_HELP_INDEX, "Help ~index"},
    {1, MIS_TEXT, 0, TEST_CMD_PRODUCT_INFO, "~Product information"},
};

const MenuTemplate testMenus[] = {
    // id, codepage, items, item count
    {TEST_MENU_MAIN, 437, testMainMenuItems, rows(testMainMenuItems)},
    {TEST_MENU_FRAME, 437, testFrameMenuItems, rows(testFrameMenuItems)},
};

const DialogItemTemplate testEntryControls[] = {
    // class, text, style, id, x, y, cx, cy, pres params
    {WC_STATIC, "Now spell it.", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, 256, 47, 37, 88, 13, {{PP_FONTNAMESIZE, "16.Tms Rmn", 0}}},
    {WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN | ES_AUTOSCROLL, TEST_ENTRY_FIELD, 10, 21, 133, 14,
     {{PP_FONTNAMESIZE, "16.Tms Rmn", 0}}},
    {WC_BUTTON, "OK", WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, USHORT(DID_OK), 59, 3, 40, 3, {}},
};

// DejaVu Sans joins "ff", "fi" and "fl" into ligatures when it is shaped.
const DialogItemTemplate testLettersControls[] = {
    // class, text, style, id, x, y, cx, cy, pres params
    {WC_STATIC, "office", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, TEST_LETTERS_TEXT, 10, 60, 130, 24, {{PP_FONTNAMESIZE, "30.DejaVu Sans", 0}}},
    {WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN, TEST_ENTRY_FIELD, 10, 30, 130, 24,
     {{PP_FONTNAMESIZE, "30.DejaVu Sans", 0}}},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, USHORT(DID_OK), 59, 5, 40, 14, {}},
};

const DialogItemTemplate testOptionsControls[] = {
    // class, text, style, id, x, y, cx, cy, pres params
    {WC_BUTTON, "First", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, TEST_CHECK_FIRST, 10, 47, 90, 10, {}},
    {WC_BUTTON, "Second", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, TEST_CHECK_SECOND, 10, 37, 90, 10, {}},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, USHORT(DID_OK), 5, 5, 40, 14, {}},
    {WC_BUTTON, "Esc", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, USHORT(DID_CANCEL), 51, 5, 40, 14, {}},
    {WC_BUTTON, "Help", WS_VISIBLE | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, TEST_HELP_BUTTON, 97, 5, 40, 14, {}},
};

const DialogItemTemplate testNarrowControls[] = {
    // class, text, style, id, x, y, cx, cy, pres params
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, USHORT(DID_OK), 5, 5, 20, 14, {}},
};

const DialogItemTemplate testListControls[] = {
    // class, text, style, id, x, y, cx, cy, pres params
    {WC_MLE, "", WS_VISIBLE | WS_TABSTOP | MLS_BORDER | MLS_VSCROLL | MLS_IGNORETAB, TEST_LIST, 5, 30, 130, 60, {}},
    {WC_BUTTON, "Tick", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, TEST_LIST_CHECK, 5, 20, 90, 10, {}},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, USHORT(DID_OK), 5, 5, 40, 14, {}},
};

const DialogItemTemplate testChoiceControls[] = {
    // class, text, style, id, x, y, cx, cy, pres params
    {WC_COMBOBOX, "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, TEST_DROP_DOWN, 10, 30, 100, 12, {}},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, USHORT(DID_OK), 5, 5, 40, 14, {}},
    {WC_BUTTON, "Esc", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, USHORT(DID_CANCEL), 51, 5, 40, 14, {}},
};

const DialogTemplate testDialogs[] = {
    // id, codepage, frame flags, focus item, frame {class, text, style, id, x, y, cx, cy, pres params}, controls, control count
    {TEST_DIALOG_EMPTY, 437, 0, 0, {WC_FRAME, "Empty", 0, USHORT(TEST_DIALOG_EMPTY), 0, 0, 100, 50, {}}, nullptr, 0},
    {TEST_DIALOG_ENTRY, 437, 0, 0, {WC_FRAME, "", WS_VISIBLE | FS_DLGBORDER, USHORT(TEST_DIALOG_ENTRY), 161, 97, 157, 50, {}},
     testEntryControls, rows(testEntryControls)},
    {TEST_DIALOG_LETTERS, 437, 0, 0, {WC_FRAME, "", WS_VISIBLE | FS_DLGBORDER, USHORT(TEST_DIALOG_LETTERS), 100, 60, 150, 90, {}},
     testLettersControls, rows(testLettersControls)},
    {TEST_DIALOG_OPTIONS, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "Options", WS_VISIBLE | FS_DLGBORDER, USHORT(TEST_DIALOG_OPTIONS), 128, 51, 146, 60, {}},
     testOptionsControls, rows(testOptionsControls)},
    {TEST_DIALOG_NARROW, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "A Title Much Wider Than Its Dialog", WS_VISIBLE | FS_DLGBORDER, USHORT(TEST_DIALOG_NARROW), 10, 10,
      30, 30, {}},
     testNarrowControls, rows(testNarrowControls)},
    {TEST_DIALOG_LIST, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "List", WS_VISIBLE | FS_DLGBORDER, USHORT(TEST_DIALOG_LIST), 100, 50, 140, 95, {}},
     testListControls, rows(testListControls)},
    {TEST_DIALOG_CHOICE, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "Choice", WS_VISIBLE | FS_DLGBORDER, USHORT(TEST_DIALOG_CHOICE), 128, 51, 120, 50, {}},
     testChoiceControls, rows(testChoiceControls)},
};

const ULONG testIconPalette[] = {0x000000, 0xFFFFFF};
const BYTE testIconPixels[] = {0, 1, 1, 0};

const IconImage testMainIconImages[] = {
    // width, height, colour count, palette, pixels, mask
    {2, 2, 2, testIconPalette, testIconPixels, nullptr},
};

const IconResource testIcons[] = {
    // id, images, image count
    {TEST_ICON_MAIN, testMainIconImages, rows(testMainIconImages)},
};

const HelpTableEntry testHelpTableRows[] = {
    // window id, subtable, extended-help panel
    {USHORT(TEST_MENU_FRAME), TEST_HELP_SUBTABLE_FRAME, TEST_PANEL_FRAME},
    {TEST_BOX_ID, TEST_HELP_SUBTABLE_BOX, TEST_PANEL_BOX},
};

const HelpTable testHelpTables[] = {
    // id, rows, row count
    {TEST_HELP_TABLE, testHelpTableRows, rows(testHelpTableRows)},
};

const HelpSubtableEntry testFrameHelpItems[] = {
    // item id, panel
    {TEST_MENU_FILE, TEST_PANEL_FILE_MENU},
    {TEST_CMD_NEW, TEST_PANEL_NEW},
};

const HelpSubtableEntry testBoxHelpItems[] = {
    // item id, panel
    {USHORT(MBID_OK), TEST_PANEL_BOX_OK},
};

const HelpSubtable testHelpSubtables[] = {
    // id, rows, row count
    {TEST_HELP_SUBTABLE_FRAME, testFrameHelpItems, rows(testFrameHelpItems)},
    {TEST_HELP_SUBTABLE_BOX, testBoxHelpItems, rows(testBoxHelpItems)},
};

}  // namespace

const ProgramModule programModule = {
    .name = "Test Module",
    .desktopEntry = "org.example.TestModule",
    .strings = testStrings,
    .stringBundleCount = rows(testStrings),
    .messages = testMessages,
    .messageBundleCount = rows(testMessages),
    .menus = testMenus,
    .menuCount = rows(testMenus),
    .dialogs = testDialogs,
    .dialogCount = rows(testDialogs),
    .icons = testIcons,
    .iconCount = rows(testIcons),
    .helpTables = testHelpTables,
    .helpTableCount = rows(testHelpTables),
    .helpSubtables = testHelpSubtables,
    .helpSubtableCount = rows(testHelpSubtables),
};
