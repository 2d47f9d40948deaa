// A client painted straight into its own X window, a strip at a time.
#include "platform/qt/graphics/client_on_screen.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>

#include "platform/qt/windows/window_internal.h"
#include "platform/testing/testing.h"

namespace {

// The most a strip holds: a few rows of a wide client, and always one
// row. A row of the widest X window (32767 pels) stays far below the
// largest request an X server must take (256 KB).
constexpr int STRIP_BYTES = 32 * 1024;
constexpr int PEL_BYTES = 4;  // RGB32

const xcb_screen_t* x_first_screen(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// The visual of that id and its depth; null when the server has none.
const xcb_visualtype_t* x_find_visual(const xcb_screen_t* screen, xcb_visualid_t id, std::uint8_t& depth) {
  for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths))
    for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
      if (visuals.data->visual_id == id) {
        depth = depths.data->depth;
        return visuals.data;
      }
  return nullptr;
}

// Whether pels of a visual lie in memory as a QImage's RGB32 pels do, so
// that a strip goes to the server as it is: true colour, 8 bits of red,
// green and blue in a 32-bit word, in the byte order of this machine.
bool x_visual_takes_rgb32(xcb_connection_t* connection, xcb_visualid_t id, std::uint8_t& depth) {
  const xcb_visualtype_t* visual = x_find_visual(x_first_screen(connection), id, depth);
  if (visual == nullptr || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR || visual->red_mask != 0xFF0000 ||
      visual->green_mask != 0x00FF00 || visual->blue_mask != 0x0000FF)
    return false;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const bool littleEndian = std::endian::native == std::endian::little;
  if (setup->image_byte_order != (littleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST)) return false;
  for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
    if (formats.data->depth == depth) return formats.data->bits_per_pixel == 8 * PEL_BYTES;
  return false;
}

}  // namespace

bool ClientOnScreen::possible() {
  xcb_connection_t* connection = x_connection();
  if (connection == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  if (qGuiApp->devicePixelRatio() != 1.0) return false;  // Qt scales what widgets paint; PutImage would not
  std::uint8_t depth = 0;
  return x_visual_takes_rgb32(connection, x_first_screen(connection)->root_visual, depth);
}

ClientOnScreen::ClientOnScreen(QWidget& widget) : widget_(widget) {
  // Only the client becomes native: its siblings (the action bar) stay in
  // the frame's backing store.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  widget_.setAttribute(Qt::WA_NativeWindow);
  widget_.setAttribute(Qt::WA_PaintOnScreen);
  widget_.setAttribute(Qt::WA_NoSystemBackground);
}

ClientOnScreen::~ClientOnScreen() {
  widget_.setAttribute(Qt::WA_PaintOnScreen, false);
  widget_.setAttribute(Qt::WA_NoSystemBackground, false);
  xcb_connection_t* connection = x_connection();
  if (gc_ != 0 && connection != nullptr) xcb_free_gc(connection, gc_);
}

// Asks the server once for each X window Qt gives the widget (it may make
// a new one when the frame's window flags change): Qt chooses its visual.
bool ClientOnScreen::window_takes_rgb32() {
  const auto window = xcb_window_t(widget_.winId());
  if (window == window_) return true;
  xcb_connection_t* connection = x_connection();
  if (connection == nullptr) return false;
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
  const bool answered = attributes != nullptr && !pmtest::should_fail("xcb_get_window_attributes");
  const bool takes = answered && x_visual_takes_rgb32(connection, attributes->visual, depth_);
  std::free(attributes);
  if (!takes) return false;
  if (gc_ != 0) xcb_free_gc(connection, gc_);
  gc_ = xcb_generate_id(connection);
  xcb_create_gc(connection, gc_, window, 0, nullptr);
  window_ = window;
  return true;
}

bool ClientOnScreen::paint(const QRegion& region, const Draw& draw) {
  if (widget_.devicePixelRatioF() != 1.0 || !window_takes_rgb32()) return false;
  for (const QRect& rect : region & widget_.rect()) send_strips(rect, draw);
  xcb_flush(x_connection());  // shown now, not when Qt next sends its own requests
  return true;
}

// The rectangle in strips of whole rows, top to bottom, each drawn into one
// buffer and sent.
void ClientOnScreen::send_strips(const QRect& rect, const Draw& draw) {
  const int rowBytes = rect.width() * PEL_BYTES;
  const int rows = std::clamp(STRIP_BYTES / rowBytes, 1, rect.height());
  const auto buffer = std::make_unique_for_overwrite<uchar[]>(std::size_t(rowBytes) * rows);
  xcb_connection_t* connection = x_connection();
  for (int top = rect.top(); top <= rect.bottom(); top += rows) {
    const QRect strip(rect.left(), top, rect.width(), std::min(rows, rect.bottom() + 1 - top));
    QImage image(buffer.get(), strip.width(), strip.height(), rowBytes, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(-strip.topLeft());
    draw(painter, strip);
    painter.end();
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, std::uint16_t(strip.width()),
                  std::uint16_t(strip.height()), std::int16_t(strip.left()), std::int16_t(strip.top()), 0, depth_,
                  std::uint32_t(rowBytes * strip.height()), buffer.get());
  }
}
