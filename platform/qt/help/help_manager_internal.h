// The help manager's shared state and helpers, for help_manager.cpp,
// help_keys.cpp, help_window.cpp and the test seam. Qt types may appear
// here: this header is for platform/*.cpp only, never for the program.
#pragma once
#include <QString>
#include <memory>

#include "platform/qt/help/help_library.h"
#include "platform/api/os2.h"
#include "platform/api/resource_formats.h"

class HelpWindow;
class QEvent;
class QObject;

// What a help instance's window record keeps.
struct HelpInstance {
  HMODULE module = NULLHANDLE;                 // where its help table and subtables are
  const HelpTable* table = nullptr;            // null when it could not be found
  std::shared_ptr<const HelpLibrary> library;  // null when it could not be loaded
  ULONG loadError = 0;                         // HMERR_* met by creation, 0 when none
  QString title;                               // the help window's title
  bool showPanelIds = false;                   // panel numbers beside the panels' titles
  HWND associated = 0;                         // the frame it serves, 0 when none
};

// ---- Instances (help_manager.cpp) --------------------------------------------
// The state of a help instance; null for any other window.
HelpInstance* help_instance(HWND instance);
// The first help instance in the window table, 0 when none exists.
HWND help_first_instance();
// The instance that serves a window: the one associated with the window's
// frame, or with the frame that owns the window's dialog or message box.
HWND help_instance_for(HWND window);
// From the help table: the panel of an item of a window, and a window's
// extended-help panel; 0 when the table names none.
USHORT help_item_panel(HWND instance, USHORT windowId, USHORT itemId);
USHORT help_extended_panel(HWND instance, USHORT windowId);
// Show a panel, or the help manager's own page on using help, in the
// instance's help window and bring it to the front; 0 or an HMERR_*.
ULONG help_show_panel(HWND instance, USHORT panel);
ULONG help_show_using_help(HWND instance);
// The panel that the associated window names for keys help, 0 for none.
USHORT help_query_keys_panel(HWND instance);
// The instance's help window, made the first time it is wanted; null when
// it does not exist and create is false.
HelpWindow* help_window_of(HWND instance, bool create);

// ---- F1 (help_keys.cpp) ------------------------------------------------------
// The input filter's F1 stage: true when the help manager answered an F1
// (or its release) for a window its instances serve.
bool help_take_f1(QObject* watched, QEvent* event);
