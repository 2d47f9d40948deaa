// Online help as the front end uses it: setting it up and taking it down,
// the Help submenu's items, and the panels that the dialogs ask for.
#pragma once
#include "platform/api/os2_types.h"

// Sets up help for the main window. Start-up goes on whatever happens.
void init_help();
// Releases the help instance, if one was stored.
void destroy_help();

// Before a submenu opens: for the Help submenu, enables its Help index,
// General help and Using help items while help is available and disables
// them while it is not. Other submenus are left alone.
void update_help_menu(USHORT menuId, HWND menu);

// The Help menu's commands: the help manager's page on using help, the
// main window's extended help, and the help index. Each does nothing while
// help is unavailable, and reports a request the help manager refuses.
void show_using_help();
void show_general_help();
void show_help_index();

// Shows a help panel by number; does nothing while help is unavailable.
void show_help_panel(USHORT panel);
// The WM_HELP handler of the program's dialogs: shows the dialog's own
// panel, chosen by its window id, or the default dialog panel.
void show_dialog_help(HWND dialog);
