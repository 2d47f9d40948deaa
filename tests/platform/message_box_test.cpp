// Message boxes as the user meets them: the buttons and icon of the style,
// the default button, Enter and Esc, the title, the window id and the result
// the caller gets; and the error alarm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/controls/message_box_internal.h"
#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"

namespace {

// Every box in these tests is opened with this id, so the id read from the open box and the one in
// its record are both checked against it.
constexpr ULONG BOX_ID = 1001;

// Gives null for a handle without a window record, so a caller can test the result instead of the
// record.
QWidget* box_widget(HWND box) {
  WindowRecord* record = win_record(box);
  return record ? record->widget.data() : nullptr;
}

// The labels of the box's push buttons, left to right, as shown (a
// mnemonic's letter underlined).
std::vector<std::string> button_labels(HWND box) {
  std::vector<std::string> labels;
  QWidget* widget = box_widget(box);
  if (widget == nullptr) return labels;
  // findChildren gives the buttons in the order of the object tree, which need not be the order on
  // the screen, so they are sorted by x. Comparing x() works as long as the buttons share a
  // parent.
  auto buttons = widget->findChildren<QPushButton*>();
  std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  // text() returns a copy, so taking out the mnemonic marker leaves the button itself alone:
  // "&Yes" is listed as "Yes".
  for (QPushButton* button : buttons) labels.push_back(button->text().remove(u'&').toStdString());
  return labels;
}

// Looks at the open box, then presses the button of mbid as a user would.
void look_then_press(std::function<void(HWND box)> look, ULONG mbid) {
  // Call this before the box is opened: WinMessageBox blocks, and the action queued here runs
  // while the box is up. look and mbid are captured by value because this function has returned by
  // then. What look itself captures by reference must live until the box has ended.
  pmtest::when_modal([look, mbid](HWND box) {
    look(box);
    // A box without the wanted button is ended with MBID_ERROR, so the test fails on its result
    // instead of waiting for a press that cannot come.
    if (QPushButton* button = mb_button(box, mbid)) button->click();
    else mb_dismiss(box, MBID_ERROR);
  });
}

// The boxes' owner is a main window's client.
class MessageBoxes : public WindowTest {
 protected:
  // A failed assertion here keeps the test body from running, but TearDown still runs, which is
  // why it checks frame_ before destroying it.
  void SetUp() override {
    WindowTest::SetUp();
    frame_ = make_main_window(FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER);
    ASSERT_NE(client, NULLHANDLE);
  }
  // Each queued action must have been used up by a box of its own test, otherwise it would answer
  // a box of a later one. The frame goes before the base class takes down what it set up.
  void TearDown() override {
    EXPECT_EQ(pmtest::pending_modal_actions(), 0u) << "a queued answer found no box";
    EXPECT_EQ(pmtest::unexpected_modal_count(), 0);
    if (frame_) WinDestroyWindow(frame_);
    WindowTest::TearDown();
  }
  // Blocks until the box has ended and returns its result, so whatever is to answer the box must
  // be queued or timed beforehand.
  ULONG show(ULONG style, PCSZ text = "The file exists.", PCSZ caption = nullptr) {
    return WinMessageBox(HWND_DESKTOP, client, text, caption, BOX_ID, style);
  }

  // The boxes are owned by the client, but the tests look at this frame to see whether the owner
  // is disabled.
  HWND frame_ = NULLHANDLE;
};

// One style appears in several rows, one for each button pressed, because a box gives a single
// result. The labels are compared as a whole list, so a missing, extra or misplaced button fails
// the row.
struct ButtonCase {
  const char* name;
  ULONG style;
  std::vector<std::string> labels;  // left to right
  ULONG pressed;                     // the button the user presses
};
const ButtonCase BUTTON_CASES[] = {
    // name                        style                 buttons                        pressed
    {"OK",                         MB_OK,                {"OK"},                        MBID_OK},
    {"OK of OK Cancel",            MB_OKCANCEL,          {"OK", "Cancel"},              MBID_OK},
    {"Cancel of OK Cancel",        MB_OKCANCEL,          {"OK", "Cancel"},              MBID_CANCEL},
    {"Retry of Retry Cancel",      MB_RETRYCANCEL,       {"Retry", "Cancel"},           MBID_RETRY},
    {"Cancel of Retry Cancel",     MB_RETRYCANCEL,       {"Retry", "Cancel"},           MBID_CANCEL},
    {"Abort",                      MB_ABORTRETRYIGNORE,  {"Abort", "Retry", "Ignore"},  MBID_ABORT},
    {"Retry",                      MB_ABORTRETRYIGNORE,  {"Abort", "Retry", "Ignore"},  MBID_RETRY},
    {"Ignore",                     MB_ABORTRETRYIGNORE,  {"Abort", "Retry", "Ignore"},  MBID_IGNORE},
    {"Yes of Yes No",              MB_YESNO,             {"Yes", "No"},                 MBID_YES},
    {"No of Yes No",               MB_YESNO,             {"Yes", "No"},                 MBID_NO},
    {"Yes of Yes No Cancel",       MB_YESNOCANCEL,       {"Yes", "No", "Cancel"},       MBID_YES},
    {"No of Yes No Cancel",        MB_YESNOCANCEL,       {"Yes", "No", "Cancel"},       MBID_NO},
    {"Cancel of Yes No Cancel",    MB_YESNOCANCEL,       {"Yes", "No", "Cancel"},       MBID_CANCEL},
    {"Cancel alone",               MB_CANCEL,            {"Cancel"},                    MBID_CANCEL},
    {"Enter alone",                MB_ENTER,             {"Enter"},                     MBID_ENTER},
    {"Enter of Enter Cancel",      MB_ENTERCANCEL,       {"Enter", "Cancel"},           MBID_ENTER},
    {"Cancel of Enter Cancel",     MB_ENTERCANCEL,       {"Enter", "Cancel"},           MBID_CANCEL},
    {"question style 21, No",      MB_YESNOCANCEL | MB_ICONQUESTION, {"Yes", "No", "Cancel"}, MBID_NO},
    {"error style 64",             MB_OK | MB_ERROR,     {"OK"},                        MBID_OK},
};

TEST_F(MessageBoxes, EachButtonGivesItsResult) {
  for (const ButtonCase& c : BUTTON_CASES) {
    std::vector<std::string> labels;
    // labels is filled while the box is open and compared after show returns, when the box has
    // ended.
    look_then_press([&](HWND box) { labels = button_labels(box); }, c.pressed);
    EXPECT_EQ(show(c.style), c.pressed) << c.name;
    EXPECT_EQ(labels, c.labels) << c.name;
  }
}

TEST_F(MessageBoxes, AnswerMessageBoxPressesTheButton) {
  pmtest::answer_message_box(MBID_NO);
  EXPECT_EQ(show(MB_YESNOCANCEL | MB_ICONQUESTION), MBID_NO);
  // The Yes answer finds only an OK button, and the caller gets MBID_ERROR instead of a box that
  // stays up.
  pmtest::answer_message_box(MBID_YES);  // a button the box lacks
  EXPECT_EQ(show(MB_OK), MBID_ERROR);
}

struct KeyCase {
  const char* name;
  ULONG style;
  USHORT key;
  ULONG result;  // 0: the key does nothing, the box stays
};
// A default button past the last one falls back: MB_DEFBUTTON3 on a box with OK alone still gives
// OK on Enter. Esc takes Cancel where there is one and OK where that is the sole button. With
// neither, as in Yes No, it does nothing.
const KeyCase KEY_CASES[] = {
    // name                             style                               key       result
    {"Enter on OK",                     MB_OK,                              VK_ENTER, MBID_OK},
    {"Enter on Yes No Cancel: Yes",     MB_YESNOCANCEL | MB_ICONQUESTION,   VK_ENTER, MBID_YES},
    {"second default button",           MB_YESNOCANCEL | MB_DEFBUTTON2,     VK_ENTER, MBID_NO},
    {"third default button",            MB_YESNOCANCEL | MB_DEFBUTTON3,     VK_ENTER, MBID_CANCEL},
    {"second of OK Cancel",             MB_OKCANCEL | MB_DEFBUTTON2,        VK_ENTER, MBID_CANCEL},
    {"a default beyond the buttons",    MB_OK | MB_DEFBUTTON3,              VK_ENTER, MBID_OK},
    {"Esc gives Cancel",                MB_YESNOCANCEL,                     VK_ESC,   MBID_CANCEL},
    {"Esc on OK Cancel",                MB_OKCANCEL,                        VK_ESC,   MBID_CANCEL},
    {"Esc on OK alone",                 MB_OK | MB_ERROR,                   VK_ESC,   MBID_OK},
    {"Esc on Yes No does nothing",      MB_YESNO,                           VK_ESC,   0},
    {"Esc on Abort Retry Ignore",       MB_ABORTRETRYIGNORE,                VK_ESC,   0},
};

TEST_F(MessageBoxes, EnterPressesTheDefaultAndEscCancels) {
  for (const KeyCase& c : KEY_CASES) {
    bool stayed = false;
    pmtest::when_modal([&](HWND box) {
      pmtest::press_key(c.key);
      pmtest::process_pending();  // keys are routed when the loop takes them
      // Read before the click below, which ends the box and would hide whether the key had done
      // so.
      stayed = !win_record(box)->dismissed;
      // Ends a box the key left open, or show would not return. The two rows with result 0 are
      // covered by one button each: Yes No by No, Abort Retry Ignore by Ignore.
      if (stayed) mb_button(box, MBID_NO) ? mb_button(box, MBID_NO)->click() : mb_button(box, MBID_IGNORE)->click();
    });
    ULONG result = show(c.style);
    if (c.result == 0) {
      EXPECT_TRUE(stayed) << c.name;
      // The result now comes from the click that ended the box, not from the key, so either of the
      // two buttons will do.
      EXPECT_TRUE(result == MBID_NO || result == MBID_IGNORE) << c.name;
    } else {
      EXPECT_FALSE(stayed) << c.name;
      EXPECT_EQ(result, c.result) << c.name;
    }
  }
}

// Yes and No are pressed with their letters, with Alt or without, as on a
// desktop's message boxes; a letter no button has leaves the box up.
TEST_F(MessageBoxes, YesAndNoArePressedWithTheirLetters) {
  // Capital Y comes with KC_SHIFT, as from a keyboard, and must press the same button as the small
  // letter.
  struct LetterCase {
    const char* name;
    ULONG style;
    char letter;
    USHORT flags;   // KC_ALT, KC_SHIFT
    ULONG result;   // 0: the box stays
  };
  const LetterCase cases[] = {
      // name,                 style,           letter, flags,    result
      {"y",                    MB_YESNO,        'y',    0,        MBID_YES},
      {"n",                    MB_YESNO,        'n',    0,        MBID_NO},
      {"Y",                    MB_YESNO,        'Y',    KC_SHIFT, MBID_YES},
      {"Alt+Y",                MB_YESNO,        'y',    KC_ALT,   MBID_YES},
      {"Alt+N",                MB_YESNO,        'n',    KC_ALT,   MBID_NO},
      {"N with Cancel",        MB_YESNOCANCEL,  'n',    0,        MBID_NO},
      {"a letter of no button", MB_YESNO,       'x',    0,        0},
  };
  for (const LetterCase& c : cases) {
    bool stayed = false;
    pmtest::when_modal([&](HWND box) {
      pmtest::press_char(USHORT(c.letter), c.flags);
      pmtest::process_pending();
      stayed = !win_record(box)->dismissed;
      // Every style in the table has a No button, so No can end the box after a letter that did
      // nothing.
      if (stayed) mb_button(box, MBID_NO)->click();
    });
    ULONG result = show(c.style);
    // Checks both ways at once: a letter of a button must end the box, and "x" must not. For "x"
    // the result is that of the click on No, so it is not compared.
    EXPECT_EQ(stayed, c.result == 0) << c.name;
    if (c.result != 0) {
      EXPECT_EQ(result, c.result) << c.name;
    }
  }
}

TEST_F(MessageBoxes, ACommandOfOneOfItsButtonsEndsTheBox) {
  bool stayedAfterStrayCommand = false;
  pmtest::when_modal([&](HWND box) {
    // WinSendMsg returns only after the box has handled the message, so the dismissed flag can be
    // read on the next line without running the loop.
    WinSendMsg(box, WM_COMMAND, MPFROMSHORT(MBID_OK), MPVOID);  // no OK button here
    stayedAfterStrayCommand = !win_record(box)->dismissed;
    WinSendMsg(box, WM_COMMAND, MPFROMSHORT(MBID_NO), MPVOID);
  });
  EXPECT_EQ(show(MB_YESNO), MBID_NO);
  EXPECT_TRUE(stayedAfterStrayCommand);
}

TEST_F(MessageBoxes, TheDefaultButtonHasTheFocus) {
  std::string focused;
  look_then_press([&](HWND box) {
    // An ASSERT leaves only this lambda. The helper then still presses Cancel, so the box ends
    // even when nothing has the focus.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->window(), box_widget(box));
    // If the focus is on something other than a push button, focused stays empty and the
    // comparison with "No" fails.
    if (auto* button = qobject_cast<QPushButton*>(focus)) focused = button->text().remove(u'&').toStdString();
  }, MBID_CANCEL);
  // Cancel is pressed although No has the focus, so the result shows that a click counts for its
  // own button and not for the default.
  EXPECT_EQ(show(MB_YESNOCANCEL | MB_DEFBUTTON2), MBID_CANCEL);
  EXPECT_EQ(focused, "No");
}

TEST_F(MessageBoxes, ClosingTheBoxIsLikeEsc) {
  // The helper goes on to press Yes after the close, yet the result must stay Cancel: what ended
  // the box first counts.
  look_then_press([](HWND box) { box_widget(box)->close(); }, MBID_YES);
  EXPECT_EQ(show(MB_YESNOCANCEL), MBID_CANCEL) << "closed: Cancel";
  // Here the close is refused, so the Yes that follows is what ends the box.
  look_then_press([](HWND box) { box_widget(box)->close(); }, MBID_YES);
  EXPECT_EQ(show(MB_YESNO), MBID_YES) << "no Cancel: the box stays until a button";
}

TEST_F(MessageBoxes, WithoutACaptionTheModulesNameIsTheTitle) {
  // Captions go in as code page 437 bytes and are compared as UTF-8: byte 0x82 must come out as
  // "é".
  struct Case {
    const char* name;
    PCSZ caption;
    std::string title;
  } cases[] = {
      {"no caption", nullptr, "Test Module"},
      {"a caption", "Student Stats", "Student Stats"},
      {"a caption in code page 437", "Caf\x82", "Café"},
  };
  for (const Case& c : cases) {
    std::string title;
    look_then_press([&](HWND box) { title = pmtest::native_title(box); }, MBID_OK);
    show(MB_OK, "Text", c.caption);
    EXPECT_EQ(title, c.title) << c.name;
  }
}

// A decoration drawn by Qt itself (Wayland) cut "Student Stats" to
// "Student St" over a box of short lines: the box is as wide as its
// title in the title font and a close button beside it.
TEST_F(MessageBoxes, ABoxIsAtLeastAsWideAsItsTitle) {
  for (const char* caption : {"Student Stats", "A caption far wider than the text of its box"}) {
    int width = 0;
    look_then_press([&](HWND box) { width = box_widget(box)->width(); }, MBID_OK);
    // The text is a single character, so the width has to come from the caption and not from the
    // box's contents.
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "1", caption, BOX_ID, MB_OK);
    QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // The height of the title font stands for the width of a roughly square close button next to
    // the title.
    EXPECT_GE(width, metrics.horizontalAdvance(QString::fromLatin1(caption)) + metrics.height()) << caption;
  }
}

TEST_F(MessageBoxes, TheBoxCarriesItsIdTextAndIcon) {
  USHORT id = 0;
  HWND owner = NULLHANDLE;
  std::vector<std::string> texts;
  // Starts as true, so the check below also fails if the box never opened and the lambda never
  // ran.
  bool ownerEnabled = true;
  look_then_press([&](HWND box) {
    id = WinQueryWindowUShort(box, QWS_ID);
    owner = WinQueryWindow(box, QW_OWNER);
    ownerEnabled = WinIsWindowEnabled(frame_);
    // The icon's label has a picture but no text. Leaving out empty labels lets the test demand
    // exactly one text.
    for (QLabel* label : box_widget(box)->findChildren<QLabel*>())
      if (!label->text().isEmpty()) texts.push_back(label->text().toStdString());
  }, MBID_OK);
  show(MB_OK | MB_ERROR, "Caf\x82 is not a word here.");
  EXPECT_EQ(id, BOX_ID);
  EXPECT_EQ(owner, client);
  EXPECT_FALSE(ownerEnabled) << "the owner is disabled while the box is up";
  EXPECT_TRUE(WinIsWindowEnabled(frame_)) << "and enabled again after";
  EXPECT_EQ(texts, std::vector<std::string>{"Café is not a word here."});
}

// pixmap is compared only when icon is true, so its value in the "none" row has no effect.
struct IconCase {
  const char* name;
  ULONG style;
  bool icon;
  QStyle::StandardPixmap pixmap;
};
const IconCase ICON_CASES[] = {
    // name           style                 icon   standard pixmap
    {"error",         MB_ERROR,             true,  QStyle::SP_MessageBoxCritical},
    {"question",      MB_ICONQUESTION,      true,  QStyle::SP_MessageBoxQuestion},
    {"warning",       MB_ICONEXCLAMATION,   true,  QStyle::SP_MessageBoxWarning},
    {"information",   MB_INFORMATION,       true,  QStyle::SP_MessageBoxInformation},
    {"none",          MB_NOICON,            false, QStyle::SP_MessageBoxCritical},
};

TEST_F(MessageBoxes, TheIconIsTheStylesIcon) {
  for (const IconCase& c : ICON_CASES) {
    std::vector<QImage> icons;
    QImage expected;
    look_then_press([&](HWND box) {
      QWidget* widget = box_widget(box);
      // The expected picture is taken from the box's own style at 32 by 32, so the test holds
      // under any desktop theme but requires the box to draw its icon at that size.
      expected = widget->style()->standardIcon(c.pixmap, nullptr, widget).pixmap(32, 32).toImage();
      for (QLabel* label : widget->findChildren<QLabel*>())
        if (!label->pixmap().isNull()) icons.push_back(label->pixmap().toImage());
    }, MBID_OK);
    show(MB_OK | c.style);
    // Has to be an ASSERT, because icons[0] below must not be read from an empty list.
    ASSERT_EQ(icons.size(), c.icon ? 1u : 0u) << c.name;
    if (c.icon) {
      EXPECT_EQ(icons[0], expected) << c.name;
    }
  }
}

TEST_F(MessageBoxes, TheClosedBoxIsRecorded) {
  pmtest::clear_effects();
  pmtest::answer_message_box(MBID_YES);
  show(MB_YESNOCANCEL | MB_ICONQUESTION, "The file exists.  Do you want to overwrite it?");
  auto boxes = pmtest::effects_of(pmtest::Effect::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].window, client);
  EXPECT_EQ(boxes[0].text, "The file exists.  Do you want to overwrite it?");
  // The title shown falls back to the module's name, but the record keeps that the caller gave no
  // caption.
  EXPECT_FALSE(boxes[0].hasCaption);
  // 21 is MB_YESNOCANCEL (5) plus MB_ICONQUESTION (16): the style is recorded as passed, with
  // buttons and icon in one number.
  EXPECT_EQ(boxes[0].style, 21u);
  EXPECT_EQ(boxes[0].windowId, BOX_ID);
  EXPECT_EQ(boxes[0].result, MBID_YES);

  pmtest::answer_message_box(MBID_OK);
  WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Initialization failed.", "Tavrolt", BOX_ID, MB_ERROR);
  boxes = pmtest::effects_of(pmtest::Effect::MessageBox);
  // The effects were not cleared in between, so the second box is added after the first and is
  // found at index 1.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].window, HWND_DESKTOP);
  EXPECT_TRUE(boxes[1].hasCaption);
  EXPECT_EQ(boxes[1].caption, "Tavrolt");
  EXPECT_EQ(boxes[1].result, MBID_OK);
}

// No answer is queued in this test, because none of the calls may get as far as opening a box.
// Each must return MBID_ERROR and leave no record.
TEST_F(MessageBoxes, ABoxThatCannotBeMadeGivesAnError) {
  struct Case {
    const char* name;
    HWND owner;
    ULONG style;
    bool fail;
  } cases[] = {
      {"buttons of no style", client, 0x000C, false},
      {"an owner that is no window", 0xDEAD, MB_OK, false},
      {"the box fails", client, MB_OK, true},
  };
  for (const Case& c : cases) {
    pmtest::clear_effects();
    if (c.fail) pmtest::fail_call("WinMessageBox", nullptr, 1);
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, c.owner, "Text", nullptr, BOX_ID, c.style), MBID_ERROR) << c.name;
    EXPECT_TRUE(pmtest::effects_of(pmtest::Effect::MessageBox).empty()) << c.name << ": no box shown";
  }
}

TEST_F(MessageBoxes, TheErrorAlarmIsRecordedNotSounded) {
  pmtest::clear_effects();
  EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_ERROR));
  EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_NOTE));
  // An unknown alarm type is refused and leaves no trace: three calls, two records.
  EXPECT_FALSE(WinAlarm(HWND_DESKTOP, 9));
  auto alarms = pmtest::effects_of(pmtest::Effect::Alarm);
  ASSERT_EQ(alarms.size(), 2u);
  EXPECT_EQ(alarms[0].alarmType, WA_ERROR);
  EXPECT_EQ(alarms[1].alarmType, WA_NOTE);
}

}  // namespace

// Outside test mode the modal loop waits for input. A button pressed from
// Qt's input ends the box at once: the loop must not go on waiting for
// some later message before it sees that the box has ended.
TEST_F(MessageBoxes, AButtonEndsTheBoxWhileTheLoopWaitsForInput) {
  // The test leaves test mode, so the box is answered by Qt timers instead of a queued action.
  pmtest::stop_recording();
  bool guardFired = false;
  QTimer press;
  press.setSingleShot(true);
  // No handle is handed to the timers, so the box is looked up among the visible top-level
  // widgets. The check of the kind keeps the main window's frame from being taken for it.
  const auto open_box = [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (HWND box = win_from_widget(top); box != NULLHANDLE && top->isVisible() &&
                                           win_record(box)->kind == WindowKind::MessageBox)
        return box;
    return HWND(NULLHANDLE);
  };
  QObject::connect(&press, &QTimer::timeout, [&] {
    if (QPushButton* ok = mb_button(open_box(), MBID_OK)) ok->click();
  });
  QTimer guard;  // ends a box that would otherwise wait for ever
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    guardFired = true;
    if (HWND box = open_box()) {
      mb_dismiss(box, MBID_ERROR);
      // Dismissing a box does not by itself give a waiting loop anything to read. The posted
      // message wakes it so that it sees the box has ended.
      WinPostMsg(box, WM_NULL, MPVOID, MPVOID);
    }
  });
  // Both timers must be started before show, which blocks. The press comes after 50 ms, and the
  // guard steps in only if the box is still up after 5 seconds.
  press.start(50);
  guard.start(5000);
  EXPECT_EQ(show(MB_OKCANCEL), MBID_OK);
  EXPECT_FALSE(guardFired) << "the box ended only when something else happened";
}
