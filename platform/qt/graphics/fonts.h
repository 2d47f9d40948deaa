// Fonts and screen resolution of our window system: the "Tms Rmn"
// substitution, fonts from presentation parameters ("16.Tms Rmn"), the
// dialog font, and the desktop's font resolution for point sizes.
#pragma once
#include <QFont>
#include <QString>

// Makes "Tms Rmn" a Times-metric serif (Nimbus Roman, else Liberation
// Serif). Idempotent; called when the window system starts.
void fonts_install_substitutions();

// The font of a presentation parameter "points.face" ("16.Tms Rmn"), sized
// in pixels at the desktop's vertical font resolution. A value without a
// point size or face falls back to the dialog font.
QFont font_from_name_size(const char* nameSize);
// A face at a size in points, in pixels at the desktop's font resolution.
QFont font_at_points(const QString& face, double points);
// A face with its em height in pels (the character box height). Fonts made
// here keep their letters apart.
QFont font_at_pels(const QString& face, int pels);

// The font with every letter on its own: where the script needs no shaping
// to be read (Latin and its like), Qt sets each letter by its own glyph and
// advance, with none of the font's shaping: no ligatures ("ff", "fi"), no
// joining, and no kerning from its OpenType tables. Scripts that cannot be
// read unshaped keep their shaping.
QFont letters_apart(QFont font);
// Makes the desktop's default font, and so every widget's, keep its
// letters apart. Called once the default font is named.
void fonts_keep_letters_apart();

// The desktop's default font: dialogs, controls and a presentation space's
// default font.
QFont dialog_font();
// Where the desktop's default font is Qt's "Sans Serif", names it by the
// family fontconfig gives for it: the same font, without Qt's search for
// a stand-in at its first text. Called once the font set is made.
void fonts_name_default_family();

// The resolution Qt's fonts use (the desktop's logical dots per inch), in
// Qt's device-independent pels.
double screen_dpi_x();
double screen_dpi_y();
long screen_pels_per_metre_x();
long screen_pels_per_metre_y();
// Points to pels at the vertical font resolution, rounded.
int points_to_pels(double points);
