// A client's canvas: the drawing done into a client window, kept as its
// steps and drawn again whenever the client is painted.
#include "platform/qt/graphics/client_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

// Steps kept before they are drawn into one picture, so that a program
// that draws much without ever filling its whole client keeps a bounded
// memory. A paint that fills the client first keeps only its own steps.
constexpr std::size_t STEP_LIMIT = 64;

// Pels a text may paint beyond its glyphs' metrics: antialiasing and
// rounding to the device.
constexpr int TEXT_MARGIN = 2;

QRect whole(QSize size) { return QRect(QPoint(0, 0), size); }

// Where a text drawn from this baseline may paint: its line, its advance
// and its glyphs' ink, whichever reaches further.
QRect text_bounds(const QPointF& baseline, const QString& text, const QFont& font) {
  QFontMetricsF metrics(font);
  QRectF line(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
  QRectF ink = line | metrics.boundingRect(text) | metrics.tightBoundingRect(text);
  return ink.translated(baseline).toAlignedRect().adjusted(-TEXT_MARGIN, -TEXT_MARGIN, TEXT_MARGIN, TEXT_MARGIN);
}

}  // namespace

void ClientCanvas::resize(QSize size, const QColor& fill) {
  size = size.expandedTo(QSize(0, 0));
  if (size == size_) return;
  // What was drawn stays where it was from the bottom left, cut to the new
  // size; the newly uncovered part is filled.
  for (Step& step : steps_) step.clip &= QRect(0, step.height - size.height(), size.width(), size.height());
  std::erase_if(steps_, [](const Step& step) { return step.clip.isEmpty(); });
  size_ = size;
  changed_ = whole(size);
  if (isNull()) return;
  steps_.insert(steps_.begin(),
                Step{Kind::Fill, size.height(), whole(size), whole(size), whole(size), fill, {}, {}, {}, {}});
}

// A fill of the whole client changes only what is not of its colour
// already: blanking a client hides its texts, and repaints only them.
void ClientCanvas::fill(const QRectF& rectangle, const QColor& color) {
  if (isNull()) return;
  QRect bounds = rectangle.toAlignedRect() & whole(size_);
  if (color.alpha() == 255 && rectangle.contains(QRectF(whole(size_)))) {
    changed_ |= not_of_color(color);
    steps_.clear();  // nothing before shows
  } else {
    changed_ |= bounds;
  }
  add(Step{Kind::Fill, size_.height(), whole(size_), bounds, rectangle, color, {}, {}, {}, {}});
}

void ClientCanvas::text(const QPointF& baseline, const QString& text, const QFont& font, const QColor& pen) {
  if (isNull()) return;
  QRect bounds = text_bounds(baseline, text, font) & whole(size_);
  changed_ |= bounds;
  add(Step{Kind::Text, size_.height(), whole(size_), bounds, {}, pen, baseline, text, font, {}});
}

QRegion ClientCanvas::takeChanged() { return std::exchange(changed_, QRegion()); }

// What a step may paint on a device of this height.
QRect ClientCanvas::device_bounds(const Step& step, int deviceHeight) {
  return (step.bounds & step.clip).translated(0, deviceHeight - step.height);
}

// What a step may show now, in the canvas' coordinates.
QRect ClientCanvas::shown_bounds(const Step& step) const { return device_bounds(step, size_.height()); }

// Where the canvas may show something other than this colour: every pel is
// painted by some step, so a pel that only opaque fills of the colour
// paint shows the colour.
QRegion ClientCanvas::not_of_color(const QColor& color) const {
  QRegion region;
  for (const Step& step : steps_)
    if (step.kind != Kind::Fill || step.color != color || step.color.alpha() != 255) region |= shown_bounds(step);
  return region;
}

void ClientCanvas::add(Step step) {
  steps_.push_back(std::move(step));
  if (steps_.size() <= STEP_LIMIT) return;
  QImage picture = toImage();
  steps_.clear();
  steps_.push_back(Step{Kind::Picture, size_.height(), whole(size_), whole(size_), {}, {}, {}, {}, {}, picture});
}

void ClientCanvas::draw_step(QPainter& painter, const Step& step, int deviceHeight) const {
  painter.save();
  painter.translate(0, deviceHeight - step.height);
  painter.setClipRect(step.clip, Qt::IntersectClip);
  switch (step.kind) {
    case Kind::Fill:
      painter.fillRect(step.rectangle, step.color);
      break;
    case Kind::Text:
      painter.setPen(step.color);
      painter.setFont(step.font);
      painter.drawText(step.at, step.text);
      break;
    case Kind::Picture:
      painter.drawImage(QPoint(0, 0), step.picture);
      break;
  }
  painter.restore();
}

void ClientCanvas::draw(QPainter& painter, int deviceHeight, const QRect& area) const {
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const Step& step : steps_)
    if (device_bounds(step, deviceHeight).intersects(area)) draw_step(painter, step, deviceHeight);
}

std::vector<QString> ClientCanvas::shownTexts() const {
  struct Shown {
    QRect bounds;
    QString text;
  };
  std::vector<Shown> shown;
  for (auto step = steps_.begin(); step != steps_.end(); ++step) {
    if (step->kind != Kind::Text || step->text.isEmpty()) continue;
    const QRect bounds = shown_bounds(*step);
    if (bounds.isEmpty()) continue;
    const bool covered = std::any_of(step + 1, steps_.end(), [&](const Step& later) {
      return later.kind == Kind::Fill && later.color.alpha() == 255 &&
             later.rectangle.translated(0, size_.height() - later.height).contains(QRectF(bounds));
    });
    if (!covered) shown.push_back({bounds, step->text});
  }
  std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
    return a.bounds.top() != b.bounds.top() ? a.bounds.top() < b.bounds.top() : a.bounds.left() < b.bounds.left();
  });
  std::vector<QString> texts;
  for (const Shown& s : shown) texts.push_back(s.text);
  return texts;
}

QImage ClientCanvas::toImage() const {
  QImage image(size_, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(0);
  QPainter painter(&image);
  draw(painter, size_.height(), whole(size_));
  return image;
}
