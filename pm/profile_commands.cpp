// New, Open..., Save and Save as...: the student profile commands and
// their file dialogs.
#include "pm/profile_commands.h"

#include <algorithm>
#include <cstring>

#include "core/message_catalogue.h"
#include "core/practice_options.h"
#include "core/student_profile.h"
#include "platform/api/dos_api.h"
#include "platform/api/win_dialog.h"
#include "platform/api/win_file_dialog.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_queue.h"
#include "platform/api/win_resource.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "pm/update_title.h"
#include "resources/ids.h"

namespace {

constexpr LONG DIALOG_TEXT_SIZE = 50;  // bytes with the NUL, for a title and a button text
constexpr char SAVE_PATTERN[] = "*.prS";
constexpr ULONG OPEN_DIALOG_FLAGS = FDS_OPEN_DIALOG | FDS_HELPBUTTON | FDS_CENTER;                       // 265
constexpr ULONG SAVE_DIALOG_FLAGS = FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB | FDS_HELPBUTTON | FDS_CENTER;  // 2569
constexpr ULONG TEST_READ_FLAGS = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;     // 0x0001
constexpr ULONG TEST_READ_MODE = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;                // 0x0040
constexpr ULONG TEST_WRITE_FLAGS = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;  // 0x0011
constexpr ULONG TEST_WRITE_MODE = OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY;              // 0x0041

// A file dialog's title and, in a buffer of its own, its OK button's text.
struct DialogTexts {
  char title[DIALOG_TEXT_SIZE];
  char button[DIALOG_TEXT_SIZE];
};

void report(MessageId id, BOOL alarm) {
  show_message(shellState.clientWindow, id, MB_OK | MB_ERROR, alarm);
}

// Both texts from one string; a string that cannot be loaded is reported.
bool load_dialog_texts(ULONG stringId, DialogTexts& texts) {
  HAB anchorBlock = shellState.anchorBlock;
  if (WinLoadString(anchorBlock, NULLHANDLE, stringId, DIALOG_TEXT_SIZE, texts.title) == 0 ||
      WinLoadString(anchorBlock, NULLHANDLE, stringId, DIALOG_TEXT_SIZE, texts.button) == 0) {
    report(MSG_STRING_LOAD_FAILED, TRUE);
    return false;
  }
  return true;
}

FILEDLG file_dialog(ULONG flags, DialogTexts& texts, PFNWP procedure, USHORT dialogId) {
  FILEDLG dialog = {};
  dialog.cbSize = sizeof dialog;
  dialog.fl = flags;
  dialog.pszTitle = texts.title;
  dialog.pszOKButton = texts.button;
  dialog.pfnDlgProc = procedure;
  dialog.usDlgId = dialogId;
  return dialog;
}

// True when the dialog ran and was closed with OK; a dialog that cannot
// be made counts as cancelled.
bool run_file_dialog(FILEDLG& dialog) {
  return WinFileDlg(HWND_DESKTOP, shellState.clientWindow, &dialog) != NULLHANDLE &&
         dialog.lReturn == LONG(DID_OK);
}

// Copies a path, cut to the buffer (which a path from the dialog always fits).
template <std::size_t N>
void copy_path(char (&to)[N], const char* from) {
  std::size_t length = std::min(std::strlen(from), N - 1);
  std::memcpy(to, from, length);
  to[length] = '\0';
}

// Opens the file with the flags and mode and closes it again; the action
// taken (FILE_EXISTED, FILE_CREATED), or 0 when it cannot be opened.
ULONG test_file(const char* path, ULONG openFlags, ULONG openMode) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(path, &file, &action, 0, FILE_NORMAL, openFlags, openMode, nullptr) != NO_ERROR) return 0;
  DosClose(file);
  return action;
}

// The Save as dialog until a name is chosen that may be written: a new file
// (then created empty) or an existing one the teacher agrees to overwrite.
// No shows the dialog again with the declined name; a question that cannot
// be shown counts as No. False when nothing is to be written.
bool choose_new_path() {
  for (;;) {
    if (!ask_save_path()) return false;
    ULONG action = test_file(CurrentProfilePath, TEST_WRITE_FLAGS, TEST_WRITE_MODE);
    if (action == 0) {
      report(MSG_CANNOT_OPEN_OUTPUT, FALSE);
      return false;
    }
    if (action == FILE_CREATED) return true;
    ULONG answer = show_message(shellState.clientWindow, MSG_FILE_EXISTS, MB_YESNOCANCEL | MB_ICONQUESTION, FALSE);
    if (answer == MBID_YES) return true;
    if (answer == MBID_CANCEL) return false;
  }
}

// Writes the options to the current profile; a failed write is reported,
// and the old profile is then as it was.
void write_current_profile() {
  if (!write_profile(CurrentProfilePath, practiceOptions)) report(MSG_CANNOT_OPEN_OUTPUT, FALSE);
}

}  // namespace

void new_profile() {
  CurrentProfilePath[0] = '\0';
  update_title(shellState.frameWindow);
}

// The earlier path comes back whenever the read does not happen, so that
// the path is always the one the title names.
void open_profile() {
  DialogTexts texts;
  if (!load_dialog_texts(STR_OPEN_TITLE, texts)) return;
  FILEDLG dialog = file_dialog(OPEN_DIALOG_FLAGS, texts, open_dialog_proc, OPEN_DIALOG_ID);
  if (WinLoadString(shellState.anchorBlock, NULLHANDLE, STR_PROFILE_FILTER, CCHMAXPATH, dialog.szFullFile) == 0) {
    report(MSG_STRING_LOAD_FAILED, TRUE);
    return;
  }
  if (!run_file_dialog(dialog)) return;
  open_profile_path(dialog.szFullFile);
}

void open_profile_path(const char* path) {
  // A path from the file dialog always fits; one from elsewhere may not.
  if (std::strlen(path) >= PROFILE_PATH_SIZE || test_file(path, TEST_READ_FLAGS, TEST_READ_MODE) == 0) {
    report(MSG_CANNOT_OPEN_INPUT, FALSE);
    return;
  }
  char earlier[PROFILE_PATH_SIZE];
  copy_path(earlier, CurrentProfilePath);
  copy_path(CurrentProfilePath, path);
  if (!read_profile(CurrentProfilePath, practiceOptions)) {
    copy_path(CurrentProfilePath, earlier);
    return;
  }
  update_title(shellState.frameWindow);
}

void save_profile() {
  if (CurrentProfilePath[0] == '\0')
    save_profile_as();
  else
    write_current_profile();
}

// Whenever Save as ends without writing, the earlier path comes back, so
// that a later Save never writes to a file the teacher declined.
void save_profile_as() {
  char earlier[PROFILE_PATH_SIZE];
  copy_path(earlier, CurrentProfilePath);
  if (!choose_new_path()) {
    copy_path(CurrentProfilePath, earlier);
    return;
  }
  update_title(shellState.frameWindow);  // the title names the file before it is written
  save_profile();
}

bool ask_save_path() {
  DialogTexts texts;
  if (!load_dialog_texts(STR_SAVE_TITLE, texts)) return false;
  FILEDLG dialog = file_dialog(SAVE_DIALOG_FLAGS, texts, save_dialog_proc, SAVE_DIALOG_ID);
  copy_path(dialog.szFullFile, CurrentProfilePath[0] != '\0' ? CurrentProfilePath : SAVE_PATTERN);
  if (!run_file_dialog(dialog)) return false;
  copy_path(CurrentProfilePath, dialog.szFullFile);
  return true;
}

MRESULT open_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_HELP) return WinDefFileDlgProc(dialog, msg, mp1, mp2);
  show_help_panel(PANEL_OPEN_PROFILE);
  return MRFROMLONG(0);
}

MRESULT save_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_HELP) return WinDefFileDlgProc(dialog, msg, mp1, mp2);
  show_help_panel(PANEL_SAVE_PROFILE);
  return MRFROMLONG(0);
}
