// A client's canvas: what the program has drawn into a client window. It
// behaves as an image of the client's size, but keeps the drawing itself
// (fills and texts, a handful of steps between two paints that cover the
// client) and draws it again whenever Qt paints the client, straight into
// Qt's own backing store: a picture of the whole client beside Qt's would
// cost as much memory again as the window shows. It also keeps what its
// drawing may have changed since the client was last shown, so that only
// that part is painted again. platform/*.cpp only.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <vector>

class QPainter;

class ClientCanvas {
 public:
  // Coordinates are Qt's over the canvas: origin top left, y downward.
  QSize size() const { return size_; }
  bool isNull() const { return size_.isEmpty(); }

  // A new size keeps what was drawn at the bottom left, where the client's
  // own coordinates start, cut to what fits, and fills the rest.
  void resize(QSize size, const QColor& fill);

  void fill(const QRectF& rectangle, const QColor& color);
  void text(const QPointF& baseline, const QString& text, const QFont& font, const QColor& pen);

  // What the drawing since the last call may have changed, in the canvas'
  // coordinates; the next call starts afresh.
  QRegion takeChanged();

  // Draws the canvas with its bottom left at the bottom left of a device
  // of this height; steps that paint nothing within the area (in the
  // device's coordinates) are left out.
  void draw(QPainter& painter, int deviceHeight, const QRect& area) const;
  // The canvas as an image of its size.
  QImage toImage() const;
  // The texts it shows, top to bottom (left to right on one line): those
  // that no later opaque fill has covered.
  std::vector<QString> shownTexts() const;

 private:
  enum class Kind { Fill, Text, Picture };
  struct Step {
    Kind kind;
    int height;      // the canvas' height when drawn: the step's coordinates start at its top
    QRect clip;      // what is left of the canvas it was drawn on, in its coordinates
    QRect bounds;    // what it may paint, in its coordinates
    QRectF rectangle;  // Fill
    QColor color;    // Fill; Text: the pen
    QPointF at;      // Text: the start of the baseline
    QString text;    // Text
    QFont font;      // Text
    QImage picture;  // Picture: earlier steps drawn into an image
  };

  void add(Step step);
  QRect shown_bounds(const Step& step) const;
  static QRect device_bounds(const Step& step, int deviceHeight);
  QRegion not_of_color(const QColor& color) const;
  void draw_step(QPainter& painter, const Step& step, int deviceHeight) const;

  QSize size_;
  std::vector<Step> steps_;  // in the order drawn
  QRegion changed_;
};
