// The message queue and loop: order of posted messages and paints, the
// pointer position they carry, sent messages, WM_QUIT, the nested modal loop, window queries and moves,
// destruction, key strokes as WM_CHAR, and the calls that fail on demand.
#include <QTest>
#include <QWidget>
#include <cstring>
#include <string>

#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"

namespace {

// Posts, sends and types input to a main window and checks which messages reach its window
// procedure, in what order and with what parameters. make_main_window() sets client, and logged()
// picks the messages of the given kinds out of the fixture's log, which also keeps those that a
// test's handler() answers by returning true. Messages are taken from the queue by
// process_pending() or by a WinGetMsg loop in the test; dialogs run a nested loop and are ended by
// an action queued with when_modal, by keys or by messages. Two parameterised suites at the end
// cover key strokes and calls that fail on demand.
constexpr ULONG WM_TEST = WM_USER + 1;

using QueueTest = WindowTest;

// The paint is due first but seen second: a window's need to be painted waits until the posted
// messages have been taken.
TEST_F(QueueTest, PostedCommandRunsBeforeThePaintOfAnEarlierInvalidation) {
  make_main_window();
  WinInvalidateRect(client, nullptr, FALSE);
  WinPostMsg(client, WM_COMMAND, MPFROMSHORT(3001), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  pmtest::process_pending();
  auto seen = logged({WM_COMMAND, WM_PAINT});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].msg, ULONG(WM_COMMAND));
  EXPECT_EQ(seen[1].msg, ULONG(WM_PAINT));
}

// Five invalidations of the whole client and one of a 10 by 10 part come before the queue is
// worked off, and they merge into a single WM_PAINT.
TEST_F(QueueTest, ManyInvalidationsGiveOnePaint) {
  make_main_window();
  for (int i = 0; i < 5; ++i) WinInvalidateRect(client, nullptr, FALSE);
  RECTL part{0, 0, 10, 10};
  WinInvalidateRect(client, &part, FALSE);
  pmtest::process_pending();
  EXPECT_EQ(logged({WM_PAINT}).size(), 1u);
  EXPECT_EQ(pmtest::effects_of(pmtest::Effect::Paint).size(), 1u);
}

// A procedure that does not paint still gets one WM_PAINT per invalidation:
// the paint is due no longer once it has been handed out.
TEST_F(QueueTest, UnpaintedWindowIsNotPaintedAgain) {
  make_main_window();
  int paints = 0;
  // Answers WM_PAINT without WinBeginPaint, so nothing tells the window system that the area has
  // been painted.
  handler() = [&](HWND window, ULONG msg, MPARAM, MPARAM, MRESULT& result) {
    if (msg != WM_PAINT) return false;
    // From the fourth paint on the area is validated after all, so that a repeating paint shows up
    // as a wrong count and not as a test that never ends.
    if (++paints > 3) WinEndPaint(WinBeginPaint(window, NULLHANDLE, nullptr));  // ends a repeat loop
    result = nullptr;
    return true;
  };
  WinInvalidateRect(client, nullptr, FALSE);
  pmtest::process_pending();
  EXPECT_EQ(paints, 1);
}

TEST_F(QueueTest, PostedMessagesComeFirstInFirstOutAndWmQuitEndsTheLoop) {
  make_main_window();
  for (ULONG n = 1; n <= 3; ++n) WinPostMsg(client, WM_TEST, MPFROMLONG(n), MPVOID);
  WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID);
  QMSG message;
  std::vector<ULONG> order;
  // WinGetMsg returns false for WM_QUIT but still fills in the message, which is why it can be
  // checked after the loop.
  while (WinGetMsg(anchorBlock, &message, NULLHANDLE, 0, 0)) {
    // Other messages may come between, so only WM_TEST counts for the order. The log shows apart
    // from this that dispatching brought all three to the procedure.
    if (message.msg == WM_TEST) order.push_back(LONGFROMMP(message.mp1));
    WinDispatchMsg(anchorBlock, &message);
  }
  EXPECT_EQ(order, (std::vector<ULONG>{1, 2, 3}));
  EXPECT_EQ(message.msg, ULONG(WM_QUIT));
  EXPECT_EQ(logged({WM_TEST}).size(), 3u);
}

// A message carries where the pointer was when it was posted, in desktop
// pels from the bottom left: the last place a pointer event over our
// windows told.
TEST_F(QueueTest, PostedMessagesCarryThePointerPosition) {
  make_main_window();
  QWidget* clientWidget = win_record(client)->widget;
  QMSG message;
  // Two places, so that a position kept from the first round would fail in the second.
  for (QPoint at : {QPoint(10, 20), QPoint(31, 7)}) {
    QTest::mouseMove(clientWidget, at);
    const QPoint global = clientWidget->mapToGlobal(at);
    WinPostMsg(client, WM_TEST, MPVOID, MPVOID);
    // Takes exactly one message and expects it to be the posted one: the mouse move before it must
    // not leave a message of its own ahead in the queue.
    ASSERT_TRUE(WinGetMsg(anchorBlock, &message, NULLHANDLE, 0, 0));
    ASSERT_EQ(message.msg, ULONG(WM_TEST));
    SWP desktop;
    WinQueryWindowPos(HWND_DESKTOP, &desktop);
    EXPECT_EQ(message.ptl.x, global.x());
    // Qt counts y from the top, the message from the bottom. On a desktop 600 high, the global y
    // of 20 becomes 600 - 1 - 20 = 579, and the top row 0 becomes 599.
    EXPECT_EQ(message.ptl.y, desktop.cy - 1 - global.y());
  }
}

// The queue is never worked off here: the procedure runs inside WinSendMsg, and its doubled
// parameter, 2 * 21 = 42, comes back as the return value. A send to an unknown handle gives 0 and
// reaches no procedure, so the log keeps one entry.
TEST_F(QueueTest, SentMessageRunsAtOnceAndReturnsTheResult) {
  make_main_window();
  handler() = [](HWND, ULONG msg, MPARAM mp1, MPARAM, MRESULT& result) {
    if (msg != WM_TEST) return false;
    result = MRFROMLONG(LONGFROMMP(mp1) * 2);
    return true;
  };
  EXPECT_EQ(LONGFROMMR(WinSendMsg(client, WM_TEST, MPFROMLONG(21), MPVOID)), 42u);
  EXPECT_EQ(logged({WM_TEST}).size(), 1u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(0x7777, WM_TEST, MPFROMLONG(21), MPVOID)), 0u);  // no such window
}

// The handler is not set, so WM_CLOSE falls through to the default processing, and the WM_QUIT
// posted there is what makes WinGetMsg return false.
TEST_F(QueueTest, DefaultCloseProcessingPostsQuit) {
  make_main_window();
  WinPostMsg(client, WM_CLOSE, MPVOID, MPVOID);
  QMSG message;
  int dispatched = 0;
  while (WinGetMsg(anchorBlock, &message, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(anchorBlock, &message);
    // Stops a loop that goes on dispatching without ever meeting WM_QUIT.
    ASSERT_LT(++dispatched, 100);
  }
  EXPECT_EQ(logged({WM_CLOSE}).size(), 1u);
}

// Ends the dialog with the id of whichever command arrives; everything else gets the default
// dialog processing.
MRESULT dismiss_on_command(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    WinDismissDlg(dialog, SHORT1FROMMP(mp1));
    return nullptr;
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}

// A message posted to the main window while a dialog is up is dispatched
// by the dialog's loop; here it ends the dialog with 42.
TEST_F(QueueTest, PostedMessagesAreDispatchedDuringANestedModalLoop) {
  HWND frame = make_main_window();
  // Starts as TRUE, so the check below also fails if the handler never ran.
  BOOL ownerEnabledMeanwhile = TRUE;
  // Runs in the main window's procedure but inside the dialog's loop. The dialog's handle comes in
  // mp1, as the handler has no other way to know it.
  handler() = [&](HWND, ULONG msg, MPARAM mp1, MPARAM, MRESULT&) {
    if (msg != WM_TEST) return false;
    ownerEnabledMeanwhile = WinIsWindowEnabled(frame);
    WinDismissDlg(HWNDFROMMP(mp1), 42);
    return true;
  };
  // The action only posts and does not end the dialog itself. WinDlgBox can return only if its
  // loop also dispatches messages meant for other windows.
  pmtest::when_modal([this](HWND dialog) { WinPostMsg(client, WM_TEST, MPFROMHWND(dialog), MPVOID); });
  ULONG result = WinDlgBox(HWND_DESKTOP, frame, dismiss_on_command, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr);
  EXPECT_EQ(result, 42u);
  EXPECT_FALSE(ownerEnabledMeanwhile);
  EXPECT_TRUE(WinIsWindowEnabled(frame));
  EXPECT_EQ(pmtest::unexpected_modal_count(), 0);
}

// What each answer dialog ended with: its result and its entry field's text.
std::vector<std::pair<ULONG, std::string>> answers;

// The entry field is read before WinDismissDlg ends the dialog. The answer goes to the global
// answers because a dialog procedure has no access to the test's locals; the test clears that list
// first.
MRESULT answer_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_COMMAND) return WinDefDlgProc(dialog, msg, mp1, mp2);
  char text[40] = {};
  WinQueryDlgItemText(dialog, TEST_ENTRY_FIELD, sizeof text, text);
  answers.emplace_back(SHORT1FROMMP(mp1), text);
  WinDismissDlg(dialog, SHORT1FROMMP(mp1));
  return nullptr;
}

// Keys are routed when they are taken from the queue, to the focus window
// of that moment. Typed in one burst, all still queued for the main window:
// the space opens a dialog, the letters and Enter after it reach the
// dialog's entry field, and the second space, typed after Enter, opens the
// dialog once more, after the first has ended.
TEST_F(QueueTest, KeysTypedAheadOfADialogReachItInTheOrderTyped) {
  HWND frame = make_main_window();
  answers.clear();
  handler() = [frame](HWND, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& out) {
    // Only the press of the space opens a dialog. The release arrives as WM_CHAR too, with
    // KC_KEYUP, and would otherwise open another.
    if (msg != WM_CHAR || (SHORT1FROMMP(mp1) & KC_KEYUP) || SHORT1FROMMP(mp2) != ' ') return false;
    WinDlgBox(HWND_DESKTOP, frame, answer_dialog_proc, NULLHANDLE, TEST_DIALOG_ENTRY, nullptr);
    out = nullptr;
    return true;
  };
  // An action that does nothing still announces the dialog; without it the dialog would count as
  // unexpected and be ended as by Esc before the typed keys could answer it.
  pmtest::when_modal([](HWND) {});                          // the keys already queued answer it
  pmtest::when_modal([](HWND) { pmtest::press_key(VK_ESC); });
  pmtest::type_text(" cat");
  pmtest::press_key(VK_ENTER);
  pmtest::type_text(" ");
  // All keys are in the queue by now. The first space opens a dialog from within this call, "cat"
  // and Enter end it with DID_OK, and the last space opens the second, which Esc ends with
  // DID_CANCEL and an empty field.
  pmtest::process_pending();
  EXPECT_EQ(answers, (std::vector<std::pair<ULONG, std::string>>{{DID_OK, "cat"}, {DID_CANCEL, ""}}));
  std::string pressedAtClient;
  // The flags are in the low half of mp1 and the character in the low half of mp2. Only the two
  // spaces may show up here: a letter would have gone to the main window instead of the dialog.
  for (const LoggedMessage& m : logged({WM_CHAR}))
    if (!(USHORT(m.mp1) & KC_KEYUP)) pressedAtClient += char(USHORT(m.mp2));
  EXPECT_EQ(pressedAtClient, "  ");
  EXPECT_EQ(pmtest::unexpected_modal_count(), 0);
}

// A key typed as soon as a dialog has ended reaches the owner's client,
// though Qt tells the owner's activation only later: the focus goes back
// to the owner's client, even when no window had it as the dialog opened
// (a dialog over a main window just shown).
TEST_F(QueueTest, AKeyTypedAsADialogEndsReachesItsOwnersClient) {
  ULONG flags = MAIN_FLAGS;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, CLIENT_CLASS, nullptr, WS_VISIBLE, NULLHANDLE,
                                  TEST_MENU_FRAME, &client);
  WinShowWindow(frame, TRUE);
  pmtest::when_modal([](HWND) { pmtest::press_key(VK_ESC); });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, frame, dismiss_on_command, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr), DID_CANCEL);
  log().clear();
  pmtest::type_text("a");
  pmtest::process_pending();
  std::string pressedAtClient;
  for (const LoggedMessage& m : logged({WM_CHAR}))
    if (m.window == client && !(USHORT(m.mp1) & KC_KEYUP)) pressedAtClient += char(USHORT(m.mp2));
  EXPECT_EQ(pressedAtClient, "a");
}

// A key typed as soon as a main window is made reaches its client, though
// Qt tells the window's activation only later.
TEST_F(QueueTest, AKeyTypedAsAMainWindowAppearsReachesItsClient) {
  ULONG flags = MAIN_FLAGS;
  WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, CLIENT_CLASS, nullptr, WS_VISIBLE, NULLHANDLE, TEST_MENU_FRAME,
                     &client);
  pmtest::type_text("a");
  pmtest::process_pending();
  std::string pressedAtClient;
  for (const LoggedMessage& m : logged({WM_CHAR}))
    if (m.window == client && !(USHORT(m.mp1) & KC_KEYUP)) pressedAtClient += char(USHORT(m.mp2));
  EXPECT_EQ(pressedAtClient, "a");
}

// The nested loop takes the WM_QUIT and ends the dialog with DID_ERROR, but the quit must not be
// used up by that: the next WinGetMsg outside returns false for it as well.
TEST_F(QueueTest, QuitInsideAModalLoopEndsItAndTheOuterLoop) {
  HWND frame = make_main_window();
  pmtest::when_modal([](HWND) { WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID); });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, frame, dismiss_on_command, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr), DID_ERROR);
  QMSG message;
  EXPECT_FALSE(WinGetMsg(anchorBlock, &message, NULLHANDLE, 0, 0));
  EXPECT_EQ(message.msg, ULONG(WM_QUIT));
}

// No action is queued, so the test support ends the dialog itself and counts it. The Esc arrives
// as a command with DID_CANCEL, which dismiss_on_command passes on as the result.
TEST_F(QueueTest, AModalWindowNoTestExpectsIsEndedAsByEsc) {
  HWND frame = make_main_window();
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, frame, dismiss_on_command, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr), DID_CANCEL);
  EXPECT_EQ(pmtest::unexpected_modal_count(), 1);
}

// The client is found from its frame by FID_CLIENT, and the title bar, system menu and menu are
// child windows with ids of their own.
TEST_F(QueueTest, WindowRelationsAndIds) {
  HWND frame = make_main_window();
  EXPECT_EQ(WinQueryWindow(client, QW_PARENT), frame);
  EXPECT_EQ(WinQueryWindow(frame, QW_PARENT), HWND_DESKTOP);
  EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
  EXPECT_EQ(WinQueryWindowUShort(client, QWS_ID), USHORT(FID_CLIENT));
  EXPECT_NE(WinWindowFromID(frame, FID_TITLEBAR), NULLHANDLE);
  EXPECT_NE(WinWindowFromID(frame, FID_SYSMENU), NULLHANDLE);
  EXPECT_NE(WinWindowFromID(frame, FID_MENU), NULLHANDLE);
  EXPECT_EQ(WinQueryAnchorBlock(client), anchorBlock);
}

TEST_F(QueueTest, DesktopIsTheScreenAtTheOrigin) {
  SWP desktop;
  ASSERT_TRUE(WinQueryWindowPos(HWND_DESKTOP, &desktop));
  EXPECT_EQ(desktop.x, 0);
  EXPECT_EQ(desktop.y, 0);
  EXPECT_GT(desktop.cx, 0);
  EXPECT_GT(desktop.cy, 0);
}

// Positions are the parent's: origin bottom left, y upward.
TEST_F(QueueTest, MovesAndSizesAreInBottomLeftCoordinates) {
  HWND frame = make_main_window();
  SWP desktop;
  WinQueryWindowPos(HWND_DESKTOP, &desktop);
  ASSERT_TRUE(WinSetWindowPos(frame, NULLHANDLE, 30, 40, 300, 200, SWP_MOVE | SWP_SIZE));
  SWP position;
  ASSERT_TRUE(WinQueryWindowPos(frame, &position));
  EXPECT_EQ(position.x, 30);
  EXPECT_EQ(position.y, 40);
  EXPECT_EQ(position.cx, 300);
  EXPECT_EQ(position.cy, 200);
  // Without SWP_SIZE the two zeros for width and height are ignored; the window stays 300 by 200.
  ASSERT_TRUE(WinSetWindowPos(frame, NULLHANDLE, 10, 20, 0, 0, SWP_MOVE));
  ASSERT_TRUE(WinQueryWindowPos(frame, &position));
  EXPECT_EQ(position.x, 10);
  EXPECT_EQ(position.y, 20);
  EXPECT_EQ(position.cx, 300);  // unchanged by a move
  RECTL clientRect;
  ASSERT_TRUE(WinQueryWindowRect(client, &clientRect));
  EXPECT_EQ(clientRect.xLeft, 0);
  EXPECT_EQ(clientRect.yBottom, 0);
  EXPECT_GT(clientRect.xRight, 0);
  // The client's rectangle is in its own coordinates and starts at 0,0, so yTop is its height:
  // less than the frame's 200, since the parts above it take their share.
  EXPECT_LT(clientRect.yTop, 200);  // below the menu
  SWP clientPos;
  WinQueryWindowPos(client, &clientPos);
  EXPECT_EQ(clientPos.y, 0);  // the client sits on the frame's bottom edge
}

TEST_F(QueueTest, ResizingInvalidatesTheClient) {
  HWND frame = make_main_window();
  // Only SWP_SIZE is given, so the zeros for x and y do not move the frame.
  WinSetWindowPos(frame, NULLHANDLE, 0, 0, 500, 400, SWP_SIZE);
  pmtest::process_pending();
  EXPECT_EQ(logged({WM_PAINT}).size(), 1u);
}

// The log has one WM_DESTROY, the client's, although only the frame was destroyed. Afterwards both
// handles are dead and a post to the client returns false; the desktop cannot be destroyed.
TEST_F(QueueTest, DestroyingAFrameDestroysItsClientFirst) {
  HWND frame = make_main_window();
  ASSERT_TRUE(WinDestroyWindow(frame));
  EXPECT_FALSE(WinIsWindow(anchorBlock, frame));
  EXPECT_FALSE(WinIsWindow(anchorBlock, client));
  auto destroyed = logged({WM_DESTROY});
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0].window, client);
  EXPECT_FALSE(WinPostMsg(client, WM_TEST, MPVOID, MPVOID));
  EXPECT_FALSE(WinDestroyWindow(HWND_DESKTOP));
}

// The key tests below build on this: strokes go to the focus window, and make_main_window() leaves
// the focus with the client.
TEST_F(QueueTest, FocusFollowsWinSetFocus) {
  make_main_window();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);
}

// ---- Key strokes -----------------------------------------------------------

struct KeyCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // A function, because the keys can be typed only once the test has made its window.
  std::function<void()> input;
  // The length of this list is also the number of WM_CHAR expected. The three lists below are read
  // with the same index and must be just as long.
  std::vector<USHORT> flagsSet;    // per WM_CHAR: flags that must be set
  std::vector<USHORT> flagsClear;  // per WM_CHAR: flags that must be clear
  std::vector<USHORT> characters;  // per WM_CHAR
  std::vector<USHORT> virtualKeys; // per WM_CHAR
};

// GoogleTest finds this overload by the argument's type; without it a failing case would be shown
// as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

// mp1 holds the flags in its low 16 bits and the repeat count in the 8 above; mp2 holds the
// character low and the virtual key high. For Esc, the press has KC_VIRTUALKEY set and KC_KEYUP
// clear, with 0x1B as character and VK_ESC as key.
TEST_P(KeyTest, KeysArriveAsWmCharAtTheFocusWindow) {
  const KeyCase& c = GetParam();
  make_main_window();
  c.input();
  pmtest::process_pending();
  auto chars = logged({WM_CHAR});
  // An ASSERT, because the loop indexes the expected lists by the messages that came.
  ASSERT_EQ(chars.size(), c.flagsSet.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    SCOPED_TRACE(i);
    USHORT flags = USHORT(chars[i].mp1);
    EXPECT_EQ(chars[i].window, client);
    // A flag in neither list is left open: the release after a shifted space, for one, may or may
    // not carry KC_SHIFT.
    EXPECT_EQ(flags & c.flagsSet[i], c.flagsSet[i]);
    EXPECT_EQ(flags & c.flagsClear[i], 0);
    EXPECT_EQ((chars[i].mp1 >> 16) & 0xFF, 1u);  // repeat count
    EXPECT_EQ(USHORT(chars[i].mp2), c.characters[i]);
    EXPECT_EQ(USHORT(chars[i].mp2 >> 16), c.virtualKeys[i]);
  }
}

// A press and its release give two messages, a release alone gives one. Letters carry virtual key
// 0, F1 and Left carry character 0, and Space, Esc and Tab carry both. The code page 437 letter
// arrives as its single byte 0x82.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(
        KeyCase{"Space", [] { pmtest::press_char(' '); }, {KC_CHAR, KC_CHAR | KC_KEYUP}, {KC_KEYUP, 0}, {32, 32},
                {VK_SPACE, VK_SPACE}},
        KeyCase{"ReleaseAlone", [] { pmtest::release_char(' '); }, {KC_KEYUP}, {0}, {32}, {VK_SPACE}},
        KeyCase{"ShiftedSpace", [] { pmtest::press_char(' ', KC_SHIFT); }, {KC_CHAR | KC_SHIFT, KC_KEYUP},
                {KC_KEYUP, 0}, {32, 32}, {VK_SPACE, VK_SPACE}},
        KeyCase{"Letter", [] { pmtest::type_text("a"); }, {KC_CHAR, KC_KEYUP}, {KC_KEYUP | KC_VIRTUALKEY, 0},
                {'a', 'a'}, {0, 0}},
        KeyCase{"Cp437Letter", [] { pmtest::type_text("\x82"); }, {KC_CHAR, KC_KEYUP}, {KC_KEYUP, 0}, {0x82, 0x82},
                {0, 0}},
        KeyCase{"Escape", [] { pmtest::press_key(VK_ESC); }, {KC_VIRTUALKEY, KC_VIRTUALKEY | KC_KEYUP},
                {KC_KEYUP, 0}, {0x1B, 0x1B}, {VK_ESC, VK_ESC}},
        KeyCase{"F1", [] { pmtest::press_key(VK_F1); }, {KC_VIRTUALKEY, KC_KEYUP}, {KC_KEYUP | KC_CHAR, KC_CHAR},
                {0, 0}, {VK_F1, VK_F1}},
        KeyCase{"Tab", [] { pmtest::press_key(VK_TAB); }, {KC_VIRTUALKEY | KC_CHAR, KC_KEYUP}, {KC_KEYUP, 0},
                {9, 9}, {VK_TAB, VK_TAB}},
        KeyCase{"Left", [] { pmtest::press_key(VK_LEFT); }, {KC_VIRTUALKEY, KC_KEYUP}, {KC_KEYUP | KC_CHAR, 0},
                {0, 0}, {VK_LEFT, VK_LEFT}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// ---- Failures on demand ----------------------------------------------------

struct FaultCase {
  // Given to pmtest::fail_call, used as the test's name and compared in NamedCallFails: a name
  // without a branch there would be checked for nothing.
  const char* call;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.call; }

class FaultTest : public WindowTest, public ::testing::WithParamInterface<FaultCase> {};

// The fault is set after the fixture has made its own anchor block and queue, so it strikes the
// call in the branch and not the set-up.
TEST_P(FaultTest, NamedCallFails) {
  std::string call = GetParam().call;
  pmtest::fail_call(call.c_str());
  if (call == "WinInitialize") {
    EXPECT_EQ(WinInitialize(0), NULLHANDLE);
  } else if (call == "WinCreateMsgQueue") {
    // The fixture's queue goes first, so that the call is asked to make the only one. Once the
    // faults are cleared a new queue is made, and messageQueue names a live one again.
    WinDestroyMsgQueue(messageQueue);
    EXPECT_EQ(WinCreateMsgQueue(anchorBlock, 0), NULLHANDLE);
    pmtest::clear_faults();
    messageQueue = WinCreateMsgQueue(anchorBlock, 0);
    EXPECT_NE(messageQueue, NULLHANDLE);
  } else if (call == "WinRegisterClass") {
    EXPECT_FALSE(WinRegisterClass(anchorBlock, "Other", logging_proc, 0, 0));
  } else if (call == "WinCreateStdWindow") {
    ULONG flags = MAIN_FLAGS;
    // Starts as a value that is not NULLHANDLE, to show that the failing call clears the caller's
    // client handle and does not just leave it alone.
    HWND created = 1;
    EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, CLIENT_CLASS, nullptr, WS_VISIBLE, NULLHANDLE,
                                 TEST_MENU_FRAME, &created),
              NULLHANDLE);
    EXPECT_EQ(created, NULLHANDLE);
    EXPECT_TRUE(log().empty());  // no WM_CREATE
  } else if (call == "WinDlgBox") {
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, dismiss_on_command, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr),
              DID_ERROR);
    EXPECT_EQ(pmtest::unexpected_modal_count(), 0);  // nothing was shown
  }
}

// One test for each call that NamedCallFails has a branch for; a further call needs a line here
// and a branch there.
INSTANTIATE_TEST_SUITE_P(Calls, FaultTest,
                         ::testing::Values(FaultCase{"WinInitialize"}, FaultCase{"WinCreateMsgQueue"},
                                           FaultCase{"WinRegisterClass"}, FaultCase{"WinCreateStdWindow"},
                                           FaultCase{"WinDlgBox"}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.call); });

}  // namespace
