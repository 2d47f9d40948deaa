// The window table, the message queue and the helpers shared by the
// window-service families (queue_windows.cpp owns the table and the queue;
// frames_menus.cpp the frame controls, menus and icons). Qt types may
// appear here: this header is for platform/*.cpp only, never for the program.
#pragma once
#include <QIcon>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/os2.h"
#include "platform/api/resource_formats.h"
#include "platform/qt/graphics/client_canvas.h"

class QAction;
class FrameWindow;
class QKeyEvent;
class QMenu;
class QMenuBar;
struct xcb_connection_t;

enum class WindowKind {
  Desktop,
  Frame,       // a standard frame or a dialog frame
  Client,      // a frame's client, painted by its procedure into its canvas
  TitleBar,
  SysMenu,
  Menu,        // an action bar or a pull-down
  Button,      // push button, check box
  EntryField,
  Static,      // text or icon
  MessageBox,
  FileDialog,
  Other,
};

struct WindowRecord {
  HWND handle = 0;
  WindowKind kind = WindowKind::Other;
  HWND parent = 0;
  HWND owner = 0;
  ULONG id = 0;
  ULONG style = 0;              // WS_* with the class's own style bits
  PFNWP procedure = nullptr;    // the program's procedure, or the platform's for its own windows
  std::string className;
  ULONG classStyle = 0;         // CS_*
  std::string text;             // window text, code page 437
  QPointer<QWidget> widget;     // what shows the window; top-level for frames and boxes

  // Frames and dialogs.
  ULONG frameFlags = 0;         // FCF_* the frame was made with
  bool dialog = false;          // a dialog frame, whose default procedure is WinDefDlgProc

  // Painting: a client keeps what paints draw into it.
  bool invalid = false;         // a WM_PAINT is due; cleared when WinGetMsg returns it
  ClientCanvas canvas;          // what the client shows, its size

  // Modal windows (dialogs, message boxes, file dialogs): mq_end_modal sets
  // both; mq_run_modal then returns result.
  bool dismissed = false;
  ULONG result = 0;

  // How the text reaches the widget and comes back (null: the text is
  // only kept here). showText runs after text changed; readText before a
  // query, for widgets the user types into.
  void (*showText)(WindowRecord& record) = nullptr;
  void (*readText)(WindowRecord& record) = nullptr;

  // State of the family that made the window (dialog, menu, control ...).
  std::shared_ptr<void> data;
};

// ---- Window table (queue_windows.cpp) --------------------------------------
// The record of a window, null when there is none.
WindowRecord* win_record(HWND window);
// Adds a record to the table and gives it its handle.
HWND win_add(std::unique_ptr<WindowRecord> record);
// The window a widget shows, 0 when none.
HWND win_from_widget(const QWidget* widget);
// The window of a widget or of its nearest ancestor that shows one.
HWND win_enclosing(const QWidget* widget);
// Children in creation order.
std::vector<HWND> win_children(HWND parent);
// The frame or box at the top of a window's parent chain (below the desktop).
HWND win_top_level(HWND window);
// The family state of a window, as the type its family gave it (the caller
// knows the kind of window it asks about); null when it has none.
template <typename T>
T* win_data(HWND window) {
  WindowRecord* record = win_record(window);
  return record && record->data ? static_cast<T*>(record->data.get()) : nullptr;
}

// Brings a top-level window to the front (Qt's offscreen platform, where
// the tests run, has no stacking and warns on every raise).
void win_raise(QWidget* widget);
// Shows on screen what was drawn into a client's canvas since it was last shown.
void win_show_canvas(HWND client);
// The procedure and class style of a class WinRegisterClass registered.
bool win_find_class(PCSZ className, PFNWP& procedure, ULONG& classStyle);

// ---- Queue (queue_windows.cpp) ---------------------------------------------
// Appends to the queue and wakes Qt's event dispatcher, so that a loop
// waiting for input takes it at once.
void mq_post(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
// A message as the queue holds it: the time and the pointer's position of now.
QMSG mq_make(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
// Whether the message queue exists.
bool mq_exists();
// The next message as WinGetMsg gives it; with mayWait false, false
// instead of waiting when nothing is queued and nothing needs painting.
bool mq_get(QMSG& message, bool mayWait);
// Gives a message taken with mq_get back, to be the next one taken.
void mq_put_back(const QMSG& message);
// Runs the get-and-dispatch loop of a modal window until it is dismissed:
// shows and activates it, disables the owner's top-level window meanwhile,
// lets the test seam act, and returns the modal window's result
// (DID_ERROR when WM_QUIT ended the loop; WM_QUIT is then left queued).
ULONG mq_run_modal(HWND modal, HWND owner);
// Ends a modal window with its result. It may be called straight from Qt's
// input (a click), so it also wakes the loop, which may be waiting.
void mq_end_modal(HWND modal, ULONG result);

// The window WinSetFocus or Qt last gave the focus, 0 when none.
HWND win_last_focus();
// The process is ending: windows destroyed from now on leave their widgets
// to it.
void win_process_ending();

// ---- The input filter (input_filter.cpp) --------------------------------------
// Installs the one application-wide event filter, once a QApplication exists;
// later calls change nothing.
void input_filter_start();

// ---- Disabled top-level windows (disabled_windows.cpp) -----------------------
// The input filter's stage that refuses input to disabled top-level windows.
bool win_refuse_input(QObject* receiver, QEvent* event);
// Disables or enables a top-level window: disabled, it refuses all input
// and keeps its look.
void win_enable_top_level(QWidget* top, bool enable);
// Whether the top-level window that holds a widget is disabled.
bool win_top_level_disabled(const QWidget* widget);

// ---- Keyboard input (input_queue.cpp) ----------------------------------------
// A key stroke queued as it came from Qt; mp1 names it. The loop routes it
// when it takes it, so no procedure ever gets this message.
constexpr ULONG MQ_KEY_INPUT = 0x0FF0;
// The input filter's stages that note where the pointer is, and that
// queue the key strokes Qt hands to our windows.
bool input_note_pointer(QObject* receiver, QEvent* event);
bool input_queue_key(QObject* receiver, QEvent* event);
// Hands a queued key stroke to the widget with the keyboard focus now;
// true when it became a WM_CHAR, which is then the message taken.
bool input_route(const QMSG& queued, QMSG& message);
// Keeps the WM_CHAR of a key stroke being routed, to be taken at once;
// false when no key stroke is being routed.
bool input_capture(const QMSG& message);
// Forgets the key strokes queued, with the queue.
void input_forget();
// Whether a key stroke Qt hands on now is the release of Alt pressed alone.
bool input_alt_alone(const QKeyEvent& key);
// Where the pointer is, as the last pointer event over our windows told
// (desktop pels, Qt's top-left origin); asked of Qt once before any came.
QPoint input_pointer_position();

// Turns a Qt key event into WM_CHAR (flags, code page 437 character,
// virtual key) posted to window.
void mq_post_char(HWND window, const QKeyEvent& event);
// Sends a key press and/or release to a widget as the keyboard would.
void mq_send_key(QWidget* target, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers,
                 bool press, bool release);
// The Qt key and text of a virtual key, for input that the tests give.
bool mq_key_of_virtual_key(USHORT virtualKey, int& qtKey, QString& text);

// ---- Dialogs (dialogs_controls.cpp) -------------------------------------------
// Called as the loop is about to wait: the first time, the fonts and glyphs
// of the program's dialogs that name fonts of their own and have not opened
// yet are made ready in that wait, without showing them; after a dialog
// has ended, a hidden window for the next dialog like it is made.
void dlg_prepare_when_idle();
// Deletes the windows kept for the next dialogs.
void dlg_forget_spares();
// Whether a dialog has been opened or prepared.
bool dlg_ready(const DialogTemplate& dialogTemplate);

// ---- Frames, menus and icons (frames_menus.cpp) ----------------------------
// Adds the title bar (FCF_TITLEBAR) and system menu (FCF_SYSMENU) windows
// of a frame or dialog frame.
void frame_add_controls(HWND frame, ULONG createFlags);
// Tells the window manager what the frame allows: moving with a title bar,
// closing, resizing, minimising and maximising as far as the frame's
// border and buttons and its system menu still offer them.
void frame_update_functions(HWND frame);
// What decides a frame's Qt window flags.
struct FrameFunctions {
  ULONG frameFlags;
  bool dialog;
  bool titled;   // it has its title bar
  bool sysMenu;  // it has its system menu
  std::function<bool(USHORT command)> offers;  // whether the system menu has a command
};
Qt::WindowFlags frame_window_flags(const FrameFunctions& frame);
// Menu items' Qt actions carry the item id as their data (QAction::data),
// so that the test seam can choose them.

// The images of an icon resource as a Qt icon; null icon when none.
QIcon frame_icon(const IconResource* icon);
// A text with PM mnemonics ("~File") as a Qt text with mnemonics ("&File").
QString frame_mnemonic_text(const char* cp437Text);

// ---- The action bar by keyboard (action_bar.cpp) -----------------------------
// Makes the frame's action bar, which F10, Alt alone and the arrow keys work.
QMenuBar* actionbar_create(FrameWindow* frame);
// The item of the bar that the keyboard or a pull-down is on, null when none.
QAction* actionbar_highlighted(const QMenuBar* bar);
// Lets the bar's keyboard follow one of its pull-downs.
void actionbar_watch(QMenuBar* bar, QMenu* pulldown);
// F10 and Alt alone (altAlone: key is the release of Alt pressed alone),
// taken for the focus widget's window: true when they went to its action
// bar instead.
bool actionbar_take_key(const QWidget* target, const QKeyEvent& key, bool altAlone);

// ---- The window manager's side of frames (window_manager.cpp) ------------------
// Qt's connection to the X server; null unless Qt runs on xcb.
xcb_connection_t* x_connection();
// The decoration the window manager draws around a top-level window: what
// it says once the window is shown, before that what it says it will draw,
// else what it drew around the last window of the kind (titled or not).
QMargins wm_frame_extents(QWidget* top);
// Hides a top-level window so that it is off the screen, and what it
// covered repainted, when this returns.
void wm_hide_now(QWidget* top);
// Sends what Qt has asked of the X server so far, so that a window just
// shown is mapped, and exposed, while the program goes on.
void wm_send_now();
// A modal window runs from begin to end: activating its disabled owner, or
// the program, activates it again, and brings it back if it was minimised.
void wm_modal_begin(QWidget* modal);
void wm_modal_end(QWidget* modal);
// The input filter's stage that does so.
bool wm_keep_modal_active(QObject* watched, QEvent* event);
