// Where the help window goes: beside the window that asked, inside the
// screen, over no part of the asker while the screen has room beside it.
#include <gtest/gtest.h>

#include <QRect>

#include "platform/qt/help/help_placement.h"

namespace {

const QRect SCREEN(0, 0, 1024, 768);
const QSize WANTED(500, 400);

TEST(HelpPlacement, BesideTheAskerInsideTheScreen) {
  struct Case {
    const char* name;
    QRect asker;
    const char* side;  // where the help window is: "right", "left", "below", "above"
    bool wholeSize;    // as large as wanted, else shrunk into the largest room
  };
  const Case cases[] = {
      // name,                     asker,                        side,    whole size
      {"a dialog on the left",     QRect(100, 200, 300, 200),    "right", true},
      {"a dialog on the right",    QRect(650, 300, 300, 200),    "left",  true},
      {"a dialog in the middle",   QRect(362, 284, 300, 200),    "below", false},
      {"a wide window at the top", QRect(0, 0, 1024, 300),       "below", true},
      {"a wide window below",      QRect(0, 330, 1024, 438),     "above", false},
      {"a dialog at the top left", QRect(0, 0, 200, 150),        "right", true},
  };
  for (const Case& c : cases) {
    QRect help = help_place_beside(WANTED, c.asker, SCREEN);
    EXPECT_TRUE(SCREEN.contains(help)) << c.name;
    EXPECT_FALSE(help.intersects(c.asker)) << c.name;
    const char* side = help.left() > c.asker.right()    ? "right"
                       : help.right() < c.asker.left()  ? "left"
                       : help.top() > c.asker.bottom()  ? "below"
                                                        : "above";
    EXPECT_STREQ(side, c.side) << c.name;
    EXPECT_EQ(help.size() == WANTED, c.wholeSize) << c.name;
    EXPECT_GE(help.width(), WANTED.width() / 2) << c.name;
    EXPECT_GE(help.height(), WANTED.height() / 2) << c.name;
  }
}

// Beside it, the help window starts level with the asker's top, as far as
// the screen allows.
TEST(HelpPlacement, LevelWithTheAskersTop) {
  EXPECT_EQ(help_place_beside(WANTED, QRect(100, 200, 300, 200), SCREEN).top(), 200);
  EXPECT_EQ(help_place_beside(WANTED, QRect(100, 500, 300, 200), SCREEN).bottom(), SCREEN.bottom());
}

// Only a window that leaves no room beside it is covered, and then the
// help window still stays inside the screen.
TEST(HelpPlacement, AnAskerThatFillsTheScreenIsCoveredInsideIt) {
  QRect help = help_place_beside(WANTED, SCREEN, SCREEN);
  EXPECT_TRUE(SCREEN.contains(help));
  EXPECT_EQ(help.size(), WANTED);
}

}  // namespace
