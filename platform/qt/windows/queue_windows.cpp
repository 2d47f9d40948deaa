// Window services on Qt: the anchor block (WinInitialize, WinTerminate,
// WinQueryAnchorBlock), the message queue and loop (WinCreateMsgQueue,
// WinGetMsg, WinDispatchMsg, WinPostMsg, WinSendMsg and the modal loop),
// window classes and the default window procedure, the window table,
// destruction, window queries and moves, texts and focus.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

#include "platform/qt/windows/accessibility.h"
#include "platform/qt/text/codepage.h"
#include "platform/posix/control_program_internal.h"
#include "platform/qt/start/display_start.h"
#include "platform/qt/start/process_end.h"
#include "platform/qt/graphics/fonts.h"
#include "platform/api/resource_formats.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace {

constexpr HAB ANCHOR_BLOCK = 1;  // one thread, one anchor block
constexpr HMQ MESSAGE_QUEUE = 1;
constexpr HWND FIRST_WINDOW = 16;  // handles below are the desktop and its stand-ins

struct WindowClass {
  PFNWP procedure;
  ULONG style;  // CS_*
};

struct MessageQueue {
  bool exists = false;
  std::deque<QMSG> messages;
  QElapsedTimer clock;  // QMSG time: milliseconds since the queue was made
};

bool initialized = false;
MessageQueue queue;
std::map<HWND, std::unique_ptr<WindowRecord>> windows;  // by handle, so in creation order
std::map<std::string, WindowClass> classes;
HWND nextHandle = FIRST_WINDOW;
HWND focusWindow = 0;  // the last window given the focus, for widgets Qt does not focus yet
QPointer<QSocketNotifier> signalNotifier;

// Set by the process's end (process_end.cpp): Qt's own thread data may be
// gone, so a window destroyed then only leaves the table.
bool processEnding = false;

// ---- Geometry: PM coordinates (origin bottom left, y upward) ---------------

int desktop_height() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

QSize desktop_size() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize();
}

// A window's rectangle in its parent's Qt coordinates: top-levels with
// the frame the window manager draws, children relative to their Qt parent.
QRect qt_geometry(QWidget* widget) {
  return widget->isWindow() ? widget->geometry().marginsAdded(wm_frame_extents(widget)) : widget->geometry();
}

int parent_height(const QWidget* widget) {
  if (widget->isWindow() || widget->parentWidget() == nullptr) return desktop_height();
  return widget->parentWidget()->height();
}

// ---- Queue -------------------------------------------------------------------

}  // namespace

QMSG mq_make(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  QMSG message{};
  message.hwnd = window;
  message.msg = msg;
  message.mp1 = mp1;
  message.mp2 = mp2;
  message.time = queue.clock.isValid() ? ULONG(queue.clock.elapsed()) : 0;
  if (qApp != nullptr) {
    QPoint pointer = input_pointer_position();
    message.ptl = POINTL{pointer.x(), desktop_height() - 1 - pointer.y()};
  }
  return message;
}

bool mq_exists() { return queue.exists; }

namespace {

// The loop also watches the Control Program's signal pipe, so that a
// termination signal ends the process from this thread.
void mq_watch_signals() {
  if (signalNotifier || qApp == nullptr) return;
  int fd = cp_signal_pipe_fd();
  if (fd < 0) return;
  signalNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, qApp);
  QObject::connect(signalNotifier, &QSocketNotifier::activated, [] { cp_handle_pending_signal(); });
}

// Posted messages come first in first out, then key strokes in the order
// typed, as PM takes its input queue only when nothing is posted: a command
// that a key posted (Enter pressing a dialog's default button) so runs
// before the keys typed after it. A key stroke is routed as it is taken, to
// the focus window of that moment; one that no window takes is passed over.
bool mq_take_queued(QMSG& message) {
  for (;;) {
    auto next = std::find_if(queue.messages.begin(), queue.messages.end(),
                             [](const QMSG& queued) { return queued.msg != MQ_KEY_INPUT; });
    if (next == queue.messages.end()) next = queue.messages.begin();
    if (next == queue.messages.end()) return false;
    message = *next;
    queue.messages.erase(next);
    if (message.msg != MQ_KEY_INPUT || input_route(message, message)) return true;
  }
}

// One WM_PAINT for a shown window with an invalid region, however many
// invalidations made it so.
bool mq_take_paint(QMSG& message) {
  for (auto& [handle, record] : windows) {
    if (!record->invalid || !record->widget || !record->widget->isVisible()) continue;
    record->invalid = false;
    message = mq_make(handle, WM_PAINT, MPVOID, MPVOID);
    return true;
  }
  return false;
}

// Presses Esc in a modal window, as the test seam does for a modal window
// that no test action expects.
void mq_escape(HWND modal) {
  WindowRecord* record = win_record(modal);
  if (record == nullptr || !record->widget) return;
  QWidget* target = record->widget->focusWidget() ? record->widget->focusWidget() : record->widget.data();
  mq_send_key(target, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, true, true);
}

// Shows a modal window in front of its owner and gives it the keyboard.
void mq_present(HWND modal, QWidget* ownerWindow) {
  WindowRecord* record = win_record(modal);
  if (record == nullptr || !record->widget) return;
  QWidget* widget = record->widget;
  if (ownerWindow != nullptr && widget->isWindow() && ownerWindow->windowHandle() != nullptr) {
    widget->winId();
    if (widget->windowHandle()) widget->windowHandle()->setTransientParent(ownerWindow->windowHandle());
  }
  widget->show();
  win_raise(widget);
  widget->activateWindow();  // without a window manager this is what gives it the keyboard
  wm_send_now();
  // The keyboard is the modal window's from now on, though Qt may move its
  // focus only once the X server's answer comes: keys taken meanwhile go to
  // the window that had the focus inside it, else to the modal window.
  WindowRecord* focus = win_record(focusWindow);
  if (focus != nullptr && focus->widget && win_top_level(focusWindow) == modal) focus->widget->setFocus();
  else focusWindow = modal;
}

// ---- Window table ------------------------------------------------------------

void win_add_desktop() {
  if (windows.count(HWND_DESKTOP)) return;
  auto desktop = std::make_unique<WindowRecord>();
  desktop->handle = HWND_DESKTOP;
  desktop->kind = WindowKind::Desktop;
  windows[HWND_DESKTOP] = std::move(desktop);
}

void win_destroy_tree(HWND window) {
  for (HWND child : win_children(window)) win_destroy_tree(child);
  if (win_record(window) == nullptr) return;
  WinSendMsg(window, WM_DESTROY, MPVOID, MPVOID);
  auto found = windows.find(window);
  if (found == windows.end()) return;
  QPointer<QWidget> widget = found->second->widget;
  windows.erase(found);  // first, so that events of the dying widget find no window
  if (focusWindow == window) focusWindow = 0;
  if (widget && !processEnding) {
    if (widget->isWindow()) widget->hide();
    widget->deleteLater();
  }
}

void win_destroy_all() {
  std::vector<HWND> tops = win_children(HWND_DESKTOP);
  for (HWND top : tops) win_destroy_tree(top);
  for (auto it = windows.begin(); it != windows.end();) {  // windows without a parent
    if (it->first == HWND_DESKTOP) {
      ++it;
      continue;
    }
    HWND handle = it->first;
    win_destroy_tree(handle);
    it = windows.upper_bound(handle);
  }
  if (qApp != nullptr && !processEnding) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// ---- Anchor block and queue ------------------------------------------------

HAB WinInitialize(ULONG) {
  if (pmtest::should_fail("WinInitialize")) return NULLHANDLE;
  if (QApplication::instance() == nullptr && !display_start_application()) return NULLHANDLE;
  qApp->setQuitOnLastWindowClosed(false);  // WM_QUIT ends the program, nothing else
  // The module's name titles message boxes that have no caption. Only the
  // application name is set: a display name would be added to every title.
  if (programModule.name != nullptr) QCoreApplication::setApplicationName(programModule.name);
  // On Wayland the window's app id, which docks match to the desktop entry
  // and its icon; on X11 the entry's StartupWMClass matches the name above.
  if (programModule.desktopEntry != nullptr)
    QGuiApplication::setDesktopFileName(QString::fromUtf8(programModule.desktopEntry));
  // The module's first icon is the program's: windows without one of their
  // own, the dialogs, show it in their title bars.
  if (programModule.iconCount > 0) QApplication::setWindowIcon(frame_icon(&programModule.icons[0]));
  process_end_arm();
  fonts_install_substitutions();
  access_install();
  input_filter_start();
  static bool focusWatched = false;
  if (!focusWatched) {
    // Focus that Qt tells for a window a modal window disables is the X
    // server's late answer to an earlier activation: the keyboard stays
    // with the modal window.
    QObject::connect(qApp, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
      if (HWND window = win_enclosing(now); window != 0 && !win_top_level_disabled(now)) focusWindow = window;
      // Styles draw the focus mark only once the keyboard has moved the
      // focus in a window; ours shows it from the moment a window opens.
      if (now != nullptr) now->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    });
    focusWatched = true;
  }
  win_add_desktop();
  initialized = true;
  return ANCHOR_BLOCK;
}

BOOL WinTerminate(HAB anchorBlock) {
  if (!initialized || anchorBlock != ANCHOR_BLOCK) return FALSE;
  win_destroy_all();
  dlg_forget_spares();
  queue = MessageQueue{};
  input_forget();
  classes.clear();
  focusWindow = 0;
  initialized = false;
  return TRUE;
}

HAB WinQueryAnchorBlock(HWND) { return initialized ? ANCHOR_BLOCK : NULLHANDLE; }

HMQ WinCreateMsgQueue(HAB anchorBlock, LONG) {
  if (pmtest::should_fail("WinCreateMsgQueue")) return NULLHANDLE;
  if (!initialized || anchorBlock != ANCHOR_BLOCK || queue.exists) return NULLHANDLE;
  queue.exists = true;
  queue.messages.clear();
  queue.clock.start();
  return MESSAGE_QUEUE;
}

void win_process_ending() { processEnding = true; }

// Destroying the queue destroys the windows of its thread.
BOOL WinDestroyMsgQueue(HMQ messageQueue) {
  if (!queue.exists || messageQueue != MESSAGE_QUEUE) return FALSE;
  win_destroy_all();
  queue.exists = false;
  queue.messages.clear();
  input_forget();
  return TRUE;
}

// ---- Messages ----------------------------------------------------------------

void mq_post(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (!queue.exists) return;
  queue.messages.push_back(mq_make(window, msg, mp1, mp2));
  // A post made while the loop waits must end the wait.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

BOOL WinPostMsg(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (!queue.exists || (window != NULLHANDLE && win_record(window) == nullptr)) return FALSE;
  mq_post(window, msg, mp1, mp2);
  return TRUE;
}

MRESULT WinSendMsg(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || record->kind == WindowKind::Desktop) return nullptr;
  PFNWP procedure = record->procedure;  // the record may go while the procedure runs
  return procedure ? procedure(window, msg, mp1, mp2) : WinDefWindowProc(window, msg, mp1, mp2);
}

// Qt input first becomes queued messages; queued messages come first in
// first out; a paint only when nothing is queued; a wait only after that.
bool mq_get(QMSG& message, bool mayWait) {
  for (;;) {
    mq_watch_signals();
    if (qApp != nullptr) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      // A loop that only processes events never runs Qt's deferred deletes.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (mq_take_queued(message) || mq_take_paint(message)) return true;
    if (!mayWait || qApp == nullptr) return false;
    dlg_prepare_when_idle();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

void mq_put_back(const QMSG& message) {
  if (queue.exists) queue.messages.push_front(message);
}

// The program never filters: window and message-range filters are not applied.
BOOL WinGetMsg(HAB anchorBlock, PQMSG message, HWND, ULONG, ULONG) {
  if (message == nullptr || anchorBlock != ANCHOR_BLOCK || !queue.exists) return FALSE;
  mq_get(*message, true);
  return message->msg == WM_QUIT ? FALSE : TRUE;
}

MRESULT WinDispatchMsg(HAB, PQMSG message) {
  if (message == nullptr || message->hwnd == NULLHANDLE) return nullptr;
  return WinSendMsg(message->hwnd, message->msg, message->mp1, message->mp2);
}

namespace {

// The widget of a window that takes its keyboard: its focus widget, else
// itself, through the focus proxies (a frame's is its client).
QWidget* keyboard_keeper(QWidget* window) {
  QWidget* keeper = window->focusWidget() ? window->focusWidget() : window;
  while (keeper->focusProxy() != nullptr) keeper = keeper->focusProxy();
  return keeper;
}

}  // namespace

ULONG mq_run_modal(HWND modal, HWND owner) {
  if (win_record(modal) == nullptr) return DID_ERROR;
  QPointer<QWidget> ownerWindow;
  if (WindowRecord* top = win_record(win_top_level(owner)); top != nullptr && top->widget)
    ownerWindow = top->widget->window();
  if (ownerWindow == win_record(modal)->widget) ownerWindow = nullptr;
  bool ownerWasEnabled = !win_top_level_disabled(ownerWindow);
  QPointer<QWidget> activeBefore = QApplication::activeWindow();
  HWND focusBefore = WinQueryFocus(HWND_DESKTOP);
  win_enable_top_level(ownerWindow, false);
  bool testMode = pmtest::recording();
  bool endedAlready = win_record(modal)->dismissed;  // e.g. dismissed while it was being set up
  if (!endedAlready) mq_present(modal, ownerWindow);
  QPointer<QWidget> modalWidget = win_record(modal)->widget;
  wm_modal_begin(modalWidget);
  if (testMode && !endedAlready) {
    QCoreApplication::processEvents();  // the activation reaches Qt: keys go to the modal window
    if (!pmtest::run_modal_action(modal)) mq_escape(modal);
  }
  bool escaped = false;
  WindowRecord* record = nullptr;
  while ((record = win_record(modal)) != nullptr && !record->dismissed) {
    QMSG message;
    if (!mq_get(message, !testMode)) {
      // Tests never wait: an idle modal window gets Esc, then is ended.
      if (!escaped) {
        mq_escape(modal);
        escaped = true;
      } else {
        record->result = DID_CANCEL;
        record->dismissed = true;
      }
      continue;
    }
    if (message.msg == WM_QUIT) {
      mq_put_back(message);  // the outer loop ends too
      break;
    }
    WinDispatchMsg(ANCHOR_BLOCK, &message);
  }
  ULONG result = (record != nullptr && record->dismissed) ? record->result : DID_ERROR;
  wm_modal_end(modalWidget);
  if (record != nullptr && record->widget) wm_hide_now(record->widget);
  win_enable_top_level(ownerWindow, ownerWasEnabled);
  // The keyboard goes back to the window that had it: the owner, or an
  // outer modal window that still keeps the owner disabled.
  QWidget* back = activeBefore && !win_top_level_disabled(activeBefore) && activeBefore->isVisible()
                      ? activeBefore.data()
                      : ownerWindow.data();
  if (back == nullptr || win_top_level_disabled(back)) return result;
  back->activateWindow();
  // And the focus to the window that had it, which the modal window took;
  // when none of its windows had it (Qt had not told the focus yet), to the
  // one it keeps for the keyboard, its client for a frame. Keys taken from
  // now on go there even while the X server's answer is still on its way.
  if (WindowRecord* focus = win_record(focusBefore); focus != nullptr && focus->widget && focus->widget->window() == back)
    WinSetFocus(HWND_DESKTOP, focusBefore);
  else if (HWND keeper = win_enclosing(keyboard_keeper(back)))
    WinSetFocus(HWND_DESKTOP, keeper);
  return result;
}

void mq_end_modal(HWND modal, ULONG result) {
  WindowRecord* record = win_record(modal);
  if (record == nullptr) return;
  record->result = result;
  record->dismissed = true;
  mq_post(modal, WM_NULL, MPVOID, MPVOID);
}

// ---- Classes and default processing ----------------------------------------

BOOL WinRegisterClass(HAB anchorBlock, PCSZ className, PFNWP procedure, ULONG classStyle, ULONG) {
  if (pmtest::should_fail("WinRegisterClass")) return FALSE;
  if (anchorBlock != ANCHOR_BLOCK || className == nullptr || *className == '\0') return FALSE;
  classes[className] = WindowClass{procedure, classStyle};
  return TRUE;
}

// The procedure and class style of a registered class (frames_menus.cpp).
bool win_find_class(PCSZ className, PFNWP& procedure, ULONG& classStyle) {
  if (className == nullptr) return false;
  auto found = classes.find(className);
  if (found == classes.end()) return false;
  procedure = found->second.procedure;
  classStyle = found->second.style;
  return true;
}

MRESULT WinDefWindowProc(HWND window, ULONG msg, MPARAM mp1, MPARAM) {
  switch (msg) {
    case WM_CLOSE:  // closing a window ends the program's loop
      mq_post(NULLHANDLE, WM_QUIT, MPVOID, MPVOID);
      return nullptr;
    case WM_SYSCOMMAND:
      if (SHORT1FROMMP(mp1) == SC_CLOSE) mq_post(window, WM_CLOSE, MPVOID, MPVOID);
      return nullptr;
    default:
      return nullptr;
  }
}

// ---- Window table ------------------------------------------------------------

WindowRecord* win_record(HWND window) {
  auto found = windows.find(window);
  return found == windows.end() ? nullptr : found->second.get();
}

HWND win_add(std::unique_ptr<WindowRecord> record) {
  HWND handle = nextHandle++;
  record->handle = handle;
  windows[handle] = std::move(record);
  return handle;
}

HWND win_from_widget(const QWidget* widget) {
  if (widget == nullptr) return 0;
  for (const auto& [handle, record] : windows)
    if (record->widget == widget) return handle;
  return 0;
}

HWND win_enclosing(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget())
    if (HWND handle = win_from_widget(widget)) return handle;
  return 0;
}

std::vector<HWND> win_children(HWND parent) {
  std::vector<HWND> children;
  for (const auto& [handle, record] : windows)
    if (record->parent == parent && handle != parent) children.push_back(handle);
  return children;
}

HWND win_top_level(HWND window) {
  for (WindowRecord* record = win_record(window); record != nullptr; record = win_record(record->parent)) {
    if (record->kind == WindowKind::Desktop) return 0;
    if (record->parent == HWND_DESKTOP || record->parent == 0) return record->handle;
  }
  return 0;
}

void win_raise(QWidget* widget) {
  if (widget != nullptr && QGuiApplication::platformName() != QLatin1String("offscreen")) widget->raise();
}

void win_show_canvas(HWND client) {
  WindowRecord* record = win_record(client);
  if (record == nullptr || !record->widget) return;
  QRegion changed = record->canvas.takeChanged();
  QWidget* widget = record->widget;
  // The canvas is drawn at the client's bottom left, where our y starts.
  if (record->canvas.size() != widget->size()) widget->update();
  else if (!changed.isEmpty()) widget->update(changed);
  access_client_shown(widget);
}

// ---- Destruction -------------------------------------------------------------

// Children are destroyed first, each getting WM_DESTROY; a frame goes with
// its client and controls.
BOOL WinDestroyWindow(HWND window) {
  if (window == HWND_DESKTOP || win_record(window) == nullptr) return FALSE;
  win_destroy_tree(window);
  return TRUE;
}

BOOL WinIsWindow(HAB, HWND window) { return win_record(window) != nullptr ? TRUE : FALSE; }

// ---- Queries -----------------------------------------------------------------

HWND WinQueryWindow(HWND window, LONG relation) {
  WindowRecord* record = win_record(window);
  if (record == nullptr) return NULLHANDLE;
  switch (relation) {
    case QW_PARENT: return record->parent;
    case QW_OWNER: return record->owner;
    case QW_TOP:
    case QW_BOTTOM: {
      std::vector<HWND> children = win_children(window);
      if (children.empty()) return NULLHANDLE;
      return relation == QW_TOP ? children.front() : children.back();
    }
    case QW_NEXT:
    case QW_PREV: {
      std::vector<HWND> siblings = win_children(record->parent);
      auto at = std::find(siblings.begin(), siblings.end(), window);
      if (at == siblings.end()) return NULLHANDLE;
      if (relation == QW_NEXT) return at + 1 == siblings.end() ? NULLHANDLE : *(at + 1);
      return at == siblings.begin() ? NULLHANDLE : *(at - 1);
    }
    default: return NULLHANDLE;
  }
}

HWND WinWindowFromID(HWND parent, ULONG id) {
  for (HWND child : win_children(parent))
    if ((win_record(child)->id & 0xFFFF) == (id & 0xFFFF)) return child;
  return NULLHANDLE;
}

USHORT WinQueryWindowUShort(HWND window, LONG index) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || index != QWS_ID) return 0;
  return USHORT(record->id);
}

BOOL WinQueryWindowPos(HWND window, PSWP position) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || position == nullptr) return FALSE;
  *position = SWP{};
  position->hwnd = window;
  if (record->kind == WindowKind::Desktop) {
    QSize size = desktop_size();
    position->cx = size.width();
    position->cy = size.height();
    position->fl = SWP_SHOW;
    return TRUE;
  }
  if (!record->widget) return TRUE;  // a window without pixels of its own
  QWidget* widget = record->widget;
  QRect geometry = qt_geometry(widget);
  position->x = geometry.x();
  position->y = parent_height(widget) - (geometry.y() + geometry.height());
  position->cx = geometry.width();
  position->cy = geometry.height();
  position->fl = widget->isVisible() ? SWP_SHOW : SWP_HIDE;
  if (widget->isMinimized()) position->fl |= SWP_MINIMIZE;
  if (widget->isMaximized()) position->fl |= SWP_MAXIMIZE;
  return TRUE;
}

BOOL WinSetWindowPos(HWND window, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG flags) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || record->kind == WindowKind::Desktop) return FALSE;
  if (!record->widget) return TRUE;
  QWidget* widget = record->widget;
  QRect outer = qt_geometry(widget);
  if (flags & SWP_SIZE) {
    // Top-levels are sized with their frame, as PM's frames are.
    QSize inner(std::max<LONG>(0, cx - (outer.width() - widget->width())),
                std::max<LONG>(0, cy - (outer.height() - widget->height())));
    if (widget->minimumSize() == widget->maximumSize()) widget->setFixedSize(inner);  // not resizable
    else widget->resize(inner);
    outer.setSize(QSize(cx, cy));
  }
  if (flags & SWP_MOVE) {
    QPoint topLeft(x, parent_height(widget) - y - outer.height());
    // A top-level is placed by its client, inside the frame the window
    // manager draws: Qt's move() counts that frame only once it knows it.
    QPoint frameToClient = widget->geometry().topLeft() - outer.topLeft();
    if (widget->isWindow()) widget->setGeometry(QRect(topLeft + frameToClient, widget->size()));
    else widget->move(topLeft);
  }
  if ((flags & SWP_ZORDER) && insertBehind == HWND_TOP) win_raise(widget);
  if ((flags & SWP_ZORDER) && insertBehind == HWND_BOTTOM) widget->lower();
  if (flags & SWP_MINIMIZE) widget->showMinimized();
  if (flags & SWP_MAXIMIZE) widget->showMaximized();
  if (flags & SWP_RESTORE) widget->showNormal();
  if (flags & SWP_SHOW) widget->show();
  if (flags & SWP_HIDE) widget->hide();
  if (flags & SWP_ACTIVATE) widget->activateWindow();
  return TRUE;
}

BOOL WinQueryWindowRect(HWND window, PRECTL rectangle) {
  SWP position;
  if (rectangle == nullptr || !WinQueryWindowPos(window, &position)) return FALSE;
  *rectangle = RECTL{0, 0, position.cx, position.cy};
  return TRUE;
}

BOOL WinShowWindow(HWND window, BOOL show) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || record->kind == WindowKind::Desktop) return FALSE;
  record->style = show ? (record->style | WS_VISIBLE) : (record->style & ~WS_VISIBLE);
  if (record->widget) record->widget->setVisible(show != FALSE);
  return TRUE;
}

// A disabled control is greyed; a disabled frame, dialog or box refuses
// input and keeps its look, as PM's frames do.
BOOL WinEnableWindow(HWND window, BOOL enable) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || !record->widget) return FALSE;
  if (record->widget->isWindow()) win_enable_top_level(record->widget, enable != FALSE);
  else record->widget->setEnabled(enable != FALSE);
  return TRUE;
}

// A window in a disabled frame is disabled with it.
BOOL WinIsWindowEnabled(HWND window) {
  WindowRecord* record = win_record(window);
  if (record == nullptr) return FALSE;
  if (!record->widget) return TRUE;
  return record->widget->isEnabled() && !win_top_level_disabled(record->widget) ? TRUE : FALSE;
}

BOOL WinIsWindowVisible(HWND window) {
  WindowRecord* record = win_record(window);
  if (record == nullptr) return FALSE;
  if (record->kind == WindowKind::Desktop) return TRUE;
  return record->widget && record->widget->isVisible() ? TRUE : FALSE;
}

BOOL WinInvalidateRect(HWND window, const RECTL*, BOOL includeChildren) {
  WindowRecord* record = win_record(window);
  if (record == nullptr) return FALSE;
  if (record->kind == WindowKind::Client) record->invalid = true;  // repainted whole
  else if (record->widget) record->widget->update();
  // A frame's content is its client.
  for (HWND child : win_children(window)) {
    WindowRecord* childRecord = win_record(child);
    if (includeChildren || childRecord->kind == WindowKind::Client)
      WinInvalidateRect(child, nullptr, includeChildren);
  }
  return TRUE;
}

// ---- Focus -------------------------------------------------------------------

BOOL WinSetFocus(HWND, HWND window) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || record->kind == WindowKind::Desktop) return FALSE;
  focusWindow = window;
  if (record->widget) {
    QWidget* top = record->widget->window();
    if (top->isVisible() && !top->isActiveWindow()) top->activateWindow();
    record->widget->setFocus(Qt::OtherFocusReason);
  }
  return TRUE;
}

HWND win_last_focus() { return win_record(focusWindow) ? focusWindow : NULLHANDLE; }

HWND WinQueryFocus(HWND) {
  if (qApp != nullptr)
    if (HWND window = win_enclosing(QApplication::focusWidget())) return window;
  return win_record(focusWindow) ? focusWindow : NULLHANDLE;
}

HWND WinQueryActiveWindow(HWND) {
  return qApp != nullptr ? win_from_widget(QApplication::activeWindow()) : NULLHANDLE;
}

// ---- Texts -------------------------------------------------------------------

BOOL WinSetWindowText(HWND window, PCSZ text) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || record->kind == WindowKind::Desktop) return FALSE;
  record->text = text ? text : "";
  if (record->showText) record->showText(*record);
  return TRUE;
}

// Copies the text cut to bufferLength - 1 bytes with its zero; returns the
// number of bytes copied.
LONG WinQueryWindowText(HWND window, LONG bufferLength, PCH buffer) {
  if (buffer == nullptr || bufferLength <= 0) return 0;
  buffer[0] = '\0';
  WindowRecord* record = win_record(window);
  if (record == nullptr) return 0;
  if (record->readText) record->readText(*record);
  std::size_t length = std::min(record->text.size(), std::size_t(bufferLength - 1));
  std::memcpy(buffer, record->text.data(), length);
  buffer[length] = '\0';
  return LONG(length);
}
