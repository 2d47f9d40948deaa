// Standard frames and menus: WM_CREATE before WinCreateStdWindow returns,
// the title bar text as the native title, the close request, WM_INITMENU
// before a pull-down opens, menu choices as posted WM_COMMAND, item
// attributes, and what a trimmed system menu leaves the window manager.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"

namespace {

using FrameTest = WindowTest;

// The frame's handle first reaches the program as hwndParent in the client's CREATESTRUCT. Setting
// the title through it during WM_CREATE shows that the frame can already be used while
// WinCreateStdWindow is still running.
TEST_F(FrameTest, ClientCreationRunsBeforeWinCreateStdWindowReturns) {
  HWND parentSeen = NULLHANDLE;
  handler() = [&](HWND, ULONG msg, MPARAM, MPARAM mp2, MRESULT& result) {
    if (msg != WM_CREATE) return false;
    parentSeen = static_cast<CREATESTRUCT*>(PVOIDFROMMP(mp2))->hwndParent;
    WinSetWindowText(parentSeen, "Tavrolt - New Student");
    // A zero answer to WM_CREATE lets creation go on; the next test answers TRUE and gets no
    // frame.
    result = nullptr;
    return true;
  };
  ULONG flags = MAIN_FLAGS;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, CLIENT_CLASS, nullptr, WS_VISIBLE, NULLHANDLE,
                                  TEST_MENU_FRAME, &client);
  ASSERT_NE(frame, NULLHANDLE);
  EXPECT_EQ(parentSeen, frame);
  // Asserted rather than expected, since the next line indexes the first entry.
  ASSERT_EQ(logged({WM_CREATE}).size(), 1u);
  EXPECT_EQ(logged({WM_CREATE})[0].window, client);
  EXPECT_EQ(pmtest::native_title(frame), "Tavrolt - New Student");
  EXPECT_TRUE(pmtest::is_shown(frame));
}

TEST_F(FrameTest, ClientRefusingCreationFailsTheFrame) {
  // The result is set for every message but counts only for WM_CREATE, the one message for which
  // the handler returns true.
  handler() = [](HWND, ULONG msg, MPARAM, MPARAM, MRESULT& result) {
    result = MRFROMLONG(TRUE);
    return msg == WM_CREATE;
  };
  ULONG flags = MAIN_FLAGS;
  EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, CLIENT_CLASS, nullptr, WS_VISIBLE, NULLHANDLE,
                               TEST_MENU_FRAME, &client),
            NULLHANDLE);
  EXPECT_EQ(client, NULLHANDLE);
}

TEST_F(FrameTest, UnregisteredClassOrMissingMenuFailsTheFrame) {
  ULONG flags = MAIN_FLAGS;
  EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "NoSuchClass", nullptr, 0, NULLHANDLE,
                               TEST_MENU_FRAME, &client),
            NULLHANDLE);
  // This class is the registered one, so what makes the call fail is the resource id 77, for which
  // there is no menu.
  EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, CLIENT_CLASS, nullptr, 0, NULLHANDLE, 77, &client),
            NULLHANDLE);
}

// One text in both encodings: cp437 is what the program sets and must read back byte for byte,
// shown is what the desktop must display.
struct TitleCase {
  const char* name;
  bool throughTitleBar;
  const char* cp437;
  const char* shown;  // UTF-8
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of as the raw bytes of the struct.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class TitleTest : public WindowTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleTest, TitleBarTextIsTheNativeTitle) {
  const TitleCase& c = GetParam();
  HWND frame = make_main_window();
  // Even when the text is set on the title bar child, it is read back from the frame below, so
  // both windows must share one text.
  HWND target = c.throughTitleBar ? WinWindowFromID(frame, FID_TITLEBAR) : frame;
  ASSERT_TRUE(WinSetWindowText(target, c.cp437));
  EXPECT_EQ(pmtest::native_title(frame), c.shown);
  char back[64];
  // The length is in code page 437 bytes without the terminator: "Tavrolt - Ren\x82" gives 14,
  // although its native UTF-8 title has 15 bytes.
  EXPECT_EQ(WinQueryWindowText(frame, sizeof back, back), LONG(std::strlen(c.cp437)));
  EXPECT_STREQ(back, c.cp437);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores. A hex escape takes in every hex digit after it, so a letter from a to f
// placed right behind \x82 would change the character.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleTest,
    ::testing::Values(TitleCase{"Frame", false, "Tavrolt - New Student", "Tavrolt - New Student"},
                      TitleCase{"TitleBar", true, "Tavrolt - Pupil", "Tavrolt - Pupil"},
                      TitleCase{"Cp437Accent", false, "Tavrolt - Ren\x82", "Tavrolt - Ren\xC3\xA9"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST_F(FrameTest, CloseRequestReachesTheClientAndEndsTheLoop) {
  HWND frame = make_main_window();
  win_record(frame)->widget->close();  // as the window manager's close button does
  QMSG message;
  int dispatched = 0;
  // WinGetMsg returns FALSE when it takes WM_QUIT, which is what ends the loop here.
  while (WinGetMsg(anchorBlock, &message, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(anchorBlock, &message);
    // A close request that never leads to WM_QUIT fails the test at the hundredth message instead
    // of dispatching without end.
    ASSERT_LT(++dispatched, 100);
  }
  auto closes = logged({WM_CLOSE});
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].window, client);
  EXPECT_TRUE(WinIsWindow(anchorBlock, frame));  // closing asks; the program decides
}

// ---- Menus -----------------------------------------------------------------

// The Qt action of a menu item, as the user sees it.
QAction* menu_action(HWND frame, USHORT id) {
  // Each action carries its menu id in data(), which is what the search compares; the texts play
  // no part.
  auto* bar = qobject_cast<QMenuBar*>(win_record(WinWindowFromID(frame, FID_MENU))->widget.data());
  // Two levels are searched, the bar's own items and those of their pull-downs, and the first
  // match wins. An item in a deeper submenu would not be found.
  for (QAction* top : bar->actions()) {
    if (top->data().toInt() == id) return top;
    if (top->menu() == nullptr) continue;
    for (QAction* item : top->menu()->actions())
      if (item->data().toInt() == id) return item;
  }
  // The callers use the result without a check, so the id they ask for must be in the test menu.
  return nullptr;
}

TEST_F(FrameTest, InitMenuReachesTheClientBeforeThePulldownAndChoiceIsPosted) {
  HWND frame = make_main_window();
  pmtest::choose_menu_item(frame, TEST_CMD_OPEN);
  auto before = logged({WM_INITMENU, WM_COMMAND});
  ASSERT_EQ(before.size(), 1u);  // the command is posted, not yet dispatched
  EXPECT_EQ(before[0].msg, ULONG(WM_INITMENU));
  // WM_INITMENU carries the id of the menu about to open in the low word of mp1 and its window in
  // mp2; the cast to USHORT cuts off the rest.
  EXPECT_EQ(USHORT(before[0].mp1), TEST_MENU_FILE);
  HWND pulldown = HWND(before[0].mp2);
  EXPECT_EQ(WinQueryWindowUShort(pulldown, QWS_ID), TEST_MENU_FILE);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(pulldown, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 3u);
  // Only now is the posted WM_COMMAND dispatched. The log is not cleared, so it joins the
  // WM_INITMENU already there as the second entry.
  pmtest::process_pending();
  auto after = logged({WM_INITMENU, WM_COMMAND});
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[1].msg, ULONG(WM_COMMAND));
  EXPECT_EQ(USHORT(after[1].mp1), TEST_CMD_OPEN);
  EXPECT_EQ(USHORT(after[1].mp2), CMDSRC_MENU);
}

TEST_F(FrameTest, ActionBarCommandActsAtOnceWithoutAPulldown) {
  HWND frame = make_main_window();
  pmtest::choose_menu_item(frame, TEST_CMD_START);
  pmtest::process_pending();
  auto seen = logged({WM_INITMENU, WM_COMMAND});
  // A single entry proves both halves: the command arrived, and no WM_INITMENU came with it.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].msg, ULONG(WM_COMMAND));
  EXPECT_EQ(USHORT(seen[0].mp1), TEST_CMD_START);
}

// Only the letters that Alt chooses are underlined: Finish shares F with
// File, which comes first and so has it.
TEST_F(FrameTest, MenuTextsShowTildesAsMnemonics) {
  HWND frame = make_main_window();
  EXPECT_EQ(menu_action(frame, TEST_MENU_FILE)->text().toStdString(), "&File");
  EXPECT_EQ(menu_action(frame, TEST_CMD_FINISH)->text().toStdString(), "Finish");
  EXPECT_EQ(menu_action(frame, TEST_CMD_HELP_INDEX)->text().toStdString(), "Help &index");
}

// The action bar by keyboard alone, on the test menu: File, Start, Finish,
// Help. Each key is pressed where the keyboard is (the client, the bar or
// an open pull-down) and handled before the next.
struct ActionBarCase {
  const char* name;
  std::vector<USHORT> keys;
  // An empty list means that the keys must choose nothing and open nothing.
  std::vector<std::pair<ULONG, USHORT>> expected;  // WM_INITMENU and WM_COMMAND with their ids
};

void PrintTo(const ActionBarCase& c, std::ostream* out) { *out << c.name; }

class ActionBarTest : public WindowTest, public ::testing::WithParamInterface<ActionBarCase> {};

TEST_P(ActionBarTest, KeysMoveOverTheBarAndChoose) {
  const ActionBarCase& c = GetParam();
  make_main_window();
  for (USHORT key : c.keys) {
    pmtest::press_key(key);
    pmtest::process_pending();
  }
  // A pull-down that the keys left open would go on taking the keyboard, so it is closed before
  // the messages are compared.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  pmtest::process_pending();
  std::vector<std::pair<ULONG, USHORT>> seen;
  for (const LoggedMessage& m : logged({WM_INITMENU, WM_COMMAND})) seen.emplace_back(m.msg, USHORT(m.mp1));
  EXPECT_EQ(seen, c.expected);
}

constexpr ULONG INIT = WM_INITMENU;
constexpr ULONG COMMAND = WM_COMMAND;

// The highlight starts on File. Two steps left go to Help and then Finish; left, right, right go
// to Help, File and Start. Down opens File on New, so a second Down reaches Open. In the cases
// that leave the bar, the last Enter would choose Start if the bar still had the keyboard, hence
// their empty lists.
INSTANTIATE_TEST_SUITE_P(
    Keys, ActionBarTest,
    ::testing::Values(
        ActionBarCase{"F10RightRightEnterChoosesFinish", {VK_F10, VK_RIGHT, VK_RIGHT, VK_NEWLINE},
                      {{COMMAND, TEST_CMD_FINISH}}},
        ActionBarCase{"LeftWrapsFromFirstToLast", {VK_F10, VK_LEFT, VK_LEFT, VK_NEWLINE}, {{COMMAND, TEST_CMD_FINISH}}},
        ActionBarCase{"RightWrapsFromLastToFirst", {VK_F10, VK_LEFT, VK_RIGHT, VK_RIGHT, VK_NEWLINE},
                      {{COMMAND, TEST_CMD_START}}},
        ActionBarCase{"AltAloneEntersToo", {VK_ALT, VK_RIGHT, VK_NEWLINE}, {{COMMAND, TEST_CMD_START}}},
        ActionBarCase{"EnterOpensAPulldownOnItsFirstItem", {VK_F10, VK_NEWLINE, VK_NEWLINE},
                      {{INIT, TEST_MENU_FILE}, {COMMAND, TEST_CMD_NEW}}},
        ActionBarCase{"DownOpensAPulldown", {VK_F10, VK_DOWN, VK_DOWN, VK_NEWLINE},
                      {{INIT, TEST_MENU_FILE}, {COMMAND, TEST_CMD_OPEN}}},
        ActionBarCase{"RightFromAPulldownReachesACommand", {VK_F10, VK_DOWN, VK_RIGHT, VK_NEWLINE},
                      {{INIT, TEST_MENU_FILE}, {COMMAND, TEST_CMD_START}}},
        ActionBarCase{"EscInAPulldownGoesBackToTheBar", {VK_F10, VK_DOWN, VK_ESC, VK_RIGHT, VK_NEWLINE},
                      {{INIT, TEST_MENU_FILE}, {COMMAND, TEST_CMD_START}}},
        ActionBarCase{"EscLeavesTheBar", {VK_F10, VK_RIGHT, VK_ESC, VK_NEWLINE}, {}},
        ActionBarCase{"F10AgainLeavesTheBar", {VK_F10, VK_RIGHT, VK_F10, VK_NEWLINE}, {}},
        ActionBarCase{"AltAgainLeavesTheBar", {VK_ALT, VK_RIGHT, VK_ALT, VK_NEWLINE}, {}}),
    [](const ::testing::TestParamInfo<ActionBarCase>& info) { return std::string(info.param.name); });

// Once the bar is left, however it is left, the keyboard is the client's again.
TEST_F(FrameTest, LeavingTheActionBarGivesTheKeyboardBackToTheClient) {
  const std::vector<std::vector<USHORT>> ways = {
      {VK_F10, VK_RIGHT, VK_ESC},       // Esc on the bar
      {VK_F10, VK_F10},                 // F10 again
      {VK_F10, VK_RIGHT, VK_NEWLINE},   // a command chosen on the bar
      {VK_F10, VK_NEWLINE, VK_NEWLINE}, // an item chosen in a pull-down
  };
  make_main_window();
  // All ways run in one window, so each also starts from the state the one before it left behind.
  for (std::size_t way = 0; way < ways.size(); ++way) {
    for (USHORT key : ways[way]) {
      pmtest::press_key(key);
      pmtest::process_pending();
    }
    // Without this, a WM_CHAR from the keys above or from an earlier way could pass for the typed
    // letter.
    log().clear();
    pmtest::type_text("a");
    pmtest::process_pending();
    ASSERT_FALSE(logged({WM_CHAR}).empty()) << "way " << way;
    EXPECT_EQ(logged({WM_CHAR})[0].window, client) << "way " << way;
  }
}

// File and Finish share the letter F: Alt+F chooses File every time, where
// Qt alone would go on to Finish at the second press and end a run.
TEST_F(FrameTest, AMnemonicTwoItemsShareAlwaysChoosesTheFirst) {
  HWND frame = make_main_window();
  QWidget* frameWidget = win_record(frame)->widget;
  int fileOpenings = 0;
  handler() = [&](HWND, ULONG msg, MPARAM mp1, MPARAM, MRESULT& result) {
    if (msg != WM_INITMENU || SHORT1FROMMP(mp1) != TEST_MENU_FILE) return false;
    ++fileOpenings;
    result = nullptr;
    return true;
  };
  // A single press would not tell the two behaviours apart; the second and third show that the
  // choice does not move on. The pull-down is closed after each press so that the next one starts
  // from outside the menu.
  for (int press = 0; press < 3; ++press) {
    QTest::keyClick(frameWidget, Qt::Key_F, Qt::AltModifier);
    pmtest::process_pending();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    pmtest::process_pending();
  }
  EXPECT_EQ(fileOpenings, 3);
  EXPECT_TRUE(logged({WM_COMMAND}).empty()) << "Finish was chosen";
}

// The WM_INITMENU handler sets the attribute as the program's help menu does.
TEST_F(FrameTest, SetItemAttrDisablesAndEnablesAnItem) {
  HWND frame = make_main_window();
  // Captured by reference, so the one handler disables the item now and enables it again once this
  // is set to 0 further down.
  USHORT disabledBits = MIA_DISABLED;
  handler() = [&](HWND, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& result) {
    if (msg != WM_INITMENU || SHORT1FROMMP(mp1) != TEST_MENU_HELP) return false;
    // The second parameter is a mask and a value: only the MIA_DISABLED bit is touched, set when
    // the value is MIA_DISABLED and cleared when it is 0. TRUE in the first parameter lets the
    // item be found in submenus too.
    WinSendMsg(HWNDFROMMP(mp2), MM_SETITEMATTR, MPFROM2SHORT(TEST_CMD_HELP_INDEX, TRUE),
               MPFROM2SHORT(MIA_DISABLED, disabledBits));
    result = nullptr;
    return true;
  };
  // WM_INITMENU comes before the choice, so the item is already disabled when it is chosen and no
  // command may follow.
  pmtest::choose_menu_item(frame, TEST_CMD_HELP_INDEX);
  pmtest::process_pending();
  EXPECT_TRUE(logged({WM_COMMAND}).empty());
  EXPECT_FALSE(menu_action(frame, TEST_CMD_HELP_INDEX)->isEnabled());
  EXPECT_TRUE(menu_action(frame, TEST_CMD_PRODUCT_INFO)->isEnabled());
  HWND bar = WinWindowFromID(frame, FID_MENU);
  // The bar itself is asked, not the pull-down, so the TRUE that includes submenus is needed. The
  // answer holds only the bits of the mask.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(TEST_CMD_HELP_INDEX, TRUE),
                                    MPFROMSHORT(MIA_DISABLED))),
            MIA_DISABLED);

  disabledBits = 0;
  pmtest::choose_menu_item(frame, TEST_CMD_HELP_INDEX);
  pmtest::process_pending();
  EXPECT_TRUE(menu_action(frame, TEST_CMD_HELP_INDEX)->isEnabled());
  // The log still covers the first attempt, so exactly one entry also confirms that the disabled
  // item never sent a command.
  ASSERT_EQ(logged({WM_COMMAND}).size(), 1u);
  EXPECT_EQ(USHORT(logged({WM_COMMAND})[0].mp1), TEST_CMD_HELP_INDEX);
}

// ---- System menu -----------------------------------------------------------

// Leaves only Move and Close, as the product-information dialog does.
void trim_system_menu(HWND frame) {
  HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
  MENUITEM item{};
  // The system menu holds one top-level item, SC_SYSMENU, whose hwndSubMenu is the pull-down with
  // the real entries.
  WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&item));
  HWND pulldown = item.hwndSubMenu;
  USHORT count = SHORT1FROMMR(WinSendMsg(pulldown, MM_QUERYITEMCOUNT, MPVOID, MPVOID));
  // Deleting an item moves the later ones down, so the position advances only past items that are
  // kept, while i counts the original number of rounds. With other, Move, other, Close: delete at
  // 0, keep at 0, delete at 1, keep at 1, done after four rounds.
  USHORT position = 0;
  for (USHORT i = 0; i < count; ++i) {
    USHORT id = SHORT1FROMMR(WinSendMsg(pulldown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), MPVOID));
    if (id == SC_MOVE || id == SC_CLOSE) ++position;
    else WinSendMsg(pulldown, MM_DELETEITEM, MPFROM2SHORT(id, TRUE), MPVOID);
  }
}

// Returns the ids in menu order as a copy, so a caller may delete items while going through them.
std::vector<USHORT> system_items(HWND frame) {
  MENUITEM item{};
  WinSendMsg(WinWindowFromID(frame, FID_SYSMENU), MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&item));
  std::vector<USHORT> ids;
  USHORT count = SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_QUERYITEMCOUNT, MPVOID, MPVOID));
  for (USHORT i = 0; i < count; ++i)
    ids.push_back(SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), MPVOID)));
  return ids;
}

void expect_functions(const pmtest::WindowFunctions& got, bool move, bool close, bool resize, bool min, bool max) {
  EXPECT_EQ(got.move, move);
  EXPECT_EQ(got.close, close);
  EXPECT_EQ(got.resize, resize);
  EXPECT_EQ(got.minimize, min);
  EXPECT_EQ(got.maximize, max);
}

TEST_F(FrameTest, TrimmedSystemMenuLeavesTheWindowOnlyMovableAndClosable) {
  HWND frame = make_main_window();
  // The starting point is checked first; otherwise functions the frame never had would look like
  // the effect of trimming.
  expect_functions(pmtest::window_functions(frame), true, true, true, true, true);
  trim_system_menu(frame);
  EXPECT_EQ(system_items(frame), (std::vector<USHORT>{SC_MOVE, SC_CLOSE}));
  expect_functions(pmtest::window_functions(frame), true, true, false, false, false);
  EXPECT_TRUE(pmtest::is_shown(frame));
}

MRESULT trimming_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    trim_system_menu(dialog);
    // FALSE in answer to WM_INITDLG says that the procedure has not moved the focus itself.
    return MRFROMLONG(FALSE);
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}

TEST_F(FrameTest, DialogWithTrimmedSystemMenuCanOnlyBeMovedAndClosed) {
  pmtest::WindowFunctions seen;
  std::vector<USHORT> items;
  // Registered beforehand because WinDlgBox does not return until the dialog is dismissed. The
  // callback copies what it sees into locals, to be checked after the dialog has ended, and its
  // WinDismissDlg supplies the DID_OK that WinDlgBox returns.
  pmtest::when_modal([&](HWND dialog) {
    seen = pmtest::window_functions(dialog);
    items = system_items(dialog);
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, trimming_dialog_proc, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr),
            DID_OK);
  EXPECT_EQ(items, (std::vector<USHORT>{SC_MOVE, SC_CLOSE}));
  expect_functions(seen, true, true, false, false, false);
}

TEST_F(FrameTest, SystemMenuWithNeitherMoveNorCloseLosesBoth) {
  HWND frame = make_main_window();
  // The deletions go to the system menu itself and reach the pull-down's items through TRUE, where
  // trim_system_menu addresses the pull-down directly.
  for (USHORT id : system_items(frame))
    WinSendMsg(WinWindowFromID(frame, FID_SYSMENU), MM_DELETEITEM, MPFROM2SHORT(id, TRUE), MPVOID);
  EXPECT_TRUE(system_items(frame).empty());
  pmtest::WindowFunctions functions = pmtest::window_functions(frame);
  EXPECT_FALSE(functions.close);
  EXPECT_FALSE(functions.resize);
}

}  // namespace
