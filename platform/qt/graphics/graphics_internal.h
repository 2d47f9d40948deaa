// Colour indexes as Qt colours, for the window-service families that paint
// with the program's colour indexes (graphics.cpp). platform/*.cpp only.
#pragma once
#include <QColor>

#include "platform/api/os2_types.h"

// The colour of a CLR_* or SYSCLR_* index; an invalid QColor for an index
// that names no colour. System colours come from the desktop's palette:
// SYSCLR_WINDOW (and CLR_BACKGROUND) is its base colour, the background of
// windows that show content; SYSCLR_DIALOGBACKGROUND its window colour.
QColor gpi_color(LONG index);
