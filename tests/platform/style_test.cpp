// The application style's own arrows: the double chevron that a menu bar
// too narrow for its items shows, pointing right, and its downward twin.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"

namespace {

using StyleTest = WindowTest;

QImage arrow(QStyle::StandardPixmap which, int size) {
  return QApplication::style()->standardIcon(which).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The rightmost column with ink in a row, -1 for an empty row.
int rightmost_ink(const QImage& image, int y) {
  for (int x = image.width() - 1; x >= 0; --x)
    if (qAlpha(image.pixel(x, y)) != 0) return x;
  return -1;
}

TEST_F(StyleTest, ExtensionArrowsAreDoubleChevronsInTheTextColour) {
  const QImage right = arrow(QStyle::SP_ToolBarHorizontalExtensionButton, 16);
  ASSERT_EQ(right.size(), QSize(16, 16));
  const QRgb text = QApplication::palette().color(QPalette::WindowText).rgb();
  int inked = 0;
  for (int y = 0; y < right.height(); ++y)
    for (int x = 0; x < right.width(); ++x) {
      if (qAlpha(right.pixel(x, y)) == 0) continue;
      ++inked;
      EXPECT_EQ(right.pixel(x, y) & RGB_MASK, text & RGB_MASK) << x << "," << y;
    }
  EXPECT_GT(inked, 40);
  // Symmetric about its middle, with the tips further right than the ends.
  EXPECT_EQ(right, right.mirrored(false, true));
  EXPECT_GT(rightmost_ink(right, 7), rightmost_ink(right, 3) + 2);
  const QImage down = arrow(QStyle::SP_ToolBarVerticalExtensionButton, 16);
  EXPECT_EQ(down, right.transformed(QTransform(0, 1, 1, 0, 0, 0)));
}

TEST_F(StyleTest, ExtensionArrowIsNeverLargerThanAskedNorLargerThanItsPicture) {
  const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  struct Case {
    QSize asked, given;
  };
  const Case cases[] = {
      // asked     given
      {{8, 8}, {8, 8}},
      {{16, 16}, {16, 16}},
      {{32, 32}, {16, 16}},
      {{24, 12}, {12, 12}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(icon.actualSize(c.asked), c.given) << c.asked.width() << "x" << c.asked.height();
    EXPECT_EQ(icon.pixmap(c.asked).size(), c.given) << c.asked.width() << "x" << c.asked.height();
  }
}

TEST_F(StyleTest, MenuBarTooNarrowForItsItemsShowsTheArrow) {
  HWND frame = make_main_window();
  WinSetWindowPos(frame, NULLHANDLE, 0, 0, 60, 200, SWP_SIZE);
  pmtest::process_pending();
  auto* bar = qobject_cast<QMenuBar*>(win_record(WinWindowFromID(frame, FID_MENU))->widget.data());
  ASSERT_NE(bar, nullptr);
  QToolButton* extension = nullptr;
  for (QToolButton* button : bar->findChildren<QToolButton*>())
    if (button->isVisible()) extension = button;
  ASSERT_NE(extension, nullptr) << "no extension button shown";
  const QImage shown = extension->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(shown, arrow(QStyle::SP_ToolBarHorizontalExtensionButton, 16));
  // And the button, painted, carries the arrow: dark ink on the light bar.
  const QImage painted = extension->grab().toImage();
  int dark = 0;
  for (int y = 0; y < painted.height(); ++y)
    for (int x = 0; x < painted.width(); ++x)
      if (qGray(painted.pixel(x, y)) < 128) ++dark;
  EXPECT_GT(dark, 2);
}

}  // namespace
