// Fonts of the window system: "Tms Rmn" is a Times-metric serif, fonts of
// presentation parameters are sized at the screen's real resolution, and
// the dialog font is the desktop's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <cmath>

#include "platform/qt/graphics/fonts.h"
#include "platform/api/os2.h"

namespace {

bool is_times_metric_serif(const QFont& font) {
  QString family = QFontInfo(font).family();
  return family.startsWith("Nimbus Roman") || family == "Liberation Serif";
}

class Fonts : public testing::Test {
 protected:
  static void SetUpTestSuite() { anchor_ = WinInitialize(0); }
  static void TearDownTestSuite() { WinTerminate(anchor_); }
  void SetUp() override { ASSERT_NE(QGuiApplication::primaryScreen(), nullptr); }
  // The resolution Qt sizes its own fonts at, which the tests' screen sets
  // apart from its physical one (96 against 100 dpi).
  static double dpi_y() { return QGuiApplication::primaryScreen()->logicalDotsPerInchY(); }
  static inline HAB anchor_ = NULLHANDLE;
};

TEST_F(Fonts, TmsRmnIsATimesMetricSerif) {
  fonts_install_substitutions();
  QStringList substitutes = QFont::substitutes("Tms Rmn");
  ASSERT_FALSE(substitutes.isEmpty());
  EXPECT_EQ(substitutes.front().toLower(), "nimbus roman");  // Qt keeps family names in lower case
  EXPECT_TRUE(is_times_metric_serif(font_at_pels("Tms Rmn", 40))) << QFontInfo(font_at_pels("Tms Rmn", 40)).family().toStdString();
  // The font made is the one Qt's substitution finds, named by its stand-in.
  QFont substituted("Tms Rmn");
  substituted.setPixelSize(40);
  EXPECT_EQ(QFontInfo(font_at_pels("Tms Rmn", 40)).family(), QFontInfo(substituted).family());
  EXPECT_EQ(QFontInfo(font_at_pels("tms rmn", 40)).family(), QFontInfo(substituted).family());
  EXPECT_EQ(font_at_pels("Helv", 8).family(), "Helv");  // other faces as named
}

struct NameSizeCase {
  const char* nameSize;
  double points;  // 0: the dialog font stands in
};
const NameSizeCase NAME_SIZE_CASES[] = {
    // presentation parameter   points
    {"16.Tms Rmn",              16},
    {"12.Tms Rmn",              12},
    {"24.Tms Rmn",              24},
    {"8.Helv",                  8},
    {"Tms Rmn",                 0},  // no size
    {"16.",                     0},  // no face
    {"0.Tms Rmn",               0},
    {"-3.Tms Rmn",              0},
    {"",                        0},
};

TEST_F(Fonts, PresentationParameterFontsUseTheFontResolution) {
  for (const NameSizeCase& c : NAME_SIZE_CASES) {
    QFont font = font_from_name_size(c.nameSize);
    if (c.points == 0) {
      EXPECT_EQ(font, dialog_font()) << c.nameSize;
      continue;
    }
    EXPECT_EQ(font.pixelSize(), std::lround(c.points * dpi_y() / 72)) << c.nameSize;
  }
  EXPECT_EQ(font_from_name_size(nullptr), dialog_font());
  EXPECT_TRUE(is_times_metric_serif(font_from_name_size("16.Tms Rmn")));
}

TEST_F(Fonts, TheDialogFontIsTheDesktops) {
  EXPECT_EQ(dialog_font(), QApplication::font());
}

// The tests' screen names no desktop font, so Qt's theme gives "Sans
// Serif": the dialog font names the font Qt stands in for it.
TEST_F(Fonts, TheDialogFontNamesTheFontQtFindsForSansSerif) {
  QFont sansSerif = dialog_font();
  sansSerif.setFamily("Sans Serif");
  const QString face = QFontInfo(dialog_font()).family();  // "Nimbus Sans [UKWN]" where two foundries make it
  EXPECT_NE(dialog_font().family(), "Sans Serif");
  EXPECT_EQ(face, QFontInfo(sansSerif).family());
  EXPECT_TRUE(face.startsWith(dialog_font().family())) << face.toStdString();
  EXPECT_EQ(dialog_font().pointSizeF(), sansSerif.pointSizeF());
}

// A point is a point at the resolution of Qt's own fonts, so a point size
// given to us grows with the desktop's fonts; the screen's physical figure
// plays no part.
TEST_F(Fonts, ResolutionIsTheOneQtsFontsUseInPelsPerMetre) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen->physicalDotsPerInchY(), screen->logicalDotsPerInchY()) << "the screen cannot tell them apart";
  EXPECT_EQ(screen_pels_per_metre_x(), std::lround(screen->logicalDotsPerInchX() / 0.0254));
  EXPECT_EQ(screen_pels_per_metre_y(), std::lround(screen->logicalDotsPerInchY() / 0.0254));
  for (int points : {8, 10, 24, 30, 72}) {
    QFont qtsOwn = dialog_font();
    qtsOwn.setPointSize(points);
    EXPECT_EQ(points_to_pels(points), QFontInfo(qtsOwn).pixelSize()) << points << " points";
  }
}

}  // namespace
