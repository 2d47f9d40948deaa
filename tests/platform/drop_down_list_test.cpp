// The drop-down list control: items inserted in order and at a place, the
// choice set and read back (none while empty), wrong indexes refused, all
// items taken away; Down and Up choose by keyboard without opening the
// list, and Enter and Esc on the closed list reach the dialog.
#include <string>
#include <vector>

#include <QVariant>

#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"

namespace {

MRESULT choice_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    WinDismissDlg(dialog, SHORT1FROMMP(mp1));
    return nullptr;
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}

SHORT send(HWND dialog, ULONG msg, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
  return SHORT(SHORT1FROMMR(WinSendDlgItemMsg(dialog, TEST_DROP_DOWN, msg, mp1, mp2)));
}

SHORT insert(HWND dialog, SHORT at, const char* text) {
  return send(dialog, LM_INSERTITEM, MPFROMSHORT(at), MPFROMP(const_cast<char*>(text)));
}

class DropDownListTest : public WindowTest {
 protected:
  ULONG run_choice(pmtest::ModalAction action) {
    HWND frame = make_main_window();
    pmtest::when_modal(std::move(action));
    return WinDlgBox(HWND_DESKTOP, frame, choice_dialog_proc, NULLHANDLE, TEST_DIALOG_CHOICE, nullptr);
  }
};

TEST_F(DropDownListTest, ItemsAndTheChoiceRoundTrip) {
  std::vector<SHORT> got;
  std::string shown;
  run_choice([&](HWND dialog) {
    got.push_back(send(dialog, LM_QUERYSELECTION));  // empty: none
    got.push_back(insert(dialog, LIT_END, "Normal"));
    got.push_back(insert(dialog, LIT_END, "Slow"));
    got.push_back(insert(dialog, 0, "Fran\x87" "ais"));  // cp437 ç, at the top
    got.push_back(send(dialog, LM_QUERYITEMCOUNT));
    got.push_back(send(dialog, LM_QUERYSELECTION));  // the first item inserted is shown
    got.push_back(send(dialog, LM_SELECTITEM, MPFROMSHORT(2), MPFROMLONG(TRUE)));
    got.push_back(send(dialog, LM_QUERYSELECTION));
    got.push_back(send(dialog, LM_SELECTITEM, MPFROMSHORT(3), MPFROMLONG(TRUE)));  // no such item
    got.push_back(send(dialog, LM_QUERYSELECTION));
    send(dialog, LM_SELECTITEM, MPFROMSHORT(0), MPFROMLONG(TRUE));
    pmtest::process_pending();
    auto* list = win_record(WinWindowFromID(dialog, TEST_DROP_DOWN))->widget.data();
    shown = list->property("currentText").toString().toStdString();
    send(dialog, LM_DELETEALL);
    got.push_back(send(dialog, LM_QUERYITEMCOUNT));
    got.push_back(send(dialog, LM_QUERYSELECTION));
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_EQ(got, (std::vector<SHORT>{LIT_NONE, 0, 1, 0, 3, 1, TRUE, 2, FALSE, 2, 0, LIT_NONE}));
  EXPECT_EQ(shown, "Fran\u00E7ais");
}

// The list has the focus first (the first tab stop): Down and Up choose,
// Enter presses the default button, Esc cancels.
TEST_F(DropDownListTest, KeysChooseAndEnterAndEscReachTheDialog) {
  for (auto [key, result] : {std::pair{VK_ENTER, DID_OK}, std::pair{VK_ESC, DID_CANCEL}}) {
    std::vector<SHORT> chosen;
    ULONG got = run_choice([&, key = key](HWND dialog) {
      for (const char* item : {"one", "two", "three"}) insert(dialog, LIT_END, item);
      EXPECT_EQ(pmtest::focus_window(), WinWindowFromID(dialog, TEST_DROP_DOWN));
      for (USHORT step : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}) {
        pmtest::press_key(step);
        pmtest::process_pending();
        chosen.push_back(send(dialog, LM_QUERYSELECTION));
      }
      pmtest::press_key(key);
    });
    EXPECT_EQ(chosen, (std::vector<SHORT>{1, 2, 2, 1})) << "the last Down stays on the last item";
    EXPECT_EQ(got, result);
  }
}

}  // namespace
