// Painting a client: fills in colour indexes, text centred in a rectangle
// and at a baseline point, logical fonts and the character box, the
// screen's resolution, and what a resized client keeps, seen in the pixels
// the client shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "platform/api/os2.h"
#include "platform/qt/windows/window_internal.h"
#include "platform/testing/testing.h"
#include "tests/platform/window_fixture.h"
#include "tests/platform/ink_pieces.h"

namespace {

// The local identifier under which the word font is kept in a presentation space. It must not be
// 0, which stands for the default font, nor 255, which GpiCreateLogFont refuses.
constexpr LONG WORD_LCID = 3;
constexpr ULONG WHITE = 0xFFFFFF;
constexpr ULONG BLACK = 0x000000;

using Painter = std::function<void(HPS ps, const RECTL& client)>;
// A window procedure is a plain function and cannot carry a test's state, so the drawing to do is
// handed to it through this variable.
Painter painter;

// The client's painting: the painter's drawing steps over the update region.
bool paint_with_painter(HWND window, ULONG msg, MPARAM, MPARAM, MRESULT& result) {
  if (msg != WM_PAINT) return false;
  RECTL update{};
  HPS ps = WinBeginPaint(window, NULLHANDLE, &update);
  if (painter) painter(ps, update);
  WinEndPaint(ps);
  result = nullptr;
  return true;
}

// The ink of what was drawn: the rectangle of pixels darker than mid grey,
// in image coordinates (top row 0), inclusive.
struct Ink {
  // The defaults describe no ink at all: right lies left of left, so empty() is true and the width
  // is 0.
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  // The edges are inclusive pixels, so one is added to reach the far side of the last: columns 10
  // to 19 have their centre at 15.0, between pixels 14 and 15.
  double centerX() const { return (left + right + 1) / 2.0; }
  double centerY() const { return (top + bottom + 1) / 2.0; }
};

// The sum of the three channels, from 0 for black to 765 for white.
int brightness(ULONG rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

Ink ink_of(const pmtest::Pixels& pixels) {
  // The edges start beyond the opposite sides, so the first dark pixel sets all four.
  Ink ink{pixels.width, pixels.height, -1, -1};
  // Dark means a sum below 384, half of the scale. Pure yellow adds up to 510, so a yellow box
  // behind a text does not count as its ink, and neither do the palest pixels of smoothed letter
  // edges.
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x)
      if (brightness(pixels.at(x, y)) < 3 * 128) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  // Without a dark pixel left and top would still hold the picture's size, so a fresh Ink gives
  // the plain empty state instead.
  if (ink.right < 0) return Ink{};
  return ink;
}

ULONG palette_rgb(QPalette::ColorRole role) {
  // The mask drops the alpha byte, leaving 0xRRGGBB as the pixels have it.
  return QApplication::palette().color(QPalette::Active, role).rgb() & 0xFFFFFF;
}

// Selects an outline font of the face at a character box of pels x pels.
void select_font(HPS ps, const char* face, LONG pels) {
  FATTRS attributes{};
  attributes.usRecordLength = sizeof(FATTRS);
  std::snprintf(attributes.szFacename, FACESIZE, "%s", face);
  attributes.usCodePage = static_cast<USHORT>(GpiQueryCp(ps));
  attributes.fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
  ASSERT_EQ(GpiCreateLogFont(ps, nullptr, WORD_LCID, &attributes), FONT_MATCH);
  ASSERT_TRUE(GpiSetCharSet(ps, WORD_LCID));
  SIZEF box{MAKEFIXED(pels, 0), MAKEFIXED(pels, 0)};
  ASSERT_TRUE(GpiSetCharBox(ps, &box));
}

// Selects the word font as the program does: "Tms Rmn", outline, at a
// character box of pels x pels.
void select_word_font(HPS ps, LONG pels) { select_font(ps, "Tms Rmn", pels); }

// It has the signature of a Painter, so it can be given to paint() as it is.
void fill_white(HPS ps, const RECTL& client) { WinFillRect(ps, &client, CLR_WHITE); }

class Graphics : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    handler() = paint_with_painter;
    frame_ = make_main_window(FCF_TITLEBAR | FCF_SIZEBORDER);
    ASSERT_NE(client, NULLHANDLE);
    WinSetWindowPos(frame_, HWND_TOP, 20, 20, 420, 320, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    pmtest::process_pending();
  }
  void TearDown() override {
    painter = nullptr;
    if (frame_) WinDestroyWindow(frame_);
    WindowTest::TearDown();
  }

  // Repaints the client through WM_PAINT and returns what it shows.
  pmtest::Pixels paint(Painter paint) {
    painter = std::move(paint);
    WinInvalidateRect(client, nullptr, FALSE);
    pmtest::process_pending();
    return pmtest::window_pixels(client);
  }
  RECTL client_rect() const {
    RECTL rect{};
    WinQueryWindowRect(client, &rect);
    return rect;
  }

  HWND frame_ = NULLHANDLE;
};

// The expected colours are fixed values; the indexes that follow the desktop's palette have a test
// of their own.
struct FillCase {
  const char* name;
  LONG color;
  ULONG rgb;
};
const FillCase FILL_CASES[] = {
    // name        colour index     0xRRGGBB
    {"white",      CLR_WHITE,       0xFFFFFF},
    {"black",      CLR_BLACK,       0x000000},
    {"blue",       CLR_BLUE,        0x0000FF},
    {"red",        CLR_RED,         0xFF0000},
    {"pink",       CLR_PINK,        0xFF00FF},
    {"green",      CLR_GREEN,       0x00FF00},
    {"cyan",       CLR_CYAN,        0x00FFFF},
    {"yellow",     CLR_YELLOW,      0xFFFF00},
    {"dark gray",  CLR_DARKGRAY,    0x808080},
    {"pale gray",  CLR_PALEGRAY,    0xC0C0C0},
};

TEST_F(Graphics, FillsShowTheColourOfTheirIndex) {
  for (const FillCase& c : FILL_CASES) {
    pmtest::Pixels pixels = paint([&](HPS ps, const RECTL& client) {
      EXPECT_TRUE(WinFillRect(ps, &client, c.color)) << c.name;
    });
    ASSERT_GT(pixels.width, 0);
    // Opposite corners are probed as well as the middle, since a fill one pel short would still
    // colour the middle.
    EXPECT_EQ(pixels.at(0, 0), c.rgb) << c.name;
    EXPECT_EQ(pixels.at(pixels.width - 1, pixels.height - 1), c.rgb) << c.name;
    EXPECT_EQ(pixels.at(pixels.width / 2, pixels.height / 2), c.rgb) << c.name;
  }
}

TEST_F(Graphics, WindowColoursFollowTheDesktopPalette) {
  struct Case {
    const char* name;
    LONG color;
    // Read from the palette when the test runs, because these colours differ from desktop to
    // desktop.
    ULONG rgb;
  } cases[] = {
      {"window", SYSCLR_WINDOW, palette_rgb(QPalette::Base)},
      {"background", CLR_BACKGROUND, palette_rgb(QPalette::Base)},
      {"dialog background", SYSCLR_DIALOGBACKGROUND, palette_rgb(QPalette::Window)},
      {"window text", SYSCLR_WINDOWTEXT, palette_rgb(QPalette::Text)},
  };
  for (const Case& c : cases) {
    pmtest::Pixels pixels = paint([&](HPS ps, const RECTL& client) { WinFillRect(ps, &client, c.color); });
    EXPECT_EQ(pixels.at(pixels.width / 2, pixels.height / 2), c.rgb) << c.name;
  }
}

TEST_F(Graphics, RectanglesStartAtTheBottomLeftAndExcludeTopAndRight) {
  // It covers x from 10 to 29 and y from 20 to 39, so 20 by 20 pels.
  const RECTL square{10, 20, 30, 40};
  pmtest::Pixels pixels = paint([&](HPS ps, const RECTL& client) {
    fill_white(ps, client);
    WinFillRect(ps, &square, CLR_BLACK);
  });
  const int h = pixels.height;
  struct Probe {
    int x, y;  // our coordinates: y upward from the bottom
    ULONG rgb;
  } probes[] = {
      {10, 20, BLACK}, {29, 39, BLACK}, {20, 30, BLACK},
      {9, 20, WHITE},  {30, 20, WHITE}, {10, 19, WHITE}, {10, 40, WHITE},
  };
  // Image rows count down from the top: in a client 280 pels high, y = 20 is row 279 - 20 = 259.
  // The black probes are the outermost pels inside, the white ones their neighbours just outside.
  for (const Probe& p : probes)
    EXPECT_EQ(pixels.at(p.x, h - 1 - p.y), p.rgb) << "(" << p.x << ", " << p.y << ")";
}

TEST_F(Graphics, AFillWithAnUnknownColourIsRefusedAndDrawsNothing) {
  // It starts as TRUE, so FALSE afterwards can only have come from the call.
  BOOL filled = TRUE;
  pmtest::Pixels pixels = paint([&](HPS ps, const RECTL& client) {
    fill_white(ps, client);
    filled = WinFillRect(ps, &client, 99);
  });
  EXPECT_FALSE(filled);
  EXPECT_EQ(pixels.at(pixels.width / 2, pixels.height / 2), WHITE);
}

// The word as the program shows it: 30 points of "Tms Rmn", centred both
// ways. Its ink is centred horizontally within two pels; vertically the
// line (ascent and descent) is centred, which puts a word of capitals and
// ascenders within three pels of the middle.
TEST_F(Graphics, AWordIsDrawnCentredInItsRectangle) {
  struct Case {
    const char* name;
    const char* word;
    RECTL rectangle;  // empty: the whole client
    bool noDescender;  // its ink is the line's upper part, centred within 3 pels
  } cases[] = {
      {"whole client", "Tavrolt", {0, 0, 0, 0}, true},
      {"one word of capitals", "MOM", {0, 0, 0, 0}, true},
      {"a smaller rectangle", "Tavrolt", {40, 30, 300, 200}, true},
      {"a word with spaces", "Prince Edward Island", {0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    RECTL placed{};
    pmtest::Pixels pixels = paint([&](HPS ps, const RECTL& client) {
      fill_white(ps, client);
      // The client's size is known only during the paint, so a zero right edge in the table stands
      // for the whole client.
      placed = c.rectangle.xRight == 0 ? client : c.rectangle;
      select_word_font(ps, 40);
      // WinDrawText gets a copy because it takes a rectangle it may write to, and placed is needed
      // unchanged for the checks below.
      RECTL rectangle = placed;
      // A length of -1 means a text that ends with a null; the return value is the number of
      // characters drawn.
      EXPECT_EQ(WinDrawText(ps, -1, c.word, &rectangle, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER),
                LONG(std::strlen(c.word)));
    });
    Ink ink = ink_of(pixels);
    ASSERT_FALSE(ink.empty()) << c.name;
    double middleX = (placed.xLeft + placed.xRight) / 2.0;
    // The middle is turned from upward to downward coordinates. For yBottom 30 and yTop 200 it is
    // 115 from the bottom, which in a client 280 high is 165 from the top.
    double middleY = pixels.height - (placed.yBottom + placed.yTop) / 2.0;
    EXPECT_NEAR(ink.centerX(), middleX, 2.0) << c.name;
    if (c.noDescender) {
      EXPECT_NEAR(ink.centerY(), middleY, 3.0) << c.name;
    }
    EXPECT_LT(ink.height(), 60) << c.name << ": one line of 40-pel type";
  }
}

// Every letter stands on its own: texts with "ff", "fi" and "fl", in a face
// that joins them into ligatures when shaped, show as many pieces of ink as
// their letters drawn one by one: through WinDrawText and GpiCharStringAt,
// in a logical font and in the presentation space's default font.
TEST_F(Graphics, LettersAreDrawnApartNeverJoinedIntoLigatures) {
  constexpr char FACE[] = "DejaVu Sans";  // has "ff", "fi", "fl" ligatures
  constexpr LONG PELS = 40;               // large enough that letters drawn apart do not touch
  QFont face(FACE);
  face.setPixelSize(PELS);
  ASSERT_EQ(QFontInfo(face).family(), FACE) << "the test's face is not installed";
  const QFont before = QApplication::font();
  QFont desktops = before;  // the desktop's font as the window system keeps it, made large
  desktops.setFamily(FACE);
  desktops.setPixelSize(PELS);
  QApplication::setFont(desktops);
  struct Way {
    const char* name;
    bool logicalFont;  // else the default font
    bool drawText;     // else GpiCharStringAt
  } ways[] = {
      {"WinDrawText in a logical font", true, true},
      {"GpiCharStringAt in a logical font", true, false},
      {"GpiCharStringAt in the default font", false, false},
  };
  for (const char* text : {"duffin", "fifl", "office"}) {
    const int letters = ink::pieces_of_letters(text, face);
    ASSERT_LT(ink::pieces_of_text(text, ink::shaped(face)), letters) << text << ": the face joins no letters";
    for (const Way& way : ways) {
      pmtest::Pixels pixels = paint([&](HPS ps, const RECTL& client) {
        fill_white(ps, client);
        if (way.logicalFont) select_font(ps, FACE, PELS);
        RECTL rectangle = client;
        POINTL at{20, client.yTop / 2};
        if (way.drawText) WinDrawText(ps, -1, text, &rectangle, CLR_BLACK, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
        else GpiCharStringAt(ps, &at, LONG(std::strlen(text)), text);
      });
      EXPECT_EQ(ink::pieces(pixels), letters) << way.name << ": " << text;
    }
  }
  QApplication::setFont(before);
}

TEST_F(Graphics, AWordStaysCentredWhenItsRectangleGrows) {
  auto ink_in = [&](RECTL rectangle) {
    return ink_of(paint([&](HPS ps, const RECTL& client) {
      fill_white(ps, client);
      select_word_font(ps, 40);
      WinDrawText(ps, -1, "spelling", &rectangle, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
    }));
  };
  // The centre moves from (100, 150) to (150, 100) in upward coordinates. In the picture that is
  // 50 to the right and 50 down, so both differences below are positive.
  Ink small = ink_in({0, 100, 200, 200});
  Ink large = ink_in({0, 0, 300, 200});  // 100 wider, 100 higher, same top
  EXPECT_NEAR(large.centerX() - small.centerX(), 50, 1.0);
  EXPECT_NEAR(large.centerY() - small.centerY(), 50, 1.0);
  // Only the place may change: a larger rectangle does not make larger letters.
  EXPECT_EQ(large.height(), small.height());
}

TEST_F(Graphics, TextColoursAndTheBackgroundBox) {
  struct Case {
    const char* name;
    LONG foreground, background;
    ULONG darkest;  // the colour at the heart of a stroke
    ULONG corner;   // just inside the rectangle, away from the ink
  } cases[] = {
      {"neutral on no box", CLR_NEUTRAL, CLR_BACKGROUND, palette_rgb(QPalette::Text), WHITE},
      {"red on no box", CLR_RED, CLR_BACKGROUND, 0xFF0000, WHITE},
      {"black on a yellow box", CLR_BLACK, CLR_YELLOW, 0x000000, WHITE},
  };
  for (const Case& c : cases) {
    pmtest::Pixels pixels = paint([&](HPS ps, const RECTL& client) {
      fill_white(ps, client);
      select_word_font(ps, 60);
      RECTL rectangle = client;
      WinDrawText(ps, -1, "IHI", &rectangle, c.foreground, c.background, DT_CENTER | DT_VCENTER);
    });
    // Letter edges are blended with what lies behind them, so only the darkest pixel shows the
    // true text colour. At 60 pels the strokes are thick enough to have such a pixel.
    ULONG darkest = WHITE;
    for (ULONG rgb : pixels.rgb)
      if (brightness(rgb) < brightness(darkest)) darkest = rgb;
    EXPECT_EQ(darkest, c.darkest) << c.name;
    // This pixel is inside the rectangle but far from the centred text, so it stays white even in
    // the case with a yellow box: the box goes with the text, not with the rectangle.
    EXPECT_EQ(pixels.at(1, 1), c.corner) << c.name;
  }
  // A box of the background colour behind the text, no wider than the line.
  pmtest::Pixels boxed = paint([&](HPS ps, const RECTL& client) {
    fill_white(ps, client);
    select_word_font(ps, 60);
    RECTL rectangle = client;
    WinDrawText(ps, -1, "IHI", &rectangle, CLR_BLACK, CLR_YELLOW, DT_CENTER | DT_VCENTER);
  });
  // The yellow box is too bright to count as ink, so this is the extent of the black letters
  // alone.
  Ink ink = ink_of(boxed);
  ASSERT_FALSE(ink.empty());
  // The line reaches higher than its capitals, so three pels above them still lie in the box.
  // Another 60 pels up, a whole character box height, is outside it.
  EXPECT_EQ(boxed.at(int(ink.centerX()), ink.top - 3), 0xFFFF00u) << "above the capitals";
  EXPECT_EQ(boxed.at(int(ink.centerX()), ink.top - 3 - 60), WHITE) << "above the line";
}

TEST_F(Graphics, QueryExtentGivesTheTextsRectangleAndDrawsNothing) {
  RECTL extent{};
  RECTL area{};
  pmtest::Pixels pixels = paint([&](HPS ps, const RECTL& whole) {
    fill_white(ps, whole);
    select_word_font(ps, 40);
    area = extent = whole;
    WinDrawText(ps, -1, "Tavrolt", &extent, CLR_NEUTRAL, CLR_BACKGROUND,
                DT_CENTER | DT_VCENTER | DT_QUERYEXTENT);
  });
  EXPECT_TRUE(ink_of(pixels).empty());
  EXPECT_GT(extent.xRight - extent.xLeft, 40);
  EXPECT_GE(extent.yTop - extent.yBottom, 40);
  EXPECT_LT(extent.yTop - extent.yBottom, 80);
  EXPECT_NEAR((extent.xLeft + extent.xRight) / 2.0, (area.xLeft + area.xRight) / 2.0, 1.0);
  EXPECT_NEAR((extent.yBottom + extent.yTop) / 2.0, (area.yBottom + area.yTop) / 2.0, 1.0);
}

TEST_F(Graphics, CharStringAtDrawsFromItsBaselinePoint) {
  const POINTL start{0, 10};
  LONG result = GPI_ERROR;
  pmtest::Pixels pixels = paint([&](HPS ps, const RECTL& client) {
    fill_white(ps, client);
    // The count ends the text here, not a null. No character set is selected, so the default font
    // is used.
    result = GpiCharStringAt(ps, &start, 5, "HELLO, world");  // the first 5 characters
  });
  EXPECT_EQ(result, GPI_OK);
  Ink ink = ink_of(pixels);
  ASSERT_FALSE(ink.empty());
  // The bottom row of the letters, counted upward, must be the y of the start point. In a client
  // 280 high that is row 269, since 279 - 269 = 10.
  EXPECT_EQ(pixels.height - 1 - ink.bottom, 10) << "capitals sit on the baseline";
  EXPECT_LE(ink.left, 3);
  EXPECT_GT(ink.height(), 4);
  EXPECT_LT(ink.height(), 40) << "the desktop's font, not a display size";
  EXPECT_LT(ink.width(), 100) << "five characters, not twelve";
}

// The character box height is the em height: capitals of a serif are about
// two thirds of it, and twice the box draws twice the letters.
TEST_F(Graphics, TheCharacterBoxSizesTheOutlineFont) {
  auto capital_height = [&](LONG pels) {
    return ink_of(paint([&](HPS ps, const RECTL& client) {
             fill_white(ps, client);
             select_word_font(ps, pels);
             RECTL rectangle = client;
             // A length of 1 draws a single capital, whose ink height has neither accent nor
             // descender in it.
             WinDrawText(ps, 1, "H", &rectangle, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
           }))
        .height();
  };
  // For 40 pels the capital must be 24 to 30 pels high, for 80 pels 48 to 60.
  for (LONG pels : {20, 40, 80}) {
    int height = capital_height(pels);
    EXPECT_GE(height, pels * 0.6) << pels << " pels";
    EXPECT_LE(height, pels * 0.75) << pels << " pels";
  }
  // Each of the two heights is rounded to whole pixels, hence the two pels of tolerance.
  EXPECT_NEAR(capital_height(80), 2 * capital_height(40), 2);
}

// What the program computes for 30 points: decipoints times the screen's
// pels per metre, converted to page units, as the character box.
TEST_F(Graphics, ThirtyPointsAreThirtyPointsOfTheScreen) {
  LONG caps[2] = {0, 0};
  LONG size[2] = {0, 0};
  POINTL converted{};
  paint([&](HPS ps, const RECTL& client) {
    HDC device = GpiQueryDevice(ps);
    ASSERT_NE(device, NULLHANDLE);
    ASSERT_TRUE(DevQueryCaps(device, CAPS_HORIZONTAL_RESOLUTION, 2, caps));
    ASSERT_TRUE(DevQueryCaps(device, CAPS_HEIGHT, 2, size));
    converted = {300 * caps[0] * 254 / 7200000, 300 * caps[1] * 254 / 7200000};
    ASSERT_TRUE(GpiConvert(ps, CVTC_DEVICE, CVTC_PAGE, 1, &converted));
    (void)client;
  });
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(caps[0], std::lround(screen->logicalDotsPerInchX() / 0.0254));  // the font resolution
  EXPECT_EQ(caps[1], std::lround(screen->logicalDotsPerInchY() / 0.0254));
  EXPECT_EQ(size[0], screen->geometry().height()) << "CAPS_HEIGHT";
  EXPECT_EQ(size[1], screen->geometry().width()) << "CAPS_WIDTH";
  const double pelsOf30Points = 30 * screen->logicalDotsPerInchY() / 72;
  EXPECT_NEAR(converted.y, pelsOf30Points, 1.0);
  EXPECT_EQ(converted.x, 300 * caps[0] * 254 / 7200000) << "device and page units are both pels";
}

TEST_F(Graphics, ConvertRefusesUnknownSpacesAndKeepsPoints) {
  paint([&](HPS ps, const RECTL&) {
    // One point is negative and lies outside the client, to show that converting neither clips nor
    // limits coordinates.
    POINTL points[2] = {{3, 4}, {-5, 600}};
    EXPECT_TRUE(GpiConvert(ps, CVTC_PAGE, CVTC_DEVICE, 2, points));
    EXPECT_EQ(points[0].x, 3);
    EXPECT_EQ(points[1].y, 600);
    // Neither 0 nor 9 names a coordinate space; one is tried as the source and the other as the
    // target.
    EXPECT_FALSE(GpiConvert(ps, 0, CVTC_PAGE, 1, points));
    EXPECT_FALSE(GpiConvert(ps, CVTC_DEVICE, 9, 1, points));
    EXPECT_FALSE(GpiConvert(ps, CVTC_DEVICE, CVTC_PAGE, 1, nullptr));
  });
}

TEST_F(Graphics, LogicalFontsAreKeptByLocalIdentifier) {
  int withFont = 0, afterDelete = 0;
  paint([&](HPS ps, const RECTL&) {
    EXPECT_EQ(GpiQueryCp(ps), 437u);
    FATTRS attributes{};
    attributes.usRecordLength = sizeof(FATTRS);
    std::snprintf(attributes.szFacename, FACESIZE, "%s", "Tms Rmn");
    attributes.fsFontUse = FATTR_FONTUSE_OUTLINE;
    // The refusals come before any font is made, so identifier 7 below is free, and selecting or
    // deleting it has to fail.
    EXPECT_EQ(GpiCreateLogFont(ps, nullptr, 0, &attributes), GPI_ERROR) << "0 is the default font";
    EXPECT_EQ(GpiCreateLogFont(ps, nullptr, 255, &attributes), GPI_ERROR);
    EXPECT_EQ(GpiCreateLogFont(ps, nullptr, 5, nullptr), GPI_ERROR);
    EXPECT_FALSE(GpiSetCharSet(ps, 7)) << "no font under 7";
    EXPECT_TRUE(GpiSetCharSet(ps, LCID_DEFAULT));
    EXPECT_FALSE(GpiDeleteSetId(ps, 7));
  });
  auto capital = [&](bool deleteFirst) {
    return ink_of(paint([&](HPS ps, const RECTL& client) {
             fill_white(ps, client);
             select_word_font(ps, 80);
             if (deleteFirst) {
               // The font is deleted while it is selected, so the text that follows must fall back
               // to the default font and not use the deleted one.
               EXPECT_TRUE(GpiDeleteSetId(ps, WORD_LCID));
             }
             RECTL rectangle = client;
             WinDrawText(ps, 1, "H", &rectangle, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
           }))
        .height();
  };
  withFont = capital(false);
  afterDelete = capital(true);
  // At 80 pels the word font's capital is far above 40. The default font's stays below 30,
  // although the same character box was set before the deletion.
  EXPECT_GT(withFont, 40);
  EXPECT_LT(afterDelete, 30) << "the default font again";
}

TEST_F(Graphics, TextsAreCodePage437) {
  auto ink_top = [&](const char* text) {
    return ink_of(paint([&](HPS ps, const RECTL& client) {
             fill_white(ps, client);
             select_word_font(ps, 80);
             RECTL rectangle = client;
             WinDrawText(ps, -1, text, &rectangle, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
           }))
        .top;
  };
  // é (0x82) is an e with an accent above it: the same letter, taller ink.
  EXPECT_LT(ink_top("\x82"), ink_top("e") - 5);
}

TEST_F(Graphics, EndPaintShowsThePaintAndRecordsIt) {
  RECTL update{};
  painter = [&](HPS ps, const RECTL& given) {
    update = given;
    WinFillRect(ps, &given, CLR_BLUE);
  };
  pmtest::clear_effects();
  WinInvalidateRect(client, nullptr, FALSE);
  WinInvalidateRect(client, nullptr, FALSE);
  pmtest::process_pending();
  auto paints = pmtest::effects_of(pmtest::Effect::Paint);
  ASSERT_EQ(paints.size(), 1u) << "two invalidations, one paint";
  EXPECT_EQ(paints[0].window, client);
  RECTL area = client_rect();
  EXPECT_EQ(update.xLeft, area.xLeft);
  EXPECT_EQ(update.yBottom, area.yBottom);
  EXPECT_EQ(update.xRight, area.xRight);
  EXPECT_EQ(update.yTop, area.yTop);
  pmtest::Pixels pixels = pmtest::window_pixels(client);
  EXPECT_EQ(pixels.width, area.xRight);
  EXPECT_EQ(pixels.height, area.yTop);
  EXPECT_EQ(pixels.at(0, 0), 0x0000FFu);
}

TEST_F(Graphics, APresentationSpaceOutsidePaintingShowsOnRelease) {
  paint(fill_white);
  pmtest::clear_effects();
  HPS ps = WinGetPS(client);
  ASSERT_NE(ps, NULLHANDLE);
  RECTL area = client_rect();
  WinFillRect(ps, &area, CLR_GREEN);
  EXPECT_FALSE(WinEndPaint(ps)) << "not a paint";
  EXPECT_TRUE(WinReleasePS(ps));
  EXPECT_FALSE(WinReleasePS(ps)) << "already released";
  EXPECT_EQ(pmtest::window_pixels(client).at(5, 5), 0x00FF00u);
  EXPECT_TRUE(pmtest::effects_of(pmtest::Effect::Paint).empty());
}

TEST_F(Graphics, TheBackingFollowsTheClientsSize) {
  paint(fill_white);
  WinSetWindowPos(frame_, HWND_TOP, 0, 0, 600, 450, SWP_SIZE);
  pmtest::process_pending();
  RECTL area = client_rect();
  pmtest::Pixels pixels = paint([](HPS ps, const RECTL& whole) { WinFillRect(ps, &whole, CLR_RED); });
  EXPECT_EQ(pixels.width, area.xRight);
  EXPECT_EQ(pixels.height, area.yTop);
  EXPECT_GT(pixels.width, 420 - 40);
  EXPECT_EQ(pixels.at(pixels.width - 1, pixels.height - 1), 0xFF0000u);
}

// An image's pixels as the test seam gives a canvas's.
pmtest::Pixels pixels_of(const QImage& picture) {
  // In this format each pixel is a 32-bit value with the colour in its low 24 bits, whatever the
  // source had. The loops then store rows from the top, so two results can be compared element by
  // element.
  QImage image = picture.convertToFormat(QImage::Format_RGB32);
  pmtest::Pixels pixels;
  pixels.width = image.width();
  pixels.height = image.height();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
  return pixels;
}

// What the client's widget paints on the screen, as the test seam reads a
// canvas.
pmtest::Pixels shown_on_screen(HWND client) { return pixels_of(win_record(client)->widget->grab().toImage()); }

// A resized client keeps what it showed at its bottom left, cut to the
// smaller size it had between, and shows the window colour where nothing
// was drawn since; the screen shows the same as the canvas.
TEST_F(Graphics, ResizingKeepsTheBottomLeftCutToTheSmallestSizeBetween) {
  paint([](HPS ps, const RECTL& client) {
    WinFillRect(ps, &client, CLR_RED);
    const RECTL corner{client.xRight - 20, client.yTop - 20, client.xRight, client.yTop};
    WinFillRect(ps, &corner, CLR_BLUE);
    select_word_font(ps, 30);
    const POINTL at{10, 10};
    GpiCharStringAt(ps, &at, 4, "gild");
  });
  const RECTL before = client_rect();
  painter = nullptr;  // the paints of the resizes draw nothing
  WinSetWindowPos(frame_, HWND_TOP, 0, 0, 420 - 100, 320 - 100, SWP_SIZE);
  pmtest::process_pending();
  WinSetWindowPos(frame_, HWND_TOP, 0, 0, 420, 320, SWP_SIZE);
  pmtest::process_pending();
  pmtest::Pixels pixels = pmtest::window_pixels(client);
  ASSERT_EQ(pixels.width, before.xRight);
  ASSERT_EQ(pixels.height, before.yTop);
  const ULONG window = palette_rgb(QPalette::Base);
  EXPECT_EQ(pixels.at(pixels.width - 10, 10), window) << "the corner was cut away while smaller";
  EXPECT_EQ(pixels.at(pixels.width - 50, pixels.height - 5), window);
  EXPECT_EQ(pixels.at(pixels.width - 150, pixels.height - 5), 0xFF0000u) << "kept at the bottom left";
  EXPECT_FALSE(ink_of(pixels).empty()) << "the word is kept";
  pmtest::Pixels screen = shown_on_screen(client);
  EXPECT_EQ(screen.width, pixels.width);
  EXPECT_EQ(screen.rgb, pixels.rgb);
}

// What Qt has put on the screen for the client: its part of the frame's
// backing store, which holds only what was repainted since.
pmtest::Pixels on_screen_now(HWND client) {
  // Unlike shown_on_screen, which has the widget paint itself anew, this reads what is already
  // there, so an area that was never repainted shows its old contents.
  QWidget* widget = win_record(client)->widget;
  QWidget* top = widget->window();
  // The picture is of the whole top-level window, so the client's place in it is worked out first
  // and then cut from it.
  QRect inTop(widget->mapTo(top, QPoint(0, 0)), widget->size());
  return pixels_of(top->screen()->grabWindow(top->winId()).toImage().copy(inTop));
}

void word_at(HPS ps, LONG x, LONG y, const char* word, LONG pels) {
  select_word_font(ps, pels);
  // The point is the left end of the word's baseline, with y upward, so descenders reach below it.
  const POINTL at{x, y};
  GpiCharStringAt(ps, &at, LONG(std::strlen(word)), word);
}

// Drawing outside a paint, as a program blanks its client or draws into
// it, shows on the screen as drawn: nothing that was covered stays.
struct RedrawCase {
  const char* name;
  Painter draw;  // through WinGetPS, after a paint that shows a word
};
// The patch cases fill a part and then everything in the same colour. The second fill changes
// nothing where the patch is but must still reach the screen everywhere else.
const RedrawCase REDRAW_CASES[] = {
    {"BlankedInTheWindowColour", [](HPS ps, const RECTL& c) { WinFillRect(ps, &c, SYSCLR_WINDOW); }},
    {"BlankedInAnotherColour", [](HPS ps, const RECTL& c) { WinFillRect(ps, &c, CLR_YELLOW); }},
    {"BlankedAndAnotherWordDrawn",
     [](HPS ps, const RECTL& c) {
       WinFillRect(ps, &c, SYSCLR_WINDOW);
       word_at(ps, 40, 200, "fjord", 30);
     }},
    {"APatchThenTheWholeInThePatchColour",
     [](HPS ps, const RECTL& c) {
       const RECTL patch{300, 10, 380, 60};
       WinFillRect(ps, &patch, CLR_RED);
       WinFillRect(ps, &c, CLR_RED);
     }},
    {"APatchOverTheWordThenBlanked",
     [](HPS ps, const RECTL& c) {
       // This covers the lower left, where the large word stands, but not the small word at the
       // top right.
       const RECTL patch{0, 0, 200, 100};
       WinFillRect(ps, &patch, SYSCLR_WINDOW);
       WinFillRect(ps, &c, SYSCLR_WINDOW);
     }},
};

void PrintTo(const RedrawCase& c, std::ostream* out) { *out << c.name; }

// How many pels of two pictures of one size differ.
int differing_pels(const pmtest::Pixels& a, const pmtest::Pixels& b) {
  // Pictures of different sizes give -1, so a comparison with 0 fails for them instead of reading
  // beyond the smaller one.
  if (a.width != b.width || a.height != b.height) return -1;
  int count = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) count += a.rgb[i] != b.rgb[i];
  return count;
}

class Redraw : public Graphics, public testing::WithParamInterface<RedrawCase> {};

TEST_P(Redraw, TheScreenShowsWhatTheCanvasHolds) {
  paint([](HPS ps, const RECTL& c) {
    WinFillRect(ps, &c, SYSCLR_WINDOW);
    word_at(ps, 10, 12, "Quagmire", 60);  // large, with descenders near the bottom edge
    word_at(ps, c.xRight - 120, c.yTop - 30, "jig", 30);
  });
  ASSERT_FALSE(ink_of(on_screen_now(client)).empty());
  HPS ps = WinGetPS(client);
  GetParam().draw(ps, client_rect());
  WinReleasePS(ps);
  pmtest::process_pending();
  EXPECT_EQ(differing_pels(on_screen_now(client), pmtest::window_pixels(client)), 0);
}

INSTANTIATE_TEST_SUITE_P(Graphics, Redraw, testing::ValuesIn(REDRAW_CASES),
                         [](const testing::TestParamInfo<RedrawCase>& info) { return std::string(info.param.name); });

// However much is drawn without a fill of the whole client, all of it
// shows, on the canvas and on the screen.
TEST_F(Graphics, ManyDrawingsAllShow) {
  constexpr LONG STRIPES = 300;
  pmtest::Pixels pixels = paint([](HPS ps, const RECTL& client) {
    WinFillRect(ps, &client, CLR_WHITE);
    for (LONG x = 0; x < STRIPES; ++x) {
      const RECTL stripe{x, 0, x + 1, 10};
      WinFillRect(ps, &stripe, x % 3 == 0 ? CLR_RED : x % 3 == 1 ? CLR_GREEN : CLR_BLUE);
    }
  });
  ASSERT_GT(pixels.width, STRIPES);
  for (int x = 0; x < STRIPES; ++x)
    ASSERT_EQ(pixels.at(x, pixels.height - 1), x % 3 == 0 ? 0xFF0000u : x % 3 == 1 ? 0x00FF00u : 0x0000FFu) << x;
  EXPECT_EQ(pixels.at(STRIPES, pixels.height - 1), WHITE);
  EXPECT_EQ(shown_on_screen(client).rgb, pixels.rgb);
}

TEST_F(Graphics, CallsOnWhatIsNoPresentationSpaceFail) {
  const RECTL rectangle{0, 0, 10, 10};
  const POINTL start{0, 0};
  LONG caps = 0;
  // Failure has a different value for each kind of call: a null handle where a handle is returned,
  // FALSE for a yes or no, GPI_ERROR for drawing text. 0xBAD is a handle that no call here has
  // given out.
  EXPECT_EQ(WinGetPS(NULLHANDLE), NULLHANDLE);
  EXPECT_EQ(WinGetPS(frame_), NULLHANDLE) << "a frame has no backing image";
  EXPECT_FALSE(WinFillRect(0xBAD, &rectangle, CLR_BLACK));
  EXPECT_EQ(GpiCharStringAt(0xBAD, &start, 1, "x"), GPI_ERROR);
  EXPECT_FALSE(WinEndPaint(0xBAD));
  EXPECT_EQ(GpiQueryDevice(0xBAD), NULLHANDLE);
  EXPECT_FALSE(DevQueryCaps(0xBAD, CAPS_WIDTH, 1, &caps));
}

}  // namespace
