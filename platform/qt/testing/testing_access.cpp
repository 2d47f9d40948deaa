// The test seam's screen reader: what Qt's accessibility is told, recorded
// instead of sent to AT-SPI once it is active, and what it reads of a
// window.
#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaEnum>
#include <QWidget>
#include <utility>

#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace pmtest {

namespace {

// Upper bound in milliseconds on the wait in start_accessibility, which returns false if
// activation has not come by then.
constexpr int ACTIVATION_PATIENCE_MS = 10000;

// Filled by record_event in the order Qt reports; emptied by start_accessibility and by
// take_accessibility_events.
std::vector<AccessEvent> told;

// The enumerator's name, or the number in decimal for a role that has none, since valueToKey then
// gives null.
std::string key_of(QAccessible::Role role) {
  const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
  return key != nullptr ? key : std::to_string(int(role));
}

void record_event(QAccessibleEvent* event) {
  const char* type = QMetaEnum::fromType<QAccessible::Event>().valueToKey(event->type());
  AccessEvent told_event;
  told_event.event = type != nullptr ? type : std::to_string(int(event->type()));
  auto* widget = qobject_cast<QWidget*>(event->object());
  // An event about an object that is not a widget is kept, with window 0.
  told_event.window = widget != nullptr ? win_enclosing(widget) : 0;
  if (QAccessibleInterface* about = event->accessibleInterface()) {
    told_event.role = key_of(about->role());
    told_event.name = about->text(QAccessible::Name).toStdString();
  }
  told.push_back(told_event);
}

}  // namespace

bool start_accessibility() {
  told.clear();
  QAccessible::installUpdateHandler(record_event);
  // The bridge to AT-SPI switches on once it has reached the accessibility bus.
  QDeadlineTimer patience(ACTIVATION_PATIENCE_MS);
  // Each pass handles events for up to about 50 ms, so the wait can overrun the limit slightly; a
  // plain sleep would keep this thread's events from being delivered.
  while (!QAccessible::isActive() && !patience.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return QAccessible::isActive();
}

// The view stays at its defaults when the window has no record, its widget is gone or Qt has no
// interface for it.
AccessibleView accessible(HWND window) {
  AccessibleView view;
  WindowRecord* record = win_record(window);
  QAccessibleInterface* access = record != nullptr && record->widget
                                     ? QAccessible::queryAccessibleInterface(record->widget.data())
                                     : nullptr;
  if (access == nullptr) return view;
  view.role = key_of(access->role());
  view.name = access->text(QAccessible::Name).toStdString();
  view.description = access->text(QAccessible::Description).toStdString();
  if (QAccessibleTextInterface* text = access->textInterface())
    view.text = text->text(0, text->characterCount()).toStdString();
  // Each relation pairs an interface with its relation flags; with several labels, only the first
  // one's name is taken.
  const auto labels = access->relations(QAccessible::Label);
  if (!labels.isEmpty()) view.labelledBy = labels.front().first->text(QAccessible::Name).toStdString();
  return view;
}

// The exchange leaves the list empty, so a second call returns only what was recorded since the
// first.
std::vector<AccessEvent> take_accessibility_events() { return std::exchange(told, {}); }

}  // namespace pmtest
