// The help manager's F1 key: for a window that a help instance serves, F1
// shows the panel the help table names. A highlighted menu item shows its
// panel from its window's subtable (the pull-down's own panel when no item
// is highlighted); a message box the panel of its focus button, else its
// extended-help panel; a frame its focus window's panel, else its
// extended-help panel. In a dialog F1 is the dialog's own: its default
// procedure turns it into WM_HELP.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <utility>

#include "platform/qt/help/help_manager_internal.h"
#include "platform/qt/help/help_window.h"
#include "platform/qt/controls/message_box_internal.h"
#include "platform/qt/windows/window_internal.h"

namespace {

constexpr ULONG MESSAGE_BOX_RESULTS[] = {MBID_OK,    MBID_CANCEL, MBID_ABORT, MBID_RETRY,
                                         MBID_IGNORE, MBID_YES,   MBID_NO,    MBID_ENTER};

// The panel shown, or not: F1 on a window with no row leaves the key to it.
bool help_show(HWND instance, USHORT panel) {
  if (instance == 0 || panel == 0) return false;
  help_show_panel(instance, panel);
  return true;
}

// Open pull-downs close first: they would keep the keyboard from the help window.
void help_close_menus() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// A menu item highlighted in a pull-down or on the action bar.
bool help_for_menu(QWidget* receiver) {
  QAction* highlighted = nullptr;
  USHORT pulldownId = 0;
  if (auto* menu = qobject_cast<QMenu*>(receiver)) {
    highlighted = menu->activeAction();
    pulldownId = USHORT(menu->menuAction()->data().toInt());
  } else if (auto* bar = qobject_cast<QMenuBar*>(receiver)) {
    highlighted = actionbar_highlighted(bar);
  }
  USHORT item = highlighted != nullptr ? USHORT(highlighted->data().toInt()) : pulldownId;
  WindowRecord* menu = win_record(win_enclosing(receiver));
  if (item == 0 || menu == nullptr || menu->kind != WindowKind::Menu) return false;
  HWND frame = menu->owner;
  HWND instance = help_instance_for(frame);
  USHORT windowId = WinQueryWindowUShort(frame, QWS_ID);
  USHORT panel = help_item_panel(instance, windowId, item);
  if (panel == 0) panel = help_extended_panel(instance, windowId);
  if (instance == 0 || panel == 0) return false;
  help_close_menus();
  return help_show(instance, panel);
}

USHORT help_focus_button_of_box(HWND box) {
  QWidget* focus = QApplication::focusWidget();
  for (ULONG result : MESSAGE_BOX_RESULTS)
    if (QPushButton* button = mb_button(box, result); button != nullptr && button == focus) return USHORT(result);
  return 0;
}

bool help_for_window(QWidget* receiver) {
  HWND top = win_top_level(win_enclosing(receiver));
  WindowRecord* record = win_record(top);
  if (record == nullptr || record->dialog) return false;
  HWND instance = help_instance_for(top);
  USHORT windowId = WinQueryWindowUShort(top, QWS_ID);
  USHORT item = record->kind == WindowKind::MessageBox ? help_focus_button_of_box(top)
                                                        : WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID);
  USHORT panel = item != 0 ? help_item_panel(instance, windowId, item) : 0;
  return help_show(instance, panel != 0 ? panel : help_extended_panel(instance, windowId));
}

bool f1PressTaken = false;  // the last F1 pressed showed help

}  // namespace

// An F1 that shows help is the help manager's, its release too. F1 on a
// disabled window is a key stroke like any: it goes to the focus window.
bool help_take_f1(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  auto* receiver = qobject_cast<QWidget*>(watched);
  if (key->key() != Qt::Key_F1 || receiver == nullptr) return false;
  if (event->type() == QEvent::KeyRelease) return std::exchange(f1PressTaken, false);
  f1PressTaken = key->modifiers() == Qt::NoModifier && !win_top_level_disabled(receiver) &&
                 dynamic_cast<HelpWindow*>(receiver->window()) == nullptr &&  // the help window's own
                 (help_for_menu(receiver) || help_for_window(receiver));
  return f1PressTaken;
}
