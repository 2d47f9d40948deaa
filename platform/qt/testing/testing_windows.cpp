// The test seam's view of windows: what a window shows (a client's canvas,
// else a grab of its widget; what the X server shows of it), the native
// title, whether it is shown, the functions the window manager is allowed,
// a control's text and the focus window.
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWindow>
#include <cstdlib>

#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace pmtest {

// An empty result (width and height 0, no rgb) means that the window is unknown or gave no image.
// Otherwise rgb holds the rows from the top down, so the pel at (x, y) is rgb[y * width + x].
Pixels window_pixels(HWND window) {
  Pixels pixels;
  WindowRecord* record = win_record(window);
  if (record == nullptr) return pixels;
  QImage image;
  // A client's canvas is read directly; a client whose canvas is still null falls through to the
  // widget grab like other kinds.
  if (record->kind == WindowKind::Client && !record->canvas.isNull()) image = record->canvas.toImage();
  else if (record->widget) image = record->widget->grab().toImage();
  if (image.isNull()) return pixels;
  // RGB32 keeps 0xFF in the top byte, which the mask below strips: 0xFF102030 is stored as
  // 0x102030, the same form screen_pixels gives.
  image = image.convertToFormat(QImage::Format_RGB32);
  pixels.width = image.width();
  pixels.height = image.height();
  pixels.rgb.reserve(std::size_t(pixels.width) * pixels.height);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
  return pixels;
}

namespace {

// Where a widget lies on the screen, in the screen's own pels from its top
// left: Qt's coordinates times the device pixel ratio that a desktop set
// to large text or a scale factor gives.
QRect place_on_screen(const QWidget& widget) {
  const QRectF place(widget.mapToGlobal(QPoint(0, 0)), widget.size());
  const qreal ratio = widget.devicePixelRatioF();
  // toAlignedRect rounds outwards, so a fractional ratio loses no edge pel: at ratio 1.5 a widget
  // at (10, 20) of 101 x 50 becomes (15, 30) of 152 x 75.
  return QRectF(place.topLeft() * ratio, place.size() * ratio).toAlignedRect();
}

}  // namespace

// Reads the root window, so whatever lies over the widget is in the result too, unlike
// window_pixels.
Pixels screen_pixels(HWND window) {
  Pixels pixels;
  WindowRecord* record = win_record(window);
  xcb_connection_t* connection = x_connection();
  if (record == nullptr || !record->widget || connection == nullptr) return pixels;
  const QRect place = place_on_screen(*record->widget);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // The server refuses a rectangle that reaches beyond the root window; the reply is then null and
  // the result stays empty.
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(place.x()), std::int16_t(place.y()),
                    std::uint16_t(place.width()), std::uint16_t(place.height()), ~0u),
      nullptr);
  const std::size_t count = std::size_t(place.width()) * place.height();
  // A screen of 24 bits a pel, sent as 32-bit words (Xvfb's and most X servers').
  if (image != nullptr && image->depth == 24 && xcb_get_image_data_length(image) == int(count * 4)) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
    pixels.width = place.width();
    pixels.height = place.height();
    // The length test above makes this loop safe to index: 200 x 100 pels must come as exactly
    // 80000 bytes, one word a pel with no row padding.
    for (std::size_t i = 0; i < count; ++i) pixels.rgb.push_back(words[i] & 0xFFFFFF);
  }
  std::free(image);
  return pixels;
}

// Makes the X server lose and expose the widget's area by laying a black window over it for a
// moment. It returns once the server has handled the removal; the application's own repaint may
// still be pending.
void cover_and_uncover(HWND window) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || !record->widget || x_connection() == nullptr) return;
  const QRect place = place_on_screen(*record->widget);
  // A connection of its own keeps these requests and replies apart from the application's.
  xcb_connection_t* other = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(other) == 0) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
    const xcb_window_t cover = xcb_generate_id(other);
    // The values must stand in the order of their mask bits, back pixel before override redirect.
    // The latter keeps the window manager from placing or framing the cover.
    const std::uint32_t values[] = {screen->black_pixel, 1};  // back pixel, override redirect
    xcb_create_window(other, XCB_COPY_FROM_PARENT, cover, screen->root, std::int16_t(place.x()),
                      std::int16_t(place.y()), std::uint16_t(place.width()), std::uint16_t(place.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(other, cover);
    // The server handles one connection's requests in order, so waiting for any reply proves that
    // the map request was carried out; the focus itself is not used.
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));  // shown
    xcb_destroy_window(other, cover);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));  // gone
  }
  // xcb_connect returns an object even when it fails, so it is released on both paths.
  xcb_disconnect(other);
}

bool paints_on_screen(HWND window) {
  WindowRecord* record = win_record(window);
  return record != nullptr && record->widget && record->widget->testAttribute(Qt::WA_PaintOnScreen);
}

std::string native_title(HWND frame) {
  WindowRecord* record = win_record(frame);
  if (record == nullptr || !record->widget) return {};
  QWidget* top = record->widget->window();
  // A widget has no window handle until its native window is made; until then the widget's own
  // title answers.
  QString title = top->windowHandle() ? top->windowHandle()->title() : top->windowTitle();
  return title.toStdString();
}

// Qt counts a window as visible when it and its parents are shown, even if other windows cover it.
bool is_shown(HWND window) {
  WindowRecord* record = win_record(window);
  return record != nullptr && record->widget && record->widget->isVisible();
}

WindowFunctions window_functions(HWND frame) {
  WindowFunctions functions;
  WindowRecord* record = win_record(frame);
  if (record == nullptr || !record->widget) return functions;
  const QWidget* top = record->widget->window();
  Qt::WindowFlags flags = top->windowFlags();
  // A frameless window has no title bar to drag, whatever its title hint says.
  functions.move = (flags & Qt::WindowTitleHint) && !(flags & Qt::FramelessWindowHint);
  functions.close = flags.testFlag(Qt::WindowCloseButtonHint);
  functions.minimize = flags.testFlag(Qt::WindowMinimizeButtonHint);
  functions.maximize = flags.testFlag(Qt::WindowMaximizeButtonHint);
  // A fixed size is one whose minimum equals its maximum; a difference in either direction is
  // enough to allow resizing.
  functions.resize = top->minimumSize() != top->maximumSize();
  return functions;
}

std::string control_text(HWND dialog, ULONG id) {
  WindowRecord* record = win_record(WinWindowFromID(dialog, id));
  if (record == nullptr || !record->widget) return {};
  QWidget* widget = record->widget;
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  // Covers push buttons, check boxes and radio buttons; a mnemonic's '&' stays in the text.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* entry = qobject_cast<QLineEdit*>(widget)) return entry->text().toStdString();
  if (auto* editor = qobject_cast<QPlainTextEdit*>(widget)) return editor->toPlainText().toStdString();
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title().toStdString();
  // A control of another class gives the same empty text as a missing one.
  return {};
}

HWND focus_window() { return WinQueryFocus(HWND_DESKTOP); }

}  // namespace pmtest
