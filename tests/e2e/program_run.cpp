// Runs the program in a child process and records what it showed.
#include "program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/clock.h"
#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "pm/program.h"
#include "pm/shell_state.h"

namespace e2e {
namespace {

constexpr int HANG_GUARD_SECONDS = 120;  // a child that hangs is killed, not waited for
// Private to the driver window: driver_proc passes any other message on to WinDefWindowProc.
constexpr ULONG WM_RUN_SCRIPT = WM_USER + 1;
// Counts turns of the message loop, not time: driver_proc posts the message again once per turn
// until the main window is ready.
constexpr int READY_RETRIES = 10000;
constexpr char DRIVER_CLASS[] = "TavroltTestDriver";

// ---- State of the child ------------------------------------------------------

struct ChildState {
  const Program* program = nullptr;
  Session session;
  std::vector<std::string> transcript;
  // Index of the first recorded effect not yet in the transcript. With linesSent, which does the
  // same for the pipe, it lets flushing and sending be repeated without doubling a line.
  std::size_t effectsSeen = 0;
  std::size_t linesSent = 0;
  std::map<std::size_t, int> pictures;  // picture hash -> number
  int outputFd = -1;
  // Zero until start_driver has run; WM_RUN_SCRIPT is posted here.
  HWND driverClient = 0;
  int retries = 0;
  bool closed = false;
};

// Global because window procedures, modal handlers and the atexit handler have no parameter to
// carry it. It is filled only after the fork, so the parent's copy keeps its defaults and the next
// run starts fresh.
ChildState child;
// Time stands still unless advance_clock moves it. expected_draws seeds itself from the same
// CLOCK_START.
LONG pinnedNow = CLOCK_START;

LONG pinned_clock() { return pinnedNow; }

// The tests for zero keep a null handle from matching a client or frame that has not been made
// yet, since those are zero too.
std::string owner_name(HWND window) {
  if (window == HWND_DESKTOP) return "desktop";
  if (window != 0 && window == shellState.clientWindow) return "client";
  if (window != 0 && window == shellState.frameWindow) return "frame";
  return "window " + std::to_string(window);
}

// The parent splits the output at newlines, so a message text with a line break must stay on one
// transcript line.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

// Pads to four digits and grows beyond that: 0x15 gives "0x0015", 0x12345 gives "0x12345".
std::string hex(ULONG value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%04X", unsigned(value));
  return buffer;
}

std::string effect_line(const pmtest::RecordedEffect& e) {
  switch (e.kind) {
    case pmtest::Effect::Beep:
      return "beep " + std::to_string(e.frequency) + " " + std::to_string(e.duration);
    case pmtest::Effect::Alarm:
      return "alarm " + std::to_string(e.alarmType);
    case pmtest::Effect::MessageBox:
      // A box without a caption shows "-", which keeps it apart from one whose caption is empty.
      return "box owner=" + owner_name(e.window) + " style=" + hex(e.style) +
             " id=" + std::to_string(e.windowId) + " caption=" + (e.hasCaption ? e.caption : "-") +
             " text=" + escaped(e.text);
    case pmtest::Effect::Paint:
      return "paint " + owner_name(e.window);
    case pmtest::Effect::Speech:
      return "say " + e.text;
    case pmtest::Effect::SpeechStop:
      return "stop saying";
  }
  return "effect";
}

// The effects recorded since the last line go first, so that notes and
// effects keep the order in which they happened.
void flush_effects() {
  const auto& effects = pmtest::effects();
  for (; child.effectsSeen < effects.size(); ++child.effectsSeen)
    child.transcript.push_back(effect_line(effects[child.effectsSeen]));
}

void add_line(const std::string& line) {
  flush_effects();
  child.transcript.push_back(line);
}

// Sends the lines not sent yet to the parent.
void send_transcript() {
  flush_effects();
  std::string all;
  for (; child.linesSent < child.transcript.size(); ++child.linesSent)
    all += child.transcript[child.linesSent] + "\n";
  const char* data = all.data();
  std::size_t left = all.size();
  // A pipe may take only part of the data, so the rest is written in further turns. An error ends
  // the loop, and the lines are not tried again because linesSent has already moved past them.
  while (left > 0) {
    ssize_t written = write(child.outputFd, data, left);
    if (written <= 0) break;
    data += written;
    left -= std::size_t(written);
  }
}

// At every end of the child, after the program's own exit list.
void send_at_exit() {
  flush_effects();
  // Without an anchor block the program never got its window system up, and there is nothing to
  // report about its end.
  if (shellState.anchorBlock != 0) {
    child.transcript.push_back(std::string("after exit: anchor block ") +
                               (WinQueryAnchorBlock(HWND_DESKTOP) ? "alive" : "ended"));
  }
  send_transcript();
  close(child.outputFd);
}

// The run's folder as "." in the transcript.
std::string relative(std::string text) {
  const std::string folder = std::filesystem::current_path().string();
  // Every occurrence is replaced, so "/tmp/tavrolt-e2e-ab12cd/anna.prs" becomes "./anna.prs". The
  // folder's name differs from run to run and could not be compared otherwise.
  for (std::size_t at; (at = text.find(folder)) != std::string::npos;) text.replace(at, folder.size(), ".");
  return text;
}

void note_modal(HWND modal) {
  std::string title = pmtest::native_title(modal);
  add_line("dialog " + std::to_string(WinQueryWindowUShort(modal, QWS_ID)) +
           (title.empty() ? "" : " " + title));
}

// ---- The driver: runs the script from the program's own message loop --------

bool main_window_ready() {
  // An existing frame is not enough: while it is disabled, as under a modal dialog, the script has
  // to wait.
  return shellState.frameWindow != 0 && WinIsWindowEnabled(shellState.frameWindow);
}

MRESULT driver_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_RUN_SCRIPT) return WinDefWindowProc(window, msg, mp1, mp2);
  if (!main_window_ready()) {
    if (++child.retries < READY_RETRIES) {
      // Posting again and returning, rather than looping here, lets the program's own loop go on
      // with its start-up in between.
      WinPostMsg(window, WM_RUN_SCRIPT, MPVOID, MPVOID);
    } else {
      add_line("error: the main window never became ready");
      WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID);
    }
    return MRFROMLONG(0);
  }
  // Whatever start-up left waiting is handled first, so its effects come before the title line and
  // not in the middle of the script.
  pmtest::process_pending();
  add_line("title " + pmtest::native_title(shellState.frameWindow));
  if (child.program->script) child.program->script(child.session);
  add_line("unexpected dialogs " + std::to_string(pmtest::unexpected_modal_count()));
  if (!child.closed) {
    child.closed = true;
    add_line("close");
    // Posted, not sent: the program handles the close from its loop after this procedure has
    // returned.
    WinPostMsg(shellState.frameWindow, WM_CLOSE, MPVOID, MPVOID);
  }
  return MRFROMLONG(0);
}

// A hidden window of the test's own, made once the window system is up, so
// that the script can run from the program's loop once start-up is done.
void start_driver() {
  // Borrows the anchor block the program has already made, so this may be called only once its
  // window system is up.
  HAB anchorBlock = WinQueryAnchorBlock(HWND_DESKTOP);
  WinRegisterClass(anchorBlock, DRIVER_CLASS, driver_proc, 0, 0);
  ULONG flags = 0;
  // The frame style is 0, without WS_VISIBLE, so the window stays hidden. The client gets
  // DRIVER_CLASS, and with it driver_proc.
  WinCreateStdWindow(HWND_DESKTOP, 0, &flags, DRIVER_CLASS, nullptr, 0, NULLHANDLE, 0,
                     &child.driverClient);
}

// Each name brings its own leading space, so the result can follow "functions" directly: move and
// close allowed gives "functions move close".
std::string window_functions(HWND frame) {
  pmtest::WindowFunctions f = pmtest::window_functions(frame);
  std::string out;
  for (auto [allowed, name] : {std::pair{f.move, " move"}, {f.close, " close"}, {f.resize, " resize"},
                               {f.minimize, " minimize"}, {f.maximize, " maximize"}})
    if (allowed) out += name;
  return out;
}

void answer_product_info(HWND dialog) {
  note_modal(dialog);
  add_line("functions" + window_functions(dialog));
  add_line(std::string("main window ") + (shellState.frameWindow != 0 ? "exists" : "none"));
  if (child.program->drive) start_driver();
  // Runs while the dialog is still open; the Enter that closes it is pressed afterwards.
  if (child.program->inProductInfo) child.program->inProductInfo(child.session, dialog);
  pmtest::press_key(VK_ENTER);
  // Keys wait while anything is posted, so the script is posted only once
  // the dialog has taken its Enter.
  pmtest::process_pending();
  if (child.program->drive) WinPostMsg(child.driverClient, WM_RUN_SCRIPT, MPVOID, MPVOID);
}

void write_word_files(const std::filesystem::path& folder, const std::vector<WordFile>& files) {
  for (const WordFile& file : files) {
    std::ofstream out(folder / file.name, std::ios::binary);
    out << file.bytes;
  }
}

// The file dialogs remember their folder in the user's config folder, and
// start in the documents folder; the teacher's own list is kept in the
// user's data folder: a home of the run's own.
void use_private_home(const std::filesystem::path& folder) {
  const std::filesystem::path home = folder / "home";
  std::filesystem::create_directories(home / "Documents");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
}

// Runs in the forked process and never returns, so no test code after the fork runs twice. The
// order matters: folder, environment, clock and recording must be in place before beforeStart and
// program_main.
[[noreturn]] void run_child(const Program& program, const std::filesystem::path& folder, int fd) {
  // When the time is up, SIGALRM ends the process without its exit handlers. The parent then sees
  // the pipe close and reports the signal in Outcome.
  alarm(HANG_GUARD_SECONDS);
  child.program = &program;
  child.outputFd = fd;
  // _Exit skips all exit handlers, so the parent gets exit code 90 and an empty transcript. Code
  // 91 below works the same way for a failed redirection.
  if (chdir(folder.c_str()) != 0) std::_Exit(90);
  use_private_home(folder);
  // Set after the private home, so a test's own environment can replace HOME or the XDG folders.
  for (const auto& [name, value] : program.environment) setenv(name.c_str(), value.c_str(), 1);
  clockSource = pinned_clock;
  pmtest::start_recording();
  // Exit handlers run in reverse order of registration. Registering before program_main lets those
  // the program adds run first, so their effects still reach the transcript.
  std::atexit(send_at_exit);
  // This handler also creates the driver and posts the script's first message, so the script
  // depends on answerProductInfo as well as on drive.
  if (program.answerProductInfo) pmtest::when_modal(answer_product_info);
  if (program.beforeStart) program.beforeStart();
  std::vector<const char*> argv = {"tavrolt"};
  // The pointers lead into program.arguments, which must stay unchanged while the program runs.
  for (const std::string& argument : program.arguments) argv.push_back(argument.c_str());
  if (program.captureOutput) {
    if (!std::freopen("stdout.txt", "w", stdout) || !std::freopen("stderr.txt", "w", stderr)) std::_Exit(91);
  }
  int code = program_main(int(argv.size()), argv.data());
  if (program.captureOutput) {
    // The files are read back through separate streams, so text still in the stdio buffers would
    // be missing from the transcript.
    std::fflush(stdout);
    std::fflush(stderr);
    for (const char* name : {"stdout", "stderr"}) {
      std::ifstream in(std::string(name) + ".txt");
      for (std::string line; std::getline(in, line);) add_line(std::string(name) + ": " + line);
    }
  }
  add_line("program_main returned " + std::to_string(code));
  // Sent now too, so that the parent has it even if the end goes wrong.
  send_transcript();
  // Runs the exit handlers; send_at_exit then sends only the lines added since the call above.
  std::exit(code);
}

// Ends at end of file, which comes only when every copy of the pipe's write end is closed, the
// parent's own included.
std::string read_all(int fd) {
  std::string out;
  char buffer[4096];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    out.append(buffer, std::size_t(got));
  }
  return out;
}

}  // namespace

namespace {

// "blank", or "picture N" for the Nth distinct picture of the run.
std::string screen_of(HWND client) {
  pmtest::Pixels pixels = pmtest::window_pixels(client);
  bool blank = true;
  // Blank means that all pixels have the colour of the first one, whatever that colour is.
  for (ULONG rgb : pixels.rgb) blank = blank && rgb == pixels.rgb.front();
  if (pixels.rgb.empty() || blank) return "blank";
  std::size_t hash = std::hash<std::string_view>{}(std::string_view(
      reinterpret_cast<const char*>(pixels.rgb.data()), pixels.rgb.size() * sizeof(ULONG)));
  // The number is worked out before the insertion, and a known hash keeps its old one: pictures A,
  // B, A are numbered 1, 2, 1.
  auto [where, added] = child.pictures.try_emplace(hash, int(child.pictures.size()) + 1);
  return "picture " + std::to_string(where->second);
}

}  // namespace

// ---- Session -----------------------------------------------------------------

void Session::note(const std::string& line) { add_line(line); }

HWND Session::frame() const { return shellState.frameWindow; }
HWND Session::client() const { return shellState.clientWindow; }

// Handles everything the command sets off before returning, dialogs included. Answers to those
// dialogs must therefore be arranged before this call, as with file_dialog_next.
void Session::choose(USHORT command) {
  pmtest::choose_menu_item(frame(), command);
  pmtest::process_pending();
}

void Session::open_menu(USHORT submenu) {
  pmtest::open_menu(frame(), submenu);
  pmtest::process_pending();
}

// Only presses; the key stays down until release_space, so a test can look at what happens in
// between.
void Session::press_space(USHORT extraFlags) {
  pmtest::press_char(' ', extraFlags);
  pmtest::process_pending();
}

void Session::release_space() {
  pmtest::release_char(' ');
  pmtest::process_pending();
}

void Session::press_key(USHORT virtualKey, USHORT extraFlags) {
  pmtest::press_key(virtualKey, extraFlags);
  pmtest::process_pending();
}

void Session::type(const char* text) {
  pmtest::type_text(text);
  pmtest::process_pending();
}

void Session::answer_next(const std::string& text) {
  // The text is captured by value because the handler runs later, when the caller's string may be
  // gone. The screen is noted before typing, to show what lay behind the dialog.
  pmtest::when_modal([this, text](HWND dialog) {
    note_modal(dialog);
    add_line("answering over screen " + screen_of(client()));
    pmtest::type_text(text.c_str());
    pmtest::press_key(VK_ENTER);
  });
}

void Session::answer_next_after(std::function<void(Session&)> meanwhile, const std::string& text) {
  pmtest::when_modal([this, meanwhile, text](HWND dialog) {
    note_modal(dialog);
    meanwhile(*this);
    // What meanwhile set off has to be finished before the screen is read, or the line below would
    // show an older picture.
    pmtest::process_pending();
    add_line("answering over screen " + screen_of(client()));
    pmtest::type_text(text.c_str());
    pmtest::press_key(VK_ENTER);
  });
}

// Presses nothing itself: the action has to close the dialog.
void Session::next_dialog(std::function<void(Session&)> action) {
  pmtest::when_modal([this, action](HWND dialog) {
    note_modal(dialog);
    action(*this);
  });
}

void Session::type_burst(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '\n') pmtest::press_key(VK_NEWLINE);
    else pmtest::press_char(static_cast<unsigned char>(*c));
  }
  // Pending work is handled once, after the last key, unlike a series of press_key calls, which
  // settles after each one.
  pmtest::process_pending();
}

void Session::settle() { pmtest::process_pending(); }

void Session::escape_next() {
  pmtest::when_modal([](HWND dialog) {
    note_modal(dialog);
    pmtest::press_key(VK_ESC);
  });
}

void Session::ok_next_box() { pmtest::answer_message_box(MBID_OK); }

// Arranged ahead, like the other answers: call it before the step that brings up the box.
void Session::answer_next_box(ULONG mbid) { pmtest::answer_message_box(mbid); }

void Session::act_in_next(std::function<void(HWND modal)> action) {
  pmtest::when_modal([action = std::move(action)](HWND modal) {
    note_modal(modal);
    action(modal);
  });
}

namespace {

// The ending tells in the transcript how the test is going to leave the dialog, for example ",
// cancelled".
void note_file_dialog(HWND dialog, const std::string& ending) {
  pmtest::FileDialogView view = pmtest::file_dialog_view(dialog);
  add_line(relative("file dialog " + std::to_string(WinQueryWindowUShort(dialog, QWS_ID)) + " title=" +
                    view.title + " ok=" + view.okText + " folder=" + view.folder + " name=" + view.name +
                    " filter=" + view.filter + (view.helpButton ? " help" : "") + ending));
}

}  // namespace

void Session::file_dialog_next(const std::string& name) {
  pmtest::when_modal([name](HWND dialog) {
    note_file_dialog(dialog, "");
    pmtest::file_dialog_type(dialog, name.c_str());
    pmtest::press_key(VK_ENTER);
  });
}

void Session::cancel_next_file_dialog() {
  pmtest::when_modal([](HWND dialog) {
    note_file_dialog(dialog, ", cancelled");
    pmtest::press_key(VK_ESC);
  });
}

void Session::note_title() { add_line(relative("title " + pmtest::native_title(frame()))); }

// The name is relative to the run's folder, which is the current one. A missing file gives
// "missing", an empty one nothing after the colon, and line ends are spelled out as \r and \n to
// keep the note on one line.
void Session::note_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return add_line("file " + name + " missing");
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::string shown;
  for (char c : bytes) shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  add_line("file " + name + ": " + shown);
}

std::string Session::folder() const { return std::filesystem::current_path().string(); }

void Session::help() {
  pmtest::HelpWindowView view = pmtest::help_window();
  if (!view.exists) return add_line("help none");
  if (!view.shown) return add_line("help hidden");
  add_line("help " + std::to_string(view.page) + " " + view.heading + (view.sidePane == "index" ? " index" : ""));
}

void Session::look() { add_line("screen " + screen_of(client())); }

void Session::item_state(USHORT id) {
  HWND menu = WinWindowFromID(frame(), FID_MENU);
  // TRUE makes the menu search its submenus too, so the id of an item inside a pull-down is found.
  ULONG attributes = LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                           MPFROMSHORT(MIA_DISABLED)));
  add_line("item " + std::to_string(id) + ((attributes & MIA_DISABLED) ? " disabled" : " enabled"));
}

namespace {

// Smallest box around the points added, edges included. Adding (5,7) and then (3,9) gives
// "3,7,5,9"; with no point it stays "-1,-1,-1,-1", so coordinates must not be negative.
struct InkBox {
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;  // y upward from the bottom edge
  void add(int x, int y) {
    if (x0 < 0 || x < x0) x0 = x;
    if (x > x1) x1 = x;
    if (y0 < 0 || y < y0) y0 = y;
    if (y > y1) y1 = y;
  }
  std::string text() const {
    return std::to_string(x0) + "," + std::to_string(y0) + "," + std::to_string(x1) + "," +
           std::to_string(y1);
  }
};

// Ink in the bottom 40 rows, y 0 to 39, counts as the prompt; from y 40 up it counts as the word.
constexpr int PROMPT_ROWS = 40;

LONG word_em_pels(HWND client) {
  HPS ps = WinGetPS(client);
  LONG resolution = 0;
  DevQueryCaps(GpiQueryDevice(ps), CAPS_VERTICAL_RESOLUTION, 1, &resolution);
  WinReleasePS(ps);
  // Multiplies before dividing, as 300 / 7200000 would be 0 in whole numbers. A resolution of 3780
  // gives 288036000 / 7200000, cut to 40.
  return 300 * resolution * 254 / 7200000;
}

}  // namespace

void Session::measure() {
  pmtest::Pixels pixels = pmtest::window_pixels(client());
  if (pixels.rgb.empty()) {
    add_line("measure nothing");
    return;
  }
  // The top right pixel stands for the background, so that corner must be free of ink; every pixel
  // of another colour counts as ink.
  const ULONG background = pixels.at(pixels.width - 1, 0);
  InkBox word;
  InkBox prompt;
  for (int top = 0; top < pixels.height; ++top) {
    // Pixel rows count from the top and InkBox from the bottom: at height 100, row 99 becomes y 0.
    int y = pixels.height - 1 - top;
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.at(x, top) == background) continue;
      (y < PROMPT_ROWS ? prompt : word).add(x, y);
    }
  }
  add_line("measure client=" + std::to_string(pixels.width) + "," + std::to_string(pixels.height) +
           " em=" + std::to_string(word_em_pels(client())) + " word=" + word.text() +
           " prompt=" + prompt.text());
}

void Session::resize(LONG width, LONG height) {
  // With SWP_SIZE alone, the zeros for the position and the window order are ignored.
  WinSetWindowPos(frame(), NULLHANDLE, 0, 0, width, height, SWP_SIZE);
  pmtest::process_pending();
}

void Session::advance_clock(LONG seconds) { pinnedNow += seconds; }

// Lets the first "after" matching calls through and then fails "times" of them: with 1 and 1 the
// first open of a file works and the second fails.
void Session::fail(const char* call, const char* argument, int times, int after) {
  pmtest::fail_call(call, argument, times, after);
}

// ---- Parent ------------------------------------------------------------------

std::vector<WordFile> one_word_per_length() {
  // Each word is as long as its file's number says. With one word per file, the chosen category
  // alone decides which word comes.
  return {
      {"words2.dat", "at"},          {"words3.dat", "cat"},          {"words4.dat", "bird"},
      {"words5.dat", "house"},       {"words6.dat", "garden"},       {"words7.dat", "kitchen"},
      {"words8.dat", "sandwich"},    {"words9.dat", "adventure"},    {"words10.dat", "playground"},
      {"words11.dat", "grasshopper"}, {"words12.dat", "refrigerator"}, {"words13.dat", "encyclopedias"},
      {"words14.dat", "multiplication"},
  };
}

std::vector<std::string> expected_draws(const std::vector<std::vector<std::string>>& enabled, int count,
                                        int skipped) {
  // Starts from the low 16 bits of the clock, and each draw uses bits 16 to 30 of the state, so a
  // wider ULONG gives the same numbers.
  ULONG state = ULONG(CLOCK_START) & 0xFFFF;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  // Counts single draws, not words: with two or more categories each word takes two, so skipping
  // one word means skipping 2.
  for (int i = 0; i < skipped; ++i) next();
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) {
    ULONG slot = enabled.size() > 1 ? next() % enabled.size() : 0;  // no draw for a single category
    const std::vector<std::string>& list = enabled[slot];
    // Every list that can be chosen needs at least one word, or this divides by zero.
    words.push_back(list[next() % list.size()]);
  }
  return words;
}

// The lists match words3.dat and words4.dat of one_word_per_length. Each word still takes two
// draws, although the second has only one possible result.
std::vector<std::string> expected_words(int count) { return expected_draws({{"cat"}, {"bird"}}, count); }

Outcome run_program(const Program& program) {
  char pattern[] = "/tmp/tavrolt-e2e-XXXXXX";
  // mkdtemp writes the real name into the pattern, so that has to be a writable array.
  std::filesystem::path folder = mkdtemp(pattern);
  write_word_files(folder, program.files);
  int fds[2];
  Outcome run;
  if (pipe(fds) != 0) return run;
  // Output still buffered here would be copied by fork and printed a second time when the child
  // exits.
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    run_child(program, folder, fds[1]);
  }
  // Must come before read_all: while the parent holds a write end, the pipe never reports end of
  // file.
  close(fds[1]);
  std::string output = read_all(fds[0]);
  close(fds[0]);
  int status = 0;
  // Waits only after reading everything. The other way round, a child with more output than the
  // pipe holds would block in write and never end.
  waitpid(pid, &status, 0);
  // A child ended by a signal has exit code -1 and its signal number set; one that exited has
  // signal 0.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) run.transcript.push_back(line);
  std::filesystem::remove_all(folder);
  return run;
}

// Keeps the transcript's order, not that of the prefixes. The break keeps a line from being listed
// twice when it matches both "title" and "title Tavrolt".
std::vector<std::string> Outcome::lines(std::initializer_list<std::string_view> prefixes) const {
  std::vector<std::string> out;
  for (const std::string& line : transcript)
    for (std::string_view prefix : prefixes)
      if (std::string_view(line).substr(0, prefix.size()) == prefix) {
        out.push_back(line);
        break;
      }
  return out;
}

// Meant to follow a failed expectation: the signal, if there was one, comes first, then the whole
// transcript, indented.
std::string Outcome::text() const {
  std::string out = signal != 0 ? "  (ended by signal " + std::to_string(signal) + ")\n" : "";
  for (const std::string& line : transcript) out += "  " + line + "\n";
  return out;
}

}  // namespace e2e
