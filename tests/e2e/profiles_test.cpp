// Student profiles as the teacher keeps them: Save as by typing a name into
// the file dialog, New, Open, Save, the "file exists" question, files that
// cannot be read or written, and the title bar that names the profile.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "teacher_actions.h"

namespace {

using namespace e2e;  // the harness and the teacher's actions
using Lines = std::vector<std::string>;

const std::string INITIAL = "0 1 1 0\\r\\n0 0 0 0\\r\\n0 0 0 0\\r\\n0 0 0 0\\r\\n0 0 0 0\\r\\n0 0 0\\r\\n";
const std::string COLOURS_ONLY = "0 0 0 0\\r\\n0 0 0 0\\r\\n0 0 0 0\\r\\n0 1 0 0\\r\\n0 0 0 0\\r\\n0 0 0\\r\\n";
const std::string OLD_BYTES = "1 1 1 1\r\n";

Program scripted(std::function<void(Session&)> script) {
  Program program;
  program.script = std::move(script);
  return program;
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void colours_only(Session& s) {
  s.act_in_next(toggle_and_press({CAT_LETTERS_3, CAT_LETTERS_4}, DID_OK));
  s.choose(CMD_SIZE);
  s.act_in_next(toggle_and_press({CAT_COLORS}, DID_OK));
  s.choose(CMD_COLORS);
}

const std::string BOX = "box owner=client style=0x0040 id=1001 caption=- text=";
const std::string QUESTION = "box owner=client style=0x0015 id=1001 caption=- text=The file exists.  Do you want to overwrite it?";
const std::string SAVE_DIALOG = "file dialog 2001 title=Save Student Profile ok=Save Student Profile ";
const std::string OPEN_DIALOG = "file dialog 2000 title=Open Student Profile ok=Open Student Profile ";

// The teacher's visit: Colors only, Save as anna.prs, New, other options,
// Open anna.prs again: the options come back and the title names the file.
TEST(Profiles, SavedOptionsComeBackWhenTheProfileIsOpened) {
  const auto colours = e2e::expected_draws({words_of(WORDS_COLORS)}, 2);
  Outcome run = run_program(scripted([&colours](Session& s) {
    colours_only(s);
    s.file_dialog_next(s.folder() + "/anna.prs");
    s.choose(CMD_SAVE_AS);
    s.note_title();
    s.note_file("anna.prs");
    s.choose(CMD_NEW);
    s.note_title();
    s.act_in_next(toggle_and_press({CAT_COLORS}, DID_OK));
    s.choose(CMD_COLORS);
    s.act_in_next(toggle_and_press({CAT_LETTERS_3}, DID_OK));
    s.choose(CMD_SIZE);
    s.file_dialog_next(s.folder() + "/anna.prs");
    s.choose(CMD_OPEN);
    s.note_title();
    answer_and_finish(s, colours);
  }));
  EXPECT_EQ(run.lines({"file", "title", "box", "beep", "alarm", "unexpected"}),
            (Lines{"title Tavrolt - New Student",
                   SAVE_DIALOG + "folder=./home/Documents name= filter=*.prS help",
                   "title Tavrolt - ./anna.prs", "file anna.prs: " + COLOURS_ONLY,
                   "title Tavrolt - New Student",
                   OPEN_DIALOG + "folder=. name= filter=*.Prs help",  // the folder last used
                   "title Tavrolt - ./anna.prs", stats_box(2, 0), "unexpected dialogs 0"}))
      << run.text();
}

// Save without a current profile is Save as; once there is one, Save
// writes to it at once. Save as proposes the current path.
TEST(Profiles, SaveWithoutAProfileAsksForOneThenWritesAtOnce) {
  Outcome run = run_program(scripted([](Session& s) {
    s.file_dialog_next(s.folder() + "/ben.txt");
    s.choose(CMD_SAVE);
    s.note_file("ben.txt");
    colours_only(s);
    s.choose(CMD_SAVE);
    s.note_file("ben.txt");
    s.cancel_next_file_dialog();
    s.choose(CMD_SAVE_AS);
    s.note_title();
  }));
  EXPECT_EQ(run.lines({"file", "title", "box"}),
            (Lines{"title Tavrolt - New Student", SAVE_DIALOG + "folder=./home/Documents name= filter=*.prS help",
                   "file ben.txt: " + INITIAL, "file ben.txt: " + COLOURS_ONLY,
                   SAVE_DIALOG + "folder=. name=ben.txt filter=* help, cancelled", "title Tavrolt - ./ben.txt"}))
      << run.text();
}

// A name typed without an ending is saved as a profile, which the Open
// dialog then lists; its full name is in the title, and an existing
// profile of that name is asked about. A name with an ending of its own is
// kept as typed.
TEST(Profiles, ANameWithoutAnEndingIsSavedAsAProfile) {
  struct Case {
    const char* name;
    const char* typed;
    const char* saved;  // the file written
    bool existed;       // a file of the saved name was there: the question comes, Yes
    bool listed;        // the Open dialog lists it
  };
  const Case cases[] = {
      // name,                 typed,        saved,         existed, listed
      {"no ending",            "bob",        "bob.prs",     false,   true},
      {"an existing profile",  "bob",        "bob.prs",     true,    true},
      {"an ending of its own", "bob.txt",    "bob.txt",     false,   false},
      {"capitals kept",        "Bob.PRS",    "Bob.PRS",     false,   true},
  };
  for (const Case& c : cases) {
    Outcome run = run_program(scripted([&c](Session& s) {
      if (c.existed) write_file(c.saved, OLD_BYTES);
      s.file_dialog_next(s.folder() + "/" + c.typed);
      if (c.existed) s.answer_next_box(MBID_YES);
      s.choose(CMD_SAVE_AS);
      s.note_title();
      s.note_file(c.saved);
      s.act_in_next([&s](HWND dialog) {
        for (const std::string& name : pmtest::file_dialog_view(dialog).listed) s.note("Open lists " + name);
        pmtest::press_key(VK_ESC);
      });
      s.choose(CMD_OPEN);
    }));
    Lines expected;
    if (c.existed) expected.push_back(QUESTION);
    expected.push_back(std::string("title Tavrolt - ./") + c.saved);
    expected.push_back(std::string("file ") + c.saved + ": " + INITIAL);
    if (c.listed) expected.push_back(std::string("Open lists ") + c.saved);
    const std::string saved = c.saved;
    Lines seen = run.lines({"box", "file " + saved, "title Tavrolt - ./", "Open lists " + saved});
    EXPECT_EQ(seen, expected) << c.name << "\n" << run.text();
  }
}

// An existing file: Yes overwrites it, Cancel leaves it and the title, No
// shows the dialog again with the declined name. Whenever nothing was
// written, the path is the earlier one again: Save then asks for a name.
// Yes and No are pressed with the mouse, or with their letters, with Alt
// or without.
TEST(Profiles, TheFileExistsQuestion) {
  // Save proposes no name: no profile is current.
  const std::string SAVE_AGAIN = SAVE_DIALOG + "folder=. name= filter=*.prS help, cancelled";
  const Lines YES = {QUESTION, "title Tavrolt - ./bob.prs", "file bob.prs: " + INITIAL};
  const Lines NO = {QUESTION, SAVE_DIALOG + "folder=. name=bob.prs filter=* help, cancelled",
                    "title Tavrolt - New Student", "file bob.prs: 1 1 1 1\\r\\n", SAVE_AGAIN};
  struct Case {
    const char* name;
    ULONG answer;
    char letter;   // typed instead of pressing the button, 0 for none
    USHORT flags;  // with the letter: KC_ALT
    Lines expected;
  };
  const Case cases[] = {
      {"Yes", MBID_YES, 0, 0, YES},
      {"Cancel", MBID_CANCEL, 0, 0,
       {QUESTION, "title Tavrolt - New Student", "file bob.prs: 1 1 1 1\\r\\n", SAVE_AGAIN}},
      {"No", MBID_NO, 0, 0, NO},
      {"y", MBID_YES, 'y', 0, YES},
      {"Alt+Y", MBID_YES, 'y', KC_ALT, YES},
      {"n", MBID_NO, 'n', 0, NO},
      {"Alt+N", MBID_NO, 'n', KC_ALT, NO},
  };
  for (const Case& c : cases) {
    Outcome run = run_program(scripted([&c](Session& s) {
      write_file("bob.prs", OLD_BYTES);
      s.file_dialog_next(s.folder() + "/bob.prs");
      if (c.letter != 0) pmtest::when_modal([&c](HWND) { pmtest::press_char(USHORT(c.letter), c.flags); });
      else s.answer_next_box(c.answer);
      if (c.answer == MBID_NO) s.cancel_next_file_dialog();
      s.choose(CMD_SAVE_AS);
      s.note_title();
      s.note_file("bob.prs");
      if (c.answer != MBID_YES) {  // no current profile: Save asks again
        s.cancel_next_file_dialog();
        s.choose(CMD_SAVE);
      }
    }));
    Lines seen = run.lines({"box", "file", "title Tavrolt - "});
    seen.erase(seen.begin(), seen.begin() + 2);  // the first title and the first dialog
    EXPECT_EQ(seen, c.expected) << c.name << "\n" << run.text();
  }
}

// Nothing changes when the chosen file cannot be used: the title, the
// options and the current path stay (Save still asks for a name).
TEST(Profiles, AFileThatCannotBeUsedGivesItsMessageAndChangesNothing) {
  struct Case {
    const char* name;
    USHORT command;
    std::string typed;  // in the run's folder
    const char* message;
  };
  const Case cases[] = {
      {"Open, a missing file", CMD_OPEN, "gone.prs", "Cannot open input file."},
      {"Open, a FIFO", CMD_OPEN, "pipe.prs", "Cannot open input file."},
      {"Save as, a read-only file", CMD_SAVE_AS, "locked.prs", "Cannot open output file."},
      {"Save as, a missing folder", CMD_SAVE_AS, "nowhere/x.prs", "Cannot open output file."},
      {"Save as, a FIFO", CMD_SAVE_AS, "pipe.prs", "Cannot open output file."},
  };
  for (const Case& c : cases) {
    Outcome run = run_program(scripted([&c](Session& s) {
      mkfifo("pipe.prs", 0600);
      write_file("locked.prs", OLD_BYTES);
      if (geteuid() == 0) s.fail("DosOpen", "locked.prs");  // the superuser may write any file
      else chmod("locked.prs", 0444);
      s.file_dialog_next(s.folder() + "/" + c.typed);
      s.ok_next_box();
      s.choose(c.command);
      s.note_title();
      s.note_file("locked.prs");
      s.cancel_next_file_dialog();
      s.choose(CMD_SAVE);
    }));
    EXPECT_EQ(run.lines({"box", "title Tavrolt - ./", "file locked", "alarm"}),
              (Lines{BOX + c.message, "file locked.prs: 1 1 1 1\\r\\n"}))
        << c.name << "\n" << run.text();
    Lines saveDialogs = run.lines({SAVE_DIALOG});
    ASSERT_FALSE(saveDialogs.empty());
    EXPECT_NE(saveDialogs.back().find(" name= filter=*.prS help, cancelled"), std::string::npos)
        << c.name << "\n" << run.text();
    EXPECT_EQ(run.lines({"title"}), (Lines{"title Tavrolt - New Student", "title Tavrolt - New Student"}))
        << c.name << "\n" << run.text();
  }
}

// A file that passes Open's test but cannot be read after all is no
// current profile: no message, and the earlier path stays.
TEST(Profiles, AProfileThatCannotBeReadAfterItsTestLeavesTheEarlierPath) {
  Outcome run = run_program(scripted([](Session& s) {
    write_file("earlier.prs", OLD_BYTES);
    write_file("anna.prs", OLD_BYTES);
    s.file_dialog_next(s.folder() + "/earlier.prs");
    s.choose(CMD_OPEN);
    s.fail("DosOpen", "anna.prs", 1, 1);  // the test passes, the read's open fails
    s.file_dialog_next(s.folder() + "/anna.prs");
    s.choose(CMD_OPEN);
    s.note_title();
    write_file("earlier.prs", "");
    s.choose(CMD_SAVE);
    s.note_file("earlier.prs");
    s.note_file("anna.prs");
  }));
  EXPECT_EQ(run.lines({"box", "alarm", "title Tavrolt - ./", "file earlier", "file anna"}),
            (Lines{"title Tavrolt - ./earlier.prs",
                   "file earlier.prs: 1 1 1 1\\r\\n0 0 0 0\\r\\n0 0 0 0\\r\\n0 0 0 0\\r\\n0 0 0 0\\r\\n0 0 0\\r\\n",
                   "file anna.prs: 1 1 1 1\\r\\n"}))
      << run.text();
}

// A save that cannot be written says so, without the alarm, and leaves the
// old profile whole; the title names the profile as before.
TEST(Profiles, AFailedSaveIsReportedAndKeepsTheOldFile) {
  Outcome run = run_program(scripted([](Session& s) {
    write_file("carl.prs", OLD_BYTES);
    s.file_dialog_next(s.folder() + "/carl.prs");
    s.choose(CMD_OPEN);
    s.fail("DosWrite");
    s.ok_next_box();
    s.choose(CMD_SAVE);
    s.note_title();
    s.note_file("carl.prs");
    s.file_dialog_next(s.folder() + "/dora.prs");  // new: created empty, then not written
    s.ok_next_box();
    s.choose(CMD_SAVE_AS);
    s.note_title();
    s.note_file("dora.prs");
  }));
  EXPECT_EQ(run.lines({"box", "alarm", "title Tavrolt - ./", "file carl", "file dora"}),
            (Lines{BOX + "Cannot open output file.", "title Tavrolt - ./carl.prs", "file carl.prs: 1 1 1 1\\r\\n",
                   BOX + "Cannot open output file.", "title Tavrolt - ./dora.prs", "file dora.prs: "}))
      << run.text();
}

// An empty profile still becomes the current one; the flags it lacks keep
// their values, here the start-up choice.
TEST(Profiles, AnEmptyProfileStillNamesTheTitle) {
  Outcome run = run_program(scripted([](Session& s) {
    write_file("empty.prs", "");
    s.file_dialog_next(s.folder() + "/empty.prs");
    s.choose(CMD_OPEN);
    s.note_title();
    answer_and_finish(s, e2e::expected_words(2));
  }));
  EXPECT_EQ(run.lines({"title Tavrolt - ./", "box", "beep"}),
            (Lines{"title Tavrolt - ./empty.prs", stats_box(2, 0)}))
      << run.text();
}

// The persons' category has no box: a profile can turn it on, and the
// Canada dialog's OK turns it off again.
TEST(Profiles, CanadaOkClearsThePersonsFlagAProfileBrought) {
  const std::string personsOnly = "0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 1 0\r\n";
  const auto persons = e2e::expected_draws({words_of(WORDS_PERSONS)}, 1);
  Outcome run = run_program(scripted([&](Session& s) {
    write_file("tessa.prs", personsOnly);
    s.file_dialog_next(s.folder() + "/tessa.prs");
    s.choose(CMD_OPEN);
    answer_and_finish(s, persons);
    s.act_in_next(toggle_and_press({}, DID_OK));  // OK, no box touched
    s.choose(CMD_CANADA);
    s.ok_next_box();  // nothing is turned on now: Start says so
    s.choose(CMD_START);
    s.look();
    s.choose(CMD_SAVE);
    s.note_file("tessa.prs");
  }));
  EXPECT_EQ(run.lines({"box", "beep", "screen", "file tessa"}),
            (Lines{stats_box(1, 0),
                   "box owner=client style=0x0030 id=1001 caption=- text=No words are chosen. Choose some under Options.",
                   "screen blank",
                   "file tessa.prs: 0 0 0 0\\r\\n0 0 0 0\\r\\n0 0 0 0\\r\\n"
                   "0 0 0 0\\r\\n0 0 0 0\\r\\n0 0 0\\r\\n"}))
      << run.text();
}

// Folder and file names beyond ASCII are saved as typed and shown in the
// title as the file system names them.
TEST(Profiles, NamesWithAccentsAreSavedAndShownAsTheyAre) {
  Outcome run = run_program(scripted([](Session& s) {
    std::filesystem::create_directory("Klasse \xC3\xBC");           // "Klasse ü"
    s.file_dialog_next(s.folder() + "/Klasse \xC3\xBC/Zo\xC3\xAB.prs");  // "Zoë.prs"
    s.choose(CMD_SAVE_AS);
    s.note_title();
    s.note_file("Klasse \xC3\xBC/Zo\xC3\xAB.prs");
  }));
  EXPECT_EQ(run.lines({"title Tavrolt - ./", "file Klasse"}),
            (Lines{"title Tavrolt - ./Klasse \xC3\xBC/Zo\xC3\xAB.prs", "file Klasse \xC3\xBC/Zo\xC3\xAB.prs: " + INITIAL}))
      << run.text();
}

// A dialog string that cannot be loaded is reported with the alarm and no
// dialog comes; a file dialog that cannot be made is like Cancel.
TEST(Profiles, DialogsThatCannotBeShown) {
  struct Case {
    const char* name;
    USHORT command;
    const char* call;
    const char* argument;
    Lines expected;
  };
  const std::string loadFailed = BOX + "Failed to load string.";
  const Case cases[] = {
      {"Open's title", CMD_OPEN, "WinLoadString", "4", {"alarm 2", loadFailed}},
      {"Open's pattern", CMD_OPEN, "WinLoadString", "1", {"alarm 2", loadFailed}},
      {"Save as's title", CMD_SAVE_AS, "WinLoadString", "6", {"alarm 2", loadFailed}},
      {"Open's file dialog", CMD_OPEN, "WinFileDlg", nullptr, {}},
      {"Save as's file dialog", CMD_SAVE_AS, "WinFileDlg", nullptr, {}},
  };
  for (const Case& c : cases) {
    Outcome run = run_program(scripted([&c](Session& s) {
      s.fail(c.call, c.argument);
      if (!c.expected.empty()) s.ok_next_box();
      s.choose(c.command);
      s.note_title();
    }));
    Lines expected = {"title Tavrolt - New Student"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    expected.insert(expected.end(), {"title Tavrolt - New Student", "unexpected dialogs 0"});
    EXPECT_EQ(run.lines({"alarm", "box", "file dialog", "title", "unexpected"}), expected)
        << c.name << "\n" << run.text();
  }
}

}  // namespace
