// Compiled as the front end is: the window system's own headers are out of
// its reach, so this must not compile.
#include "platform/qt/windows/window_internal.h"
