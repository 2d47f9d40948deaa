// The help manager on Qt: help instances (WinCreateHelpInstance,
// WinAssociateHelpInstance, WinDestroyHelpInstance) and their requests
// (HM_DISPLAY_HELP, HM_EXT_HELP, HM_HELP_INDEX, HM_HELP_CONTENTS,
// HM_KEYS_HELP, HM_DISMISS_WINDOW); finding and loading the help library
// and the help table; the keys-help question to the associated window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/posix/regular_files.h"
#include "platform/qt/text/codepage.h"
#include "platform/qt/help/help_manager_internal.h"
#include "platform/qt/help/help_window.h"
#include "platform/qt/windows/resource_lookup.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

#ifndef TAVROLT_DATADIR_FROM_PROGRAM
#error "the build names the installed data folder, seen from the program's, in TAVROLT_DATADIR_FROM_PROGRAM"
#endif

namespace {

// ---- The library and the table ---------------------------------------------

// Folders where a library named without one is looked for: beside the
// program, then the installed data folder as seen from the program's, so
// that a moved installation finds its own (the test seam may name others).
QStringList help_library_folders() {
  QStringList folders;
  for (const std::string& folder : pmtest::help_library_folders()) folders << QString::fromStdString(folder);
  if (folders.isEmpty()) {
    const QDir program(QCoreApplication::applicationDirPath());
    folders << program.path() << QDir::cleanPath(program.filePath(QStringLiteral(TAVROLT_DATADIR_FROM_PROGRAM)));
  }
  return folders;
}

// The library's path, empty when it is nowhere. File names are the file
// system's bytes, which HELPINIT gives in code page 437: plain ASCII here.
QString help_find_library(PCSZ name) {
  QString fileName = QString::fromLocal8Bit(name);
  if (fileName.isEmpty()) return {};
  if (QDir::isAbsolutePath(fileName)) return QFileInfo::exists(fileName) ? fileName : QString();
  for (const QString& folder : help_library_folders()) {
    QString path = QDir(folder).filePath(fileName);
    if (QFileInfo::exists(path)) return path;
  }
  return {};
}

// Reads and checks the library; on failure the HMERR_* that says why. Only
// a regular file is read, opened without waiting: a FIFO in its place
// would hold the program for good.
ULONG help_load_library(PCSZ name, std::shared_ptr<const HelpLibrary>& library) {
  QString path = help_find_library(name);
  if (path.isEmpty()) return HMERR_NO_LIBRARY;
  std::string bytes;
  switch (cp_read_regular_file(QFile::encodeName(path).toStdString(), HELP_LIBRARY_MAX_BYTES, bytes)) {
    case FileRead::Read: break;
    case FileRead::Missing: return HMERR_NO_LIBRARY;
    case FileRead::TooLarge: return HMERR_LIBRARY_INVALID;
    default: return HMERR_LIBRARY_UNREADABLE;
  }
  HelpLibraryRead read = hlp_read_library(bytes);
  if (!read.error.empty()) return HMERR_LIBRARY_INVALID;
  library = std::make_shared<const HelpLibrary>(std::move(read.library));
  return 0;
}

// A help table named by resource id: 0xFFFF in the high word.
const HelpTable* help_load_table(HMODULE module, ULONG table) {
  if ((table >> 16) != 0xFFFF) return nullptr;
  return res_find_help_table(module, table & 0xFFFF);
}

const HelpTableEntry* help_table_row(const HelpInstance& help, USHORT windowId) {
  if (help.table == nullptr) return nullptr;
  for (USHORT i = 0; i < help.table->entryCount; ++i)
    if (help.table->entries[i].windowId == windowId) return &help.table->entries[i];
  return nullptr;
}

// ---- Requests ----------------------------------------------------------------

// The window whose extended help is asked for: the active top-level window
// (a frame, dialog or box, not a menu of it), if this instance serves it,
// else the associated frame.
HWND help_active_window(HWND instance) {
  HWND active = win_top_level(WinQueryActiveWindow(HWND_DESKTOP));
  if (active != 0 && help_instance_for(active) == instance) return active;
  return help_instance(instance)->associated;
}

ULONG help_display_request(HWND instance, MPARAM mp1, MPARAM mp2) {
  if (LONGFROMMP(mp1) == 0 && LONGFROMMP(mp2) == 0) return help_show_using_help(instance);
  if (LONGFROMMP(mp2) != HM_RESOURCEID) return HMERR_UNSUPPORTED;
  return help_show_panel(instance, SHORT1FROMMP(mp1));
}

ULONG help_extended_request(HWND instance, MPARAM, MPARAM) {
  HWND window = help_active_window(instance);
  if (window == 0) return HMERR_NO_WINDOW;
  USHORT panel = help_extended_panel(instance, WinQueryWindowUShort(window, QWS_ID));
  return panel != 0 ? help_show_panel(instance, panel) : HMERR_NO_PANEL;
}

// Index and contents need the library; the reading pane starts on its
// first panel when nothing has been read yet.
ULONG help_pane_request(HWND instance, void (HelpWindow::*show)()) {
  HelpInstance* help = help_instance(instance);
  if (help->library == nullptr) return help->loadError;
  HelpWindow* window = help_window_of(instance, true);
  if (window == nullptr) return HMERR_NO_HELP_WINDOW;
  (window->*show)();
  return 0;
}

ULONG help_index_request(HWND instance, MPARAM, MPARAM) { return help_pane_request(instance, &HelpWindow::show_index); }

ULONG help_contents_request(HWND instance, MPARAM, MPARAM) {
  return help_pane_request(instance, &HelpWindow::show_contents);
}

ULONG help_keys_request(HWND instance, MPARAM, MPARAM) {
  USHORT panel = help_query_keys_panel(instance);
  return panel != 0 ? help_show_panel(instance, panel) : HMERR_NO_PANEL;
}

ULONG help_dismiss_request(HWND instance, MPARAM, MPARAM) {
  if (HelpWindow* window = help_window_of(instance, false)) window->dismiss();
  return 0;
}

struct HelpRequest {
  ULONG msg;
  const char* name;  // what the test seam calls it, to make it fail
  ULONG (*handle)(HWND instance, MPARAM mp1, MPARAM mp2);
};
constexpr HelpRequest HELP_REQUESTS[] = {
    // message          name                  handler
    {HM_DISPLAY_HELP,   "HM_DISPLAY_HELP",    help_display_request},
    {HM_EXT_HELP,       "HM_EXT_HELP",        help_extended_request},
    {HM_HELP_INDEX,     "HM_HELP_INDEX",      help_index_request},
    {HM_HELP_CONTENTS,  "HM_HELP_CONTENTS",   help_contents_request},
    {HM_KEYS_HELP,      "HM_KEYS_HELP",       help_keys_request},
    {HM_DISMISS_WINDOW, "HM_DISMISS_WINDOW",  help_dismiss_request},
};

MRESULT help_instance_proc(HWND instance, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_DESTROY) {  // an instance that goes serves no window any more
    if (HelpInstance* help = help_instance(instance)) help->associated = 0;
    return nullptr;
  }
  for (const HelpRequest& request : HELP_REQUESTS) {
    if (request.msg != msg) continue;
    if (pmtest::should_fail(request.name)) return MRFROMLONG(HMERR_NO_HELP_WINDOW);
    return MRFROMLONG(request.handle(instance, mp1, mp2));
  }
  return WinDefWindowProc(instance, msg, mp1, mp2);
}

}  // namespace

// ---- Shared within the help manager ------------------------------------------

HelpInstance* help_instance(HWND instance) {
  WindowRecord* record = win_record(instance);
  if (record == nullptr || record->procedure != help_instance_proc) return nullptr;
  return win_data<HelpInstance>(instance);
}

HWND help_first_instance() {
  for (HWND window : win_children(HWND_OBJECT))
    if (help_instance(window) != nullptr) return window;
  return 0;
}

// A dialog or box is served through its owner, a client through its frame.
HWND help_instance_for(HWND window) {
  for (int depth = 0; window != 0 && depth < 32; ++depth) {
    HWND top = win_top_level(window);
    if (top == 0) return 0;
    for (HWND instance : win_children(HWND_OBJECT)) {
      HelpInstance* help = help_instance(instance);
      if (help != nullptr && help->associated == top) return instance;
    }
    window = WinQueryWindow(top, QW_OWNER);
  }
  return 0;
}

USHORT help_item_panel(HWND instance, USHORT windowId, USHORT itemId) {
  HelpInstance* help = help_instance(instance);
  const HelpTableEntry* row = help ? help_table_row(*help, windowId) : nullptr;
  const HelpSubtable* subtable = row ? res_find_help_subtable(help->module, row->subtableId) : nullptr;
  if (subtable == nullptr) return 0;
  for (USHORT i = 0; i < subtable->entryCount; ++i)
    if (subtable->entries[i].itemId == itemId) return subtable->entries[i].panel;
  return 0;
}

USHORT help_extended_panel(HWND instance, USHORT windowId) {
  HelpInstance* help = help_instance(instance);
  const HelpTableEntry* row = help ? help_table_row(*help, windowId) : nullptr;
  return row ? row->extendedPanel : 0;
}

ULONG help_show_panel(HWND instance, USHORT panel) {
  HelpInstance* help = help_instance(instance);
  if (help == nullptr) return HMERR_NO_WINDOW;
  if (help->library == nullptr) return help->loadError;
  if (help->library->find(panel) == nullptr) return HMERR_NO_PANEL;
  HelpWindow* window = help_window_of(instance, true);
  if (window == nullptr) return HMERR_NO_HELP_WINDOW;
  return window->show_panel(panel) ? 0 : HMERR_NO_PANEL;
}

ULONG help_show_using_help(HWND instance) {
  HelpWindow* window = help_window_of(instance, true);
  if (window == nullptr) return HMERR_NO_HELP_WINDOW;
  window->show_using_help();
  return 0;
}

USHORT help_query_keys_panel(HWND instance) {
  HelpInstance* help = help_instance(instance);
  if (help == nullptr || help->associated == 0) return 0;
  return SHORT1FROMMR(WinSendMsg(help->associated, HM_QUERY_KEYS_HELP, MPVOID, MPVOID));
}

// The window is the instance's widget, so that it goes when the instance
// does, with the window system's other windows.
HelpWindow* help_window_of(HWND instance, bool create) {
  WindowRecord* record = win_record(instance);
  HelpInstance* help = help_instance(instance);
  if (help == nullptr || qApp == nullptr) return nullptr;
  if (!record->widget && create)
    record->widget = new HelpWindow(instance, help->library, help->title, help->showPanelIds);
  return static_cast<HelpWindow*>(record->widget.data());
}

// ---- The API -------------------------------------------------------------------

HWND WinCreateHelpInstance(HAB anchorBlock, PHELPINIT helpInit) {
  if (pmtest::should_fail("WinCreateHelpInstance")) {
    if (helpInit != nullptr) helpInit->ulReturnCode = HMERR_NO_HELP_WINDOW;
    return NULLHANDLE;
  }
  if (helpInit == nullptr || helpInit->cb < sizeof(HELPINIT)) {
    if (helpInit != nullptr) helpInit->ulReturnCode = HMERR_BAD_HELPINIT;
    return NULLHANDLE;
  }
  if (anchorBlock == NULLHANDLE || anchorBlock != WinQueryAnchorBlock(HWND_DESKTOP) || qApp == nullptr) {
    helpInit->ulReturnCode = HMERR_NO_HELP_WINDOW;
    return NULLHANDLE;
  }
  auto help = std::make_shared<HelpInstance>();
  help->module = helpInit->hmodHelpTableModule;
  help->table = help_load_table(help->module, helpInit->phtHelpTable);
  help->loadError = help->table ? help_load_library(helpInit->pszHelpLibraryName, help->library) : HMERR_NO_HELP_TABLE;
  help->title = cp437_to_qstring(helpInit->pszHelpWindowTitle ? helpInit->pszHelpWindowTitle : "");
  help->showPanelIds = helpInit->fShowPanelId != 0;

  auto record = std::make_unique<WindowRecord>();
  record->kind = WindowKind::Other;
  record->parent = HWND_OBJECT;  // no window of the desktop's: its help window is its own
  record->procedure = help_instance_proc;
  record->data = help;
  helpInit->ulReturnCode = help->loadError;
  input_filter_start();
  return win_add(std::move(record));
}

BOOL WinAssociateHelpInstance(HWND helpInstance, HWND window) {
  if (pmtest::should_fail("WinAssociateHelpInstance")) return FALSE;
  WindowRecord* target = win_record(window);
  if (target == nullptr || target->kind != WindowKind::Frame) return FALSE;
  for (HWND instance : win_children(HWND_OBJECT))  // a frame has one instance at most
    if (HelpInstance* other = help_instance(instance); other != nullptr && other->associated == window)
      other->associated = 0;
  if (helpInstance == NULLHANDLE) return TRUE;
  HelpInstance* help = help_instance(helpInstance);
  if (help == nullptr) return FALSE;
  help->associated = window;
  return TRUE;
}

BOOL WinDestroyHelpInstance(HWND helpInstance) {
  if (help_instance(helpInstance) == nullptr) return FALSE;
  return WinDestroyWindow(helpInstance);
}
