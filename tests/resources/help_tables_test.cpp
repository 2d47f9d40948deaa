// The help table and its subtables as the program defines them, read from
// the program's own module: the windows that have help, the panel of each
// item, and no more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/resource_formats.h"

namespace {

// One expected row of the help table; the window text serves failure messages only.
struct WindowRow {
  const char* window;
  USHORT windowId;
  // Names a subtable by its id, so it should match an id in SUBTABLES.
  USHORT subtable;
  USHORT extendedPanel;
};

// Rows are compared by position, so they must stand in the module's order.
const WindowRow HELP_TABLE_1000[] = {
    // window                                     id    subtable  extended help
    {"main frame",                                1,    2000,     2100},
    {"product information and message boxes",     1001, 3000,     3100},
};

struct ItemRow {
  const char* item;
  USHORT itemId;
  USHORT panel;
};

// Holds its rows in a vector because the lengths differ: 12 items in one subtable, one in the
// other.
struct Subtable {
  USHORT id;
  std::vector<ItemRow> rows;
};

// Subtables and their rows both follow the module's order, which is not the order of the ids: 9400
// comes before 9200.
const Subtable SUBTABLES[] = {
    {2000,
     {
         // item                 id    panel
         {"File",                1000, 2210},
         {"New",                 1100, 2220},
         {"Open...",             1200, 2230},
         {"Save",                1300, 2240},
         {"Save as...",          1400, 2250},
         {"My words...",         5100, 5200},
         {"Voice...",            5110, 5410},
         {"Help",                9000, 2910},
         {"Help index",          9400, 2920},
         {"General help",        9200, 2930},
         {"Using help",          9100, 2940},
         {"Product information", 9600, 2970},
     }},
    {3000,
     {
         // item                 id    panel
         {"OK button",           1,    3110},
     }},
};

// Joins three numbers so that one comparison shows them all. The spaces keep 1, 12 apart from 11,
// 2.
std::string row(USHORT first, USHORT second, USHORT third) {
  return std::to_string(first) + " " + std::to_string(second) + " " + std::to_string(third);
}

TEST(HelpTable, OneTable1000WithARowPerWindow) {
  // Must hold before the first table is read on the next line.
  ASSERT_EQ(programModule.helpTableCount, 1);
  const HelpTable& table = programModule.helpTables[0];
  EXPECT_EQ(table.id, 1000u);
  // Ends the test on a wrong count, so the loop cannot index past the module's entries.
  ASSERT_EQ(table.entryCount, std::size(HELP_TABLE_1000));
  for (std::size_t i = 0; i < std::size(HELP_TABLE_1000); ++i) {
    const HelpTableEntry& got = table.entries[i];
    const WindowRow& want = HELP_TABLE_1000[i];
    EXPECT_EQ(row(got.windowId, got.subtableId, got.extendedPanel), row(want.windowId, want.subtable, want.extendedPanel))
        << "row " << i << ", " << want.window << " (window id, subtable, extended-help panel)";
  }
}

TEST(HelpTable, EachSubtableMapsItsItemsToTheirPanels) {
  ASSERT_EQ(programModule.helpSubtableCount, std::size(SUBTABLES));
  for (std::size_t s = 0; s < std::size(SUBTABLES); ++s) {
    const HelpSubtable& got = programModule.helpSubtables[s];
    const Subtable& want = SUBTABLES[s];
    EXPECT_EQ(got.id, want.id) << "subtable " << s;
    // A wrong length ends the whole test, so later subtables are then not compared.
    ASSERT_EQ(got.entryCount, want.rows.size()) << "subtable " << want.id;
    // Both rows below start with the expected subtable id, which is there only to give context;
    // the real id is compared above.
    for (std::size_t i = 0; i < want.rows.size(); ++i)
      EXPECT_EQ(row(want.id, got.entries[i].itemId, got.entries[i].panel),
                row(want.id, want.rows[i].itemId, want.rows[i].panel))
          << "subtable " << want.id << " row " << i << ", " << want.rows[i].item << " (subtable, item, panel)";
  }
}

}  // namespace
