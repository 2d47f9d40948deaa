// The widget style of our window system: the desktop's default style, with
// the few standard icons our windows use drawn from our own pixels.
#pragma once

// Sets the application's style; called once the QApplication exists.
void style_install();
