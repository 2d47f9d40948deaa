// The "My words" dialog's procedure: the list and its tick, OK to keep them
// (once every entry keeps the rules), Esc to change nothing, the list files
// opened and saved, and the words missed added to the list.
#include "pm/my_words_dialog.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "core/message_catalogue.h"
#include "core/missed_words.h"
#include "core/my_words.h"
#include "core/my_words_files.h"
#include "platform/api/dos_api.h"
#include "platform/api/win_dialog.h"
#include "platform/api/win_file_dialog.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_queue.h"
#include "platform/api/win_resource.h"
#include "pm/center_dialog.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

namespace {

constexpr LONG DIALOG_TEXT_SIZE = 50;    // bytes with the NUL, for a title and a button text
constexpr LONG MESSAGE_TEXT_SIZE = 50;   // bytes with the NUL of a message's format
constexpr std::size_t SHOWN_ENTRY = 40;  // characters of a bad entry quoted in its message
constexpr char LIST_PATTERN[] = "*.txt";
constexpr char LIST_EXTENSION[] = ".txt";
constexpr ULONG OPEN_LIST_FLAGS = FDS_OPEN_DIALOG | FDS_HELPBUTTON | FDS_CENTER;
constexpr ULONG SAVE_LIST_FLAGS = FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB | FDS_HELPBUTTON | FDS_CENTER;

struct FaultMessage {
  EntryFault fault;
  MessageId message;
};
constexpr FaultMessage FAULT_MESSAGES[] = {
    // fault                  message
    {EntryFault::TooLong,     MSG_ENTRY_TOO_LONG},
    {EntryFault::NotShown,    MSG_ENTRY_NOT_SHOWN},
    {EntryFault::Control,     MSG_ENTRY_CONTROL},
    {EntryFault::TooMany,     MSG_TOO_MANY_ENTRIES},
};

// ---- The list as the dialog shows it ------------------------------------------

std::string list_in_dialog(HWND dialog) {
  ULONG length = LONGFROMMR(WinSendDlgItemMsg(dialog, ID_MY_WORDS_LIST, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
  std::string text(length + 1, '\0');
  WinQueryDlgItemText(dialog, ID_MY_WORDS_LIST, LONG(text.size()), text.data());
  text.resize(std::strlen(text.c_str()));
  return text;
}

void show_list(HWND dialog, const std::string& text) { WinSetDlgItemText(dialog, ID_MY_WORDS_LIST, text.c_str()); }

// ---- Entries that break a rule --------------------------------------------------

// The entry as its message quotes it: a character that cannot be shown, or
// a control character, as '?', and a long entry cut.
std::string quoted(const std::string& entry) {
  std::string shown = entry.size() > SHOWN_ENTRY ? entry.substr(0, SHOWN_ENTRY - 3) + "..." : entry;
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return shown;
}

void report_bad_entry(HWND dialog, const ListCheck& check) {
  MessageId id = MSG_ENTRY_TOO_LONG;
  for (const FaultMessage& row : FAULT_MESSAGES)
    if (row.fault == check.fault) id = row.message;
  char format[MESSAGE_TEXT_SIZE];
  if (WinLoadMessage(shellState.anchorBlock, NULLHANDLE, id, MESSAGE_TEXT_SIZE, format) == 0) {
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    return;
  }
  char text[MESSAGE_TEXT_SIZE + SHOWN_ENTRY + 16];
  std::snprintf(text, sizeof text, format, static_cast<unsigned long>(check.line), quoted(check.entry).c_str());
  WinMessageBox(HWND_DESKTOP, dialog, text, nullptr, MESSAGE_BOX_ID, MB_OK | MB_ERROR);
}

// The dialog's list checked; a bad entry is reported, and the list stays
// in the dialog as typed.
bool checked_list(HWND dialog, ListCheck& check) {
  check = check_list(list_in_dialog(dialog));
  if (check.fault == EntryFault::None) return true;
  report_bad_entry(dialog, check);
  return false;
}

// ---- OK ------------------------------------------------------------------------------

void keep_list(HWND dialog) {
  ListCheck check;
  if (!checked_list(dialog, check)) return;
  myWords.entries = check.entries;
  myWords.practise = SHORT1FROMMR(WinSendDlgItemMsg(dialog, ID_PRACTISE_MY_WORDS, BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
  // Kept or not, the list is the one this run practises.
  if (!store_my_words()) show_message(dialog, MSG_LIST_NOT_KEPT, MB_OK | MB_ERROR, FALSE);
  WinDismissDlg(dialog, 1);
}

// ---- List files ------------------------------------------------------------------------

MRESULT list_file_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_HELP) return WinDefFileDlgProc(dialog, msg, mp1, mp2);
  show_help_panel(PANEL_MY_WORDS);
  return MRFROMLONG(0);
}

// A list file dialog's record with its title and OK button's text.
struct ListFileDialog {
  FILEDLG record;
  char title[DIALOG_TEXT_SIZE];
  char button[DIALOG_TEXT_SIZE];
};

// Runs a list file dialog, starting in the folder the list files were last
// in; true, with the chosen path in the record, when it ended with OK.
bool choose_list_file(HWND owner, ULONG flags, ULONG titleId, USHORT dialogId, ListFileDialog& dialog) {
  dialog = {};
  if (WinLoadString(shellState.anchorBlock, NULLHANDLE, titleId, DIALOG_TEXT_SIZE, dialog.title) == 0 ||
      WinLoadString(shellState.anchorBlock, NULLHANDLE, titleId, DIALOG_TEXT_SIZE, dialog.button) == 0) {
    show_message(owner, MSG_STRING_LOAD_FAILED, MB_OK | MB_ERROR, TRUE);
    return false;
  }
  FILEDLG& record = dialog.record;
  record.cbSize = sizeof record;
  record.fl = flags;
  record.pszTitle = dialog.title;
  record.pszOKButton = dialog.button;
  record.pfnDlgProc = list_file_dialog_proc;
  record.usDlgId = dialogId;
  std::string initial = list_folder();
  initial = initial.empty() ? LIST_PATTERN : initial + "/" + LIST_PATTERN;
  std::snprintf(record.szFullFile, sizeof record.szFullFile, "%s", initial.c_str());
  return WinFileDlg(HWND_DESKTOP, owner, &record) != NULLHANDLE && record.lReturn == LONG(DID_OK);
}

void open_list(HWND dialog) {
  ListFileDialog file;
  if (!choose_list_file(dialog, OPEN_LIST_FLAGS, STR_OPEN_LIST_TITLE, OPEN_LIST_DIALOG_ID, file)) return;
  std::string text;
  if (!read_list_file(file.record.szFullFile, text)) {
    show_message(dialog, MSG_CANNOT_OPEN_INPUT, MB_OK | MB_ERROR, FALSE);
    return;
  }
  remember_list_folder(file.record.szFullFile);
  show_list(dialog, text);
}

// A name typed without an extension is given ".txt", so that the list
// shows among the list files next time.
std::string list_file_name(const char* chosen) {
  std::string path = chosen;
  std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.find('.') == std::string::npos ? path + LIST_EXTENSION : path;
}

bool file_exists(const std::string& path) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(path.c_str(), &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
              OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr) != NO_ERROR)
    return false;
  DosClose(file);
  return true;
}

// Saves the list once every entry keeps the rules, asking before a file is
// overwritten: No chooses again, Cancel saves nothing.
void save_list(HWND dialog) {
  ListCheck check;
  if (!checked_list(dialog, check)) return;
  for (;;) {
    ListFileDialog file;
    if (!choose_list_file(dialog, SAVE_LIST_FLAGS, STR_SAVE_LIST_TITLE, SAVE_LIST_DIALOG_ID, file)) return;
    const std::string path = list_file_name(file.record.szFullFile);
    if (file_exists(path)) {
      ULONG answer = show_message(dialog, MSG_FILE_EXISTS, MB_YESNOCANCEL | MB_ICONQUESTION, FALSE);
      if (answer == MBID_CANCEL) return;
      if (answer != MBID_YES) continue;
    }
    if (!write_list_file(path.c_str(), check.entries)) {
      show_message(dialog, MSG_CANNOT_OPEN_OUTPUT, MB_OK | MB_ERROR, FALSE);
      return;
    }
    remember_list_folder(path.c_str());
    return;
  }
}

// ---- The words missed --------------------------------------------------------------------

// Appends the words missed since the last Start that the list does not hold
// yet, each on a line of its own.
void add_missed_words(HWND dialog) {
  std::string text = list_in_dialog(dialog);
  std::set<std::string> held;  // each line as an entry, trimmed, whether it keeps the rules or not
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    ListCheck line = check_list(text.substr(start, end - start));
    held.insert(line.entries.empty() ? line.entry : line.entries.front());
    start = end + 1;
  }
  for (const std::string& word : missed_words()) {
    if (!held.insert(word).second) continue;
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += word + '\n';
  }
  show_list(dialog, text);
}

void show_kept_list(HWND dialog) {
  show_list(dialog, list_text(myWords.entries));
  WinSendDlgItemMsg(dialog, ID_PRACTISE_MY_WORDS, BM_SETCHECK, MPFROMSHORT(myWords.practise ? 1 : 0), MPVOID);
}

}  // namespace

MRESULT my_words_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      center_dialog(dialog);
      show_kept_list(dialog);
      return MRFROMLONG(0);  // the focus starts in the list, the first tab stop
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          keep_list(dialog);
          break;
        case DID_CANCEL:  // the Esc button and the Esc key
          WinDismissDlg(dialog, 1);
          break;
        case ID_OPEN_LIST:
          open_list(dialog);
          break;
        case ID_SAVE_LIST:
          save_list(dialog);
          break;
        case ID_ADD_MISSED:
          add_missed_words(dialog);
          break;
      }
      return MRFROMLONG(0);
    case WM_HELP:  // the Help button and F1
      show_dialog_help(dialog);
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(dialog, msg, mp1, mp2);
  }
}

void run_my_words_dialog() {
  WinDlgBox(HWND_DESKTOP, shellState.frameWindow, my_words_dialog_proc, NULLHANDLE, DLG_MY_WORDS, nullptr);
}
