// A client's canvas: the drawing done into a client window, kept as its
// steps and drawn again whenever the client is painted.
#include "platform/qt/client_canvas.h"

#include <QPainter>
#include <algorithm>

namespace {

// Steps kept before they are drawn into one picture, so that a program
// that draws much without ever filling its whole client keeps a bounded
// memory. A paint that fills the client first keeps only its own steps.
constexpr std::size_t STEP_LIMIT = 64;

QRect whole(QSize size) { return QRect(QPoint(0, 0), size); }

}  // namespace

void ClientCanvas::resize(QSize size, const QColor& fill) {
  size = size.expandedTo(QSize(0, 0));
  if (size == size_) return;
  // What was drawn stays where it was from the bottom left, cut to the new
  // size; the newly uncovered part is filled.
  for (Step& step : steps_) step.clip &= QRect(0, step.height - size.height(), size.width(), size.height());
  std::erase_if(steps_, [](const Step& step) { return step.clip.isEmpty(); });
  size_ = size;
  if (isNull()) return;
  steps_.insert(steps_.begin(), Step{Kind::Fill, size.height(), whole(size), whole(size), fill, {}, {}, {}, {}});
}

void ClientCanvas::fill(const QRectF& rectangle, const QColor& color) {
  if (isNull()) return;
  if (color.alpha() == 255 && rectangle.contains(QRectF(whole(size_)))) steps_.clear();  // nothing before shows
  add(Step{Kind::Fill, size_.height(), whole(size_), rectangle, color, {}, {}, {}, {}});
}

void ClientCanvas::text(const QPointF& baseline, const QString& text, const QFont& font, const QColor& pen) {
  if (isNull()) return;
  add(Step{Kind::Text, size_.height(), whole(size_), {}, pen, baseline, text, font, {}});
}

void ClientCanvas::add(Step step) {
  steps_.push_back(std::move(step));
  if (steps_.size() <= STEP_LIMIT) return;
  QImage picture = toImage();
  steps_.clear();
  steps_.push_back(Step{Kind::Picture, size_.height(), whole(size_), {}, {}, {}, {}, {}, picture});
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

void ClientCanvas::draw(QPainter& painter, int deviceHeight) const {
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const Step& step : steps_) draw_step(painter, step, deviceHeight);
}

QImage ClientCanvas::toImage() const {
  QImage image(size_, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(0);
  QPainter painter(&image);
  draw(painter, size_.height());
  return image;
}
