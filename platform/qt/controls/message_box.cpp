// Message boxes and the alarm: WinMessageBox builds a top-level box with the
// icon and buttons of its style and runs our modal loop on it; WinAlarm
// sounds the desktop's bell.
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

#include "platform/qt/windows/accessibility.h"
#include "platform/qt/text/codepage.h"
#include "platform/qt/controls/message_box_internal.h"
#include "platform/qt/controls/title_width.h"
#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace {

constexpr ULONG MB_BUTTON_MASK = 0x000F;
constexpr ULONG MB_ICON_MASK = 0x00F0;
constexpr ULONG MB_DEFBUTTON_MASK = 0x0F00;
constexpr int ICON_SIZE = 32;  // pels

// The buttons of each style, left to right; the result Esc gives (0: Esc
// does nothing).
struct ButtonSet {
  ULONG style;
  std::vector<ULONG> buttons;
  ULONG escape;
};
const ButtonSet BUTTON_SETS[] = {
    // style                buttons                               Esc
    {MB_OK,                 {MBID_OK},                            MBID_OK},
    {MB_OKCANCEL,           {MBID_OK, MBID_CANCEL},               MBID_CANCEL},
    {MB_RETRYCANCEL,        {MBID_RETRY, MBID_CANCEL},            MBID_CANCEL},
    {MB_ABORTRETRYIGNORE,   {MBID_ABORT, MBID_RETRY, MBID_IGNORE}, 0},
    {MB_YESNO,              {MBID_YES, MBID_NO},                  0},
    {MB_YESNOCANCEL,        {MBID_YES, MBID_NO, MBID_CANCEL},     MBID_CANCEL},
    {MB_CANCEL,             {MBID_CANCEL},                        MBID_CANCEL},
    {MB_ENTER,              {MBID_ENTER},                         MBID_ENTER},
    {MB_ENTERCANCEL,        {MBID_ENTER, MBID_CANCEL},            MBID_CANCEL},
};

// A letter after "~" presses its button, with Alt or without, as on a
// desktop's message boxes.
struct ButtonText {
  ULONG mbid;
  const char* text;
};
constexpr ButtonText BUTTON_TEXTS[] = {
    // result       label
    {MBID_OK,       "OK"},
    {MBID_CANCEL,   "Cancel"},
    {MBID_ABORT,    "Abort"},
    {MBID_RETRY,    "Retry"},
    {MBID_IGNORE,   "Ignore"},
    {MBID_YES,      "~Yes"},
    {MBID_NO,       "~No"},
    {MBID_ENTER,    "Enter"},
};

struct StyleIcon {
  ULONG style;
  QStyle::StandardPixmap pixmap;
};
constexpr StyleIcon STYLE_ICONS[] = {
    // style               icon
    {MB_ICONQUESTION,      QStyle::SP_MessageBoxQuestion},
    {MB_ICONEXCLAMATION,   QStyle::SP_MessageBoxWarning},
    {MB_ICONASTERISK,      QStyle::SP_MessageBoxInformation},
    {MB_ICONHAND,          QStyle::SP_MessageBoxCritical},
};

// What a message box window keeps in its record.
struct MessageBoxData {
  std::vector<std::pair<ULONG, QPointer<QPushButton>>> buttons;
  ULONG defaultResult = 0;
  ULONG escapeResult = 0;  // 0: Esc and the window's close button do nothing
};

const ButtonSet* mb_button_set(ULONG style) {
  for (const ButtonSet& set : BUTTON_SETS)
    if (set.style == (style & MB_BUTTON_MASK)) return &set;
  return nullptr;
}

const char* mb_button_text(ULONG mbid) {
  for (const ButtonText& entry : BUTTON_TEXTS)
    if (entry.mbid == mbid) return entry.text;
  return "";
}

MessageBoxData* mb_data(HWND box) {
  WindowRecord* record = win_record(box);
  if (record == nullptr || record->kind != WindowKind::MessageBox || !record->data) return nullptr;
  return static_cast<MessageBoxData*>(record->data.get());
}

// Enter presses the button that has the focus, else the default button.
void mb_press_enter(HWND box) {
  MessageBoxData* data = mb_data(box);
  if (data == nullptr) return;
  for (const auto& [mbid, button] : data->buttons)
    if (button && button->hasFocus()) return mb_dismiss(box, mbid);
  mb_dismiss(box, data->defaultResult);
}

void mb_press_escape(HWND box) {
  MessageBoxData* data = mb_data(box);
  if (data != nullptr && data->escapeResult != 0) mb_dismiss(box, data->escapeResult);
}

// A letter (Alt or not) presses the button whose mnemonic it is; false
// when no button has it.
bool mb_press_mnemonic(HWND box, const QKeyEvent& key) {
  MessageBoxData* data = mb_data(box);
  if (data == nullptr || key.text().size() != 1 || (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
    return false;
  const QChar letter = key.text().at(0).toLower();
  for (const auto& [mbid, button] : data->buttons) {
    const QString text = button ? button->text() : QString();
    const qsizetype at = text.indexOf(u'&');
    if (at >= 0 && at + 1 < text.size() && text.at(at + 1).toLower() == letter) {
      mb_dismiss(box, mbid);
      return true;
    }
  }
  return false;
}

// The procedure of a box: key strokes and button commands end it; nothing
// reaches the default procedure's WM_CLOSE, which would end the program.
MRESULT mb_window_proc(HWND box, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CHAR: {
      USHORT flags = SHORT1FROMMP(mp1);
      USHORT key = SHORT2FROMMP(mp2);
      if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return MRFROMLONG(FALSE);
      if (key == VK_ENTER || key == VK_NEWLINE) mb_press_enter(box);
      else if (key == VK_ESC) mb_press_escape(box);
      else return MRFROMLONG(FALSE);
      return MRFROMLONG(TRUE);
    }
    case WM_COMMAND:  // a button's result as its command
      if (mb_button(box, SHORT1FROMMP(mp1)) != nullptr) mb_dismiss(box, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CLOSE:
      mb_press_escape(box);
      return nullptr;
    default:
      return WinDefWindowProc(box, msg, mp1, mp2);
  }
}

// The top-level widget of a box: Enter, Esc and the close button act as
// the box's procedure says, never as a Qt dialog would.
class MessageBoxWidget : public QWidget {
 public:
  MessageBoxWidget() : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    access_mark(this, AccessKind::Alert);
  }
  HWND handle = 0;

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    access_alert_shown(this);
  }
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: mb_press_enter(handle); break;
      case Qt::Key_Escape: mb_press_escape(handle); break;
      default:
        if (mb_press_mnemonic(handle, *event)) break;
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
  }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    mb_press_escape(handle);
  }
  // Alt and a button's letter is the button's shortcut in Qt, which would
  // show it pressed for a moment and click it from a timer: the box ends
  // at once instead, as for the letter alone.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return QWidget::eventFilter(watched, event);
    if (MessageBoxData* data = mb_data(handle))
      for (const auto& [mbid, button] : data->buttons)
        if (button == watched) mb_dismiss(handle, mbid);
    return true;
  }
};

void mb_add_icon(QHBoxLayout* row, QWidget* box, ULONG style) {
  for (const StyleIcon& entry : STYLE_ICONS) {
    if (entry.style != (style & MB_ICON_MASK)) continue;
    auto* icon = new QLabel(box);
    icon->setPixmap(box->style()->standardIcon(entry.pixmap, nullptr, box).pixmap(ICON_SIZE, ICON_SIZE));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
  }
}

// Places the box in the middle of its owner's window, else of the screen.
void mb_center(QWidget* box, QWidget* ownerWindow) {
  box->adjustSize();
  QRect area = ownerWindow ? ownerWindow->frameGeometry()
                           : (box->screen() ? box->screen()->availableGeometry() : QRect());
  if (area.isValid()) box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
}

QWidget* mb_owner_window(HWND owner) {
  WindowRecord* record = win_record(owner);
  if (record == nullptr || owner == HWND_DESKTOP || !record->widget) return nullptr;
  return record->widget->window();
}

// Builds the widgets of a box; its buttons go into data.
MessageBoxWidget* mb_build(const ButtonSet& set, PCSZ text, const QString& title, ULONG style,
                           MessageBoxData& data) {
  auto* box = new MessageBoxWidget;
  box->setWindowTitle(title);
  box->setMinimumWidth(frame_title_width(title, box->windowFlags()));
  auto* column = new QVBoxLayout(box);
  auto* row = new QHBoxLayout;
  column->addLayout(row);
  mb_add_icon(row, box, style);
  auto* message = new QLabel(cp437_to_qstring(text ? text : ""), box);
  message->setTextFormat(Qt::PlainText);
  row->addWidget(message, 1);
  auto* buttonRow = new QHBoxLayout;
  column->addLayout(buttonRow);
  buttonRow->addStretch();
  for (ULONG mbid : set.buttons) {
    auto* button = new QPushButton(frame_mnemonic_text(mb_button_text(mbid)), box);
    button->installEventFilter(box);
    buttonRow->addWidget(button);
    data.buttons.emplace_back(mbid, button);
  }
  buttonRow->addStretch();
  std::size_t defaultIndex = (style & MB_DEFBUTTON_MASK) >> 8;
  if (defaultIndex >= set.buttons.size()) defaultIndex = 0;
  data.defaultResult = set.buttons[defaultIndex];
  data.escapeResult = set.escape;
  QPushButton* defaultButton = data.buttons[defaultIndex].second;
  defaultButton->setDefault(true);
  defaultButton->setFocus();
  return box;
}

void mb_record(HWND owner, PCSZ text, PCSZ caption, ULONG windowId, ULONG style, ULONG result) {
  pmtest::RecordedEffect effect;
  effect.kind = pmtest::Effect::MessageBox;
  effect.window = owner;
  effect.text = text ? text : "";
  effect.caption = caption ? caption : "";
  effect.hasCaption = caption != nullptr;
  effect.style = style;
  effect.windowId = windowId;
  effect.result = result;
  pmtest::record(effect);
}

}  // namespace

QPushButton* mb_button(HWND box, ULONG mbid) {
  MessageBoxData* data = mb_data(box);
  if (data == nullptr) return nullptr;
  for (const auto& [result, button] : data->buttons)
    if (result == mbid) return button;
  return nullptr;
}

// Buttons, keys and the close button end a box straight from Qt's input;
// the first of them decides its result.
void mb_dismiss(HWND box, ULONG result) {
  WindowRecord* record = win_record(box);
  if (record != nullptr && !record->dismissed) mq_end_modal(box, result);
}

ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, ULONG windowId,
                    ULONG style) {
  const ButtonSet* set = mb_button_set(style);
  bool ownerKnown = owner == NULLHANDLE || owner == HWND_DESKTOP || win_record(owner) != nullptr;
  if (set == nullptr || !ownerKnown || qApp == nullptr || pmtest::should_fail("WinMessageBox"))
    return MBID_ERROR;

  QString title = caption ? cp437_to_qstring(caption) : QGuiApplication::applicationDisplayName();
  auto data = std::make_shared<MessageBoxData>();
  MessageBoxWidget* box = mb_build(*set, text, title, style, *data);

  auto record = std::make_unique<WindowRecord>();
  record->kind = WindowKind::MessageBox;
  record->parent = parent ? parent : HWND_DESKTOP;
  record->owner = owner;
  record->id = windowId;
  record->style = WS_VISIBLE;
  record->procedure = mb_window_proc;
  record->text = qstring_to_cp437(title);
  record->widget = box;
  record->data = data;
  HWND handle = win_add(std::move(record));
  box->handle = handle;
  for (const auto& [mbid, button] : data->buttons)
    QObject::connect(button, &QPushButton::clicked, box, [handle, mbid = mbid] { mb_dismiss(handle, mbid); });

  // No Qt parent: a window of its own, which the modal loop shows in front
  // of its owner, its transient parent.
  mb_center(box, mb_owner_window(owner));
  ULONG result = mq_run_modal(handle, owner);
  if (pmtest::recording()) mb_record(owner, text, caption, windowId, style, result);
  WinDestroyWindow(handle);  // and its widget with it
  return result;
}

BOOL WinAlarm(HWND desktop, ULONG alarmType) {
  (void)desktop;  // the alarm is the desktop's whatever window is named
  if (alarmType > WA_ERROR) return FALSE;
  if (pmtest::recording()) {
    pmtest::RecordedEffect effect;
    effect.kind = pmtest::Effect::Alarm;
    effect.alarmType = alarmType;
    pmtest::record(effect);
    return TRUE;
  }
  QApplication::beep();
  return TRUE;
}
