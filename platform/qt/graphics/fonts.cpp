// Fonts and screen resolution: the "Tms Rmn" substitution, fonts named by
// presentation parameters, the dialog font, and the font resolution that
// point sizes are measured against.
#include "platform/qt/graphics/fonts.h"

#include "platform/qt/text/codepage.h"
#include "platform/qt/graphics/font_set.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

constexpr char TMS_RMN[] = "Tms Rmn";

// The stand-ins for "Tms Rmn", as Qt takes them.
const QStringList& tms_rmn_stand_ins() {
  static const QStringList families(std::begin(TMS_RMN_STAND_INS), std::end(TMS_RMN_STAND_INS));
  return families;
}

constexpr double FALLBACK_DPI = 96.0;  // no screen yet, or one that reports nonsense
constexpr double METRES_PER_INCH = 0.0254;

// A resolution outside this range is a screen that reports nonsense.
bool plausible_dpi(double dpi) { return std::isfinite(dpi) && dpi >= 30.0 && dpi <= 1200.0; }

// The resolution Qt's own fonts are sized at: the desktop's logical dots
// per inch (Xft.dpi, QT_FONT_DPI, which Qt may turn into a device pixel
// ratio, then scales the pels we give it). Never the screen's physical
// figure, which many desktops set to large text leave at 96 dpi, so that
// a point size given to us would not grow where the desktop's fonts do.
double screen_dpi(bool vertical) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return FALLBACK_DPI;
  double logical = vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
  return plausible_dpi(logical) ? logical : FALLBACK_DPI;
}

// True when the font database holds the family, under any foundry (Qt
// names a family that several foundries make "Nimbus Roman [urw]").
bool installed_family(const QString& family) {
  const QStringList families = QFontDatabase::families();
  return std::any_of(families.begin(), families.end(), [&](const QString& known) {
    return known.compare(family, Qt::CaseInsensitive) == 0 ||
           (known.startsWith(family, Qt::CaseInsensitive) && known.mid(family.size()).startsWith(" ["));
  });
}

// The face a font is made of: "Tms Rmn" as its first installed stand-in.
// Qt finds the same font through the substitution, but a family with
// substitutes costs it, before the first font of it, a search of
// fontconfig's fallbacks (a sort of every installed font); the stand-in's
// own name leaves the fallbacks until a character is missing.
QString real_face(const QString& face) {
  if (face.compare(QLatin1String(TMS_RMN), Qt::CaseInsensitive) != 0) return face;
  static const QString standIn = [] {
    for (const QString& family : tms_rmn_stand_ins())
      if (installed_family(family)) return family;
    return QString::fromLatin1(TMS_RMN);  // left to the substitution and Qt's fallbacks
  }();
  return standIn;
}

}  // namespace

QFont letters_apart(QFont font) {
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
  return font;
}

void fonts_install_substitutions() {
  static bool installed = false;
  if (installed) return;
  QFont::insertSubstitutions(TMS_RMN, tms_rmn_stand_ins());
  installed = true;
}

QFont font_at_pels(const QString& face, int pels) {
  fonts_install_substitutions();
  QFont font(real_face(face));
  font.setPixelSize(pels > 0 ? pels : 1);
  return letters_apart(font);
}

QFont font_at_points(const QString& face, double points) {
  return font_at_pels(face, points_to_pels(points));
}

QFont font_from_name_size(const char* nameSize) {
  if (nameSize == nullptr) return dialog_font();
  char* end = nullptr;
  long points = std::strtol(nameSize, &end, 10);
  if (end == nameSize || *end != '.' || points <= 0) return dialog_font();
  QString face = cp437_to_qstring(end + 1).trimmed();
  if (face.isEmpty()) return dialog_font();
  return font_at_points(face, static_cast<double>(points));
}

void fonts_name_default_family() {
  QFont font = QApplication::font();
  const QString family = QString::fromStdString(font_set_sans_serif_family());
  if (font.family().compare(QLatin1String(QT_SANS_SERIF), Qt::CaseInsensitive) != 0 || family.isEmpty() ||
      !installed_family(family))
    return;
  font.setFamily(family);
  QApplication::setFont(font);
}

void fonts_keep_letters_apart() { QApplication::setFont(letters_apart(QApplication::font())); }

QFont dialog_font() { return QApplication::font(); }

double screen_dpi_x() { return screen_dpi(false); }
double screen_dpi_y() { return screen_dpi(true); }
long screen_pels_per_metre_x() { return std::lround(screen_dpi_x() / METRES_PER_INCH); }
long screen_pels_per_metre_y() { return std::lround(screen_dpi_y() / METRES_PER_INCH); }

int points_to_pels(double points) { return static_cast<int>(std::lround(points * screen_dpi_y() / 72.0)); }
