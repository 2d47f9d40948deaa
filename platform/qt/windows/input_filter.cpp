// The one application-wide event filter. Every event Qt delivers passes
// the stages below, in the order of the table, until one takes it; each
// stage lives in the file of its topic.
#include <QApplication>
#include <QPointer>

#include "platform/qt/help/help_manager_internal.h"
#include "platform/qt/help/help_window.h"
#include "platform/qt/windows/window_internal.h"

namespace {

using InputStage = bool (*)(QObject* receiver, QEvent* event);  // true: the event is taken

// The key queue comes before the refusal of disabled windows: a key typed
// into a window that a modal window has just disabled is queued, and
// reaches the window that has the focus when it is taken.
constexpr InputStage STAGES[] = {
    input_note_pointer,    // where the pointer is, for every message (input_queue.cpp)
    wm_keep_modal_active,  // activating a disabled owner activates its modal window (window_manager.cpp)
    help_window_take_key,  // a help window's own keys (help_window.cpp)
    help_take_f1,          // F1 shows the help manager's panel (help_keys.cpp)
    input_queue_key,       // key strokes for our windows join the input queue (input_queue.cpp)
    win_refuse_input,      // disabled top-level windows refuse input (disabled_windows.cpp)
};

class InputFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    for (InputStage stage : STAGES)
      if (stage(receiver, event)) return true;
    return false;
  }
};

}  // namespace

void input_filter_start() {
  static QPointer<InputFilter> filter;
  if (filter || qApp == nullptr) return;
  filter = new InputFilter(qApp);
  qApp->installEventFilter(filter);
}
