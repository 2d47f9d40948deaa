// Screen readers: what Qt's accessibility (AT-SPI on Linux) is told of the
// windows that Qt cannot describe by itself. A standard frame is a window
// named by its title, as a main window is. A client is the text it has
// drawn, its top line its name and the lines below its description, and it
// says so when that changes; a dialog is a dialog, named by its title or,
// without one, by its first text; a message box is an alert whose message
// is read; the action bar's highlighted item has the focus, as a menu
// bar's does. Nothing of it runs while no screen reader listens
// (QAccessible::isActive()). platform/qt/*.cpp only.
#pragma once

class QAction;
class QMenuBar;
class QWidget;

enum class AccessKind { Frame, Client, Dialog, Alert };

// Says what a widget of ours is; called when it is made, before anything
// asks about it.
void access_mark(QWidget* widget, AccessKind kind);
// Installs the interfaces of the marked widgets; once, when the window
// system starts.
void access_install();
// After a client has shown what it drew: tells a listening screen reader
// that its text changed, when it did.
void access_client_shown(QWidget* client);
// A message box has appeared.
void access_alert_shown(QWidget* box);
// The action bar's keyboard highlight is now on the item.
void access_highlight(QMenuBar* bar, QAction* item);
