// Disabled frames: a frame that WinEnableWindow or a modal window disables
// refuses clicks, keys, shortcuts and mnemonics, the action bar by keyboard
// and the window manager's close request, and keeps its look; enabled
// again, it takes all of them. The input comes as the window system gives
// it, through the frame's native window.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"

namespace {

QWidget* frame_widget(HWND frame) { return win_record(frame)->widget; }
QWindow* native(HWND frame) { return frame_widget(frame)->windowHandle(); }

QMenuBar* action_bar(HWND frame) {
  return qobject_cast<QMenuBar*>(win_record(WinWindowFromID(frame, FID_MENU))->widget.data());
}

// A click on an item of the action bar, where the person sees it.
void click_bar_item(HWND frame, USHORT id) {
  QMenuBar* bar = action_bar(frame);
  for (QAction* item : bar->actions()) {
    if (item->data().toInt() != id) continue;
    QPoint at = bar->mapTo(frame_widget(frame), bar->actionGeometry(item).center());
    QTest::mouseClick(native(frame), Qt::LeftButton, Qt::NoModifier, at);
    return;
  }
  ADD_FAILURE() << "no item " << id << " on the action bar";
}

void press(HWND frame, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(native(frame), key, modifiers);
}

QImage look_of(HWND frame) { return frame_widget(frame)->grab().toImage(); }

// What a person does to the main window, and the message it gives the
// client when the window is enabled.
struct InputCase {
  const char* name;
  std::function<void(HWND frame)> act;
  ULONG msg;
  USHORT id;  // the low word of mp1: the command or the pull-down; 0 for any
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

const InputCase INPUT_CASES[] = {
    {"ClickOnABarCommand", [](HWND f) { click_bar_item(f, TEST_CMD_START); }, WM_COMMAND, TEST_CMD_START},
    {"ClickOnAPulldownTitle", [](HWND f) { click_bar_item(f, TEST_MENU_FILE); }, WM_INITMENU, TEST_MENU_FILE},
    {"AltAndAMnemonic", [](HWND f) { press(f, Qt::Key_S, Qt::AltModifier); }, WM_COMMAND, TEST_CMD_START},
    {"F10AndEnter",
     [](HWND f) {
       press(f, Qt::Key_F10);
       pmtest::process_pending();
       press(f, Qt::Key_Return);
     },
     WM_INITMENU, TEST_MENU_FILE},
    {"ALetterTyped", [](HWND f) { press(f, Qt::Key_A); }, WM_CHAR, 0},
    {"CloseRequest", [](HWND f) { native(f)->close(); }, WM_CLOSE, 0},
};

class DisabledFrameTest : public WindowTest, public ::testing::WithParamInterface<InputCase> {
 protected:
  // Acts, lets everything be handled, and closes what the act opened.
  void act_and_settle(HWND frame) {
    log().clear();
    GetParam().act(frame);
    pmtest::process_pending();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    pmtest::process_pending();
  }
  bool reached_client() const {
    for (const LoggedMessage& m : logged({GetParam().msg}))
      if (m.window == client && (GetParam().id == 0 || USHORT(m.mp1) == GetParam().id)) return true;
    return false;
  }
  static bool any_input_reached(HWND window) {
    for (const LoggedMessage& m : logged({WM_COMMAND, WM_INITMENU, WM_CHAR, WM_CLOSE}))
      if (m.window == window) return true;
    return false;
  }
};

TEST_P(DisabledFrameTest, RefusedWhileDisabledTakenOnceEnabled) {
  HWND frame = make_main_window();
  ASSERT_TRUE(WinEnableWindow(frame, FALSE));
  EXPECT_FALSE(WinIsWindowEnabled(frame));
  EXPECT_FALSE(WinIsWindowEnabled(client)) << "its client is disabled with it";
  act_and_settle(frame);
  EXPECT_FALSE(any_input_reached(client));
  EXPECT_TRUE(pmtest::is_shown(frame));
  ASSERT_TRUE(WinEnableWindow(frame, TRUE));
  EXPECT_TRUE(WinIsWindowEnabled(client));
  act_and_settle(frame);
  EXPECT_TRUE(reached_client());
}

INSTANTIATE_TEST_SUITE_P(Input, DisabledFrameTest, ::testing::ValuesIn(INPUT_CASES),
                         [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

using DisabledOwnerTest = WindowTest;

// While a dialog is up its owner takes no click, mnemonic or close
// request, and keys typed on it reach the dialog, which has the focus.
TEST_F(DisabledOwnerTest, TheOwnerOfADialogTakesNoInputAndItsKeysReachTheDialog) {
  HWND frame = make_main_window();
  bool reached = true;
  bool dialogStayed = false;
  std::string typed;
  pmtest::when_modal([&](HWND dialog) {
    log().clear();
    click_bar_item(frame, TEST_CMD_START);
    click_bar_item(frame, TEST_MENU_FILE);
    press(frame, Qt::Key_S, Qt::AltModifier);
    native(frame)->close();
    press(frame, Qt::Key_A);
    pmtest::process_pending();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    pmtest::process_pending();
    reached = !logged({WM_COMMAND, WM_INITMENU, WM_CHAR, WM_CLOSE}).empty();
    dialogStayed = pmtest::is_shown(dialog) && !win_record(dialog)->dismissed;
    typed = pmtest::control_text(dialog, TEST_ENTRY_FIELD);
    WinDismissDlg(dialog, DID_OK);
  });
  WinDlgBox(HWND_DESKTOP, frame, nullptr, NULLHANDLE, TEST_DIALOG_ENTRY, nullptr);
  EXPECT_FALSE(reached);
  EXPECT_TRUE(dialogStayed);
  EXPECT_EQ(typed, "sa") << "Alt+S and A, as the entry field takes them";
}

// A disabled PM frame looks as it did, menu bar and all: neither disabling
// it nor a dialog opening over it changes a pixel.
TEST_F(DisabledOwnerTest, ADisabledFrameKeepsItsLook) {
  HWND frame = make_main_window();
  const QImage enabled = look_of(frame);
  WinEnableWindow(frame, FALSE);
  pmtest::process_pending();
  EXPECT_EQ(look_of(frame), enabled);
  WinEnableWindow(frame, TRUE);
  QImage underTheDialog;
  pmtest::when_modal([&](HWND dialog) {
    underTheDialog = look_of(frame);
    WinDismissDlg(dialog, DID_OK);
  });
  WinDlgBox(HWND_DESKTOP, frame, nullptr, NULLHANDLE, TEST_DIALOG_ENTRY, nullptr);
  EXPECT_EQ(underTheDialog, enabled);
}

// Disabling a control greys it, as before; its frame stays enabled.
TEST_F(DisabledOwnerTest, ADisabledControlIsGreyed) {
  HWND frame = make_main_window();
  QImage enabled, disabled;
  bool frameEnabled = false;
  pmtest::when_modal([&](HWND dialog) {
    HWND entry = WinWindowFromID(dialog, TEST_ENTRY_FIELD);
    WinSetDlgItemText(dialog, TEST_ENTRY_FIELD, "cat");
    enabled = win_record(entry)->widget->grab().toImage();
    WinEnableWindow(entry, FALSE);
    disabled = win_record(entry)->widget->grab().toImage();
    frameEnabled = WinIsWindowEnabled(dialog);
    EXPECT_FALSE(WinIsWindowEnabled(entry));
    WinDismissDlg(dialog, DID_OK);
  });
  WinDlgBox(HWND_DESKTOP, frame, nullptr, NULLHANDLE, TEST_DIALOG_ENTRY, nullptr);
  EXPECT_NE(disabled, enabled);
  EXPECT_TRUE(frameEnabled);
}

}  // namespace
