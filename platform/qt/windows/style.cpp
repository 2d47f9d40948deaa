// The application style: Qt's default style behind a proxy that draws the
// menu bar's extension arrow itself. Qt's own arrow is a PNG file, and
// opening it makes Qt load every image format plugin (gif, ico, jpeg ...)
// to learn which can read it, at every start, for an arrow that only shows
// on a window too narrow for its menu. Every menu bar asks for the arrow
// when it is made, so the arrow is drawn only when it is first shown:
// drawing it (a pixmap, an antialiased pen, the maths of its joins) cost
// every start more than 100 KB of memory. The proxy also gives inactive
// windows the colours of active ones.
#include "platform/qt/windows/style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>

namespace {

constexpr int ARROW_SIZE = 16;  // pels, as Qt's own arrow

// A double chevron pointing right (») or down, in the palette's text colour.
QIcon extension_arrow(bool horizontal) {
  QPixmap pixmap(ARROW_SIZE, ARROW_SIZE);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QApplication::palette().color(QPalette::WindowText), 1.5));
  for (int offset : {3, 8}) {
    const QPointF chevron[] = {{double(offset), 4}, {offset + 4.0, 8}, {double(offset), 12}};
    QPointF turned[3];
    for (int i = 0; i < 3; ++i) turned[i] = horizontal ? chevron[i] : QPointF(chevron[i].y(), chevron[i].x());
    painter.drawPolyline(turned, 3);
  }
  return QIcon(pixmap);
}

// The arrow as an icon that draws itself the first time it is asked for a
// picture, then answers as the drawn icon does. Its size needs no drawing.
class ArrowDrawnOnDemand : public QIconEngine {
 public:
  explicit ArrowDrawnOnDemand(bool horizontal) : horizontal_(horizontal) {}

  // As a picture icon paints: a picture at the device's pixel ratio,
  // stretched over the rectangle.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, drawn().pixmap(rect.size(), painter->device()->devicePixelRatio(), mode, state));
  }
  // The arrow's size, or the size asked for when that is smaller.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QSize arrow(ARROW_SIZE, ARROW_SIZE);
    return arrow.boundedTo(size) == arrow ? arrow : arrow.scaled(size, Qt::KeepAspectRatio);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return drawn().pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return drawn().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new ArrowDrawnOnDemand(*this); }

 private:
  const QIcon& drawn() {
    if (arrow_.isNull()) arrow_ = extension_arrow(horizontal_);
    return arrow_;
  }

  bool horizontal_;  // pointing right, else down
  QIcon arrow_;      // null until first asked for a picture
};

class PlatformStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new ArrowDrawnOnDemand(true));
    if (icon == SP_ToolBarVerticalExtensionButton) return QIcon(new ArrowDrawnOnDemand(false));
    return QProxyStyle::standardIcon(icon, option, widget);
  }

  // A window's content looks the same whether the window is active or not,
  // as PM's do; the title bar, which the window manager draws, tells. With
  // the same colours Qt also need not repaint a whole window each time a
  // dialog takes the activation from it or gives it back.
  void polish(QPalette& palette) override {
    QProxyStyle::polish(palette);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto colorRole = QPalette::ColorRole(role);
      palette.setBrush(QPalette::Inactive, colorRole, palette.brush(QPalette::Active, colorRole));
    }
  }
  using QProxyStyle::polish;
};

}  // namespace

void style_install() { QApplication::setStyle(new PlatformStyle); }
