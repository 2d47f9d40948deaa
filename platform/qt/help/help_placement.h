// Where the help window goes on the screen (help_placement.cpp).
// platform/*.cpp only.
#pragma once
#include <QRect>
#include <QSize>

class QWidget;

// The frame (decoration included) for a help window that would like to be
// wanted big, beside the frame of the window that asked, inside the
// screen's available area: to its right, else its left, else below or
// above it, as large as wanted where that fits, else shrunk into the
// largest room beside it that holds at least half of wanted each way. Only
// where no such room exists (the asker fills the screen) does it cover the
// asker, at the screen's right edge.
QRect help_place_beside(QSize wanted, const QRect& asker, const QRect& screen);

// Gives the help window that place beside asker, with the frames the
// window manager draws counted, unless it is shown already and covers no
// part of asker (where the reader may have put it).
void help_place_window(QWidget* help, QSize wanted, QWidget* asker);
