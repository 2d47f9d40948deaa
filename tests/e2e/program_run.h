// Runs the whole program in a child process, driven by user input, and
// brings back what it showed: the exit code and a transcript of the
// dialogs, boxes, beeps, paints and screens, in the order they came.
//
// The child starts the program with program_main(), in a temporary folder
// that holds the word files, with the clock pinned. The product information
// is answered with Enter; once the main window is up and idle, the script
// acts as a user would (menu choices, keys, typing) through a Session, and
// then closes the main window.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/api/os2_types.h"

namespace e2e {

struct WordFile {
  std::string name;   // "words3.dat"
  std::string bytes;  // packed words of the file's length
};

// words2.dat to words14.dat, one word each: "at", "cat", "bird", "house" ...
std::vector<WordFile> one_word_per_length();

// The pinned clock's start: the program seeds its generator from it.
constexpr LONG CLOCK_START = 1767268802;  // 2026-01-01 12:00:02

// What the script can do, in the child. Every action lets the program
// handle what it caused before it returns.
class Session {
 public:
  // Writes a line into the transcript.
  void note(const std::string& line);
  // Chooses an item of the main window's menu.
  void choose(USHORT command);
  // Opens a pull-down of the main window's action bar and leaves it open.
  void open_menu(USHORT submenu);
  // Presses and releases the space bar, with extra KC_* flags such as KC_SHIFT.
  void press_space(USHORT extraFlags = 0);
  // A release of the space bar alone.
  void release_space();
  // Presses a key that is no character (VK_*), or types characters, into
  // whatever has the keyboard focus.
  void press_key(USHORT virtualKey, USHORT extraFlags = 0);
  void type(const char* text);
  // For the next answer dialog: notes it and what the main window shows
  // meanwhile ("answering over screen blank"), then types the text and
  // presses Enter.
  void answer_next(const std::string& text);
  // For the next answer dialog: notes it, then presses Esc.
  void escape_next();
  // For the next answer dialog: does what meanwhile asks (resizing the main
  // window, say), lets the dialog's loop handle everything that caused,
  // notes what the main window then shows ("answering over screen blank"),
  // and answers with the text and Enter.
  void answer_next_after(std::function<void(Session&)> meanwhile, const std::string& text);
  // For the next dialog: notes it, then runs the action, which may do
  // nothing and leave the dialog to the keys typed ahead.
  void next_dialog(std::function<void(Session&)> action);
  // Types the text in one burst, "\n" pressing Enter, before the program
  // takes any of it.
  void type_burst(const char* text);
  // Lets the program handle what is queued and due to be painted.
  void settle();
  // For the next message box: notes nothing (the box is in the transcript
  // once it closes) and presses OK, or the button of that MBID_*.
  void ok_next_box();
  void answer_next_box(ULONG mbid);
  // For the next modal window: notes it ("dialog 500 Colors"), then lets
  // the action act in it as a user would (keys, clicks).
  void act_in_next(std::function<void(HWND modal)> action);
  // For the next file dialog: notes what it shows ("file dialog 2001
  // title=... ok=... folder=... name=... filter=... help"), then types the
  // name and presses Enter, or presses Esc (noted with ", cancelled").
  void file_dialog_next(const std::string& name);
  void cancel_next_file_dialog();
  // Notes the frame's title ("title Tavrolt - ./anna.prs") and the bytes
  // of a file in the run's folder ("file anna.prs: 0 1 1 0\r\n..." or
  // "file anna.prs missing").
  void note_title();
  void note_file(const std::string& name);
  // The run's folder, absolute: the program's current directory, with the
  // word files. The user's home is its "home" folder, with "Documents".
  // Paths in the transcript name it ".".
  std::string folder() const;
  // Notes what the main client shows: "screen blank", or "screen picture N"
  // where N counts the distinct pictures seen in this run from 1.
  void look();
  // Notes whether an item of the main window's menu is enabled:
  // "item 9100 enabled" or "item 9100 disabled".
  void item_state(USHORT id);
  // Notes where the word and the prompt are drawn, in pels with y upward
  // from the client's bottom edge: "measure client=W,H em=E
  // word=x0,y0,x1,y1 prompt=x0,y0,x1,y1" (ink boxes, corners inclusive; the
  // prompt is the ink of the bottom 40 rows, the word the ink above them).
  void measure();
  // Notes what the help window shows: "help none" before it exists, "help
  // hidden", or "help 2100 Tavrolt" (the panel and its title as shown; 0 and
  // "Using help" for the page on using help), with " index" when the
  // index pane is on top.
  void help();
  // Resizes the main window as the window manager would.
  void resize(LONG width, LONG height);
  // Moves the pinned clock on.
  void advance_clock(LONG seconds);
  // Makes a platform call fail from now on (pmtest::fail_call).
  void fail(const char* call, const char* argument = nullptr, int times = -1, int after = 0);

  HWND frame() const;
  HWND client() const;
};

struct Program {
  std::vector<WordFile> files = one_word_per_length();
  // In the child, before program_main, after the start-up dialog's answer
  // has been queued: faults, answers to message boxes.
  std::function<void()> beforeStart;
  std::function<void(Session&)> script;  // once the main window is up and idle
  bool answerProductInfo = true;         // Enter in the start-up dialog
  // In the start-up dialog, before its Enter: keys that the test presses there.
  std::function<void(Session&, HWND dialog)> inProductInfo;
  bool drive = true;  // run the script and close; false when start-up is to fail
  // The command line after the program's name, as a user would type it.
  std::vector<std::string> arguments;
  // What the program prints goes into the transcript, a line each:
  // "stdout: ..." and "stderr: ...", once program_main has returned.
  bool captureOutput = false;
  // Set in the child before the program starts: another display to run on
  // ("DISPLAY", "QT_QPA_PLATFORM" ...) and the desktop's settings.
  std::vector<std::pair<std::string, std::string>> environment;
};

struct Outcome {
  int exitCode = -1;  // -1: the child did not end by itself
  int signal = 0;     // the signal that ended it, if one did
  std::vector<std::string> transcript;

  // The transcript's lines that start with one of the prefixes, in order.
  std::vector<std::string> lines(std::initializer_list<std::string_view> prefixes) const;
  std::string text() const;  // the whole transcript, a line each, for messages
};

Outcome run_program(const Program& program);

// The words the program draws from one_word_per_length() with the default
// options (3- and 4-letter words), seeded from the clock's start: the
// program's generator written out independently.
std::vector<std::string> expected_words(int count);
// The same for any enabled categories, each given by its words, in the
// order Start lists the categories; skipped: the generator's numbers that
// earlier draws of the run took.
std::vector<std::string> expected_draws(const std::vector<std::vector<std::string>>& enabled, int count,
                                        int skipped = 0);

}  // namespace e2e
