// The separate pieces of ink in a picture, for seeing that letters stand
// on their own: a letter drawn alone is one piece or more ("i" is two), and
// letters joined into a ligature ("ff", "fi") make fewer pieces than the
// same letters drawn one by one.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <utility>
#include <vector>

#include "platform/testing/testing.h"

namespace ink {

inline bool dark(ULONG rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF) < 3 * 128; }

// Pieces of dark pels, neighbours across corners included; a piece that
// touches the picture's edge (a frame around a field) is not counted.
inline int pieces(const pmtest::Pixels& pixels) {
  const int w = pixels.width, h = pixels.height;
  std::vector<bool> seen(std::size_t(w) * h, false);
  int count = 0;
  for (int y0 = 0; y0 < h; ++y0)
    for (int x0 = 0; x0 < w; ++x0) {
      if (seen[y0 * w + x0] || !dark(pixels.at(x0, y0))) continue;
      bool atEdge = false;
      std::vector<std::pair<int, int>> open{{x0, y0}};
      seen[y0 * w + x0] = true;
      while (!open.empty()) {
        auto [x, y] = open.back();
        open.pop_back();
        atEdge = atEdge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx] || !dark(pixels.at(nx, ny))) continue;
            seen[ny * w + nx] = true;
            open.push_back({nx, ny});
          }
      }
      if (!atEdge) ++count;
    }
  return count;
}

// The pieces of a text drawn by Qt in black on white, straight from the font.
inline int pieces_of_text(const QString& text, const QFont& font) {
  QImage image(40 + 2 * font.pixelSize() * int(text.size()), 4 * font.pixelSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(20, 2 * font.pixelSize(), text);
  painter.end();
  pmtest::Pixels pixels{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
  return pieces(pixels);
}

// The pieces the text's letters make, each drawn on its own.
inline int pieces_of_letters(const QString& text, const QFont& font) {
  int count = 0;
  for (QChar letter : text) count += pieces_of_text(QString(letter), font);
  return count;
}

// The font as shaped by default, which joins letters where it has ligatures.
inline QFont shaped(QFont font) {
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
  return font;
}

}  // namespace ink
