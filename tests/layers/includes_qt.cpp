// Compiled as the front end is: Qt belongs to the window system alone, so
// this must not compile.
#include <QWidget>
