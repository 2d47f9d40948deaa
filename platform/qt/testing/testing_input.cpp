// The test seam's input: key strokes sent as Qt key events to the widget
// with the keyboard focus, so that they take the path a user's keys take;
// menu choices through the menu's own Qt objects; clicks on dialog
// controls; and running the loop until nothing is left to do.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <cstdio>

#include "platform/qt/text/codepage.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace pmtest {
namespace {

// Where the keyboard goes: an open pull-down or other popup, else Qt's
// focus widget, else, as Qt sends a key to a window it does not know active
// yet, the focus widget of the window last given the focus (the action bar
// in keyboard mode), else that window, else the active window.
QWidget* key_target() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  if (WindowRecord* record = win_record(WinQueryFocus(HWND_DESKTOP)); record && record->widget) {
    QWidget* kept = record->widget->window()->focusWidget();
    return kept != nullptr ? kept : record->widget.data();
  }
  return QApplication::activeWindow();
}

// The Qt key of a character: Qt names Latin-1 keys by their capital letter.
int qt_key_of(QChar character) {
  if (character == u' ') return Qt::Key_Space;
  QChar upper = character.toUpper();
  return upper.unicode() < 0x100 ? int(upper.unicode()) : int(Qt::Key_unknown);
}

Qt::KeyboardModifiers modifiers_of(USHORT flags) {
  Qt::KeyboardModifiers modifiers;
  if (flags & KC_SHIFT) modifiers |= Qt::ShiftModifier;
  if (flags & KC_CTRL) modifiers |= Qt::ControlModifier;
  if (flags & KC_ALT) modifiers |= Qt::AltModifier;
  return modifiers;
}

void send_char(USHORT cp437Char, USHORT flags, bool press, bool release) {
  QChar character = cp437_to_qchar(static_cast<unsigned char>(cp437Char));
  if (character.isUpper()) flags |= KC_SHIFT;
  mq_send_key(key_target(), qt_key_of(character), QString(character), modifiers_of(flags), press, release);
}

QAction* action_with_id(const QWidget* menuWidget, USHORT id) {
  if (menuWidget == nullptr) return nullptr;
  for (QAction* action : menuWidget->actions())
    if (action->data().toInt() == id) return action;
  return nullptr;
}

}  // namespace

void type_text(const char* cp437Text) {
  for (const char* c = cp437Text; c != nullptr && *c != '\0'; ++c)
    send_char(static_cast<unsigned char>(*c), 0, true, true);
}

void press_key(USHORT virtualKey, USHORT extraFlags) {
  int qtKey = 0;
  QString text;
  if (!mq_key_of_virtual_key(virtualKey, qtKey, text)) {
    std::fprintf(stderr, "press_key: no key for virtual key %u\n", unsigned(virtualKey));
    return;
  }
  Qt::KeyboardModifiers modifiers = modifiers_of(extraFlags);
  if (qtKey == Qt::Key_Enter) modifiers |= Qt::KeypadModifier;
  mq_send_key(key_target(), qtKey, text, modifiers, true, true);
}

void press_char(USHORT cp437Char, USHORT extraFlags) { send_char(cp437Char, extraFlags, true, true); }

void release_char(USHORT cp437Char) { send_char(cp437Char, 0, false, true); }

// An item of a pull-down: the pull-down opens first (WM_INITMENU), then the
// item is triggered if it is enabled, as only an enabled item can be chosen.
void choose_menu_item(HWND frame, USHORT id) {
  HWND bar = WinWindowFromID(frame, FID_MENU);
  WindowRecord* barRecord = win_record(bar);
  if (barRecord == nullptr) return;
  if (QAction* direct = action_with_id(barRecord->widget, id); direct && !direct->menu()) {
    if (direct->isEnabled()) direct->trigger();
    return;
  }
  for (HWND pulldown : win_children(bar)) {
    auto* menu = qobject_cast<QMenu*>(win_record(pulldown)->widget.data());
    if (menu == nullptr || action_with_id(menu, id) == nullptr) continue;
    menu->popup(QPoint(0, 0));
    QAction* action = action_with_id(menu, id);  // the WM_INITMENU handler may have changed the items
    if (action != nullptr && action->isEnabled()) action->trigger();
    menu->hide();
    return;
  }
}

void open_menu(HWND frame, USHORT submenuId) {
  WindowRecord* bar = win_record(WinWindowFromID(frame, FID_MENU));
  QAction* title = bar != nullptr ? action_with_id(bar->widget, submenuId) : nullptr;
  if (title == nullptr || title->menu() == nullptr) return;
  title->menu()->popup(QPoint(0, 0));
}

void click_control(HWND dialog, ULONG id) {
  WindowRecord* record = win_record(WinWindowFromID(dialog, id));
  if (record == nullptr || !record->widget) return;
  if (auto* button = qobject_cast<QAbstractButton*>(record->widget.data())) button->click();
  else record->widget->setFocus(Qt::MouseFocusReason);
}

// Dispatches until nothing is queued and nothing needs painting; a WM_QUIT
// stays queued for the program's own loop.
void process_pending() {
  QMSG message;
  while (mq_get(message, false)) {
    if (message.msg == WM_QUIT) {
      mq_put_back(message);
      return;
    }
    WinDispatchMsg(WinQueryAnchorBlock(HWND_DESKTOP), &message);
  }
}

}  // namespace pmtest
