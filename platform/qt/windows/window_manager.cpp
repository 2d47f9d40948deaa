// The window manager's side of our frames, on X11: the decoration it draws
// around a top-level window (_NET_FRAME_EXTENTS, asked for before the
// window is mapped, else the last seen), so that the size a frame reports
// includes it; hiding a window so that it is off the screen, and the
// windows it covered repainted, before the caller goes on; and keeping a
// running modal window the active one when its disabled owner or the
// program is activated, bringing it back if it was minimised.
// Elsewhere (Qt's offscreen platform) frames have no decoration and
// hiding is at once. Waits for the window manager are for the X event that
// says it has done its part, bounded, on a connection of our own.
#include <poll.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/posix/control_program_internal.h"
#include "platform/qt/windows/window_internal.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds FRAME_EXTENTS_WAIT{100};  // for the window manager's estimate
constexpr milliseconds UNMAP_WAIT{200};          // for the window manager to take its frame away

// The atoms this file uses, interned together the first time one is
// needed: one round trip to the X server instead of one each.
enum Atom { NET_FRAME_EXTENTS, NET_SUPPORTED, NET_REQUEST_FRAME_EXTENTS, ATOM_COUNT };
constexpr const char* ATOM_NAMES[ATOM_COUNT] = {"_NET_FRAME_EXTENTS", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS"};

xcb_atom_t x_atom(xcb_connection_t* connection, Atom which) {
  static bool interned = false;
  static xcb_atom_t atoms[ATOM_COUNT] = {};
  if (!interned) {
    xcb_intern_atom_cookie_t cookies[ATOM_COUNT];
    for (int i = 0; i < ATOM_COUNT; ++i)
      cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(ATOM_NAMES[i])), ATOM_NAMES[i]);
    for (int i = 0; i < ATOM_COUNT; ++i) {
      xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
      atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
      std::free(reply);
    }
    interned = true;
  }
  return atoms[which];
}

xcb_window_t x_root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A connection of our own to the same X server, made at the first wait:
// Qt reads its connection's events on a thread of its own, so a wait there
// would take them from Qt. What this one selects on a window is its own.
xcb_connection_t* x_watch() {
  static xcb_connection_t* watch = [] {
    xcb_connection_t* made = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(made)) return made;
    xcb_disconnect(made);
    return static_cast<xcb_connection_t*>(nullptr);
  }();
  return watch;
}

void x_select(xcb_connection_t* watch, xcb_window_t window, uint32_t eventMask) {
  xcb_change_window_attributes(watch, window, XCB_CW_EVENT_MASK, &eventMask);
}

// Events that came before the selection now made: none of them is awaited.
void x_forget_events(xcb_connection_t* watch) {
  while (xcb_generic_event_t* event = xcb_poll_for_event(watch)) std::free(event);
}

// Waits until an event (or an error) comes on the watch connection; false
// when the time is up first or the connection has broken.
bool x_wait_event(xcb_connection_t* watch, steady_clock::time_point until) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(watch)) {
      std::free(event);
      return true;
    }
    if (xcb_connection_has_error(watch)) return false;
    auto left = std::chrono::ceil<milliseconds>(until - steady_clock::now()).count();
    if (left <= 0 || !cp_wait(xcb_get_file_descriptor(watch), POLLIN, int(left))) return false;
  }
}

// A window's property is asked for, and its 32-bit values read later, so
// that several questions share one round trip.
xcb_get_property_cookie_t x_ask_property(xcb_connection_t* connection, xcb_window_t window, Atom property,
                                         xcb_atom_t type, uint32_t count) {
  return xcb_get_property(connection, 0, window, x_atom(connection, property), type, 0, count);
}

// The values of a property asked for, empty when the window has none.
std::vector<uint32_t> x_property_values(xcb_connection_t* connection, xcb_get_property_cookie_t asked) {
  std::vector<uint32_t> values;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, asked, nullptr);
  if (reply != nullptr && reply->format == 32) {
    auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    values.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return values;
}

xcb_get_property_cookie_t x_ask_extents(xcb_connection_t* connection, xcb_window_t window) {
  return x_ask_property(connection, window, NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 4);
}

bool x_extents_of(const std::vector<uint32_t>& values, QMargins& extents) {
  if (values.size() != 4) return false;
  extents = QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));  // left, right, top, bottom
  return true;
}

// Asks the window manager what it will draw around a window not yet mapped,
// and waits for its answer, the property set on the window. The window
// exists on the server: the caller has had a reply on Qt's connection since
// Qt made it.
bool x_request_extents(xcb_connection_t* connection, xcb_window_t window, QMargins& extents) {
  xcb_connection_t* watch = x_watch();
  if (watch == nullptr) return false;
  x_select(watch, window, XCB_EVENT_MASK_PROPERTY_CHANGE);
  // Read once the selection holds: a property set before it is seen here.
  bool answered = x_extents_of(x_property_values(watch, x_ask_extents(watch, window)), extents);
  x_forget_events(watch);
  if (!answered) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = x_atom(connection, NET_REQUEST_FRAME_EXTENTS);
    xcb_send_event(watch, 0, x_root(watch), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(watch);
  }
  for (auto until = steady_clock::now() + FRAME_EXTENTS_WAIT; !answered && x_wait_event(watch, until);)
    answered = x_extents_of(x_property_values(watch, x_ask_extents(watch, window)), extents);
  x_select(watch, window, 0);
  xcb_flush(watch);
  return answered;
}

// What the window manager has said it draws around a window, else (when it
// can be asked) what it answers now. Both questions go in one round trip.
bool x_frame_extents(xcb_connection_t* connection, xcb_window_t window, QMargins& extents) {
  xcb_get_property_cookie_t told = x_ask_extents(connection, window);
  xcb_get_property_cookie_t supported =
      x_ask_property(connection, x_root(connection), NET_SUPPORTED, XCB_ATOM_ATOM, 4096);
  bool known = x_extents_of(x_property_values(connection, told), extents);
  std::vector<uint32_t> atoms = x_property_values(connection, supported);
  if (known) return true;
  bool askable = std::find(atoms.begin(), atoms.end(), x_atom(connection, NET_REQUEST_FRAME_EXTENTS)) != atoms.end();
  return askable && x_request_extents(connection, window, extents);
}

// The window manager's frame around a window while it is shown; none once
// the window is back on the root or its frame is unmapped or gone.
xcb_window_t x_shown_frame(xcb_connection_t* watch, xcb_window_t window) {
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(watch, xcb_query_tree(watch, window), nullptr);
  xcb_window_t parent = tree != nullptr && tree->parent != tree->root ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
  std::free(tree);
  if (parent == XCB_WINDOW_NONE) return parent;
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(watch, xcb_get_window_attributes(watch, parent), nullptr);
  bool shown = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  return shown ? parent : xcb_window_t(XCB_WINDOW_NONE);
}

// The decoration last seen, titled and untitled: the estimate for a window
// the window manager has not told about.
QMargins lastTitled;
QMargins lastUntitled;

QMargins& last_seen(const QWidget* top) {
  return top->windowFlags().testFlag(Qt::FramelessWindowHint) ? lastUntitled : lastTitled;
}

// ---- Modal windows --------------------------------------------------------

std::vector<QPointer<QWidget>> runningModals;  // innermost last

void wm_bring_back(QWidget* modal) {
  if (modal->isMinimized()) modal->showNormal();
  win_raise(modal);
  modal->activateWindow();
}

}  // namespace

// Activation of a window that a modal window disables, or of the program
// while a modal window runs, goes to the innermost modal window.
bool wm_keep_modal_active(QObject* watched, QEvent* event) {
  if (runningModals.empty() || !runningModals.back()) return false;
  QWidget* modal = runningModals.back();
  bool ownerActivated = false;
  if (event->type() == QEvent::WindowActivate) {
    auto* widget = qobject_cast<QWidget*>(watched);
    ownerActivated = widget != nullptr && widget->isWindow() && widget != modal && win_top_level_disabled(widget) &&
                     win_from_widget(widget) != 0;
  }
  bool programActivated = event->type() == QEvent::ApplicationStateChange &&
                          QGuiApplication::applicationState() == Qt::ApplicationActive && modal->isMinimized();
  if (ownerActivated || programActivated) wm_bring_back(modal);
  return false;
}

xcb_connection_t* x_connection() {
  if (qApp == nullptr) return nullptr;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

QMargins wm_frame_extents(QWidget* top) {
  if (top == nullptr || !top->isWindow()) return {};
  QMargins& seen = last_seen(top);
  if (top->isVisible() && top->frameGeometry() != top->geometry()) {  // Qt knows it once mapped
    QRect frame = top->frameGeometry();
    QRect inner = top->geometry();
    seen = QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
    return seen;
  }
  xcb_connection_t* connection = x_connection();
  if (connection == nullptr) return {};
  auto window = xcb_window_t(top->winId());
  QMargins extents;
  if (x_frame_extents(connection, window, extents)) seen = extents;
  return seen;
}

void wm_send_now() {
  if (xcb_connection_t* connection = x_connection()) xcb_flush(connection);
}

void wm_hide_now(QWidget* top) {
  if (top == nullptr || !top->isVisible()) return;
  top->hide();
  xcb_connection_t* connection = x_connection();
  if (connection == nullptr || !top->isWindow() || !top->internalWinId()) return;
  auto window = xcb_window_t(top->internalWinId());
  xcb_flush(connection);
  // The window manager takes its frame away in its own time; the windows
  // under it are exposed only then. It puts the window back on the root,
  // or unmaps or destroys the frame: each tells the watch connection.
  if (xcb_connection_t* watch = x_watch()) {
    x_select(watch, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    xcb_window_t frame = x_shown_frame(watch, window);
    if (frame != XCB_WINDOW_NONE) x_select(watch, frame, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    auto until = steady_clock::now() + UNMAP_WAIT;
    while (frame != XCB_WINDOW_NONE) {
      x_forget_events(watch);  // the check after it sees what they told
      if (x_shown_frame(watch, window) == XCB_WINDOW_NONE || !x_wait_event(watch, until)) break;
    }
    x_select(watch, window, 0);
    if (frame != XCB_WINDOW_NONE) x_select(watch, frame, 0);  // refused, harmless, if it is gone
    xcb_flush(watch);
  }
  QGuiApplication::sync();  // the exposed windows repaint what they show
}

void wm_modal_begin(QWidget* modal) { runningModals.emplace_back(modal); }

void wm_modal_end(QWidget* modal) {
  for (auto it = runningModals.begin(); it != runningModals.end();) {
    if (!*it || *it == modal) it = runningModals.erase(it);
    else ++it;
  }
}
