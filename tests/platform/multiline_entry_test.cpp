// The multi-line entry (WC_MLE): Enter starts a new line and Tab leaves it,
// while Esc and Enter elsewhere are the dialog's; its text crosses as code
// page 437 with SUB for a character the code page lacks. And the code page
// translation that the program's list files use.
#include <QApplication>
#include <QKeyEvent>
#include <string>

#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"

namespace {

ULONG commandSeen = 0;

MRESULT list_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    commandSeen = SHORT1FROMMP(mp1);
    WinDismissDlg(dialog, commandSeen);
    return nullptr;
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}

class MultiLineEntryTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    commandSeen = 0;
  }
  ULONG run_list_dialog(pmtest::ModalAction action) {
    HWND frame = make_main_window();
    pmtest::when_modal(std::move(action));
    return WinDlgBox(HWND_DESKTOP, frame, list_dialog_proc, NULLHANDLE, TEST_DIALOG_LIST, nullptr);
  }
  static std::string list_text(HWND dialog) {
    ULONG length = LONGFROMMR(WinSendDlgItemMsg(dialog, TEST_LIST, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
    std::string text(length + 1, '\0');
    LONG got = WinQueryDlgItemText(dialog, TEST_LIST, LONG(text.size()), text.data());
    text.resize(std::size_t(got));
    return text;
  }
};

// The focus starts in it, Enter makes lines there, Tab goes on to the check
// box, and Enter there is the default button's.
TEST_F(MultiLineEntryTest, EnterStartsALineTabLeavesAndEnterOutsidePressesTheDefault) {
  std::string text;
  ULONG focusFirst = 0;
  ULONG focusAfterTab = 0;
  ULONG result = run_list_dialog([&](HWND dialog) {
    focusFirst = WinQueryWindowUShort(pmtest::focus_window(), QWS_ID);
    pmtest::type_text("one");
    pmtest::press_key(VK_NEWLINE);
    pmtest::type_text("caf\x82");
    pmtest::press_key(VK_ENTER);
    pmtest::type_text("three");
    pmtest::press_key(VK_TAB);
    pmtest::process_pending();
    focusAfterTab = WinQueryWindowUShort(pmtest::focus_window(), QWS_ID);
    text = list_text(dialog);
    pmtest::press_key(VK_NEWLINE);
  });
  EXPECT_EQ(focusFirst, TEST_LIST);
  EXPECT_EQ(text, "one\ncaf\x82\nthree");
  EXPECT_EQ(focusAfterTab, TEST_LIST_CHECK);
  EXPECT_EQ(result, DID_OK);
  EXPECT_EQ(commandSeen, DID_OK);
}

TEST_F(MultiLineEntryTest, EscInTheListIsTheDialogs) {
  ULONG result = run_list_dialog([](HWND) {
    pmtest::type_text("word");
    pmtest::press_key(VK_ESC);
  });
  EXPECT_EQ(result, DID_CANCEL);
}

// A text set shows as its lines; a character code page 437 has no byte for,
// typed or pasted, reads back as SUB, never as a '?' the user could type.
TEST_F(MultiLineEntryTest, TextSetAndReadInCodePage437WithSubForTheRest) {
  std::string set;
  std::string typed;
  std::string shown;
  run_list_dialog([&](HWND dialog) {
    WinSetDlgItemText(dialog, TEST_LIST, "na\xA4" "a\nHudson Bay\n");
    set = list_text(dialog);
    shown = pmtest::control_text(dialog, TEST_LIST);
    WinSetDlgItemText(dialog, TEST_LIST, "");
    QWidget* editor = win_record(WinWindowFromID(dialog, TEST_LIST))->widget;
    mq_send_key(editor, Qt::Key_unknown, QString::fromUtf8("\xF0\x9F\x98\x80"), Qt::NoModifier, true, true);
    mq_send_key(editor, Qt::Key_unknown, QString::fromUtf8("\xE2\x82\xAC"), Qt::NoModifier, true, true);  // the euro sign
    pmtest::type_text("?");
    pmtest::process_pending();
    typed = list_text(dialog);
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_EQ(set, "na\xA4" "a\nHudson Bay\n");
  EXPECT_EQ(shown, "na\xC3\xB1" "a\nHudson Bay\n");
  EXPECT_EQ(typed, "\x1A\x1A?");
}

TEST(CodePageTranslation, BetweenCodePage437AndUtf8) {
  struct Case {
    const char* name;
    ULONG from, to;
    std::string source, expected;
    ULONG size;
    BOOL fits;
  };
  const Case cases[] = {
      {"letters to UTF-8", CP_437, CP_UTF8, "caf\x82 \xA4", "caf\xC3\xA9 \xC3\xB1", 64, TRUE},
      {"letters from UTF-8", CP_UTF8, CP_437, "caf\xC3\xA9 \xC3\xB1", "caf\x82 \xA4", 64, TRUE},
      {"an emoji from UTF-8", CP_UTF8, CP_437, "a\xF0\x9F\x98\x80" "b", "a\x1A" "b", 64, TRUE},
      {"a byte that is no UTF-8", CP_UTF8, CP_437, "a\xFF" "b", "a\x1A" "b", 64, TRUE},
      {"cut to the buffer", CP_437, CP_UTF8, "\x82\x82", "\xC3\xA9\xC3", 4, FALSE},
      {"an unknown code page", 850, CP_UTF8, "abc", "", 64, FALSE},
  };
  for (const Case& c : cases) {
    char buffer[64];
    BOOL fits = WinCpTranslateString(NULLHANDLE, c.from, c.source.c_str(), c.to, c.size, buffer);
    EXPECT_EQ(fits, c.fits) << c.name;
    EXPECT_EQ(std::string(buffer), c.expected) << c.name;
  }
}

}  // namespace
