// The test seam of our window system. Tests use it to record effects
// instead of playing them, to act when a modal window opens (type into the
// focus window, press a button, answer a message box or a file dialog), to
// look at what a window shows, and to make a named platform call fail.
// The state the window system asks of (recording, modal actions, faults)
// is testing.cpp, which knows nothing of the window system; the calls that
// act on windows are implemented beside the Qt code they drive
// (platform/qt/testing_*.cpp).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/api/os2_types.h"

namespace pmtest {

// ---- Recorded effects (testing.cpp) ----------------------------------------
enum class Effect {
  Beep,        // DosBeep: frequency, duration
  Alarm,       // WinAlarm: alarmType
  MessageBox,  // WinMessageBox: owner, text, caption, hasCaption, style, windowId, result
  Paint,       // WinEndPaint of a WM_PAINT: window
  Speech,      // SpkSpeak: text
  SpeechStop,  // SpkStop while a recorded text had not been stopped
};

struct RecordedEffect {
  Effect kind;
  HWND window = 0;  // Paint: the painted window; MessageBox: the owner
  ULONG frequency = 0;
  ULONG duration = 0;
  ULONG alarmType = 0;
  std::string text;
  std::string caption;
  bool hasCaption = false;
  ULONG style = 0;
  ULONG windowId = 0;
  ULONG result = 0;
};

// Test mode, switched on by start_recording: beeps, alarms, message boxes
// and paints are recorded, beeps and alarms are not sounded (DosBeep returns
// at once), and modal windows are answered by the queued actions below.
void start_recording();
void stop_recording();
bool recording();
void record(const RecordedEffect& effect);
const std::vector<RecordedEffect>& effects();
std::vector<RecordedEffect> effects_of(Effect kind);
void clear_effects();

// ---- Modal windows (testing.cpp queues, the window system runs them) -----
// Each action runs once, when the next modal window (dialog, message box,
// file dialog) has been shown and its loop has started; the action gets the
// modal window. A modal window that opens with no action queued is
// dismissed at once, as if Esc were pressed, and counted.
using ModalAction = std::function<void(HWND modal)>;
void when_modal(ModalAction action);
std::size_t pending_modal_actions();
int unexpected_modal_count();
void clear_modal_actions();
// Used by the window system: runs the next queued action, if any, for modal.
bool run_modal_action(HWND modal);

// ---- Input as a user gives it (platform/qt/testing/testing_input.cpp) ------------
// Key strokes go through Qt's input events to the window that has the
// keyboard focus, and so arrive as WM_CHAR (key down, then key up). Like
// a user's keys they are queued as typed and routed when the loop takes
// them: process_pending (or the modal loop) lets them arrive.
void type_text(const char* cp437Text);
// VK_ENTER, VK_ESC, VK_F1, VK_SPACE, VK_TAB ..., with KC_ALT, KC_SHIFT or
// KC_CTRL in extraFlags for a key held with it.
void press_key(USHORT virtualKey, USHORT extraFlags = 0);
void press_char(USHORT cp437Char, USHORT extraFlags = 0);  // e.g. KC_SHIFT
void release_char(USHORT cp437Char);  // a key release alone
// Chooses a menu item of a frame's menu as the user would: opens its
// submenu (WM_INITMENU first) and triggers the item.
void choose_menu_item(HWND frame, USHORT id);
// Opens a pull-down of a frame's action bar (WM_INITMENU first) and leaves
// it open, with the keyboard, as a click on its title would; keys then go
// to it until it closes.
void open_menu(HWND frame, USHORT submenuId);
// Clicks a push button, check box or other control of a dialog.
void click_control(HWND dialog, ULONG id);
// Answers the next message box with the button of that MBID_*.
void answer_message_box(ULONG mbid);
// Lets the event loop run until the message queue is empty and nothing is
// left to paint.
void process_pending();

// ---- What a window shows (platform/qt/testing/testing_windows.cpp) ---------------
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<ULONG> rgb;  // 0xRRGGBB, row by row from the top
  ULONG at(int x, int yFromTop) const { return rgb[yFromTop * width + x]; }
};
Pixels window_pixels(HWND window);      // what a client's canvas holds, or a grab of any window
// What the X server's screen shows where the window lies, windows over it
// included; no pels when Qt runs on no X server of 24 bits a pel or the
// window reaches beyond the screen.
Pixels screen_pixels(HWND window);
// Maps a black window of another X client over the window, then takes it
// away: the X server exposes what it covered, to be painted again.
void cover_and_uncover(HWND window);
// Whether a window paints straight into an X window of its own, past Qt's
// backing store.
bool paints_on_screen(HWND window);
std::string native_title(HWND frame);  // the title the window manager shows, UTF-8
bool is_shown(HWND window);
// What the window manager is allowed to do with a frame.
struct WindowFunctions {
  bool move = false;
  bool close = false;
  bool resize = false;
  bool minimize = false;
  bool maximize = false;
};
WindowFunctions window_functions(HWND frame);
std::string control_text(HWND dialog, ULONG id);  // UTF-8
HWND focus_window();

// ---- What a screen reader is told (platform/qt/testing/testing_access.cpp) -------
// From now on records what Qt's accessibility is told, instead of sending
// it to AT-SPI; first waits (up to seconds) until it is active, which it is
// where a session bus has accessibility switched on, as a screen reader
// switches it on. False when it did not become active.
bool start_accessibility();
// What a screen reader reads of a window through Qt's accessibility; texts
// UTF-8.
struct AccessibleView {
  std::string role;         // Qt's name of the role: "Dialog", "AlertMessage", "StaticText" ...
  std::string name;
  std::string description;
  std::string text;         // its text, where it offers one to read
  std::string labelledBy;   // the name of what labels it
};
AccessibleView accessible(HWND window);
// What the screen reader has been told since the last call, in order.
struct AccessEvent {
  std::string event;  // Qt's name of the event: "NameChanged", "Focus", "Alert" ...
  HWND window = 0;    // the window it is about, or the window it lies in
  std::string role;   // of what it is about (a child, such as a menu item, where it names one)
  std::string name;
};
std::vector<AccessEvent> take_accessibility_events();

// ---- How a window lays out its controls (platform/qt/testing/testing_layout.cpp) --
// Rectangles in pels, from the top left of the window's client area (a
// dialog's frame without the title bar the window manager adds).
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};
struct ControlLayout {
  ULONG id = 0;          // its window id; 0 for a part the window system made itself
  std::string kind;      // "text", "icon", "push button", "check box", "entry field",
                         // "multi-line entry", "other"
  std::string text;      // as shown, UTF-8, without its mnemonic mark
  bool visible = false;
  Box box;               // where it lies
  Box room;              // where its text or picture can show: inside its border,
                         // margins and check mark
  int neededWidth = 0;   // what its text needs in its font, or its picture's
  int neededHeight = 0;  // size; an entry field's text scrolls, so only a line's height
};
struct WindowLayout {
  Box inside;  // the client area inside the window's own border
  std::vector<ControlLayout> controls;  // its controls (or a box's parts), in creation order
};
WindowLayout window_layout(HWND window);

// ---- File dialogs (platform/qt/testing/testing_file_dialog.cpp) ------------------
// What a file dialog shows. Names and folders are the file system's bytes,
// the texts UTF-8.
struct FileDialogView {
  std::string title;
  std::string okText;               // without its mnemonic
  std::string folder;               // the folder shown
  std::string name;                 // the file name field
  std::string filter;               // the pattern the list is filtered by, "*" for all
  bool helpButton = false;
  std::vector<std::string> listed;  // the folder's entries shown, folders with a "/"
};
// Reads the view; the listing waits until the folder has been read.
FileDialogView file_dialog_view(HWND dialog);
// Types into the file name field, replacing what it held, key by key as a
// user types (name: the file system's bytes); the keys have reached the
// field when it returns.
void file_dialog_type(HWND dialog, const char* name);
enum class FileDialogButton { Ok, Cancel, Help };
// Clicks one of the file dialog's buttons.
void file_dialog_click(HWND dialog, FileDialogButton button);
// For the next modal window, a file dialog: types the name and presses
// Enter; or presses Esc.
void answer_file_dialog(const char* name);
void cancel_file_dialog();

// ---- The help manager (platform/qt/testing/testing_help.cpp; folders: testing.cpp)
// Where the help manager looks for a library named without a folder; none
// (the default): beside the program, then in the installed data folder.
void set_help_library_folders(std::vector<std::string> folders);
const std::vector<std::string>& help_library_folders();
// What the help window of the first help instance shows.
struct HelpWindowView {
  bool exists = false;       // the instance has made its window
  bool shown = false;        // it is on the screen
  std::string title;         // the window's title, UTF-8
  USHORT page = 0;           // the panel read, 0 for the page on using help
  std::string heading;       // the panel's title as shown
  std::string text;          // the reading pane as the reader sees it, without markup
  std::string sidePane;      // "contents" or "index"
  std::vector<std::string> index;  // the index entries the filter leaves, in order
  bool canGoBack = false;
  bool canGoForward = false;
};
HelpWindowView help_window();
// Clicks a button of the help window by its label: "Back", "Forward",
// "Contents", "Index", "Keys help", "Using help".
void press_help_button(const char* label);
// A help library as the help manager reads it, with each panel's links
// (their targets, as written) and its text as a reader sees it.
struct HelpLibraryView {
  std::string error;  // empty when it was read
  struct Panel {
    USHORT number = 0;
    std::string title;
    std::vector<std::string> links;
    std::string text;
  };
  std::vector<Panel> panels;
};
HelpLibraryView read_help_library(const std::string& path);

// ---- Speech (testing.cpp) ------------------------------------------------
// The speech library looked for, as the program looks for it; null (the
// default): the installed one. A name that cannot be found shows what a
// machine without it does.
void set_speech_library(const char* soname);
const char* speech_library();
// Holds a text being played once this many blocks of it have reached the
// sound device, until it is stopped, so a test can stop it in the middle
// without a race; 0 (the default): no hold. Set before SpkSpeak.
void hold_speech_after(int blocks);
int speech_hold();

// ---- Failures on demand (testing.cpp) ------------------------------------
// Makes the named call fail: "WinInitialize", "WinCreateMsgQueue",
// "DosExitList", "WinRegisterClass", "WinCreateStdWindow", "WinDlgBox",
// "WinFileDlg", "WinLoadString" (argument: the id in decimal), "DosOpen",
// "DosRead", "DosWrite", "DosResetBuffer", "DosSetFileSize",
// "DosSetFileInfo", "DosQueryFileInfo", "DosAllocMem" (argument: the file
// name or path, matched on its last component; the block size for
// DosAllocMem); within DosReplaceFile (argument: the folder's path)
// "open_temporary" (the folder takes no new file) and "O_TMPFILE" (the
// file system has no unnamed files), and "fsetxattr" (argument: the
// extended attribute's name), "WinCreateHelpInstance",
// "WinAssociateHelpInstance", and
// the help instance's requests by message name ("HM_DISPLAY_HELP",
// "HM_EXT_HELP", "HM_HELP_INDEX" ...), and "xcb_get_window_attributes"
// (the X server's answer about a client's X window, asked at its first
// paint) ...
// A null argument fails every call of that name. times < 0: every time;
// the first `after` matching calls succeed before the failures begin.
void fail_call(const char* call, const char* argument = nullptr, int times = -1, int after = 0);
void clear_faults();
// Used by the platform: true when this call should fail now. Every call
// that can be made to fail asks once, so asking also counts the call while
// the seam is active (recording, or a failure asked for); otherwise it
// answers at once, so the shipped program pays nothing for the seam.
bool should_fail(const char* call, const char* argument = nullptr);
// True while the seam records or has a failure to make: a call whose
// argument costs something to build asks this first.
extern bool seamActive;
inline bool active() { return seamActive; }
// How many times the named call was made since the last reset.
int call_count(const char* call);

// Everything above back to its initial state.
void reset();

}  // namespace pmtest
