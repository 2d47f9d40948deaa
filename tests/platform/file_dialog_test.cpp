// The standard file dialog: what it shows from its record, where it starts,
// patterns in any case, OK, Cancel and their keys, a folder gone into, a
// path too long for the record, names beyond ASCII, the folder remembered,
// help, the owner disabled, Esc in a pop-up, and a dialog that cannot be
// made.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>

#include "platform/qt/files/file_dialog_internal.h"
#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/fifo_reader_watch.h"
#include "tests/support/private_home.h"

namespace {

namespace fs = std::filesystem;

// The tests here run the standard file dialog through WinFileDlg and check what it shows and what
// it leaves in its FILEDLG record. A test fills a record, queues an action with when_modal, and
// calls WinFileDlg, which returns once the dialog has ended; the action runs inside that call,
// typing, clicking and reading the dialog. The results are then read from the record, from views
// the action saved, or from the log of messages. The tests share this home, whose Documents folder
// is the fallback start and whose .config holds the remembered folder, so SetUp clears .config and
// the log.
const PrivateHome home;

using pmtest::FileDialogButton;

// It stands outside the fixture because the dialog procedure is a plain function with no pointer
// to the test. SetUp empties it, so the front entry is the first message of the test's first
// dialog.
std::vector<LoggedMessage> procedureLog;

// Logs before handing on, so the entries stand in order of arrival even when the default procedure
// sends further messages while handling one.
MRESULT logging_file_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  procedureLog.push_back({dialog, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
  return WinDefFileDlgProc(dialog, msg, mp1, mp2);
}

class FileDialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    procedureLog.clear();
    // mkdtemp writes the final name over the X's, so this must be a writable array, not a pointer
    // to a literal. The result points into the array, and folder keeps a copy that outlives it.
    char pattern[] = "/tmp/tavrolt-fdlg-XXXXXX";
    folder = mkdtemp(pattern);
    // A folder remembered by an earlier test would become the start of every dialog without a
    // folder of its own, where these tests expect Documents. Nothing happens when .config does not
    // exist yet.
    fs::remove_all(home.folder / ".config");
  }
  void TearDown() override {
    fs::remove_all(folder);
    WindowTest::TearDown();
  }

  // The caller keeps the record and passes it on by reference, since the answer is written back
  // into it.
  static FILEDLG record(ULONG flags, const std::string& initialName) {
    FILEDLG dialog{};
    dialog.cbSize = sizeof dialog;
    dialog.fl = flags;
    dialog.pfnDlgProc = logging_file_dialog_proc;
    dialog.usDlgId = 2000;
    // The record was zeroed above, so the last byte stays zero and ends the string even when
    // strncpy fills all the room it is given.
    std::strncpy(dialog.szFullFile, initialName.c_str(), CCHMAXPATH - 1);
    return dialog;
  }
  // Runs the dialog owned by a main window; action acts once it is up.
  HWND run(FILEDLG& dialog, pmtest::ModalAction action) {
    // The order matters: the window supplies the client used as owner and the frame that actions
    // may query, and the action must be queued before WinFileDlg blocks.
    frame = make_main_window();
    pmtest::when_modal(std::move(action));
    return WinFileDlg(HWND_DESKTOP, client, &dialog);
  }
  // Captures the view while the dialog is up and leaves with Esc, so the record keeps its name and
  // no folder is remembered. The reference to the local is good because the action runs before run
  // returns.
  pmtest::FileDialogView view_of(FILEDLG& dialog) {
    pmtest::FileDialogView view;
    run(dialog, [&view](HWND d) {
      view = pmtest::file_dialog_view(d);
      pmtest::press_key(VK_ESC);
    });
    return view;
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  // The temporary stream is closed at the end of the statement, so the file is there when a dialog
  // lists the folder. The folder it goes in must exist already.
  void make_file(const std::string& name) { std::ofstream(path(name)) << "0 1 1 0\r\n"; }

  fs::path folder;
  HWND frame = NULLHANDLE;
};

// Both sets ask for the help button, so every case of the first test expects one; the help test
// builds a record without the flag for the opposite.
constexpr ULONG OPEN = FDS_OPEN_DIALOG | FDS_HELPBUTTON | FDS_CENTER;
constexpr ULONG SAVE = FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB | FDS_HELPBUTTON | FDS_CENTER;

TEST_F(FileDialogTest, ShowsTheRecordsTextsAndStartsWhereItsInitialNameSays) {
  fs::create_directory(path("sub"));
  make_file("anna.prs");
  const std::string documents = (home.folder / "Documents").string();
  struct Case {
    const char* name;
    ULONG flags;
    std::string initial;
    std::string folder, fieldName, filter;
  };
  // The initial name is split into start folder, name field and filter. With no pattern the filter
  // is "*", and a folder that does not exist gives Documents but keeps the name. Cases without a
  // folder still expect Documents after others have started elsewhere, because looking and leaving
  // with Esc remembers nothing.
  const Case cases[] = {
      {"a pattern alone", OPEN, "*.Prs", documents, "", "*.Prs"},
      {"a pattern in a folder", SAVE, path("*.prS"), folder.string(), "", "*.prS"},
      {"a full path", SAVE, path("anna.prs"), folder.string(), "anna.prs", "*"},
      {"a name alone", SAVE, "anna.prs", documents, "anna.prs", "*"},
      {"a folder", OPEN, path("sub"), path("sub"), "", "*"},
      {"a missing folder", SAVE, path("gone/anna.prs"), documents, "anna.prs", "*"},
  };
  for (const Case& c : cases) {
    FILEDLG dialog = record(c.flags, c.initial);
    dialog.pszTitle = const_cast<PSZ>("Open Student Profile");
    dialog.pszOKButton = const_cast<PSZ>("Open Student Profile");
    pmtest::FileDialogView view = view_of(dialog);
    EXPECT_EQ(view.title, "Open Student Profile") << c.name;
    EXPECT_EQ(view.okText, "Open Student Profile") << c.name;
    EXPECT_EQ(view.folder, c.folder) << c.name;
    EXPECT_EQ(view.name, c.fieldName) << c.name;
    EXPECT_EQ(view.filter, c.filter) << c.name;
    EXPECT_TRUE(view.helpButton) << c.name;
  }
}

TEST_F(FileDialogTest, PatternsMatchNamesWhateverTheirCase) {
  // "notes.txt" and "prs" are there to be left out: the second has the right letters but no dot
  // for "*.prs" to match.
  for (const char* name : {"anna.prs", "BOB.PRS", "carl.Prs", "dora.prS", "notes.txt", "prs"}) make_file(name);
  fs::create_directory(path("class 2"));
  for (const char* pattern : {"*.Prs", "*.prS"}) {
    FILEDLG dialog = record(OPEN, path(pattern));
    // The folder is listed although the pattern does not match it, with a slash to mark it. The
    // order is by bytes, so "BOB.PRS" comes before "anna.prs".
    EXPECT_EQ(view_of(dialog).listed,
              (std::vector<std::string>{"BOB.PRS", "anna.prs", "carl.Prs", "class 2/", "dora.prS"}))
        << pattern;
  }
}

TEST_F(FileDialogTest, OkGivesTheFullPathOfTheNameAsTyped) {
  struct Case {
    const char* name;
    std::string typed;
    std::string chosen;
  };
  // None of these files exists, which a save dialog accepts. The path comes back absolute and
  // tidied: "class 2/../z.prs" gives z.prs in the start folder, while "anna" gains no extension
  // from the pattern.
  const Case cases[] = {
      {"a new name, no extension added", "anna", path("anna")},
      {"a name in a folder below", "class 2/ben.prs", path("class 2/ben.prs")},
      {"a full path elsewhere", (home.folder / "x.Prs").string(), (home.folder / "x.Prs").string()},
      {"the home folder", "~/y.prs", (home.folder / "y.prs").string()},
      {"a way up and down", "class 2/../z.prs", path("z.prs")},
  };
  fs::create_directory(path("class 2"));
  for (const Case& c : cases) {
    // Each OK changes the remembered folder, so the pattern names its folder in full to start
    // every case in the same place.
    FILEDLG dialog = record(SAVE, path("*.prS"));
    HWND handle = run(dialog, [&c](HWND d) {
      pmtest::file_dialog_type(d, c.typed.c_str());
      pmtest::press_key(VK_ENTER);
    });
    EXPECT_NE(handle, NULLHANDLE) << c.name;
    EXPECT_EQ(dialog.lReturn, LONG(DID_OK)) << c.name;
    EXPECT_EQ(std::string(dialog.szFullFile), c.chosen) << c.name;
    EXPECT_EQ(dialog.ulFQFCount, 1u) << c.name;
    // The handle returned is not zero, yet the window it named is gone by the time WinFileDlg
    // returns; it serves as a sign of success.
    EXPECT_FALSE(WinIsWindow(anchorBlock, handle)) << c.name;
  }
}

TEST_F(FileDialogTest, CancelEscAndCloseEndItWithoutAName) {
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
  };
  const Case cases[] = {
      {"Cancel", [](HWND d) { pmtest::file_dialog_click(d, FileDialogButton::Cancel); }},
      {"Esc", [](HWND) { pmtest::press_key(VK_ESC); }},
      {"close", [](HWND d) { WinPostMsg(d, WM_CLOSE, MPVOID, MPVOID); }},
  };
  for (const Case& c : cases) {
    FILEDLG dialog = record(OPEN, "*.Prs");
    run(dialog, [&c](HWND d) {
      // Typed first, so that the unchanged "*.Prs" in the record shows that the text in the field
      // is dropped on each of these ways out.
      pmtest::file_dialog_type(d, "typed.prs");
      c.act(d);
    });
    EXPECT_EQ(dialog.lReturn, LONG(DID_CANCEL)) << c.name;
    EXPECT_STREQ(dialog.szFullFile, "*.Prs") << c.name;
    EXPECT_EQ(dialog.ulFQFCount, 0u) << c.name;
  }
  EXPECT_EQ(pmtest::unexpected_modal_count(), 0);
  EXPECT_TRUE(WinIsWindowEnabled(frame));
}

// Esc in a pop-up of the dialog (a drop-down, the name's completion list)
// closes that pop-up only: the dialog stays with the name typed, and the
// next Esc leaves it. On xcb Qt closes a drop-down already at the key's
// shortcut check, and then delivers the key press itself to the pop-up's
// list, which no pop-up holds any more: that order is played here.
TEST_F(FileDialogTest, EscInAPopUpClosesOnlyThePopUp) {
  struct Case {
    const char* name;
    const char* file;  // a file to complete the name to, or null
    std::function<void(QFileDialog&)> open;
  };
  auto drop_down = [](const char* objectName) {
    return [objectName](QFileDialog& widget) { widget.findChild<QComboBox*>(QLatin1String(objectName))->showPopup(); };
  };
  const Case cases[] = {
      {"Files of type", nullptr, drop_down("fileTypeCombo")},
      {"Look in", nullptr, drop_down("lookInCombo")},
      {"completion list", "bobby.prs", [](QFileDialog& widget) {
         auto* name = widget.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
         name->completer()->setCompletionPrefix(QStringLiteral("bob"));
         name->completer()->complete();
       }},
  };
  for (const Case& c : cases) {
    if (c.file != nullptr) make_file(c.file);
    FILEDLG dialog = record(SAVE, path("*.prs"));
    bool popUpOpened = false, stayed = false;
    std::string nameAfter;
    run(dialog, [&](HWND d) {
      pmtest::file_dialog_view(d);  // the folder read, for the completion list
      pmtest::file_dialog_type(d, "bob");
      c.open(*fdlg_parts(d).widget);
      pmtest::process_pending();
      QWidget* popUp = QApplication::activePopupWidget();
      popUpOpened = popUp != nullptr;
      if (popUp != nullptr) {
        QWidget* list = popUp->findChild<QAbstractItemView*>();
        if (list == nullptr) list = popUp;  // the completion list is the pop-up
        popUp->hide();
        mq_send_key(list, Qt::Key_Escape, QString(), Qt::NoModifier, true, true);
      }
      pmtest::process_pending();
      stayed = WinIsWindow(anchorBlock, d) && fdlg_parts(d).widget->isVisible();
      nameAfter = pmtest::file_dialog_view(d).name;
      pmtest::press_key(VK_ESC);
    });
    EXPECT_TRUE(popUpOpened) << c.name;
    EXPECT_TRUE(stayed) << c.name << ": Esc in the pop-up closed the dialog";
    EXPECT_EQ(nameAfter, "bob") << c.name;
    EXPECT_EQ(dialog.lReturn, LONG(DID_CANCEL)) << c.name;
  }
}

// OK on a folder's name goes into the folder; the dialog stays.
TEST_F(FileDialogTest, AFolderChosenIsGoneInto) {
  fs::create_directory(path("class 2"));
  FILEDLG dialog = record(SAVE, path("*.prS"));
  std::string shown;
  run(dialog, [&shown](HWND d) {
    pmtest::file_dialog_type(d, "class 2");
    pmtest::file_dialog_click(d, FileDialogButton::Ok);
    // Lets the change of folder be handled before the view is read. The name typed next has no
    // folder, so it is resolved against the one just entered.
    pmtest::process_pending();
    shown = pmtest::file_dialog_view(d).folder;
    pmtest::file_dialog_type(d, "ben.prs");
    pmtest::press_key(VK_ENTER);
  });
  EXPECT_EQ(shown, path("class 2"));
  EXPECT_EQ(std::string(dialog.szFullFile), path("class 2/ben.prs"));
}

// A path longer than the record holds is never cut: the dialog says so in
// a box of its own and stays with the name as typed; one that just fits
// is taken.
TEST_F(FileDialogTest, APathThatDoesNotFitIsRefusedWithAMessage) {
  const fs::path deep = folder / std::string(200, 'd');
  fs::create_directories(deep);
  // The 1 taken off last is for the slash. The temporary folder has 24 bytes, so deep has 24 + 1 +
  // 200 = 225, and room is 259 - 225 - 1 = 33. A name of 33 bytes gives a path of 259, and one of
  // 34 gives 260.
  const std::size_t room = CCHMAXPATH - 1 - deep.string().size() - 1;  // a path of 259 bytes
  for (bool fits : {false, true}) {
    pmtest::clear_effects();
    const std::string name(fits ? room : room + 1, 'n');
    FILEDLG dialog = record(SAVE, (deep / "*.prS").string());
    std::string keptName;
    bool stayed = false;
    pmtest::when_modal([&](HWND d) {
      pmtest::file_dialog_type(d, name.c_str());
      pmtest::press_key(VK_ENTER);
    });
    // Queued second, for the message box that the Enter above brings up while the file dialog is
    // still open. It is left out when the path fits, since no box comes then. Both actions have to
    // be queued before the call, so this test does not use run.
    if (!fits) pmtest::when_modal([&](HWND box) {
      HWND fileDialog = WinQueryWindow(box, QW_OWNER);
      stayed = pmtest::is_shown(fileDialog);
      keptName = pmtest::file_dialog_view(fileDialog).name;
      pmtest::press_key(VK_ENTER);
    });
    frame = make_main_window();
    WinFileDlg(HWND_DESKTOP, client, &dialog);
    auto boxes = pmtest::effects_of(pmtest::Effect::MessageBox);
    if (fits) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(dialog.lReturn, LONG(DID_OK));
      EXPECT_EQ(std::string(dialog.szFullFile), (deep / name).string());
      EXPECT_EQ(std::strlen(dialog.szFullFile), CCHMAXPATH - 1);
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "This path is 260 bytes long, and at most 259 fit.\n"
                             "Please choose a shorter name or folder.");
    EXPECT_EQ(boxes[0].style, MB_OK | MB_WARNING);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(keptName, name);
    EXPECT_EQ(dialog.lReturn, LONG(DID_CANCEL));  // then left with Esc
    EXPECT_EQ(std::string(dialog.szFullFile), (deep / "*.prS").string());
  }
}

// Folder and file names are the file system's bytes, both ways.
TEST_F(FileDialogTest, NamesBeyondAsciiCrossAsTheFileSystemsBytes) {
  const std::string zoe = path("Zo\xC3\xAB");  // "Zoë" in UTF-8
  fs::create_directory(zoe);
  // A hex escape takes in every hex digit after it. These end properly because "l" and "v" are not
  // hex digits; a name with a letter from a to f there would need its literal split.
  std::ofstream(zoe + "/\xC3\xA9l\xC3\xA8ve.prs") << "1";  // "élève.prs"
  FILEDLG dialog = record(OPEN, zoe + "/*.Prs");
  std::vector<std::string> listed;
  run(dialog, [&listed](HWND d) {
    listed = pmtest::file_dialog_view(d).listed;
    pmtest::file_dialog_type(d, "\xC3\xA9l\xC3\xA8ve.prs");
    pmtest::press_key(VK_ENTER);
  });
  EXPECT_EQ(listed, std::vector<std::string>{"\xC3\xA9l\xC3\xA8ve.prs"});
  EXPECT_EQ(std::string(dialog.szFullFile), zoe + "/\xC3\xA9l\xC3\xA8ve.prs");
}

// The folder of the last file chosen is where the next dialog without a
// folder starts, and the next run's: it is kept in the config folder.
TEST_F(FileDialogTest, TheFolderLastUsedIsRemembered) {
  fs::create_directory(path("class 3"));
  FILEDLG first = record(SAVE, path("class 3/*.prS"));
  run(first, [](HWND d) {
    pmtest::file_dialog_type(d, "cleo.prs");
    pmtest::press_key(VK_ENTER);
  });
  bool kept = false;  // in the folder named after the application
  // Searches the whole tree, so the test need not know the application's folder name. If .config
  // was not made at all, the iterator throws and the test fails.
  for (const auto& entry : fs::recursive_directory_iterator(home.folder / ".config"))
    kept |= entry.path().filename() == "file-dialog.ini";
  EXPECT_TRUE(kept);
  FILEDLG next = record(OPEN, "*.Prs");
  EXPECT_EQ(view_of(next).folder, path("class 3"));
  // This removes a directory only when it is empty, so it also relies on the dialog having
  // returned the name cleo.prs without creating the file.
  fs::remove(path("class 3"));  // gone since: the documents folder again
  FILEDLG after = record(OPEN, "*.Prs");
  EXPECT_EQ(view_of(after).folder, (home.folder / "Documents").string());
}

// A relative XDG_CONFIG_HOME is ignored: the folder is kept under the
// home's .config, never in the working folder.
TEST_F(FileDialogTest, ARelativeConfigFolderIsIgnored) {
  const fs::path working = fs::current_path();
  fs::current_path(folder);
  setenv("XDG_CONFIG_HOME", "settings", 1);
  FILEDLG chosen = record(SAVE, path("*.prs"));
  run(chosen, [](HWND d) {
    pmtest::file_dialog_type(d, "cleo.prs");
    pmtest::press_key(VK_ENTER);
  });
  setenv("XDG_CONFIG_HOME", (home.folder / ".config").c_str(), 1);
  fs::current_path(working);
  EXPECT_FALSE(fs::exists(folder / "settings"));
  bool kept = false;
  for (const auto& entry : fs::recursive_directory_iterator(home.folder / ".config"))
    kept |= entry.path().filename() == "file-dialog.ini";
  EXPECT_TRUE(kept);
}

// ---- Settings files ----------------------------------------------------------

std::string contents(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

class SettingsFileTest : public FileDialogTest {
 protected:
  static fs::path config() { return home.folder / ".config"; }
  static fs::path ours() {
    return config() / QCoreApplication::applicationName().toStdString() / "file-dialog.ini";
  }
  static fs::path qts() { return config() / "QtProject.conf"; }
  // An Open dialog's first folder, then a file chosen in a Save as dialog
  // (which remembers its folder).
  std::string open_then_save() {
    FILEDLG first = record(OPEN, "*.prs");
    const std::string shown = view_of(first).folder;
    FILEDLG second = record(SAVE, path("*.prs"));
    run(second, [](HWND d) {
      pmtest::file_dialog_type(d, "cleo.prs");
      pmtest::press_key(VK_ENTER);
    });
    return shown;
  }
  void make(const fs::path& file) { fs::create_directories(file.parent_path()); }
};

// Our settings file and Qt's, as FIFOs: never opened (the dialog would
// wait for a writer for good), left as they are.
TEST_F(SettingsFileTest, AFifoInPlaceOfASettingsFileIsNeverOpenedAndStays) {
  for (const fs::path& file : {ours(), qts()}) {
    fs::remove_all(config());
    make(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    FifoReaderWatch watch(file);
    EXPECT_EQ(open_then_save(), (home.folder / "Documents").string()) << file;
    EXPECT_FALSE(watch.opened()) << file;
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file))) << file;
  }
}

// A symbolic link to a user's text or to a FIFO is not written through:
// the link, its target and the target's bytes stay.
TEST_F(SettingsFileTest, ALinkToAFileNotOfOurOwnIsNotWrittenThrough) {
  const fs::path notes = folder / "notes.txt";
  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const fs::path& file : {ours(), qts()}) {
    for (const fs::path& target : {notes, fifo}) {
      fs::remove_all(config());
      std::ofstream(notes) << "Bring the class list.\n";
      make(file);
      fs::create_symlink(target, file);
      FifoReaderWatch watch(fifo);
      open_then_save();
      EXPECT_FALSE(watch.opened()) << file << " -> " << target;
      EXPECT_EQ(fs::read_symlink(file), target) << file;
      EXPECT_EQ(contents(notes), "Bring the class list.\n") << file << " -> " << target;
      EXPECT_TRUE(fs::is_fifo(fifo)) << file << " -> " << target;
    }
  }
  // Another name of a file of the user's (a hard link), even one that
  // reads as settings, is not written over in place.
  fs::remove_all(config());
  std::ofstream(notes) << "[General]\n";
  make(ours());
  fs::create_hard_link(notes, ours());
  open_then_save();
  EXPECT_EQ(contents(notes), "[General]\n");
  EXPECT_EQ(fs::hard_link_count(notes), 2u);
}

// A link to a settings file of ours elsewhere (kept with the user's other
// settings) is read and written through, and stays a link.
TEST_F(SettingsFileTest, ALinkToASettingsFileOfOurOwnIsWrittenThrough) {
  const fs::path kept = folder / "dotfiles" / "file-dialog.ini";
  fs::create_directories(kept.parent_path());
  fs::create_directory(path("class 4"));
  std::ofstream(kept) << "[General]\nlastFolder=" << path("class%204") << "\n";
  make(ours());
  fs::create_symlink(kept, ours());
  EXPECT_EQ(open_then_save(), path("class 4"));
  EXPECT_EQ(fs::read_symlink(ours()), kept);
  EXPECT_EQ(contents(kept), "[General]\nlastFolder=" + folder.string() + "\n");
}

// Settings larger than any of ours are ignored and left as they are.
TEST_F(SettingsFileTest, ASettingsFileTooLargeIsIgnoredAndLeftAlone) {
  fs::create_directory(path("class 5"));
  const std::string large = "[General]\nlastFolder=" + path("class%205") + "\n" + std::string(70 * 1024, '\n');
  make(ours());
  std::ofstream(ours()) << large;
  EXPECT_EQ(open_then_save(), (home.folder / "Documents").string());
  EXPECT_EQ(contents(ours()), large);
}

// Qt's file dialog keeps no state of its own: QtProject.conf is neither
// read nor made.
TEST_F(SettingsFileTest, QtsOwnSettingsAreNeitherReadNorMade) {
  open_then_save();
  EXPECT_FALSE(fs::exists(fs::symlink_status(qts())));
  const std::string theirs = "[FileDialog]\nlastVisited=file:///tmp\nviewMode=Detail\n";
  std::ofstream(qts()) << theirs;
  open_then_save();
  EXPECT_EQ(contents(qts()), theirs);
}

// Permissions hold for this thread while it lives, even when the tests run
// as root: the capabilities that pass over them are put aside meanwhile.
class PermissionsHold {
 public:
  PermissionsHold() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &header_, reduced);
  }
  ~PermissionsHold() { syscall(SYS_capset, &header_, saved_); }
  PermissionsHold(const PermissionsHold&) = delete;
  PermissionsHold& operator=(const PermissionsHold&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
};

// A remembered folder that can no longer be read is passed over by an
// Open dialog, as one that can no longer be written is by Save as.
TEST_F(FileDialogTest, ARememberedFolderThatCannotBeReadIsPassedOver) {
  fs::create_directory(path("class 6"));
  FILEDLG chosen = record(SAVE, path("class 6/*.prs"));
  run(chosen, [](HWND d) {
    pmtest::file_dialog_type(d, "cleo.prs");
    pmtest::press_key(VK_ENTER);
  });
  fs::permissions(path("class 6"), fs::perms::owner_write);
  std::string opened;
  std::string saved;
  {
    PermissionsHold hold;
    FILEDLG open = record(OPEN, "*.prs");
    opened = view_of(open).folder;
    FILEDLG save = record(SAVE, "*.prs");
    saved = view_of(save).folder;
  }
  fs::permissions(path("class 6"), fs::perms::owner_all);
  EXPECT_EQ(opened, (home.folder / "Documents").string());
  EXPECT_EQ(saved, (home.folder / "Documents").string());
}

TEST_F(FileDialogTest, HelpButtonAndF1SendWmHelpAndTheDialogStays) {
  FILEDLG dialog = record(OPEN, "*.Prs");
  bool stillShown = false;
  run(dialog, [&stillShown](HWND d) {
    pmtest::file_dialog_click(d, FileDialogButton::Help);
    pmtest::press_key(VK_F1);
    pmtest::process_pending();
    stillShown = pmtest::is_shown(d);
    pmtest::press_key(VK_ESC);
  });
  std::vector<ULONG> helps;
  // The log holds every message the procedure got, so the help requests are picked out: one from
  // the button and one from F1.
  for (const LoggedMessage& m : procedureLog)
    if (m.msg == WM_HELP) helps.push_back(m.msg);
  EXPECT_EQ(helps.size(), 2u);
  EXPECT_TRUE(stillShown);
  EXPECT_EQ(dialog.lReturn, LONG(DID_CANCEL));

  FILEDLG plain = record(FDS_OPEN_DIALOG, "*.Prs");
  EXPECT_FALSE(view_of(plain).helpButton);
}

// The procedure gets WM_INITDLG first; the owner is disabled meanwhile; a
// centred dialog is in the middle of the screen.
TEST_F(FileDialogTest, RunsModallyOverItsDisabledOwnerInTheMiddleOfTheScreen) {
  FILEDLG dialog = record(OPEN, "*.Prs");
  bool ownerEnabled = true;
  SWP position{}, desktop{};
  // State and positions are read while the dialog is up, because afterwards the owner is enabled
  // again and the dialog's window is gone.
  run(dialog, [&](HWND d) {
    ownerEnabled = WinIsWindowEnabled(frame);
    WinQueryWindowPos(d, &position);
    WinQueryWindowPos(HWND_DESKTOP, &desktop);
    pmtest::press_key(VK_ESC);
  });
  ASSERT_FALSE(procedureLog.empty());
  EXPECT_EQ(procedureLog.front().msg, WM_INITDLG);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(WinIsWindowEnabled(frame));
  // Compares the centres, with 2 units allowed for halves lost in whole-number division. A dialog
  // 401 wide at 311 on a desktop 1024 wide has its centre at 311 + 200 = 511, against 512.
  EXPECT_LE(std::abs(position.x + position.cx / 2 - desktop.cx / 2), 2);
  EXPECT_LE(std::abs(position.y + position.cy / 2 - desktop.cy / 2), 2);
}

// The name field's completion list is a pop-up of its own; whatever it
// shows when the dialog ends, the keyboard goes back to the owner.
TEST_F(FileDialogTest, TheKeyboardGoesBackToTheOwner) {
  make_file("anna.prs");
  FILEDLG dialog = record(OPEN, path("*.Prs"));
  run(dialog, [](HWND d) {
    pmtest::file_dialog_type(d, "an");
    pmtest::file_dialog_type(d, "anna.prs");
    pmtest::press_key(VK_ENTER);
  });
  // Lets pending focus changes be handled before the focus is asked for. It is expected on the
  // client, the window passed as owner, not on the frame around it.
  pmtest::process_pending();
  EXPECT_EQ(dialog.lReturn, LONG(DID_OK));
  EXPECT_EQ(pmtest::focus_window(), client);
}

TEST_F(FileDialogTest, ADialogThatCannotBeMadeGivesZero) {
  frame = make_main_window();
  FILEDLG dialog = record(OPEN, "*.Prs");
  pmtest::fail_call("WinFileDlg", nullptr, 1);
  EXPECT_EQ(WinFileDlg(HWND_DESKTOP, client, &dialog), NULLHANDLE);
  FILEDLG small = record(OPEN, "*.Prs");
  // One byte less than the structure is enough for the record to be refused. No action is queued
  // for either call, as no dialog should come up, and the count below checks that.
  small.cbSize = sizeof small - 1;
  EXPECT_EQ(WinFileDlg(HWND_DESKTOP, client, &small), NULLHANDLE);
  EXPECT_EQ(pmtest::unexpected_modal_count(), 0);
}

}  // namespace
