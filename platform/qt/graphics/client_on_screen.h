// A client painted straight into an X window of its own, on xcb. Qt would
// otherwise compose the client into its frame's backing store, an image of
// the whole frame in shared memory, every page of it written at the first
// paint; the client's pels are most of the frame. Here Qt leaves the
// client out of the backing store, and each paint draws the client a strip
// at a time into a small image that goes to the X server with PutImage.
// platform/*.cpp only.
#pragma once
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <functional>

class QPainter;
class QWidget;

class ClientOnScreen {
 public:
  // Draws a part of the widget: the painter is set as though it painted
  // on the widget; the area is what will be shown of what it paints.
  using Draw = std::function<void(QPainter& painter, const QRect& area)>;

  // Whether clients can paint on this screen: Qt runs on xcb, unscaled,
  // and the screen's pels lie in memory as those of a QImage in RGB32 format.
  static bool possible();

  // Makes the widget, not yet shown, a native X window that Qt paints on
  // screen; its paintEngine() must then return null. Qt's backing store
  // paints it again once this object is gone.
  explicit ClientOnScreen(QWidget& widget);
  ~ClientOnScreen();
  ClientOnScreen(const ClientOnScreen&) = delete;
  ClientOnScreen& operator=(const ClientOnScreen&) = delete;

  // Shows a region of the widget, from its paint event. False when its X
  // window turned out to take pels of another kind (or the server did not
  // say), or Qt came to scale the widget: nothing was sent, and the widget
  // is to be painted by Qt.
  bool paint(const QRegion& region, const Draw& draw);

 private:
  bool window_takes_rgb32();
  void send_strips(const QRect& rect, const Draw& draw);

  QWidget& widget_;
  std::uint32_t window_ = 0;  // the X window last checked, 0 before the first paint
  std::uint32_t gc_ = 0;      // graphics context for that window's depth, 0 before the first paint
  std::uint8_t depth_ = 0;    // of the X window
};
