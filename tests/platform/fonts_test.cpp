// Fonts of the window system: "Tms Rmn" is a Times-metric serif, fonts of
// presentation parameters are sized at the screen's real resolution, and
// the dialog font is the desktop's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <cmath>

#include "platform/qt/fonts.h"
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
  static double dpi_y() { return QGuiApplication::primaryScreen()->physicalDotsPerInchY(); }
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

TEST_F(Fonts, PresentationParameterFontsUseTheScreensResolution) {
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

TEST_F(Fonts, ResolutionIsThePhysicalOneInPelsPerMetre) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(screen_pels_per_metre_x(), std::lround(screen->physicalDotsPerInchX() / 0.0254));
  EXPECT_EQ(screen_pels_per_metre_y(), std::lround(screen->physicalDotsPerInchY() / 0.0254));
  EXPECT_EQ(points_to_pels(30), std::lround(30 * dpi_y() / 72));
  EXPECT_EQ(points_to_pels(72), std::lround(dpi_y()));
}

}  // namespace
