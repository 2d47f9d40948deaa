// The main window's menu as the program defines it, read from the
// program's own module: every item's place, style, attribute, id and text
// with its mnemonic, in menu order.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/api/os2.h"
#include "platform/api/resource_formats.h"
#include "tests/resources/module_rows.h"

namespace {

constexpr USHORT SUBMENU = MIS_TEXT | MIS_SUBMENU;

struct Item {
  BYTE level;  // 0: the action bar, 1: the submenu of the last submenu item above
  USHORT style;
  USHORT id;         // 0 for a separator
  const char* text;  // the tilde marks the mnemonic
};

const Item MAIN_MENU[] = {
    // level  style          id    text
    {0,       SUBMENU,       1000, "~File"},
    {1,       MIS_TEXT,      1100, "~New"},
    {1,       MIS_TEXT,      1200, "~Open..."},
    {1,       MIS_SEPARATOR, 0,    nullptr},
    {1,       MIS_TEXT,      1300, "~Save"},
    {1,       MIS_TEXT,      1400, "Save ~as..."},
    {0,       SUBMENU,       3002, "~Options"},
    {1,       MIS_TEXT,      3116, "~Size..."},
    {1,       MIS_TEXT,      3004, "~Canada..."},
    {1,       MIS_TEXT,      3006, "~Numbers..."},
    {1,       MIS_TEXT,      3005, "C~olors..."},
    {1,       MIS_TEXT,      3007, "~Date/Time..."},
    {1,       MIS_SEPARATOR, 0,    nullptr},
    {1,       MIS_TEXT,      5100, "My ~words..."},
    {1,       MIS_TEXT,      5110, "~Voice..."},
    {0,       MIS_TEXT,      3000, "~Start"},
    {0,       MIS_TEXT,      3003, "~Finish"},
    {0,       SUBMENU,       9000, "~Help"},
    {1,       MIS_TEXT,      9400, "Help ~index"},
    {1,       MIS_TEXT,      9200, "~General help"},
    {1,       MIS_TEXT,      9100, "~Using help"},
    {1,       MIS_SEPARATOR, 0,    nullptr},
    {1,       MIS_TEXT,      9600, "~Product information"},
};

// No item starts disabled or checked: every attribute is 0.
std::string row(BYTE level, USHORT style, USHORT attribute, USHORT id, const char* text) {
  return "level " + std::to_string(level) + " style " + rows::hex(style) + " attribute " + rows::hex(attribute) +
         " id " + std::to_string(id) + " text " + rows::text_or_none(text);
}

TEST(MenuTable, TheModuleHoldsOneMenuResourceOneInCodePage437) {
  ASSERT_EQ(programModule.menuCount, 1);
  EXPECT_EQ(programModule.menus[0].id, 1u);
  EXPECT_EQ(programModule.menus[0].codepage, 437);
}

TEST(MenuTable, EveryItemInMenuOrder) {
  ASSERT_GE(programModule.menuCount, 1);
  const MenuTemplate& menu = programModule.menus[0];
  const std::size_t expected = std::size(MAIN_MENU);
  EXPECT_EQ(menu.itemCount, expected);
  for (std::size_t i = 0; i < std::min<std::size_t>(menu.itemCount, expected); ++i) {
    const MenuItemTemplate& got = menu.items[i];
    const Item& want = MAIN_MENU[i];
    EXPECT_EQ(row(got.level, got.style, got.attribute, got.id, got.text),
              row(want.level, want.style, 0, want.id, want.text))
        << "menu item " << i;
  }
}

}  // namespace
