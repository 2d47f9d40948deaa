// The test seam's view of a window's layout: where each control lies, the
// room it gives its text or picture, and what that text needs in the
// control's font, so that a test can tell a control outside its window,
// two that overlap, or a text that is cut.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "platform/qt/windows/window_internal.h"
#include "platform/testing/testing.h"

namespace pmtest {
namespace {

constexpr int UNLIMITED = 1 << 20;  // a height no text reaches

Box box_of(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// A rectangle of the widget's own coordinates in those of its window.
Box in_window(const QWidget* widget, const QRect& rect) {
  return box_of(rect.translated(widget->mapTo(widget->window(), QPoint(0, 0))));
}

void measure_label(const QLabel* label, ControlLayout& control) {
  QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(),
                                                             label->margin()));
  control.room = in_window(label, room);
  if (!label->pixmap().isNull()) {
    control.kind = "icon";
    QSize size = label->pixmap().deviceIndependentSize().toSize();
    control.neededWidth = size.width();
    control.neededHeight = size.height();
    return;
  }
  control.kind = "text";
  control.text = label->text().toStdString();
  // Measured from the top left: centring a line in a tall rectangle would
  // round its edges outward.
  int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
  QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : UNLIMITED, UNLIMITED),
                                                   flags, label->text());
  control.neededWidth = needed.width();
  control.neededHeight = needed.height();
}

// A push button shows its text in its contents, a check box beside its
// check mark; both draw the mnemonic underlined, not as a mark.
void measure_button(const QAbstractButton* button, ControlLayout& control) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  bool push = qobject_cast<const QPushButton*>(button) != nullptr;
  control.kind = push ? "push button" : qobject_cast<const QCheckBox*>(button) ? "check box" : "other";
  QStyle::SubElement contents = push ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents;
  control.room = in_window(button, button->style()->subElementRect(contents, &option, button));
  control.text = QString(button->text()).remove(QRegularExpression("&(?!&)")).toStdString();
  QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
  control.neededWidth = needed.width();
  control.neededHeight = needed.height();
}

void measure_entry(const QLineEdit* entry, ControlLayout& control) {
  QStyleOptionFrame option;
  option.initFrom(entry);
  option.lineWidth = entry->hasFrame() ? entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, entry) : 0;
  QRect room = entry->style()->subElementRect(QStyle::SE_LineEditContents, &option, entry).marginsRemoved(entry->textMargins());
  control.kind = "entry field";
  control.text = entry->text().toStdString();
  control.room = in_window(entry, room);
  control.neededHeight = entry->fontMetrics().height();
}

// A multi-line entry's text scrolls: its room is its viewport, which must
// show a whole line.
void measure_multi_line_entry(const QPlainTextEdit* editor, ControlLayout& control) {
  control.kind = "multi-line entry";
  control.text = editor->toPlainText().toStdString();
  control.room = in_window(editor->viewport(), editor->viewport()->rect());
  control.neededHeight = editor->fontMetrics().height();
}

ControlLayout layout_of(QWidget* widget) {
  ControlLayout control;
  control.id = ULONG(WinQueryWindowUShort(win_from_widget(widget), QWS_ID));
  control.visible = widget->isVisibleTo(widget->window());
  control.box = in_window(widget, widget->rect());
  control.room = control.box;
  control.kind = "other";
  if (auto* label = qobject_cast<QLabel*>(widget)) measure_label(label, control);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget)) measure_button(button, control);
  else if (auto* entry = qobject_cast<QLineEdit*>(widget)) measure_entry(entry, control);
  else if (auto* editor = qobject_cast<QPlainTextEdit*>(widget)) measure_multi_line_entry(editor, control);
  return control;
}

// The widgets that show something: labels, buttons and entry fields (a
// line edit's own parts are no controls of their own), and multi-line
// entries.
bool is_control(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

}  // namespace

WindowLayout window_layout(HWND window) {
  WindowLayout layout;
  WindowRecord* record = win_record(window);
  if (record == nullptr || !record->widget) return layout;
  QWidget* top = record->widget->window();
  layout.inside = box_of(top->contentsRect());
  for (QWidget* widget : top->findChildren<QWidget*>()) {
    if (!is_control(widget)) continue;
    if (widget->parentWidget() && qobject_cast<QLineEdit*>(widget->parentWidget())) continue;
    layout.controls.push_back(layout_of(widget));
  }
  return layout;
}

}  // namespace pmtest
