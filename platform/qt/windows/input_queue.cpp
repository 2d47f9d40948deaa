// Keyboard input as PM's input queue has it: a key stroke that Qt hands to
// one of our windows is queued as it comes, taken in the order typed once
// no posted message waits, and routed only then, to the window that has
// the keyboard focus at that moment. Keys typed ahead of a modal window so
// reach that window, and a key typed while a modal window is ending
// reaches the window that has the focus once it has gone.
//
// Open menus and other popups, and the help manager's window, take their
// keys from Qt at once: they are Qt's own, and nothing of the program runs
// in them.
//
// Key translation, both ways, is here too: a Qt key event becomes WM_CHAR
// (flags, code page 437 character, virtual key), and the tests' keys
// become Qt key events.
//
// The pointer's position, which every message carries, is the one the
// last pointer event over our windows told: asking the X server at every
// post would cost a round trip each.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/text/codepage.h"
#include "platform/qt/windows/window_internal.h"

namespace {

struct QueuedKey {
  std::unique_ptr<QKeyEvent> event;
  bool altAlone;               // a release of Alt with no other key since its press
  QPointer<QWidget> receiver;  // where Qt sent it
};
std::map<ULONG, QueuedKey> queuedKeys;  // by serial, in mp1 of MQ_KEY_INPUT
ULONG nextSerial = 1;

// While a queued key is handed to its widget, the WM_CHAR it becomes is
// the message taken, not a message queued behind the keys typed after it.
bool delivering = false;
std::vector<QMSG> delivered;

bool is_key_event(const QEvent* event) {
  return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

// The window a key stroke for this widget is queued for; 0 when Qt keeps
// it: menus, and windows that are not the desktop's (the help manager's
// window, which no procedure of the program serves).
HWND input_window_of(QObject* receiver) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (widget == nullptr || QApplication::activePopupWidget() != nullptr) return 0;
  if (qobject_cast<QMenuBar*>(widget) != nullptr) return 0;  // the action bar in keyboard mode
  HWND window = win_enclosing(widget);
  const WindowRecord* record = win_record(window);
  if (record == nullptr || record->kind == WindowKind::Menu || win_top_level(window) == 0) return 0;
  return window;
}

// Alt pressed and released with no other key between, told as the keys
// come (a letter that a shortcut takes reaches no widget, only its
// shortcut override does).
struct AltTracker {
  bool down = false;          // Alt is down, and no other key since
  bool lastReleaseAlone = false;  // the last key seen released Alt pressed alone
  // The same event passes the filter once for each receiver it goes to.
  const QEvent* lastEvent = nullptr;
  QEvent::Type lastType = QEvent::None;
  ulong lastTime = 0;

  void see(const QKeyEvent& key) {
    if (&key == lastEvent && key.type() == lastType && key.timestamp() == lastTime) return;
    lastEvent = &key;
    lastType = key.type();
    lastTime = key.timestamp();
    if (key.key() != Qt::Key_Alt) {
      down = false;
      lastReleaseAlone = false;
    } else if (key.type() == QEvent::KeyPress) {
      down = !key.isAutoRepeat();
    } else if (key.type() == QEvent::KeyRelease) {
      lastReleaseAlone = down;
      down = false;
    }
  }
};
AltTracker altTracker;

std::optional<QPoint> pointerSeen;  // desktop pels, Qt's top-left origin; none until asked or seen

bool is_pointer_event(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Enter:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

bool usable(const QWidget* widget) {
  return widget != nullptr && widget->isEnabled() && !win_top_level_disabled(widget) && widget->window()->isVisible() &&
         win_enclosing(widget) != 0;
}

// The widget with the keyboard focus now: Qt's focus widget, else that of
// the window last given the focus (Qt may not have moved its focus yet
// when a window has just been shown or activated, and keeps it in a window
// that a modal window has just disabled), else the one Qt sent the key to,
// if it can still take it.
QWidget* input_focus_widget(QWidget* receiver) {
  if (QWidget* focus = QApplication::focusWidget(); usable(focus)) return focus;
  const WindowRecord* record = win_record(win_last_focus());
  if (record != nullptr && usable(record->widget)) {
    QWidget* inner = record->widget->focusWidget();
    return usable(inner) ? inner : record->widget.data();
  }
  return usable(receiver) ? receiver : nullptr;
}

// ---- Key translation: Qt keys and WM_CHAR -----------------------------------

struct KeyMapping {
  int qtKey;
  USHORT virtualKey;
  UCHAR charCode;  // 0: the key gives no character
};

constexpr KeyMapping KEY_MAP[] = {
    // Qt key            virtual key    character
    {Qt::Key_Backspace,  VK_BACKSPACE,  0x08},
    {Qt::Key_Tab,        VK_TAB,        0x09},
    {Qt::Key_Backtab,    VK_BACKTAB,    0},
    {Qt::Key_Return,     VK_NEWLINE,    0x0D},
    {Qt::Key_Enter,      VK_ENTER,      0x0D},
    {Qt::Key_Shift,      VK_SHIFT,      0},
    {Qt::Key_Control,    VK_CTRL,       0},
    {Qt::Key_Alt,        VK_ALT,        0},
    {Qt::Key_Escape,     VK_ESC,        0x1B},
    {Qt::Key_Space,      VK_SPACE,      0x20},
    {Qt::Key_PageUp,     VK_PAGEUP,     0},
    {Qt::Key_PageDown,   VK_PAGEDOWN,   0},
    {Qt::Key_End,        VK_END,        0},
    {Qt::Key_Home,       VK_HOME,       0},
    {Qt::Key_Left,       VK_LEFT,       0},
    {Qt::Key_Up,         VK_UP,         0},
    {Qt::Key_Right,      VK_RIGHT,      0},
    {Qt::Key_Down,       VK_DOWN,       0},
    {Qt::Key_Insert,     VK_INSERT,     0},
    {Qt::Key_Delete,     VK_DELETE,     0},
    {Qt::Key_F1,         VK_F1,         0},
    {Qt::Key_F10,        VK_F10,        0},
};

const KeyMapping* key_by_qt(int qtKey) {
  for (const KeyMapping& mapping : KEY_MAP)
    if (mapping.qtKey == qtKey) return &mapping;
  return nullptr;
}

// Esc for a pop-up's own widget is the pop-up's, even once it has closed:
// on xcb Qt closes a drop-down at Esc's shortcut check and then still
// delivers the press to its list, where, queued, it would reach the dialog
// as the dialog's Esc. Other keys (Enter in a completion list) go on as
// before.
bool closes_a_popup(QObject* receiver, const QKeyEvent& key) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  return widget != nullptr && key.key() == Qt::Key_Escape && widget->window()->windowType() == Qt::Popup;
}

// The character of a key that is no virtual key: its text in code page
// 437, 0 for none or for a control character.
USHORT key_character(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty() || text[0] < QChar(u' ')) return 0;
  int code = qchar_to_cp437(text[0]);
  return code > 0 ? USHORT(code) : 0;
}

}  // namespace

bool input_note_pointer(QObject*, QEvent* event) {
  if (is_pointer_event(event))
    if (auto* pointer = dynamic_cast<QSinglePointEvent*>(event)) pointerSeen = pointer->globalPosition().toPoint();
  return false;
}

bool input_queue_key(QObject* receiver, QEvent* event) {
  if (delivering || qobject_cast<QWidget*>(receiver) == nullptr) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt) altTracker.see(*static_cast<QKeyEvent*>(event));
    return false;
  }
  if (!is_key_event(event)) return false;
  altTracker.see(*static_cast<QKeyEvent*>(event));
  if (closes_a_popup(receiver, *static_cast<QKeyEvent*>(event))) return false;
  HWND window = input_window_of(receiver);
  if (window == 0) return false;
  ULONG serial = nextSerial++;
  auto* key = static_cast<QKeyEvent*>(event);
  std::unique_ptr<QKeyEvent> copy(static_cast<QKeyEvent*>(key->clone()));
  queuedKeys[serial] = QueuedKey{std::move(copy), input_alt_alone(*key), static_cast<QWidget*>(receiver)};
  mq_post(window, MQ_KEY_INPUT, MPFROMLONG(serial), MPVOID);
  return true;
}

bool input_route(const QMSG& queued, QMSG& message) {
  auto found = queuedKeys.find(LONGFROMMP(queued.mp1));
  if (found == queuedKeys.end()) return false;
  std::unique_ptr<QKeyEvent> key = std::move(found->second.event);
  bool altAlone = found->second.altAlone;
  QPointer<QWidget> receiver = found->second.receiver;
  queuedKeys.erase(found);
  QWidget* target = input_focus_widget(receiver);
  if (target == nullptr) return false;  // no window takes the keyboard: the key is lost, as on PM
  if (actionbar_take_key(target, *key, altAlone)) return false;  // F10 and Alt alone are the action bar's
  delivering = true;
  delivered.clear();
  key->setAccepted(true);
  QApplication::sendEvent(target, key.get());
  delivering = false;
  if (delivered.empty()) return false;  // a control took it
  message = delivered.front();
  for (auto later = delivered.rbegin(); later + 1 != delivered.rend(); ++later) mq_put_back(*later);
  return true;
}

bool input_capture(const QMSG& message) {
  if (!delivering) return false;
  delivered.push_back(message);
  return true;
}

void input_forget() { queuedKeys.clear(); }

QPoint input_pointer_position() {
  if (!pointerSeen) pointerSeen = QCursor::pos();  // once, before any pointer event came
  return *pointerSeen;
}

bool input_alt_alone(const QKeyEvent& key) {
  return key.key() == Qt::Key_Alt && key.type() == QEvent::KeyRelease && altTracker.lastReleaseAlone;
}

// WM_CHAR: mp1 = flags, repeat count 1, scan code; mp2 = character, virtual key.
void mq_post_char(HWND window, const QKeyEvent& event) {
  USHORT flags = 0;
  USHORT character = 0;
  USHORT virtualKey = 0;
  if (const KeyMapping* mapping = key_by_qt(event.key())) {
    flags |= KC_VIRTUALKEY;
    virtualKey = mapping->virtualKey;
    character = mapping->charCode;
  } else {
    character = key_character(event);
  }
  if (character != 0) flags |= KC_CHAR;
  if (event.modifiers() & Qt::ShiftModifier) flags |= KC_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) flags |= KC_CTRL;
  if (event.modifiers() & Qt::AltModifier) flags |= KC_ALT;
  if (event.type() == QEvent::KeyRelease) flags |= KC_KEYUP;
  if (event.isAutoRepeat()) flags |= KC_PREVDOWN;
  // X key codes are the keyboard's scan codes plus 8.
  ULONG scanCode = event.nativeScanCode() > 8 ? (event.nativeScanCode() - 8) & 0xFF : 0;
  if (scanCode != 0) flags |= KC_SCANCODE;
  ULONG first = ULONG(flags) | (1UL << 16) | (scanCode << 24);
  if (!mq_exists()) return;
  QMSG message = mq_make(window, WM_CHAR, MPFROMLONG(first), MPFROM2SHORT(character, virtualKey));
  if (!input_capture(message)) mq_post(window, WM_CHAR, message.mp1, message.mp2);
}

void mq_send_key(QWidget* target, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers,
                 bool press, bool release) {
  if (target == nullptr) return;
  QPointer<QWidget> alive = target;
  if (press) {
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &down);
  }
  if (release && alive) {
    QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(alive, &up);
  }
}

bool mq_key_of_virtual_key(USHORT virtualKey, int& qtKey, QString& text) {
  for (const KeyMapping& mapping : KEY_MAP) {
    if (mapping.virtualKey != virtualKey) continue;
    qtKey = mapping.qtKey;
    text = mapping.charCode ? QString(QChar(mapping.charCode)) : QString();
    return true;
  }
  return false;
}
