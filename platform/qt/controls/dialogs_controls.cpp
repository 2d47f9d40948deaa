// Window services on Qt: modal dialogs built from templates (WinDlgBox,
// WinDismissDlg, WinDefDlgProc) and their controls: static text and icon,
// push buttons, check boxes, entry fields, multi-line entries
// (multiline_entry.cpp) and drop-down lists (drop_down_list.cpp), reached through
// WinSendDlgItemMsg, WinQueryDlgItemText and WinSetDlgItemText.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/qt/windows/accessibility.h"
#include "platform/qt/text/codepage.h"
#include "platform/qt/controls/drop_down_list.h"
#include "platform/qt/graphics/fonts.h"
#include "platform/qt/controls/multiline_entry.h"
#include "platform/qt/windows/resource_lookup.h"
#include "platform/qt/controls/title_width.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace {

constexpr int ICON_PELS = 32;  // a static icon shows the system icon size, whatever its template says
constexpr ULONG TEXT_HORIZONTAL = DT_CENTER | DT_RIGHT;
constexpr ULONG TEXT_VERTICAL = DT_VCENTER | DT_BOTTOM;

// ---- Dialog units ----------------------------------------------------------

// Kept in sixteenths of a pel, so that they can grow finely when a text
// does not fit (dlg_units_to_fit).
struct DialogUnits {
  int charWidth;   // average character width of the dialog font, 1/16 pel
  int charHeight;  // height of the dialog font, 1/16 pel
};

constexpr int SIXTEENTHS = 16;

DialogUnits dlg_units() {
  QFontMetrics metrics(dialog_font());
  return {SIXTEENTHS * std::max(1, metrics.averageCharWidth()), SIXTEENTHS * std::max(1, metrics.height())};
}

// A rectangle in pels, origin bottom left of the parent.
struct PelRect {
  int x, y, cx, cy;
};

// The one place where dialog units become pels: x is a quarter of the
// average character width, y an eighth of the character height.
PelRect dlg_to_pels(const DialogUnits& units, const DialogItemTemplate& item) {
  int left = item.x * units.charWidth / (4 * SIXTEENTHS);
  int bottom = item.y * units.charHeight / (8 * SIXTEENTHS);
  int right = (item.x + item.cx) * units.charWidth / (4 * SIXTEENTHS);
  int top = (item.y + item.cy) * units.charHeight / (8 * SIXTEENTHS);
  return {left, bottom, right - left, top - bottom};
}

// Our y upward from the parent's bottom, as Qt's y downward from its top.
QRect dlg_qt_rect(const PelRect& rect, int parentHeight) {
  return QRect(rect.x, parentHeight - (rect.y + rect.cy), rect.cx, rect.cy);
}

// ---- Controls --------------------------------------------------------------

struct BuildContext {
  HMODULE module;
  HWND dialog;
  QWidget* dialogWidget;
};

bool is_push_button(const WindowRecord* record) {
  return record != nullptr && record->kind == WindowKind::Button &&
         (record->style & BS_PRIMARYSTYLES) == BS_PUSHBUTTON;
}

// A push button's press: WM_HELP for a help button, else WM_COMMAND, posted
// to the dialog that owns it.
void dlg_press(HWND button) {
  WindowRecord* record = win_record(button);
  if (record == nullptr) return;
  ULONG msg = (record->style & BS_HELP) ? WM_HELP : WM_COMMAND;
  mq_post(record->owner, msg, MPFROMSHORT(record->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

void label_show_text(WindowRecord& record) {
  if (auto* label = qobject_cast<QLabel*>(record.widget.data())) label->setText(cp437_to_qstring(record.text.c_str()));
}

void button_show_text(WindowRecord& record) {
  if (auto* button = qobject_cast<QAbstractButton*>(record.widget.data()))
    button->setText(frame_mnemonic_text(record.text.c_str()));
}

void entry_show_text(WindowRecord& record) {
  if (auto* entry = qobject_cast<QLineEdit*>(record.widget.data())) entry->setText(cp437_to_qstring(record.text.c_str()));
}

void entry_read_text(WindowRecord& record) {
  if (auto* entry = qobject_cast<QLineEdit*>(record.widget.data())) record.text = qstring_to_cp437(entry->text());
}

MRESULT button_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* button = qobject_cast<QAbstractButton*>(win_record(window)->widget.data());
  if (button == nullptr) return WinDefWindowProc(window, msg, mp1, mp2);
  switch (msg) {
    case BM_SETCHECK: {  // any non-zero state shows checked
      bool before = button->isChecked();
      button->setChecked(SHORT1FROMMP(mp1) != 0);
      return MRFROMSHORT(before ? 1 : 0);
    }
    case BM_QUERYCHECK:
      return MRFROMSHORT(button->isChecked() ? 1 : 0);
    case BM_CLICK:
      button->click();
      return nullptr;
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}

MRESULT entry_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* entry = qobject_cast<QLineEdit*>(win_record(window)->widget.data());
  if (entry != nullptr && msg == EM_SETTEXTLIMIT) {
    entry->setMaxLength(std::max<int>(0, SHORT1FROMMP(mp1)));
    return MRFROMLONG(TRUE);
  }
  return WinDefWindowProc(window, msg, mp1, mp2);
}

Qt::Alignment text_alignment(ULONG style) {
  Qt::Alignment horizontal = (style & TEXT_HORIZONTAL) == DT_CENTER ? Qt::AlignHCenter
                             : (style & TEXT_HORIZONTAL) == DT_RIGHT ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
  Qt::Alignment vertical = (style & TEXT_VERTICAL) == DT_VCENTER ? Qt::AlignVCenter
                           : (style & TEXT_VERTICAL) == DT_BOTTOM ? Qt::AlignBottom
                                                                  : Qt::AlignTop;
  return horizontal | vertical;
}

// An icon static names its icon as the byte 0xFF and the 16-bit id.
ULONG icon_id_of(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  if (bytes == nullptr || bytes[0] != 0xFF || bytes[1] == 0) return 0;
  return ULONG(bytes[1]) | (ULONG(bytes[2]) << 8);
}

QWidget* dlg_build_static(const DialogItemTemplate& item, const BuildContext& context, WindowRecord& record) {
  ULONG kind = item.style & 0x000F;
  if (kind == SS_GROUPBOX) {
    auto* box = new QGroupBox(cp437_to_qstring(item.text ? item.text : ""), context.dialogWidget);
    return box;
  }
  auto* label = new QLabel(context.dialogWidget);
  if (kind == SS_ICON) {
    QIcon icon = frame_icon(res_find_icon(context.module, icon_id_of(item.text)));
    label->setPixmap(icon.pixmap(ICON_PELS, ICON_PELS));
    return label;
  }
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(text_alignment(item.style));
  label->setWordWrap(item.style & DT_WORDBREAK);
  record.showText = label_show_text;
  return label;
}

QWidget* dlg_build_button(const DialogItemTemplate& item, const BuildContext& context, WindowRecord& record) {
  ULONG primary = item.style & BS_PRIMARYSTYLES;
  QAbstractButton* button = nullptr;
  if (primary == BS_CHECKBOX || primary == BS_AUTOCHECKBOX) {
    button = new QCheckBox(context.dialogWidget);
  } else if (primary == BS_RADIOBUTTON || primary == BS_AUTORADIOBUTTON) {
    button = new QRadioButton(context.dialogWidget);
  } else {
    auto* push = new QPushButton(context.dialogWidget);
    push->setAutoDefault(false);  // Enter is the dialog's to handle, also for a hidden default button
    push->setDefault(item.style & BS_DEFAULT);
    button = push;
  }
  bool tabStop = item.style & WS_TABSTOP;
  bool pointerFocus = !(item.style & BS_NOPOINTERFOCUS);
  button->setFocusPolicy(tabStop ? (pointerFocus ? Qt::StrongFocus : Qt::TabFocus)
                                 : (pointerFocus ? Qt::ClickFocus : Qt::NoFocus));
  record.procedure = button_proc;
  record.showText = button_show_text;
  return button;
}

// ES_MARGIN: a border with a margin inside it, half a character wide, so
// that the text keeps off the border; without it the field has no border.
void entry_set_margin(QLineEdit* entry, ULONG style) {
  bool margin = style & ES_MARGIN;
  entry->setFrame(margin);
  int pels = margin ? std::max(2, QFontMetrics(entry->font()).averageCharWidth() / 2) : 0;
  entry->setTextMargins(pels, 0, pels, 0);
}

// The height that shows a whole line of the field's font inside its border.
int entry_line_height(const QLineEdit* entry) {
  int border = entry->hasFrame() ? entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, entry) : 0;
  QMargins margins = entry->textMargins();
  return QFontMetrics(entry->font()).height() + 2 * border + margins.top() + margins.bottom();
}

QWidget* dlg_build_entry(const DialogItemTemplate& item, const BuildContext& context, WindowRecord& record) {
  auto* entry = new QLineEdit(context.dialogWidget);
  entry->setMaxLength(ENTRYFIELD_DEFAULT_LIMIT);  // unless EM_SETTEXTLIMIT says otherwise
  entry->setReadOnly(item.style & ES_READONLY);
  Qt::Alignment horizontal = (item.style & ES_CENTER) ? Qt::AlignHCenter
                             : (item.style & ES_RIGHT) ? Qt::AlignRight
                                                       : Qt::AlignLeft;
  entry->setAlignment(horizontal | Qt::AlignVCenter);
  entry->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  record.procedure = entry_proc;
  record.showText = entry_show_text;
  record.readText = entry_read_text;
  return entry;
}

QWidget* dlg_build_mle(const DialogItemTemplate& item, const BuildContext& context, WindowRecord& record) {
  return mle_build(item, context.dialogWidget, record);
}

QWidget* dlg_build_drop_down(const DialogItemTemplate& item, const BuildContext& context, WindowRecord& record) {
  return drop_down_build(item, context.dialogWidget, record);
}

struct ControlClass {
  ULONG windowClass;
  WindowKind kind;
  QWidget* (*build)(const DialogItemTemplate&, const BuildContext&, WindowRecord&);
};
constexpr ControlClass CONTROL_CLASSES[] = {
    // class          kind                    builder
    {WC_STATIC,       WindowKind::Static,     dlg_build_static},
    {WC_BUTTON,       WindowKind::Button,     dlg_build_button},
    {WC_ENTRYFIELD,   WindowKind::EntryField, dlg_build_entry},
    {WC_MLE,          WindowKind::EntryField, dlg_build_mle},
    {WC_COMBOBOX,     WindowKind::Other,      dlg_build_drop_down},
};

void dlg_apply_pres_params(QWidget* widget, const DialogItemTemplate& item) {
  for (const PresParamTemplate& param : item.presParams) {
    if (param.id == PP_FONTNAMESIZE && param.text != nullptr) {
      widget->setFont(font_from_name_size(param.text));
    } else if (param.id == PP_FOREGROUNDCOLOR) {
      QPalette palette = widget->palette();
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(QRgb(param.rgb)));
      widget->setPalette(palette);
    } else if (param.id == PP_BACKGROUNDCOLOR) {
      QPalette palette = widget->palette();
      palette.setColor(QPalette::Window, QColor(QRgb(param.rgb)));
      widget->setPalette(palette);
      widget->setAutoFillBackground(true);
    }
  }
}

// A control's widget from its template, in the dialog's widget with its
// text shown, without a place yet; record is made the control's.
QWidget* dlg_make_control(const DialogItemTemplate& item, const BuildContext& context, WindowRecord& record) {
  const ControlClass* controlClass = nullptr;
  for (const ControlClass& entry : CONTROL_CLASSES)
    if (entry.windowClass == item.windowClass) controlClass = &entry;
  record.kind = controlClass ? controlClass->kind : WindowKind::Other;
  record.parent = context.dialog;
  record.owner = context.dialog;
  record.id = item.id;
  record.style = item.style;
  record.text = item.text ? item.text : "";
  QWidget* widget = controlClass ? controlClass->build(item, context, record) : new QWidget(context.dialogWidget);
  record.widget = widget;
  dlg_apply_pres_params(widget, item);
  if (auto* entry = qobject_cast<QLineEdit*>(widget))
    entry_set_margin(entry, item.style);  // from its own font, once the presentation parameters are in
  widget->setVisible(item.style & WS_VISIBLE);
  widget->setEnabled(!(item.style & WS_DISABLED));
  if (record.showText) record.showText(record);
  return widget;
}

// Builds a control of the dialog from its template, without a place yet.
QWidget* dlg_add_control(const DialogItemTemplate& item, const BuildContext& context) {
  auto record = std::make_unique<WindowRecord>();
  QWidget* widget = dlg_make_control(item, context, *record);
  HWND handle = win_add(std::move(record));
  if (auto* push = qobject_cast<QPushButton*>(widget))
    QObject::connect(push, &QPushButton::clicked, [handle] { dlg_press(handle); });
  return widget;
}

// What a control needs to show its text whole in its own font: a static
// text its lines, an entry field a line inside its border and margin.
// Buttons and check boxes show the dialog font, which the units come from.
QSize dlg_needed_size(const QWidget* widget, ULONG style) {
  if (auto* label = qobject_cast<const QLabel*>(widget); label && (style & 0x000F) == SS_TEXT)
    return label->sizeHint();
  if (auto* entry = qobject_cast<const QLineEdit*>(widget)) return {0, entry_line_height(entry)};
  if (int line = mle_line_height(widget); line > 0) return {0, line};
  if (int line = drop_down_line_height(widget); line > 0) return {0, line};
  return {0, 0};
}

// Our fonts are not the ones the templates were drawn for: a text in a
// font of its own can be larger than its box. The units then grow, across
// or up, until every such text fits, so that the whole dialog grows with
// it and no control comes to overlap another.
DialogUnits dlg_units_to_fit(DialogUnits units, const DialogTemplate& dialogTemplate,
                             const std::vector<QWidget*>& controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const DialogItemTemplate& item = dialogTemplate.controls[i];
    QSize needed = dlg_needed_size(controls[i], item.style);
    while (item.cx > 0 && dlg_to_pels(units, item).cx < needed.width()) ++units.charWidth;
    while (item.cy > 0 && dlg_to_pels(units, item).cy < needed.height()) ++units.charHeight;
  }
  return units;
}

// Places a control in its dialog's area, which begins inside the border.
void dlg_place_control(QWidget* control, const DialogItemTemplate& item, const DialogUnits& units, int areaHeight,
                       int border) {
  PelRect pels = dlg_to_pels(units, item);
  if ((item.style & 0x000F) == SS_ICON && item.windowClass == WC_STATIC) pels.cx = pels.cy = ICON_PELS;
  control->setGeometry(dlg_qt_rect(pels, areaHeight).translated(border, border));
}

// The window that gets the focus when WM_INITDLG leaves it to us: the
// named focus item, else the first visible, enabled WS_TABSTOP control.
HWND dlg_first_focus(HWND dialog, const DialogTemplate& dialogTemplate) {
  if (dialogTemplate.focusItem != 0)
    if (HWND named = WinWindowFromID(dialog, dialogTemplate.focusItem)) return named;
  for (HWND child : win_children(dialog)) {
    const WindowRecord* record = win_record(child);
    if ((record->style & WS_TABSTOP) && (record->style & WS_VISIBLE) && !(record->style & WS_DISABLED)) return child;
  }
  return dialog;
}

// A dialog's top-level widget: keys its controls leave go to the dialog as
// WM_CHAR; the window manager's close request becomes WM_CLOSE.
class DialogWidget : public QFrame {
 public:
  DialogWidget() { access_mark(this, AccessKind::Dialog); }
  HWND handle = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override { mq_post_char(handle, *event); }
  void keyReleaseEvent(QKeyEvent* event) override { mq_post_char(handle, *event); }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (win_record(handle) != nullptr) mq_post(handle, WM_CLOSE, MPVOID, MPVOID);
  }
};

// A text just before an entry field labels it, for a screen reader too
// ("Now spell it." and the answer's field). A text with "&" is left
// without: as a label's buddy, Qt would take the "&" for a mnemonic.
void dlg_label_fields(const std::vector<QWidget*>& controls) {
  for (std::size_t i = 1; i < controls.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(controls[i - 1]);
    auto* field = qobject_cast<QLineEdit*>(controls[i]);
    if (label != nullptr && field != nullptr && !label->text().isEmpty() && !label->text().contains(u'&'))
      label->setBuddy(field);
  }
}

// Sizes and places the dialog on the desktop: the template's area, with
// the border of a dialog without a title bar around it (the window manager
// draws the others' frames outside it too).
void dlg_place(QFrame* widget, const DialogItemTemplate& frame, const DialogUnits& units) {
  PelRect pels = dlg_to_pels(units, frame);
  SWP desktop;
  WinQueryWindowPos(HWND_DESKTOP, &desktop);  // a dialog's position is on the desktop
  QRect geometry = dlg_qt_rect(pels, desktop.cy);
  int border = widget->frameWidth();
  widget->resize(geometry.size() + QSize(2 * border, 2 * border));
  widget->move(geometry.topLeft() - QPoint(border, border));
}

// The templates of the dialogs that have been opened or prepared: their
// fonts are loaded and the glyphs of their texts made.
std::set<const DialogTemplate*> ready;

// Qt takes as long to make a dialog's X window (the window manager's hints,
// the icon, the input events it selects) as to build all else of the
// dialog. So windows are made hidden while the program waits, one for each
// kind of dialog the program has (by frame flags, which decide the window
// flags): first for the kinds that have not opened yet, then each time a
// dialog has ended, for the next like it. A child answering word after word
// opens the same dialog each time.
std::map<ULONG, QPointer<DialogWidget>> spares;  // by frame flags
std::set<ULONG> sparesWanted;

// The window flags of a new dialog: its system menu offers every command.
Qt::WindowFlags dlg_window_flags(ULONG frameFlags) {
  return frame_window_flags(FrameFunctions{frameFlags, true, (frameFlags & FCF_TITLEBAR) != 0,
                                           (frameFlags & FCF_SYSMENU) != 0, [](USHORT) { return true; }});
}

DialogWidget* dlg_take_spare(ULONG frameFlags) {
  auto found = spares.find(frameFlags);
  if (found == spares.end()) return nullptr;
  DialogWidget* widget = found->second;
  spares.erase(found);
  return widget;
}

void dlg_make_spares() {
  for (ULONG frameFlags : std::exchange(sparesWanted, {})) {
    QPointer<DialogWidget>& spare = spares[frameFlags];
    if (spare) continue;
    spare = new DialogWidget;
    spare->setWindowFlags(dlg_window_flags(frameFlags));
    spare->winId();
  }
}

// A titled dialog grows across, as for its texts, until its title bar
// shows the whole title.
DialogUnits dlg_units_for_title(DialogUnits units, const DialogTemplate& dialogTemplate, const QFrame& widget) {
  const Qt::WindowFlags flags = dlg_window_flags(dialogTemplate.frameFlags);
  const int needed = frame_title_width(widget.windowTitle(), flags) - 2 * widget.frameWidth();
  while (dlg_to_pels(units, dialogTemplate.frame).cx < needed) ++units.charWidth;
  return units;
}

// Builds the dialog hidden, with its controls, and sends WM_INITDLG.
HWND dlg_create(HWND parent, HWND owner, PFNWP procedure, HMODULE module, const DialogTemplate& dialogTemplate,
                PVOID createParams) {
  ready.insert(&dialogTemplate);
  const DialogItemTemplate& frame = dialogTemplate.frame;
  // No Qt parent: the owner is its transient parent only (mq_present).
  DialogWidget* widget = dlg_take_spare(dialogTemplate.frameFlags);
  if (widget == nullptr) widget = new DialogWidget;
  widget->setFont(dialog_font());
  if (!(dialogTemplate.frameFlags & FCF_TITLEBAR)) widget->setFrameStyle(QFrame::Panel | QFrame::Raised);

  auto record = std::make_unique<WindowRecord>();
  record->kind = WindowKind::Frame;
  record->dialog = true;
  record->parent = parent ? parent : HWND_DESKTOP;
  record->owner = owner;
  record->id = frame.id ? frame.id : dialogTemplate.id;
  record->style = frame.style;
  record->procedure = procedure ? procedure : WinDefDlgProc;
  record->frameFlags = dialogTemplate.frameFlags;
  record->widget = widget;
  HWND dialog = win_add(std::move(record));
  widget->handle = dialog;

  frame_add_controls(dialog, dialogTemplate.frameFlags);
  WinSetWindowText(dialog, frame.text ? frame.text : "");
  BuildContext context{module, dialog, widget};
  std::vector<QWidget*> controls;
  for (USHORT i = 0; i < dialogTemplate.controlCount; ++i)
    controls.push_back(dlg_add_control(dialogTemplate.controls[i], context));
  dlg_label_fields(controls);
  DialogUnits units = dlg_units_for_title(dlg_units_to_fit(dlg_units(), dialogTemplate, controls),
                                          dialogTemplate, *widget);
  dlg_place(widget, frame, units);
  for (std::size_t i = 0; i < controls.size(); ++i)
    dlg_place_control(controls[i], dialogTemplate.controls[i], units, dlg_to_pels(units, frame).cy,
                      widget->frameWidth());
  frame_update_functions(dialog);

  HWND focus = dlg_first_focus(dialog, dialogTemplate);
  if (WinSendMsg(dialog, WM_INITDLG, MPFROMHWND(focus), MPFROMP(createParams)) == nullptr && win_record(focus))
    WinSetFocus(HWND_DESKTOP, focus);
  return dialog;
}

// Builds a dialog's controls as its opening will, into a widget that is
// never shown and is no window of ours, and draws each into an image of
// its size: the fonts of its presentation parameters are loaded and the
// glyphs of its texts made at the places they will have, so that the
// dialog's opening finds them ready. Nothing of the program runs.
void dlg_prepare(const DialogTemplate& dialogTemplate) {
  ready.insert(&dialogTemplate);
  QFrame dialogWidget;
  dialogWidget.setFont(dialog_font());
  if (!(dialogTemplate.frameFlags & FCF_TITLEBAR)) dialogWidget.setFrameStyle(QFrame::Panel | QFrame::Raised);
  BuildContext context{NULLHANDLE, 0, &dialogWidget};
  std::vector<WindowRecord> records(dialogTemplate.controlCount);
  std::vector<QWidget*> controls;
  for (USHORT i = 0; i < dialogTemplate.controlCount; ++i)
    controls.push_back(dlg_make_control(dialogTemplate.controls[i], context, records[i]));
  DialogUnits units = dlg_units_to_fit(dlg_units(), dialogTemplate, controls);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    dlg_place_control(controls[i], dialogTemplate.controls[i], units, dlg_to_pels(units, dialogTemplate.frame).cy,
                      dialogWidget.frameWidth());
    QImage image(controls[i]->size(), QImage::Format_RGB32);
    if (!image.isNull()) controls[i]->render(&image);
  }
}

// Whether any control's presentation parameters name a font.
bool dlg_names_fonts(const DialogTemplate& dialogTemplate) {
  for (USHORT i = 0; i < dialogTemplate.controlCount; ++i)
    for (const PresParamTemplate& param : dialogTemplate.controls[i].presParams)
      if (param.id == PP_FONTNAMESIZE && param.text != nullptr) return true;
  return false;
}

// Enter: the push button with the focus, else the dialog's default button,
// hidden or not.
void dlg_enter(HWND dialog) {
  HWND focus = WinQueryFocus(HWND_DESKTOP);
  const WindowRecord* focused = win_record(focus);
  if (is_push_button(focused) && focused->parent == dialog) return dlg_press(focus);
  for (HWND child : win_children(dialog)) {
    const WindowRecord* record = win_record(child);
    if (is_push_button(record) && (record->style & BS_DEFAULT)) return dlg_press(child);
  }
}

bool dlg_key(HWND dialog, MPARAM mp1, MPARAM mp2) {
  USHORT flags = SHORT1FROMMP(mp1);
  if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return false;
  switch (SHORT2FROMMP(mp2)) {
    case VK_ENTER:
    case VK_NEWLINE:
      dlg_enter(dialog);
      return true;
    case VK_ESC:
      mq_post(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return true;
    case VK_F1:
      mq_post(dialog, WM_HELP, MPFROMSHORT(WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID)),
              MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- Dialogs ---------------------------------------------------------------

bool dlg_ready(const DialogTemplate& dialogTemplate) { return ready.contains(&dialogTemplate); }

// The first opening of a dialog whose presentation parameters name fonts
// loads them and makes the glyphs of its texts: two thirds of the work from
// the space bar to the answer dialog. Once the program first waits for
// input, that is done for every such dialog of its own that has not opened
// yet (the others show the dialog font, which is loaded by then): from a
// timer that fires in that wait, after Qt has sent the X server what the
// program drew, so that no window's pixels wait for it.
void dlg_prepare_when_idle() {
  if (qApp == nullptr) return;
  if (!sparesWanted.empty()) QTimer::singleShot(0, qApp, dlg_make_spares);
  static bool scheduled = false;
  if (scheduled) return;
  scheduled = true;
  QTimer::singleShot(0, qApp, [] {
    for (USHORT i = 0; i < programModule.dialogCount; ++i) {
      const DialogTemplate& dialogTemplate = programModule.dialogs[i];
      if (dlg_ready(dialogTemplate)) continue;
      if (dlg_names_fonts(dialogTemplate)) dlg_prepare(dialogTemplate);
      sparesWanted.insert(dialogTemplate.frameFlags);
    }
    dlg_make_spares();
  });
}

void dlg_forget_spares() {
  for (auto& [frameFlags, spare] : spares) delete spare;
  spares.clear();
  sparesWanted.clear();
}

ULONG WinDlgBox(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG dialogId, PVOID createParams) {
  if (pmtest::should_fail("WinDlgBox") || qApp == nullptr) return DID_ERROR;
  const DialogTemplate* dialogTemplate = res_find_dialog(module, dialogId);
  if (dialogTemplate == nullptr) return DID_ERROR;
  HWND dialog = dlg_create(parent, owner, procedure, module, *dialogTemplate, createParams);
  ULONG result = mq_run_modal(dialog, owner);
  WinDestroyWindow(dialog);
  sparesWanted.insert(dialogTemplate->frameFlags);
  return result;
}

// Ends the modal loop of any modal window with its result.
BOOL WinDismissDlg(HWND dialog, ULONG result) {
  WindowRecord* record = win_record(dialog);
  if (record == nullptr) return FALSE;
  mq_end_modal(dialog, result);
  if (record->widget) wm_hide_now(record->widget);  // off the screen before the caller goes on (a beep)
  return TRUE;
}

MRESULT WinDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CHAR:
      return MRFROMLONG(dlg_key(dialog, mp1, mp2) ? TRUE : FALSE);
    case WM_COMMAND:  // a command the procedure leaves ends the dialog with its id
      WinDismissDlg(dialog, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CLOSE:
      mq_post(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return nullptr;
    case WM_INITDLG:  // FALSE: the first tab stop gets the focus
    case WM_HELP:
      return MRFROMLONG(FALSE);
    default:
      return WinDefWindowProc(dialog, msg, mp1, mp2);
  }
}

// ---- Controls --------------------------------------------------------------

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HWND control = WinWindowFromID(dialog, id);
  return control ? WinSendMsg(control, msg, mp1, mp2) : nullptr;
}

ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG bufferLength, PSZ buffer) {
  HWND control = WinWindowFromID(dialog, id);
  if (control == NULLHANDLE) {
    if (buffer != nullptr && bufferLength > 0) buffer[0] = '\0';
    return 0;
  }
  return ULONG(WinQueryWindowText(control, bufferLength, buffer));
}

BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text) {
  HWND control = WinWindowFromID(dialog, id);
  return control ? WinSetWindowText(control, text) : FALSE;
}
