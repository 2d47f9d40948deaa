// Presentation spaces over a client's canvas: WinBeginPaint,
// WinEndPaint, WinGetPS, WinReleasePS, WinFillRect, WinDrawText,
// GpiCharStringAt, logical fonts (GpiCreateLogFont, GpiSetCharSet,
// GpiDeleteSetId), the character box, colour, code page, the screen device
// (GpiQueryDevice, DevQueryCaps) and GpiConvert. Page units are pels with
// the origin at the bottom left, the same as device units.
#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/qt/text/codepage.h"
#include "platform/qt/graphics/fonts.h"
#include "platform/qt/graphics/graphics_internal.h"
#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace {

constexpr ULONG CODE_PAGE = 437;     // the program's texts
constexpr HDC SCREEN_DEVICE = 1;     // the one device: the screen
constexpr LONG LCID_LAST = 254;      // local identifiers are 1 ... 254

// The standard colours of the colour indexes 1 ... 15; 0 (background) and
// 7 (neutral) follow the desktop's palette.
struct IndexColor {
  LONG index;
  QRgb rgb;
};
constexpr IndexColor INDEX_COLORS[] = {
    // index            0xRRGGBB
    {CLR_BLUE,          0x0000FF},
    {CLR_RED,           0xFF0000},
    {CLR_PINK,          0xFF00FF},
    {CLR_GREEN,         0x00FF00},
    {CLR_CYAN,          0x00FFFF},
    {CLR_YELLOW,        0xFFFF00},
    {CLR_DARKGRAY,      0x808080},
    {9,                 0x000080},  // dark blue
    {10,                0x800000},  // dark red
    {11,                0x800080},  // dark pink
    {12,                0x008000},  // dark green
    {13,                0x008080},  // dark cyan
    {14,                0x808000},  // brown
    {CLR_PALEGRAY,      0xC0C0C0},
};

struct LogicalFont {
  QString face;
  bool scalable = true;   // an outline font, sized by the character box
  LONG baselineExtent = 0;  // pels, for a font of one size
};

struct PresentationSpace {
  HWND window = 0;
  bool fromBeginPaint = false;
  LONG color = CLR_DEFAULT;
  LONG charSet = LCID_DEFAULT;
  std::map<LONG, LogicalFont> fonts;
  double boxWidth = 0;   // character box in pels; 0 until set
  double boxHeight = 0;
};

std::map<HPS, PresentationSpace> spaces;
HPS lastHandle = 0;

PresentationSpace* ps_find(HPS handle) {
  auto found = spaces.find(handle);
  return found == spaces.end() ? nullptr : &found->second;
}

// The default font of a presentation space: the desktop's font at its
// size, in pels at the desktop's font resolution.
QFont ps_default_font() {
  QFont font = dialog_font();
  if (font.pixelSize() <= 0) font.setPixelSize(points_to_pels(font.pointSizeF()));
  return font;
}

// The font text is drawn in: the selected logical font, sized by the
// character box (its height is the em height), else the default font.
QFont ps_font(const PresentationSpace& ps) {
  auto found = ps.fonts.find(ps.charSet);
  if (found == ps.fonts.end()) return ps_default_font();
  const LogicalFont& logical = found->second;
  int pels = ps_default_font().pixelSize();
  if (!logical.scalable && logical.baselineExtent > 0) pels = logical.baselineExtent;
  else if (ps.boxHeight > 0) pels = static_cast<int>(std::lround(ps.boxHeight));
  QFont font = font_at_pels(logical.face, pels);
  if (logical.scalable && ps.boxWidth > 0 && ps.boxHeight > 0 && ps.boxWidth != ps.boxHeight)
    font.setStretch(std::clamp(static_cast<int>(std::lround(100 * ps.boxWidth / ps.boxHeight)), 1, 4000));
  return font;
}

// Gives the client's canvas the client's size, keeping what it showed at
// the bottom left, where our coordinates start.
void ps_prepare_canvas(HWND window, WindowRecord& record) {
  RECTL client{};
  WinQueryWindowRect(window, &client);
  record.canvas.resize(QSize(client.xRight - client.xLeft, client.yTop - client.yBottom), gpi_color(SYSCLR_WINDOW));
}

HPS ps_open(HWND window, bool fromBeginPaint) {
  WindowRecord* record = win_record(window);
  if (record == nullptr || record->kind != WindowKind::Client) return NULLHANDLE;
  ps_prepare_canvas(window, *record);
  HPS handle = ++lastHandle;
  PresentationSpace& ps = spaces[handle];
  ps.window = window;
  ps.fromBeginPaint = fromBeginPaint;
  return handle;
}

// Runs draw on the presentation space's canvas with the canvas' height,
// which turns our y upward into Qt's y downward.
template <typename Draw>
bool ps_draw(HPS handle, Draw&& draw) {
  PresentationSpace* ps = ps_find(handle);
  if (ps == nullptr) return false;
  WindowRecord* record = win_record(ps->window);
  if (record == nullptr) return false;
  if (record->canvas.isNull()) return true;  // an empty client: nothing to draw on
  draw(record->canvas, *ps, record->canvas.size().height());
  return true;
}

// A rectangle of ours (bottom left origin, exclusive top and right) in Qt's
// coordinates over an image of that height.
QRect to_image(const RECTL& rectangle, int height) {
  return QRect(QPoint(rectangle.xLeft, height - rectangle.yTop),
               QSize(rectangle.xRight - rectangle.xLeft, rectangle.yTop - rectangle.yBottom));
}

RECTL from_image(const QRectF& rectangle, int height) {
  return RECTL{static_cast<LONG>(std::floor(rectangle.left())),
               static_cast<LONG>(height - std::ceil(rectangle.bottom())),
               static_cast<LONG>(std::ceil(rectangle.right())),
               static_cast<LONG>(height - std::floor(rectangle.top()))};
}

// One line: the text up to its first line break.
QString one_line(LONG length, PCCH text) {
  QString line = cp437_to_qstring(text, length < 0 ? -1 : static_cast<int>(length));
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i] == u'\r' || line[i] == u'\n') return line.left(i);
  return line;
}

}  // namespace

QColor gpi_color(LONG index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case CLR_WHITE: return Qt::white;
    case CLR_BLACK: return Qt::black;
    case CLR_DEFAULT:
    case CLR_NEUTRAL:
    case SYSCLR_WINDOWTEXT: return palette.color(QPalette::Active, QPalette::Text);
    case CLR_BACKGROUND:
    case SYSCLR_WINDOW: return palette.color(QPalette::Active, QPalette::Base);
    case SYSCLR_DIALOGBACKGROUND: return palette.color(QPalette::Active, QPalette::Window);
    default: break;
  }
  for (const IndexColor& entry : INDEX_COLORS)
    if (entry.index == index) return QColor(entry.rgb);
  return QColor();
}

HPS WinBeginPaint(HWND window, HPS ps, PRECTL updateRectangle) {
  WindowRecord* record = win_record(window);
  if (record == nullptr) return NULLHANDLE;
  HPS handle = ps_open(window, true);
  if (handle == NULLHANDLE) return NULLHANDLE;
  (void)ps;  // a caller's own presentation space is not kept: paints use the window's
  record->invalid = false;  // the whole client is repainted
  if (updateRectangle != nullptr) WinQueryWindowRect(window, updateRectangle);
  return handle;
}

BOOL WinEndPaint(HPS handle) {
  PresentationSpace* ps = ps_find(handle);
  if (ps == nullptr || !ps->fromBeginPaint) return FALSE;
  HWND window = ps->window;
  spaces.erase(handle);
  if (win_record(window) == nullptr) return FALSE;
  win_show_canvas(window);
  if (pmtest::recording()) {
    pmtest::RecordedEffect painted;
    painted.kind = pmtest::Effect::Paint;
    painted.window = window;
    pmtest::record(painted);
  }
  return TRUE;
}

HPS WinGetPS(HWND window) { return ps_open(window, false); }

BOOL WinReleasePS(HPS handle) {
  PresentationSpace* ps = ps_find(handle);
  if (ps == nullptr || ps->fromBeginPaint) return FALSE;
  HWND window = ps->window;
  spaces.erase(handle);
  if (win_record(window) != nullptr) win_show_canvas(window);
  return TRUE;
}

BOOL WinFillRect(HPS handle, const RECTL* rectangle, LONG color) {
  QColor fill = gpi_color(color);
  if (rectangle == nullptr || !fill.isValid()) return FALSE;
  return ps_draw(handle, [&](ClientCanvas& canvas, PresentationSpace&, int height) {
    canvas.fill(to_image(*rectangle, height), fill);
  });
}

LONG WinDrawText(HPS handle, LONG length, PCCH text, PRECTL rectangle, LONG foreground,
                 LONG background, ULONG flags) {
  if (text == nullptr || rectangle == nullptr) return 0;
  QString line = one_line(length, text);
  LONG drawn = 0;
  bool ok = ps_draw(handle, [&](ClientCanvas& canvas, PresentationSpace& ps, int height) {
    QFont font = ps_font(ps);
    QFontMetricsF metrics(font);
    QRect box = to_image(*rectangle, height);
    double width = metrics.horizontalAdvance(line);
    double lineHeight = metrics.ascent() + metrics.descent();
    double x = box.left();
    if (flags & DT_RIGHT) x = box.right() + 1 - width;
    else if (flags & DT_CENTER) x = box.left() + (box.width() - width) / 2;
    double top = box.top();
    if (flags & DT_BOTTOM) top = box.bottom() + 1 - lineHeight;
    else if (flags & DT_VCENTER) top = box.top() + (box.height() - lineHeight) / 2;
    x = std::round(x);
    double baseline = std::round(top + metrics.ascent());
    QRectF extent(x, baseline - metrics.ascent(), width, lineHeight);
    drawn = static_cast<LONG>(line.size());
    if (flags & DT_QUERYEXTENT) {
      *rectangle = from_image(extent, height);
      return;
    }
    if (flags & DT_ERASERECT) canvas.fill(box, gpi_color(background));
    else if (background != CLR_BACKGROUND && gpi_color(background).isValid())
      canvas.fill(extent, gpi_color(background));
    QColor pen = gpi_color(foreground);
    canvas.text(QPointF(x, baseline), line, font, pen.isValid() ? pen : gpi_color(CLR_DEFAULT));
  });
  return ok ? drawn : 0;
}

LONG GpiCharStringAt(HPS handle, const POINTL* start, LONG length, PCCH text) {
  if (start == nullptr || length < 0 || (text == nullptr && length > 0)) return GPI_ERROR;
  QString line = cp437_to_qstring(text, static_cast<int>(length));
  bool ok = ps_draw(handle, [&](ClientCanvas& canvas, PresentationSpace& ps, int height) {
    QColor pen = gpi_color(ps.color);
    canvas.text(QPointF(start->x, height - start->y), line, ps_font(ps), pen.isValid() ? pen : gpi_color(CLR_DEFAULT));
  });
  return ok ? GPI_OK : GPI_ERROR;
}

LONG GpiCreateLogFont(HPS handle, const char* name, LONG lcid, const FATTRS* attributes) {
  (void)name;  // logical font names are not used to find fonts
  PresentationSpace* ps = ps_find(handle);
  if (ps == nullptr || attributes == nullptr || lcid < 1 || lcid > LCID_LAST) return GPI_ERROR;
  QString face = cp437_to_qstring(attributes->szFacename,
                                  static_cast<int>(strnlen(attributes->szFacename, FACESIZE)));
  if (face.isEmpty()) return GPI_ERROR;
  fonts_install_substitutions();
  bool outline = (attributes->fsFontUse & FATTR_FONTUSE_OUTLINE) != 0;
  ps->fonts[lcid] = LogicalFont{
      .face = face,
      .scalable = outline || attributes->lMaxBaselineExt <= 0,
      .baselineExtent = attributes->lMaxBaselineExt,
  };
  return FONT_MATCH;
}

BOOL GpiDeleteSetId(HPS handle, LONG lcid) {
  PresentationSpace* ps = ps_find(handle);
  if (ps == nullptr || ps->fonts.erase(lcid) == 0) return FALSE;
  if (ps->charSet == lcid) ps->charSet = LCID_DEFAULT;
  return TRUE;
}

BOOL GpiSetCharSet(HPS handle, LONG lcid) {
  PresentationSpace* ps = ps_find(handle);
  if (ps == nullptr || (lcid != LCID_DEFAULT && !ps->fonts.contains(lcid))) return FALSE;
  ps->charSet = lcid;
  return TRUE;
}

// The box's height is the em height of an outline font in pels, so a box
// of 30 points' worth of pels shows 30-point type; a width that differs
// stretches the characters.
BOOL GpiSetCharBox(HPS handle, const SIZEF* box) {
  PresentationSpace* ps = ps_find(handle);
  if (ps == nullptr || box == nullptr) return FALSE;
  double width = std::abs(box->cx / 65536.0);
  double height = std::abs(box->cy / 65536.0);
  if (height < 1) return FALSE;
  ps->boxWidth = width;
  ps->boxHeight = height;
  return TRUE;
}

BOOL GpiSetColor(HPS handle, LONG color) {
  PresentationSpace* ps = ps_find(handle);
  if (ps == nullptr || !gpi_color(color).isValid()) return FALSE;
  ps->color = color;
  return TRUE;
}

ULONG GpiQueryCp(HPS handle) { return ps_find(handle) == nullptr ? 0 : CODE_PAGE; }

HDC GpiQueryDevice(HPS handle) { return ps_find(handle) == nullptr ? NULLHANDLE : SCREEN_DEVICE; }

BOOL GpiConvert(HPS handle, LONG source, LONG target, LONG count, PPOINTL points) {
  auto known = [](LONG space) { return space >= CVTC_WORLD && space <= CVTC_DEVICE; };
  if (ps_find(handle) == nullptr || !known(source) || !known(target) || count < 0 ||
      (count > 0 && points == nullptr))
    return FALSE;
  return TRUE;  // every space is pels from the bottom left of the client
}

BOOL DevQueryCaps(HDC device, LONG first, LONG count, PLONG values) {
  if (device != SCREEN_DEVICE || count < 0 || (count > 0 && values == nullptr)) return FALSE;
  const QScreen* screen = QGuiApplication::primaryScreen();
  QSize pels = screen ? screen->geometry().size() : QSize();
  for (LONG i = 0; i < count; ++i) {
    switch (first + i) {
      case CAPS_WIDTH: values[i] = pels.width(); break;
      case CAPS_HEIGHT: values[i] = pels.height(); break;
      case CAPS_HORIZONTAL_RESOLUTION: values[i] = static_cast<LONG>(screen_pels_per_metre_x()); break;
      case CAPS_VERTICAL_RESOLUTION: values[i] = static_cast<LONG>(screen_pels_per_metre_y()); break;
      default: values[i] = 0; break;
    }
  }
  return TRUE;
}
