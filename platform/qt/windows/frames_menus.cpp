// Window services on Qt: standard frame windows (WinCreateStdWindow) with
// their title bar, system menu, menu, icon and client; the client's widget
// that shows its canvas (on xcb straight into an X window of its own) and
// turns Qt input into messages; menus (MM_* messages, WM_INITMENU before a
// pull-down opens, WM_COMMAND posted for a choice); and the window
// functions that a frame's border, buttons and system menu allow the
// window manager.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/qt/windows/accessibility.h"
#include "platform/qt/graphics/client_on_screen.h"
#include "platform/qt/text/codepage.h"
#include "platform/qt/windows/frame_window.h"
#include "platform/qt/windows/resource_lookup.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace {

// ---- Menus -----------------------------------------------------------------

struct MenuItemData {
  USHORT id;
  USHORT style;      // MIS_*
  USHORT attribute;  // MIA_*
  std::string text;  // code page 437, tilde mnemonics
  HWND subMenu = 0;
  QPointer<QAction> action;  // null for the system menu, which the window manager shows
};

struct MenuData {
  std::vector<MenuItemData> items;
  HWND frame = 0;       // the frame the menu belongs to
  bool system = false;  // part of the system menu: its items decide the window functions
};

// The items of a system menu; those the frame cannot do are disabled.
struct SystemItem {
  USHORT id;       // 0: separator
  const char* text;
  ULONG needs;     // FCF_* the frame must have for the item to be enabled; 0: always
};
constexpr SystemItem SYSTEM_ITEMS[] = {
    // id            text            needs
    {SC_RESTORE,     "~Restore",     FCF_MINBUTTON | FCF_MAXBUTTON},
    {SC_MOVE,        "~Move",        0},
    {SC_SIZE,        "~Size",        FCF_SIZEBORDER},
    {SC_MINIMIZE,    "Mi~nimize",    FCF_MINBUTTON},
    {SC_MAXIMIZE,    "Ma~ximize",    FCF_MAXBUTTON},
    {0,              nullptr,        0},
    {SC_CLOSE,       "~Close",       0},
};

// Menu choices and WM_INITMENU go to the frame's client, else the frame.
HWND menu_notify_target(HWND frame) {
  HWND client = WinWindowFromID(frame, FID_CLIENT);
  return client ? client : frame;
}

// Finds an item by id, in the menu itself and, when asked, in its pull-downs.
bool menu_find(HWND menu, USHORT id, bool searchSubmenus, HWND& holder, std::size_t& index) {
  MenuData* data = win_data<MenuData>(menu);
  if (data == nullptr) return false;
  for (std::size_t i = 0; i < data->items.size(); ++i) {
    if (data->items[i].id == id) {
      holder = menu;
      index = i;
      return true;
    }
  }
  if (!searchSubmenus) return false;
  for (const MenuItemData& item : data->items)
    if (item.subMenu && menu_find(item.subMenu, id, true, holder, index)) return true;
  return false;
}

void menu_show_attribute(MenuItemData& item) {
  if (!item.action) return;
  item.action->setEnabled(!(item.attribute & MIA_DISABLED));
  if (item.attribute & MIA_CHECKED) item.action->setCheckable(true);
  if (item.action->isCheckable()) item.action->setChecked(item.attribute & MIA_CHECKED);
}

void menu_changed(HWND menu) {
  MenuData* data = win_data<MenuData>(menu);
  if (data != nullptr && data->system) frame_update_functions(data->frame);
}

// Removes an item, its Qt action and its pull-down; the later items move up.
void menu_delete_item(HWND menu, std::size_t index) {
  MenuData* data = win_data<MenuData>(menu);
  MenuItemData item = data->items[index];
  data->items.erase(data->items.begin() + index);
  WindowRecord* record = win_record(menu);
  if (item.action && record->widget) record->widget->removeAction(item.action);
  if (item.subMenu) WinDestroyWindow(item.subMenu);
  else delete item.action.data();
  menu_changed(menu);
}

MRESULT menu_proc(HWND menu, ULONG msg, MPARAM mp1, MPARAM mp2) {
  MenuData* data = win_data<MenuData>(menu);
  if (data == nullptr) return WinDefWindowProc(menu, msg, mp1, mp2);
  USHORT id = SHORT1FROMMP(mp1);
  bool searchSubmenus = SHORT2FROMMP(mp1) != 0;
  HWND holder = 0;
  std::size_t index = 0;
  switch (msg) {
    case MM_QUERYITEMCOUNT:
      return MRFROMSHORT(data->items.size());
    case MM_ITEMIDFROMPOSITION:
      if (id >= data->items.size()) return MRFROMSHORT(MIT_ERROR);
      return MRFROMSHORT(data->items[id].id);
    case MM_ITEMPOSITIONFROMID:
      if (!menu_find(menu, id, false, holder, index)) return MRFROMSHORT(MIT_NONE);
      return MRFROMSHORT(index);
    case MM_QUERYITEM: {
      auto* out = static_cast<MENUITEM*>(PVOIDFROMMP(mp2));
      if (out == nullptr || !menu_find(menu, id, searchSubmenus, holder, index)) return MRFROMLONG(FALSE);
      const MenuItemData& item = win_data<MenuData>(holder)->items[index];
      *out = MENUITEM{SHORT(index), item.style, item.attribute, item.id, item.subMenu, 0};
      return MRFROMLONG(TRUE);
    }
    case MM_DELETEITEM:
      if (menu_find(menu, id, searchSubmenus, holder, index)) menu_delete_item(holder, index);
      return MRFROMSHORT(data->items.size());
    case MM_QUERYITEMATTR:
      if (!menu_find(menu, id, searchSubmenus, holder, index)) return MRFROMSHORT(0);
      return MRFROMSHORT(win_data<MenuData>(holder)->items[index].attribute & SHORT1FROMMP(mp2));
    case MM_SETITEMATTR: {
      if (!menu_find(menu, id, searchSubmenus, holder, index)) return MRFROMLONG(FALSE);
      MenuItemData& item = win_data<MenuData>(holder)->items[index];
      USHORT mask = SHORT1FROMMP(mp2);
      item.attribute = USHORT((item.attribute & ~mask) | (SHORT2FROMMP(mp2) & mask));
      menu_show_attribute(item);
      menu_changed(holder);
      return MRFROMLONG(TRUE);
    }
    case MM_ISITEMVALID:
      if (!menu_find(menu, id, searchSubmenus, holder, index)) return MRFROMLONG(FALSE);
      return MRFROMLONG(!(win_data<MenuData>(holder)->items[index].attribute & MIA_DISABLED));
    default:
      return WinDefWindowProc(menu, msg, mp1, mp2);
  }
}

HWND menu_add_window(HWND parent, HWND frame, WindowKind kind, ULONG id, QWidget* widget, bool system) {
  auto record = std::make_unique<WindowRecord>();
  record->kind = kind;
  record->parent = parent;
  record->owner = frame;
  record->id = id;
  record->procedure = menu_proc;
  record->widget = widget;
  auto data = std::make_shared<MenuData>();
  data->frame = frame;
  data->system = system;
  record->data = data;
  return win_add(std::move(record));
}

// A command item: the choice reaches the program posted, never from
// inside Qt's menu handling.
QAction* menu_add_command(QWidget* menuWidget, HWND frame, const MenuItemTemplate& row, const QString& text) {
  auto* action = new QAction(text, menuWidget);
  action->setData(int(row.id));
  menuWidget->addAction(action);
  USHORT id = row.id;
  QObject::connect(action, &QAction::triggered, [frame, id] {
    if (win_record(frame) == nullptr) return;
    mq_post(menu_notify_target(frame), WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  });
  return action;
}

// A pull-down of the action bar: WM_INITMENU reaches the program before it
// opens. Its handler may change items, but must not open a modal window.
HWND menu_add_pulldown(HWND bar, HWND frame, QMenuBar* barWidget, const MenuItemTemplate& row,
                       const QString& text) {
  auto* pulldown = new QMenu(text, barWidget);
  barWidget->addMenu(pulldown);
  actionbar_watch(barWidget, pulldown);
  pulldown->menuAction()->setData(int(row.id));
  HWND handle = menu_add_window(bar, frame, WindowKind::Menu, row.id, pulldown, false);
  USHORT id = row.id;
  QObject::connect(pulldown, &QMenu::aboutToShow, [frame, handle, id] {
    if (win_record(handle) == nullptr) return;
    WinSendMsg(menu_notify_target(frame), WM_INITMENU, MPFROMSHORT(id), MPFROMHWND(handle));
  });
  return handle;
}

void menu_add_row(HWND menu, HWND subMenu, QAction* action, const MenuItemTemplate& row) {
  MenuItemData item{row.id, row.style, row.attribute, row.text ? row.text : "", subMenu, action};
  menu_show_attribute(item);
  win_data<MenuData>(menu)->items.push_back(item);
}

// An item's Qt text. A mnemonic letter that an earlier item of the same
// menu already has is not shown: Alt and that letter choose the earlier
// item (File, not Finish), so only the letters that choose are underlined.
QString menu_item_text(const MenuItemTemplate& row, std::vector<QKeySequence>& mnemonics) {
  QString text = frame_mnemonic_text(row.text);
  QKeySequence mnemonic = QKeySequence::mnemonic(text);
  if (mnemonic.isEmpty()) return text;
  if (std::find(mnemonics.begin(), mnemonics.end(), mnemonic) == mnemonics.end()) {
    mnemonics.push_back(mnemonic);
    return text;
  }
  QString plain = cp437_to_qstring(row.text ? row.text : "");
  plain.remove(plain.indexOf(u'~'), 1);
  return plain.replace(u'&', QStringLiteral("&&"));
}

// The action bar of a frame from its menu template.
void menu_create(HWND frame, FrameWindow* frameWidget, const MenuTemplate& menu) {
  QMenuBar* barWidget = actionbar_create(frameWidget);
  HWND bar = menu_add_window(frame, frame, WindowKind::Menu, FID_MENU, barWidget, false);
  HWND pulldown = 0;
  std::vector<QKeySequence> barMnemonics;
  std::vector<QKeySequence> pulldownMnemonics;
  for (USHORT i = 0; i < menu.itemCount; ++i) {
    const MenuItemTemplate& row = menu.items[i];
    bool inPulldown = row.level > 0 && pulldown != 0;
    HWND holder = inPulldown ? pulldown : bar;
    QWidget* holderWidget = win_record(holder)->widget;
    if (row.style & MIS_SEPARATOR) {
      menu_add_row(holder, 0, inPulldown ? static_cast<QMenu*>(holderWidget)->addSeparator()
                                         : barWidget->addSeparator(), row);
      continue;
    }
    QString text = menu_item_text(row, inPulldown ? pulldownMnemonics : barMnemonics);
    if (!inPulldown && (row.style & MIS_SUBMENU)) {
      pulldown = menu_add_pulldown(bar, frame, barWidget, row, text);
      pulldownMnemonics.clear();
      menu_add_row(bar, pulldown, static_cast<QMenu*>(win_record(pulldown)->widget.data())->menuAction(), row);
    } else {
      if (!inPulldown) pulldown = 0;
      menu_add_row(holder, 0, menu_add_command(holderWidget, frame, row, text), row);
    }
  }
}

// The system menu: one item, SC_SYSMENU, whose pull-down holds the system
// commands. The window manager shows it; what it holds decides the
// window functions.
void menu_create_system(HWND frame, ULONG createFlags) {
  HWND sysMenu = menu_add_window(frame, frame, WindowKind::SysMenu, FID_SYSMENU, nullptr, true);
  HWND pulldown = menu_add_window(sysMenu, frame, WindowKind::Menu, SC_SYSMENU, nullptr, true);
  for (const SystemItem& entry : SYSTEM_ITEMS) {
    bool offered = entry.needs == 0 || (createFlags & entry.needs);
    USHORT style = entry.id ? USHORT(MIS_TEXT | MIS_SYSCOMMAND) : MIS_SEPARATOR;
    win_data<MenuData>(pulldown)->items.push_back(
        MenuItemData{entry.id, style, USHORT(offered ? 0 : MIA_DISABLED), entry.text ? entry.text : "", 0, {}});
  }
  win_data<MenuData>(sysMenu)->items.push_back(
      MenuItemData{SC_SYSMENU, USHORT(MIS_SUBMENU | MIS_SYSCOMMAND), 0, "", pulldown, {}});
}

// Whether the system menu's pull-down holds a command, enabled.
bool system_menu_offers(HWND sysMenu, USHORT command) {
  HWND holder = 0;
  std::size_t index = 0;
  if (!menu_find(sysMenu, command, true, holder, index)) return false;
  return !(win_data<MenuData>(holder)->items[index].attribute & MIA_DISABLED);
}

// ---- Title bar -------------------------------------------------------------

void titlebar_show_text(WindowRecord& titleBar) {
  WindowRecord* frame = win_record(titleBar.parent);
  if (frame != nullptr && frame->widget) frame->widget->setWindowTitle(title_to_qstring(titleBar.text.c_str()));
}

// A frame's text is its title bar's.
void frame_show_text(WindowRecord& frame) {
  if (HWND titleBar = WinWindowFromID(frame.handle, FID_TITLEBAR)) WinSetWindowText(titleBar, frame.text.c_str());
  else if (frame.widget) frame.widget->setWindowTitle(title_to_qstring(frame.text.c_str()));
}

void frame_read_text(WindowRecord& frame) {
  if (WindowRecord* titleBar = win_record(WinWindowFromID(frame.handle, FID_TITLEBAR))) frame.text = titleBar->text;
}

// ---- Widgets ---------------------------------------------------------------

// A client: shows its canvas, bottom left where our coordinates
// start; resizing and exposure invalidate it; keys become WM_CHAR. On xcb
// it paints straight into an X window of its own.
class ClientWidget : public QWidget {
 public:
  explicit ClientWidget(HWND handle) : handle_(handle) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    access_mark(this, AccessKind::Client);
    if (ClientOnScreen::possible()) onScreen_ = std::make_unique<ClientOnScreen>(*this);
  }
  QPaintEngine* paintEngine() const override { return onScreen_ ? nullptr : QWidget::paintEngine(); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // A grab or render paints into another device, the Qt way.
    if (onScreen_ && redirected(nullptr) == nullptr && sharedPainter() == nullptr) {
      if (onScreen_->paint(event->region(), [this](QPainter& painter, const QRect& area) { draw(painter, area); }))
        return;
      onScreen_.reset();  // Qt's backing store shows it from now on
      update();
      return;
    }
    QPainter painter(this);
    draw(painter, event->rect());
  }
  void resizeEvent(QResizeEvent* event) override {
    invalidate();
    if (win_record(handle_) == nullptr) return;
    QSize before = event->oldSize().expandedTo(QSize(0, 0));
    mq_post(handle_, WM_SIZE, MPFROM2SHORT(before.width(), before.height()),
            MPFROM2SHORT(event->size().width(), event->size().height()));
  }
  void showEvent(QShowEvent*) override { invalidate(); }
  void keyPressEvent(QKeyEvent* event) override { mq_post_char(handle_, *event); }
  void keyReleaseEvent(QKeyEvent* event) override { mq_post_char(handle_, *event); }
  // Tab is a key like any other for the program.
  bool focusNextPrevChild(bool) override { return false; }
  // A client shows no focus of its own: gaining or losing the keyboard, as
  // when a dialog opens over it, repaints nothing.
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}

 private:
  // The client's pels within the area: its canvas, on the window's colour
  // until the canvas has the client's size.
  void draw(QPainter& painter, const QRect& area) const {
    WindowRecord* record = win_record(handle_);
    if (record == nullptr || record->canvas.size() != size()) painter.fillRect(area, palette().color(QPalette::Base));
    if (record != nullptr && !record->canvas.isNull()) record->canvas.draw(painter, height(), area);
  }
  void invalidate() {
    if (WindowRecord* record = win_record(handle_)) record->invalid = true;
  }
  HWND handle_;
  std::unique_ptr<ClientOnScreen> onScreen_;  // null: Qt's backing store shows the client
};

// A standard frame: the window manager's close request becomes WM_CLOSE
// posted to the client (a disabled frame never gets one).
class FrameWidget : public FrameWindow {
 public:
  FrameWidget() { access_mark(this, AccessKind::Frame); }
  HWND handle = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (win_record(handle) != nullptr) mq_post(menu_notify_target(handle), WM_CLOSE, MPVOID, MPVOID);
  }
};

// The frame's own procedure hands the program's messages to its client.
MRESULT frame_proc(HWND frame, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HWND client = WinWindowFromID(frame, FID_CLIENT);
  switch (msg) {
    case WM_CLOSE:
    case WM_COMMAND:
    case WM_HELP:
    case WM_CHAR:
    case WM_INITMENU:
    case HM_QUERY_KEYS_HELP:  // the help manager asks the frame; the client answers
    case WM_QUERYTRACKINFO:   // so does the frame itself, for its least size
      if (client) return WinSendMsg(client, msg, mp1, mp2);
      break;
    case WM_SYSCOMMAND:
      if (SHORT1FROMMP(mp1) == SC_CLOSE) {
        mq_post(client ? client : frame, WM_CLOSE, MPVOID, MPVOID);
        return nullptr;
      }
      break;
    default:
      break;
  }
  return WinDefWindowProc(frame, msg, mp1, mp2);
}

// The least size the frame's WM_QUERYTRACKINFO answers becomes its
// client's least size, so that Qt's layout keeps the frame at least that
// large however the window is resized; a larger frame grows to it.
void frame_limit_size(HWND frame, HWND client) {
  TRACKINFO track{};
  if (WinSendMsg(frame, WM_QUERYTRACKINFO, MPVOID, MPFROMP(&track)) == nullptr) return;
  SWP outer, inner;
  WindowRecord* clientRecord = win_record(client);
  if (clientRecord == nullptr || !clientRecord->widget || !WinQueryWindowPos(frame, &outer) ||
      !WinQueryWindowPos(client, &inner))
    return;
  const int width = std::max<LONG>(0, track.ptlMinTrackSize.x - (outer.cx - inner.cx));
  const int height = std::max<LONG>(0, track.ptlMinTrackSize.y - (outer.cy - inner.cy));
  clientRecord->widget->setMinimumSize(width, height);
}

// Where the shell puts a new main window: cascaded, three quarters of the screen.
void frame_shell_position(QWidget* widget) {
  static int cascade = 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect area = screen->availableGeometry();
  int step = 24 * (cascade++ % 6);
  widget->resize(area.width() * 3 / 4, area.height() * 3 / 4);
  widget->move(area.x() + area.width() / 8 + step, area.y() + area.height() / 8 + step);
}

HWND frame_add_client(HWND frame, FrameWidget* frameWidget, PCSZ className, ULONG style) {
  PFNWP procedure = nullptr;
  ULONG classStyle = 0;
  if (!win_find_class(className, procedure, classStyle)) return 0;
  auto record = std::make_unique<WindowRecord>();
  record->kind = WindowKind::Client;
  record->parent = frame;
  record->owner = frame;
  record->id = FID_CLIENT;
  record->style = style;
  record->procedure = procedure;
  record->className = className;
  record->classStyle = classStyle;
  WindowRecord* added = record.get();
  HWND client = win_add(std::move(record));
  auto* widget = new ClientWidget(client);
  added->widget = widget;
  frameWidget->setClient(widget);
  frameWidget->setFocusProxy(widget);
  if (frameWidget->layout()) frameWidget->layout()->activate();  // the client has its size in WM_CREATE
  return client;
}

}  // namespace

// ---- Shared with dialogs ---------------------------------------------------

void frame_add_controls(HWND frame, ULONG createFlags) {
  if (createFlags & FCF_TITLEBAR) {
    auto titleBar = std::make_unique<WindowRecord>();
    titleBar->kind = WindowKind::TitleBar;
    titleBar->parent = frame;
    titleBar->owner = frame;
    titleBar->id = FID_TITLEBAR;
    titleBar->showText = titlebar_show_text;
    win_add(std::move(titleBar));
  }
  if (createFlags & FCF_SYSMENU) menu_create_system(frame, createFlags);
  WindowRecord* record = win_record(frame);
  record->showText = frame_show_text;
  record->readText = frame_read_text;
}

Qt::WindowFlags frame_window_flags(const FrameFunctions& frame) {
  // Without a system menu the border and buttons alone decide.
  auto offers = [&frame](USHORT command) { return !frame.sysMenu || frame.offers(command); };
  Qt::WindowFlags flags = (frame.dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
  // Qt cannot forbid moving a titled window; a window without title bar cannot be moved.
  if (frame.titled && offers(SC_MOVE)) flags |= Qt::WindowTitleHint;
  if (!frame.titled) flags |= Qt::FramelessWindowHint;
  if (frame.sysMenu) flags |= Qt::WindowSystemMenuHint;
  if (frame.sysMenu && offers(SC_CLOSE)) flags |= Qt::WindowCloseButtonHint;
  if ((frame.frameFlags & FCF_MINBUTTON) && offers(SC_MINIMIZE)) flags |= Qt::WindowMinimizeButtonHint;
  if ((frame.frameFlags & FCF_MAXBUTTON) && offers(SC_MAXIMIZE)) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

void frame_update_functions(HWND frame) {
  WindowRecord* record = win_record(frame);
  if (record == nullptr || !record->widget) return;
  QWidget* widget = record->widget;
  HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
  FrameFunctions functions{record->frameFlags, record->dialog, WinWindowFromID(frame, FID_TITLEBAR) != 0,
                           sysMenu != 0, [sysMenu](USHORT command) { return system_menu_offers(sysMenu, command); }};
  bool resize = (record->frameFlags & FCF_SIZEBORDER) && (!functions.sysMenu || functions.offers(SC_SIZE));
  Qt::WindowFlags wanted = frame_window_flags(functions);
  if (widget->windowFlags() != wanted) {
    bool shown = widget->isVisible();
    widget->setWindowFlags(wanted);
    if (shown) widget->show();
  }
  if (!resize) widget->setFixedSize(widget->size());
  else if (widget->minimumSize() == widget->maximumSize()) {
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

QIcon frame_icon(const IconResource* icon) {
  QIcon result;
  if (icon == nullptr) return result;
  for (USHORT i = 0; i < icon->imageCount; ++i) {
    const IconImage& source = icon->images[i];
    // Every pel is opaque or clear, so the premultiplied form Qt paints
    // from is the same pels, and the pixmap takes the image as it is.
    QImage image(source.width, source.height, QImage::Format_ARGB32_Premultiplied);
    // Row by row into the image's own memory: setPixel would check and
    // convert every pixel, which made the icons a good part of start-up.
    for (int y = 0; y < source.height; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < source.width; ++x) {
        std::size_t at = std::size_t(y) * source.width + x;
        BYTE index = source.pixels[at];
        QRgb rgb = index < source.colorCount ? QRgb(source.palette[index]) : 0;
        bool transparent = source.mask != nullptr && source.mask[at] != 0;
        row[x] = transparent ? qRgba(0, 0, 0, 0) : (0xFF000000u | (rgb & 0xFFFFFFu));
      }
    }
    result.addPixmap(QPixmap::fromImage(std::move(image)));
  }
  return result;
}

QString frame_mnemonic_text(const char* cp437Text) {
  QString text = cp437_to_qstring(cp437Text ? cp437Text : "");
  QString out;
  for (QChar c : text) {
    if (c == u'&') out += QStringLiteral("&&");
    else if (c == u'~') out += u'&';
    else out += c;
  }
  return out;
}

// ---- WinCreateStdWindow ----------------------------------------------------

HWND WinCreateStdWindow(HWND parent, ULONG frameStyle, PULONG createFlags, PCSZ clientClass, PCSZ title,
                        ULONG clientStyle, HMODULE module, ULONG resourceId, PHWND client) {
  if (client != nullptr) *client = NULLHANDLE;
  if (pmtest::should_fail("WinCreateStdWindow") || qApp == nullptr) return NULLHANDLE;
  ULONG flags = createFlags ? *createFlags : 0;
  PFNWP procedure = nullptr;
  ULONG classStyle = 0;
  if (clientClass != nullptr && !win_find_class(clientClass, procedure, classStyle)) return NULLHANDLE;
  const MenuTemplate* menu = (flags & FCF_MENU) ? res_find_menu(module, resourceId) : nullptr;
  if ((flags & FCF_MENU) && menu == nullptr) return NULLHANDLE;

  auto* widget = new FrameWidget;
  auto record = std::make_unique<WindowRecord>();
  record->kind = WindowKind::Frame;
  record->parent = parent ? parent : HWND_DESKTOP;
  record->id = resourceId;
  record->style = frameStyle;
  record->procedure = frame_proc;
  record->frameFlags = flags;
  record->widget = widget;
  HWND frame = win_add(std::move(record));
  widget->handle = frame;

  frame_add_controls(frame, flags);
  if (menu != nullptr) menu_create(frame, widget, *menu);
  if (flags & FCF_ICON) widget->setWindowIcon(frame_icon(res_find_icon(module, resourceId)));
  if (flags & FCF_SHELLPOSITION) frame_shell_position(widget);
  else widget->resize(320, 240);
  frame_update_functions(frame);
  WinSetWindowText(frame, title ? title : "");

  HWND clientWindow = NULLHANDLE;
  if (clientClass != nullptr) {
    clientWindow = frame_add_client(frame, widget, clientClass, clientStyle);
    CREATESTRUCT create{};
    create.id = FID_CLIENT;
    create.hwndOwner = frame;
    create.hwndParent = frame;
    create.flStyle = clientStyle;
    create.pszClass = clientClass;
    create.pszText = title;
    SWP position;
    WinQueryWindowPos(clientWindow, &position);
    create.cx = position.cx;
    create.cy = position.cy;
    // A non-zero answer to WM_CREATE refuses the creation.
    if (WinSendMsg(clientWindow, WM_CREATE, MPVOID, MPFROMP(&create)) != nullptr) {
      WinDestroyWindow(frame);
      return NULLHANDLE;
    }
    frame_limit_size(frame, clientWindow);
  }
  if (frameStyle & WS_VISIBLE) {
    widget->show();
    win_raise(widget);
    widget->activateWindow();
    // A frame shown when no window has the keyboard takes it at once, in its
    // client: Qt tells the activation only once the X server answers.
    if (win_last_focus() == NULLHANDLE && clientWindow != NULLHANDLE) WinSetFocus(HWND_DESKTOP, clientWindow);
  }
  if (client != nullptr) *client = clientWindow;
  return frame;
}
