// The File menu's commands, which decide which student profile is current:
// New forgets it, Open reads the options from a file, Save writes them to
// the current file, Save as to a file the teacher chooses. The title bar
// names the current profile (update_title).
#pragma once
#include "platform/api/os2_types.h"

void new_profile();
void open_profile();
// The steps of Open once a file is chosen: the file tested, its options
// read, the title naming it; a file that cannot be opened is reported as
// Open reports it, and nothing changes.
void open_profile_path(const char* path);
// Without a current profile: Save as.
void save_profile();
void save_profile_as();
// Runs the Save as dialog, starting from the current profile's path or
// "*.prS". True, with the chosen path in CurrentProfilePath, after OK;
// false, with CurrentProfilePath as it was, otherwise.
bool ask_save_path();

// The file dialogs' procedures: help panels for WM_HELP, the standard
// handling for everything else.
MRESULT open_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT save_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
