// Disabled top-level windows. A frame, dialog or message box that
// WinEnableWindow or a modal window disables refuses all input and keeps
// its look, as PM's frames do: Qt's own setEnabled(false) would repaint the
// whole window and every control in it greyed, each time a dialog opens
// and again when it ends. Controls inside a window are disabled the Qt way
// and so are greyed, as PM greys them.
//
// The refusal is the input filter's last stage, after the input queue's,
// so that the input queue still sees every key stroke: it routes keys to
// the focus window of the moment they are taken, which is never in a
// disabled window.
#include <QAction>
#include <QEvent>
#include <QWidget>

#include "platform/qt/windows/window_internal.h"

namespace {

constexpr const char* DISABLED_PROPERTY = "tavroltDisabled";

bool is_input_event(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:  // the window manager's close request
      return true;
    default:
      return false;
  }
}

// The widget an event's receiver stands for: itself, or for an action (a
// shortcut's owner) the first widget that shows it.
const QWidget* widget_of(const QObject* receiver) {
  if (auto* widget = qobject_cast<const QWidget*>(receiver)) return widget;
  if (auto* action = qobject_cast<const QAction*>(receiver))
    for (QObject* shownBy : action->associatedObjects())
      if (auto* widget = qobject_cast<const QWidget*>(shownBy)) return widget;
  return nullptr;
}

}  // namespace

bool win_refuse_input(QObject* receiver, QEvent* event) {
  if (!is_input_event(event->type()) || !win_top_level_disabled(widget_of(receiver))) return false;
  event->ignore();  // a close request refused: the window stays
  return true;
}

void win_enable_top_level(QWidget* top, bool enable) {
  if (top == nullptr) return;
  top->window()->setProperty(DISABLED_PROPERTY, enable ? QVariant() : QVariant(true));
}

bool win_top_level_disabled(const QWidget* widget) {
  return widget != nullptr && widget->window()->property(DISABLED_PROPERTY).toBool();
}
