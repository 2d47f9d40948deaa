// Starting Qt on a display that may not be there or may not be usable.
// Qt ends the process (abort, exit code 134) when its window system cannot
// be reached (or, in a Wayland session, when its wayland plugin is not
// installed), and on a palette screen of 8-bit depth it draws black windows
// and then crashes; the window system refuses both instead, so that the
// program fails to initialise as it would on any display it cannot use.
#pragma once

// Creates the process's QApplication, which then lives as long as the
// process. False, with one line on stderr that says why, when there is no
// display, it cannot be reached (or Qt has no plugin for it), or its screen
// has too few colours; no QApplication exists then.
bool display_start_application();

// Waits for the thread that asks for the session bus at the start, if it
// still runs; for the process's end, before Qt's statics go.
void display_end();
