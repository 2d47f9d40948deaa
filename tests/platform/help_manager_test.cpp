// The help manager: what creation reports for each kind of library, the
// requests and their results, F1 resolved through the help table for a
// frame, its menu items, a message box and a dialog, keys help asked of the
// associated window, and the help window read by keyboard.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "platform/qt/help/help_manager_internal.h"
#include "platform/qt/help/help_window.h"
#include "platform/qt/controls/message_box_internal.h"
#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/fifo_reader_watch.h"

namespace {

// The numbers must agree with the TEST_PANEL_ constants the tests use: 200 is the frame's panel,
// 210 the File menu's and 220 the one titled New. No panel has number 999, so that link leads
// nowhere. Two titles contain "new" for the test of the index filter.
constexpr char TEST_LIBRARY[] =
    "@help-library 1\n"
    "@panel 200 1 The test frame\n"
    "The **frame**'s page. See [the File menu](panel:210) and [nowhere](panel:999).\n"
    "@panel 210 2 The File menu\n"
    "Files.\n"
    "@panel 220 3 New\n"
    "A new one.\n"
    "@panel 310 2 A message\n"
    "Messages.\n"
    "@panel 311 3 OK\n"
    "Closes it.\n"
    "@panel 400 1 Another new page\n"
    "More.\n";

class HelpManagerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // mkdtemp writes the name it chose over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/tavrolt-help-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // Has to come before an instance is created, because the record made by help_init names the
    // library by its file name alone.
    pmtest::set_help_library_folders({folder_.string()});
  }
  void TearDown() override {
    // The instance goes first, while the window system of the base fixture is still up and the
    // folder still exists. A test that destroys its own instance sets the member to 0, so that it
    // is not destroyed again here.
    if (instance_ != 0) WinDestroyHelpInstance(instance_);
    WindowTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  // The stream is a temporary, so the file is flushed and closed when the statement ends, and a
  // library created next reads all of it. Earlier contents are replaced.
  void write_library(const std::string& bytes) { std::ofstream(folder_ / "Test.HLP", std::ios::binary) << bytes; }

  HELPINIT help_init(USHORT table = TEST_HELP_TABLE) {
    // The fields are filled by position, beginning with the size of the record and the return
    // code, so their order must match the declaration of HELPINIT.
    return HELPINIT{sizeof(HELPINIT), 0, nullptr, HELPTABLE_FROM_ID(table), NULLHANDLE, NULLHANDLE, 0, 0,
                    "Test Help", 0, "Test.HLP"};
  }

  // An instance of the test library, associated with a new main window.
  HWND make_help_for_frame(const std::string& library = TEST_LIBRARY) {
    // The file must be in place before the instance is created, since creation already reports on
    // the library. The member is overwritten without destroying what it held, so a test that calls
    // this in a loop destroys the instance and clears the member at the end of each round.
    write_library(library);
    HELPINIT init = help_init();
    instance_ = WinCreateHelpInstance(anchorBlock, &init);
    frame_ = make_main_window();
    EXPECT_TRUE(WinAssociateHelpInstance(instance_, frame_));
    return instance_;
  }

  // Sends a request; the help window it brings up has the keyboard on return.
  ULONG send(ULONG msg, ULONG mp1 = 0, ULONG mp2 = 0) {
    ULONG result = LONGFROMMR(WinSendMsg(instance_, msg, MPFROMLONG(mp1), MPFROMLONG(mp2)));
    // The page and the focus are looked at right after this returns, so events still waiting are
    // handled first.
    pmtest::process_pending();
    return result;
  }

  static USHORT shown_page() {
    pmtest::HelpWindowView view = pmtest::help_window();
    // 0xFFFF stands for a window that is missing or hidden. It is also the highest number a panel
    // may have, so no test library should use it for a panel.
    return view.shown ? view.page : 0xFFFF;
  }

  std::filesystem::path folder_;
  HWND instance_ = 0;
  HWND frame_ = 0;
};

TEST_F(HelpManagerTest, CreationReportsWhatItCouldNotLoadAndTheInstanceIsStillDestroyed) {
  struct Case {
    const char* name;
    const char* library;  // null: none; "/": a folder in its place; "|": a FIFO
    USHORT table;
    ULONG returnCode;
  };
  const Case cases[] = {
      {"a good library", TEST_LIBRARY, TEST_HELP_TABLE, 0},
      {"no library", nullptr, TEST_HELP_TABLE, HMERR_NO_LIBRARY},
      {"a folder in its place", "/", TEST_HELP_TABLE, HMERR_LIBRARY_UNREADABLE},
      {"a FIFO in its place", "|", TEST_HELP_TABLE, HMERR_LIBRARY_UNREADABLE},
      {"not a library", "<html></html>", TEST_HELP_TABLE, HMERR_LIBRARY_INVALID},
      {"no help table", TEST_LIBRARY, TEST_HELP_TABLE_NONE, HMERR_NO_HELP_TABLE},
  };
  for (const Case& c : cases) {
    // Clears whatever the case before left, be it a file, a folder or a FIFO, and does nothing
    // when the path is not there.
    std::filesystem::remove_all(folder_ / "Test.HLP");
    // A string cannot be built from a null pointer, so the case without a library becomes "" here
    // and the pointer itself is tested again before writing.
    const std::string kind = c.library ? c.library : "";
    if (kind == "/") std::filesystem::create_directory(folder_ / "Test.HLP");
    else if (kind == "|") ASSERT_EQ(mkfifo((folder_ / "Test.HLP").c_str(), 0600), 0);
    else if (c.library != nullptr) write_library(c.library);
    HELPINIT init = help_init(c.table);
    // A value that is no expected result shows that creation writes the field in every case,
    // success included: a good library must turn 77 into 0.
    init.ulReturnCode = 77;
    // The watch is set up before creation because opening a FIFO to read blocks until a writer
    // comes, and a failure of that kind would hang the test instead of failing it.
    FifoReaderWatch watch(folder_ / "Test.HLP");
    HWND instance = WinCreateHelpInstance(anchorBlock, &init);
    EXPECT_FALSE(watch.opened()) << c.name << ": a FIFO is never opened, nor waited on";
    // Even when the library or the table cannot be loaded there is an instance to destroy. The
    // fault is told only through the return code.
    ASSERT_NE(instance, NULLHANDLE) << c.name;
    EXPECT_EQ(init.ulReturnCode, c.returnCode) << c.name;
    EXPECT_TRUE(WinDestroyHelpInstance(instance)) << c.name;
    EXPECT_FALSE(WinIsWindow(anchorBlock, instance)) << c.name;
    EXPECT_FALSE(WinDestroyHelpInstance(instance)) << c.name << ": destroyed twice";
  }
}

TEST_F(HelpManagerTest, NoInstanceWithoutAUsableRecordOrWhenCreationIsMadeToFail) {
  write_library(TEST_LIBRARY);
  HELPINIT small = help_init();
  small.cb = 44;  // the record of a 32-bit system
  EXPECT_EQ(WinCreateHelpInstance(anchorBlock, &small), NULLHANDLE);
  // The reason is written back even into a record of the wrong size. With a null record there is
  // nowhere to write it, so only the null handle tells of the failure.
  EXPECT_EQ(small.ulReturnCode, HMERR_BAD_HELPINIT);
  EXPECT_EQ(WinCreateHelpInstance(anchorBlock, nullptr), NULLHANDLE);
  pmtest::fail_call("WinCreateHelpInstance");
  HELPINIT init = help_init();
  EXPECT_EQ(WinCreateHelpInstance(anchorBlock, &init), NULLHANDLE);
  // The code for a forced failure is left open. It only has to differ from 0, which means success.
  EXPECT_NE(init.ulReturnCode, 0u);
}

TEST_F(HelpManagerTest, AssociationNeedsAFrameAndAnInstance) {
  make_help_for_frame();
  // Each call has one wrong argument: a client in place of the frame, a client in place of the
  // instance, then a handle that belongs to no window.
  EXPECT_FALSE(WinAssociateHelpInstance(instance_, client));
  EXPECT_FALSE(WinAssociateHelpInstance(client, frame_));
  EXPECT_FALSE(WinAssociateHelpInstance(instance_, 4242));
  pmtest::fail_call("WinAssociateHelpInstance");
  // The same pair was associated successfully in make_help_for_frame, so only the forced failure
  // can explain the refusal.
  EXPECT_FALSE(WinAssociateHelpInstance(instance_, frame_));
}

TEST_F(HelpManagerTest, RequestsShowTheirPanelOrSayWhyNot) {
  make_help_for_frame();
  struct Case {
    const char* name;
    ULONG msg, mp1, mp2;
    ULONG result;
    USHORT page;  // shown afterwards; 0xFFFF: not shown
    const char* pane;
  };
  // The rows run in order on one instance, and each starts from the window the row before left.
  // The missing panel shows nothing because nothing was up yet, while the refused request by name
  // leaves the panel of the row above on view. The index and contents requests change the side
  // pane and keep the page. Moving a row changes what the next ones should expect.
  const Case cases[] = {
      {"a missing panel", HM_DISPLAY_HELP, 999, HM_RESOURCEID, HMERR_NO_PANEL, 0xFFFF, "contents"},
      {"a panel", HM_DISPLAY_HELP, TEST_PANEL_NEW, HM_RESOURCEID, 0, TEST_PANEL_NEW, "contents"},
      {"by name", HM_DISPLAY_HELP, 0, HM_PANELNAME, HMERR_UNSUPPORTED, TEST_PANEL_NEW, "contents"},
      {"using help", HM_DISPLAY_HELP, 0, 0, 0, HelpWindow::USING_HELP_PAGE, "contents"},
      {"extended help", HM_EXT_HELP, 0, 0, 0, TEST_PANEL_FRAME, "contents"},
      {"index", HM_HELP_INDEX, 0, 0, 0, TEST_PANEL_FRAME, "index"},
      {"contents", HM_HELP_CONTENTS, 0, 0, 0, TEST_PANEL_FRAME, "contents"},
      {"dismissed", HM_DISMISS_WINDOW, 0, 0, 0, 0xFFFF, "contents"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(send(c.msg, c.mp1, c.mp2), c.result) << c.name;
    pmtest::process_pending();
    EXPECT_EQ(shown_page(), c.page) << c.name;
    // The pane can be compared only once there is a window, which a request that fails before any
    // page was shown need not have created.
    if (pmtest::help_window().exists) {
      EXPECT_EQ(pmtest::help_window().sidePane, c.pane) << c.name;
    }
  }
  pmtest::fail_call("HM_EXT_HELP");
  EXPECT_NE(send(HM_EXT_HELP), 0u);
}

TEST_F(HelpManagerTest, AnInstanceWithoutItsLibraryShowsNothing) {
  // No library is written, so the folder is empty. The instance exists and can be associated, but
  // each request answers with the error that creation reported.
  HELPINIT init = help_init();
  instance_ = WinCreateHelpInstance(anchorBlock, &init);
  ASSERT_EQ(init.ulReturnCode, HMERR_NO_LIBRARY);
  frame_ = make_main_window();
  WinAssociateHelpInstance(instance_, frame_);
  EXPECT_EQ(send(HM_DISPLAY_HELP, TEST_PANEL_FRAME), HMERR_NO_LIBRARY);
  EXPECT_EQ(send(HM_EXT_HELP), HMERR_NO_LIBRARY);
  EXPECT_EQ(send(HM_HELP_INDEX), HMERR_NO_LIBRARY);
  // F1 takes another way in than the requests above and has no result to look at, so the check is
  // that no window appears.
  pmtest::press_key(VK_F1);
  pmtest::process_pending();
  EXPECT_FALSE(pmtest::help_window().shown);
}

// F1 in the frame, on its menu items, in a box it owns; in a dialog it is
// the dialog's own WM_HELP; in a frame no instance serves, a key like any.
TEST_F(HelpManagerTest, F1ShowsThePanelTheHelpTableNamesForWhereTheUserIs) {
  make_help_for_frame();
  pmtest::press_key(VK_F1);
  pmtest::process_pending();
  EXPECT_EQ(shown_page(), TEST_PANEL_FRAME) << "the frame";
  EXPECT_TRUE(logged({WM_CHAR}).empty()) << "F1 is the help manager's, not the client's";

  // Each pair gives the presses of Down after File is opened and the panel expected. With none it
  // is the menu's own panel, with one that of New, and the second item ends at the panel of the
  // whole frame.
  const std::pair<int, USHORT> menuCases[] = {{0, TEST_PANEL_FILE_MENU}, {1, TEST_PANEL_NEW}, {2, TEST_PANEL_FRAME}};
  for (auto [downs, panel] : menuCases) {
    pmtest::open_menu(frame_, TEST_MENU_FILE);
    for (int i = 0; i < downs; ++i) pmtest::press_key(VK_DOWN);
    pmtest::press_key(VK_F1);
    pmtest::process_pending();
    EXPECT_EQ(shown_page(), panel) << downs << " Down";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closes for the help window";
  }
  // The help window from the loop is put away and the client given the focus, so that F10 reaches
  // the frame and a page seen afterwards can only come from the next F1.
  send(HM_DISMISS_WINDOW);
  WinSetFocus(HWND_DESKTOP, client);
  pmtest::press_key(VK_F10);  // the action bar highlights File, no pull-down open
  pmtest::process_pending();
  pmtest::press_key(VK_F1);
  pmtest::process_pending();
  EXPECT_EQ(shown_page(), TEST_PANEL_FILE_MENU) << "F10";

  // The results are collected while the box is up and checked after it has closed.
  USHORT inBox = 0;
  USHORT inBoxWithoutFocus = 0;
  // Registered before the box is opened because WinMessageBox returns only once the box is
  // dismissed. The callback runs in between and has to dismiss it, or the test would never go on.
  pmtest::when_modal([&](HWND box) {
    pmtest::press_key(VK_F1);
    pmtest::process_pending();
    inBox = shown_page();
    send(HM_DISMISS_WINDOW);  // the keyboard goes back to the box
    // With the focus on the button, F1 gives the panel of OK. Without any focused control it must
    // fall back to the panel of the box itself.
    QApplication::focusWidget()->clearFocus();
    pmtest::press_key(VK_F1);
    pmtest::process_pending();
    inBoxWithoutFocus = shown_page();
    mb_dismiss(box, MBID_OK);
  });
  WinMessageBox(HWND_DESKTOP, client, "Text", nullptr, TEST_BOX_ID, MB_OK | MB_ERROR);
  EXPECT_EQ(inBox, TEST_PANEL_BOX_OK);
  EXPECT_EQ(inBoxWithoutFocus, TEST_PANEL_BOX);
}

TEST_F(HelpManagerTest, F1InADialogIsTheDialogsOwnHelp) {
  make_help_for_frame();
  send(HM_DISMISS_WINDOW);
  // Static because the dialog procedure below is a lambda without captures, as a plain function
  // pointer requires, and such a lambda can still reach a static local. It is cleared since it
  // would keep its contents if the test were run again in the same process.
  static std::vector<ULONG> helpMessages;
  helpMessages.clear();
  pmtest::when_modal([](HWND dialog) {
    pmtest::press_key(VK_F1);
    pmtest::process_pending();
    WinDismissDlg(dialog, DID_OK);
  });
  WinDlgBox(HWND_DESKTOP, frame_, [](HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_HELP) helpMessages.push_back(msg);
    return WinDefDlgProc(dialog, msg, mp1, mp2);
  }, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr);
  // Exactly one message is expected, so F1 must neither be delivered twice nor be lost.
  EXPECT_EQ(helpMessages, std::vector<ULONG>{WM_HELP});
  // The procedure only notes WM_HELP and asks for no panel, so the help of the frame that owns the
  // dialog must not step in.
  EXPECT_FALSE(pmtest::help_window().shown);
}

// Help asked for from a dialog opens beside it, inside the screen: the
// dialog, which waits for its answer, stays in view.
TEST_F(HelpManagerTest, TheHelpWindowOpensBesideTheDialogThatAskedForIt) {
  make_help_for_frame();
  // Static for the same reason as above: the dialog procedure cannot capture the instance it sends
  // its request to.
  static HWND helpInstance;
  helpInstance = instance_;
  // A rectangle that is never assigned stays invalid, which is how the end of the test can tell
  // that no help window came.
  QRect dialogFrame, helpFrame, screen;
  pmtest::when_modal([&](HWND dialog) {
    // Both heights are needed because y counts from the bottom of the desktop to the bottom of the
    // window. On a desktop 1080 high, a dialog 300 high touches the top at y = 780.
    SWP desktop, size;
    WinQueryWindowPos(HWND_DESKTOP, &desktop);
    WinQueryWindowPos(dialog, &size);
    // At the top left of the screen, where a help window there covered it.
    WinSetWindowPos(dialog, HWND_TOP, 0, desktop.cy - size.cy, 0, 0, SWP_MOVE);
    pmtest::process_pending();
    pmtest::press_key(VK_F1);
    pmtest::process_pending();
    QWidget* dialogWidget = win_record(dialog)->widget;
    QWidget* help = help_window_of(helpInstance, false);
    // The geometry is copied while the dialog is still up, since its widget cannot be relied on
    // after the dismissal.
    dialogFrame = dialogWidget->frameGeometry();
    if (help != nullptr && help->isVisible()) helpFrame = help->frameGeometry();
    screen = dialogWidget->screen()->availableGeometry();
    WinDismissDlg(dialog, DID_OK);
  });
  WinDlgBox(HWND_DESKTOP, frame_, [](HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    // The dialog asks for the panel itself, so the request arrives while the dialog is modal and
    // waiting.
    if (msg == WM_HELP) WinSendMsg(helpInstance, HM_DISPLAY_HELP, MPFROMSHORT(TEST_PANEL_NEW), MPFROMSHORT(HM_RESOURCEID));
    return WinDefDlgProc(dialog, msg, mp1, mp2);
  }, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr);
  ASSERT_TRUE(helpFrame.isValid()) << "no help window came";
  // Both conditions are needed: a window pushed off the screen would also be clear of the dialog.
  EXPECT_FALSE(helpFrame.intersects(dialogFrame));
  EXPECT_TRUE(screen.contains(helpFrame));
}

TEST_F(HelpManagerTest, F1InAFrameNoInstanceServesIsAKeyLikeAnyOther) {
  write_library(TEST_LIBRARY);
  HELPINIT init = help_init();
  // The instance is good but never associated with the frame. Having a library is not enough for
  // F1 to be taken away from the client.
  instance_ = WinCreateHelpInstance(anchorBlock, &init);
  make_main_window();
  pmtest::press_key(VK_F1);
  pmtest::process_pending();
  EXPECT_FALSE(pmtest::help_window().exists);
  EXPECT_EQ(logged({WM_CHAR}).size(), 2u) << "press and release";
}

TEST_F(HelpManagerTest, KeysHelpAsksTheAssociatedWindowForItsPanel) {
  make_help_for_frame();
  USHORT answer = TEST_PANEL_NEW;
  // The answer is captured by reference, so assigning to it later changes what the window replies.
  // The result is filled in for any message, but the handler returns true for the question about
  // keys help alone.
  handler() = [&answer](HWND, ULONG msg, MPARAM, MPARAM, MRESULT& result) {
    result = MRFROMSHORT(answer);
    return msg == HM_QUERY_KEYS_HELP;
  };
  EXPECT_EQ(send(HM_KEYS_HELP), 0u);
  EXPECT_EQ(shown_page(), TEST_PANEL_NEW);
  ASSERT_EQ(logged({HM_QUERY_KEYS_HELP}).size(), 1u);
  EXPECT_EQ(logged({HM_QUERY_KEYS_HELP})[0].window, client) << "the frame hands the question to its client";

  // Another page is shown first, so that the button has something to change. Otherwise the panel
  // from the request above would still be up and the check would prove nothing.
  send(HM_DISPLAY_HELP, TEST_PANEL_FRAME);
  pmtest::press_help_button("Keys help");
  EXPECT_EQ(shown_page(), TEST_PANEL_NEW);
  // A reply of 0 means that the window has no panel for its keys, and the request reports it as a
  // missing one.
  answer = 0;
  EXPECT_EQ(send(HM_KEYS_HELP), HMERR_NO_PANEL);
}

TEST_F(HelpManagerTest, OneHelpWindowReusedWithItsHistoryAndClosedByEsc) {
  make_help_for_frame();
  send(HM_DISPLAY_HELP, TEST_PANEL_FRAME);
  // Kept as a bare address, only to be compared later: the same widget must serve every request,
  // also after it was closed.
  QWidget* window = win_record(instance_)->widget;
  send(HM_DISPLAY_HELP, TEST_PANEL_FILE_MENU);
  send(HM_DISPLAY_HELP, TEST_PANEL_NEW);
  EXPECT_EQ(win_record(instance_)->widget, window);
  EXPECT_EQ(pmtest::help_window().title, "Test Help");
  EXPECT_EQ(pmtest::help_window().heading, "New");

  struct Step {
    USHORT key;
    USHORT flags;
    USHORT page;
  };
  // The history starts as frame, File menu, New, with New on view. Two steps back reach the frame,
  // and a third stays there because nothing lies before it. One step forward gives the File menu,
  // F1 adds the page on using help after it, and the last step back returns to the File menu.
  const Step steps[] = {
      {VK_LEFT, KC_ALT, TEST_PANEL_FILE_MENU}, {VK_LEFT, KC_ALT, TEST_PANEL_FRAME},
      {VK_LEFT, KC_ALT, TEST_PANEL_FRAME},     {VK_RIGHT, KC_ALT, TEST_PANEL_FILE_MENU},
      {VK_F1, 0, HelpWindow::USING_HELP_PAGE}, {VK_LEFT, KC_ALT, TEST_PANEL_FILE_MENU},
  };
  for (const Step& step : steps) {
    pmtest::press_key(step.key, step.flags);
    EXPECT_EQ(shown_page(), step.page) << step.key;
  }
  EXPECT_TRUE(pmtest::help_window().canGoForward) << "the page on using help is still ahead";
  pmtest::press_help_button("Back");
  EXPECT_EQ(shown_page(), TEST_PANEL_FRAME);
  // The frame's panel was the first one shown, so Back has to be unavailable on it.
  EXPECT_FALSE(pmtest::help_window().canGoBack);
  pmtest::press_key(VK_ESC);
  EXPECT_FALSE(pmtest::help_window().shown);
  send(HM_DISPLAY_HELP, TEST_PANEL_NEW);
  EXPECT_EQ(win_record(instance_)->widget, window) << "reused after closing";
}

TEST_F(HelpManagerTest, PanelsShowTheirMarkdownAsTextAndLinksLeadToPanels) {
  make_help_for_frame();
  send(HM_DISPLAY_HELP, TEST_PANEL_FRAME);
  // The emphasis marks and link targets are gone and only their text is left, also for the link to
  // a panel that does not exist.
  EXPECT_EQ(pmtest::help_window().text, "The frame's page. See the File menu and nowhere.");
  auto* browser = win_record(instance_)->widget->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  // Tab moves from link to link only while the browser itself has the focus.
  browser->setFocus();
  pmtest::press_key(VK_TAB);  // the first link
  pmtest::press_key(VK_ENTER);
  EXPECT_EQ(shown_page(), TEST_PANEL_FILE_MENU);
  // Goes back to the frame's panel first. The signals are then emitted directly, which follows a
  // link without having to find where it was painted.
  pmtest::press_key(VK_LEFT, KC_ALT);
  emit browser->anchorClicked(QUrl("panel:999"));
  emit browser->anchorClicked(QUrl("https://example.org/"));
  EXPECT_EQ(shown_page(), TEST_PANEL_FRAME) << "links that lead nowhere change nothing";
}

// What a panel names is never fetched: images by path, by file address or
// by a relative name, and links to files. A FIFO would hold the program
// for good; a picture on the disk would be shown.
TEST_F(HelpManagerTest, PanelsLoadNothingTheyName) {
  const std::filesystem::path fifo = folder_ / "fifo";
  const std::filesystem::path picture = folder_ / "picture.png";
  // The FIFO works as a tripwire: the watch sees any attempt to open it for reading. The picture
  // covers the other way, a file that could be loaded without blocking, and its plain red makes it
  // easy to recognize.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(picture.string())));
  const std::filesystem::path working = std::filesystem::current_path();
  // Relative names such as "fifo" can reach the files only when the program runs in their folder.
  // Without this step those cases would pass whatever the window did.
  std::filesystem::current_path(folder_);
  struct Case {
    const char* name;
    std::string markdown;
    std::string clicked;  // a link followed, "" for none
  };
  const Case cases[] = {
      {"an image by path", "![a](" + fifo.string() + ")", ""},
      {"an image by file address", "![a](file://" + fifo.string() + ")", ""},
      {"an image by a relative name", "![a](fifo)", ""},
      {"a picture by path", "![a](" + picture.string() + ")", ""},
      {"a picture by a relative name", "![a](picture.png)", ""},
      {"a link to a file", "[a](file://" + fifo.string() + ")", "file://" + fifo.string()},
      {"a relative link", "[a](fifo)", "fifo"},
  };
  for (const Case& c : cases) {
    FifoReaderWatch watch(fifo);
    make_help_for_frame("@help-library 1\n@panel 200 1 The test frame\n" + c.markdown + "\n");
    send(HM_DISPLAY_HELP, TEST_PANEL_FRAME);
    auto* browser = win_record(instance_)->widget->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    browser->grab();  // laid out and painted, as on the screen
    if (!c.clicked.empty()) emit browser->anchorClicked(QUrl(QString::fromStdString(c.clicked)));
    pmtest::process_pending();
    EXPECT_FALSE(watch.opened()) << c.name;
    EXPECT_EQ(shown_page(), TEST_PANEL_FRAME) << c.name;
    for (const char* name : {"picture.png", "fifo"}) {
      // Each file is asked for by its relative name and by its full path, because the document
      // looks up a resource by the address it is given. The lookup may itself try to load what is
      // not there yet, so that way in is covered too.
      for (const QString& url : {QString::fromLatin1(name), QString::fromStdString((folder_ / name).string())}) {
        const QImage loaded = qvariant_cast<QImage>(browser->document()->resource(QTextDocument::ImageResource, QUrl(url)));
        // Some image may come back, for example one that stands for a missing picture. Only the
        // red of the file on the disk would show that it had been read.
        EXPECT_TRUE(loaded.isNull() || loaded.pixelColor(0, 0) != QColor(Qt::red)) << c.name;
      }
    }
    // The next round overwrites the member, so the instance is destroyed here while its handle is
    // still known.
    WinDestroyHelpInstance(instance_);
    instance_ = 0;
  }
  // The old working folder is restored before TearDown removes the one the test ran in.
  std::filesystem::current_path(working);
}

// Panels are Markdown without HTML: a tag is shown as the text it is, and
// the rest of the panel with it.
TEST_F(HelpManagerTest, RawHtmlInAPanelShowsAsText) {
  const std::string cases[] = {
      "Before <img src=\"x\"> after.",
      "<script>alert(1)</script>\n\nThe rest.",
      "<div>\n\nInside.\n\n</div>",
      "A <b>bold</b> &amp; <!-- hidden --> word.",
  };
  for (const std::string& markdown : cases) {
    make_help_for_frame("@help-library 1\n@panel 200 1 The test frame\n" + markdown + "\n");
    send(HM_DISPLAY_HELP, TEST_PANEL_FRAME);
    std::string expected = markdown;
    // A paragraph break shows as a single line end, so "<div>\n\nInside.\n\n</div>" is expected as
    // "<div>\nInside.\n</div>". Each replacement shortens the text, so the loop ends.
    for (std::size_t at; (at = expected.find("\n\n")) != std::string::npos;) expected.replace(at, 2, "\n");
    // Entities are part of Markdown and are still decoded, unlike tags and HTML comments, which
    // must appear letter by letter.
    if (expected.find("&amp;") != std::string::npos) expected.replace(expected.find("&amp;"), 5, "&");
    EXPECT_EQ(pmtest::help_window().text, expected) << markdown;
    WinDestroyHelpInstance(instance_);
    instance_ = 0;
  }
}

TEST_F(HelpManagerTest, TheIndexListsEveryPanelByTitleAndFilters) {
  make_help_for_frame();
  EXPECT_EQ(send(HM_HELP_INDEX), 0u);
  // The order is by title and not by number or place in the library, and panels of every level are
  // listed together.
  EXPECT_EQ(pmtest::help_window().index,
            (std::vector<std::string>{"A message", "Another new page", "New", "OK", "The File menu", "The test frame"}));
  // The typed text goes to the filter without a click. Capitals find titles with small letters,
  // and the match may be anywhere in the title.
  pmtest::type_text("NEW");
  EXPECT_EQ(pmtest::help_window().index, (std::vector<std::string>{"Another new page", "New"}));
  pmtest::press_key(VK_DOWN);  // into the list, on its first entry
  // The list holds "Another new page" and then "New", so this second press moves from the first to
  // the entry that Enter opens.
  pmtest::press_key(VK_DOWN);
  pmtest::press_key(VK_ENTER);
  EXPECT_EQ(shown_page(), TEST_PANEL_NEW);
  pmtest::press_help_button("Index");
  pmtest::type_text("zebra");
  // With no entry left there is nothing to open, and the page on view has to stay.
  pmtest::press_key(VK_ENTER);
  EXPECT_TRUE(pmtest::help_window().index.empty());
  EXPECT_EQ(shown_page(), TEST_PANEL_NEW);
}

// A modal dialog disables its owner; the help window is no part of it.
TEST_F(HelpManagerTest, TheHelpWindowStaysUsableWhileADialogIsUp) {
  make_help_for_frame();
  send(HM_DISPLAY_HELP, TEST_PANEL_FRAME);
  bool enabledMeanwhile = false;
  pmtest::when_modal([&](HWND dialog) {
    // Both halves count: the owner being disabled proves that the dialog is modal at this moment,
    // and the help window must be usable all the same.
    enabledMeanwhile = WinIsWindowEnabled(instance_) && !WinIsWindowEnabled(frame_);
    // A request sent from inside the modal loop has to work as well. Its page is checked after the
    // dialog has closed.
    WinSendMsg(instance_, HM_DISPLAY_HELP, MPFROMSHORT(TEST_PANEL_NEW), MPFROMSHORT(HM_RESOURCEID));
    WinDismissDlg(dialog, DID_OK);
  });
  WinDlgBox(HWND_DESKTOP, frame_, nullptr, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr);
  EXPECT_TRUE(enabledMeanwhile);
  EXPECT_EQ(shown_page(), TEST_PANEL_NEW);
}

TEST_F(HelpManagerTest, DestroyingTheInstanceClosesItsWindow) {
  make_help_for_frame();
  send(HM_DISPLAY_HELP, TEST_PANEL_FRAME);
  // A QPointer turns null when its widget is deleted, so the check below can accept a window that
  // is gone as well as one that is only hidden, without touching freed memory.
  QPointer<QWidget> window = win_record(instance_)->widget.data();
  EXPECT_TRUE(WinDestroyHelpInstance(instance_));
  EXPECT_TRUE(window.isNull() || !window->isVisible());
  // Keeps TearDown from destroying the same instance a second time.
  instance_ = 0;
  EXPECT_FALSE(pmtest::help_window().exists);
}

}  // namespace
