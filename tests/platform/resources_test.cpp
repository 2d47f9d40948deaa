// WinLoadString, WinLoadMessage and the resource lookups, over the tests'
// own module (test_module.cpp).
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "platform/qt/windows/resource_lookup.h"
#include "platform/testing/testing.h"
#include "platform/api/win_resource.h"
#include "tests/platform/test_module.h"

namespace {

// Failure messages name the case instead of dumping its bytes.
template <typename Case>
  requires requires(const Case& c) { c.name; }
// GoogleTest finds this through argument-dependent lookup when it prints a parameter. The
// constraint limits it to types with a name member, so one template serves both LoadCase and
// FaultCase and other types keep the default printing.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Stands for a module other than the program's own, which the tests name with NULLHANDLE.
constexpr HMODULE OTHER_MODULE = 7;

using LoadText = LONG (*)(HAB, HMODULE, ULONG, LONG, PSZ);

// One load and its outcome. bufferLength counts the terminator and expectedLength does not: the 20
// characters of "Open Student Profile" need a length of 21, and a length of 5 leaves 4, "Open".
struct LoadCase {
  const char* name;
  LoadText load;
  ULONG id;
  // Must stay within 1 to 63: the test reads the byte at this index in a 64-byte buffer, and a
  // length of 0 would leave no terminator to compare up to.
  LONG bufferLength;
  LONG expectedLength;
  const char* expectedText;
};

// A text's id is its bundle's first id plus its position, so "Thirty-three", at position 1 of the
// bundle starting at 32, has id 33. Strings and messages are separate tables, which is why that id
// finds no message.
const LoadCase loadCases[] = {
    // name, call, id, buffer length, returned length, buffer afterwards
    {"StringFits", WinLoadString, TEST_STRING_SHORT, 60, 7, "Tavrolt"},
    {"StringExactFit", WinLoadString, TEST_STRING_LONG, 21, 20, "Open Student Profile"},
    {"StringCutToBuffer", WinLoadString, TEST_STRING_LONG, 5, 4, "Open"},
    {"StringBufferOfOne", WinLoadString, TEST_STRING_SHORT, 1, 0, ""},
    {"StringSecondBundle", WinLoadString, TEST_STRING_SECOND_BUNDLE, 20, 12, "Thirty-three"},
    {"StringMissing", WinLoadString, TEST_STRING_NONE, 20, 0, ""},
    {"StringEmptyCountsAsNone", WinLoadString, TEST_STRING_EMPTY, 20, 0, ""},
    {"StringBeyondEveryBundle", WinLoadString, 500, 20, 0, ""},
    {"MessageFits", WinLoadMessage, TEST_MESSAGE_ERROR, 50, 23, "Cannot open input file."},
    {"MessageWithTwoSpaces", WinLoadMessage, TEST_MESSAGE_QUESTION, 50, 46,
     "The file exists.  Do you want to overwrite it?"},
    {"MessageCutToBuffer", WinLoadMessage, TEST_MESSAGE_QUESTION, 17, 16, "The file exists."},
    {"MessageMissing", WinLoadMessage, TEST_MESSAGE_NONE, 50, 0, ""},
    {"MessageIdOfAStringOnly", WinLoadMessage, TEST_STRING_SECOND_BUNDLE, 50, 0, ""},
};

class LoadTextTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadTextTest, CopiesTextCutToBufferWithTerminator) {
  const LoadCase& c = GetParam();
  char buffer[64];
  // The filler makes a missing terminator or a stray write visible; zeroed memory would hide both.
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(c.load(0, NULLHANDLE, c.id, c.bufferLength, buffer), c.expectedLength);
  EXPECT_STREQ(buffer, c.expectedText);
  // Nothing is written past the buffer the caller gave.
  EXPECT_EQ(buffer[c.bufferLength], '#');
}

// The case name becomes the test's suffix, as in
// LoadTextTest.CopiesTextCutToBufferWithTerminator/StringFits, so names must be unique, with
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Resources, LoadTextTest, testing::ValuesIn(loadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With a length of 0 or less not even a terminator is written, unlike a length of 1, which gives
// an empty string.
TEST(LoadText, NoBufferRoomGivesZeroAndWritesNothing) {
  char buffer[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(WinLoadString(0, NULLHANDLE, TEST_STRING_SHORT, 0, buffer), 0);
  EXPECT_EQ(WinLoadMessage(0, NULLHANDLE, TEST_MESSAGE_ERROR, -1, buffer), 0);
  EXPECT_EQ(buffer[0], '#');
}

// The same ids load under NULLHANDLE above, so the zeros here come from the module handle alone.
TEST(LoadText, AnotherModuleHasNoTexts) {
  char buffer[20];
  EXPECT_EQ(WinLoadString(0, OTHER_MODULE, TEST_STRING_SHORT, 20, buffer), 0);
  EXPECT_EQ(WinLoadMessage(0, OTHER_MODULE, TEST_MESSAGE_ERROR, 20, buffer), 0);
}

struct FaultCase {
  const char* name;
  LoadText load;
  // Has to name the same function as load, because the fault is armed by this text and not by the
  // pointer.
  const char* call;
  ULONG failingId;
  // Must have a text in the test module, or the check that it still loads would fail.
  ULONG otherId;
};

const FaultCase faultCases[] = {
    // name, call, call name, id made to fail, id that still loads
    {"String", WinLoadString, "WinLoadString", TEST_STRING_SHORT, TEST_STRING_LONG},
    {"Message", WinLoadMessage, "WinLoadMessage", TEST_MESSAGE_ERROR, TEST_MESSAGE_QUESTION},
};

class LoadTextFaultTest : public testing::TestWithParam<FaultCase> {
 protected:
  // Runs even after a failed expectation, so a fault armed without a count does not carry over
  // into later tests.
  void TearDown() override { pmtest::reset(); }
};

TEST_P(LoadTextFaultTest, FailsOnlyTheNamedId) {
  const FaultCase& c = GetParam();
  // The fault is keyed by the call's name and the id in decimal text. The load of otherId below
  // shows that the function as a whole is not disabled.
  pmtest::fail_call(c.call, std::to_string(c.failingId).c_str());
  char buffer[50];
  EXPECT_EQ(c.load(0, NULLHANDLE, c.failingId, 50, buffer), 0);
  EXPECT_GT(c.load(0, NULLHANDLE, c.otherId, 50, buffer), 0);
}

TEST_P(LoadTextFaultTest, FailsOnceWhenAskedOnce) {
  const FaultCase& c = GetParam();
  // The last argument limits the fault to one call, so loading the same id twice must fail first
  // and then succeed.
  pmtest::fail_call(c.call, std::to_string(c.failingId).c_str(), 1);
  char buffer[50];
  EXPECT_EQ(c.load(0, NULLHANDLE, c.failingId, 50, buffer), 0);
  EXPECT_GT(c.load(0, NULLHANDLE, c.failingId, 50, buffer), 0);
}

INSTANTIATE_TEST_SUITE_P(Resources, LoadTextFaultTest, testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResourceLookup, FindsTheProgramsOwnTemplatesById) {
  const MenuTemplate* menu = res_find_menu(NULLHANDLE, TEST_MENU_MAIN);
  // The fatal assertion ends the test before a null pointer is dereferenced in the next check.
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->id, TEST_MENU_MAIN);
  const DialogTemplate* dialog = res_find_dialog(NULLHANDLE, TEST_DIALOG_EMPTY);
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->frame.text, "Empty");
  const IconResource* icon = res_find_icon(NULLHANDLE, TEST_ICON_MAIN);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->id, TEST_ICON_MAIN);
  EXPECT_STREQ(res_find_string(NULLHANDLE, TEST_STRING_SECOND_BUNDLE), "Thirty-three");
  EXPECT_STREQ(res_find_message(NULLHANDLE, TEST_MESSAGE_ERROR), "Cannot open input file.");
}

// A miss is a null pointer here, where the load calls report 0 and an empty text. No menu, dialog
// or icon in the test module may take id 999.
TEST(ResourceLookup, UnknownIdsFindNothing) {
  EXPECT_EQ(res_find_menu(NULLHANDLE, 999), nullptr);
  EXPECT_EQ(res_find_dialog(NULLHANDLE, 999), nullptr);
  EXPECT_EQ(res_find_icon(NULLHANDLE, 999), nullptr);
  EXPECT_EQ(res_find_string(NULLHANDLE, TEST_STRING_NONE), nullptr);
  EXPECT_EQ(res_find_message(NULLHANDLE, TEST_MESSAGE_NONE), nullptr);
}

// Every id here exists in the test module, so a lookup that ignored its module argument would
// return a pointer and fail.
TEST(ResourceLookup, AnotherModuleFindsNothing) {
  EXPECT_EQ(res_find_menu(OTHER_MODULE, TEST_MENU_MAIN), nullptr);
  EXPECT_EQ(res_find_dialog(OTHER_MODULE, TEST_DIALOG_EMPTY), nullptr);
  EXPECT_EQ(res_find_icon(OTHER_MODULE, TEST_ICON_MAIN), nullptr);
  EXPECT_EQ(res_find_string(OTHER_MODULE, TEST_STRING_SHORT), nullptr);
  EXPECT_EQ(res_find_message(OTHER_MODULE, TEST_MESSAGE_ERROR), nullptr);
}

}  // namespace
