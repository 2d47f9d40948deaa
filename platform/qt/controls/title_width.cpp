// The width a title bar needs for its title: message boxes and dialogs are
// made at least that wide, so that a short box's title is never cut.
#include "platform/qt/controls/title_width.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace {

// A title bar's button is about a title's line and a half wide, with the
// same again as margin around the title.
constexpr int BUTTON_WIDTH_TENTHS = 15;  // of the title font's height

int button_count(Qt::WindowFlags flags) {
  int count = 0;
  for (Qt::WindowType hint : {Qt::WindowCloseButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowMinimizeButtonHint})
    if (flags & hint) ++count;
  return count;
}

}  // namespace

int frame_title_width(const QString& title, Qt::WindowFlags flags) {
  if (title.isEmpty() || (flags & Qt::FramelessWindowHint)) return 0;
  QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  int button = metrics.height() * BUTTON_WIDTH_TENTHS / 10;
  return metrics.horizontalAdvance(title) + (button_count(flags) + 1) * button;
}
