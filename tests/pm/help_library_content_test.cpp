// The help library that ships: it reads, it holds every panel that the
// program's code and its help tables name, every link leads to a panel of
// it, and what a reader sees of a panel is text, not markup.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/api/resource_formats.h"
#include "platform/testing/testing.h"
#include "resources/ids.h"
#include "pm_test_support.h"

namespace {

// The panels the program's code asks for by number.
constexpr USHORT CODE_PANELS[] = {PANEL_KEYS_HELP, PANEL_OPEN_PROFILE, PANEL_SAVE_PROFILE, PANEL_DIALOG_DEFAULT,
                                  PANEL_SIZE,      PANEL_CANADA,       PANEL_DATE_TIME,    PANEL_NUMBERS,
                                  PANEL_COLORS,    PANEL_MY_WORDS,     PANEL_MISSED_WORDS,
                                  PANEL_VOICE};

// Every panel the program names: its code's and its help tables'.
std::set<USHORT> named_panels() {
  std::set<USHORT> panels(std::begin(CODE_PANELS), std::end(CODE_PANELS));
  for (USHORT t = 0; t < programModule.helpTableCount; ++t)
    for (USHORT i = 0; i < programModule.helpTables[t].entryCount; ++i)
      panels.insert(programModule.helpTables[t].entries[i].extendedPanel);
  for (USHORT t = 0; t < programModule.helpSubtableCount; ++t)
    for (USHORT i = 0; i < programModule.helpSubtables[t].entryCount; ++i)
      panels.insert(programModule.helpSubtables[t].entries[i].panel);
  return panels;
}

class ShippedLibrary : public testing::Test {
 protected:
  // Qt lays the Markdown out with the window system's fonts.
  static void SetUpTestSuite() {
    pmtests::use_window_system();
    library_ = pmtest::read_help_library(TAVROLT_HELP_LIBRARY_SOURCE);
  }
  static pmtest::HelpLibraryView library_;
};
pmtest::HelpLibraryView ShippedLibrary::library_;

TEST_F(ShippedLibrary, ReadsAndHoldsEveryPanelTheProgramNames) {
  ASSERT_EQ(library_.error, "");
  std::set<USHORT> held;
  for (const auto& panel : library_.panels) held.insert(panel.number);
  std::set<USHORT> named = named_panels();
  EXPECT_EQ(named.size(), 25u) << "the program's 25 panels";
  for (USHORT panel : named) EXPECT_TRUE(held.count(panel)) << "panel " << panel << " is missing";
}

TEST_F(ShippedLibrary, EveryLinkLeadsToAPanel) {
  std::set<std::string> targets;
  for (const auto& panel : library_.panels) targets.insert("panel:" + std::to_string(panel.number));
  std::size_t links = 0;
  for (const auto& panel : library_.panels) {
    for (const std::string& link : panel.links)
      EXPECT_TRUE(targets.count(link)) << "panel " << panel.number << " links to " << link;
    links += panel.links.size();
  }
  EXPECT_GT(links, 50u) << "the panels lead to one another";
}

TEST_F(ShippedLibrary, ReadersSeeTextNotMarkupUnderTitlesOfTheirOwn) {
  const char* markup[] = {"](", "**", "`", "@panel", "|---", "\n#", "<"};
  std::map<std::string, USHORT> titles;
  for (const auto& panel : library_.panels) {
    EXPECT_FALSE(panel.text.empty()) << panel.number;
    for (const char* mark : markup)
      EXPECT_EQ(("\n" + panel.text).find(mark), std::string::npos) << panel.number << " shows " << mark;
    auto [at, added] = titles.emplace(panel.title, panel.number);
    EXPECT_TRUE(added) << panel.number << " and " << at->second << " share the title " << panel.title;
  }
}

}  // namespace
