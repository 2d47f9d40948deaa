// Dialogs from templates and their controls: Enter, Esc and F1 in
// WinDefDlgProc (a hidden default button too), the help button, the first
// focus, check boxes, entry fields and their texts, the owner that is
// disabled while the dialog is not, and dialogs prepared unseen.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <cstring>
#include <string>
#include <vector>

#include "platform/qt/graphics/fonts.h"
#include "platform/qt/windows/resource_lookup.h"
#include "platform/qt/windows/window_internal.h"
#include "tests/platform/ink_pieces.h"
#include "tests/platform/window_fixture.h"

namespace {

constexpr ULONG HELP_RESULT = 77;

// Logs what the dialog gets; a command ends it with its id, WM_HELP with 77.
std::vector<LoggedMessage> dialogLog;

MRESULT logging_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  dialogLog.push_back({dialog, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
  switch (msg) {
    case WM_COMMAND:
      WinDismissDlg(dialog, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_HELP:
      WinDismissDlg(dialog, HELP_RESULT);
      return nullptr;
    default:
      return WinDefDlgProc(dialog, msg, mp1, mp2);
  }
}

class DialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dialogLog.clear();
  }
  // Runs a dialog owned by a main window; action acts once it is up.
  ULONG run_dialog(ULONG id, pmtest::ModalAction action) {
    frame = make_main_window();
    pmtest::when_modal(std::move(action));
    return WinDlgBox(HWND_DESKTOP, frame, logging_dialog_proc, NULLHANDLE, id, nullptr);
  }
  static std::vector<ULONG> dialog_messages(ULONG msg) {
    std::vector<ULONG> firstParams;
    for (const LoggedMessage& m : dialogLog)
      if (m.msg == msg) firstParams.push_back(m.mp1);
    return firstParams;
  }
  HWND frame = NULLHANDLE;
};

struct KeyCase {
  const char* name;
  ULONG dialogId;
  USHORT virtualKey;
  ULONG result;          // what WinDlgBox returns
  ULONG message;         // what the dialog procedure got
  ULONG firstParameter;  // its low 16 bits of mp1: the command, or for WM_HELP the focus window's id
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class DialogKeyTest : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyTest, DefaultDialogProcedureTurnsKeysIntoMessages) {
  const KeyCase& c = GetParam();
  ULONG result = run_dialog(c.dialogId, [&](HWND) { pmtest::press_key(c.virtualKey); });
  EXPECT_EQ(result, c.result);
  auto got = dialog_messages(c.message);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(USHORT(got[0]), c.firstParameter);
  EXPECT_EQ(pmtest::unexpected_modal_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeyTest,
    ::testing::Values(KeyCase{"EnterPressesHiddenDefault", TEST_DIALOG_ENTRY, VK_NEWLINE, DID_OK, WM_COMMAND, DID_OK},
                      KeyCase{"KeypadEnterToo", TEST_DIALOG_ENTRY, VK_ENTER, DID_OK, WM_COMMAND, DID_OK},
                      KeyCase{"EscCancels", TEST_DIALOG_ENTRY, VK_ESC, DID_CANCEL, WM_COMMAND, DID_CANCEL},
                      KeyCase{"F1AsksForHelp", TEST_DIALOG_ENTRY, VK_F1, HELP_RESULT, WM_HELP, TEST_ENTRY_FIELD},
                      KeyCase{"EscInOptions", TEST_DIALOG_OPTIONS, VK_ESC, DID_CANCEL, WM_COMMAND, DID_CANCEL},
                      KeyCase{"F1InOptions", TEST_DIALOG_OPTIONS, VK_F1, HELP_RESULT, WM_HELP, TEST_CHECK_FIRST}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, EnterWithoutDefaultButtonDoesNothing) {
  ULONG result = run_dialog(TEST_DIALOG_OPTIONS, [](HWND dialog) {
    pmtest::press_key(VK_NEWLINE);  // the focus is on a check box
    pmtest::process_pending();
    WinDismissDlg(dialog, 5);
  });
  EXPECT_EQ(result, 5u);
  EXPECT_TRUE(dialog_messages(WM_COMMAND).empty());
}

// Tab from the first check box to a push button that is no default, and
// Enter presses it.
TEST_F(DialogTest, EnterPressesTheFocusedPushButton) {
  struct Case {
    const char* name;
    int tabs;
    ULONG pressed;
  };
  const Case cases[] = {
      {"OK", 2, DID_OK},
      {"Esc", 3, DID_CANCEL},
  };
  for (const Case& c : cases) {
    dialogLog.clear();
    ULONG result = run_dialog(TEST_DIALOG_OPTIONS, [&](HWND) {
      for (int i = 0; i < c.tabs; ++i) pmtest::press_key(VK_TAB);
      pmtest::press_key(VK_NEWLINE);
    });
    EXPECT_EQ(result, c.pressed) << c.name;
    EXPECT_EQ(dialog_messages(WM_COMMAND), std::vector<ULONG>{c.pressed}) << c.name;
    WinDestroyWindow(frame);
  }
}

struct ButtonCase {
  const char* name;
  USHORT id;
  ULONG message;
  ULONG result;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

class DialogButtonTest : public DialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DialogButtonTest, ClickedButtonSendsItsMessage) {
  const ButtonCase& c = GetParam();
  ULONG result = run_dialog(TEST_DIALOG_OPTIONS, [&](HWND dialog) { pmtest::click_control(dialog, c.id); });
  EXPECT_EQ(result, c.result);
  ASSERT_EQ(dialog_messages(c.message).size(), 1u);
  EXPECT_EQ(USHORT(dialog_messages(c.message)[0]), c.id);
  if (c.message == WM_HELP) {
    EXPECT_TRUE(dialog_messages(WM_COMMAND).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, DialogButtonTest,
                         ::testing::Values(ButtonCase{"Ok", USHORT(DID_OK), WM_COMMAND, DID_OK},
                                           ButtonCase{"Esc", USHORT(DID_CANCEL), WM_COMMAND, DID_CANCEL},
                                           ButtonCase{"Help", TEST_HELP_BUTTON, WM_HELP, HELP_RESULT}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, InitDialogComesFirstAndTheFirstTabStopGetsTheFocus) {
  HWND focused = NULLHANDLE;
  HWND entry = NULLHANDLE;
  run_dialog(TEST_DIALOG_ENTRY, [&](HWND dialog) {
    focused = pmtest::focus_window();
    entry = WinWindowFromID(dialog, TEST_ENTRY_FIELD);
    WinDismissDlg(dialog, DID_OK);
  });
  ASSERT_FALSE(dialogLog.empty());
  EXPECT_EQ(dialogLog.front().msg, ULONG(WM_INITDLG));
  EXPECT_NE(entry, NULLHANDLE);
  EXPECT_EQ(focused, entry);
}

// Styles hide the focus mark until Tab is first pressed in a window; a
// dialog shows it from the moment it opens, on a check box as on a push
// button that gets the focus without the keyboard.
TEST_F(DialogTest, TheFocusIsMarkedBeforeAnyKeyIsPressed) {
  auto picture = [](HWND dialog, USHORT id) {
    return win_record(WinWindowFromID(dialog, id))->widget->grab().toImage();
  };
  bool checkBoxMarked = false, buttonMarked = false;
  run_dialog(TEST_DIALOG_OPTIONS, [&](HWND dialog) {
    QImage firstFocused = picture(dialog, TEST_CHECK_FIRST);
    QImage okUnfocused = picture(dialog, DID_OK);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, DID_OK));
    pmtest::process_pending();
    checkBoxMarked = picture(dialog, TEST_CHECK_FIRST) != firstFocused;
    buttonMarked = picture(dialog, DID_OK) != okUnfocused;
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_TRUE(checkBoxMarked) << "the first check box looks the same with the focus as without";
  EXPECT_TRUE(buttonMarked) << "OK looks the same with the focus as without";
}

TEST_F(DialogTest, CheckBoxStateRoundTripsAndAMissingIdReadsUnchecked) {
  std::vector<ULONG> reads;
  run_dialog(TEST_DIALOG_OPTIONS, [&](HWND dialog) {
    auto query = [&](USHORT id) { return LONGFROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, MPVOID, MPVOID)); };
    reads.push_back(query(TEST_CHECK_FIRST));
    WinSendDlgItemMsg(dialog, TEST_CHECK_FIRST, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
    reads.push_back(query(TEST_CHECK_FIRST));
    reads.push_back(query(TEST_CHECK_SECOND));
    WinSendDlgItemMsg(dialog, TEST_CONTROL_NONE, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
    reads.push_back(query(TEST_CONTROL_NONE));
    WinSendDlgItemMsg(dialog, TEST_CHECK_FIRST, BM_SETCHECK, MPFROMSHORT(0), MPVOID);
    reads.push_back(query(TEST_CHECK_FIRST));
    pmtest::click_control(dialog, TEST_CHECK_SECOND);  // an auto check box toggles itself
    reads.push_back(query(TEST_CHECK_SECOND));
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_EQ(reads, (std::vector<ULONG>{0, 1, 0, 0, 0, 1}));
}

// The room a title bar needs at the least: the title in the title font
// and one button (close) beside it.
int title_room(const QString& title) {
  QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  return metrics.horizontalAdvance(title) + metrics.height();
}

// A decoration drawn by Qt itself (Wayland) cuts a title wider than its
// window; the dialog grows across instead, its controls inside it.
TEST_F(DialogTest, ADialogIsAtLeastAsWideAsItsTitle) {
  int width = 0, title = 0;
  bool okInside = false;
  run_dialog(TEST_DIALOG_NARROW, [&](HWND dialog) {
    QWidget* widget = win_record(dialog)->widget;
    width = widget->width();
    title = title_room(widget->windowTitle());
    QWidget* ok = win_record(WinWindowFromID(dialog, DID_OK))->widget;
    okInside = widget->rect().contains(ok->geometry());
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_GE(width, title);
  EXPECT_TRUE(okInside);
}

TEST_F(DialogTest, SpaceTogglesTheFocusedCheckBox) {
  ULONG checked = 0;
  run_dialog(TEST_DIALOG_OPTIONS, [&](HWND dialog) {
    pmtest::press_char(' ');  // the first tab stop is the first check box
    pmtest::process_pending();  // keys are routed when the loop takes them
    checked = LONGFROMMR(WinSendDlgItemMsg(dialog, TEST_CHECK_FIRST, BM_QUERYCHECK, MPVOID, MPVOID));
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_EQ(checked, 1u);
}

struct EntryCase {
  const char* name;
  LONG limit;         // 0: none set
  const char* typed;  // code page 437
  LONG bufferLength;
  const char* read;
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class EntryFieldTest : public DialogTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryFieldTest, TypedTextIsReadBackCutToLimitAndBuffer) {
  const EntryCase& c = GetParam();
  std::string read;
  ULONG length = 0;
  run_dialog(TEST_DIALOG_ENTRY, [&](HWND dialog) {
    if (c.limit > 0) WinSendDlgItemMsg(dialog, TEST_ENTRY_FIELD, EM_SETTEXTLIMIT, MPFROMSHORT(c.limit), MPVOID);
    pmtest::type_text(c.typed);
    pmtest::process_pending();
    char buffer[100];
    length = WinQueryDlgItemText(dialog, TEST_ENTRY_FIELD, c.bufferLength, buffer);
    read = buffer;
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_EQ(read, c.read);
  EXPECT_EQ(length, std::strlen(c.read));
}

// The answer field: 14 dialog units high with a 16-point font of its own.
// Whatever the dialog font (and so the dialog unit), a whole line of its
// font fits inside its border and margin, descenders too, and ES_MARGIN
// keeps the text off the border.
TEST_F(DialogTest, AnEntryFieldShowsAWholeLineInsideItsMargin) {
  const QFont before = QApplication::font();
  for (int points : {6, 9, 14}) {
    QFont dialogFont = before;
    dialogFont.setPointSize(points);
    QApplication::setFont(dialogFont);
    int height = 0, needed = 0, leftMargin = 0;
    bool framed = false;
    run_dialog(TEST_DIALOG_ENTRY, [&](HWND dialog) {
      auto* entry = qobject_cast<QLineEdit*>(win_record(WinWindowFromID(dialog, TEST_ENTRY_FIELD))->widget.data());
      ASSERT_NE(entry, nullptr);
      int border = entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, entry);
      height = entry->height() - 2 * border;  // inside the border
      needed = QFontMetrics(entry->font()).height();
      leftMargin = entry->textMargins().left();
      framed = entry->hasFrame();
      WinDismissDlg(dialog, DID_OK);
    });
    EXPECT_GE(height, needed) << points << " points: a line of the field's font is cut";
    EXPECT_GT(leftMargin, 0) << points << " points";
    EXPECT_TRUE(framed) << points << " points";
    WinDestroyWindow(frame);
  }
  QApplication::setFont(before);
}

// A spelling program shows every letter on its own: a static text and the
// text typed into an entry field, in a face that joins "ff", "fi" and "fl"
// when shaped, show as many pieces of ink as their letters drawn alone.
TEST_F(DialogTest, TextsAndTypedAnswersShowEveryLetterApart) {
  struct Shown {
    std::string what;
    int pieces, letters, shaped;
  };
  std::vector<Shown> shown;
  const auto look = [&](HWND control, const char* what, const char* text) {
    const QFont font = win_record(control)->widget->font();
    shown.push_back({what, ink::pieces(pmtest::window_pixels(control)), ink::pieces_of_letters(text, font),
                     ink::pieces_of_text(text, ink::shaped(font))});
  };
  run_dialog(TEST_DIALOG_LETTERS, [&](HWND dialog) {
    pmtest::type_text("duffin");  // the first tab stop is the entry field
    pmtest::press_key(VK_TAB);     // the focus leaves it, and its cursor with it
    pmtest::process_pending();
    look(WinWindowFromID(dialog, TEST_ENTRY_FIELD), "typed", "duffin");
    look(WinWindowFromID(dialog, TEST_LETTERS_TEXT), "text", "office");
    WinDismissDlg(dialog, DID_OK);
  });
  ASSERT_EQ(shown.size(), 2u);
  for (const Shown& s : shown) {
    ASSERT_LT(s.shaped, s.letters) << s.what << ": the face joins no letters";
    EXPECT_EQ(s.pieces, s.letters) << s.what;
  }
}

const char FORTY[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";

INSTANTIATE_TEST_SUITE_P(
    Texts, EntryFieldTest,
    ::testing::Values(EntryCase{"DefaultLimitIs32", 0, FORTY, 100, "abcdefghijklmnopqrstuvwxyzABCDEF"},
                      EntryCase{"OwnLimit", 5, FORTY, 100, "abcde"},
                      EntryCase{"CutToBuffer", 0, "Prince Edward", 7, "Prince"},
                      EntryCase{"Cp437Letters", 0, "caf\x82 \x8A", 100, "caf\x82 \x8A"},
                      EntryCase{"Empty", 0, "", 50, ""}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, ItemTextsSetAndQueried) {
  std::string shown;
  char buffer[20] = "x";
  ULONG missing = 1;
  run_dialog(TEST_DIALOG_ENTRY, [&](HWND dialog) {
    WinSetDlgItemText(dialog, 256, "Ren\x82");
    shown = pmtest::control_text(dialog, 256);
    missing = WinQueryDlgItemText(dialog, TEST_CONTROL_NONE, sizeof buffer, buffer);
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_EQ(shown, "Ren\xC3\xA9");
  EXPECT_EQ(missing, 0u);
  EXPECT_STREQ(buffer, "");
}

TEST_F(DialogTest, OwnerIsDisabledWhileTheDialogIsNot) {
  BOOL ownerEnabled = TRUE;
  BOOL dialogEnabled = FALSE;
  HWND parent = NULLHANDLE;
  HWND owner = NULLHANDLE;
  run_dialog(TEST_DIALOG_OPTIONS, [&](HWND dialog) {
    ownerEnabled = WinIsWindowEnabled(frame);
    dialogEnabled = WinIsWindowEnabled(dialog) && WinIsWindowEnabled(WinWindowFromID(dialog, DID_OK));
    parent = WinQueryWindow(dialog, QW_PARENT);
    owner = WinQueryWindow(dialog, QW_OWNER);
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(dialogEnabled);
  EXPECT_EQ(parent, HWND_DESKTOP);
  EXPECT_EQ(owner, frame);
  EXPECT_TRUE(WinIsWindowEnabled(frame));
}

TEST_F(DialogTest, DialogIdTitleAndDestruction) {
  HWND seen = NULLHANDLE;
  USHORT id = 0;
  std::string title;
  run_dialog(TEST_DIALOG_OPTIONS, [&](HWND dialog) {
    seen = dialog;
    id = WinQueryWindowUShort(dialog, QWS_ID);
    title = pmtest::native_title(dialog);
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_EQ(id, USHORT(TEST_DIALOG_OPTIONS));
  EXPECT_EQ(title, "Options");
  EXPECT_FALSE(WinIsWindow(anchorBlock, seen));
}

// Centring over the desktop as the program's dialogs do in WM_INITDLG.
TEST_F(DialogTest, DialogMovesInDesktopCoordinates) {
  SWP desktop;
  WinQueryWindowPos(HWND_DESKTOP, &desktop);
  SWP before{}, after{};
  run_dialog(TEST_DIALOG_OPTIONS, [&](HWND dialog) {
    WinQueryWindowPos(dialog, &before);
    LONG x = (desktop.cx - before.cx) / 2;
    LONG y = (desktop.cy - before.cy) / 2;
    WinSetWindowPos(dialog, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
    WinQueryWindowPos(dialog, &after);
    WinDismissDlg(dialog, DID_OK);
  });
  EXPECT_GT(before.cx, 0);
  EXPECT_EQ(after.cx, before.cx);
  EXPECT_EQ(after.x, (desktop.cx - before.cx) / 2);
  EXPECT_EQ(after.y, (desktop.cy - before.cy) / 2);
}

// Dialog units: x a quarter of the dialog font's average character width,
// y an eighth of its height, corner by corner. The OK button is at (5, 5),
// 40 x 14.
TEST_F(DialogTest, DialogUnitsBecomePelsFromTheDialogFont) {
  QFontMetrics metrics(dialog_font());
  SWP button{};
  run_dialog(TEST_DIALOG_OPTIONS, [&](HWND d) {
    WinQueryWindowPos(WinWindowFromID(d, DID_OK), &button);
    WinDismissDlg(d, DID_OK);
  });
  int unitX = metrics.averageCharWidth();
  int unitY = metrics.height();
  EXPECT_EQ(button.x, 5 * unitX / 4);
  EXPECT_EQ(button.y, 5 * unitY / 8);
  EXPECT_EQ(button.cx, 45 * unitX / 4 - 5 * unitX / 4);
  EXPECT_EQ(button.cy, 19 * unitY / 8 - 5 * unitY / 8);
}

// "Now spell it." in 16-point type is taller than its 13 units: shown whole.
TEST_F(DialogTest, TextTallerThanItsBoxIsNotCut) {
  SWP text{};
  run_dialog(TEST_DIALOG_ENTRY, [&](HWND d) {
    WinQueryWindowPos(WinWindowFromID(d, 256), &text);
    WinDismissDlg(d, DID_OK);
  });
  EXPECT_GE(text.cy, QFontMetrics(font_from_name_size("16.Tms Rmn")).height());
}

// The text and the entry field below it both need more than their boxes
// in their 16-point font: the dialog grows with them, and they stay apart
// and inside it.
TEST_F(DialogTest, TextsTallerThanTheirBoxesKeepApart) {
  SWP text{}, entry{}, dialog{};
  run_dialog(TEST_DIALOG_ENTRY, [&](HWND d) {
    WinQueryWindowPos(WinWindowFromID(d, 256), &text);
    WinQueryWindowPos(WinWindowFromID(d, TEST_ENTRY_FIELD), &entry);
    WinQueryWindowPos(d, &dialog);
    WinDismissDlg(d, DID_OK);
  });
  EXPECT_GE(text.y, entry.y + entry.cy) << "the text reaches down over the entry field";
  EXPECT_LE(text.y + text.cy, dialog.cy) << "the text reaches out of the dialog";
}

TEST_F(DialogTest, MissingTemplateGivesAnError) {
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, logging_dialog_proc, NULLHANDLE, 4242, nullptr), DID_ERROR);
  EXPECT_TRUE(dialogLog.empty());
}

// Counts the windows Qt shows, and keeps those it makes native, while it
// is installed.
class WindowWatch : public QObject {
 public:
  WindowWatch() { qApp->installEventFilter(this); }
  ~WindowWatch() override { qApp->removeEventFilter(this); }
  int shown = 0;
  std::vector<QPointer<QWidget>> made;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow()) return false;
    if (event->type() == QEvent::Show) ++shown;
    if (event->type() == QEvent::WinIdChange) made.emplace_back(widget);
    return false;
  }
};

// Lets the program wait for input a moment, as between two key strokes.
void wait_a_moment(HAB anchorBlock) {
  QTimer::singleShot(50, [] { WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID); });
  QMSG message;
  while (WinGetMsg(anchorBlock, &message, NULLHANDLE, 0, 0)) WinDispatchMsg(anchorBlock, &message);
}

// The first time the program waits, its dialogs that name fonts of their
// own and have not opened are prepared (their fonts loaded, the glyphs of
// their texts made) where nothing shows: no window is shown or focused, and
// no procedure hears of it. A dialog in the dialog font alone is left as it
// is. The windows made are hidden ones kept for the next dialogs, which
// are no windows of the program's.
TEST_F(DialogTest, UnopenedDialogsArePreparedUnseenTheFirstTimeTheProgramWaits) {
  const DialogTemplate& entry = *res_find_dialog(NULLHANDLE, TEST_DIALOG_ENTRY);
  const DialogTemplate& options = *res_find_dialog(NULLHANDLE, TEST_DIALOG_OPTIONS);
  ASSERT_FALSE(dlg_ready(entry)) << "an earlier test of this process waited";
  run_dialog(TEST_DIALOG_OPTIONS, [](HWND dialog) { WinDismissDlg(dialog, DID_OK); });
  EXPECT_TRUE(dlg_ready(options)) << "opened";
  EXPECT_FALSE(dlg_ready(entry));
  pmtest::process_pending();  // the options dialog's widget is deleted
  const std::vector<HWND> windows = win_children(HWND_DESKTOP);
  const auto nativeWindows = QGuiApplication::allWindows().size();
  const auto topLevels = QApplication::topLevelWidgets().size();
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  dialogLog.clear();
  log().clear();
  WindowWatch watch;
  wait_a_moment(anchorBlock);
  EXPECT_EQ(watch.shown, 0) << "a window was shown";
  EXPECT_FALSE(watch.made.empty()) << "no window kept for the dialogs that have not opened";
  for (const QPointer<QWidget>& made : watch.made) {
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->isVisible());
    EXPECT_EQ(win_from_widget(made), NULLHANDLE);
  }
  EXPECT_TRUE(dlg_ready(entry));
  EXPECT_FALSE(dlg_ready(*res_find_dialog(NULLHANDLE, TEST_DIALOG_EMPTY))) << "no fonts of its own";
  EXPECT_EQ(win_children(HWND_DESKTOP), windows);
  EXPECT_EQ(QGuiApplication::allWindows().size(), nativeWindows + watch.made.size());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels + watch.made.size());
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), focus);
  EXPECT_TRUE(dialogLog.empty());
  EXPECT_TRUE(logged({WM_INITDLG, WM_COMMAND, WM_CHAR, WM_CONTROL}).empty());
}

// A dialog opens in the window made while the program waited after one
// like it ended, with the same flags and title as in a window of its own.
TEST_F(DialogTest, TheNextDialogLikeOneThatEndedOpensInTheWindowMadeMeanwhile) {
  struct Seen {
    Qt::WindowFlags flags;
    std::string title;
    bool shown = false;
    std::string typed;
  };
  const HWND owner = make_main_window();
  const auto open = [owner](ULONG id) {
    Seen seen;
    pmtest::when_modal([&seen](HWND d) {
      seen.flags = win_record(d)->widget->windowFlags();
      seen.title = pmtest::native_title(d);
      seen.shown = pmtest::is_shown(d);
      pmtest::type_text("ok");
      pmtest::process_pending();
      seen.typed = pmtest::control_text(d, TEST_ENTRY_FIELD);
      WinDismissDlg(d, DID_OK);
    });
    WinDlgBox(HWND_DESKTOP, owner, logging_dialog_proc, NULLHANDLE, id, nullptr);
    return seen;
  };
  const Seen inItsOwn = open(TEST_DIALOG_OPTIONS);
  open(TEST_DIALOG_ENTRY);
  wait_a_moment(anchorBlock);
  for (ULONG id : {TEST_DIALOG_ENTRY, TEST_DIALOG_OPTIONS, TEST_DIALOG_ENTRY}) {
    WindowWatch watch;
    const Seen seen = open(id);
    EXPECT_TRUE(watch.made.empty()) << id << ": no window was kept for it";
    EXPECT_TRUE(seen.shown) << id;
    if (id == TEST_DIALOG_ENTRY) {
      EXPECT_TRUE(seen.flags.testFlag(Qt::FramelessWindowHint)) << "no title bar";
      EXPECT_EQ(seen.typed, "ok") << "keys reach its entry field";
    } else {
      EXPECT_EQ(seen.flags, inItsOwn.flags);
      EXPECT_EQ(seen.title, inItsOwn.title);
    }
    wait_a_moment(anchorBlock);
  }
}

}  // namespace
