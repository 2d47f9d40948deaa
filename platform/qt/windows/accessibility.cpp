// Screen readers: the accessible interfaces of our clients, dialogs and
// message boxes, and the events that tell a screen reader what changed.
#include "platform/qt/windows/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <utility>

#include "platform/qt/windows/window_internal.h"

namespace {

constexpr char KIND_PROPERTY[] = "tavroltAccessKind";

// The texts a client shows, top to bottom.
QStringList client_lines(const QWidget* widget) {
  const WindowRecord* record = win_record(win_from_widget(widget));
  if (record == nullptr) return {};
  QStringList lines;
  for (const QString& text : record->canvas.shownTexts()) lines << text;
  return lines;
}

// A client: a text that cannot be edited, what the client has drawn.
class ClientAccess : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ClientAccess(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    const QStringList lines = client_lines(widget());
    switch (kind) {
      case QAccessible::Name: return lines.isEmpty() ? QString() : lines.front();
      case QAccessible::Description: return lines.mid(1).join(u'\n');
      default: return QAccessibleWidget::text(kind);
    }
  }

  // The text interface: every line, read only, no caret or selection.
  QString text(int start, int end) const override { return whole().mid(start, end - start); }
  int characterCount() const override { return int(whole().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

  // Tells what changed since the last time, if anything did: a new word
  // is its new name, and a screen reader says the name of what has the
  // focus when it changes.
  void tell_changes() {
    const QStringList lines = client_lines(widget());
    if (lines == told_) return;
    const QStringList before = std::exchange(told_, lines);
    if (lines.value(0) != before.value(0)) send(QAccessible::NameChanged);
    if (lines.mid(1) != before.mid(1)) send(QAccessible::DescriptionChanged);
    QAccessibleTextUpdateEvent update(widget(), 0, before.join(u'\n'), lines.join(u'\n'));
    QAccessible::updateAccessibility(&update);
  }

 private:
  QString whole() const { return client_lines(widget()).join(u'\n'); }
  void send(QAccessible::Event type) {
    QAccessibleEvent event(widget(), type);
    QAccessible::updateAccessibility(&event);
  }
  QStringList told_;  // the lines last told to the screen reader
};

// The texts of a window's labels, in the order they were made.
QStringList label_texts(const QWidget* window) {
  QStringList texts;
  for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (!label->isHidden() && !label->text().isEmpty()) texts << label->text();
  return texts;
}

// A dialog: without a title, its first text names it ("Now spell it.") and
// the others describe it.
class DialogAccess : public QAccessibleWidget {
 public:
  explicit DialogAccess(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Dialog) {}
  QString text(QAccessible::Text kind) const override {
    const QString own = QAccessibleWidget::text(kind);
    if ((kind != QAccessible::Name && kind != QAccessible::Description) || !own.isEmpty() ||
        !widget()->windowTitle().isEmpty())
      return own;
    const QStringList texts = label_texts(widget());
    return kind == QAccessible::Name ? texts.value(0) : texts.mid(1).join(u'\n');
  }
};

// A message box: an alert named by its title, its message the description.
class AlertAccess : public QAccessibleWidget {
 public:
  explicit AlertAccess(QWidget* widget) : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
  QString text(QAccessible::Text kind) const override {
    const QString own = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Description || !own.isEmpty()) return own;
    return label_texts(widget()).join(u'\n');
  }
};

QAccessibleInterface* access_factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  const QVariant kind = widget != nullptr ? widget->property(KIND_PROPERTY) : QVariant();
  if (!kind.isValid()) return nullptr;
  switch (AccessKind(kind.toInt())) {
    case AccessKind::Frame: return new QAccessibleWidget(widget, QAccessible::Window);
    case AccessKind::Client: return new ClientAccess(widget);
    case AccessKind::Dialog: return new DialogAccess(widget);
    case AccessKind::Alert: return new AlertAccess(widget);
  }
  return nullptr;
}

}  // namespace

void access_mark(QWidget* widget, AccessKind kind) { widget->setProperty(KIND_PROPERTY, int(kind)); }

void access_install() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(access_factory);
  installed = true;
}

void access_client_shown(QWidget* client) {
  if (!QAccessible::isActive()) return;
  if (auto* access = dynamic_cast<ClientAccess*>(QAccessible::queryAccessibleInterface(client)))
    access->tell_changes();
}

void access_alert_shown(QWidget* box) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(box, QAccessible::Alert);
  QAccessible::updateAccessibility(&event);
}

void access_highlight(QMenuBar* bar, QAction* item) {
  if (!QAccessible::isActive() || item == nullptr) return;
  QAccessibleEvent event(bar, QAccessible::Focus);
  event.setChild(int(bar->actions().indexOf(item)));
  QAccessible::updateAccessibility(&event);
}
