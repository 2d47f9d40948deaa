// How wide a window must be for its title bar to show its whole title.
// platform/*.cpp only.
#pragma once
#include <QString>
#include <Qt>

// The least width, in pels, of a window with this title and these window
// flags: the title in the desktop's title font and the title bar's buttons
// beside it. Qt's own decorations (Wayland without a server-side frame)
// cut a title that does not fit; a window manager's likewise.
int frame_title_width(const QString& title, Qt::WindowFlags flags);
