// Window services: the standard file dialog, for choosing a file to open
// or a name to save under (file_dialog.cpp).
#pragma once
#include "platform/api/os2_types.h"

constexpr ULONG CCHMAXPATH = 260;  // bytes of a fully qualified path with its NUL

// FILEDLG fl: the kind of dialog and what it offers.
constexpr ULONG FDS_CENTER = 0x00000001;         // centred on the screen, else at x, y
constexpr ULONG FDS_HELPBUTTON = 0x00000008;     // a Help button; it and F1 send WM_HELP to pfnDlgProc
constexpr ULONG FDS_OPEN_DIALOG = 0x00000100;
constexpr ULONG FDS_SAVEAS_DIALOG = 0x00000200;
constexpr ULONG FDS_ENABLEFILELB = 0x00000800;   // Save as lists the folder's files; ours always does

// FILEDLG lSRC.
constexpr LONG FDS_SUCCESSFUL = 0;

using PAPSZ = PSZ*;

// Texts are code page 437; szFullFile holds the file system's own bytes.
// Fields marked "not used" are kept for the record's layout, always 0.
struct FILEDLG {
  ULONG cbSize;                 // sizeof(FILEDLG)
  ULONG fl;                     // FDS_*
  ULONG ulUser;                 // the caller's own
  LONG lReturn;                 // on return: DID_OK or DID_CANCEL, the button that ended it
  LONG lSRC;                    // on return: FDS_SUCCESSFUL
  PSZ pszTitle;                 // the title; null: "Open" or "Save As"
  PSZ pszOKButton;              // the OK button's text; null: "OK"
  PFNWP pfnDlgProc;             // the dialog's procedure; null: WinDefFileDlgProc
  PSZ pszIType;                 // not used
  PAPSZ papszITypeList;         // not used
  PSZ pszIDrive;                // not used
  PAPSZ papszIDriveList;        // not used
  HMODULE hMod;                 // not used: no template of the caller's
  CHAR szFullFile[CCHMAXPATH];  // in: a folder, a file name or a pattern ("*.prs"), with or
                                // without a folder; out after OK: the chosen file's full path
  PAPSZ papszFQFilename;        // not used: one file is chosen
  ULONG ulFQFCount;             // on return: 1 after OK, else 0
  USHORT usDlgId;               // the dialog's window id
  SHORT x;                      // without FDS_CENTER: the lower left corner on the desktop
  SHORT y;
  SHORT sEAType;                // not used
};
using PFILEDLG = FILEDLG*;

// Runs the file dialog modally (its owner disabled meanwhile) and returns
// once it has ended, with its window's handle, which then names no window
// any more; 0 when the dialog cannot be created.
HWND WinFileDlg(HWND parent, HWND owner, PFILEDLG fileDialog);
// The file dialog's own handling: OK (WM_COMMAND DID_OK) ends it with the
// chosen file, or goes into a chosen folder; Cancel, Esc and WM_CLOSE end
// it with DID_CANCEL. A dialog procedure passes on what it does not handle.
MRESULT WinDefFileDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
