// The product information's system menu, trimmed to Move and Close.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/testing.h"
#include "pm/product_info.h"
#include "pm_test_support.h"
#include "resources/ids.h"

namespace {

// Checks which system menu items and window functions remain after trim_system_menu, starting from
// three different menus. Each case runs the product information dialog and does all its work in
// the callback, while the menu still exists. The ids and functions are copied to locals there and
// compared once the dialog has ended.
HWND system_pull_down(HWND dialog) {
  // Zeroed first, so a query that fills in nothing yields a null handle.
  MENUITEM item = {};
  WinSendMsg(WinWindowFromID(dialog, FID_SYSMENU), MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE),
             MPFROMP(&item));
  return item.hwndSubMenu;
}

// Lists ids by position, so the comparison covers order as well as membership.
std::vector<USHORT> item_ids(HWND menu) {
  std::vector<USHORT> ids;
  USHORT count = SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, MPVOID, MPVOID));
  for (USHORT i = 0; i < count; ++i)
    ids.push_back(SHORT1FROMMR(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), MPVOID)));
  return ids;
}

void delete_items(HWND menu, const std::vector<USHORT>& ids) {
  for (USHORT id : ids) WinSendMsg(menu, MM_DELETEITEM, MPFROM2SHORT(id, TRUE), MPVOID);
}

TEST(TrimSystemMenu, LeavesOnlyMoveAndClose) {
  pmtests::use_window_system();
  struct Case {
    const char* name;
    // Lets a case start with items already absent, including the two the trim keeps.
    std::vector<USHORT> removedFirst;  // items gone before the trim
    std::vector<USHORT> expected;
    bool canMove;
    bool canClose;
  };
  const Case cases[] = {
      {"every item", {}, {SC_MOVE, SC_CLOSE}, true, true},
      {"only Move and Close", {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0},
       {SC_MOVE, SC_CLOSE}, true, true},
      {"neither", {SC_MOVE, SC_CLOSE}, {}, false, false},
  };
  for (const Case& c : cases) {
    std::vector<USHORT> before;
    std::vector<USHORT> after;
    pmtest::WindowFunctions functions;
    pmtests::run_dialog(DLG_PRODUCT_INFO, [&](HWND dialog) {
      // Fetched once, before any deletion, so both listings read the same menu.
      HWND pullDown = system_pull_down(dialog);
      before = item_ids(pullDown);
      delete_items(pullDown, c.removedFirst);
      trim_system_menu(dialog);
      after = item_ids(pullDown);
      functions = pmtest::window_functions(dialog);
    });
    // Guards against a pass on a menu that had nothing to trim.
    EXPECT_GT(before.size(), 2u) << c.name << ": the system menu starts with more items";
    EXPECT_EQ(after, c.expected) << c.name;
    EXPECT_EQ(functions.move, c.canMove) << c.name;
    EXPECT_EQ(functions.close, c.canClose) << c.name;
    EXPECT_FALSE(functions.resize || functions.minimize || functions.maximize) << c.name;
  }
}

}  // namespace
