// The help window's place: beside the window that asked for help, so that
// the dialog or window the help is about, and a modal dialog waiting for
// an answer, stay in view.
#include "platform/qt/help/help_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

#include "platform/qt/windows/window_internal.h"

namespace {

constexpr int GAP = 8;  // pels between the asker's frame and the help window's

// The parts of the screen right of, left of, below and above the asker,
// in the order they are tried.
std::array<QRect, 4> rooms_around(const QRect& asker, const QRect& screen) {
  return {
      QRect(QPoint(asker.right() + 1 + GAP, screen.top()), screen.bottomRight()),
      QRect(screen.topLeft(), QPoint(asker.left() - 1 - GAP, screen.bottom())),
      QRect(QPoint(screen.left(), asker.bottom() + 1 + GAP), screen.bottomRight()),
      QRect(screen.topLeft(), QPoint(screen.right(), asker.top() - 1 - GAP)),
  };
}

// A frame of this size in the room, as near the asker's top (beside it) or
// left edge (above or below it) as the room allows.
QRect placed_in(QSize size, const QRect& room, const QRect& asker) {
  size = size.boundedTo(room.size());
  const bool besideIt = room.top() <= asker.top() && room.bottom() >= asker.bottom();
  int x = room.left(), y = room.top();
  if (besideIt) {
    if (room.left() < asker.left()) x = room.right() + 1 - size.width();  // the left room: next to the asker
    y = std::clamp(asker.top(), room.top(), room.bottom() + 1 - size.height());
  } else {
    x = std::clamp(asker.left(), room.left(), room.right() + 1 - size.width());
    if (room.top() < asker.top()) y = room.bottom() + 1 - size.height();  // the room above: next to the asker
  }
  return QRect(QPoint(x, y), size);
}

int area(const QRect& rect) { return rect.isValid() ? rect.width() * rect.height() : 0; }

}  // namespace

QRect help_place_beside(QSize wanted, const QRect& asker, const QRect& screen) {
  wanted = wanted.boundedTo(screen.size());
  const std::array<QRect, 4> rooms = rooms_around(asker, screen);
  for (const QRect& room : rooms)
    if (room.width() >= wanted.width() && room.height() >= wanted.height()) return placed_in(wanted, room, asker);
  const QSize least = wanted / 2;
  const QRect* best = nullptr;
  for (const QRect& room : rooms)
    if (room.width() >= least.width() && room.height() >= least.height() &&
        (best == nullptr || area(room) > area(*best)))
      best = &room;
  if (best != nullptr) return placed_in(wanted, *best, asker);
  const int y = std::clamp(asker.top(), screen.top(), screen.bottom() + 1 - wanted.height());
  return QRect(QPoint(screen.right() + 1 - wanted.width(), y), wanted);
}

void help_place_window(QWidget* help, QSize wanted, QWidget* asker) {
  if (asker == nullptr || asker->screen() == nullptr) return;
  const QMargins askerMargins = wm_frame_extents(asker);
  // A help window hidden again may be told no frame at all (the window
  // manager forgets it at the unmap): it gets one like the asker's then.
  QMargins helpFrame = wm_frame_extents(help);
  if (helpFrame.isNull()) helpFrame = askerMargins;
  const QRect askerFrame = asker->geometry().marginsAdded(askerMargins);
  if (help->isVisible() && !help->geometry().marginsAdded(helpFrame).intersects(askerFrame)) return;
  const QRect placed = help_place_beside(wanted.grownBy(helpFrame), askerFrame, asker->screen()->availableGeometry());
  help->setGeometry(placed.marginsRemoved(helpFrame));
}
